// The garment wrappers: one COM class per garment class of the plug-in,
// all built from one family template over a per-garment table.
//
// A wrapper stands for one garment entity of a drawing (by object id) and
// keeps none of its data: every call opens the entity through the host's
// typed open, calls the entity's own virtual operations (core/dynamic_grid.h,
// the contract shared with the plug-in, which the server never links) and
// closes it again.
//
// A member of the family is its identity (WrapperIdentity) and its rows,
// written once as a row list: a macro taking ROW, with one
//   ROW(kind, Name, DISPID, key, scale, access, slot, category, helpGet, helpPut)
// per property (family_rows.h holds the rows and the identity that members
// share; banana_skirt_entity.h is a member written with them), with the
// columns kind, property name, DISPID, the measurement key the
// accessors pass, the scale between the client's value and the entity's
// (client = entity x scale), whether the property has a put, the entity
// state a visibility or colour row binds to, the palette category and the
// help strings of the get and the put. From that one list come the dual
// interface's accessors in their order (VELMORA_WRAPPER_INTERFACE), the
// type information (the server's type library), the property map and the
// dispatch, so that the interface and the type library agree by
// construction. The rows stand in the interface's order: Base, Normal, the
// measurements (with any test flag among them), the visibility flags and the
// colours, each group by ascending DISPID (checked when the interface is
// declared).
//
// The members' own classes keep only what differs: a palette answer of
// their own overrides the family's (CBaseSkirtMullerEntity), a garment class
// that adds flags or colours of its own after DynamicGridEnt's operations
// gives them as GarmentSlots (CBellSkirtEntity), and a member built without
// the family template reuses the shared members (CBaseSkirt_Entity).
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "dynamic_grid.h"
#include "runtime_class_cache.h"
#include "velmora_com.h"
#include "zcax.h"
#include "zcopm.h"

namespace velmora::com {

// kFlag: a VARIANT_BOOL test flag among the measurements, which reads
// whether the base point lies at height 0 and whose put stores nothing.
enum class PropertyKind { kBase, kNormal, kMeasurement, kFlag, kVisibility, kColor };
enum class Access { kGetPut, kGetOnly };
// The entity state a visibility or colour row reaches: a layer of
// DynamicGridEnt, or one of the flags and colours that the garment's own
// class adds after DynamicGridEnt's operations (kGarment1, kGarment2, as the
// member's GarmentSlots reach them).
enum class EntitySlot { kNone, kLayer1, kLayer2, kLayer3, kGarment1, kGarment2 };

struct PropertyRow {
  PropertyKind kind;
  const wchar_t* name;
  DISPID dispid;
  const wchar_t* key;  // measurements: the entity's measurement name
  double scale;        // measurements: the client's value is the entity's times this
  Access access;
  EntitySlot slot;
  PROPCAT category;
  const wchar_t* helpGet;
  const wchar_t* helpPut;
};

// How a member's description has its creation add the new entity to the
// owner record: in CreateNewObject itself, or in the separate step
// addNewEntityToOwner. Both are the same steps in the same order with the
// same result, so every member's creation runs the one step
// addNewEntityToOwner.
enum class OwnerAppend { kInCreation, kSeparateStep };

struct WrapperIdentity {
  const wchar_t* wrapperClass;      // CBananaSkirtEntity
  const wchar_t* coclass;           // BananaSkirtEntity
  const wchar_t* interfaceName;     // IBananaSkirtEntity
  const CLSID* clsid;
  const IID* iid;
  const wchar_t* progId;                     // "Banana_Skirt.Entity.1"
  const wchar_t* versionIndependentProgId;   // "Banana_Skirt.Entity"
  const wchar_t* progIdDescription;
  const wchar_t* clsidDescription;
  UINT scriptId;                    // its REGISTRY resource
  const wchar_t* runtimeClass;      // the plug-in's class it creates
  const wchar_t* creationMessage;   // what a failed creation reports
  OwnerAppend append;
};

// Whether the rows stand in the interface's order (see above).
constexpr bool rowsInInterfaceOrder(std::span<const PropertyRow> rows) {
  auto rank = [](PropertyKind k) {
    switch (k) {
      case PropertyKind::kBase: return 0;
      case PropertyKind::kNormal: return 1;
      case PropertyKind::kMeasurement:
      case PropertyKind::kFlag: return 2;
      case PropertyKind::kVisibility: return 3;
      case PropertyKind::kColor: return 4;
    }
    return 5;
  };
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const int a = rank(rows[i - 1].kind), b = rank(rows[i].kind);
    if (a > b || (a == b && rows[i - 1].dispid >= rows[i].dispid)) return false;
  }
  return rows.size() >= 2 && rows[0].kind == PropertyKind::kBase && rows[1].kind == PropertyKind::kNormal;
}

