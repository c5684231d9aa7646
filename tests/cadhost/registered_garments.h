// The garments the plug-in has, found as the host finds them: the module
// loaded into a session of this process, every class it registers that
// derives from the grid entity base and from which no other registered
// class derives (the entity base and the family bases are parents). A
// garment added to the plug-in's class table joins the tests by itself.
#pragma once

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cadhost_runner.h"
#include "script.h"
#include "win_registry.h"
#include "zced.h"
#include "zcrx.h"
#include "zcrxrt.h"

namespace cadhost_test {

inline const std::vector<std::string>& registeredGarments() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> found;
    std::ostringstream out, err;
    {
      cadhost::Session session(out, err);
      const std::wstring module = zchost::fromUtf8(fs::canonical(moduleFile()).string());
      if (session.loadApplication(module)) {
        const ZcRxClass* base = zcrxFindZcRxClass(L"DynamicGridEnt");
        const std::vector<ZcRxClass*> classes = zcrxRegisteredClasses();
        for (const ZcRxClass* cls : classes) {
          if (!base || cls == base || !cls->isDerivedFrom(base) || !cls->constructor()) continue;
          const bool isParent =
              std::any_of(classes.begin(), classes.end(), [&](const ZcRxClass* c) { return c->myParent() == cls; });
          if (!isParent) found.push_back(zchost::toUtf8(cls->name()));
        }
      }
      session.unloadAll();
    }
    // What loading left in the host's registries goes with it.
    zchost::registryReset();
    zchost::resetSystemRegistry();
    zchost::clearConsole();
    return found;
  }();
  return names;
}

}  // namespace cadhost_test
