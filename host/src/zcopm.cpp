// The host's Properties palette: the functions over a property map and the
// palette's reading of an object (see zcopm.h).
#include "zcopm.h"

#include <algorithm>

#include "win_text.h"

namespace {

// Serves a property palette from two sides. The ZcOpm functions answer an object's questions from
// a table with one row per property, all finding their row through rowOf. On the other side,
// readPalette queries an object for its type information and optional palette interfaces and
// builds categories of properties with their values, while setPaletteElement writes one element
// back by its name. Values in a palette are VARIANTs that may own memory, which clearPalette gives
// back.
const ZCAD_OPMPROPMAP_ENTRY* rowOf(const ZCAD_OPMPROPMAP_ENTRY* map, DISPID member) {
  // A row with dispId 0 ends the table, so member 0 is never found. A null map acts as an empty
  // one.
  for (const ZCAD_OPMPROPMAP_ENTRY* row = map; row && row->dispId != 0; ++row) {
    if (row->dispId == member) return row;
  }
  return nullptr;
}

// Returns a reference the caller must release, or null when the object answers anything but S_OK.
template <class Interface>
Interface* queried(IUnknown* object, const IID& iid) {
  Interface* found = nullptr;
  if (object->QueryInterface(iid, reinterpret_cast<void**>(&found)) != S_OK) return nullptr;
  return found;
}

// The strings are freed one by one as BSTRs, the two arrays as task memory. Both structures end up
// empty, so no freed pointer is left behind.
void freeStrings(CALPOLESTR& strings, CADWORD& cookies) {
  for (ULONG i = 0; i < strings.cElems; ++i) SysFreeString(strings.pElems[i]);
  CoTaskMemFree(strings.pElems);
  CoTaskMemFree(cookies.pElems);
  strings = CALPOLESTR{};
  cookies = CADWORD{};
}

// The length comes from the BSTR itself, so NULs inside the text survive.
std::wstring bstrText(BSTR text) { return text ? std::wstring(text, SysStringLen(text)) : std::wstring(); }

}  // namespace

HRESULT ZcOpmMapPropertyToCategory(const ZCAD_OPMPROPMAP_ENTRY* map, DISPID member, PROPCAT* category) {
  if (!category) return E_POINTER;
  const ZCAD_OPMPROPMAP_ENTRY* row = rowOf(map, member);
  if (!row) return E_NOTIMPL;
  *category = row->ctgId;
  return S_OK;
}

// Having a row is what makes a property editable here; for other members the E_NOTIMPL leaves the
// decision to the caller.
HRESULT ZcOpmEditable(const ZCAD_OPMPROPMAP_ENTRY* map, DISPID member, BOOL* editable) {
  if (!editable) return E_POINTER;
  if (!rowOf(map, member)) return E_NOTIMPL;
  *editable = TRUE;
  return S_OK;
}

HRESULT ZcOpmShowProperty(const ZCAD_OPMPROPMAP_ENTRY* map, DISPID member, BOOL* show) {
  if (!show) return E_POINTER;
  if (!rowOf(map, member)) return E_NOTIMPL;
  *show = TRUE;
  return S_OK;
}

HRESULT ZcOpmGetDisplayString(const ZCAD_OPMPROPMAP_ENTRY* map, DISPID member, BSTR* text) {
  if (!text) return E_POINTER;
  const ZCAD_OPMPROPMAP_ENTRY* row = rowOf(map, member);
  // A missing row, a null list and an empty list all give S_FALSE, with text left unwritten.
  if (!row || !row->predefinedStrings || !*row->predefinedStrings) return S_FALSE;
  *text = SysAllocString(row->predefinedStrings);
  return S_OK;
}

HRESULT ZcOpmMapPropertyToPage(const ZCAD_OPMPROPMAP_ENTRY* map, DISPID member, CLSID* page) {
  if (!page) return E_POINTER;
  const ZCAD_OPMPROPMAP_ENTRY* row = rowOf(map, member);
  *page = row && row->pclsidPropPage ? *row->pclsidPropPage : CLSID_NULL;
  return *page == CLSID_NULL ? PERPROP_E_NOPAGEAVAILABLE : S_OK;
}

