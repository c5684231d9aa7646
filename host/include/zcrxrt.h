// The host's application runtime: the system registry with the dynamic
// linker, the command stack and the service dictionary; services; the
// demand-load record; and the application loader that loads a plug-in
// module, drives its entry point and unloads it again.
//
// A plug-in module exports, with C linkage, the two functions declared at
// the end of this header (zcrxEntryPoint and zcrxGetApiVersion). The loader
// calls the entry point with kInitAppMsg and the application packet (the
// module's handle) after loading, and with kUnloadAppMsg before unloading.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zcadstd.h"
#include "zcrx.h"
#include "zcstring.h"
#include "zcwin.h"

#define ZCRX_EXPORT __attribute__((visibility("default")))

namespace ZcRx {
// The messages of the entry point.
enum AppMsgCode {
  kNullMsg = 0,
  kInitAppMsg = 1,
  kUnloadAppMsg = 2,
  kLoadDwgMsg = 3,
  kUnloadDwgMsg = 4,
  kInvkSubrMsg = 5,
  kCfgMsg = 6,
  kEndMsg = 7,
  kQuitMsg = 8,
  kSaveMsg = 9,
  kDependencyMsg = 10,
  kNoDependencyMsg = 11,
  kOleUnloadAppMsg = 12,
  kPreQuitMsg = 13,
  kInitDialogMsg = 14,
  kEndDialogMsg = 15,
  kSuspendMsg = 16,
};
enum AppRetCode { kRetOK = 0, kRetError = 3 };
}  // namespace ZcRx

// ------------------------------------------------------------ dictionary

class ZcRxDictionaryIterator;

// A dictionary of runtime objects by name (case-sensitive). It owns what it
// holds: entries still in it when it is destroyed are deleted with it; at
// and has only look, atPut and remove hand the replaced or removed object
// to the caller.
class ZcRxDictionary : public ZcRxObject {
  ZCRX_DECLARE_MEMBERS(ZcRxDictionary)
 public:
  ZcRxDictionary() = default;
  ~ZcRxDictionary() override;
  ZcRxDictionary(const ZcRxDictionary&) = delete;
  ZcRxDictionary& operator=(const ZcRxDictionary&) = delete;

  // The object under the key, or null.
  virtual ZcRxObject* at(const wchar_t* key) const;
  // Puts the object under the key and returns the object it replaces (the
  // caller's now), or null. A null key or object changes nothing and
  // returns null; putting the object that is already there returns null.
  virtual ZcRxObject* atPut(const wchar_t* key, ZcRxObject* object);
  // Takes the entry out and returns its object (the caller's now), or null.
  virtual ZcRxObject* remove(const wchar_t* key);
  virtual bool has(const wchar_t* key) const;
  virtual std::size_t numEntries() const { return entries_.size(); }
  // A new iterator over the entries in key order (the caller deletes it).
  virtual ZcRxDictionaryIterator* newIterator() const;
  // The keys in key order.
  std::vector<ZcString> keys() const;

 private:
  friend class ZcRxDictionaryIterator;
  std::map<ZcString, ZcRxObject*> entries_;
};

// Walks a snapshot of the keys; an entry removed meanwhile reads as null.
class ZcRxDictionaryIterator : public ZcRxObject {
 public:
  explicit ZcRxDictionaryIterator(const ZcRxDictionary* dictionary);
  virtual bool done() const { return index_ >= keys_.size(); }
  virtual bool next();
  virtual const wchar_t* key() const;
  virtual ZcRxObject* object() const;

 private:
  const ZcRxDictionary* dictionary_;
  std::vector<ZcString> keys_;
  std::size_t index_ = 0;
};

// The host's system registry: a dictionary holding, from first use on,
// "DynamicLinker" (ZcRxDynamicLinker), "ZCAD_REGISTERED_COMMANDS"
// (ZcEdCommandStack) and "ServiceDictionary" (ZcRxDictionary).
ZcRxDictionary* zcrxSysRegistry();

// ------------------------------------------------------------ services

// A registered service: a named object in the service dictionary that other
// applications can depend on.
class ZcRxService : public ZcRxObject {
  ZCRX_DECLARE_MEMBERS(ZcRxService)
 public:
  ZcRxService() = default;
  explicit ZcRxService(const wchar_t* name) : name_(name) {}
  const wchar_t* name() const { return name_.kwszPtr(); }
  virtual void addDependency() { ++dependencies_; }
  virtual void removeDependency() {
    if (dependencies_ > 0) --dependencies_;
  }
  virtual bool unloadable() const { return dependencies_ == 0; }
  int dependencyCount() const { return dependencies_; }

 private:
  ZcString name_;
  int dependencies_ = 0;
};