// The row of a DISPID, null when the member has none.
constexpr const PropertyRow* rowOf(std::span<const PropertyRow> rows, DISPID dispid) {
  for (const PropertyRow& r : rows) {
    if (r.dispid == dispid) return &r;
  }
  return nullptr;
}

// The text id of the name of category 4 (visibility and colours).
inline constexpr UINT kLayersCategoryText = 47203;

// The property map of the rows: one row each (DISPID and category; every
// other field the same), ended by an empty row. ownSlotsCategoryText, when
// not 0, is the category-name text that the rows of the garment's own slots
// (kGarment1, kGarment2) carry as well (the sleeve pair of the blouses).
template <std::size_t N>
constexpr std::array<ZCAD_OPMPROPMAP_ENTRY, N + 1> propertyMapOf(const PropertyRow (&rows)[N],
                                                                 UINT ownSlotsCategoryText = 0) {
  std::array<ZCAD_OPMPROPMAP_ENTRY, N + 1> map{};
  for (std::size_t i = 0; i < N; ++i) {
    map[i].dispId = rows[i].dispid;
    map[i].ctgId = rows[i].category;
    if (rows[i].slot == EntitySlot::kGarment1 || rows[i].slot == EntitySlot::kGarment2) {
      map[i].nCtgNameId = ownSlotsCategoryText;
    }
  }
  return map;
}

// The flags and colours that a garment's own class adds after the operations
// of DynamicGridEnt (the rows' slots kGarment1 and kGarment2). They are
// reached through that class's operations, so the entity is opened for them
// as that class: the typed open requires the runtime class that
// runtimeClass gives, and only such a garment opens. A member without flags
// (or colours) of its own leaves that pair null.
struct GarmentSlots {
  ZcRxClass* (*runtimeClass)();
  int (*visible)(const DynamicGridEnt& entity, EntitySlot slot);
  void (*setVisible)(DynamicGridEnt& entity, EntitySlot slot, int flag);
  ZcCmColor (*color)(const DynamicGridEnt& entity, EntitySlot slot);
  void (*setColor)(DynamicGridEnt& entity, EntitySlot slot, const ZcCmColor& color);
};

// The coordinates the palette's fold-out of Base and Normal shows: world
// coordinates, or those of the current user coordinate system taken as
// directions (its rotation only, not its origin).
enum class ElementFrame { kWorld, kUserDirections };

// ---------------------------------------------------------------------------
// What every member does, given its identity and object id (garment_wrapper.cpp).

// Sets the error information of a failure (the member's interface, the
// ProgID registered for its class id, the message) and returns the code.
HRESULT reportError(const WrapperIdentity& identity, const wchar_t* message, HRESULT code);
// Creates an entity of the runtime class in the owner record (document
// lock, database defaults, append); on any failure nothing stays behind and
// the member's creation message is reported with E_FAIL.
HRESULT createGarment(const WrapperIdentity& identity, ZcRxClass* runtimeClass, ZcDbObjectId& objectId,
                      const ZcDbObjectId& ownerId);
// Creation's steps after the instance: the owner's database defaults, the
// owner record opened for write, the append (which fills the object id),
// the entity and the owner closed. On failure the entity is deleted and
// false returned.
bool addNewEntityToOwner(const ZcDbObjectId& ownerId, ZcDbObjectId& objectId, ZcDbEntity* entity);
// The host's colour object of a colour (value, colour name, book name; one
// reference), and a colour from a client's colour object.
HRESULT makeColorObject(const ZcCmColor& color, IZcadZcCmColor** object);
HRESULT colorFromObject(IZcadZcCmColor* object, ZcCmColor& color);

