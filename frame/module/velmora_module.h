// The plug-in module at its edges: the host's entry point (zcrxEntryPoint,
// zcrxGetApiVersion, declared by the host in zcrxrt.h), the start-up and
// unload sequences, the demand-load record, the command "TPat", and the
// module's attach and detach as an extension module of the platform.
#pragma once

#include "afx_extension.h"
#include "zcadstd.h"
#include "zcwin.h"

// ------------------------------------------------------------- fixed values

inline constexpr Adesk::UInt32 kVelmoraApiVersion = 0x07E9000A;  // 2025 in the high half, 10 in the low
inline constexpr const wchar_t* kServiceName = L"BASESKIRTDB_SERVICE";
inline constexpr const wchar_t* kAppInfoName = L"VelmoraGridsDB";
inline constexpr const wchar_t* kAppInfoDescription = L"Wevanta Dynamic grids DB";
inline constexpr int kAppInfoLoadReasons = 9;
inline constexpr const wchar_t* kCommandGroup = L"VELMORA";
inline constexpr const wchar_t* kTestSkirtCommand = L"TPat";
inline constexpr Adesk::Int32 kTestSkirtCommandFlags = 0;
inline constexpr int kTestSkirtCommandCode = -1;

// The host objects of the system registry, by their keys.
inline constexpr const wchar_t* kDynamicLinkerKey = L"DynamicLinker";
inline constexpr const wchar_t* kCommandStackKey = L"ZCAD_REGISTERED_COMMANDS";
inline constexpr const wchar_t* kServiceDictionaryKey = L"ServiceDictionary";

// ------------------------------------------------------------- start-up and unload

// In order: the module folder and the defaults path; the grid core's hooks
// (class-id lookup, COM server set-up, settings-file defaults); the runtime
// classes, parents first; the class hierarchy; the service; the demand-load
// record; the COM class ids; the command group "VELMORA" with "TPat". No
// step looks at the result of an earlier one.
void VelmoraStartUp();
// In order: the runtime classes (the entity base first); the service entry;
// the command group. The demand-load record and the COM registration stay.
// The grid core's hooks are put back as they were before start-up.
void VelmoraShutDown();
// The demand-load record "VelmoraGridsDB": description, load reasons 9 and
// the module's full path (left unset when the module cannot find its own
// file). The registry's answer is not acted upon.
void writeAppInfoToRegistry();
// The command "TPat": a default BaseSkirt appended to model space of the
// working database; silently nothing when that cannot be done.
void createTestSkirtCommand();

// ------------------------------------------------------------- extension module

// The module's extension-module record: zero until the module is attached.
struct ExtensionModuleRecord {
  int attached;
  HINSTANCE defaultResource;  // the platform's resource handle when the module was attached
  HINSTANCE moduleResource;   // the module's own instance, its resource handle
  AFX_EXTENSION_MODULE extension;
};
ExtensionModuleRecord& extensionModuleRecord();

// Attaches the module (once): 0 when it is attached already, else whether
// the platform took it.
int initExtensionModule(HINSTANCE extensionInstance, HINSTANCE resourceInstance);
// Detaches it; nothing when it is not attached.
void termExtensionModule();
// The module's part of the library entry: reason 1 (process attach)
// attaches with the instance as extension and resource instance, reason 0
// (process detach) detaches; other reasons do nothing. Always 1.
int extensionModuleDispatch(HINSTANCE instance, DWORD reason);

// While it lives, the module's resources are the current ones.
class ResourceOverride {
 public:
  ResourceOverride();
  ~ResourceOverride();
  ResourceOverride(const ResourceOverride&) = delete;
  ResourceOverride& operator=(const ResourceOverride&) = delete;

 private:
  HINSTANCE saved_;
};