// Registers a service under the name in the service dictionary and returns
// it; a name that is registered already returns the service there. Null
// for a null or empty name.
ZcRxObject* zcrxRegisterService(const wchar_t* serviceName);
bool zcrxServiceIsRegistered(const wchar_t* serviceName);
// The service dictionary of the system registry (null when it is gone).
ZcRxDictionary* zcrxServiceDictionary();

// ------------------------------------------------------------ dynamic linker

// Loads and unloads applications and keeps what they ask of the host.
//
// The order of the virtual operations is part of the interface (a plug-in
// calls the twentieth and the twenty-second with its application packet);
// counted from the first, the inherited ones included:
//    1 ~ZcRxDynamicLinker (ZcRxObject's destructor)
//    2 isA (ZcRxObject)
//    3 loadModule            4 unloadModule         5 isModuleLoaded
//    6 loadedModuleCount     7 loadedModuleAt       8 lastStatus
//    9 lastMessage          10 applicationOf       11 moduleOf
//   12 sendAppMessage       13 broadcastAppMessage 14 apiVersionOf
//   15 unloadAll            16 isAppUnloadable     17 setAppUnloadable
//   18 lockApplication      19 isApplicationLocked 20 unlockApplication
//   21 isAppMDIAware        22 registerAppMDIAware 23 registerAppNotMDIAware
// An application is locked when it is loaded: the linker refuses to unload
// it until it unlocks itself.
class ZcRxDynamicLinker : public ZcRxObject {
  ZCRX_DECLARE_MEMBERS(ZcRxDynamicLinker)
 public:
  ZcRxDynamicLinker() = default;
  ~ZcRxDynamicLinker() override = default;

  // Loads the module as an application (zchost::loadApplication); with
  // printIt the failure's message is printed on the console.
  virtual bool loadModule(const wchar_t* fileName, bool printIt = false);
  // Unloads a loaded, unlocked application.
  virtual bool unloadModule(const wchar_t* fileName, bool printIt = false);
  virtual bool isModuleLoaded(const wchar_t* fileName) const;
  virtual int loadedModuleCount() const;
  // The full path of the loaded module at the index ("" outside).
  virtual ZcString loadedModuleAt(int index) const;
  // The status and message of the last load or unload through the linker.
  virtual Zcad::ErrorStatus lastStatus() const { return lastStatus_; }
  virtual ZcString lastMessage() const { return lastMessage_; }
  // The application packet of a loaded module (null when not loaded).
  virtual void* applicationOf(const wchar_t* fileName) const;
  // The path of the module of an application packet ("" when unknown).
  virtual ZcString moduleOf(void* appId) const;
  // Sends the message to the module's entry point with its packet; the
  // entry point's return code, or -1 when the module is not loaded.
  virtual int sendAppMessage(const wchar_t* fileName, ZcRx::AppMsgCode message);
  // Sends the message to every loaded application; how many got it.
  virtual int broadcastAppMessage(ZcRx::AppMsgCode message);
  // What the module's zcrxGetApiVersion returned (0 when not loaded).
  virtual Adesk::UInt32 apiVersionOf(const wchar_t* fileName) const;
  // Unloads every loaded application, locked or not; how many.
  virtual int unloadAll();
  virtual bool isAppUnloadable(void* appId) const { return !isApplicationLocked(appId); }
  virtual void setAppUnloadable(void* appId, bool unloadable);
  // Each returns true when the packet belongs to a loaded application.
  virtual bool lockApplication(void* appId);
  virtual bool isApplicationLocked(void* appId) const;
  virtual bool unlockApplication(void* appId);
  virtual bool isAppMDIAware(void* appId) const;
  virtual bool registerAppMDIAware(void* appId);
  virtual bool registerAppNotMDIAware(void* appId);

  // Every call of the application-state operations above, in order, for
  // tests: the operation's name and the packet it got.
  struct Call {
    std::wstring operation;
    void* appId = nullptr;
  };
  const std::vector<Call>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

 private:
  bool record(const wchar_t* operation, void* appId) const;
  void remember(Zcad::ErrorStatus status, const CString& message, bool printIt);

  mutable std::vector<Call> calls_;
  Zcad::ErrorStatus lastStatus_ = Zcad::eOk;
  ZcString lastMessage_;
};

// ------------------------------------------------------------ commands

class ZcEdUIContext {
 public:
  virtual ~ZcEdUIContext() = default;
};

using ZcRxFunctionPtr = void (*)();

namespace ZcRx {
// Command flags.
constexpr Adesk::Int32 kCmdModal = 0x00000000;
constexpr Adesk::Int32 kCmdTransparent = 0x00000001;
constexpr Adesk::Int32 kCmdUsePickset = 0x00000002;
constexpr Adesk::Int32 kCmdRedraw = 0x00000004;
constexpr Adesk::Int32 kCmdSession = 0x00200000;
}  // namespace ZcRx

