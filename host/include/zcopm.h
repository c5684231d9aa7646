// The host's Properties palette as far as the garment wrappers meet it: the
// palette interfaces an automation object answers (ICategorizeProperties,
// IOPMPropertyExtension, IPerPropertyBrowsing, IOPMPropertyExpander,
// IDynamicProperty), the property map with the host's functions over it,
// the host's template IOPMPropertyExtensionImpl, and the palette itself
// (zchost::readPalette, zchost::setPaletteElement), which asks an object
// what the host's palette would show.
#pragma once

#include <string>
#include <vector>

#include "zcatl.h"

using PROPCAT = LONG;

// Counted arrays in task memory (the caller frees the array and its strings).
struct CALPOLESTR {
  ULONG cElems = 0;
  LPOLESTR* pElems = nullptr;
};
struct CADWORD {
  ULONG cElems = 0;
  DWORD* pElems = nullptr;
};

constexpr HRESULT PERPROP_E_NOPAGEAVAILABLE = static_cast<HRESULT>(0x80040200u);

inline constexpr IID IID_IPerPropertyBrowsing{
    0x376BD3AA, 0x3845, 0x101B, {0x84, 0xED, 0x08, 0x00, 0x2B, 0x2E, 0xC7, 0x13}};
// {5C0E1A10-7D11-4A42-8C3B-21A0E7F00001} and on: the host's palette interfaces.
inline constexpr IID IID_ICategorizeProperties{
    0x5C0E1A10, 0x7D11, 0x4A42, {0x8C, 0x3B, 0x21, 0xA0, 0xE7, 0xF0, 0x00, 0x01}};
inline constexpr IID IID_IOPMPropertyExtension{
    0x5C0E1A10, 0x7D11, 0x4A42, {0x8C, 0x3B, 0x21, 0xA0, 0xE7, 0xF0, 0x00, 0x02}};
inline constexpr IID IID_IOPMPropertyExpander{
    0x5C0E1A10, 0x7D11, 0x4A42, {0x8C, 0x3B, 0x21, 0xA0, 0xE7, 0xF0, 0x00, 0x03}};
inline constexpr IID IID_IDynamicProperty{0x5C0E1A10, 0x7D11, 0x4A42, {0x8C, 0x3B, 0x21, 0xA0, 0xE7, 0xF0, 0x00, 0x04}};
inline constexpr IID IID_IDynamicPropertyNotify{
    0x5C0E1A10, 0x7D11, 0x4A42, {0x8C, 0x3B, 0x21, 0xA0, 0xE7, 0xF0, 0x00, 0x05}};
inline constexpr IID IID_IZcPiPropertyDisplay{
    0x5C0E1A10, 0x7D11, 0x4A42, {0x8C, 0x3B, 0x21, 0xA0, 0xE7, 0xF0, 0x00, 0x06}};

struct ICategorizeProperties : IUnknown {
  STDMETHOD(MapPropertyToCategory)(DISPID member, PROPCAT* category) = 0;
  // S_FALSE: the host names the category itself.
  STDMETHOD(GetCategoryName)(PROPCAT category, LCID locale, BSTR* name) = 0;

 protected:
  ~ICategorizeProperties() = default;
};

struct IOPMPropertyExtension : IUnknown {
  // S_FALSE: the palette shows the type library's name.
  STDMETHOD(GetDisplayName)(DISPID member, BSTR* name) = 0;
  STDMETHOD(Editable)(DISPID member, BOOL* editable) = 0;
  STDMETHOD(ShowProperty)(DISPID member, BOOL* show) = 0;

 protected:
  ~IOPMPropertyExtension() = default;
};

struct IPerPropertyBrowsing : IUnknown {
  // S_FALSE: the palette shows the value itself.
  STDMETHOD(GetDisplayString)(DISPID member, BSTR* text) = 0;
  STDMETHOD(MapPropertyToPage)(DISPID member, CLSID* page) = 0;
  STDMETHOD(GetPredefinedStrings)(DISPID member, CALPOLESTR* strings, CADWORD* cookies) = 0;
  STDMETHOD(GetPredefinedValue)(DISPID member, DWORD cookie, VARIANT* value) = 0;

 protected:
  ~IPerPropertyBrowsing() = default;
};

