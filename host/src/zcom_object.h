// The host's own COM objects (error information, type information, colours):
// reference counted, freed with their last reference, and counted among the
// live objects. A class derives from HostComObject over its interfaces and
// writes its QueryInterface with answer().
#pragma once

#include <atomic>

#include "zcom.h"

namespace zchost::detail {

template <class... Interfaces>
class HostComObject : public Interfaces... {
 public:
  HostComObject() { countComObject(+1); }
  HostComObject(const HostComObject&) = delete;
  HostComObject& operator=(const HostComObject&) = delete;

  STDMETHOD_(ULONG, AddRef)() override { return ++refs_; }
  STDMETHOD_(ULONG, Release)() override {
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  virtual ~HostComObject() { countComObject(-1); }
  // Hands out the interface with one more reference.
  template <class Interface>
  HRESULT answer(Interface* interface, void** out) {
    *out = interface;
    AddRef();
    return S_OK;
  }
  static HRESULT refuse(void** out) {
    *out = nullptr;
    return E_NOINTERFACE;
  }

 private:
  std::atomic<ULONG> refs_{1};
};

}  // namespace zchost::detail
