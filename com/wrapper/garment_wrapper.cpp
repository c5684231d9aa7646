// What every garment wrapper does: see garment_wrapper.h.
#include "garment_wrapper.h"

#include <cwchar>
#include <optional>

#include "finite_numbers.h"
#include "palette_text.h"
#include "zced.h"

namespace velmora::com {

namespace {

// The entity of the wrapper, opened as a DynamicGridEnt (any garment) for
// the life of the object; erased entities open too.
using GridEntity = ZcDbObjectPointer<DynamicGridEnt>;

// A failure that leaves no error information (the visibility accessors'):
// nothing of an earlier failure may describe it either.
HRESULT bareFailure() {
  SetErrorInfo(0, nullptr);
  return E_FAIL;
}

bool locked(const ZcAxDocLock& lock) { return lock.lockStatus() == Zcad::eOk; }

bool isGarmentSlot(EntitySlot slot) { return slot == EntitySlot::kGarment1 || slot == EntitySlot::kGarment2; }

// The state of a slot: a layer's through DynamicGridEnt, the garment's own
// through the member's slots (the entity opened only when the member
// reaches the slot: see requiredClass).
int visibleOf(const DynamicGridEnt& e, EntitySlot slot, const GarmentSlots* own) {
  switch (slot) {
    case EntitySlot::kLayer1: return e.layer1Visible();
    case EntitySlot::kLayer2: return e.layer2Visible();
    case EntitySlot::kLayer3: return e.layer3Visible();
    case EntitySlot::kGarment1:
    case EntitySlot::kGarment2: return own->visible(e, slot);
    case EntitySlot::kNone: break;
  }
  return 0;
}

void setVisibleOf(DynamicGridEnt& e, EntitySlot slot, int flag, const GarmentSlots* own) {
  switch (slot) {
    case EntitySlot::kLayer1: e.setLayer1Visible(flag); break;
    case EntitySlot::kLayer2: e.setLayer2Visible(flag); break;
    case EntitySlot::kLayer3: e.setLayer3Visible(flag); break;
    case EntitySlot::kGarment1:
    case EntitySlot::kGarment2: own->setVisible(e, slot, flag); break;
    case EntitySlot::kNone: break;
  }
}

ZcCmColor colorOf(const DynamicGridEnt& e, EntitySlot slot, const GarmentSlots* own) {
  switch (slot) {
    case EntitySlot::kLayer1: return e.layer1Color();
    case EntitySlot::kLayer2: return e.layer2Color();
    case EntitySlot::kLayer3: return e.layer3Color();
    case EntitySlot::kGarment1:
    case EntitySlot::kGarment2: return own->color(e, slot);
    case EntitySlot::kNone: break;
  }
  return ZcCmColor();
}

void setColorOf(DynamicGridEnt& e, EntitySlot slot, const ZcCmColor& color, const GarmentSlots* own) {
  switch (slot) {
    case EntitySlot::kLayer1: e.setLayer1Color(color); break;
    case EntitySlot::kLayer2: e.setLayer2Color(color); break;
    case EntitySlot::kLayer3: e.setLayer3Color(color); break;
    case EntitySlot::kGarment1:
    case EntitySlot::kGarment2: own->setColor(e, slot, color); break;
    case EntitySlot::kNone: break;
  }
}

// A required class that no class satisfies: the open fails as for an
// entity that is not of the required class.
ZcRxClass* noClass() { return nullptr; }

// A point from the world into the frame the fold-out shows (into true), or
// back; false when the host cannot convert it.
bool convert(ElementFrame frame, bool into, ZcGePoint3d& point) {
  if (frame == ElementFrame::kWorld) return true;
  const ads_point from = {point.x, point.y, point.z};
  ads_point to;
  if (!(into ? zcdbWcs2Ucs(from, to, true) : zcdbUcs2Wcs(from, to, true))) return false;
  point.set(to[0], to[1], to[2]);
  return true;
}

constexpr ZcGePoint3d kNormal(0.0, 0.0, 1.0);

// The text of an id as a new string.
BSTR textOf(int id) { return SysAllocString(loadModuleText(id).GetString()); }

// Two task-memory arrays of count strings and cookies.
HRESULT allocateLists(ULONG count, CALPOLESTR* strings, CADWORD* cookies) {
  strings->pElems = static_cast<LPOLESTR*>(CoTaskMemAlloc(count * sizeof(LPOLESTR)));
  cookies->pElems = static_cast<DWORD*>(CoTaskMemAlloc(count * sizeof(DWORD)));
  if (!strings->pElems || !cookies->pElems) {
    CoTaskMemFree(strings->pElems);
    CoTaskMemFree(cookies->pElems);
    *strings = CALPOLESTR{};
    *cookies = CADWORD{};
    return E_OUTOFMEMORY;
  }
  strings->cElems = cookies->cElems = count;
  return S_OK;
}

bool foldsOut(DISPID dispid) { return dispid == 1 || dispid == 2; }

}  // namespace

HRESULT reportError(const WrapperIdentity& identity, const wchar_t* message, HRESULT code) {
  return AtlReportError(*identity.clsid, message, *identity.iid, code);
}

HRESULT createGarment(const WrapperIdentity& identity, ZcRxClass* runtimeClass, ZcDbObjectId& objectId,
                      const ZcDbObjectId& ownerId) {
  const auto failed = [&] { return reportError(identity, identity.creationMessage, E_FAIL); };
  ZcAxDocLock lock(ownerId);
  if (!locked(lock) || !runtimeClass) return failed();
  ZcRxObject* made = runtimeClass->create();
  ZcDbEntity* entity = ZcDbEntity::cast(made);
  if (!entity) {
    delete made;
    return failed();
  }
  return addNewEntityToOwner(ownerId, objectId, entity) ? S_OK : failed();
}

bool addNewEntityToOwner(const ZcDbObjectId& ownerId, ZcDbObjectId& objectId, ZcDbEntity* entity) {
  entity->setDatabaseDefaults(ownerId.database());
  ZcDbBlockTableRecord* owner = nullptr;
  if (zcdbOpenObject(owner, ownerId, ZcDb::kForWrite, false) != Zcad::eOk) {
    delete entity;
    return false;
  }
  ZcDbObjectId appended;
  if (owner->appendZcDbEntity(appended, entity) != Zcad::eOk) {
    owner->close();
    delete entity;
    return false;
  }
  entity->close();
  owner->close();
  objectId = appended;
  return true;
}

HRESULT makeColorObject(const ZcCmColor& color, IZcadZcCmColor** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  CComPtr<IZcadZcCmColor> made;
  HRESULT hr = CoCreateInstance(CLSID_ZcadZcCmColor, nullptr, CLSCTX_ALL, IID_IZcadZcCmColor,
                                reinterpret_cast<void**>(&made));
  if (FAILED(hr)) return hr;
  hr = made->put_EntityColor(static_cast<LONG>(color.color()));
  if (FAILED(hr)) return hr;
  CComBSTR colorName(color.colorName()), bookName(color.bookName());
  hr = made->SetNames(colorName, bookName);
  if (FAILED(hr)) return hr;
  *object = made.Detach();
  return S_OK;
}

HRESULT colorFromObject(IZcadZcCmColor* object, ZcCmColor& color) {
  if (!object) return E_POINTER;
  LONG value = 0;
  CComBSTR colorName, bookName;
  HRESULT hr = object->get_EntityColor(&value);
  if (SUCCEEDED(hr)) hr = object->get_ColorName(&colorName);
  if (SUCCEEDED(hr)) hr = object->get_BookName(&bookName);
  if (FAILED(hr)) return hr;
  ZcCmColor made;
  // A value that is no colour of the host is refused as the host refuses it.
  if (made.setColor(static_cast<Adesk::UInt32>(value)) != Zcad::eOk) return E_INVALIDARG;
  made.setNames(colorName.m_str ? colorName.m_str : L"", bookName.m_str ? bookName.m_str : L"");
  color = made;
  return S_OK;
}

// ---------------------------------------------------------------------------
// The accessors.

GarmentAccess::ClassOf GarmentAccess::requiredClass(EntitySlot slot, bool colour) const {
  if (!isGarmentSlot(slot)) return &gridEntityClass;
  const bool reached = own_ && own_->runtimeClass &&
                       (colour ? own_->color && own_->setColor : own_->visible && own_->setVisible);
  return reached ? own_->runtimeClass : &noClass;
}

HRESULT GarmentAccess::getMeasurement(const wchar_t* key, double scale, double* value) const {
  if (!value) return E_POINTER;
  GridEntity entity(objectId_, ZcDb::kForRead, true, &gridEntityClass);
  if (!entity.object()) return fail(kOpenFailed, E_FAIL);
  *value = entity->measurementValue(CString(key)) * scale;
  return S_OK;
}

HRESULT GarmentAccess::putMeasurement(const wchar_t* key, double scale, double value) const {
  if (!std::isfinite(value / scale)) return fail(kInvalidArgument, E_INVALIDARG);
  ZcAxDocLock lock(objectId_);
  if (!locked(lock)) return fail(kOpenFailed, E_FAIL);
  GridEntity entity(objectId_, ZcDb::kForWrite, true, &gridEntityClass);
  if (!entity.object()) return fail(kOpenFailed, E_FAIL);
  entity->setMeasurement(CString(key), value / scale);
  return S_OK;
}

HRESULT GarmentAccess::getBase(VARIANT* value) const { return getPoint(true, value); }
HRESULT GarmentAccess::getNormal(VARIANT* value) const { return getPoint(false, value); }
HRESULT GarmentAccess::putBase(const VARIANT& value) const { return putPoint(true, value); }
HRESULT GarmentAccess::putNormal(const VARIANT& value) const { return putPoint(false, value); }

// The normal reads 0, 0, 1 from any garment that opens, without a value of
// the entity's, and a put of it stores nothing.
HRESULT GarmentAccess::getPoint(bool base, VARIANT* value) const {
  if (!value) return E_POINTER;
  VariantInit(value);
  GridEntity entity(objectId_, ZcDb::kForRead, true, &gridEntityClass);
  if (!entity.object()) return fail(kOpenFailed, E_FAIL);
  HRESULT hr = ZcAxPoint3d(base ? entity->basePoint() : kNormal).setVariant(value);
  return FAILED(hr) ? fail(kInvalidArgument, hr) : S_OK;
}

HRESULT GarmentAccess::putPoint(bool base, const VARIANT& value) const {
  ZcAxPoint3d point;
  HRESULT hr = point.fromVariant(value);
  if (FAILED(hr)) return fail(kInvalidArgument, hr);
  if (base && !isFinite(point)) return fail(kInvalidArgument, E_INVALIDARG);
  ZcAxDocLock lock(objectId_);
  if (!locked(lock)) return fail(kOpenFailed, E_FAIL);
  GridEntity entity(objectId_, ZcDb::kForWrite, true, &gridEntityClass);
  if (!entity.object()) return fail(kOpenFailed, E_FAIL);
  if (base) entity->setBasePoint(point);
  return S_OK;
}

HRESULT GarmentAccess::getVisible(EntitySlot slot, VARIANT_BOOL* value) const {
  if (!value) return E_POINTER;
  // A flag of the garment's own class (the blouses' sleeve) is read under the
  // document lock and says why it could not be; a layer's flag is read
  // without the lock and fails bare.
  const bool own = isGarmentSlot(slot);
  std::optional<ZcAxDocLock> lock;
  if (own) {
    lock.emplace(objectId_);
    if (!locked(*lock)) return fail(kOpenFailed, E_FAIL);
  }
  GridEntity entity(objectId_, ZcDb::kForRead, true, requiredClass(slot, false));
  if (!entity.object()) return own ? fail(kOpenFailed, E_FAIL) : bareFailure();
  *value = visibleOf(*entity.object(), slot, own_) == 1 ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT GarmentAccess::putVisible(EntitySlot slot, VARIANT_BOOL value) const {
  ZcAxDocLock lock(objectId_);
  if (!locked(lock)) return bareFailure();
  GridEntity entity(objectId_, ZcDb::kForWrite, true, requiredClass(slot, false));
  if (!entity.object()) return bareFailure();
  setVisibleOf(*entity.object(), slot, value == VARIANT_TRUE ? 1 : 0, own_);
  return S_OK;
}

HRESULT GarmentAccess::getColor(EntitySlot slot, IZcadZcCmColor** value) const {
  if (!value) return E_POINTER;
  *value = nullptr;
  ZcAxDocLock lock(objectId_);
  if (!locked(lock)) return fail(kOpenFailed, E_FAIL);
  GridEntity entity(objectId_, ZcDb::kForRead, true, requiredClass(slot, true));
  if (!entity.object()) return fail(kOpenFailed, E_FAIL);
  HRESULT hr = makeColorObject(colorOf(*entity.object(), slot, own_), value);
  return FAILED(hr) ? fail(kInvalidArgument, hr) : S_OK;
}

HRESULT GarmentAccess::putColor(EntitySlot slot, IZcadZcCmColor* value) const {
  if (!value) return E_POINTER;
  ZcAxDocLock lock(objectId_);
  if (!locked(lock)) return fail(kOpenFailed, E_FAIL);
  GridEntity entity(objectId_, ZcDb::kForWrite, true, requiredClass(slot, true));
  if (!entity.object()) return fail(kOpenFailed, E_FAIL);
  ZcCmColor color;
  HRESULT hr = colorFromObject(value, color);
  if (FAILED(hr)) return fail(kInvalidArgument, hr);
  setColorOf(*entity.object(), slot, color, own_);
  return S_OK;
}

HRESULT GarmentAccess::getFlag(VARIANT_BOOL* value) const {
  if (!value) return E_POINTER;
  GridEntity entity(objectId_, ZcDb::kForRead, true, &gridEntityClass);
  if (!entity.object()) return bareFailure();
  *value = entity->basePoint().z == 0.0 ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT GarmentAccess::putFlag() const {
  ZcAxDocLock lock(objectId_);
  if (!locked(lock)) return bareFailure();
  GridEntity entity(objectId_, ZcDb::kForWrite, true, &gridEntityClass);
  if (!entity.object()) return bareFailure();
  return S_OK;
}

HRESULT GarmentAccess::getElementValue(DISPID dispid, DWORD cookie, VARIANT* value, ElementFrame frame) const {
  if (!value) return E_POINTER;
  if (!foldsOut(dispid)) return E_NOTIMPL;
  if (cookie > 2) return fail(kElementOpenFailed, E_FAIL);
  GridEntity entity(objectId_, ZcDb::kForRead, true, &gridEntityClass);
  if (!entity.object()) return fail(kElementOpenFailed, E_FAIL);
  ZcGePoint3d point = dispid == 1 ? entity->basePoint() : kNormal;
  if (!convert(frame, true, point)) return fail(kInvalidArgument, E_FAIL);
  VariantInit(value);
  value->vt = VT_R8;
  value->dblVal = point[static_cast<int>(cookie)];
  return S_OK;
}

HRESULT GarmentAccess::setElementValue(DISPID dispid, DWORD cookie, const VARIANT& value, ElementFrame frame) const {
  if (!foldsOut(dispid)) return S_OK;
  if (cookie > 2) return fail(kElementOpenFailed, E_FAIL);
  // What the palette hands over is converted to a real; anything that does
  // not convert is refused before the entity is touched.
  // Only a finite coordinate enters the garment: a real that is not finite
  // is refused as a text that names one ("nan", "inf") is by the conversion.
  VARIANT real;
  VariantInit(&real);
  HRESULT hr = VariantChangeType(&real, &value, 0, VT_R8);
  if (FAILED(hr)) return fail(kInvalidArgument, hr);
  if (!std::isfinite(real.dblVal)) return fail(kInvalidArgument, E_INVALIDARG);
  GridEntity entity(objectId_, ZcDb::kForWrite, true, &gridEntityClass);
  if (!entity.object()) return fail(kElementOpenFailed, E_FAIL);
  // The point as the fold-out shows it, its one coordinate replaced, and
  // back: the coordinates the user did not type stay where they were.
  ZcGePoint3d point = dispid == 1 ? entity->basePoint() : kNormal;
  if (!convert(frame, true, point)) return fail(kInvalidArgument, E_FAIL);
  point[static_cast<int>(cookie)] = real.dblVal;
  if (!convert(frame, false, point)) return fail(kInvalidArgument, E_FAIL);
  // A coordinate the frame takes beyond the range of numbers: the garment
  // stays where it was.
  if (!isFinite(point)) return fail(kInvalidArgument, E_INVALIDARG);
  if (dispid == 1) entity->setBasePoint(point);
  return S_OK;
}

// ---------------------------------------------------------------------------
// The palette.

HRESULT categoryName(PROPCAT category, BSTR* name) {
  static constexpr int kIds[] = {47201, 47202, 47007, 47203};
  if (category < 1 || category > 4) return S_FALSE;
  if (!name) return E_POINTER;
  *name = textOf(kIds[category - 1]);
  return S_OK;
}

HRESULT displayName(DISPID dispid, BSTR* name) {
  struct Named {
    DISPID dispid;
    int text;
  };
  static constexpr Named kNames[] = {{101, 47212}, {102, 47213}, {103, 47214},
                                     {111, 47215}, {112, 47216}, {113, 47217}};
  for (const Named& n : kNames) {
    if (n.dispid != dispid) continue;
    if (!name) return E_POINTER;
    *name = textOf(n.text);
    return S_OK;
  }
  return S_FALSE;
}

namespace {
bool isVisibility(DISPID dispid) { return dispid >= 101 && dispid <= 103; }
}  // namespace

HRESULT visibilityChoices(DISPID dispid, CALPOLESTR* strings, CADWORD* cookies) {
  if (!isVisibility(dispid)) return E_NOTIMPL;
  if (!strings || !cookies) return E_POINTER;
  HRESULT hr = allocateLists(2, strings, cookies);
  if (FAILED(hr)) return hr;
  strings->pElems[0] = textOf(47204);
  cookies->pElems[0] = 1;
  strings->pElems[1] = textOf(47205);
  cookies->pElems[1] = 0;
  return S_OK;
}

HRESULT visibilityValue(DISPID dispid, DWORD cookie, VARIANT* value) {
  if (!isVisibility(dispid)) return E_NOTIMPL;
  return cookieValue(cookie, 0, 1, value);
}

HRESULT cookieValue(DWORD cookie, DWORD lowest, DWORD highest, VARIANT* value) {
  if (!value) return E_POINTER;
  VariantInit(value);  // a cookie of no choice gives an empty value
  if (cookie >= lowest && cookie <= highest) {
    value->vt = VT_I4;
    value->lVal = static_cast<LONG>(cookie);
  }
  return S_OK;
}

HRESULT baseOnlyDisplayName(DISPID dispid, const wchar_t* className, BSTR* name) {
  if (!name) return E_POINTER;
  *name = dispid == 1 ? SysAllocString(L"my Text String") : dispid == 1025 ? SysAllocString(className) : nullptr;
  return S_OK;
}

HRESULT elementStrings(DISPID dispid, CALPOLESTR* strings, CADWORD* cookies) {
  if (!strings || !cookies) return E_POINTER;
  *strings = CALPOLESTR{};
  *cookies = CADWORD{};
  if (!foldsOut(dispid)) return S_OK;  // no elements
  HRESULT hr = allocateLists(3, strings, cookies);
  if (FAILED(hr)) return hr;
  static constexpr const wchar_t* kNames[2][3] = {{L"Base X", L"Base Y", L"Base Z"},
                                                  {L"Normal X", L"Normal Y", L"Normal Z"}};
  for (DWORD i = 0; i < 3; ++i) {
    strings->pElems[i] = SysAllocString(kNames[dispid - 1][i]);
    cookies->pElems[i] = i;
  }
  return S_OK;
}

HRESULT elementGrouping(DISPID dispid, short* grouping) {
  if (!foldsOut(dispid)) return E_NOTIMPL;
  if (!grouping) return E_POINTER;
  *grouping = 0;
  return S_OK;
}

HRESULT groupCount(DISPID dispid, long* count) {
  if (!foldsOut(dispid)) return E_NOTIMPL;
  if (!count) return E_POINTER;
  *count = 3;
  return S_OK;
}

}  // namespace velmora::com
