// The host's automation layer as far as the garment wrappers use it: the
// object and entity interfaces of the host's type library (IZcadBaseObject,
// IZcadObject, IZcadEntity and the events), its colour object
// (IZcadZcCmColor), the document lock, the conversion of points to and from
// VARIANTs, the typed open of an object id, and the host's templates that a
// wrapper builds on (IZcadBaseObjectImpl, IZcadObjectDispatchImpl,
// IZcadEntityDispatchImpl, IRetrieveApplicationImpl and the two event
// proxies).
//
// Members of the host's object and entity interfaces that this system never
// calls are placeholders: they keep their places in the interfaces' tables
// (IZcadEntity has 57 methods, those of IUnknown and IDispatch included) and
// answer E_NOTIMPL.
#pragma once

#include "zcatl.h"
#include "zccolor.h"
#include "zcdb.h"
#include "zcge.h"

// ---------------------------------------------------------------------------
// Interface ids of the host's automation library.

// {5C0E1A00-7D11-4A42-8C3B-21A0E7F00001} and on.
inline constexpr GUID LIBID_ZcadAutomation{
    0x5C0E1A00, 0x7D11, 0x4A42, {0x8C, 0x3B, 0x21, 0xA0, 0xE7, 0xF0, 0x00, 0x00}};
inline constexpr IID IID_IZcadBaseObject{0x5C0E1A00, 0x7D11, 0x4A42, {0x8C, 0x3B, 0x21, 0xA0, 0xE7, 0xF0, 0x00, 0x01}};
inline constexpr IID IID_IZcadBaseObject2{0x5C0E1A00, 0x7D11, 0x4A42, {0x8C, 0x3B, 0x21, 0xA0, 0xE7, 0xF0, 0x00, 0x02}};
inline constexpr IID IID_IZcadObject{0x5C0E1A00, 0x7D11, 0x4A42, {0x8C, 0x3B, 0x21, 0xA0, 0xE7, 0xF0, 0x00, 0x03}};
inline constexpr IID IID_IZcadEntity{0x5C0E1A00, 0x7D11, 0x4A42, {0x8C, 0x3B, 0x21, 0xA0, 0xE7, 0xF0, 0x00, 0x04}};
inline constexpr IID IID_IZcadObjectEvents{
    0x5C0E1A00, 0x7D11, 0x4A42, {0x8C, 0x3B, 0x21, 0xA0, 0xE7, 0xF0, 0x00, 0x05}};
inline constexpr IID IID_IRetrieveApplication{
    0x5C0E1A00, 0x7D11, 0x4A42, {0x8C, 0x3B, 0x21, 0xA0, 0xE7, 0xF0, 0x00, 0x06}};
inline constexpr IID IID_IZcadZcCmColor{0x5C0E1A00, 0x7D11, 0x4A42, {0x8C, 0x3B, 0x21, 0xA0, 0xE7, 0xF0, 0x00, 0x07}};
inline constexpr CLSID CLSID_ZcadZcCmColor{
    0x5C0E1A00, 0x7D11, 0x4A42, {0x8C, 0x3B, 0x21, 0xA0, 0xE7, 0xF0, 0x00, 0x08}};
// The ProgID under which the host registers its colour class.
inline constexpr const wchar_t* kZcadColorProgId = L"ZcadHost.ZcCmColor";
// The number of methods of IZcadEntity (those of IUnknown and IDispatch included).
inline constexpr int kZcadEntityMethodCount = 57;

struct IZcadObject;

// The host's part of every automation object: the object id it stands for.
struct IZcadBaseObject : IUnknown {
  // Attaches the object to an object id; with a null id and an owner, the
  // object first creates a new database object in the owner (filling the id).
  STDMETHOD(SetObjectId)(ZcDbObjectId& objectId, ZcDbObjectId ownerId, wchar_t* keyName) = 0;
  STDMETHOD(GetObjectId)(ZcDbObjectId* objectId) = 0;
  STDMETHOD(Clone)(ZcDbObjectId ownerId, IUnknown** copy) = 0;
  STDMETHOD(GetClassID)(CLSID& clsid) = 0;
  // The host tells the object that its database object changed.
  STDMETHOD(OnModified)() = 0;