// One registered command.
class ZcEdCommand : public ZcRxObject {
  ZCRX_DECLARE_MEMBERS(ZcEdCommand)
 public:
  ZcEdCommand() = default;
  ZcEdCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName, Adesk::Int32 flags,
              ZcRxFunctionPtr function, ZcEdUIContext* uiContext, int functionCode, HINSTANCE resource)
      : group_(group), globalName_(globalName), localName_(localName), flags_(flags), function_(function),
        uiContext_(uiContext), functionCode_(functionCode), resource_(resource) {}
  virtual void commandUndef(bool undefined) { undefined_ = undefined; }
  virtual bool isUndefined() const { return undefined_; }
  const wchar_t* groupName() const { return group_.kwszPtr(); }
  const wchar_t* globalName() const { return globalName_.kwszPtr(); }
  const wchar_t* localName() const { return localName_.kwszPtr(); }
  Adesk::Int32 commandFlags() const { return flags_; }
  ZcRxFunctionPtr functionAddr() const { return function_; }
  ZcEdUIContext* UIContext() const { return uiContext_; }
  int functionCode() const { return functionCode_; }
  HINSTANCE resourceHandle() const { return resource_; }

 private:
  ZcString group_, globalName_, localName_;
  Adesk::Int32 flags_ = 0;
  ZcRxFunctionPtr function_ = nullptr;
  ZcEdUIContext* uiContext_ = nullptr;
  int functionCode_ = -1;
  HINSTANCE resource_ = nullptr;
  bool undefined_ = false;
};

// The host's command stack: command groups, the most recently added group
// on top. Names are looked up without regard to letter case; a name defined
// in several groups finds the one in the topmost group.
class ZcEdCommandStack : public ZcRxObject {
  ZCRX_DECLARE_MEMBERS(ZcEdCommandStack)
 public:
  ZcEdCommandStack() = default;
  ~ZcEdCommandStack() override;
  ZcEdCommandStack(const ZcEdCommandStack&) = delete;
  ZcEdCommandStack& operator=(const ZcEdCommandStack&) = delete;

  // eInvalidInput for a missing group, name or function; eDuplicateKey
  // when the group has a command of that global or local name already.
  virtual Zcad::ErrorStatus addCommand(const wchar_t* groupName, const wchar_t* globalName, const wchar_t* localName,
                                       Adesk::Int32 commandFlags, ZcRxFunctionPtr function,
                                       ZcEdUIContext* uiContext = nullptr, int functionCode = -1,
                                       HINSTANCE resourceHandle = nullptr, ZcEdCommand** commandOut = nullptr);
  // By global name (globalFlag) or by local name; allGroups false looks in
  // the topmost group only; skipUndefined passes over undefined commands.
  virtual ZcEdCommand* lookupCmd(const wchar_t* name, bool globalFlag, bool allGroups = true,
                                 bool skipUndefined = false) const;
  virtual ZcEdCommand* lookupGlobalCmd(const wchar_t* name) const { return lookupCmd(name, true); }
  virtual ZcEdCommand* lookupLocalCmd(const wchar_t* name) const { return lookupCmd(name, false); }
  // eKeyNotFound when the group or the command is not there.
  virtual Zcad::ErrorStatus removeCmd(const wchar_t* groupName, const wchar_t* globalName);
  virtual Zcad::ErrorStatus removeGroup(const wchar_t* groupName);
  // Runs the command of that global or local name: eKeyNotFound when there
  // is none (or it is undefined).
  virtual Zcad::ErrorStatus invokeCommand(const wchar_t* name);

  bool hasGroup(const wchar_t* groupName) const;
  // The group names, topmost first.
  std::vector<ZcString> groupNames() const;
  // The commands of a group in the order they were added.
  std::vector<const ZcEdCommand*> commandsOf(const wchar_t* groupName) const;

 private:
  struct Group {
    ZcString name;
    std::vector<std::unique_ptr<ZcEdCommand>> commands;
  };
  Group* findGroup(const wchar_t* name);
  const Group* findGroup(const wchar_t* name) const;
  std::vector<Group> groups_;  // topmost last
};

// ------------------------------------------------------------ demand loading

namespace ZcadApp {
// Why the host loads an application (bits; combined as the caller likes).
enum LoadReasons {
  kOnProxyDetection = 0x01,
  kOnStartup = 0x02,
  kOnCommandInvocation = 0x04,
  kOnLoadRequest = 0x08,
  kLoadDisabled = 0x10,
  kTransparentlyLoadable = 0x20,
  kOnIdleLoad = 0x40,
};
enum ErrorStatus {
  eOk = 0,
  eInvalidKey = 1,
  eInvalidSubKey = 2,
  eKeyNotFound = 3,
  eOutOfMemory = 4,
  eInvalidValue = 5,
  eValueNotFound = 6,
  eKeyExists = 7,
  eRegAccessDenied = 8,
  eRejected = 9,
  eUnknownError = 10,
};
}  // namespace ZcadApp

