// The platform's extension-module support: the record of an extension
// module, its attach and detach, the chain of extension libraries that the
// platform searches for resources, and the current resource handle.
//
// There are no resources on this platform; the chain and the handles are
// kept so that a module's attach, detach and resource override can be
// followed by tests.
#pragma once

#include <cstddef>
#include <vector>

#include "zcwin.h"

// The record of one extension module, filled by AfxInitExtensionModule.
struct AFX_EXTENSION_MODULE {
  BOOL bInitialized = FALSE;
  HMODULE hModule = nullptr;
  HMODULE hResource = nullptr;
};

// Attaches the module: FALSE for a null module; otherwise the record holds
// the module as its module and resource handle and TRUE is returned (also
// when it was attached already).
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
// Detaches the module: the extension libraries made over its record leave
// the chain and are deleted (with all, every extension library is); the
// record is no longer initialised.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

// The handle resources are loaded from; at first the host program's own.
// While a module's own state is current (zcafx.h), the module's.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resource);

// An extension library: made over an attached module's record, it joins
// the resource chain (newest first) until it is deleted. The chain owns it:
// AfxTermExtensionModule deletes it.
class CDynLinkLibrary {
 public:
  explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
  virtual ~CDynLinkLibrary();
  CDynLinkLibrary(const CDynLinkLibrary&) = delete;
  CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

  HMODULE m_hModule = nullptr;
  HMODULE m_hResource = nullptr;
  BOOL m_bSystem = FALSE;
};

namespace zchost {
// The resource handles of the extension libraries in the chain, newest first.
std::vector<HMODULE> extensionLibraryChain();
}  // namespace zchost
