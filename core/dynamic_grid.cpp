/*
 * Keeps a grid's base point and measurement calculator behind one interface and makes a host
 * database entity of them. setMeasurement, setBasePoint and the layer setters assert write access,
 * change the state and then mark the graphics modified; values and points that are not finite are
 * dropped one level down, in DynamicGrid. For drawing, the layer settings, the measurement set and
 * the base point are handed to a sketch with a calculator of its own, so the entity's stays as it
 * is. The filing methods put a version and the base point behind the host's data and read them
 * back in that order.
 */
#include "dynamic_grid.h"

#include <typeinfo>
#include <utility>

#include "finite_numbers.h"
#include "garment_filing.h"
#include "grid_calculator.h"
#include "grid_sketch.h"
#include "proxy_grid.h"
#include "zced.h"

#ifndef VELMORA_WEB_ADDRESS
#error "VELMORA_WEB_ADDRESS (the maker's web address) is a setting of the build"
#endif

// ------------------------------------------------------------- application text

const wchar_t* gridWebAddress() { return L"" VELMORA_WEB_ADDRESS; }

const wchar_t* gridApplicationText() {
  // The adjacent literals are joined at compile time, so the build setting must be a string
  // literal, not a variable.
  return L"VelmoraDB|Product: Wevanta |Company: Kalvorn |Website: " VELMORA_WEB_ADDRESS;
}

// ------------------------------------------------------------- DynamicGrid

DynamicGrid::~DynamicGrid() = default;

void DynamicGrid::setCalculator(GridCalculator* calculator) {
  // Without this test, passing the held pointer again would delete it and then keep it dangling.
  if (calculator == calculator_) return;
  delete calculator_;
  // The new calculator gets neither the stored base point nor the old measurements; the caller has
  // to supply them.
  calculator_ = calculator;
}

bool DynamicGrid::drawGrid(ZcGiWorldDraw* worldDraw) const {
  // False is the answer on every path, drawn or not, so a caller can't read success from it.
  if (!calculator_ || !worldDraw) return false;
  Measurements set;
  calculator_->measurementsInto(set);
  Proxy_sketch sketch(worldDraw);
  sketch.setMeasurements(set);
  sketch.setBasePoint(basePoint());
  sketch.draw();
  return false;
}

// A value that is not finite is refused: the measurement stays as it was.
void DynamicGrid::setMeasurementValue(CString name, double value) {
  if (calculator_ && std::isfinite(value)) calculator_->setMeasurementValue(std::move(name), value);
}

void DynamicGrid::setMeasurements(Measurements set) {
  if (calculator_) calculator_->setMeasurements(std::move(set));
}

double DynamicGrid::measurementValue(CString name) const {
  return calculator_ ? calculator_->measurementValue(std::move(name)) : 0.0;
}

ZcGePoint3d DynamicGrid::basePoint() const { return basePoint_; }

// A point that is not finite is refused: the grid stays where it was.
void DynamicGrid::setBasePoint(const ZcGePoint3d& point) {
  // The finite test comes before both copies of the point, the grid's and the calculator's, so
  // they can't part over a bad value.
  if (!isFinite(point)) return;
  basePoint_ = point;
  if (calculator_) calculator_->setBasePoint(point);
}

// ------------------------------------------------------------- DynamicGridEnt: class

VELMORA_GRID_CLASS_DEFINE(DynamicGridEnt, ZcDbEntity, L"AcDbEntity", L"DynamicGridEnt", L"DYNAMICGRID", nullptr,
                          &makeDynamicGridEnt)

ZcRxObject* makeDynamicGridEnt() { return makeGridEntity<DynamicGridEnt>(); }

namespace {
constexpr Adesk::UInt16 kLayer1ColorIndex = 0;
constexpr Adesk::UInt16 kLayer2ColorIndex = 41;
constexpr Adesk::UInt16 kLayer3ColorIndex = 142;
// The fill of what the entity draws: the traits property set after the colour.
constexpr ZcGiFillType kGridFill = static_cast<ZcGiFillType>(2);
}  // namespace

// The entity owns the calculator from the moment it is handed over: when the
// entity cannot be built, the calculator is deleted here (once), and a
// failure after this constructor (in a family or garment constructor) is
// cleaned up by the destructor.
DynamicGridEnt::DynamicGridEnt(GridCalculator* calculator) try
    : DynamicGrid(calculator), name_(L"DynamicGridEnt") {
  layer1Color_.setColorIndex(kLayer1ColorIndex);
  layer2Color_.setColorIndex(kLayer2ColorIndex);
  layer3Color_.setColorIndex(kLayer3ColorIndex);
} catch (...) {
  // The destructor does not run for an entity whose constructor threw, and ~DynamicGrid deletes
  // nothing, so this is the one delete on that path. The exception goes on to the caller by itself
  // when the handler of a constructor ends.
  delete calculator;
}