// The accessors of one wrapper object.
class GarmentAccess {
 public:
  GarmentAccess(const WrapperIdentity& identity, const ZcDbObjectId& objectId, const GarmentSlots* own = nullptr)
      : identity_(identity), objectId_(objectId), own_(own) {}

  // The accessor of a row, by the type of its value.
  HRESULT get(const PropertyRow& row, double* value) const { return getMeasurement(row.key, row.scale, value); }
  HRESULT put(const PropertyRow& row, double value) const { return putMeasurement(row.key, row.scale, value); }
  HRESULT get(const PropertyRow& row, VARIANT* value) const {
    return row.kind == PropertyKind::kBase ? getBase(value) : getNormal(value);
  }
  HRESULT put(const PropertyRow& row, const VARIANT& value) const {
    return row.kind == PropertyKind::kBase ? putBase(value) : putNormal(value);
  }
  HRESULT get(const PropertyRow& row, VARIANT_BOOL* value) const {
    return row.kind == PropertyKind::kFlag ? getFlag(value) : getVisible(row.slot, value);
  }
  HRESULT put(const PropertyRow& row, VARIANT_BOOL value) const {
    return row.kind == PropertyKind::kFlag ? putFlag() : putVisible(row.slot, value);
  }
  HRESULT get(const PropertyRow& row, IZcadZcCmColor** value) const { return getColor(row.slot, value); }
  HRESULT put(const PropertyRow& row, IZcadZcCmColor* value) const { return putColor(row.slot, value); }

  // A measurement, a base point or a coordinate that is not finite is
  // refused with "Invalid argument." (E_INVALIDARG, or the conversion's own
  // code for a text that is no number), the garment left as it was.
  HRESULT getMeasurement(const wchar_t* key, double scale, double* value) const;
  HRESULT putMeasurement(const wchar_t* key, double scale, double value) const;
  HRESULT getBase(VARIANT* value) const;
  HRESULT putBase(const VARIANT& value) const;
  HRESULT getNormal(VARIANT* value) const;
  HRESULT putNormal(const VARIANT& value) const;
  HRESULT getVisible(EntitySlot slot, VARIANT_BOOL* value) const;
  HRESULT putVisible(EntitySlot slot, VARIANT_BOOL value) const;
  HRESULT getColor(EntitySlot slot, IZcadZcCmColor** value) const;
  HRESULT putColor(EntitySlot slot, IZcadZcCmColor* value) const;
  // The test flag: VARIANT_TRUE when the base point's Z is exactly 0; the
  // put opens the entity for write and changes nothing. Both fail like the
  // visibility accessors (E_FAIL without error information).
  HRESULT getFlag(VARIANT_BOOL* value) const;
  HRESULT putFlag() const;
  // The palette's fold-out of Base (DISPID 1) and Normal (DISPID 2), in the
  // given frame. An edit replaces the one coordinate of the point as shown
  // and converts the point back, so that the value shown, typed again,
  // leaves the point where it was.
  HRESULT getElementValue(DISPID dispid, DWORD cookie, VARIANT* value,
                          ElementFrame frame = ElementFrame::kWorld) const;
  HRESULT setElementValue(DISPID dispid, DWORD cookie, const VARIANT& value,
                          ElementFrame frame = ElementFrame::kWorld) const;

 private:
  HRESULT fail(const wchar_t* message, HRESULT code) const { return reportError(identity_, message, code); }
  HRESULT getPoint(bool base, VARIANT* value) const;
  HRESULT putPoint(bool base, const VARIANT& value) const;
  // The runtime class the open of a slot's flag or colour requires: the
  // garment's own for its own slots (none, so that nothing opens, when the
  // member does not reach that slot), else DynamicGridEnt.
  using ClassOf = ZcRxClass* (*)();
  ClassOf requiredClass(EntitySlot slot, bool colour) const;
  const WrapperIdentity& identity_;
  ZcDbObjectId objectId_;
  const GarmentSlots* own_;
};

