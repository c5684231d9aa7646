// The wrapper of the plain base skirt (the plug-in's BaseSkirt, whose
// placeholder calculator keeps no measurement): the base point and normal
// in the host's category, the height ZWo (which always reads 0.0) and the
// test flag Flag. Unlike the family it is built on the ATL and host bases
// directly: it answers IZcPiPropertyDisplay but neither IPerPropertyBrowsing
// nor IDynamicProperty, names its categories with fixed English texts, and
// folds the base point out in the current user coordinate system's
// directions.
#pragma once

#include "family_rows.h"

VELMORA_WRAPPER_GUIDS(BaseSkirt_Entity, IBaseSkirt_Entity, 0x01);

#define VELMORA_BASE_SKIRT_ROWS(ROW)                                                 \
  VELMORA_POINT_ROWS(ROW, -25)                                                       \
  VELMORA_HEIGHT_ROW(ROW, ZWo)   \
  ROW(kFlag, Flag, 4, nullptr, 1.0, kGetPut, kNone, 2, L"Test VARIANT_BOOL ", L"Test VARIANT_BOOL ")

VELMORA_WRAPPER_INTERFACE(IBaseSkirt_Entity, VELMORA_BASE_SKIRT_ROWS)

class CBaseSkirt_Entity
    : public CComObjectRootEx<CComSingleThreadModel>,
      public CComCoClass<CBaseSkirt_Entity, &CLSID_BaseSkirt_Entity>,
      public ISupportErrorInfo,
      public IZcadEntityDispatchImpl<CBaseSkirt_Entity, &CLSID_BaseSkirt_Entity,
                                     IBaseSkirt_Entity::Implementation<CBaseSkirt_Entity>, &IID_IBaseSkirt_Entity,
                                     &LIBID_VelmoraDBCom>,
      public IOPMPropertyExtensionImpl<CBaseSkirt_Entity>,
      public IOPMPropertyExpander,
      public IZcPiPropertyDisplay,
      public velmora::com::WrapperMembers<CBaseSkirt_Entity, IBaseSkirt_Entity> {
 public:
  VELMORA_WRAPPER_IDENTITY(CBaseSkirt_Entity, BaseSkirt_Entity, IBaseSkirt_Entity, L"BaseSkirt.Entity.1",
                           L"BaseSkirt.Entity", L"BaseSkirt Class", L"BaseSkirt_Entity Class", 2001, L"BaseSkirt",
                           L"Failed to create skirt.");

  BEGIN_COM_MAP(CBaseSkirt_Entity)
  COM_INTERFACE_ENTRY(IBaseSkirt_Entity)
  COM_INTERFACE_ENTRY2(IDispatch, IBaseSkirt_Entity)
  COM_INTERFACE_ENTRY(ISupportErrorInfo)
  COM_INTERFACE_ENTRY(IZcadBaseObject)
  COM_INTERFACE_ENTRY(IZcadObject)
  COM_INTERFACE_ENTRY(IZcadEntity)
  COM_INTERFACE_ENTRY(IRetrieveApplication)
  COM_INTERFACE_ENTRY(IConnectionPointContainer)
  COM_INTERFACE_ENTRY(IOPMPropertyExtension)
  COM_INTERFACE_ENTRY(ICategorizeProperties)
  COM_INTERFACE_ENTRY(IZcPiPropertyDisplay)
  COM_INTERFACE_ENTRY(IOPMPropertyExpander)
  END_COM_MAP()

  STDMETHOD(InterfaceSupportsErrorInfo)(REFIID iid) override;
  // The by-key getter and setter, as the family's.
  virtual HRESULT getMeasurement(const wchar_t* key, double* value);
  virtual HRESULT putMeasurement(const wchar_t* key, double value);
  HRESULT CreateNewObject(ZcDbObjectId& objectId, ZcDbObjectId& ownerId, wchar_t* keyName) override;

  // The palette: categories 1 "Geometry" and 2 "Dynamic Grid measurements";
  // Base "my Text String" and the class "Base skirt" (DISPID 1025).
  STDMETHOD(GetCategoryName)(PROPCAT category, LCID locale, BSTR* name) override;
  STDMETHOD(GetDisplayName)(DISPID dispid, BSTR* name) override;

  // The fold-out of Base and Normal in the current user coordinate system's
  // directions; a property without elements answers S_OK with nothing.
  STDMETHOD(GetElementValue)(DISPID dispid, DWORD cookie, VARIANT* value) override;
  STDMETHOD(SetElementValue)(DISPID dispid, DWORD cookie, VARIANT value) override;
  STDMETHOD(GetElementStrings)(DISPID dispid, CALPOLESTR* strings, CADWORD* cookies) override;
  STDMETHOD(GetElementGrouping)(DISPID dispid, short* grouping) override;
  STDMETHOD(GetGroupCount)(DISPID dispid, long* count) override;

  // The custom control of property 12 is the host's text control (its
  // ProgID as the registry holds it); the palette gets nothing else.
  STDMETHOD(GetCustomPropertyCtrl)(VARIANT id, LCID locale, BSTR* progId) override;
  STDMETHOD(GetPropertyIcon)(VARIANT, IUnknown**) override { return E_NOTIMPL; }
  STDMETHOD(GetPropTextColor)(VARIANT, DWORD*) override { return E_NOTIMPL; }
  STDMETHOD(IsFullView)(VARIANT, VARIANT_BOOL*, DWORD*) override { return E_NOTIMPL; }
  STDMETHOD(GetPropertyWeight)(VARIANT, long*) override { return E_NOTIMPL; }
};