// The grid interface can't be copied, so it starts with a null calculator; sharing the source's
// pointer would have both destructors delete it.
DynamicGridEnt::DynamicGridEnt(const DynamicGridEnt& source) : ZcDbEntity(), DynamicGrid(nullptr) {
  // The source is read through its asserting getters, so it must be open for read. The point is
  // stored directly, which leaves out the write assertion and the graphics record of setBasePoint.
  storeBasePoint(source.basePoint());
  layer1Color_ = source.layer1Color();
  layer2Color_ = source.layer2Color();
  layer3Color_ = source.layer3Color();
  layer1Visible_ = source.layer1Visible();
  layer2Visible_ = source.layer2Visible();
  layer3Visible_ = source.layer3Visible();
}

// Goes through setCalculator because ~DynamicGrid leaves the pointer alone; a null calculator is
// no problem here.
DynamicGridEnt::~DynamicGridEnt() { setCalculator(nullptr); }

// ------------------------------------------------------------- fixed answers

ZcGiDrawable::DrawableType DynamicGridEnt::drawableType() const { return kGeometry; }
bool DynamicGridEnt::rolloverHit(Adesk::IntPtr, Adesk::IntPtr, bool) { return false; }
Adesk::UInt32 DynamicGridEnt::subViewportDrawLogicalFlags(ZcGiViewportDraw*) { return 0; }
bool DynamicGridEnt::isPlanar() const { return false; }
// The three output arguments are left untouched, so a caller must check the status before using
// them.
Zcad::ErrorStatus DynamicGridEnt::getPlane(ZcGePoint3d&, ZcGeVector3d&, bool&) const { return Zcad::eNotApplicable; }

// ------------------------------------------------------------- grid interface

bool DynamicGridEnt::drawGrid(ZcGiWorldDraw* worldDraw) const { return DynamicGrid::drawGrid(worldDraw); }
// Neither this nor setMeasurements asserts write access or records a graphics change;
// setMeasurement wraps this call with both.
void DynamicGridEnt::setMeasurementValue(CString name, double value) {
  DynamicGrid::setMeasurementValue(std::move(name), value);
}
void DynamicGridEnt::setMeasurements(Measurements set) { DynamicGrid::setMeasurements(std::move(set)); }
double DynamicGridEnt::measurementValue(CString name) const { return DynamicGrid::measurementValue(std::move(name)); }

ZcGePoint3d DynamicGridEnt::basePoint() const {
  assertReadEnabled();
  return DynamicGrid::basePoint();
}

void DynamicGridEnt::setBasePoint(const ZcGePoint3d& point) {
  // Asserted before the change, so that the host can take the old state for undo.
  assertWriteEnabled();
  DynamicGrid::setBasePoint(point);
  recordGraphicsModified();
}

// ------------------------------------------------------------- own operations

void DynamicGridEnt::setMeasurement(CString name, double value) {
  assertWriteEnabled();
  // A virtual call, so a garment's override takes part. The graphics are marked modified even when
  // the value was refused.
  setMeasurementValue(std::move(name), value);
  recordGraphicsModified();
}

int DynamicGridEnt::layer3Visible() const {
  assertReadEnabled();
  return layer3Visible_;
}
void DynamicGridEnt::setLayer3Visible(int visible) {
  assertWriteEnabled();
  // Stored unchecked: a 2 is kept as 2 and, since a layer is drawn only at exactly 1, hides the
  // layer just as 0 does.
  layer3Visible_ = visible;
  recordGraphicsModified();
}
int DynamicGridEnt::layer2Visible() const {
  assertReadEnabled();
  return layer2Visible_;
}
void DynamicGridEnt::setLayer2Visible(int visible) {
  assertWriteEnabled();
  layer2Visible_ = visible;
  recordGraphicsModified();
}
int DynamicGridEnt::layer1Visible() const {
  assertReadEnabled();
  return layer1Visible_;
}
void DynamicGridEnt::setLayer1Visible(int visible) {
  assertWriteEnabled();
  layer1Visible_ = visible;
  recordGraphicsModified();
}

ZcCmColor DynamicGridEnt::layer1Color() const {
  assertReadEnabled();
  return layer1Color_;
}
void DynamicGridEnt::setLayer1Color(ZcCmColor colour) {
  assertWriteEnabled();
  layer1Color_ = colour;
  recordGraphicsModified();
}
ZcCmColor DynamicGridEnt::layer2Color() const {
  assertReadEnabled();
  return layer2Color_;
}
void DynamicGridEnt::setLayer2Color(ZcCmColor colour) {
  assertWriteEnabled();
  layer2Color_ = colour;
  recordGraphicsModified();
}
ZcCmColor DynamicGridEnt::layer3Color() const {
  assertReadEnabled();
  return layer3Color_;
}
void DynamicGridEnt::setLayer3Color(ZcCmColor colour) {
  assertWriteEnabled();
  layer3Color_ = colour;
  recordGraphicsModified();
}