// The family's palette answers (texts from the language pack).
HRESULT categoryName(PROPCAT category, BSTR* name);
HRESULT displayName(DISPID dispid, BSTR* name);
HRESULT visibilityChoices(DISPID dispid, CALPOLESTR* strings, CADWORD* cookies);
HRESULT visibilityValue(DISPID dispid, DWORD cookie, VARIANT* value);
// The value of a choice whose cookie is its value: the cookie as a VT_I4
// when it lies in [lowest, highest], else an empty VARIANT; S_OK.
HRESULT cookieValue(DWORD cookie, DWORD lowest, DWORD highest, VARIANT* value);
// The display names of the members that name only Base ("my Text String",
// DISPID 1) and their own class (DISPID 1025): S_OK for every DISPID, with
// a null name for every other one.
HRESULT baseOnlyDisplayName(DISPID dispid, const wchar_t* className, BSTR* name);
HRESULT elementStrings(DISPID dispid, CALPOLESTR* strings, CADWORD* cookies);
HRESULT elementGrouping(DISPID dispid, short* grouping);
HRESULT groupCount(DISPID dispid, long* count);

// The error messages.
inline constexpr const wchar_t* kOpenFailed = L"Failed to open object.";
inline constexpr const wchar_t* kInvalidArgument = L"Invalid argument.";
// The fold-out's message has no full stop.
inline constexpr const wchar_t* kElementOpenFailed = L"Failed to open object";

// ---------------------------------------------------------------------------
// The family template.

// What every member class T with the dual interface I has, with the family
// template or without it: its identity and rows, registration, its
// garment's runtime class, error reporting, the by-key getter and setter,
// the colour conversions, its property map, and the accessors of its rows
// (what the dual interface's accessors forward to). T gives kIdentity and,
// when its garment adds flags or colours of its own, garmentSlots().
template <class T, class I>
class WrapperMembers {
 public:
  static const WrapperIdentity& identity() { return T::kIdentity; }
  static std::span<const PropertyRow> rows() { return I::kRows; }
  static const GarmentSlots* garmentSlots() { return nullptr; }

  // Runs the member's registry script.
  static HRESULT UpdateRegistry(BOOL registering) {
    return _pAtlModule ? _pAtlModule->UpdateRegistryFromResource(identity().scriptId, registering) : E_UNEXPECTED;
  }
  // The plug-in's runtime class of the garment, by its registered name.
  static ZcRxClass* getGridClass() {
    static RuntimeClassCacheFor cache;
    return cache.get();
  }
  static HINSTANCE GetResourceInstance() { return AfxGetStaticModuleState()->m_hCurrentResourceHandle; }
  static HRESULT reportError(const wchar_t* message, REFIID iid, HRESULT code) {
    return AtlReportError(*identity().clsid, message, iid, code);
  }
  static HRESULT makeColorObject(const ZcCmColor& color, IZcadZcCmColor** object) {
    return velmora::com::makeColorObject(color, object);
  }
  static HRESULT colorFromObject(IZcadZcCmColor* object, ZcCmColor& color) {
    return velmora::com::colorFromObject(object, color);
  }
  // The category-name text the rows of the garment's own slots carry in the
  // property map (none unless the member says so).
  static constexpr UINT kOwnSlotsCategoryText = 0;
  static const ZCAD_OPMPROPMAP_ENTRY* GetOPMPropertyMap() {
    static constexpr auto kPropertyMap = propertyMapOf(I::kRows, T::kOwnSlotsCategoryText);
    return kPropertyMap.data();
  }

  // The accessors of the wrapper's entity.
  GarmentAccess access() {
    ZcDbObjectId id;
    static_cast<T*>(this)->GetObjectId(&id);
    return GarmentAccess(identity(), id, T::garmentSlots());
  }
  HRESULT getMeasurement(const wchar_t* key, double* value) { return access().getMeasurement(key, 1.0, value); }
  HRESULT putMeasurement(const wchar_t* key, double value) { return access().putMeasurement(key, 1.0, value); }
  // The dual interface's accessors, by the row of their DISPID.
  template <class V>
  HRESULT getProperty(DISPID dispid, V* value) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return access().get(*rowOf(I::kRows, dispid), value);
  }
  template <class V>
  HRESULT putProperty(DISPID dispid, V value) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return access().put(*rowOf(I::kRows, dispid), value);
  }

 private:
  static_assert(rowsInInterfaceOrder(I::kRows), "a wrapper's rows stand in the interface's order");
  struct RuntimeClassCacheFor : RuntimeClassCache {
    RuntimeClassCacheFor() : RuntimeClassCache(identity().runtimeClass) {}
  };
};

