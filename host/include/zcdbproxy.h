// The proxy entity: what the host keeps of an entity it cannot read.
//
// An entity record of a drawing whose class no loaded application defines
// (or that its class refused as written by a newer version) becomes a proxy
// when the drawing is read: it keeps the record exactly as the file gave
// it (every group of every subclass, as text; only its handle and owner are
// the drawing's, as for any entity) and the class's CLASS record, draws the
// proxy graphics the record carries, and is written back unchanged. Nothing
// edits a proxy: it is not a grid, it has no grips and it does not move. A
// proxy stays one for the life of the drawing, also when the application is
// loaded later; reading the saved drawing again with the application turns
// it back into its entity.
#pragma once

#include <string>
#include <vector>

#include "zcdb.h"
#include "zcproxygraphics.h"

class ZcDbProxyEntity : public ZcDbEntity {
  ZCRX_DECLARE_MEMBERS(ZcDbProxyEntity)
 public:
  // One group of a DXF record as the file gives it: the group code and the
  // bytes of its value.
  struct DxfGroup {
    int code = 0;
    std::string value;
    bool operator==(const DxfGroup&) const = default;
  };
  using DxfGroups = std::vector<DxfGroup>;

  ZcDbProxyEntity() = default;
  // The record's type (its DXF name, as the file spells it), the groups of
  // the class's CLASS record (after "0 CLASS") and the entity record's
  // groups after its type.
  ZcDbProxyEntity(std::string recordType, DxfGroups classRecord, DxfGroups record);

  const std::string& recordType() const { return recordType_; }
  const DxfGroups& classRecord() const { return classRecord_; }
  const DxfGroups& record() const { return record_; }
  // From the CLASS record: the class name (group 2), the application's
  // description (group 3) and the proxy flags (group 90); empty or 0 when
  // the record has none.
  std::wstring originalClassName() const;
  std::wstring originalDxfName() const;
  std::wstring applicationDescription() const;
  int proxyFlags() const;
  // The proxy graphics of the record (groups 92 and 310 of its common part);
  // empty when it has none or they cannot be read.
  const zchost::ProxyGraphics& graphics() const { return graphics_; }

  // The binary filing (undo and copies) keeps the whole record.
  Zcad::ErrorStatus dwgInFields(ZcDbDwgFiler* filer) override;
  Zcad::ErrorStatus dwgOutFields(ZcDbDwgFiler* filer) const override;
  // Reading takes the common properties (layer, colour) of the record's
  // common part; the drawing reader gives the record itself to the
  // constructor. Writing gives the record's groups as text items.
  Zcad::ErrorStatus dxfInFields(ZcDbDxfFiler* filer) override;
  Zcad::ErrorStatus dxfOutFields(ZcDbDxfFiler* filer) const override;
  ZcRxObject* clone() const override;

 protected:
  // Draws the stored proxy graphics in the entity's colour.
  bool subWorldDraw(ZcGiWorldDraw* worldDraw) override;
  // The common properties, then the class the proxy stands for.
  void subList() const override;

 private:
  void takeGraphics();
  std::string recordType_;
  DxfGroups classRecord_;
  DxfGroups record_;
  zchost::ProxyGraphics graphics_;
};