// ------------------------------------------------------------- drawing

bool DynamicGridEnt::subWorldDraw(ZcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  if (!worldDraw) return false;
  ZcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  // Traits act on what is drawn after them, so they are set before either the proxy picture or the
  // garment's own drawing.
  traits.setTrueColor(entityColor());
  traits.setFillType(kGridFill);
  // The false that drawGrid returns makes drawGarment stop, so a saved proxy holds only the fixed
  // picture and not the garment's lines as well.
  if (worldDraw->regenType() == kZcGiSaveWorldDrawForProxy) return drawGrid(worldDraw);
  return true;
}

void DynamicGridEnt::drawThroughSketch(DynamicGrid_sketch& sketch) const {
  sketch.setLayer1Visible(layer1Visible());
  sketch.setLayer1Color(layer1Color());
  sketch.setLayer2Visible(layer2Visible());
  sketch.setLayer2Color(layer2Color());
  sketch.setLayer3Visible(layer3Visible());
  sketch.setLayer3Color(layer3Color());
  // The copy of the set, in place: the sketch hands it over as the base does
  // and its calculator, of this entity's calculator's class, keeps the base's
  // hand-over and reading, and holds nothing yet.
  const GridCalculator* own = calculator();
  GridCalculator* drawn = sketch.calculator();
  // Each condition guards the direct copy: an overridden hand-over or another calculator class
  // might treat the set differently, and a set that already has entries needs the merging of
  // setMeasurements.
  if (sketch.takesFastPaths() && own && drawn && drawn->hasBaseOperations() && typeid(*own) == typeid(*drawn) &&
      drawn->measurementSet().isEmpty()) {
    drawn->copyMeasurements(own->measurementSet());
  } else {
    sketch.setMeasurements(garmentfiling::measurementsOf(*this));
  }
  // The point follows the measurements, as in drawGrid: adding a set does not recalculate a
  // calculator, while giving it a base point does.
  sketch.setBasePoint(basePoint());
  sketch.draw();
}

Zcad::ErrorStatus DynamicGridEnt::subExplode(ZcDbVoidPtrArray&) const {
  assertReadEnabled();
  return Zcad::eNotApplicable;
}

// ------------------------------------------------------------- listing, grips, snap, transformation

void DynamicGridEnt::subList() const {
  assertReadEnabled();
  const ZcGePoint3d base = basePoint();
  ZcDbEntity::subList();
  zcutPrintf(L"%12sbase , X=%9.16q0  Y=%9.16q0  Z=%9.16q0\n", L"", base.x, base.y, base.z);
}

Zcad::ErrorStatus DynamicGridEnt::subGetGripPoints(ZcGePoint3dArray& gripPoints, ZcDbIntArray&,
                                                   ZcDbIntArray&) const {
  assertReadEnabled();
  // Without a calculator the grid has no grips, which still counts as success.
  if (GridCalculator* calc = calculator()) calc->gripPoints(gripPoints);
  return Zcad::eOk;
}

Zcad::ErrorStatus DynamicGridEnt::subMoveGripPointsAt(const ZcDbIntArray&, const ZcGeVector3d& offset) {
  assertWriteEnabled();
  // The indices are ignored, so the offset applies once however many grips are dragged: base (10,
  // 5, 0) with offset (3, -1, 0) gives (13, 4, 0).
  const ZcGePoint3d moved = basePoint() + offset;
  // setBasePoint would refuse such a point silently; testing here lets the host see an error
  // status.
  if (!isFinite(moved)) return Zcad::eInvalidInput;
  setBasePoint(moved);
  recordGraphicsModified();
  return Zcad::eOk;
}

Zcad::ErrorStatus DynamicGridEnt::subGetOsnapPoints(ZcDb::OsnapMode, ZcGsMarker, const ZcGePoint3d& pickPoint,
                                                    const ZcGePoint3d&, const ZcGeMatrix3d&,
                                                    ZcGePoint3dArray& snapPoints, ZcDbIntArray&) const {
  GridCalculator* calc = calculator();
  if (!calc) return Zcad::eOk;
  ZcGePoint3d nearest = ZcGePoint3d::kOrigin;
  // A nonzero status from the calculator is passed on as the host's error code, and no snap point
  // is added. The snap mode plays no part in the choice.
  if (int status = calc->osnapPoint(pickPoint, nearest); status != 0) return static_cast<Zcad::ErrorStatus>(status);
  snapPoints.append(nearest);
  return Zcad::eOk;
}

