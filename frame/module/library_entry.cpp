// The library entry of the module file: the dynamic loader runs the
// constructor below when it maps the module into the process (process
// attach) and the destructor when it unmaps it (process detach).
//
// This file belongs to the module file alone: a program that links the
// module's code for testing attaches and detaches by itself.
#include <dlfcn.h>

#include "velmora_module.h"

namespace {

const char g_anchor = 0;
HINSTANCE g_instance = nullptr;

// The loader's handle of this module file (what the host's module table
// knows it by); null when the file cannot be found among the loaded ones.
HINSTANCE ownInstance() {
  Dl_info info{};
  if (!dladdr(&g_anchor, &info) || !info.dli_fname) return nullptr;
  void* handle = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
  if (!handle) return nullptr;
  dlclose(handle);  // only asked: the count of the loader's references stays as it was
  return static_cast<HINSTANCE>(handle);
}

__attribute__((constructor)) void processAttach() {
  g_instance = ownInstance();
  extensionModuleDispatch(g_instance, 1);
}

__attribute__((destructor)) void processDetach() { extensionModuleDispatch(g_instance, 0); }

}  // namespace
