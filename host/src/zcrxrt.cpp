// The host's application runtime: system registry, services, dynamic
// linker, command stack, demand-load records and the application loader.
#include "zcrxrt.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "zccrt.h"
#include "zced.h"

ZCRX_DEFINE_MEMBERS(ZcRxDictionary, ZcRxObject, "AcRxDictionary", "")
ZCRX_DEFINE_MEMBERS(ZcRxService, ZcRxObject, "AcRxService", "")
ZCRX_DEFINE_MEMBERS(ZcRxDynamicLinker, ZcRxObject, "AcRxDynamicLinker", "")
ZCRX_DEFINE_MEMBERS(ZcEdCommand, ZcRxObject, "AcEdCommand", "")
ZCRX_DEFINE_MEMBERS(ZcEdCommandStack, ZcRxObject, "AcEdCommandStack", "")

namespace {

constexpr const wchar_t* kLinkerKey = L"DynamicLinker";
constexpr const wchar_t* kCommandsKey = L"ZCAD_REGISTERED_COMMANDS";
constexpr const wchar_t* kServicesKey = L"ServiceDictionary";

bool noName(const wchar_t* text) { return !text || !*text; }

}  // namespace

// ------------------------------------------------------------ dictionary

ZcRxDictionary::~ZcRxDictionary() {
  // Entries may look at the dictionary while they go; take them out first.
  auto entries = std::move(entries_);
  entries_.clear();
  for (auto& [key, object] : entries) delete object;
}

ZcRxObject* ZcRxDictionary::at(const wchar_t* key) const {
  if (!key) return nullptr;
  auto it = entries_.find(ZcString(key));
  return it == entries_.end() ? nullptr : it->second;
}

ZcRxObject* ZcRxDictionary::atPut(const wchar_t* key, ZcRxObject* object) {
  if (!key || !object) return nullptr;
  ZcRxObject*& slot = entries_[ZcString(key)];
  ZcRxObject* previous = slot == object ? nullptr : slot;
  slot = object;
  return previous;
}

ZcRxObject* ZcRxDictionary::remove(const wchar_t* key) {
  if (!key) return nullptr;
  auto it = entries_.find(ZcString(key));
  if (it == entries_.end()) return nullptr;
  ZcRxObject* object = it->second;
  entries_.erase(it);
  return object;
}

bool ZcRxDictionary::has(const wchar_t* key) const { return key && entries_.count(ZcString(key)) != 0; }

ZcRxDictionaryIterator* ZcRxDictionary::newIterator() const { return new ZcRxDictionaryIterator(this); }

std::vector<ZcString> ZcRxDictionary::keys() const {
  std::vector<ZcString> out;
  out.reserve(entries_.size());
  for (const auto& entry : entries_) out.push_back(entry.first);
  return out;
}

ZcRxDictionaryIterator::ZcRxDictionaryIterator(const ZcRxDictionary* dictionary)
    : dictionary_(dictionary), keys_(dictionary ? dictionary->keys() : std::vector<ZcString>()) {}

bool ZcRxDictionaryIterator::next() {
  if (index_ < keys_.size()) ++index_;
  return !done();
}

const wchar_t* ZcRxDictionaryIterator::key() const { return done() ? nullptr : keys_[index_].kwszPtr(); }

ZcRxObject* ZcRxDictionaryIterator::object() const {
  return done() || !dictionary_ ? nullptr : dictionary_->at(keys_[index_].kwszPtr());
}

// ------------------------------------------------------------ system registry

namespace {

ZcRxDictionary*& sysRegistrySlot() {
  static ZcRxDictionary* registry = nullptr;
  return registry;
}

void fillSystemRegistry(ZcRxDictionary* registry) {
  registry->atPut(kLinkerKey, new ZcRxDynamicLinker());
  registry->atPut(kCommandsKey, new ZcEdCommandStack());
  registry->atPut(kServicesKey, new ZcRxDictionary());
}

template <typename T>
T* registryEntry(const wchar_t* key) {
  return T::cast(zcrxSysRegistry()->at(key));
}

}  // namespace