Zcad::ErrorStatus DynamicGridEnt::subTransformBy(const ZcGeMatrix3d& xform) {
  assertWriteEnabled();
  ZcGePoint3d base = basePoint();
  // A quarter turn about the origin takes a base of (10, 0, 0) to (0, 10, 0), but the grid drawn
  // there is not turned.
  base.transformBy(xform);
  // A transformation that would take the grid beyond the range of numbers
  // leaves it where it is.
  if (!isFinite(base)) return Zcad::eInvalidInput;
  setBasePoint(base);
  return Zcad::eOk;
}

// ------------------------------------------------------------- filing

Zcad::ErrorStatus DynamicGridEnt::dwgOutFields(ZcDbDwgFiler* filer) const {
  if (!filer) return Zcad::eInvalidInput;
  assertReadEnabled();
  ZcDbEntity::dwgOutFields(filer);
  // The version precedes the point because dwgInFields must judge it before reading further; a
  // change to this order has to be made in both.
  filer->writeDouble(kGridDataVersion);
  filer->writePoint3d(DynamicGrid::basePoint());
  return filer->filerStatus();
}

Zcad::ErrorStatus DynamicGridEnt::dwgInFields(ZcDbDwgFiler* filer) {
  if (!filer) return Zcad::eInvalidInput;
  assertWriteEnabled();
  ZcDbEntity::dwgInFields(filer);
  // Preset to the current version, so a failed read passes the test below and is reported by the
  // filer's status instead.
  double version = kGridDataVersion;
  filer->readDouble(&version);
  // Only newer data is refused: 2.0 returns here with the base point unread, while 0.5 would be
  // read as current data.
  if (version > kGridDataVersion) return Zcad::eMakeMeProxy;
  ZcGePoint3d base = DynamicGrid::basePoint();
  if (filer->readPoint3d(&base) == Zcad::eOk && isFinite(base)) storeBasePoint(base);
  // Done even when the point read was rejected, so that the calculator holds the same point as the
  // grid.
  if (GridCalculator* calc = calculator()) calc->setBasePoint(DynamicGrid::basePoint());
  return filer->filerStatus();
}

Zcad::ErrorStatus DynamicGridEnt::dxfOutFields(ZcDbDxfFiler* filer) const {
  if (!filer) return Zcad::eInvalidInput;
  assertReadEnabled();
  ZcDbEntity::dxfOutFields(filer);
  // dxfInFields looks for this same name as its subclass marker, so changing the name makes
  // earlier DXF data fail with eBadDxfSequence.
  filer->writeString(ZcDb::kDxfSubclass, name_);
  filer->writeDouble(ZcDb::kDxfReal, kGridDataVersion, ZcDb::kDfltPrec);
  filer->writePoint3d(ZcDb::kDxfXCoord, DynamicGrid::basePoint(), ZcDb::kDfltPrec);
  return filer->filerStatus();
}

Zcad::ErrorStatus DynamicGridEnt::dxfInFields(ZcDbDxfFiler* filer) {
  if (!filer) return Zcad::eInvalidInput;
  assertWriteEnabled();
  if (Zcad::ErrorStatus es = ZcDbEntity::dxfInFields(filer); es != Zcad::eOk) return es;
  if (!filer->atSubclassData(name_.kwszPtr())) return Zcad::eBadDxfSequence;
  garmentfiling::DxfItem item;
  if (Zcad::ErrorStatus es = item.read(filer); es != Zcad::eOk) return es;
  // The version must be the first item after the marker; any other code there is answered like a
  // version that is too new.
  if (item.code() != ZcDb::kDxfReal || item.real() > kGridDataVersion) return Zcad::eMakeMeProxy;
  // The base point. Any other item belongs to what follows (a garment's
  // measurements) and is given back for it.
  if (item.read(filer) == Zcad::eOk) {
    if (item.code() == ZcDb::kDxfXCoord) {
      // Unlike the DWG reader, this uses the full setter, which updates the calculator too and
      // ignores a point that is not finite.
      setBasePoint(item.point());
    } else {
      filer->pushBackItem();
    }
  }
  return filer->filerStatus();
}

// ------------------------------------------------------------- garment listing

void listMeasurements(const DynamicGrid& grid, std::span<const wchar_t* const> keys,
                      std::span<const wchar_t* const> labels) {
  // Must outlive the loop, since the reference returned below may refer to it.
  Measurements copy;
  const Measurements& set = garmentfiling::measurementsIn(grid, copy);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // A short label list is allowed: with three keys and two labels, the third line shows its key.
    const wchar_t* label = i < labels.size() ? labels[i] : keys[i];
    zcutPrintf(L"\n%s: %0.2f", label, set.get(keys[i]));
  }
}
