// Running the real host program on a script, as a user would: its own
// process, its output and exit status, and a time limit after which it is
// ended (a hang is a failure, not a stuck test).
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace cadhost_test {

namespace fs = std::filesystem;

inline const char* hostProgram() { return CADHOST_PATH; }
inline const char* moduleFile() { return VELMORA_MODULE_PATH; }

struct RunResult {
  int exitStatus = -1;  // valid when the program ended by itself
  bool signalled = false;
  bool timedOut = false;
  std::string out;
  std::string err;

  bool endedNormally() const { return !signalled && !timedOut; }
};

inline std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void writeAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A fresh folder for one test, removed at the end.
class Workspace {
 public:
  Workspace() {
    static int counter = 0;
    path_ = fs::temp_directory_path() /
            ("velmora_cadhost_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    fs::create_directories(path_);
  }
  ~Workspace() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  const fs::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

  // Runs cadhost with the arguments (the working folder is this one), the
  // standard input empty; ended after the time limit.
  RunResult run(const std::vector<std::string>& arguments, int timeLimitSeconds = 120) const {
    RunResult result;
    const std::string outFile = file("cadhost.out"), errFile = file("cadhost.err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> words{hostProgram()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    // The child starts in this folder, so relative file names in scripts land here.
    const std::string folder = path_.string();
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, hostProgram(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      result.err = "cannot start " + std::string(hostProgram());
      return result;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeLimitSeconds);
    int status = 0;
    for (;;) {
      const pid_t done = waitpid(pid, &status, WNOHANG);
      if (done == pid) break;
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        result.timedOut = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!result.timedOut) {
      if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
      if (WIFSIGNALED(status)) result.signalled = true;
    }
    result.out = readAll(outFile);
    result.err = readAll(errFile);
    return result;
  }

  // Writes the script and runs it with the module loaded.
  RunResult runScript(const std::string& script, const std::vector<std::string>& moreArguments = {}) const {
    writeAll(path_ / "script.txt", script);
    std::vector<std::string> arguments{"--app", moduleFile()};
    arguments.insert(arguments.end(), moreArguments.begin(), moreArguments.end());
    arguments.push_back("script.txt");
    return run(arguments);
  }

 private:
  fs::path path_;
};

// The lines of a text.
inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Whether the run reported a sanitizer finding (which also ends with a
// non-zero status, so it must never pass for an expected failure).
inline bool sanitizerSpoke(const RunResult& r) {
  return r.err.find("Sanitizer") != std::string::npos || r.err.find("runtime error") != std::string::npos;
}

}  // namespace cadhost_test