// The demand-load record of an application: kept in the registry under
// HKEY_CURRENT_USER\Software\CadHost\Applications\<application name> with
// the values DESCRIPTION (text), LOADCTRLS (the load reasons, a number) and
// LOADER (the module's full path, written only when it is set).
class ZcadAppInfo {
 public:
  static constexpr const wchar_t* kRegistryRoot = L"Software\\CadHost\\Applications";

  ZcadAppInfo() = default;
  virtual ~ZcadAppInfo() = default;

  const wchar_t* appName() const { return appName_.kwszPtr(); }
  void setAppName(const wchar_t* name) { appName_ = name; }
  const wchar_t* moduleName() const { return moduleName_.kwszPtr(); }
  void setModuleName(const wchar_t* name) { moduleName_ = name; }
  const wchar_t* appDesc() const { return appDesc_.kwszPtr(); }
  void setAppDesc(const wchar_t* description) { appDesc_ = description; }
  ZcadApp::LoadReasons loadReason() const { return loadReason_; }
  void setLoadReason(ZcadApp::LoadReasons reasons) { loadReason_ = reasons; }
  ZcadApp::ErrorStatus status() const { return status_; }

  // eInvalidKey for an empty or unusable application name; eRegAccessDenied
  // when the registry refuses.
  virtual ZcadApp::ErrorStatus writeToRegistry();
  // Reads the record of appName (eKeyNotFound when there is none); values
  // that are missing leave their fields as they are.
  virtual ZcadApp::ErrorStatus readFromRegistry();
  virtual ZcadApp::ErrorStatus delFromRegistry();
  // The registry key of the record (below HKEY_CURRENT_USER).
  ZcString registryKey() const;

 private:
  ZcString appName_;
  ZcString moduleName_;
  ZcString appDesc_;
  ZcadApp::LoadReasons loadReason_ = ZcadApp::kOnLoadRequest;
  ZcadApp::ErrorStatus status_ = ZcadApp::eOk;
};

// ------------------------------------------------------------ the loader

namespace zchost {

// Loads the module (a shared library) as an application: opens it, tells the
// module table about it (so GetModuleHandleW finds it by name), finds its
// zcrxEntryPoint and zcrxGetApiVersion and calls the entry point with
// kInitAppMsg and the module's handle as the application packet.
//   eOk (also when it is loaded already), eInvalidInput (no path, or the file
//   is not a loadable module), eFileNotFound (no such file), eNotApplicable
//   (a library without the two exports; it is closed again).
// The failure's text goes to message when given. Nothing is left loaded
// after a failure.
Zcad::ErrorStatus loadApplication(const wchar_t* path, CString* message = nullptr);
// Calls the entry point with kUnloadAppMsg, then closes the module and takes
// it out of the module table. eKeyNotFound when it is not loaded. The lock
// of the dynamic linker is not looked at here (the host shutting down
// unloads every application).
Zcad::ErrorStatus unloadApplication(const wchar_t* path, CString* message = nullptr);
bool isApplicationLoaded(const wchar_t* path);
// The loaded modules' full paths, in load order.
std::vector<CString> loadedApplications();
// The application packet (module handle) of a loaded module, or null.
void* applicationHandle(const wchar_t* path);
// The module's own function by name (null when not loaded or missing).
void* applicationSymbol(const wchar_t* path, const char* name);
// Calls the entry point of a loaded module; -1 when it is not loaded.
int sendApplicationMessage(const wchar_t* path, ZcRx::AppMsgCode message);
// What zcrxGetApiVersion returned at load (0 when not loaded).
Adesk::UInt32 applicationApiVersion(const wchar_t* path);

// Runs a command of the command stack by name (global or local).
Zcad::ErrorStatus runCommand(const wchar_t* name);

// For tests: empties the system registry and puts a new dynamic linker,
// command stack and service dictionary in it (the old ones are deleted).
void resetSystemRegistry();

}  // namespace zchost

// The exports of a plug-in module.
using ZcRxEntryPointFunc = ZcRx::AppRetCode (*)(ZcRx::AppMsgCode message, void* appId);
using ZcRxGetApiVersionFunc = Adesk::UInt32 (*)();
extern "C" {
ZCRX_EXPORT ZcRx::AppRetCode zcrxEntryPoint(ZcRx::AppMsgCode message, void* appId);
ZCRX_EXPORT Adesk::UInt32 zcrxGetApiVersion();
}
