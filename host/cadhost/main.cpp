// cadhost: the headless host. Loads ZRX modules, runs a script of
// commands, and unloads the modules at the end.
//
//   cadhost [--app MODULE]... [--registry FILE] [SCRIPT]
//
// Without SCRIPT the commands come from standard input. The exit status is
// 1 when any command failed, 0 otherwise.
//
// The registry FILE is read before anything runs and saved at the end. A
// file that does not exist yet starts an empty registry; a file that is
// not a registry file (or cannot be read) is refused: an error, exit
// status 1, nothing run and the file left as it is. A line of it that
// cannot be read is reported with its number and kept, to be saved again
// as it stands. A failed save is an error, and exit status 1.

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "script.h"
#include "win_registry.h"
#include "zcsafefile.h"
#include "zcstring.h"

int main(int argc, char** argv) {
  std::vector<std::wstring> apps;
  std::string registryFile, scriptFile;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--app" && i + 1 < argc) {
      apps.push_back(zchost::fromUtf8(argv[++i]));
    } else if (a == "--registry" && i + 1 < argc) {
      registryFile = argv[++i];
    } else if (a == "--help" || a == "-h") {
      std::cout << "usage: cadhost [--app MODULE]... [--registry FILE] [SCRIPT]\n";
      return 0;
    } else if (!a.empty() && a[0] == '-' && a != "-") {
      std::cerr << "error: unknown option " << a << "\n";
      return 2;
    } else if (scriptFile.empty()) {
      scriptFile = a;
    } else {
      std::cerr << "error: more than one script given\n";
      return 2;
    }
  }

  if (!registryFile.empty()) {
    zchost::RegistryFileReport report;
    if (!zchost::registryLoadFile(registryFile, report) && !report.missing) {
      std::cerr << "error: registry " << registryFile << ": " << report.error
                << "; nothing was run and the file is left as it is" << std::endl;
      return 1;
    }
    for (const auto& line : report.unreadLines) {
      std::cerr << "warning: registry " << registryFile << " line " << line.number << ": " << line.reason
                << "; the line is kept as it stands" << std::endl;
    }
  }
  int failures = 0;
  {
    cadhost::Session session(std::cout, std::cerr);
    for (const std::wstring& app : apps) {
      if (!session.loadApplication(app)) ++failures;
    }
    if (scriptFile.empty() || scriptFile == "-") {
      failures += session.runScript(std::cin);
    } else {
      std::ifstream in(scriptFile, std::ios::binary);
      if (!in) {
        std::cerr << "error: cannot open script " << scriptFile << std::endl;
        ++failures;
      } else {
        failures += session.runScript(in);
      }
    }
  }
  if (!registryFile.empty()) {
    if (const int error = zchost::registrySaveFile(registryFile)) {
      std::cerr << "error: cannot save the registry to " << registryFile << ": " << zchost::fileErrorText(error)
                << std::endl;
      return 1;
    }
  }
  return failures > 0 ? 1 : 0;
}
