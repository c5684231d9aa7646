// The exports through which the host drives the module.
#include "velmora_module.h"
#include "zcrxrt.h"

namespace {

ZcRxDynamicLinker* dynamicLinker() {
  ZcRxDictionary* registry = zcrxSysRegistry();
  return registry ? ZcRxDynamicLinker::cast(registry->at(kDynamicLinkerKey)) : nullptr;
}

}  // namespace

extern "C" ZcRx::AppRetCode zcrxEntryPoint(ZcRx::AppMsgCode message, void* appId) {
  switch (message) {
    case ZcRx::kInitAppMsg:
      // The linker is asked afresh for each call; the answers are not used.
      if (ZcRxDynamicLinker* linker = dynamicLinker()) linker->unlockApplication(appId);
      if (ZcRxDynamicLinker* linker = dynamicLinker()) linker->registerAppMDIAware(appId);
      VelmoraStartUp();
      break;
    case ZcRx::kUnloadAppMsg:
      VelmoraShutDown();
      break;
    default:
      break;
  }
  return ZcRx::kRetOK;
}

extern "C" Adesk::UInt32 zcrxGetApiVersion() { return kVelmoraApiVersion; }
