// The component object model's values: arrays of reals, error information
// and the live counts (see zcom.h).
#include "zcom.h"

#include "zcom_object.h"

#include <atomic>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace {

std::atomic<long> liveArrays{0};
std::atomic<long> liveObjects{0};

// An array's block: its element type in front of the array record (the
// record is what callers see), then the elements.
struct ArrayBlock {
  VARTYPE type = VT_EMPTY;
  SAFEARRAY array;
};

ArrayBlock* blockOf(SAFEARRAY* array) {
  return reinterpret_cast<ArrayBlock*>(reinterpret_cast<char*>(array) - offsetof(ArrayBlock, array));
}

// The element index of the first dimension; false outside the bounds.
bool elementIndex(SAFEARRAY* array, const LONG* indices, std::size_t& index) {
  if (!array || !indices || array->cDims != 1) return false;
  const LONG offset = indices[0] - array->rgsabound[0].lLbound;
  if (offset < 0 || static_cast<ULONG>(offset) >= array->rgsabound[0].cElements) return false;
  index = static_cast<std::size_t>(offset);
  return true;
}

}  // namespace

SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG count) {
  if (type != VT_R8) return nullptr;
  auto* block = new (std::nothrow) ArrayBlock;
  if (!block) return nullptr;
  block->type = type;
  SAFEARRAY& a = block->array;
  a.cDims = 1;
  a.cbElements = sizeof(double);
  a.rgsabound[0].cElements = count;
  a.rgsabound[0].lLbound = lowerBound;
  a.pvData = count ? new (std::nothrow) double[count]() : nullptr;
  if (count && !a.pvData) {
    delete block;
    return nullptr;
  }
  ++liveArrays;
  return &a;
}

HRESULT SafeArrayDestroy(SAFEARRAY* array) {
  if (!array) return E_INVALIDARG;
  if (array->cLocks) return DISP_E_ARRAYISLOCKED;
  delete[] static_cast<double*>(array->pvData);
  delete blockOf(array);
  --liveArrays;
  return S_OK;
}

HRESULT SafeArrayCopy(SAFEARRAY* array, SAFEARRAY** copy) {
  if (!copy) return E_INVALIDARG;
  *copy = nullptr;
  if (!array) return E_INVALIDARG;
  SAFEARRAY* made = SafeArrayCreateVector(blockOf(array)->type, array->rgsabound[0].lLbound,
                                          array->rgsabound[0].cElements);
  if (!made) return E_OUTOFMEMORY;
  if (array->rgsabound[0].cElements) {
    std::memcpy(made->pvData, array->pvData, array->rgsabound[0].cElements * array->cbElements);
  }
  *copy = made;
  return S_OK;
}

UINT SafeArrayGetDim(SAFEARRAY* array) { return array ? array->cDims : 0; }

HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type) {
  if (!array || !type) return E_INVALIDARG;
  *type = blockOf(array)->type;
  return S_OK;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dimension, LONG* bound) {
  if (!array || !bound) return E_INVALIDARG;
  if (dimension != 1) return DISP_E_BADINDEX;
  *bound = array->rgsabound[0].lLbound;
  return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dimension, LONG* bound) {
  if (!array || !bound) return E_INVALIDARG;
  if (dimension != 1) return DISP_E_BADINDEX;
  *bound = array->rgsabound[0].lLbound + static_cast<LONG>(array->rgsabound[0].cElements) - 1;
  return S_OK;
}

HRESULT SafeArrayGetElement(SAFEARRAY* array, LONG* indices, void* value) {
  if (!array || !indices || !value) return E_INVALIDARG;
  std::size_t index = 0;
  if (!elementIndex(array, indices, index)) return DISP_E_BADINDEX;
  std::memcpy(value, static_cast<char*>(array->pvData) + index * array->cbElements, array->cbElements);
  return S_OK;
}

