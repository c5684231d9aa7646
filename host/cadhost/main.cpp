// cadhost: the headless host. Loads ZRX modules, runs a script of
// commands, and unloads the modules at the end.
//
//   cadhost [--app MODULE]... [--registry FILE] [SCRIPT]
//
// Without SCRIPT the commands come from standard input. The exit status is
// 1 when any command failed, 0 otherwise.

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "script.h"
#include "zcstring.h"
#include "win_registry.h"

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

  if (!registryFile.empty()) zchost::registryLoad(zchost::fromUtf8(registryFile).c_str());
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
  if (!registryFile.empty()) zchost::registrySave(zchost::fromUtf8(registryFile).c_str());
  return failures > 0 ? 1 : 0;
}