ZcRxDictionary* zcrxSysRegistry() {
  ZcRxDictionary*& registry = sysRegistrySlot();
  if (!registry) {
    // Lives as long as the process: applications may still look at it while
    // the process ends.
    registry = new ZcRxDictionary();
    fillSystemRegistry(registry);
  }
  return registry;
}

void zchost::resetSystemRegistry() {
  ZcRxDictionary* registry = zcrxSysRegistry();
  for (const ZcString& key : registry->keys()) delete registry->remove(key.kwszPtr());
  fillSystemRegistry(registry);
}

// ------------------------------------------------------------ services

ZcRxDictionary* zcrxServiceDictionary() { return registryEntry<ZcRxDictionary>(kServicesKey); }

ZcRxObject* zcrxRegisterService(const wchar_t* serviceName) {
  ZcRxDictionary* services = zcrxServiceDictionary();
  if (noName(serviceName) || !services) return nullptr;
  if (ZcRxObject* existing = services->at(serviceName)) return existing;
  auto* service = new ZcRxService(serviceName);
  services->atPut(serviceName, service);
  return service;
}

bool zcrxServiceIsRegistered(const wchar_t* serviceName) {
  ZcRxDictionary* services = zcrxServiceDictionary();
  return !noName(serviceName) && services && services->has(serviceName);
}

// ------------------------------------------------------------ the loader

namespace {

struct LoadedApp {
  CString path;      // full path of the module
  std::string disk;  // the same on the disk
  void* handle = nullptr;
  const void* base = nullptr;  // where the module lies in memory
  ZcRxEntryPointFunc entry = nullptr;
  Adesk::UInt32 apiVersion = 0;
  bool locked = true;
  bool mdiAware = false;
};

std::vector<LoadedApp>& apps() {
  static auto* list = new std::vector<LoadedApp>();
  return *list;
}

std::string absoluteDisk(const wchar_t* path) {
  const std::string disk = zchost::diskPath(path);
  char* full = ::realpath(disk.c_str(), nullptr);
  std::string out = full ? full : disk;
  std::free(full);
  return out;
}

CString fileNameOf(const CString& path) {
  return path.Mid(std::max(path.ReverseFind(L'/'), path.ReverseFind(L'\\')) + 1);
}

// A loaded module by its full path, or by its file name alone (letter case
// ignored), as the module table finds modules.
LoadedApp* findApp(const wchar_t* path) {
  if (noName(path)) return nullptr;
  const std::string disk = absoluteDisk(path);
  for (LoadedApp& app : apps()) {
    if (app.disk == disk) return &app;
  }
  const CString text(path);
  if (text.FindOneOf(L"\\/") < 0) {
    for (LoadedApp& app : apps()) {
      if (fileNameOf(app.path).CompareNoCase(text) == 0) return &app;
    }
  }
  return nullptr;
}

LoadedApp* findApp(void* handle) {
  for (LoadedApp& app : apps()) {
    if (app.handle == handle) return &app;
  }
  return nullptr;
}

template <typename F>
F symbolOf(void* handle, const char* name) {
  void* symbol = ::dlsym(handle, name);
  F function = nullptr;
  static_assert(sizeof(function) == sizeof(symbol));
  std::memcpy(&function, &symbol, sizeof symbol);
  return function;
}

const void* moduleBaseOf(const void* address) {
  Dl_info info;
  return address && ::dladdr(address, &info) ? info.dli_fbase : nullptr;
}

// Calls the entry point; an exception escaping it counts as kRetError.
int callEntry(const LoadedApp& app, ZcRx::AppMsgCode message) {
  try {
    return static_cast<int>(app.entry(message, app.handle));
  } catch (...) {
    return ZcRx::kRetError;
  }
}

Zcad::ErrorStatus fail(CString* message, Zcad::ErrorStatus status, const CString& text) {
  if (message) *message = text;
  return status;
}

// Commands whose code lies in the module would jump into unmapped memory
// once it is closed: they go with it.
void removeCommandsOf(const LoadedApp& app) {
  auto* stack = registryEntry<ZcEdCommandStack>(kCommandsKey);
  if (!stack || !app.base) return;
  for (const ZcString& group : stack->groupNames()) {
    for (const ZcEdCommand* cmd : stack->commandsOf(group.kwszPtr())) {
      void* code = nullptr;
      const ZcRxFunctionPtr fn = cmd->functionAddr();
      std::memcpy(&code, &fn, sizeof code);
      if (moduleBaseOf(code) == app.base) stack->removeCmd(group.kwszPtr(), cmd->globalName());
    }
  }
}

void closeApp(std::size_t index) {
  const LoadedApp app = apps()[index];
  apps().erase(apps().begin() + static_cast<std::ptrdiff_t>(index));
  removeCommandsOf(app);
  zchost::unregisterLoadedModule(app.handle);
  ::dlclose(app.handle);
}

std::size_t indexOf(const LoadedApp* app) { return static_cast<std::size_t>(app - apps().data()); }

}  // namespace

