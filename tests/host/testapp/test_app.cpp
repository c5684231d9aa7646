// A small application module for the loader tests. On start-up it does
// what a plug-in does: it hands its packet to the dynamic linker, registers
// a service and a command group; on unload it takes them back.
//
// Environment switches (read at start-up):
//   TESTAPP_FAIL_INIT=1   start-up answers kRetError
//   TESTAPP_NO_CLEANUP=1  unload leaves the command group and the service
// Built with TESTAPP_WITHOUT_ENTRY it is a plain library without the exports.
#include <cstdlib>
#include <string>
#include <vector>

#include "zced.h"
#include "zcrxrt.h"
#include "zcwin.h"

namespace {

std::vector<int> g_messages;
std::wstring g_pathSeenAtInit;

}  // namespace

extern "C" ZCRX_EXPORT const std::vector<int>* testAppMessages() { return &g_messages; }
extern "C" ZCRX_EXPORT const wchar_t* testAppPathSeenAtInit() { return g_pathSeenAtInit.c_str(); }

#ifndef TESTAPP_WITHOUT_ENTRY

namespace {

bool g_keepEverything = false;

void helloCommand() { zcutPrintf(L"hello from the test application"); }

bool envSet(const char* name) {
  const char* v = std::getenv(name);
  return v && std::string(v) == "1";
}

}  // namespace

extern "C" ZCRX_EXPORT ZcRx::AppRetCode zcrxEntryPoint(ZcRx::AppMsgCode message, void* appId) {
  g_messages.push_back(message);
  if (message == ZcRx::kInitAppMsg) {
    if (auto* linker = ZcRxDynamicLinker::cast(zcrxSysRegistry()->at(L"DynamicLinker"))) {
      linker->unlockApplication(appId);
      linker->registerAppMDIAware(appId);
    }
    wchar_t path[MAX_PATH] = {};
    if (GetModuleFileNameW(GetModuleHandleW(L"TestApp.zrx"), path, MAX_PATH) > 0) g_pathSeenAtInit = path;
    g_keepEverything = envSet("TESTAPP_NO_CLEANUP");
    zcrxRegisterService(L"TESTAPP_SERVICE");
    if (auto* stack = ZcEdCommandStack::cast(zcrxSysRegistry()->at(L"ZCAD_REGISTERED_COMMANDS"))) {
      stack->addCommand(L"TESTAPP", L"Hello", L"Hello", ZcRx::kCmdModal, &helloCommand);
    }
    if (envSet("TESTAPP_FAIL_INIT")) return ZcRx::kRetError;
  } else if (message == ZcRx::kUnloadAppMsg && !g_keepEverything) {
    if (auto* services = ZcRxDictionary::cast(zcrxSysRegistry()->at(L"ServiceDictionary"))) {
      delete services->remove(L"TESTAPP_SERVICE");
    }
    if (auto* stack = ZcEdCommandStack::cast(zcrxSysRegistry()->at(L"ZCAD_REGISTERED_COMMANDS"))) {
      stack->removeGroup(L"TESTAPP");
    }
  }
  return ZcRx::kRetOK;
}

extern "C" ZCRX_EXPORT Adesk::UInt32 zcrxGetApiVersion() { return 0x07E9000A; }

#endif