HRESULT SafeArrayPutElement(SAFEARRAY* array, LONG* indices, void* value) {
  if (!array || !indices || !value) return E_INVALIDARG;
  std::size_t index = 0;
  if (!elementIndex(array, indices, index)) return DISP_E_BADINDEX;
  std::memcpy(static_cast<char*>(array->pvData) + index * array->cbElements, value, array->cbElements);
  return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data) {
  if (!array || !data) return E_INVALIDARG;
  ++array->cLocks;
  *data = array->pvData;
  return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array) {
  if (!array) return E_INVALIDARG;
  if (!array->cLocks) return E_UNEXPECTED;
  --array->cLocks;
  return S_OK;
}

// ---------------------------------------------------------------------------
// Error information.

namespace {

class ErrorInfo final : public zchost::detail::HostComObject<IErrorInfo, ICreateErrorInfo> {
 public:
  STDMETHOD(QueryInterface)(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IErrorInfo) return answer(static_cast<IErrorInfo*>(this), object);
    if (iid == IID_ICreateErrorInfo) return answer(static_cast<ICreateErrorInfo*>(this), object);
    return refuse(object);
  }

  STDMETHOD(GetGUID)(GUID* guid) override {
    if (!guid) return E_INVALIDARG;
    *guid = guid_;
    return S_OK;
  }
  STDMETHOD(GetSource)(BSTR* source) override { return hand(source_, source); }
  STDMETHOD(GetDescription)(BSTR* description) override { return hand(description_, description); }
  STDMETHOD(GetHelpFile)(BSTR* helpFile) override { return hand(helpFile_, helpFile); }
  STDMETHOD(GetHelpContext)(DWORD* helpContext) override {
    if (!helpContext) return E_INVALIDARG;
    *helpContext = helpContext_;
    return S_OK;
  }

  STDMETHOD(SetGUID)(REFGUID guid) override {
    guid_ = guid;
    return S_OK;
  }
  STDMETHOD(SetSource)(LPOLESTR source) override { return keep(source_, source); }
  STDMETHOD(SetDescription)(LPOLESTR description) override { return keep(description_, description); }
  STDMETHOD(SetHelpFile)(LPOLESTR helpFile) override { return keep(helpFile_, helpFile); }
  STDMETHOD(SetHelpContext)(DWORD helpContext) override {
    helpContext_ = helpContext;
    return S_OK;
  }

 private:
  // A text that was never set is handed out as a null string.
  static HRESULT hand(const std::wstring* text, BSTR* out) {
    if (!out) return E_INVALIDARG;
    *out = text ? SysAllocString(text->c_str()) : nullptr;
    return S_OK;
  }
  HRESULT hand(const std::unique_ptr<std::wstring>& text, BSTR* out) const { return hand(text.get(), out); }
  static HRESULT keep(std::unique_ptr<std::wstring>& slot, LPOLESTR text) {
    if (text) slot = std::make_unique<std::wstring>(text);
    else slot.reset();
    return S_OK;
  }

  GUID guid_{};
  std::unique_ptr<std::wstring> source_, description_, helpFile_;
  DWORD helpContext_ = 0;
};

// The thread's error information (one reference held).
struct ThreadErrorInfo {
  IErrorInfo* info = nullptr;
  ~ThreadErrorInfo() {
    if (info) info->Release();
  }
};
thread_local ThreadErrorInfo threadErrorInfo;

}  // namespace

HRESULT CreateErrorInfo(ICreateErrorInfo** info) {
  if (!info) return E_INVALIDARG;
  *info = new (std::nothrow) ErrorInfo;
  return *info ? S_OK : E_OUTOFMEMORY;
}

HRESULT SetErrorInfo(ULONG reserved, IErrorInfo* info) {
  if (reserved != 0) return E_INVALIDARG;
  if (info) info->AddRef();
  IErrorInfo* previous = threadErrorInfo.info;
  threadErrorInfo.info = info;
  if (previous) previous->Release();
  return S_OK;
}

HRESULT GetErrorInfo(ULONG reserved, IErrorInfo** info) {
  if (!info || reserved != 0) return E_INVALIDARG;
  *info = threadErrorInfo.info;
  threadErrorInfo.info = nullptr;
  return *info ? S_OK : S_FALSE;
}

namespace zchost {

long liveSafeArrayCount() { return liveArrays; }
long liveComObjectCount() { return liveObjects; }
void countComObject(int delta) { liveObjects += delta; }

}  // namespace zchost
