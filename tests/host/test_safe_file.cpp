// Replacing a file the user keeps: all of the new content or, on any
// failure, the old content byte for byte, and never a temporary file left;
// only regular files replaced or read (FIFOs, device nodes and dangling
// links made in the test's own folder are left as they are), every name
// that fits saved, a name with a NUL refused.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

#include "zcsafefile.h"

namespace fs = std::filesystem;

namespace {

class SafeFile : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(testing::TempDir()) / ("safe_file_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string file(const std::string& name) const { return (folder_ / name).string(); }
  static std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  std::set<std::string> names() const {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder_)) found.insert(entry.path().filename().string());
    return found;
  }

  fs::path folder_;
};

}  // namespace

TEST_F(SafeFile, TheNewContentReplacesTheOldAndKeepsItsPermissions) {
  const std::string path = file("drawing.dxf");
  EXPECT_EQ(zchost::replaceFileContents(path, "first"), 0);
  EXPECT_EQ(contents(path), "first");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  EXPECT_EQ(zchost::replaceFileContents(path, std::string(100000, 'x')), 0);
  EXPECT_EQ(contents(path), std::string(100000, 'x'));
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(names(), std::set<std::string>{"drawing.dxf"});

  // A link keeps pointing at its file, which gets the new content.
  const std::string link = file("link.dxf");
  ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
  EXPECT_EQ(zchost::replaceFileContents(link, "through the link"), 0);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(contents(path), "through the link");
  EXPECT_EQ(names(), (std::set<std::string>{"drawing.dxf", "link.dxf"}));
}

