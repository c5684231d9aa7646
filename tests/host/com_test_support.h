// Shared helpers of the COM tests: a reference-counted test object, a
// classes-root writer, and the live counts checked around a test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "zcom.h"

namespace comtest {

// A plain object with IDispatch (all of whose calls answer E_NOTIMPL) whose
// reference count the test can read. Never freed by its count: it lives on
// the test's stack.
class CountedObject : public IDispatch {
 public:
  STDMETHOD(QueryInterface)(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
      *object = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHOD_(ULONG, AddRef)() override { return ++refs; }
  STDMETHOD_(ULONG, Release)() override { return --refs; }
  STDMETHOD(GetTypeInfoCount)(UINT*) override { return E_NOTIMPL; }
  STDMETHOD(GetTypeInfo)(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHOD(GetIDsOfNames)(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  STDMETHOD(Invoke)(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }
  ULONG refs = 0;
};

// Writes the default value (and optionally a named value) of a key of the
// classes root, creating the key.
inline void setClassesValue(const std::wstring& path, const std::wstring& text, const wchar_t* name = nullptr,
                            HKEY root = HKEY_CLASSES_ROOT) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr), ERROR_SUCCESS);
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
}

inline std::wstring guidText(REFGUID guid) {
  wchar_t text[40];
  StringFromGUID2(guid, text, 40);
  return text;
}

// The live counts at construction; expectNoneLeft checks that they are back.
struct LiveCounts {
  long bstrs = zchost::liveBstrCount();
  long blocks = zchost::liveTaskMemoryCount();
  long arrays = zchost::liveSafeArrayCount();
  long objects = zchost::liveComObjectCount();
  void expectNoneLeft() const {
    EXPECT_EQ(zchost::liveBstrCount(), bstrs) << "strings";
    EXPECT_EQ(zchost::liveTaskMemoryCount(), blocks) << "task memory";
    EXPECT_EQ(zchost::liveSafeArrayCount(), arrays) << "arrays";
    EXPECT_EQ(zchost::liveComObjectCount(), objects) << "objects";
  }
};

// A VARIANT that clears itself.
struct Variant : VARIANT {
  Variant() { VariantInit(this); }
  ~Variant() { VariantClear(this); }
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;
};

}  // namespace comtest