 protected:
  ~IZcadBaseObject() = default;
};

// Placeholders: members of the host this system never calls.
struct IZcadBaseObject2 : IUnknown {
  STDMETHOD(baseObject2Member1)() = 0;
  STDMETHOD(baseObject2Member2)() = 0;
  STDMETHOD(baseObject2Member3)() = 0;
  STDMETHOD(baseObject2Member4)() = 0;

 protected:
  ~IZcadBaseObject2() = default;
};

#define ZCAX_OBJECT_MEMBERS(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13)
#define ZCAX_ENTITY_MEMBERS(X)                                                                          \
  X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) \
  X(20) X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32) X(33) X(34) X(35) X(36) X(37)
#define ZCAX_PURE_OBJECT_MEMBER(n) STDMETHOD(objectMember##n)() = 0;
#define ZCAX_PURE_ENTITY_MEMBER(n) STDMETHOD(entityMember##n)() = 0;
#define ZCAX_OBJECT_MEMBER_PLACEHOLDER(n) \
  STDMETHOD(objectMember##n)() override { return E_NOTIMPL; }
#define ZCAX_ENTITY_MEMBER_PLACEHOLDER(n) \
  STDMETHOD(entityMember##n)() override { return E_NOTIMPL; }

// The host's database object (handle, object name, extension data, ...):
// 13 methods after IDispatch's.
struct IZcadObject : IDispatch {
  ZCAX_OBJECT_MEMBERS(ZCAX_PURE_OBJECT_MEMBER)

 protected:
  ~IZcadObject() = default;
};

// The host's entity (layer, colour, linetype, transformations, ...): 37
// methods after IZcadObject's.
struct IZcadEntity : IZcadObject {
  ZCAX_ENTITY_MEMBERS(ZCAX_PURE_ENTITY_MEMBER)

 protected:
  ~IZcadEntity() = default;
};

struct IZcadObjectEvents : IUnknown {
  STDMETHOD(Modified)(IZcadObject* object) = 0;

 protected:
  ~IZcadObjectEvents() = default;
};

struct IRetrieveApplication : IUnknown {
  STDMETHOD(SetApplicationObject)(IDispatch* application) = 0;
  STDMETHOD(GetApplicationObject)(IDispatch** application) = 0;

 protected:
  ~IRetrieveApplication() = default;
};

// The host's automation colour: a colour value (ZcCmColor::color()) with a
// colour name and a book name.
struct IZcadZcCmColor : IDispatch {
  STDMETHOD(get_EntityColor)(LONG* value) = 0;
  // E_INVALIDARG for a value that is no colour.
  STDMETHOD(put_EntityColor)(LONG value) = 0;
  STDMETHOD(get_ColorName)(BSTR* name) = 0;
  STDMETHOD(get_BookName)(BSTR* name) = 0;
  STDMETHOD(SetNames)(BSTR colorName, BSTR bookName) = 0;
  STDMETHOD(get_ColorIndex)(LONG* index) = 0;
  STDMETHOD(put_ColorIndex)(LONG index) = 0;
  STDMETHOD(get_ColorMethod)(LONG* method) = 0;
  STDMETHOD(get_Red)(LONG* red) = 0;
  STDMETHOD(get_Green)(LONG* green) = 0;
  STDMETHOD(get_Blue)(LONG* blue) = 0;
  STDMETHOD(SetRGB)(LONG red, LONG green, LONG blue) = 0;

 protected:
  ~IZcadZcCmColor() = default;
};

namespace zchost {
// While set (not S_OK), creating the host's colour object fails with the code.
void setColorObjectFailure(HRESULT code);
}  // namespace zchost

// ---------------------------------------------------------------------------
// The document lock of an object's drawing.

class ZcAxDocLock {
 public:
  enum DocLockType { kNormal = 0, kCurDocSwitch = 1 };
  // Locks the document of the object's database: eNullObjectId for a null
  // id, eInvalidInput for an id outside every database, the status set with
  // zchost::setDocumentLockStatus while one is set.
  explicit ZcAxDocLock(const ZcDbObjectId& objectId, DocLockType type = kNormal);
  ~ZcAxDocLock();
  ZcAxDocLock(const ZcAxDocLock&) = delete;
  ZcAxDocLock& operator=(const ZcAxDocLock&) = delete;
  Zcad::ErrorStatus lockStatus() const { return status_; }

 private:
  Zcad::ErrorStatus status_;
};

namespace zchost {
// Makes every document lock answer the status (eOk: locks are granted again).
void setDocumentLockStatus(Zcad::ErrorStatus status);
// The document locks held now.
int documentLocksHeld();
}  // namespace zchost

// ---------------------------------------------------------------------------
// Points as VARIANTs: an array of three reals (VT_ARRAY | VT_R8).

class ZcAxPoint3d : public ZcGePoint3d {
 public:
  ZcAxPoint3d() = default;
  ZcAxPoint3d(const ZcGePoint3d& point) : ZcGePoint3d(point) {}  // NOLINT
  ZcAxPoint3d(double x, double y, double z) : ZcGePoint3d(x, y, z) {}
  // Reads a point: an array of three reals; DISP_E_TYPEMISMATCH for any
  // other value, DISP_E_BADINDEX for an array of another size. A failed
  // read leaves the point as it was.
  HRESULT fromVariant(const VARIANT& value);
  // Writes the point into the (cleared) VARIANT as a new array.
  HRESULT setVariant(VARIANT* value) const;
};

namespace zchost {
// While set (not S_OK), writing a point into a VARIANT fails with the code.
void setPointConversionFailure(HRESULT code);
}  // namespace zchost

// ---------------------------------------------------------------------------
// The typed open: the object opens only when it is of the class that the
// function gives (or of a class derived from it). A function that gives no
// class (the class is not registered) opens nothing: eNotApplicable.

Zcad::ErrorStatus zcdbOpenObject(ZcDbObject*& object, ZcDbObjectId id, ZcRxClass* (*desc)(), ZcDb::OpenMode mode,
                                 bool openErased = false);

// The host's object pointer: opens in its constructor, closes in its
// destructor.
template <class T>
class ZcDbObjectPointer {
 public:
  ZcDbObjectPointer(ZcDbObjectId id, ZcDb::OpenMode mode, bool openErased, ZcRxClass* (*desc)()) {
    ZcDbObject* object = nullptr;
    status_ = zcdbOpenObject(object, id, desc, mode, openErased);
    object_ = status_ == Zcad::eOk ? static_cast<T*>(object) : nullptr;
  }
  ~ZcDbObjectPointer() {
    if (object_) object_->close();
  }
  ZcDbObjectPointer(const ZcDbObjectPointer&) = delete;
  ZcDbObjectPointer& operator=(const ZcDbObjectPointer&) = delete;
  Zcad::ErrorStatus openStatus() const { return status_; }
  T* operator->() const { return object_; }
  T* object() const { return object_; }

 private:
  Zcad::ErrorStatus status_ = Zcad::eNotApplicable;
  T* object_ = nullptr;
};

// ---------------------------------------------------------------------------
// The host's templates of automation objects.

template <class T>
class CProxy_ZcadObjectEvents : public IConnectionPointImpl<T, &IID_IZcadObjectEvents> {
 public:
  void Fire_Modified(IZcadObject* object) {
    this->connectionPoint()->template forEachSink<IZcadObjectEvents>(
        [object](IZcadObjectEvents* sink) { sink->Modified(object); });
  }
};

template <class T>
class CProxy_PropertyNotifySink : public IConnectionPointImpl<T, &IID_IPropertyNotifySink> {
 public:
  void Fire_OnChanged(DISPID member) {
    this->connectionPoint()->template forEachSink<IPropertyNotifySink>(
        [member](IPropertyNotifySink* sink) { sink->OnChanged(member); });
  }
};

// The object id of the object and its events. T gives CreateNewObject.
template <class T, const CLSID* pclsid>
class IZcadBaseObjectImpl : public IZcadBaseObject,
                            public IConnectionPointContainerImpl<T>,
                            public CProxy_ZcadObjectEvents<T>,
                            public CProxy_PropertyNotifySink<T> {
 public:
  STDMETHOD(SetObjectId)(ZcDbObjectId& objectId, ZcDbObjectId ownerId, wchar_t* keyName) override {
    if (!m_objId.isNull()) return E_FAIL;
    if (objectId.isNull()) {
      HRESULT hr = static_cast<T*>(this)->CreateNewObject(objectId, ownerId, keyName);
      if (FAILED(hr)) return hr;
    }
    m_objId = objectId;
    return S_OK;
  }
  STDMETHOD(GetObjectId)(ZcDbObjectId* objectId) override {
    if (!objectId) return E_POINTER;
    *objectId = m_objId;
    return S_OK;
  }
  STDMETHOD(Clone)(ZcDbObjectId, IUnknown** copy) override {
    if (copy) *copy = nullptr;
    return E_NOTIMPL;
  }
  STDMETHOD(GetClassID)(CLSID& clsid) override {
    clsid = *pclsid;
    return S_OK;
  }
  // Every connected object-events sink hears that the object was modified
  // (with the object), every property sink that a property changed (DISPID -1).
  STDMETHOD(OnModified)() override {
    IZcadObject* object = nullptr;
    static_cast<T*>(this)->GetUnknown()->QueryInterface(IID_IZcadObject, reinterpret_cast<void**>(&object));
    this->Fire_Modified(object);
    if (object) object->Release();
    this->Fire_OnChanged(DISPID_UNKNOWN);
    return S_OK;
  }
  CComConnectionPoint* connectionPointFor(REFIID iid) {
    if (iid == IID_IZcadObjectEvents) return CProxy_ZcadObjectEvents<T>::connectionPoint();
    if (iid == IID_IPropertyNotifySink) return CProxy_PropertyNotifySink<T>::connectionPoint();
    return nullptr;
  }
  // Creates a new database object in the owner and fills its id.
  virtual HRESULT CreateNewObject(ZcDbObjectId& objectId, ZcDbObjectId& ownerId, wchar_t* keyName) = 0;

 protected:
  ZcDbObjectId m_objId;
};

template <class T>
class IZcadBaseObject2Impl : public IZcadBaseObject2 {
 public:
  STDMETHOD(baseObject2Member1)() override { return E_NOTIMPL; }
  STDMETHOD(baseObject2Member2)() override { return E_NOTIMPL; }
  STDMETHOD(baseObject2Member3)() override { return E_NOTIMPL; }
  STDMETHOD(baseObject2Member4)() override { return E_NOTIMPL; }
};

template <class T>
class IRetrieveApplicationImpl : public IRetrieveApplication {
 public:
  STDMETHOD(SetApplicationObject)(IDispatch* application) override {
    application_ = application;
    return S_OK;
  }
  STDMETHOD(GetApplicationObject)(IDispatch** application) override { return application_.CopyTo(application); }

 private:
  CComPtr<IDispatch> application_;
};

// The dispatch of the dual interface I and the host's object members.
template <class T, const CLSID* pclsid, class I, const IID* piid, const GUID* plibid, WORD wMajor = 1,
          WORD wMinor = 0>
class IZcadObjectDispatchImpl : public IDispatchImpl<I, piid, plibid, wMajor, wMinor>,
                                public IZcadBaseObject2Impl<T>,
                                public IZcadBaseObjectImpl<T, pclsid>,
                                public IRetrieveApplicationImpl<T> {
 public:
  ZCAX_OBJECT_MEMBERS(ZCAX_OBJECT_MEMBER_PLACEHOLDER)
};

// ... and the host's entity members.
template <class T, const CLSID* pclsid, class I, const IID* piid, const GUID* plibid, WORD wMajor = 1,
          WORD wMinor = 0>
class IZcadEntityDispatchImpl : public IZcadObjectDispatchImpl<T, pclsid, I, piid, plibid, wMajor, wMinor> {
 public:
  ZCAX_ENTITY_MEMBERS(ZCAX_ENTITY_MEMBER_PLACEHOLDER)
};
