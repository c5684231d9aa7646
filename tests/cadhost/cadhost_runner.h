// Running the real host program on a script, as a user would: its own
// process, its output and exit status, and a time limit after which it is
// ended (a hang is a failure, not a stuck test).
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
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
    std::vector<std::string> words = commandLine(arguments);
    std::vector<char*> argv = argvOf(words);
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
    return waitFor(pid, timeLimitSeconds);
  }

  // The same with a limit on the size of the files the program writes, as
  // a full disk or a quota would set one: a write beyond it fails (the
  // limit's signal is ignored, so the program sees the failure).
  RunResult runWithFileSizeLimit(const std::vector<std::string>& arguments, rlim_t maxFileBytes,
                                 int timeLimitSeconds = 120) const {
    const std::string outFile = file("cadhost.out"), errFile = file("cadhost.err"), folder = path_.string();
    std::vector<std::string> words = commandLine(arguments);
    std::vector<char*> argv = argvOf(words);
    const pid_t pid = fork();
    if (pid == 0) {
      const int in = open("/dev/null", O_RDONLY);
      const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
      const rlimit limit{maxFileBytes, maxFileBytes};
      if (chdir(folder.c_str()) != 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
      signal(SIGXFSZ, SIG_IGN);  // stays ignored across exec
      execve(hostProgram(), argv.data(), environ);
      _exit(127);
    }
    if (pid < 0) {
      RunResult result;
      result.err = "cannot start " + std::string(hostProgram());
      return result;
    }
    return waitFor(pid, timeLimitSeconds);
  }

  // Writes the script and runs it with the module loaded.
  RunResult runScript(const std::string& script, const std::vector<std::string>& moreArguments = {}) const {
    writeAll(path_ / "script.txt", script);
    std::vector<std::string> arguments{"--app", moduleFile()};
    arguments.insert(arguments.end(), moreArguments.begin(), moreArguments.end());
    arguments.push_back("script.txt");
    return run(arguments);
  }

  // Writes the script and runs it without any module.
  RunResult runScriptWithoutModule(const std::string& script) const {
    writeAll(path_ / "script.txt", script);
    return run({"script.txt"});
  }

 private:
  static std::vector<std::string> commandLine(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{hostProgram()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
  }
  static std::vector<char*> argvOf(std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    return argv;
  }

  // Waits for the child (ended after the time limit) and collects its output.
  RunResult waitFor(pid_t pid, int timeLimitSeconds) const {
    RunResult result;
    const std::string outFile = file("cadhost.out"), errFile = file("cadhost.err");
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

  fs::path path_;
};

// The lines of a text.
inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline // The lines of the output that are values (GET and GRIPS print numbers
// only); console messages of the plug-in are left out.
std::vector<std::string> valueLines(const std::string& out) {
  std::vector<std::string> values;
  for (const std::string& line : linesOf(out)) {
    if (line.empty()) continue;
    std::istringstream words(line);
    bool numeric = true;
    for (std::string word; words >> word;) {
      char* end = nullptr;
      std::strtod(word.c_str(), &end);
      if (end == word.c_str() || *end != '\0') numeric = false;
    }
    if (numeric) values.push_back(line);
  }
  return values;
}

inline bool hasErrorLine(const RunResult& r) {
  for (const std::string& line : linesOf(r.err)) {
    if (line.rfind("error: ", 0) == 0) return true;
  }
  return false;
}

inline std::string describe(const RunResult& r) {
  return "status " + std::to_string(r.exitStatus) + (r.signalled ? " (signalled)" : "") +
         (r.timedOut ? " (timed out)" : "") + "\n--- out\n" + r.out + "--- err\n" + r.err;
}

// A plausible body measurement for the key (millimetres), not a round
// number, so that a value that does not come back exactly shows.
inline std::string valueFor(const std::string& key, int index) {
  double value = 20.0 + 7.125 * index + 1.0 / 3.0;
  if (key == "ot") value = 700.1;
  if (key == "ob" || key == "obt" || key == "obt2") value = 960.0 + 0.2 * index;
  if (key == "ZW" || key == "ZWo") value = 1680.3;
  if (key == "TD" || key == "DS" || key == "DS." || key == "CF" || key == "AC") value = 600.7;
  if (key == "TB" || key == "AB") value = 200.45;
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// Whether the second DXF reader (ezdxf, for the system's own Python) is there.
inline bool ezdxfInstalled() { return std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0; }

// What ezdxf's recovering reader finds wrong with a drawing of the
// workspace, one line per error or fix; empty for a sound drawing.
inline std::string ezdxfProblems(const Workspace& ws, const std::string& file) {
  writeAll(ws.path() / "ezdxf_check.py",
           "import sys\n"
           "from ezdxf import recover\n"
           "doc, auditor = recover.readfile(sys.argv[1])\n"
           "for e in auditor.errors: print('error:', e.message)\n"
           "for f in auditor.fixes: print('fix:', f.message)\n");
  const std::string command = "cd '" + ws.path().string() + "' && /usr/bin/python3 ezdxf_check.py '" + file +
                              "' > ezdxf_check.out 2>&1";
  const int status = std::system(command.c_str());
  const std::string said = readAll(ws.path() / "ezdxf_check.out");
  return status == 0 ? said : "ezdxf failed: " + said;
}

// Whether the run reported a sanitizer finding (which also ends with a
// non-zero status, so it must never pass for an expected failure).
inline bool sanitizerSpoke(const RunResult& r) {
  return r.err.find("Sanitizer") != std::string::npos || r.err.find("runtime error") != std::string::npos;
}

// The demo's script (the example script of the examples folder), writing
// into the workspace, and the name of the drawing it saves.
struct Demo {
  std::string script;
  std::string drawing;
};
inline Demo demoScript(const Workspace& ws) {
  Demo demo;
  demo.script = readAll(fs::path(VELMORA_EXAMPLES_DIR) / "garments.cadhost");
  for (const auto& [name, value] : {std::pair<std::string, std::string>{"@EXAMPLES@", VELMORA_EXAMPLES_DIR},
                                    std::pair<std::string, std::string>{"@OUTPUT@", ws.path().string()}}) {
    for (std::size_t at = demo.script.find(name); at != std::string::npos; at = demo.script.find(name, at))
      demo.script.replace(at, name.size(), value);
  }
  std::smatch saved;
  if (std::regex_search(demo.script, saved, std::regex("SAVEAS [^\n]*/([^/\n]+\\.dxf)"))) demo.drawing = saved[1];
  return demo;
}

}  // namespace cadhost_test
