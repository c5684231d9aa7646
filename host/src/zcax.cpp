// The host's automation layer: the document lock, points as VARIANTs, the
// typed open and the colour object (see zcax.h).
#include "zcax.h"

#include "zcom_object.h"

#include <atomic>
#include <new>

// ---------------------------------------------------------------------------
// The document lock.

namespace {
std::atomic<int> locksHeld{0};
Zcad::ErrorStatus lockStatusOverride = Zcad::eOk;
}  // namespace

ZcAxDocLock::ZcAxDocLock(const ZcDbObjectId& objectId, DocLockType) {
  if (lockStatusOverride != Zcad::eOk) status_ = lockStatusOverride;
  else if (objectId.isNull()) status_ = Zcad::eNullObjectId;
  else if (!objectId.database()) status_ = Zcad::eInvalidInput;
  else status_ = Zcad::eOk;
  if (status_ == Zcad::eOk) ++locksHeld;
}

ZcAxDocLock::~ZcAxDocLock() {
  if (status_ == Zcad::eOk) --locksHeld;
}

void zchost::setDocumentLockStatus(Zcad::ErrorStatus status) { lockStatusOverride = status; }
int zchost::documentLocksHeld() { return locksHeld; }

// ---------------------------------------------------------------------------
// Points.

namespace {
HRESULT pointFailure = S_OK;
}  // namespace

void zchost::setPointConversionFailure(HRESULT code) { pointFailure = code; }

HRESULT ZcAxPoint3d::fromVariant(const VARIANT& value) {
  const VARIANT* v = &value;
  if (v->vt != (VT_ARRAY | VT_R8) || !v->parray) return DISP_E_TYPEMISMATCH;
  SAFEARRAY* array = v->parray;
  LONG low = 0, high = -1;
  if (SafeArrayGetDim(array) != 1 || FAILED(SafeArrayGetLBound(array, 1, &low)) ||
      FAILED(SafeArrayGetUBound(array, 1, &high))) {
    return DISP_E_TYPEMISMATCH;
  }
  if (high - low != 2) return DISP_E_BADINDEX;
  double coordinates[3];
  for (LONG i = 0; i < 3; ++i) {
    LONG index = low + i;
    HRESULT hr = SafeArrayGetElement(array, &index, &coordinates[i]);
    if (FAILED(hr)) return hr;
  }
  set(coordinates[0], coordinates[1], coordinates[2]);
  return S_OK;
}

HRESULT ZcAxPoint3d::setVariant(VARIANT* value) const {
  if (!value) return E_POINTER;
  if (FAILED(pointFailure)) return pointFailure;
  SAFEARRAY* array = SafeArrayCreateVector(VT_R8, 0, 3);
  if (!array) return E_OUTOFMEMORY;
  const double coordinates[3] = {x, y, z};
  for (LONG i = 0; i < 3; ++i) SafeArrayPutElement(array, &i, const_cast<double*>(&coordinates[i]));
  VariantClear(value);
  value->vt = VT_ARRAY | VT_R8;
  value->parray = array;
  return S_OK;
}

// ---------------------------------------------------------------------------
// The typed open.

Zcad::ErrorStatus zcdbOpenObject(ZcDbObject*& object, ZcDbObjectId id, ZcRxClass* (*desc)(), ZcDb::OpenMode mode,
                                 bool openErased) {
  object = nullptr;
  ZcRxClass* required = desc ? desc() : nullptr;
  if (!required) return Zcad::eNotApplicable;
  ZcDbObject* opened = nullptr;
  Zcad::ErrorStatus es = zchost_openObject(opened, id, mode, openErased);
  if (es != Zcad::eOk) return es;
  if (!opened->isKindOf(required)) {
    opened->close();
    return Zcad::eWrongObjectType;
  }
  object = opened;
  return Zcad::eOk;
}

// ---------------------------------------------------------------------------
// The colour object.

