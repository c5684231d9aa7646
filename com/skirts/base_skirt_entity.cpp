// The base skirt's wrapper: see base_skirt_entity.h.
#include "base_skirt_entity.h"

namespace {
using velmora::com::ElementFrame;
}  // namespace

STDMETHODIMP CBaseSkirt_Entity::InterfaceSupportsErrorInfo(REFIID iid) {
  return iid == IID_IBaseSkirt_Entity ? S_OK : S_FALSE;
}

HRESULT CBaseSkirt_Entity::getMeasurement(const wchar_t* key, double* value) {
  // The qualified name is needed: unqualified, the call would find this method again and recurse
  // without end.
  return WrapperMembers::getMeasurement(key, value);
}

HRESULT CBaseSkirt_Entity::putMeasurement(const wchar_t* key, double value) {
  return WrapperMembers::putMeasurement(key, value);
}

HRESULT CBaseSkirt_Entity::CreateNewObject(ZcDbObjectId& objectId, ZcDbObjectId& ownerId, wchar_t*) {
  // Switches MFC to this module's state until the method returns, so it must stand before the
  // runtime class lookup and the creation.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return velmora::com::createGarment(kIdentity, getGridClass(), objectId, ownerId);
}

STDMETHODIMP CBaseSkirt_Entity::GetCategoryName(PROPCAT category, LCID, BSTR* name) {
  // The category is tested before the pointer, so category 4 with a null name gives S_FALSE, not
  // E_POINTER.
  if (category != 1 && category != 2) return S_FALSE;
  if (!name) return E_POINTER;
  *name = SysAllocString(category == 1 ? L"Geometry" : L"Dynamic Grid measurements");
  return S_OK;
}

STDMETHODIMP CBaseSkirt_Entity::GetDisplayName(DISPID dispid, BSTR* name) {
  return velmora::com::baseOnlyDisplayName(dispid, L"Base skirt", name);
}

STDMETHODIMP CBaseSkirt_Entity::GetElementValue(DISPID dispid, DWORD cookie, VARIANT* value) {
  if (!value) return E_POINTER;
  // Only Base (1) and Normal (2) fold out; Flag (4), for one, gets VT_EMPTY and the entity is not
  // opened.
  if (dispid != 1 && dispid != 2) {
    VariantInit(value);  // no elements: nothing to give
    return S_OK;
  }
  return access().getElementValue(dispid, cookie, value, ElementFrame::kUserDirections);
}

STDMETHODIMP CBaseSkirt_Entity::SetElementValue(DISPID dispid, DWORD cookie, VARIANT value) {
  return access().setElementValue(dispid, cookie, value, ElementFrame::kUserDirections);
}

STDMETHODIMP CBaseSkirt_Entity::GetElementStrings(DISPID dispid, CALPOLESTR* strings, CADWORD* cookies) {
  return velmora::com::elementStrings(dispid, strings, cookies);
}

STDMETHODIMP CBaseSkirt_Entity::GetElementGrouping(DISPID dispid, short* grouping) {
  return velmora::com::elementGrouping(dispid, grouping);
}

STDMETHODIMP CBaseSkirt_Entity::GetGroupCount(DISPID dispid, long* count) {
  return velmora::com::groupCount(dispid, count);
}

STDMETHODIMP CBaseSkirt_Entity::GetCustomPropertyCtrl(VARIANT id, LCID, BSTR* progId) {
  if (!progId) return E_POINTER;
  *progId = nullptr;
  VARIANT number;
  VariantInit(&number);
  // The id may arrive in any type that converts to a long: the string "12" passes as the number 12
  // does. The converted VT_I4 owns no memory, so it needs no VariantClear.
  if (FAILED(VariantChangeType(&number, &id, 0, VT_I4)) || number.lVal != 12) return E_NOTIMPL;
  LPOLESTR registered = nullptr;
  const HRESULT hr = ProgIDFromCLSID(CLSID_ZcPiPropertyEditText, &registered);
  // The caller's pointer is still null here, so a failed lookup leaves it nothing to free.
  if (FAILED(hr)) return hr;
  *progId = SysAllocString(registered);
  // ProgIDFromCLSID allocates with the COM task allocator, while the caller frees a BSTR, hence
  // the copy before this release.
  CoTaskMemFree(registered);
  return S_OK;
}
