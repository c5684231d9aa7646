// Helpers for tests of code that runs on the host: the host's abort turned
// into an exception that a test can catch.
#pragma once

#include <string>

#include "zcrx.h"

// Thrown by the handler that ZcRxAbortCatcher installs.
struct ZcRxAbortException {
  std::wstring message;
};

// While it lives, zcrx_abort throws ZcRxAbortException instead of ending
// the process; the previous handler comes back when it goes.
class ZcRxAbortCatcher {
 public:
  ZcRxAbortCatcher() : previous_(zcrxSetAbortHandler(&ZcRxAbortCatcher::throwing)) {}
  ~ZcRxAbortCatcher() { zcrxSetAbortHandler(previous_); }
  ZcRxAbortCatcher(const ZcRxAbortCatcher&) = delete;
  ZcRxAbortCatcher& operator=(const ZcRxAbortCatcher&) = delete;

  static void throwing(const wchar_t* message) { throw ZcRxAbortException{message ? message : L""}; }

 private:
  ZcRxAbortHandler previous_;
};