// The cookie is the zero-based position in the semicolon-separated list. With "Red;Green;Blue" and
// cookie 1, the loop finds the separator at 3 and sets start to 4; the next one is at 9, so the
// choice is the five characters "Green". Cookie 3 runs out of separators and gives E_INVALIDARG.
HRESULT ZcOpmGetPredefinedValue(const ZCAD_OPMPROPMAP_ENTRY* map, DISPID member, DWORD cookie, VARIANT* value) {
  if (!value) return E_POINTER;
  const ZCAD_OPMPROPMAP_ENTRY* row = rowOf(map, member);
  if (!row || !row->predefinedStrings || !*row->predefinedStrings) return E_NOTIMPL;
  const std::wstring choices = row->predefinedStrings;
  std::size_t start = 0;
  for (DWORD k = 0; k < cookie; ++k) {
    start = choices.find(L';', start);
    if (start == std::wstring::npos) return E_INVALIDARG;
    ++start;
  }
  const std::size_t end = choices.find(L';', start);
  const std::wstring choice = choices.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
  VariantInit(value);
  value->vt = VT_BSTR;
  value->bstrVal = SysAllocString(choice.c_str());
  return S_OK;
}

namespace zchost {

std::wstring hostCategoryName(PROPCAT category) { return category == -25 ? L"Geometry" : L"General"; }

void clearPalette(std::vector<PaletteCategory>& palette) {
  // VariantClear must run before the entries are dropped, as a value may own a string or an object
  // reference.
  for (PaletteCategory& c : palette) {
    for (PaletteProperty& p : c.properties) {
      VariantClear(&p.value);
      for (PaletteElement& e : p.elements) VariantClear(&e.value);
    }
  }
  palette.clear();
}

HRESULT readPalette(IUnknown* object, std::vector<PaletteCategory>& palette) {
  palette.clear();
  if (!object) return E_POINTER;
  IDispatch* dispatch = queried<IDispatch>(object, IID_IDispatch);
  if (!dispatch) return E_NOINTERFACE;
  ITypeInfo* info = nullptr;
  HRESULT hr = dispatch->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info);
  if (FAILED(hr)) {
    dispatch->Release();
    return hr;
  }
  // These three interfaces are optional. A null pointer makes the code below fall back to its
  // defaults.
  auto* categorize = queried<ICategorizeProperties>(object, IID_ICategorizeProperties);
  auto* extension = queried<IOPMPropertyExtension>(object, IID_IOPMPropertyExtension);
  auto* expander = queried<IOPMPropertyExpander>(object, IID_IOPMPropertyExpander);

