#include "afx_extension.h"

#include "zcafx.h"

#include <algorithm>
#include <mutex>

namespace {

struct ExtensionState {
  std::mutex mutex;
  std::vector<CDynLinkLibrary*> chain;  // newest first
  bool resourceSet = false;
  HINSTANCE resource = nullptr;
};

// Never destroyed: a module still loaded when the process ends detaches
// after the program's static objects are gone.
ExtensionState& state() {
  static ExtensionState* instance = new ExtensionState;
  return *instance;
}

}  // namespace

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& record, HMODULE module) {
  if (!module) return FALSE;
  if (record.bInitialized) return TRUE;
  record.hModule = module;
  record.hResource = module;
  record.bInitialized = TRUE;
  return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& record, BOOL all) {
  std::vector<CDynLinkLibrary*> leaving;
  {
    ExtensionState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (CDynLinkLibrary* library : s.chain) {
      if (all || library->m_hModule == record.hModule) leaving.push_back(library);
    }
  }
  for (CDynLinkLibrary* library : leaving) delete library;  // each leaves the chain itself
  record.bInitialized = FALSE;
}

HINSTANCE AfxGetResourceHandle() {
  // A module that switched to its own state finds its own resources.
  AFX_MODULE_STATE* module = AfxGetModuleState();
  if (module != AfxGetAppModuleState()) return module->m_hCurrentResourceHandle;
  ExtensionState& s = state();
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.resourceSet) return s.resource;
  }
  return GetModuleHandleW(nullptr);
}

void AfxSetResourceHandle(HINSTANCE resource) {
  AFX_MODULE_STATE* module = AfxGetModuleState();
  if (module != AfxGetAppModuleState()) {
    module->m_hCurrentResourceHandle = resource;
    return;
  }
  ExtensionState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.resource = resource;
  s.resourceSet = true;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& record, BOOL system)
    : m_hModule(record.hModule), m_hResource(record.hResource), m_bSystem(system) {
  ExtensionState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.chain.insert(s.chain.begin(), this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
  ExtensionState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.chain.erase(std::remove(s.chain.begin(), s.chain.end(), this), s.chain.end());
}

std::vector<HMODULE> zchost::extensionLibraryChain() {
  ExtensionState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  std::vector<HMODULE> handles;
  for (const CDynLinkLibrary* library : s.chain) handles.push_back(library->m_hResource);
  return handles;
}
