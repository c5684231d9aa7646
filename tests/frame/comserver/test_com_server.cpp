// A stand-in for the COM server "VelmoraDBCom.dll" in the module tests. Its
// export SetUp registers, for the current user, every garment ProgID with a
// class id of its own (the ProgID's position in the list below, in the last
// group of the id), as the real server's self-registration does.
//
// So the tests can see how often and when it ran, SetUp also keeps, under
// HKEY_CURRENT_USER\Software\VelmoraTest\ComServer:
//   "SetUpCalls"   how often SetUp ran;
//   "StateAtSetUp" what the host held when it last ran (kSaw* bits).
// Built with TEST_COM_SERVER_WITHOUT_SETUP it is a library without SetUp.
#include <cwchar>
#include <string>

#include "win_registry.h"
#include "zcrx.h"
#include "zcrxrt.h"

#ifndef TEST_COM_SERVER_WITHOUT_SETUP

namespace {

// Every garment ProgID, in the order of the plug-in's class table.
const wchar_t* const kProgIds[] = {
    L"BaseSkirt.Entity",           L"BaseSkirt_Muller.Entity",     L"BaseSkirt_Parafianowicz.Entity",
    L"BaseSkirt_Kowalczyk.Entity", L"BaseSkirt_Ignatowski.Entity", L"ApuzoSkirt.Entity",
    L"FullCircle_Skirt.Entity",    L"HalfCircle_Skirt.Entity",     L"QuarterCircle_Skirt.Entity",
    L"Banana_Skirt.Entity",        L"Bell_Skirt.Entity",           L"BaseTrousers_Muller.Entity",
    L"BaseTrousers_Parafianowicz.Entity", L"BaseTrousers_Aldrich.Entity", L"Jeans.Entity",
    L"Leggins.Entity",             L"BlouseSimple.Entity",         L"BlouseBase.Entity",
    L"Kimono.Entity",              L"ShirtBase.Entity",            L"NoTuck.Entity",
    L"Princesse.Entity",           L"DressBase.Entity",
};

constexpr const wchar_t* kStateKey = L"Software\\VelmoraTest\\ComServer";
constexpr DWORD kSawClasses = 1;      // "DynamicGridEnt" and "BaseSkirt" registered
constexpr DWORD kSawHierarchy = 2;    // "BaseSkirt" has its parent resolved
constexpr DWORD kSawService = 4;      // "BASESKIRTDB_SERVICE" registered
constexpr DWORD kSawAppRecord = 8;    // the demand-load record "VelmoraGridsDB" written
constexpr DWORD kSawCommand = 16;     // the command group "VELMORA" present

void setDefault(const std::wstring& keyPath, const std::wstring& text) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                      &key, nullptr) != ERROR_SUCCESS) {
    return;
  }
  RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
}

DWORD stateAtSetUp() {
  DWORD state = 0;
  ZcRxClass* skirt = zcrxFindZcRxClass(L"BaseSkirt");
  if (zcrxFindZcRxClass(L"DynamicGridEnt") && skirt) state |= kSawClasses;
  if (skirt && skirt->myParent() && skirt->myParent() == zcrxFindZcRxClass(L"DynamicGridEnt")) state |= kSawHierarchy;
  if (zcrxServiceIsRegistered(L"BASESKIRTDB_SERVICE")) state |= kSawService;
  ZcadAppInfo record;
  record.setAppName(L"VelmoraGridsDB");
  if (record.readFromRegistry() == ZcadApp::eOk) state |= kSawAppRecord;
  ZcRxDictionary* registry = zcrxSysRegistry();
  auto* commands = registry ? ZcEdCommandStack::cast(registry->at(L"ZCAD_REGISTERED_COMMANDS")) : nullptr;
  if (commands && commands->hasGroup(L"VELMORA")) state |= kSawCommand;
  return state;
}

void recordCall() {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kStateKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return;
  }
  DWORD calls = 0;
  DWORD size = sizeof(calls);
  if (RegQueryValueExW(key, L"SetUpCalls", nullptr, nullptr, reinterpret_cast<BYTE*>(&calls), &size) != ERROR_SUCCESS) {
    calls = 0;
  }
  ++calls;
  RegSetValueExW(key, L"SetUpCalls", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&calls), sizeof(calls));
  const DWORD state = stateAtSetUp();
  RegSetValueExW(key, L"StateAtSetUp", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&state), sizeof(state));
  RegCloseKey(key);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) HRESULT SetUp() {
  recordCall();
  int index = 0;
  for (const wchar_t* progId : kProgIds) {
    wchar_t clsid[64];
    swprintf(clsid, 64, L"{5E1A0000-0000-4000-8000-%012X}", ++index);
    const std::wstring key = std::wstring(L"Software\\Classes\\") + progId;
    setDefault(key + L"\\CLSID", clsid);
  }
  return S_OK;
}

#else

extern "C" __attribute__((visibility("default"))) int velmoraTestComServerWithoutSetUp() { return 1; }

#endif