// The host's dispatch templates over the dual interface's implementation
// (the accessors forwarding to the member), then the coclass.
template <class T, const CLSID* pclsid, class I, const IID* piid, const GUID* plibid>
class IEntityDispatchImpl
    : public IZcadEntityDispatchImpl<T, pclsid, typename I::template Implementation<T>, piid, plibid>,
      public CComCoClass<T, pclsid> {};

template <class T, const CLSID* pclsid, class I, const IID* piid, const GUID* plibid>
class CCoEntityTemplate : public CComObjectRootEx<CComSingleThreadModel>,
                          public ISupportErrorInfo,
                          public IEntityDispatchImpl<T, pclsid, I, piid, plibid>,
                          public IOPMPropertyExtensionImpl<T>,
                          public IOPMPropertyExpander,
                          public IDynamicProperty,
                          public WrapperMembers<T, I> {
 public:
  BEGIN_COM_MAP(CCoEntityTemplate)
  COM_INTERFACE_ENTRY_IID(*piid, I)
  COM_INTERFACE_ENTRY2_IID(IID_IDispatch, IDispatch, I)
  COM_INTERFACE_ENTRY(ISupportErrorInfo)
  COM_INTERFACE_ENTRY(IZcadBaseObject)
  COM_INTERFACE_ENTRY(IZcadObject)
  COM_INTERFACE_ENTRY(IZcadEntity)
  COM_INTERFACE_ENTRY(IRetrieveApplication)
  COM_INTERFACE_ENTRY(IConnectionPointContainer)
  COM_INTERFACE_ENTRY(IOPMPropertyExtension)
  COM_INTERFACE_ENTRY(ICategorizeProperties)
  COM_INTERFACE_ENTRY(IPerPropertyBrowsing)
  COM_INTERFACE_ENTRY(IOPMPropertyExpander)
  COM_INTERFACE_ENTRY(IDynamicProperty)
  END_COM_MAP()

  using Members = WrapperMembers<T, I>;
  using Members::access;
  using Members::identity;

  STDMETHOD(InterfaceSupportsErrorInfo)(REFIID iid) override { return iid == *piid ? S_OK : S_FALSE; }
  HRESULT CreateNewObject(ZcDbObjectId& objectId, ZcDbObjectId& ownerId, wchar_t*) override {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return createGarment(identity(), Members::getGridClass(), objectId, ownerId);
  }

  // The palette.
  STDMETHOD(GetCategoryName)(PROPCAT category, LCID, BSTR* name) override { return categoryName(category, name); }
  STDMETHOD(GetDisplayName)(DISPID dispid, BSTR* name) override { return displayName(dispid, name); }
  STDMETHOD(GetPredefinedStrings)(DISPID dispid, CALPOLESTR* strings, CADWORD* cookies) override {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return visibilityChoices(dispid, strings, cookies);
  }
  STDMETHOD(GetPredefinedValue)(DISPID dispid, DWORD cookie, VARIANT* value) override {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return visibilityValue(dispid, cookie, value);
  }
  STDMETHOD(GetElementValue)(DISPID dispid, DWORD cookie, VARIANT* value) override {
    return access().getElementValue(dispid, cookie, value);
  }
  STDMETHOD(SetElementValue)(DISPID dispid, DWORD cookie, VARIANT value) override {
    return access().setElementValue(dispid, cookie, value);
  }
  STDMETHOD(GetElementStrings)(DISPID dispid, CALPOLESTR* strings, CADWORD* cookies) override {
    return elementStrings(dispid, strings, cookies);
  }
  STDMETHOD(GetElementGrouping)(DISPID dispid, short* grouping) override { return elementGrouping(dispid, grouping); }
  STDMETHOD(GetGroupCount)(DISPID dispid, long* count) override { return groupCount(dispid, count); }

  // IDynamicProperty: the system registers no dynamic property, so the
  // palette never asks; the answers are fixed.
  STDMETHOD(GetGUID)(GUID*) override { return E_NOTIMPL; }
  STDMETHOD(GetDisplayName)(BSTR* name) override { return fixedText(name, L"m_bstrDisplayName"); }
  STDMETHOD(IsPropertyEnabled)(IUnknown*, BOOL* enabled) override { return fixedFlag(enabled); }
  STDMETHOD(IsPropertyReadOnly)(BOOL* readOnly) override { return fixedFlag(readOnly); }
  STDMETHOD(GetDescription)(BSTR* description) override { return fixedText(description, L"TEST"); }
  STDMETHOD(GetCurrentValueName)(BSTR*) override { return E_NOTIMPL; }
  STDMETHOD(GetCurrentValueType)(VARTYPE* type) override {
    if (!type) return E_POINTER;
    *type = VT_EMPTY;
    return S_OK;
  }
  STDMETHOD(GetCurrentValueData)(IUnknown*, VARIANT* data) override {
    if (!data) return E_POINTER;
    VariantInit(data);
    return S_OK;
  }
  STDMETHOD(SetCurrentValueData)(IUnknown*, const VARIANT) override { return S_OK; }
  STDMETHOD(Connect)(IDynamicPropertyNotify* sink) override { return sink ? S_OK : E_POINTER; }
  STDMETHOD(Disconnect)() override { return S_OK; }

 private:
  static HRESULT fixedText(BSTR* out, const wchar_t* text) {
    if (!out) return E_POINTER;
    *out = SysAllocString(text);
    return S_OK;
  }
  static HRESULT fixedFlag(BOOL* out) {
    if (!out) return E_POINTER;
    *out = FALSE;
    return S_OK;
  }
};

}  // namespace velmora::com

