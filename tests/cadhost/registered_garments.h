// The garments the plug-in has, found as the host finds them: the module
// loaded into a session of this process, every class it registers that
// derives from the grid entity base and whose entity files measurements
// (at least one real after its base point; the entity base and the family
// bases file none). A garment added to the plug-in's class table joins the
// tests by itself.
#pragma once

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cadhost_runner.h"
#include "script.h"
#include "win_registry.h"
#include "zcdb.h"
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
        for (const ZcRxClass* cls : zcrxRegisteredClasses()) {
          if (!base || !cls->isDerivedFrom(base)) continue;
          ZcRxObject* made = cls->create();
          ZcDbEntity* entity = ZcDbEntity::cast(made);
          ZcDbDxfFiler filer;
          if (entity) entity->dxfOutFields(&filer);
          delete made;
          const auto& items = filer.items();
          const auto basePoint = std::find_if(items.begin(), items.end(), [](const auto& i) { return i.code == 10; });
          if (std::any_of(basePoint, items.end(), [](const auto& i) { return i.code == 40; }))
            found.push_back(zchost::toUtf8(cls->name()));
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