Zcad::ErrorStatus zchost::loadApplication(const wchar_t* path, CString* message) {
  if (message) message->Empty();
  if (noName(path)) return fail(message, Zcad::eInvalidInput, L"no module path was given");
  if (findApp(path)) return Zcad::eOk;
  const std::string disk = absoluteDisk(path);
  struct stat st;
  if (::stat(disk.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) {
    return fail(message, Zcad::eFileNotFound, CString(path) + L": file not found");
  }
  ::dlerror();
  void* handle = ::dlopen(disk.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    return fail(message, Zcad::eInvalidInput,
                CString(path) + L": not a loadable module (" + CString(why ? why : "unknown reason") + L")");
  }
  // A library loaded already (by the module table, say) must not be started twice.
  if (findApp(handle)) {
    ::dlclose(handle);
    return Zcad::eOk;
  }
  LoadedApp app;
  app.path = CString(zchost::fromUtf8(disk));
  app.disk = disk;
  app.handle = handle;
  app.entry = symbolOf<ZcRxEntryPointFunc>(handle, "zcrxEntryPoint");
  const auto version = symbolOf<ZcRxGetApiVersionFunc>(handle, "zcrxGetApiVersion");
  if (!app.entry || !version) {
    ::dlclose(handle);
    return fail(message, Zcad::eNotApplicable,
                CString(path) + L": not an application of this host (zcrxEntryPoint or zcrxGetApiVersion missing)");
  }
  void* entryCode = nullptr;
  std::memcpy(&entryCode, &app.entry, sizeof entryCode);
  app.base = moduleBaseOf(entryCode);
  app.apiVersion = version();
  // Known before it starts: its start-up looks itself up by name.
  apps().push_back(app);
  zchost::registerLoadedModule(app.path.GetString(), handle);
  if (callEntry(app, ZcRx::kInitAppMsg) != ZcRx::kRetOK) {
    // Its start-up failed: it gets the unload message to put back what it
    // registered, then it is closed.
    if (LoadedApp* loaded = findApp(handle)) callEntry(*loaded, ZcRx::kUnloadAppMsg);
    if (LoadedApp* loaded = findApp(handle)) closeApp(indexOf(loaded));
    return fail(message, Zcad::eNotApplicable, CString(path) + L": the application's initialisation failed");
  }
  return Zcad::eOk;
}

Zcad::ErrorStatus zchost::unloadApplication(const wchar_t* path, CString* message) {
  if (message) message->Empty();
  LoadedApp* app = findApp(path);
  if (!app) return fail(message, Zcad::eKeyNotFound, CString(path ? path : L"") + L": not loaded");
  void* handle = app->handle;
  callEntry(*app, ZcRx::kUnloadAppMsg);
  // The unload message may have changed the list.
  if (LoadedApp* still = findApp(handle)) closeApp(indexOf(still));
  return Zcad::eOk;
}

bool zchost::isApplicationLoaded(const wchar_t* path) { return findApp(path) != nullptr; }

std::vector<CString> zchost::loadedApplications() {
  std::vector<CString> out;
  for (const LoadedApp& app : apps()) out.push_back(app.path);
  return out;
}

void* zchost::applicationHandle(const wchar_t* path) {
  const LoadedApp* app = findApp(path);
  return app ? app->handle : nullptr;
}

void* zchost::applicationSymbol(const wchar_t* path, const char* name) {
  const LoadedApp* app = findApp(path);
  return app && name ? ::dlsym(app->handle, name) : nullptr;
}

int zchost::sendApplicationMessage(const wchar_t* path, ZcRx::AppMsgCode message) {
  const LoadedApp* app = findApp(path);
  return app ? callEntry(*app, message) : -1;
}

Adesk::UInt32 zchost::applicationApiVersion(const wchar_t* path) {
  const LoadedApp* app = findApp(path);
  return app ? app->apiVersion : 0;
}

// ------------------------------------------------------------ dynamic linker

bool ZcRxDynamicLinker::record(const wchar_t* operation, void* appId) const {
  calls_.push_back(Call{operation, appId});
  return findApp(appId) != nullptr;
}

void ZcRxDynamicLinker::remember(Zcad::ErrorStatus status, const CString& message, bool printIt) {
  lastStatus_ = status;
  lastMessage_ = message;
  if (printIt && status != Zcad::eOk && !message.IsEmpty()) zcutPrintf(L"\n%s\n", message.GetString());
}

bool ZcRxDynamicLinker::loadModule(const wchar_t* fileName, bool printIt) {
  CString message;
  const Zcad::ErrorStatus status = zchost::loadApplication(fileName, &message);
  remember(status, message, printIt);
  return status == Zcad::eOk;
}

bool ZcRxDynamicLinker::unloadModule(const wchar_t* fileName, bool printIt) {
  const LoadedApp* app = findApp(fileName);
  if (app && app->locked) {
    remember(Zcad::eNotApplicable, app->path + L": the application is locked and cannot be unloaded", printIt);
    return false;
  }
  CString message;
  const Zcad::ErrorStatus status = zchost::unloadApplication(fileName, &message);
  remember(status, message, printIt);
  return status == Zcad::eOk;
}

bool ZcRxDynamicLinker::isModuleLoaded(const wchar_t* fileName) const { return findApp(fileName) != nullptr; }

int ZcRxDynamicLinker::loadedModuleCount() const { return static_cast<int>(apps().size()); }

ZcString ZcRxDynamicLinker::loadedModuleAt(int index) const {
  return index >= 0 && index < loadedModuleCount() ? apps()[static_cast<std::size_t>(index)].path : ZcString();
}

void* ZcRxDynamicLinker::applicationOf(const wchar_t* fileName) const { return zchost::applicationHandle(fileName); }

ZcString ZcRxDynamicLinker::moduleOf(void* appId) const {
  const LoadedApp* app = findApp(appId);
  return app ? app->path : ZcString();
}

int ZcRxDynamicLinker::sendAppMessage(const wchar_t* fileName, ZcRx::AppMsgCode message) {
  return zchost::sendApplicationMessage(fileName, message);
}

int ZcRxDynamicLinker::broadcastAppMessage(ZcRx::AppMsgCode message) {
  std::vector<void*> handles;
  for (const LoadedApp& app : apps()) handles.push_back(app.handle);
  int sent = 0;
  for (void* handle : handles) {
    if (const LoadedApp* app = findApp(handle)) {
      callEntry(*app, message);
      ++sent;
    }
  }
  return sent;
}

Adesk::UInt32 ZcRxDynamicLinker::apiVersionOf(const wchar_t* fileName) const {
  return zchost::applicationApiVersion(fileName);
}

int ZcRxDynamicLinker::unloadAll() {
  int count = 0;
  // Last loaded first, as dependencies are loaded before their users.
  while (!apps().empty()) {
    const CString path = apps().back().path;
    zchost::unloadApplication(path.GetString());
    ++count;
  }
  return count;
}

void ZcRxDynamicLinker::setAppUnloadable(void* appId, bool unloadable) {
  if (record(unloadable ? L"setAppUnloadable(true)" : L"setAppUnloadable(false)", appId)) {
    findApp(appId)->locked = !unloadable;
  }
}

bool ZcRxDynamicLinker::lockApplication(void* appId) {
  if (!record(L"lockApplication", appId)) return false;
  findApp(appId)->locked = true;
  return true;
}

bool ZcRxDynamicLinker::isApplicationLocked(void* appId) const {
  const LoadedApp* app = findApp(appId);
  return app && app->locked;
}

bool ZcRxDynamicLinker::unlockApplication(void* appId) {
  if (!record(L"unlockApplication", appId)) return false;
  findApp(appId)->locked = false;
  return true;
}

bool ZcRxDynamicLinker::isAppMDIAware(void* appId) const {
  const LoadedApp* app = findApp(appId);
  return app && app->mdiAware;
}

bool ZcRxDynamicLinker::registerAppMDIAware(void* appId) {
  if (!record(L"registerAppMDIAware", appId)) return false;
  findApp(appId)->mdiAware = true;
  return true;
}

bool ZcRxDynamicLinker::registerAppNotMDIAware(void* appId) {
  if (!record(L"registerAppNotMDIAware", appId)) return false;
  findApp(appId)->mdiAware = false;
  return true;
}

// ------------------------------------------------------------ commands

ZcEdCommandStack::~ZcEdCommandStack() = default;

ZcEdCommandStack::Group* ZcEdCommandStack::findGroup(const wchar_t* name) {
  if (noName(name)) return nullptr;
  for (Group& g : groups_) {
    if (g.name.CompareNoCase(name) == 0) return &g;
  }
  return nullptr;
}

const ZcEdCommandStack::Group* ZcEdCommandStack::findGroup(const wchar_t* name) const {
  return const_cast<ZcEdCommandStack*>(this)->findGroup(name);
}

Zcad::ErrorStatus ZcEdCommandStack::addCommand(const wchar_t* groupName, const wchar_t* globalName,
                                               const wchar_t* localName, Adesk::Int32 commandFlags,
                                               ZcRxFunctionPtr function, ZcEdUIContext* uiContext, int functionCode,
                                               HINSTANCE resourceHandle, ZcEdCommand** commandOut) {
  if (commandOut) *commandOut = nullptr;
  if (noName(groupName) || noName(globalName) || !function) return Zcad::eInvalidInput;
  if (noName(localName)) localName = globalName;
  Group* group = findGroup(groupName);
  if (group) {
    for (const auto& cmd : group->commands) {
      if (CString(cmd->globalName()).CompareNoCase(globalName) == 0 ||
          CString(cmd->localName()).CompareNoCase(localName) == 0) {
        return Zcad::eDuplicateKey;
      }
    }
  } else {
    groups_.push_back(Group{ZcString(groupName), {}});
    group = &groups_.back();
  }
  group->commands.push_back(std::make_unique<ZcEdCommand>(groupName, globalName, localName, commandFlags, function,
                                                          uiContext, functionCode, resourceHandle));
  if (commandOut) *commandOut = group->commands.back().get();
  return Zcad::eOk;
}

ZcEdCommand* ZcEdCommandStack::lookupCmd(const wchar_t* name, bool globalFlag, bool allGroups,
                                         bool skipUndefined) const {
  if (noName(name)) return nullptr;
  for (auto g = groups_.rbegin(); g != groups_.rend(); ++g) {
    for (const auto& cmd : g->commands) {
      const wchar_t* cmdName = globalFlag ? cmd->globalName() : cmd->localName();
      if (CString(cmdName).CompareNoCase(name) == 0 && !(skipUndefined && cmd->isUndefined())) return cmd.get();
    }
    if (!allGroups) break;
  }
  return nullptr;
}

Zcad::ErrorStatus ZcEdCommandStack::removeCmd(const wchar_t* groupName, const wchar_t* globalName) {
  Group* group = findGroup(groupName);
  if (!group || noName(globalName)) return Zcad::eKeyNotFound;
  auto& cmds = group->commands;
  auto it = std::find_if(cmds.begin(), cmds.end(),
                         [&](const auto& cmd) { return CString(cmd->globalName()).CompareNoCase(globalName) == 0; });
  if (it == cmds.end()) return Zcad::eKeyNotFound;
  cmds.erase(it);
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcEdCommandStack::removeGroup(const wchar_t* groupName) {
  Group* group = findGroup(groupName);
  if (!group) return Zcad::eKeyNotFound;
  groups_.erase(groups_.begin() + (group - groups_.data()));
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcEdCommandStack::invokeCommand(const wchar_t* name) {
  ZcEdCommand* cmd = lookupCmd(name, true, true, true);
  if (!cmd) cmd = lookupCmd(name, false, true, true);
  if (!cmd) return Zcad::eKeyNotFound;
  cmd->functionAddr()();
  return Zcad::eOk;
}

bool ZcEdCommandStack::hasGroup(const wchar_t* groupName) const { return findGroup(groupName) != nullptr; }

std::vector<ZcString> ZcEdCommandStack::groupNames() const {
  std::vector<ZcString> out;
  for (auto g = groups_.rbegin(); g != groups_.rend(); ++g) out.push_back(g->name);
  return out;
}

std::vector<const ZcEdCommand*> ZcEdCommandStack::commandsOf(const wchar_t* groupName) const {
  std::vector<const ZcEdCommand*> out;
  if (const Group* g = findGroup(groupName)) {
    for (const auto& cmd : g->commands) out.push_back(cmd.get());
  }
  return out;
}

Zcad::ErrorStatus zchost::runCommand(const wchar_t* name) {
  auto* stack = registryEntry<ZcEdCommandStack>(kCommandsKey);
  return stack ? stack->invokeCommand(name) : Zcad::eKeyNotFound;
}

// ------------------------------------------------------------ demand loading

namespace {

bool validAppName(const ZcString& name) { return !name.IsEmpty() && name.FindOneOf(L"\\/") < 0; }

LSTATUS setText(HKEY key, const wchar_t* name, const ZcString& value) {
  const auto bytes = static_cast<DWORD>((value.GetLength() + 1) * sizeof(wchar_t));
  return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.GetString()), bytes);
}

// A text value; false when it is missing or not text.
bool getText(HKEY key, const wchar_t* name, ZcString& out) {
  DWORD type = 0, size = 0;
  if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return false;
  if (type != REG_SZ && type != REG_EXPAND_SZ) return false;
  std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
  size = static_cast<DWORD>((buffer.size() - 1) * sizeof(wchar_t));
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) != ERROR_SUCCESS) {
    return false;
  }
  buffer.back() = L'\0';
  out = ZcString(buffer.data());
  return true;
}

}  // namespace