// A property that folds out into elements (a point into its coordinates).
struct IOPMPropertyExpander : IUnknown {
  STDMETHOD(GetElementValue)(DISPID member, DWORD cookie, VARIANT* value) = 0;
  STDMETHOD(SetElementValue)(DISPID member, DWORD cookie, VARIANT value) = 0;
  STDMETHOD(GetElementStrings)(DISPID member, CALPOLESTR* strings, CADWORD* cookies) = 0;
  STDMETHOD(GetElementGrouping)(DISPID member, short* grouping) = 0;
  STDMETHOD(GetGroupCount)(DISPID member, long* count) = 0;

 protected:
  ~IOPMPropertyExpander() = default;
};

// How the palette presents a property beyond its value (the property named
// by its DISPID in a VARIANT): the ProgID of a custom control that edits it,
// an icon, the text colour, whether it takes the palette's full width, and
// its weight in the ordering.
struct IZcPiPropertyDisplay : IUnknown {
  STDMETHOD(GetCustomPropertyCtrl)(VARIANT id, LCID locale, BSTR* progId) = 0;
  STDMETHOD(GetPropertyIcon)(VARIANT id, IUnknown** icon) = 0;
  STDMETHOD(GetPropTextColor)(VARIANT id, DWORD* color) = 0;
  STDMETHOD(IsFullView)(VARIANT id, VARIANT_BOOL* visible, DWORD* integralHeight) = 0;
  STDMETHOD(GetPropertyWeight)(VARIANT id, long* weight) = 0;

 protected:
  ~IZcPiPropertyDisplay() = default;
};

// The host's own palette control for a plain text value, whose ProgID an
// object may name as a property's custom control.
// {5C0E1A10-7D11-4A42-8C3B-21A0E7F00101}
inline constexpr CLSID CLSID_ZcPiPropertyEditText{
    0x5C0E1A10, 0x7D11, 0x4A42, {0x8C, 0x3B, 0x21, 0xA0, 0xE7, 0xF0, 0x01, 0x01}};

struct IDynamicProperty;

struct IDynamicPropertyNotify : IUnknown {
  STDMETHOD(OnChanged)(IDynamicProperty* property) = 0;
  STDMETHOD(GetCurrentSelectionSet)(VARIANT* selection) = 0;

 protected:
  ~IDynamicPropertyNotify() = default;
};

struct IDynamicProperty : IUnknown {
  STDMETHOD(GetGUID)(GUID* id) = 0;
  STDMETHOD(GetDisplayName)(BSTR* name) = 0;
  STDMETHOD(IsPropertyEnabled)(IUnknown* object, BOOL* enabled) = 0;
  STDMETHOD(IsPropertyReadOnly)(BOOL* readOnly) = 0;
  STDMETHOD(GetDescription)(BSTR* description) = 0;
  STDMETHOD(GetCurrentValueName)(BSTR* name) = 0;
  STDMETHOD(GetCurrentValueType)(VARTYPE* type) = 0;
  STDMETHOD(GetCurrentValueData)(IUnknown* object, VARIANT* data) = 0;
  STDMETHOD(SetCurrentValueData)(IUnknown* object, const VARIANT data) = 0;
  STDMETHOD(Connect)(IDynamicPropertyNotify* sink) = 0;
  STDMETHOD(Disconnect)() = 0;

 protected:
  ~IDynamicProperty() = default;
};

// ---------------------------------------------------------------------------
// The property map: one row per property the palette shows, ended by an
// all-empty row (dispId 0).

struct ZCAD_OPMPROPMAP_ENTRY {
  UINT nDisplayNameId = 0;  // text id of the display name, 0: none
  DISPID dispId = 0;
  PROPCAT ctgId = 0;
  UINT nCtgNameId = 0;  // text id of the category's name, 0: none
  DWORD nElementCount = 0;
  UINT nElementStrId = 0;
  const wchar_t* predefinedStrings = L"";
  const CLSID* pclsidPropPage = &CLSID_NULL;
  const IID* pIID = &IID_IDispatch;
};

