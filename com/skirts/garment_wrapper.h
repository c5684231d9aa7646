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
// per property (banana_skirt_entity.h is one),
// with the columns kind, property name, DISPID, the measurement key the
// accessors pass, the scale between the client's value and the entity's
// (client = entity x scale), whether the property has a put, the entity
// state a visibility or colour row binds to, the palette category and the
// help strings of the get and the put. From that one list come the dual
// interface's accessors in their order (VELMORA_WRAPPER_INTERFACE), the
// type information (the server's type library), the property map and the
// dispatch, so that the interface and the type library agree by
// construction. The rows stand in the interface's order: Base, Normal, the
// measurements, the visibility flags and the colours, each group by
// ascending DISPID (checked when the interface is declared).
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

enum class PropertyKind { kBase, kNormal, kMeasurement, kVisibility, kColor };
enum class Access { kGetPut, kGetOnly };
// The entity state a visibility or colour row reaches: a layer of
// DynamicGridEnt. A member whose garment adds flags or colours of its own
// (through operations of its own class) adds slots for them; the accessors
// of such a slot open the entity as the garment's own class (getGridClass).
// kLayer4: the fourth (sleeve) layer of the tops that have one
// (FourthLayerGrid in dynamic_grid.h); the get of its flag, unlike the
// layers', takes the document lock and reports a failure with error
// information.
enum class EntitySlot { kNone, kLayer1, kLayer2, kLayer3, kLayer4 };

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
      case PropertyKind::kMeasurement: return 2;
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
// other field the same, but that the rows of the fourth layer name their
// category's text as well), ended by an empty row.
template <std::size_t N>
constexpr std::array<ZCAD_OPMPROPMAP_ENTRY, N + 1> propertyMapOf(const PropertyRow (&rows)[N]) {
  std::array<ZCAD_OPMPROPMAP_ENTRY, N + 1> map{};
  for (std::size_t i = 0; i < N; ++i) {
    map[i].dispId = rows[i].dispid;
    map[i].ctgId = rows[i].category;
    if (rows[i].slot == EntitySlot::kLayer4) map[i].nCtgNameId = kLayersCategoryText;
  }
  return map;
}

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

// The accessors of one wrapper object. garmentClass gives the runtime class
// of the member's garment, which the accessors of its own slots open as.
class GarmentAccess {
 public:
  using ClassOf = ZcRxClass* (*)();
  GarmentAccess(const WrapperIdentity& identity, const ZcDbObjectId& objectId, ClassOf garmentClass)
      : identity_(identity), objectId_(objectId), garmentClass_(garmentClass) {}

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
  // The palette's fold-out of Base (DISPID 1) and Normal (DISPID 2).
  HRESULT getElementValue(DISPID dispid, DWORD cookie, VARIANT* value) const;
  HRESULT setElementValue(DISPID dispid, DWORD cookie, const VARIANT& value) const;

 private:
  HRESULT fail(const wchar_t* message, HRESULT code) const { return reportError(identity_, message, code); }
  HRESULT getPoint(bool base, VARIANT* value) const;
  HRESULT putPoint(bool base, const VARIANT& value) const;
  // The class an accessor of the slot opens the entity as.
  ClassOf classFor(EntitySlot slot) const;
  const WrapperIdentity& identity_;
  ZcDbObjectId objectId_;
  ClassOf garmentClass_;
};

// The family's palette answers (texts from the language pack).
HRESULT categoryName(PROPCAT category, BSTR* name);
HRESULT displayName(DISPID dispid, BSTR* name);
HRESULT visibilityChoices(DISPID dispid, CALPOLESTR* strings, CADWORD* cookies);
HRESULT visibilityValue(DISPID dispid, DWORD cookie, VARIANT* value);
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
                          public IDynamicProperty {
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

  static const WrapperIdentity& identity() { return T::kIdentity; }
  static std::span<const PropertyRow> rows() { return I::kRows; }

  // Runs the member's registry script.
  static HRESULT UpdateRegistry(BOOL registering) {
    return _pAtlModule ? _pAtlModule->UpdateRegistryFromResource(identity().scriptId, registering) : E_UNEXPECTED;
  }
  STDMETHOD(InterfaceSupportsErrorInfo)(REFIID iid) override { return iid == *piid ? S_OK : S_FALSE; }

  // The plug-in's runtime class of the garment, by its registered name.
  static ZcRxClass* getGridClass() {
    static RuntimeClassCacheFor cache;
    return cache.get();
  }
  HRESULT CreateNewObject(ZcDbObjectId& objectId, ZcDbObjectId& ownerId, wchar_t*) override {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return createGarment(identity(), getGridClass(), objectId, ownerId);
  }
  static HINSTANCE GetResourceInstance() { return AfxGetStaticModuleState()->m_hCurrentResourceHandle; }
  static HRESULT reportError(const wchar_t* message, REFIID iid, HRESULT code) {
    return AtlReportError(*pclsid, message, iid, code);
  }
  HRESULT getMeasurement(const wchar_t* key, double* value) { return access().getMeasurement(key, 1.0, value); }
  HRESULT putMeasurement(const wchar_t* key, double value) { return access().putMeasurement(key, 1.0, value); }
  static HRESULT makeColorObject(const ZcCmColor& color, IZcadZcCmColor** object) {
    return velmora::com::makeColorObject(color, object);
  }
  static HRESULT colorFromObject(IZcadZcCmColor* object, ZcCmColor& color) {
    return velmora::com::colorFromObject(object, color);
  }

  // The accessors of the dual interface, by the row of their DISPID.
  HRESULT getProperty(DISPID dispid, double* value) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    const PropertyRow& r = row(dispid);
    return access().getMeasurement(r.key, r.scale, value);
  }
  HRESULT putProperty(DISPID dispid, double value) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    const PropertyRow& r = row(dispid);
    return access().putMeasurement(r.key, r.scale, value);
  }
  HRESULT getProperty(DISPID dispid, VARIANT* value) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return row(dispid).kind == PropertyKind::kBase ? access().getBase(value) : access().getNormal(value);
  }
  HRESULT putProperty(DISPID dispid, const VARIANT& value) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return row(dispid).kind == PropertyKind::kBase ? access().putBase(value) : access().putNormal(value);
  }
  HRESULT getProperty(DISPID dispid, VARIANT_BOOL* value) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return access().getVisible(row(dispid).slot, value);
  }
  HRESULT putProperty(DISPID dispid, VARIANT_BOOL value) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return access().putVisible(row(dispid).slot, value);
  }
  HRESULT getProperty(DISPID dispid, IZcadZcCmColor** value) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return access().getColor(row(dispid).slot, value);
  }
  HRESULT putProperty(DISPID dispid, IZcadZcCmColor* value) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return access().putColor(row(dispid).slot, value);
  }

  // The palette.
  static const ZCAD_OPMPROPMAP_ENTRY* GetOPMPropertyMap() { return kPropertyMap.data(); }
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
  static_assert(rowsInInterfaceOrder(I::kRows), "a wrapper's rows stand in the interface's order");
  static constexpr auto kPropertyMap = propertyMapOf(I::kRows);

  struct RuntimeClassCacheFor : RuntimeClassCache {
    RuntimeClassCacheFor() : RuntimeClassCache(identity().runtimeClass) {}
  };
  GarmentAccess access() { return GarmentAccess(identity(), this->m_objId, &getGridClass); }
  static const PropertyRow& row(DISPID dispid) { return *rowOf(I::kRows, dispid); }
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
