// The wrapper of the base skirt by the Muller method (the plug-in's
// BaseSkirt_Muller): its twelve measurements, each under its own name, the
// base point and normal in the host's category, and the three layers. Its
// palette names only Base and offers no choices for the layers' flags.
#pragma once

#include "family_rows.h"

VELMORA_WRAPPER_GUIDS(BaseSkirtMullerEntity, IBaseSkirtMullerEntity, 0x02);

#define VELMORA_MULLER_SKIRT_ROWS(ROW)                                                                        \
  VELMORA_POINT_ROWS(ROW, -25)                                                                                \
  VELMORA_HEIGHT_ROW(ROW, ZWo)                            \
  VELMORA_MEASUREMENT_ROW(ROW, ot, 4, L"ot", L"obwód pasa")                                                   \
  VELMORA_MEASUREMENT_ROW(ROW, obt, 5, L"obt", L"obwód bioder z uwzględnieniem wypukłości brzucha")           \
  VELMORA_MEASUREMENT_ROW(ROW, TB, 6, L"TB",                                                                  \
                          L"wysokość linii bioder (od linii talii); zakres wskazany przez Autora 200-220mm") \
  VELMORA_MEASUREMENT_ROW(ROW, TD, 7, L"TD", L"długość wyrobu odzieżowego")                                   \
  VELMORA_MEASUREMENT_ROW(ROW, dzp, 8, L"dzp", L"długość zaszewki w przodzie; zakres wskazany przez Autora 60-80mm") \
  VELMORA_MEASUREMENT_ROW(ROW, dzt, 9, L"dzt", L"długość zaszewki w tyle; zakres wskazany przez Autora 140-150mm") \
  VELMORA_MEASUREMENT_ROW(ROW, uzp, 10, L"uzp",                                                               \
                          L"umiejscowienie zaszewki przodu; zakres wskazany przez Autora to 60-80mm "         \
                          L"odsunięcia zaszewki od boku")                                                     \
  VELMORA_MEASUREMENT_ROW(ROW, swb, 11, L"swb", L"wcięcie boku")                                              \
  VELMORA_MEASUREMENT_ROW(ROW, szt, 12, L"szt", L"szerokość zaszewki tyłu")                                   \
  VELMORA_MEASUREMENT_ROW(ROW, szp, 13, L"szp", L"szerokość zaszewki przodu")                                 \
  VELMORA_MEASUREMENT_ROW(ROW, dk1, 14, L"dk1", L"dodatek konstrukcyjny do szerokości spódnicy na linii bioder") \
  VELMORA_THREE_LAYER_ROWS(ROW)

VELMORA_WRAPPER_INTERFACE(IBaseSkirtMullerEntity, VELMORA_MULLER_SKIRT_ROWS)

class CBaseSkirtMullerEntity
    : public VELMORA_ENTITY_TEMPLATE(CBaseSkirtMullerEntity, BaseSkirtMullerEntity, IBaseSkirtMullerEntity) {
 public:
  VELMORA_WRAPPER_IDENTITY(CBaseSkirtMullerEntity, BaseSkirtMullerEntity, IBaseSkirtMullerEntity,
                           L"BaseSkirt_Muller.Entity.1", L"BaseSkirt_Muller.Entity", L"BaseSkirt_Muller Class",
                           L"BaseSkirtMullerEntity class", 2002, L"BaseSkirt_Muller", L"Failed to create skirt.");

  // Base is "my Text String" and the class "Base skirt muller" (DISPID
  // 1025); every other property keeps the type library's name.
  using CCoEntityTemplate::GetDisplayName;
  STDMETHOD(GetDisplayName)(DISPID dispid, BSTR* name) override {
    return velmora::com::baseOnlyDisplayName(dispid, L"Base skirt muller", name);
  }
  // No choices for any property.
  STDMETHOD(GetPredefinedStrings)(DISPID, CALPOLESTR*, CADWORD*) override { return E_NOTIMPL; }
  // dzp (DISPID 8) answers the cookies 1 and 2 as their own values; every
  // other property is the host's to answer from the property map.
  STDMETHOD(GetPredefinedValue)(DISPID dispid, DWORD cookie, VARIANT* value) override {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (dispid != 8) return ZcOpmGetPredefinedValue(GetOPMPropertyMap(), dispid, cookie, value);
    return velmora::com::cookieValue(cookie, 1, 2, value);
  }
};