// The host's answers over a property map: S_OK for a DISPID of the map (its
// category; editable and shown), E_NOTIMPL for any other (the host decides).
HRESULT ZcOpmMapPropertyToCategory(const ZCAD_OPMPROPMAP_ENTRY* map, DISPID member, PROPCAT* category);
HRESULT ZcOpmEditable(const ZCAD_OPMPROPMAP_ENTRY* map, DISPID member, BOOL* editable);
HRESULT ZcOpmShowProperty(const ZCAD_OPMPROPMAP_ENTRY* map, DISPID member, BOOL* show);
// S_FALSE: the map gives no display string (the palette shows the value).
HRESULT ZcOpmGetDisplayString(const ZCAD_OPMPROPMAP_ENTRY* map, DISPID member, BSTR* text);
// PERPROP_E_NOPAGEAVAILABLE with the null class id when the row names no page.
HRESULT ZcOpmMapPropertyToPage(const ZCAD_OPMPROPMAP_ENTRY* map, DISPID member, CLSID* page);
// The value of a predefined choice: the row's predefined strings, separated
// by ';', give the choices, and the cookie-th of them is the value (a
// VT_BSTR; E_INVALIDARG for a cookie of no choice). E_NOTIMPL when the map
// has no row of the member or its row names no predefined strings.
HRESULT ZcOpmGetPredefinedValue(const ZCAD_OPMPROPMAP_ENTRY* map, DISPID member, DWORD cookie, VARIANT* value);

// The host's palette extension of a class T over its property map
// (T::GetOPMPropertyMap, T::GetResourceInstance). The category name,
// display name and predefined values are T's to answer: by default none.
template <class T>
class IOPMPropertyExtensionImpl : public ICategorizeProperties,
                                  public IPerPropertyBrowsing,
                                  public IOPMPropertyExtension {
 public:
  STDMETHOD(MapPropertyToCategory)(DISPID member, PROPCAT* category) override {
    return ZcOpmMapPropertyToCategory(T::GetOPMPropertyMap(), member, category);
  }
  STDMETHOD(GetCategoryName)(PROPCAT, LCID, BSTR*) override { return S_FALSE; }
  STDMETHOD(GetDisplayName)(DISPID, BSTR*) override { return S_FALSE; }
  STDMETHOD(Editable)(DISPID member, BOOL* editable) override {
    return ZcOpmEditable(T::GetOPMPropertyMap(), member, editable);
  }
  STDMETHOD(ShowProperty)(DISPID member, BOOL* show) override {
    return ZcOpmShowProperty(T::GetOPMPropertyMap(), member, show);
  }
  STDMETHOD(GetDisplayString)(DISPID member, BSTR* text) override {
    return ZcOpmGetDisplayString(T::GetOPMPropertyMap(), member, text);
  }
  STDMETHOD(MapPropertyToPage)(DISPID member, CLSID* page) override {
    return ZcOpmMapPropertyToPage(T::GetOPMPropertyMap(), member, page);
  }
  STDMETHOD(GetPredefinedStrings)(DISPID, CALPOLESTR*, CADWORD*) override { return E_NOTIMPL; }
  STDMETHOD(GetPredefinedValue)(DISPID, DWORD, VARIANT*) override { return E_NOTIMPL; }
};

// ---------------------------------------------------------------------------
// The palette.

namespace zchost {

struct PaletteElement {
  std::wstring name;
  VARIANT value;  // owned: cleared with the palette
};

struct PaletteProperty {
  DISPID member = 0;
  std::wstring name;  // what the palette shows: the display name, else the type library's
  VARIANT value;      // owned
  HRESULT valueResult = S_OK;  // the get's answer (the value is empty on failure)
  bool editable = true;
  std::vector<PaletteElement> elements;
};

struct PaletteCategory {
  PROPCAT category = 0;
  std::wstring name;
  std::vector<PaletteProperty> properties;
};

// What the palette shows for the object: its categories in the order their
// first property comes, each with its name (the object's, else the host's
// own) and its properties in the order of the type information. A
// property is read through IDispatch; one the object does not show
// (ShowProperty FALSE) is left out; one is read-only when the object says
// it is not editable or its type information has no put. The caller frees
// the values with clearPalette.
HRESULT readPalette(IUnknown* object, std::vector<PaletteCategory>& palette);
void clearPalette(std::vector<PaletteCategory>& palette);
// The name the host gives a category the object does not name.
std::wstring hostCategoryName(PROPCAT category);
// The palette's edit of one element of a fold-out property: the element is
// found by its name (without regard to case) among the object's element
// strings and set to the text typed (a VT_BSTR); DISP_E_MEMBERNOTFOUND when
// the property has no such element.
HRESULT setPaletteElement(IUnknown* object, DISPID member, const std::wstring& element, const std::wstring& text);

}  // namespace zchost
