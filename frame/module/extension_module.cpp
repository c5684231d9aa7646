// The module as an extension module of the platform: attach, detach and
// the resource override.
#include "velmora_module.h"

namespace {
// Constant-initialised, so it is zero before any other code runs.
ExtensionModuleRecord g_record{};
}  // namespace

ExtensionModuleRecord& extensionModuleRecord() { return g_record; }

int initExtensionModule(HINSTANCE extensionInstance, HINSTANCE resourceInstance) {
  if (g_record.attached) return 0;
  g_record.attached = AfxInitExtensionModule(g_record.extension, extensionInstance);
  if (g_record.attached) {
    g_record.defaultResource = AfxGetResourceHandle();
    g_record.moduleResource = resourceInstance;
    g_record.extension.hResource = resourceInstance;
    // Chains the module's resources into the platform's search; the chain
    // owns the library object and deletes it when the module detaches.
    new CDynLinkLibrary(g_record.extension, FALSE);
  }
  return g_record.attached;
}

void termExtensionModule() {
  if (!g_record.attached) return;
  AfxTermExtensionModule(g_record.extension, FALSE);
  g_record.defaultResource = nullptr;
  g_record.moduleResource = nullptr;
  g_record.attached = 0;
}

int extensionModuleDispatch(HINSTANCE instance, DWORD reason) {
  constexpr DWORD kProcessDetach = 0;
  constexpr DWORD kProcessAttach = 1;
  if (reason == kProcessAttach) {
    initExtensionModule(instance, instance);
  } else if (reason == kProcessDetach) {
    termExtensionModule();
  }
  return 1;
}

ResourceOverride::ResourceOverride() : saved_(AfxGetResourceHandle()) {
  AfxSetResourceHandle(g_record.moduleResource);
}

ResourceOverride::~ResourceOverride() { AfxSetResourceHandle(saved_); }