// ---------------------------------------------------------------------------
// The row list's expansions.

#define VELMORA_ROW_TYPE_kBase VARIANT
#define VELMORA_ROW_TYPE_kNormal VARIANT
#define VELMORA_ROW_TYPE_kMeasurement double
#define VELMORA_ROW_TYPE_kFlag VARIANT_BOOL
#define VELMORA_ROW_TYPE_kVisibility VARIANT_BOOL
#define VELMORA_ROW_TYPE_kColor IZcadZcCmColor*
#define VELMORA_IF_PUT_kGetPut(...) __VA_ARGS__
#define VELMORA_IF_PUT_kGetOnly(...)

#define VELMORA_PURE_ACCESSORS(kind, name, dispid, key, scale, access, slot, category, helpGet, helpPut) \
  STDMETHOD(get_##name)(VELMORA_ROW_TYPE_##kind * pVal) = 0;                                            \
  VELMORA_IF_PUT_##access(STDMETHOD(put_##name)(VELMORA_ROW_TYPE_##kind newVal) = 0;)

#define VELMORA_FORWARD_ACCESSORS(kind, name, dispid, key, scale, access, slot, category, helpGet, helpPut) \
  STDMETHOD(get_##name)(VELMORA_ROW_TYPE_##kind * pVal) override {                                          \
    return static_cast<Impl*>(this)->getProperty(dispid, pVal);                                             \
  }                                                                                                         \
  VELMORA_IF_PUT_##access(STDMETHOD(put_##name)(VELMORA_ROW_TYPE_##kind newVal) override {                  \
    return static_cast<Impl*>(this)->putProperty(dispid, newVal);                                           \
  })

#define VELMORA_ROW_DATA(kind, name, dispid, key, scale, access, slot, category, helpGet, helpPut)         \
  ::velmora::com::PropertyRow{::velmora::com::PropertyKind::kind, L"" #name, dispid, key, scale,            \
                              ::velmora::com::Access::access, ::velmora::com::EntitySlot::slot, category, \
                              helpGet, helpPut},

// The dual interface I of a member, from its row list: the host's entity
// interface, then one get (and, unless get-only, one put) per row in row
// order. I::kRows holds the rows; I::Implementation<Impl> forwards every
// accessor to Impl::getProperty / Impl::putProperty with the row's DISPID.
#define VELMORA_WRAPPER_INTERFACE(I, ROWS)                               \
  struct I : IZcadEntity {                                               \
    ROWS(VELMORA_PURE_ACCESSORS)                                         \
    static constexpr ::velmora::com::PropertyRow kRows[] = {ROWS(VELMORA_ROW_DATA)}; \
    template <class Impl>                                                \
    struct Implementation;                                               \
                                                                         \
   protected:                                                            \
    ~I() = default;                                                      \
  };                                                                     \
  template <class Impl>                                                  \
  struct I::Implementation : I {                                         \
    ROWS(VELMORA_FORWARD_ACCESSORS)                                      \
  };
