// End to end: how cadhost treats the files it is given. The registry file
// must be one (a drawing or random bytes given in its place is refused and
// left as it is), a line of it that cannot be read is reported and kept, a
// failed save of it is an error; SAVEAS, RENDER and OPEN take only regular
// files (FIFOs and device nodes are made in the test's own folder), every
// name that fits, and no name with a NUL in it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cadhost_runner.h"

namespace cadhost_test {
namespace {

constexpr const char* kSkirt = "NEW BaseSkirt_Kowalczyk\nSET ot 650.25\n";

// A run that must end by itself, quickly (a FIFO opened for reading would
// wait for a writer for ever).
constexpr int kQuickSeconds = 60;

bool kindIs(const std::string& path, mode_t kind) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

bool errorSays(const RunResult& r, const std::string& words) {
  for (const std::string& line : linesOf(r.err)) {
    if (line.rfind("error: ", 0) == 0 && line.find(words) != std::string::npos) return true;
  }
  return false;
}

RunResult runWithRegistry(const Workspace& ws, const std::string& registry, const std::string& script) {
  writeAll(ws.path() / "script.txt", script);
  return ws.run({"--app", moduleFile(), "--registry", registry, "script.txt"}, kQuickSeconds);
}

// ------------------------------------------------------------- the registry file

TEST(CadhostFiles, ADrawingOrRandomBytesGivenAsTheRegistryAreRefusedAndLeftAsTheyAre) {
  Workspace ws;
  const RunResult made = ws.runScript(std::string(kSkirt) + "SAVEAS drawing.dxf\n");
  ASSERT_EQ(made.exitStatus, 0) << describe(made);
  const std::string drawing = readAll(ws.path() / "drawing.dxf");
  ASSERT_FALSE(drawing.empty());
  std::string random;
  for (int k = 0; k < 5000; ++k) random += static_cast<char>((k * 7919 + 13) % 256);
  writeAll(ws.path() / "random.bin", random);

  for (const auto& [name, bytes] : {std::pair<std::string, std::string>{"drawing.dxf", drawing},
                                    std::pair<std::string, std::string>{"random.bin", random}}) {
    SCOPED_TRACE(name);
    const RunResult r = runWithRegistry(ws, name, std::string(kSkirt) + "SAVEAS ran.dxf\n");
    ASSERT_TRUE(r.endedNormally()) << describe(r);
    EXPECT_NE(r.exitStatus, 0) << describe(r);
    EXPECT_TRUE(errorSays(r, "not a registry file")) << describe(r);
    EXPECT_EQ(readAll(ws.path() / name), bytes);  // byte for byte
    EXPECT_FALSE(fs::exists(ws.path() / "ran.dxf")) << "the script ran";
  }
}

TEST(CadhostFiles, ARegistryFileThatIsNoRegularFileIsRefusedWithoutWaiting) {
  Workspace ws;
  const std::string fifo = ws.file("registry.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  fs::create_directories(ws.path() / "folder");
  ASSERT_EQ(::symlink("nowhere.txt", ws.file("dangling.txt").c_str()), 0);
  for (const char* name : {"registry.fifo", "folder", "dangling.txt"}) {
    SCOPED_TRACE(name);
    const RunResult r = runWithRegistry(ws, name, std::string(kSkirt) + "SAVEAS ran.dxf\n");
    ASSERT_TRUE(r.endedNormally()) << describe(r);
    EXPECT_NE(r.exitStatus, 0) << describe(r);
    EXPECT_TRUE(hasErrorLine(r)) << describe(r);
    EXPECT_FALSE(fs::exists(ws.path() / "ran.dxf")) << "the script ran";
  }
  EXPECT_TRUE(kindIs(fifo, S_IFIFO));
  EXPECT_TRUE(kindIs(ws.file("folder"), S_IFDIR));
  EXPECT_TRUE(kindIs(ws.file("dangling.txt"), S_IFLNK));
  EXPECT_FALSE(fs::exists(ws.path() / "nowhere.txt"));
}

TEST(CadhostFiles, ARegistryLineThatCannotBeReadIsReportedWithItsNumberAndKept) {
  Workspace ws;
  const std::string odd = "value \"odd\" 3 hex 2a0";
  writeAll(ws.path() / "registry.txt", "velmora-registry 1\n"
                                       "key HKEY_CURRENT_USER \"Software\" \"Kept\"\n" +
                                           odd + "\nvalue \"fine\" 4 hex 2a000000\n");
  const RunResult r = runWithRegistry(ws, "registry.txt", "REGQUERY HKCU\\Software\\Kept\n");
  ASSERT_TRUE(r.endedNormally()) << describe(r);
  EXPECT_EQ(r.exitStatus, 0) << describe(r);
  EXPECT_NE(r.err.find("registry.txt line 3"), std::string::npos) << describe(r);
  EXPECT_NE(r.out.find("HKEY_CURRENT_USER\\Software\\Kept\\fine = 42"), std::string::npos) << describe(r);
  // Saved at the end with the line as it stood, and reported again on the next run.
  const std::string saved = readAll(ws.path() / "registry.txt");
  EXPECT_NE(saved.find("\n" + odd + "\n"), std::string::npos) << saved;
  const RunResult again = runWithRegistry(ws, "registry.txt", "REGQUERY HKCU\\Software\\Kept\n");
  EXPECT_EQ(again.exitStatus, 0) << describe(again);
  EXPECT_NE(again.err.find("line "), std::string::npos) << describe(again);
  EXPECT_NE(readAll(ws.path() / "registry.txt").find("\n" + odd + "\n"), std::string::npos);
}

TEST(CadhostFiles, AFailedSaveOfTheRegistryIsAnError) {
  Workspace ws;
  // A folder that does not exist: the run starts with an empty registry,
  // and the save at its end fails.
  const RunResult noFolder = runWithRegistry(ws, "no/such/folder/registry.txt", kSkirt);
  ASSERT_TRUE(noFolder.endedNormally()) << describe(noFolder);
  EXPECT_EQ(noFolder.exitStatus, 1) << describe(noFolder);
  EXPECT_TRUE(errorSays(noFolder, "cannot save the registry")) << describe(noFolder);

  // A name longer than a name may be.
  const RunResult tooLong = runWithRegistry(ws, std::string(300, 'r') + ".txt", kSkirt);
  ASSERT_TRUE(tooLong.endedNormally()) << describe(tooLong);
  EXPECT_EQ(tooLong.exitStatus, 1) << describe(tooLong);
  EXPECT_TRUE(hasErrorLine(tooLong)) << describe(tooLong);

  // A disk that is full: the registry file keeps what it held.
  const std::string before = "velmora-registry 2\nkey HKEY_CURRENT_USER\n";
  writeAll(ws.path() / "registry.txt", before);
  writeAll(ws.path() / "script.txt", kSkirt);
  const RunResult full = ws.runWithFileSizeLimit(
      {"--app", moduleFile(), "--registry", "registry.txt", "script.txt"}, 1024, kQuickSeconds);
  ASSERT_TRUE(full.endedNormally()) << describe(full);
  EXPECT_EQ(full.exitStatus, 1) << describe(full);
  EXPECT_TRUE(errorSays(full, "cannot save the registry")) << describe(full);
  EXPECT_EQ(readAll(ws.path() / "registry.txt"), before);

  // A registry name of 250 bytes saves.
  const std::string longest = std::string(246, 'g') + ".txt";
  const RunResult saved = runWithRegistry(ws, longest, kSkirt);
  EXPECT_EQ(saved.exitStatus, 0) << describe(saved);
  EXPECT_EQ(readAll(ws.path() / longest).rfind("velmora-registry", 0), 0u);
}

// ------------------------------------------------------------- saving and opening

TEST(CadhostFiles, SavesLeaveAFifoADanglingLinkAndADeviceNodeAsTheyAre) {
  Workspace ws;
  const std::string fifo = ws.file("pipe.dxf");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  ASSERT_EQ(::symlink("nowhere.dxf", ws.file("dangling.dxf").c_str()), 0);
  ASSERT_EQ(::symlink("pipe.dxf", ws.file("to_pipe.svg").c_str()), 0);
  std::vector<std::string> targets = {"SAVEAS pipe.dxf", "RENDER pipe.dxf", "SAVEAS dangling.dxf",
                                      "RENDER dangling.dxf", "RENDER to_pipe.svg"};
  // A node of the null device, made in the test's own folder (only the
  // administrator may make one).
  const std::string node = ws.file("device.dxf");
  const bool haveNode = ::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  if (haveNode) {
    targets.push_back("SAVEAS device.dxf");
    targets.push_back("RENDER device.dxf");
  } else {
    std::cout << "[ NOTE     ] no device node: " << std::strerror(errno) << "\n";
  }
  for (const std::string& command : targets) {
    SCOPED_TRACE(command);
    writeAll(ws.path() / "script.txt", std::string(kSkirt) + command + "\n");
    const RunResult saved = ws.run({"--app", moduleFile(), "script.txt"}, kQuickSeconds);
    ASSERT_TRUE(saved.endedNormally()) << describe(saved);
    EXPECT_EQ(saved.exitStatus, 1) << describe(saved);
    EXPECT_TRUE(hasErrorLine(saved)) << describe(saved);
  }
  EXPECT_TRUE(kindIs(fifo, S_IFIFO));
  EXPECT_TRUE(kindIs(ws.file("dangling.dxf"), S_IFLNK));
  EXPECT_FALSE(fs::exists(ws.path() / "nowhere.dxf"));
  EXPECT_TRUE(kindIs(ws.file("to_pipe.svg"), S_IFLNK));
  if (haveNode) {
    struct stat st;
    ASSERT_EQ(::lstat(node.c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(st.st_rdev, makedev(1, 3));
  }
}

TEST(CadhostFiles, ANameOf250BytesSavesOpensAndRenders) {
  Workspace ws;
  const std::string name = std::string(246, 'd');
  const RunResult r = ws.runScript(std::string(kSkirt) + "SAVEAS " + name + ".dxf\nRENDER " + name +
                                   ".svg\nNEW BaseSkirt_Muller\nOPEN " + name + ".dxf\nGET ot\n");
  ASSERT_TRUE(r.endedNormally()) << describe(r);
  EXPECT_EQ(r.exitStatus, 0) << describe(r);
  EXPECT_EQ(valueLines(r.out), std::vector<std::string>{"650.25"}) << describe(r);
  EXPECT_TRUE(kindIs(ws.file(name + ".dxf"), S_IFREG));
  EXPECT_TRUE(kindIs(ws.file(name + ".svg"), S_IFREG));
}

TEST(CadhostFiles, ANameWithANulIsRefused) {
  Workspace ws;
  const std::string nul(1, '\0');
  for (const std::string& command : {"SAVEAS cut" + nul + "off.dxf", "RENDER cut" + nul + "off.svg",
                                     "OPEN cut" + nul + "off.dxf"}) {
    SCOPED_TRACE(command.substr(0, 6));
    const RunResult r = ws.runScript(std::string(kSkirt) + command + "\n");
    ASSERT_TRUE(r.endedNormally()) << describe(r);
    EXPECT_EQ(r.exitStatus, 1) << describe(r);
    EXPECT_TRUE(errorSays(r, "NUL")) << describe(r);
    EXPECT_FALSE(fs::exists(ws.path() / "cut"));
  }
}

TEST(CadhostFiles, OpenReadsOnlyRegularFiles) {
  Workspace ws;
  ASSERT_EQ(::mkfifo(ws.file("pipe.dxf").c_str(), 0644), 0);
  fs::create_directories(ws.path() / "folder.dxf");
  // Reading only: the system's own endless device is never written.
  for (const char* file : {"pipe.dxf", "folder.dxf", "/dev/zero"}) {
    SCOPED_TRACE(file);
    writeAll(ws.path() / "script.txt", std::string(kSkirt) + "OPEN " + file + "\nGET ot\n");
    const RunResult r = ws.run({"--app", moduleFile(), "script.txt"}, kQuickSeconds);
    ASSERT_TRUE(r.endedNormally()) << describe(r);
    EXPECT_FALSE(sanitizerSpoke(r)) << describe(r);
    EXPECT_EQ(r.exitStatus, 1) << describe(r);
    EXPECT_TRUE(errorSays(r, "OPEN")) << describe(r);
    // The drawing stays as it was.
    EXPECT_EQ(valueLines(r.out), std::vector<std::string>{"650.25"}) << describe(r);
  }
  EXPECT_TRUE(kindIs(ws.file("pipe.dxf"), S_IFIFO));
}

}  // namespace
}  // namespace cadhost_test
