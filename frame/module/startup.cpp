// Start-up and unload of the plug-in, its demand-load record and its command.
#include <new>

#include "base_skirt.h"
#include "class_table.h"
#include "garment_filing.h"
#include "grid_class.h"
#include "velmora_module.h"
#include "zcdb.h"
#include "zcrxrt.h"

namespace {

// The host object under the key of the system registry, when it is of the
// expected class; null otherwise.
template <class T>
T* systemObject(const wchar_t* key) {
  ZcRxDictionary* registry = zcrxSysRegistry();
  return registry ? T::cast(registry->at(key)) : nullptr;
}

// What the grid core had installed before start-up, put back at unload.
struct SavedHooks {
  bool installed = false;
  ComBindingHooks comBinding;
  DefaultsProvider defaults = nullptr;
};
SavedHooks g_savedHooks;

void installGridHooks() {
  ComBindingHooks hooks;
  hooks.clsidFromProgId = &CLSIDFromProgID;
  hooks.loadComServer = &loadComServer;
  const ComBindingHooks previousBinding = setComBindingHooks(hooks);
  const DefaultsProvider previousDefaults = setDefaultsProvider(&settingsFileDefaults);
  listenForDrawingReads();
  if (!g_savedHooks.installed) g_savedHooks = SavedHooks{true, previousBinding, previousDefaults};
}

void removeGridHooks() {
  if (!g_savedHooks.installed) return;
  stopListeningForDrawingReads();
  setComBindingHooks(g_savedHooks.comBinding);
  setDefaultsProvider(g_savedHooks.defaults);
  g_savedHooks = SavedHooks{};
}

}  // namespace

void VelmoraStartUp() {
  moduleFolder() = getModuleFolder();
  {
    AppFilesRepo files;
    moduleDefaultsPath() = files.defaultsIniPath();
  }
  installGridHooks();
  initAllGridClasses();
  zcrxBuildClassHierarchy();
  zcrxRegisterService(kServiceName);
  writeAppInfoToRegistry();
  lookupEntityClsids();
  ResourceOverride resources;
  if (ZcEdCommandStack* commands = systemObject<ZcEdCommandStack>(kCommandStackKey)) {
    commands->addCommand(kCommandGroup, kTestSkirtCommand, kTestSkirtCommand, kTestSkirtCommandFlags,
                         &createTestSkirtCommand, nullptr, kTestSkirtCommandCode,
                         extensionModuleRecord().moduleResource, nullptr);
  }
}

void VelmoraShutDown() {
  deleteAllGridClasses();
  if (ZcRxDictionary* services = systemObject<ZcRxDictionary>(kServiceDictionaryKey)) {
    delete services->remove(kServiceName);
  }
  if (ZcEdCommandStack* commands = systemObject<ZcEdCommandStack>(kCommandStackKey)) {
    commands->removeGroup(kCommandGroup);
  }
  removeGridHooks();
}

void writeAppInfoToRegistry() {
  ZcadAppInfo info;
  info.setAppName(kAppInfoName);
  // The full path, however long; a module that cannot find its own file
  // leaves the loader unset rather than naming some other file.
  const ZcString path = moduleFilePath();
  if (!path.isEmpty()) info.setModuleName(path.kwszPtr());
  info.setAppDesc(kAppInfoDescription);
  info.setLoadReason(static_cast<ZcadApp::LoadReasons>(kAppInfoLoadReasons));
  info.writeToRegistry();
}

void createTestSkirtCommand() {
  BaseSkirt* skirt = nullptr;
  try {
    skirt = new BaseSkirt();  // on the host heap; a failed constructor gives the memory back
  } catch (...) {
    return;
  }
  ZcDbBlockTableRecord* model = nullptr;
  if (ZcDbDatabase* db = zcdbHostApplicationServices()->workingDatabase()) {
    ZcDbBlockTable* table = nullptr;
    if (db->getBlockTable(table, ZcDb::kForRead) == Zcad::eOk) {
      ZcDbObjectId modelId;
      if (table->getAt(ZCDB_MODEL_SPACE, modelId) == Zcad::eOk) zcdbOpenObject(model, modelId, ZcDb::kForWrite);
      table->close();
    }
  }
  if (model && model->appendZcDbEntity(skirt) == Zcad::eOk) {
    model->close();
    skirt->close();
    return;
  }
  if (model) model->close();
  delete skirt;
}