TEST_F(SafeFile, AFileSizeLimitLeavesTheOldFileAndNoTemporaryFile) {
  const std::string path = file("drawing.dxf");
  const std::string old(2946, 'o');
  put(path, old);
  // In a child process: files may grow to 1 KB and the limit's signal is
  // ignored, as a program sees a full disk.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const rlimit limit{1024, 1024};
    signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
    _exit(zchost::replaceFileContents(path, std::string(4000, 'n')) == EFBIG ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(contents(path), old);
  EXPECT_EQ(names(), std::set<std::string>{"drawing.dxf"});
}

TEST_F(SafeFile, ATargetThatCannotBeWrittenIsReportedAndNothingIsLeft) {
  EXPECT_EQ(zchost::replaceFileContents(file("no/such/folder.dxf"), "x"), ENOENT);
  fs::create_directories(folder_ / "a_folder");
  EXPECT_EQ(zchost::replaceFileContents(file("a_folder"), "x"), EISDIR);
  EXPECT_TRUE(fs::is_directory(folder_ / "a_folder"));
  EXPECT_EQ(zchost::replaceFileContents("", "x"), ENOENT);
  EXPECT_EQ(names(), std::set<std::string>{"a_folder"});
}

// ------------------------------------------------------------ what is not a regular file

namespace {

bool isFifo(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Reads the whole stream in a child process, so that a stream that hangs
// (a FIFO without a writer) fails the test instead of stopping it: the
// error the stream gave, or -1 when it took longer than a few seconds.
int errorOfReadingInAChild(const std::string& path) {
  const pid_t pid = fork();
  if (pid < 0) return -2;
  if (pid == 0) {
    alarm(5);
    zchost::RegularFileStream in(path);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int error = in.error();
    _exit(error == zchost::kNotRegularFile ? 1 : error == zchost::kDanglingLink ? 2 : error == EISDIR ? 3 : 0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status)) return -1;
  switch (WEXITSTATUS(status)) {
    case 1: return zchost::kNotRegularFile;
    case 2: return zchost::kDanglingLink;
    case 3: return EISDIR;
    default: return 0;
  }
}

}  // namespace

TEST_F(SafeFile, AFifoIsNeitherReplacedNorRead) {
  const std::string fifo = file("pipe.dxf");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  EXPECT_EQ(zchost::replaceFileContents(fifo, "x"), zchost::kNotRegularFile);
  EXPECT_TRUE(isFifo(fifo));
  // Nor through a link to it.
  const std::string link = file("link.dxf");
  ASSERT_EQ(::symlink(fifo.c_str(), link.c_str()), 0);
  EXPECT_EQ(zchost::replaceFileContents(link, "x"), zchost::kNotRegularFile);
  EXPECT_TRUE(isFifo(fifo));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(names(), (std::set<std::string>{"pipe.dxf", "link.dxf"}));
  // Opening it for reading would wait for a writer: it is refused at once.
  EXPECT_EQ(errorOfReadingInAChild(fifo), zchost::kNotRegularFile);
  EXPECT_EQ(errorOfReadingInAChild(link), zchost::kNotRegularFile);
}

TEST_F(SafeFile, ADeviceNodeIsNeitherReplacedNorRead) {
  // A node of the system's null device, made in the test's own folder
  // (only the system's administrator may make one).
  const std::string node = file("device.dxf");
  if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
    GTEST_SKIP() << "cannot make a device node here: " << std::strerror(errno);
  }
  EXPECT_EQ(zchost::replaceFileContents(node, "x"), zchost::kNotRegularFile);
  struct stat st;
  ASSERT_EQ(::lstat(node.c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_EQ(st.st_rdev, makedev(1, 3));
  EXPECT_EQ(names(), std::set<std::string>{"device.dxf"});
  EXPECT_EQ(errorOfReadingInAChild(node), zchost::kNotRegularFile);
}

TEST_F(SafeFile, AnEndlessDeviceAndAFolderAreNotRead) {
  // Reading only: the system's own endless device is never written.
  EXPECT_EQ(errorOfReadingInAChild("/dev/zero"), zchost::kNotRegularFile);
  fs::create_directories(folder_ / "a_folder");
  EXPECT_EQ(errorOfReadingInAChild(file("a_folder")), EISDIR);
  zchost::RegularFileStream missing(file("missing.dxf"));
  EXPECT_EQ(missing.error(), ENOENT);
  EXPECT_TRUE(missing.fail());
}

TEST_F(SafeFile, ADanglingLinkIsLeftAsItIs) {
  const std::string link = file("link.dxf");
  ASSERT_EQ(::symlink("nowhere.dxf", link.c_str()), 0);
  EXPECT_EQ(zchost::replaceFileContents(link, "x"), zchost::kDanglingLink);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_FALSE(fs::exists(folder_ / "nowhere.dxf"));
  EXPECT_EQ(names(), std::set<std::string>{"link.dxf"});
  EXPECT_EQ(errorOfReadingInAChild(link), zchost::kDanglingLink);
  EXPECT_FALSE(zchost::fileErrorText(zchost::kDanglingLink).empty());
}

TEST_F(SafeFile, ANameWithANulIsRefused) {
  const std::string name = file("a") + std::string(1, '\0') + "b.dxf";
  EXPECT_EQ(zchost::replaceFileContents(name, "x"), zchost::kNameHoldsNul);
  EXPECT_TRUE(names().empty());
  put(file("a"), "the file the name would be cut to");
  zchost::RegularFileStream in(name);
  EXPECT_EQ(in.error(), zchost::kNameHoldsNul);
  EXPECT_EQ(contents(file("a")), "the file the name would be cut to");
}

namespace {

// A name of two-byte characters: shortening it must not cut one in two.
std::string utf8Name(int characters) {
  std::string name;
  for (int k = 0; k < characters; ++k) name += "\xc5\xbc";
  return name;
}

}  // namespace

TEST_F(SafeFile, EveryNameThatFitsCanBeSaved) {
  // 246 characters and ".dxf": 250 bytes, and the longest name there is.
  for (const std::string& name : {std::string(246, 'n') + ".dxf", std::string(251, 'm') + ".dxf",
                                  utf8Name(125) + ".dxf"}) {
    SCOPED_TRACE(name.size());
    const std::string path = file(name);
    EXPECT_EQ(zchost::replaceFileContents(path, "first"), 0);
    EXPECT_EQ(zchost::replaceFileContents(path, "second"), 0);
    EXPECT_EQ(contents(path), "second");
    EXPECT_EQ(names(), std::set<std::string>{name});
    fs::remove(path);
  }
  // A name longer than a name may be is refused as the system refuses it.
  EXPECT_EQ(zchost::replaceFileContents(file(std::string(252, 'l') + ".dxf"), "x"), ENAMETOOLONG);
  EXPECT_TRUE(names().empty());
}

TEST_F(SafeFile, AReadOnlyFileIsRefusedAsWritingToItWouldBe) {
  if (::geteuid() == 0) GTEST_SKIP() << "the administrator may write any file";
  const std::string path = file("read_only.dxf");
  put(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_EQ(zchost::replaceFileContents(path, "new"), EACCES);
  EXPECT_EQ(contents(path), "old");
  EXPECT_EQ(names(), std::set<std::string>{"read_only.dxf"});
}

TEST_F(SafeFile, AStreamedReplacementWritesEveryPieceOrNothing) {
  const std::string path = file("big.txt");
  put(path, "old");
  std::string expected;
  EXPECT_EQ(zchost::replaceFileWith(path,
                                    [&expected](zchost::FileSink& sink) {
                                      for (int k = 0; k < 20000; ++k) {
                                        const std::string piece = "line " + std::to_string(k) + "\n";
                                        sink.write(piece);
                                        sink.put('.');
                                        expected += piece + ".";
                                      }
                                      const std::string large(200000, 'L');
                                      sink.write(large);
                                      expected += large;
                                    }),
            0);
  EXPECT_EQ(contents(path), expected);
  // A producer that throws leaves the old content and no temporary file.
  put(path, "old");
  EXPECT_THROW(zchost::replaceFileWith(path,
                                       [](zchost::FileSink& sink) {
                                         sink.write(std::string(300000, 'x'));
                                         throw std::runtime_error("stop");
                                       }),
               std::runtime_error);
  EXPECT_EQ(contents(path), "old");
  EXPECT_EQ(names(), std::set<std::string>{"big.txt"});
}

TEST_F(SafeFile, AStreamReadsTheWholeFileAndNoMore) {
  const std::string path = file("data.bin");
  std::string bytes;
  for (int k = 0; k < 300000; ++k) bytes += static_cast<char>(k * 31 % 251);
  put(path, bytes);
  zchost::RegularFileStream in(path);
  ASSERT_EQ(in.error(), 0);
  std::string head(10, '\0');
  in.read(head.data(), 10);
  EXPECT_EQ(head, bytes.substr(0, 10));
  std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(rest, bytes.substr(10));
  EXPECT_EQ(in.error(), 0);
  // Seeking, as a reader asking for the size does.
  in.clear();
  in.seekg(0, std::ios::end);
  EXPECT_EQ(static_cast<std::size_t>(in.tellg()), bytes.size());
  in.seekg(5);
  EXPECT_EQ(in.get(), static_cast<unsigned char>(bytes[5]));
  // Through a link to a regular file.
  const std::string link = file("link.bin");
  ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
  zchost::RegularFileStream linked(link);
  EXPECT_EQ(linked.error(), 0);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(linked)), std::istreambuf_iterator<char>()), bytes);
}