  TYPEATTR* attributes = nullptr;
  info->GetTypeAttr(&attributes);
  // The properties with a get, and whether they have a put, in type order.
  std::vector<std::pair<MEMBERID, bool>> members;
  for (UINT i = 0; i < attributes->cFuncs; ++i) {
    FUNCDESC* f = nullptr;
    if (FAILED(info->GetFuncDesc(i, &f))) continue;
    // The get and the put of a property are separate functions with the same member id. A get and
    // a put for id 5 therefore merge into one entry (5, true), at the place of the first.
    auto known = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.first == f->memid; });
    if (known == members.end()) {
      members.emplace_back(f->memid, false);
      known = members.end() - 1;
    }
    if (f->invkind == INVOKE_PROPERTYPUT || f->invkind == INVOKE_PROPERTYPUTREF) known->second = true;
    info->ReleaseFuncDesc(f);
  }
  info->ReleaseTypeAttr(attributes);

  for (const auto& [member, hasPut] : members) {
    BOOL show = TRUE;
    // Only a clear S_OK with a false answer hides the property; an error from the extension leaves
    // it shown.
    if (extension && extension->ShowProperty(member, &show) == S_OK && !show) continue;
    PaletteProperty p;
    p.member = member;
    BSTR name = nullptr;
    if (extension && extension->GetDisplayName(member, &name) == S_OK && name) {
      p.name = bstrText(name);
    } else {
      // The extension may have set a string without returning S_OK. It is freed before the type
      // information's name takes its place; freeing null does nothing.
      SysFreeString(name);
      name = nullptr;
      info->GetDocumentation(member, &name, nullptr, nullptr, nullptr);
      p.name = bstrText(name);
    }
    SysFreeString(name);
    BOOL editable = TRUE;
    p.editable = hasPut && !(extension && extension->Editable(member, &editable) == S_OK && !editable);
    VariantInit(&p.value);
    DISPPARAMS none{};
    // A failed read does not drop the property: the result code is kept beside the value.
    p.valueResult = dispatch->Invoke(member, GUID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none,
                                     &p.value, nullptr, nullptr);
    if (expander) {
      CALPOLESTR strings;
      CADWORD cookies;
      if (expander->GetElementStrings(member, &strings, &cookies) == S_OK) {
        // String i belongs to cookie i, so the walk stops at the shorter array.
        for (ULONG i = 0; i < strings.cElems && i < cookies.cElems; ++i) {
          PaletteElement e{bstrText(strings.pElems[i]), {}};
          VariantInit(&e.value);
          expander->GetElementValue(member, cookies.pElems[i], &e.value);
          p.elements.push_back(std::move(e));
        }
        freeStrings(strings, cookies);
      }
    }
    PROPCAT category = 0;  // the host's general category for a property the object does not place
    // Reset to 0 on any other result, since the object may have written to category before
    // refusing.
    if (categorize && categorize->MapPropertyToCategory(member, &category) != S_OK) category = 0;
    auto c =
        std::find_if(palette.begin(), palette.end(), [&](const PaletteCategory& k) { return k.category == category; });
    if (c == palette.end()) {
      PaletteCategory added;
      added.category = category;
      BSTR categoryName = nullptr;
      if (categorize && categorize->GetCategoryName(category, LOCALE_USER_DEFAULT, &categoryName) == S_OK) {
        added.name = bstrText(categoryName);
      } else {
        added.name = hostCategoryName(category);
      }
      SysFreeString(categoryName);
      palette.push_back(std::move(added));
      // push_back may move the vector's storage, so the iterator is taken anew.
      c = palette.end() - 1;
    }
    c->properties.push_back(std::move(p));
  }
  // The function has no return between the interface queries and this point; an early exit added
  // there must release the same pointers.
  if (categorize) categorize->Release();
  if (extension) extension->Release();
  if (expander) expander->Release();
  info->Release();
  dispatch->Release();
  return S_OK;
}

HRESULT setPaletteElement(IUnknown* object, DISPID member, const std::wstring& element, const std::wstring& text) {
  if (!object) return E_POINTER;
  auto* expander = queried<IOPMPropertyExpander>(object, IID_IOPMPropertyExpander);
  if (!expander) return E_NOINTERFACE;
  CALPOLESTR strings;
  CADWORD cookies;
  // This result stands when the member has no elements or none bears the given name.
  HRESULT hr = DISP_E_MEMBERNOTFOUND;
  if (expander->GetElementStrings(member, &strings, &cookies) == S_OK) {
    for (ULONG i = 0; i < strings.cElems && i < cookies.cElems; ++i) {
      // Names match without regard to case, and the first match ends the search.
      if (!detail::equalNoCase(bstrText(strings.pElems[i]), element)) continue;
      VARIANT typed;
      VariantInit(&typed);
      typed.vt = VT_BSTR;
      typed.bstrVal = SysAllocString(text.c_str());
      hr = expander->SetElementValue(member, cookies.pElems[i], typed);
      // Frees the string made above; under COM rules the object copies whatever it wants to keep
      // of an input argument.
      VariantClear(&typed);
      break;
    }
    freeStrings(strings, cookies);
  }
  expander->Release();
  return hr;
}

}  // namespace zchost
