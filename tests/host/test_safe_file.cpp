// Replacing a file the user keeps: all of the new content or, on any
// failure, the old content byte for byte, and never a temporary file left.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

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