namespace {

HRESULT colorFailure = S_OK;

class ColorObject final : public zchost::detail::HostComObject<IZcadZcCmColor> {
 public:
  STDMETHOD(QueryInterface)(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IZcadZcCmColor) return answer(this, out);
    return refuse(out);
  }
  // Called through its own interface only: no type information.
  STDMETHOD(GetTypeInfoCount)(UINT* count) override {
    if (count) *count = 0;
    return S_OK;
  }
  STDMETHOD(GetTypeInfo)(UINT, LCID, ITypeInfo** info) override {
    if (info) *info = nullptr;
    return E_NOTIMPL;
  }
  STDMETHOD(GetIDsOfNames)(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  STDMETHOD(Invoke)(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  STDMETHOD(get_EntityColor)(LONG* value) override {
    if (!value) return E_POINTER;
    *value = static_cast<LONG>(color_.color());
    return S_OK;
  }
  STDMETHOD(put_EntityColor)(LONG value) override {
    return color_.setColor(static_cast<Adesk::UInt32>(value)) == Zcad::eOk ? S_OK : E_INVALIDARG;
  }
  STDMETHOD(get_ColorName)(BSTR* name) override {
    if (!name) return E_POINTER;
    *name = SysAllocString(color_.colorName());
    return S_OK;
  }
  STDMETHOD(get_BookName)(BSTR* name) override {
    if (!name) return E_POINTER;
    *name = SysAllocString(color_.bookName());
    return S_OK;
  }
  STDMETHOD(SetNames)(BSTR colorName, BSTR bookName) override {
    color_.setNames(colorName ? colorName : L"", bookName ? bookName : L"");
    return S_OK;
  }
  STDMETHOD(get_ColorIndex)(LONG* index) override {
    if (!index) return E_POINTER;
    *index = color_.colorIndex();
    return S_OK;
  }
  STDMETHOD(put_ColorIndex)(LONG index) override {
    if (index < 0 || index > 0xFFFF) return E_INVALIDARG;
    return color_.setColorIndex(static_cast<Adesk::UInt16>(index)) == Zcad::eOk ? S_OK : E_INVALIDARG;
  }
  STDMETHOD(get_ColorMethod)(LONG* method) override {
    if (!method) return E_POINTER;
    *method = color_.colorMethod();
    return S_OK;
  }
  STDMETHOD(get_Red)(LONG* red) override { return channel(red, color_.red()); }
  STDMETHOD(get_Green)(LONG* green) override { return channel(green, color_.green()); }
  STDMETHOD(get_Blue)(LONG* blue) override { return channel(blue, color_.blue()); }
  STDMETHOD(SetRGB)(LONG red, LONG green, LONG blue) override {
    auto fits = [](LONG c) { return c >= 0 && c <= 255; };
    if (!fits(red) || !fits(green) || !fits(blue)) return E_INVALIDARG;
    color_.setRGB(static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue));
    return S_OK;
  }

 private:
  static HRESULT channel(LONG* out, std::uint8_t value) {
    if (!out) return E_POINTER;
    *out = value;
    return S_OK;
  }
  ZcCmColor color_;
};

// The host's class object of colours: static, registered in the process.
class ColorFactory final : public IClassFactory {
 public:
  STDMETHOD(QueryInterface)(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IClassFactory) {
      *out = static_cast<IClassFactory*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHOD_(ULONG, AddRef)() override { return 2; }
  STDMETHOD_(ULONG, Release)() override { return 1; }
  STDMETHOD(CreateInstance)(IUnknown* outer, REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    if (FAILED(colorFailure)) return colorFailure;
    auto* color = new (std::nothrow) ColorObject;
    if (!color) return E_OUTOFMEMORY;
    HRESULT hr = color->QueryInterface(iid, out);
    color->Release();
    return hr;
  }
  STDMETHOD(LockServer)(BOOL) override { return S_OK; }
};

ColorFactory colorFactory;

const bool colorClassRegistered = [] {
  DWORD cookie = 0;
  return SUCCEEDED(CoRegisterClassObject(CLSID_ZcadZcCmColor, &colorFactory, CLSCTX_INPROC_SERVER,
                                         REGCLS_MULTIPLEUSE, &cookie));
}();

}  // namespace

void zchost::setColorObjectFailure(HRESULT code) { colorFailure = code; }
