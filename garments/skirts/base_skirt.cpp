#include "base_skirt.h"

#include "arc_tools.h"
#include "zccolor.h"
#include "zced.h"
#include "zcresbuf.h"

#include <utility>

// ------------------------------------------------------------- class

VELMORA_GRID_CLASS_DEFINE(BaseSkirt, DynamicGridEnt, L"DynamicGridEnt", L"BaseSkirt", L"BASESKIRT",
                          L"BaseSkirt.Entity", &makeBaseSkirt)

ZcRxObject* makeBaseSkirt() { return makeGridEntity<BaseSkirt>(); }

BaseSkirt::BaseSkirt() : DynamicGridEnt(new NullGridCalculator()) {}
BaseSkirt::BaseSkirt(GridCalculator* calculator) : DynamicGridEnt(calculator) {}
BaseSkirt::~BaseSkirt() = default;

// ------------------------------------------------------------- filing

namespace {

// One DXF item read into a result buffer that is freed (with any string it
// holds) at the end.
class SkirtDxfItem {
 public:
  SkirtDxfItem() : rb_(zcutNewRb(RTNONE)) {}
  ~SkirtDxfItem() { zcutRelRb(rb_); }
  SkirtDxfItem(const SkirtDxfItem&) = delete;
  SkirtDxfItem& operator=(const SkirtDxfItem&) = delete;

  // At the end of the object's data nothing is read: eEndOfObject.
  Zcad::ErrorStatus read(ZcDbDxfFiler* filer) {
    if (filer->atEndOfObject()) return Zcad::eEndOfObject;
    return filer->readItem(rb_);
  }
  int code() const { return rb_->restype; }
  double real() const { return rb_->resval.rreal; }
  short int16() const { return rb_->resval.rint; }
  ZcGePoint3d point() const { return {rb_->resval.rpoint[0], rb_->resval.rpoint[1], rb_->resval.rpoint[2]}; }

 private:
  resbuf* rb_;
};

}  // namespace

Zcad::ErrorStatus BaseSkirt::dwgOutFields(ZcDbDwgFiler* filer) const {
  // The skirt family's DWG part is the entity base's: host fields, version, base point.
  return DynamicGridEnt::dwgOutFields(filer);
}

Zcad::ErrorStatus BaseSkirt::dxfOutFields(ZcDbDxfFiler* filer) const {
  if (!filer) return Zcad::eInvalidInput;
  assertReadEnabled();
  ZcDbEntity::dxfOutFields(filer);
  filer->writeString(ZcDb::kDxfSubclass, kDxfMarker);
  filer->writeDouble(ZcDb::kDxfReal, kGridDataVersion, ZcDb::kDfltPrec);
  filer->writePoint3d(ZcDb::kDxfXCoord, DynamicGrid::basePoint(), ZcDb::kDfltPrec);
  return filer->filerStatus();
}

Zcad::ErrorStatus BaseSkirt::dxfInFields(ZcDbDxfFiler* filer) {
  if (!filer) return Zcad::eInvalidInput;
  assertWriteEnabled();
  if (Zcad::ErrorStatus es = ZcDbEntity::dxfInFields(filer); es != Zcad::eOk) return es;
  if (!filer->atSubclassData(kDxfMarker)) return Zcad::eBadDxfSequence;
  SkirtDxfItem item;
  if (Zcad::ErrorStatus es = item.read(filer); es != Zcad::eOk) return es;
  if (item.code() != ZcDb::kDxfReal || item.real() > kGridDataVersion) return Zcad::eMakeMeProxy;
  // Every pass consumes one item of the object's finite data, so the loop ends
  // at the first item of another group, at the end of the data or on a failed read.
  while (item.read(filer) == Zcad::eOk) {
    const int code = item.code();
    if (code == ZcDb::kDxfXCoord) {
      setBasePoint(item.point());
    } else if (code == ZcDb::kDxfColor) {
      ZcCmColor colour;
      colour.setColorIndex(static_cast<Adesk::UInt16>(item.int16()));
      setColor(colour);
    } else if (code == ZcDb::kDxfNormalX) {
      // The grid lies in the drawing plane: a normal is accepted and ignored.
    } else {
      filer->pushBackItem();
      break;
    }
  }
  return filer->filerStatus();
}

// ------------------------------------------------------------- own operations

void BaseSkirt::setMeasurement(CString name, double value) {
  assertWriteEnabled();
  DynamicGrid::setMeasurementValue(std::move(name), value);
  assertWriteEnabled();
  recordGraphicsModified();
}

// ------------------------------------------------------------- listing, snap, explode, grips

void BaseSkirt::subList() const {
  assertReadEnabled();
  const ZcGePoint3d base = basePoint();
  ZcDbEntity::subList();
  zcutPrintf(L"%12scenter point, X=%9.16q0  Y=%9.16q0  Z=%9.16q0\n", L"", base.x, base.y, base.z);
}

Zcad::ErrorStatus BaseSkirt::subGetOsnapPoints(ZcDb::OsnapMode, ZcGsMarker, const ZcGePoint3d&, const ZcGePoint3d&,
                                               const ZcGeMatrix3d&, ZcGePoint3dArray&, ZcDbIntArray&) const {
  return Zcad::eOk;
}

Zcad::ErrorStatus BaseSkirt::subExplode(ZcDbVoidPtrArray&) const {
  assertReadEnabled();
  return Zcad::eOk;
}

// The entity base's drag: the base point moves by the offset (refused when
// the moved point would not be finite).
Zcad::ErrorStatus BaseSkirt::subMoveGripPointsAt(const ZcDbIntArray& indices, const ZcGeVector3d& offset) {
  return DynamicGridEnt::subMoveGripPointsAt(indices, offset);
}

// ------------------------------------------------------------- calculator helper

void storeSkirtMeasurement(GridCalculator& calculator, GridName key, double value) {
  calculator.storeMeasurement(key, value);
}

void storeDerivedMeasurement(GridCalculator& calculator, GridName key, double value) {
  if (calculator.hasMeasurements()) storeSkirtMeasurement(calculator, key, value);
}

// ------------------------------------------------------------- sketch base

BaseSkirt_sketch::BaseSkirt_sketch(ZcDbVoidPtrArray& entitySet) : TableSketch(entitySet) {}
BaseSkirt_sketch::BaseSkirt_sketch(ZcGiWorldDraw* worldDraw) : TableSketch(worldDraw) {}
BaseSkirt_sketch::~BaseSkirt_sketch() = default;

void BaseSkirt_sketch::drawArcsLeaving(std::span<const SkirtArc> arcs) {
  for (const SkirtArc& arc : arcs) {
    const ZcGePoint3d from = point(arc.start);
    const ZcGePoint3d to = point(arc.end);
    sketchArcStartTangent(*this, from, to, from + arc.leaving);
  }
}