ZcString ZcadAppInfo::registryKey() const { return ZcString(kRegistryRoot) + L"\\" + appName_; }

ZcadApp::ErrorStatus ZcadAppInfo::writeToRegistry() {
  if (!validAppName(appName_)) return status_ = ZcadApp::eInvalidKey;
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, registryKey().GetString(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                      nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return status_ = ZcadApp::eRegAccessDenied;
  }
  const DWORD reasons = static_cast<DWORD>(loadReason_);
  bool ok = setText(key, L"DESCRIPTION", appDesc_) == ERROR_SUCCESS;
  ok = RegSetValueExW(key, L"LOADCTRLS", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&reasons), sizeof reasons) ==
           ERROR_SUCCESS && ok;
  if (!moduleName_.IsEmpty()) ok = setText(key, L"LOADER", moduleName_) == ERROR_SUCCESS && ok;
  RegCloseKey(key);
  return status_ = ok ? ZcadApp::eOk : ZcadApp::eRegAccessDenied;
}

ZcadApp::ErrorStatus ZcadAppInfo::readFromRegistry() {
  if (!validAppName(appName_)) return status_ = ZcadApp::eInvalidKey;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, registryKey().GetString(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return status_ = ZcadApp::eKeyNotFound;
  }
  getText(key, L"DESCRIPTION", appDesc_);
  getText(key, L"LOADER", moduleName_);
  DWORD type = 0, value = 0, size = sizeof value;
  if (RegQueryValueExW(key, L"LOADCTRLS", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) == ERROR_SUCCESS &&
      type == REG_DWORD) {
    loadReason_ = static_cast<ZcadApp::LoadReasons>(value);
  }
  RegCloseKey(key);
  return status_ = ZcadApp::eOk;
}

ZcadApp::ErrorStatus ZcadAppInfo::delFromRegistry() {
  if (!validAppName(appName_)) return status_ = ZcadApp::eInvalidKey;
  return status_ = RegDeleteTreeW(HKEY_CURRENT_USER, registryKey().GetString()) == ERROR_SUCCESS
                       ? ZcadApp::eOk
                       : ZcadApp::eKeyNotFound;
}
