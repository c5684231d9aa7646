// The grid entity base: the grid interface DynamicGrid and the custom entity
// DynamicGridEnt from which every garment derives.
//
// THIS HEADER IS A CONTRACT BETWEEN THE TWO MODULES. The COM server includes
// it and calls the virtual operations of DynamicGrid and the entity's own
// virtual operations by their position in the interface tables, without
// linking the plug-in. The order of the virtual operations declared below is
// frozen: never insert, remove or reorder a virtual operation of these two
// classes, nor change one's parameters. A family may add operations only in
// its own class: they then follow everything DynamicGridEnt declares.
#pragma once

#include <cstddef>

#include "grid_class.h"
#include "measurements.h"
#include "zccolor.h"
#include "zcdb.h"
#include "zcge.h"
#include "zcgi.h"
#include "zcstring.h"

class GridCalculator;
class DynamicGrid_sketch;

// The grid interface: the calculator of a grid and its base point. The
// calculator may be null; the interface then acts as if it held an empty one.
class DynamicGrid {
 public:
  // ---- virtual operations, in their frozen order -------------------------
  // 1. Draws the proxy picture of the grid (a fixed frame with two lines of
  //    text at the base point, only when the measurement set is not empty);
  //    always answers false.
  virtual bool drawGrid(ZcGiWorldDraw* worldDraw) const;
  // 2. Nothing of its own: the entity that contains the interface owns the
  //    calculator and deletes it.
  virtual ~DynamicGrid();
  // 3. The calculator sets the value (inserting or overwriting) and
  //    recalculates; a value that is not finite is refused (nothing changes).
  virtual void setMeasurementValue(CString name, double value);
  // 4. The calculator adds the names it does not hold yet (no recalculation).
  virtual void setMeasurements(Measurements set);
  // 5. The calculator's value of the name; 0.0 when absent or without calculator.
  virtual double measurementValue(CString name) const;
  // 6. The base point.
  virtual ZcGePoint3d basePoint() const;
  // 7. Stores the base point and gives it to the calculator, which
  //    recalculates; a point that is not finite is refused (nothing changes).
  virtual void setBasePoint(const ZcGePoint3d& point);
  // ---- end of the frozen virtual operations ------------------------------

  DynamicGrid(const DynamicGrid&) = delete;
  DynamicGrid& operator=(const DynamicGrid&) = delete;

  // The calculator (null allowed); the owning entity keeps it.
  GridCalculator* calculator() const { return calculator_; }

 protected:
  explicit DynamicGrid(GridCalculator* calculator) : calculator_(calculator) {}

  // Deletes the calculator held so far and holds the given one.
  void setCalculator(GridCalculator* calculator);
  // Stores the base point without any other effect (the readers of filed data).
  void storeBasePoint(const ZcGePoint3d& point) { basePoint_ = point; }

 private:
  GridCalculator* calculator_ = nullptr;
  ZcGePoint3d basePoint_;
};

// The custom entity base of every garment. It owns the calculator, keeps the
// name string (the subclass marker of its DXF data), three layer visibility
// flags (a layer is drawn only when its flag is exactly 1) and three layer
// colours. Layer 1 is the construction grid, layer 2 the front, layer 3 the
// back.
class DynamicGridEnt : public ZcDbEntity, public DynamicGrid {
  VELMORA_GRID_CLASS(DynamicGridEnt)

 public:
  // The given calculator (null allowed) is owned from now on.
  explicit DynamicGridEnt(GridCalculator* calculator = nullptr);
  // A fresh host entity with the source's base point, flags and colours; the
  // name stays empty and the calculator is not taken (a garment's copy
  // installs one of its own).
  DynamicGridEnt(const DynamicGridEnt& source);
  DynamicGridEnt& operator=(const DynamicGridEnt&) = delete;
  // Deletes the calculator.
  ~DynamicGridEnt() override;

  // Host drawable and entity operations.
  DrawableType drawableType() const override;
  bool rolloverHit(Adesk::IntPtr nSubent, Adesk::IntPtr nInput, bool bReset) override;
  Zcad::ErrorStatus dwgInFields(ZcDbDwgFiler* filer) override;
  Zcad::ErrorStatus dwgOutFields(ZcDbDwgFiler* filer) const override;
  Zcad::ErrorStatus dxfInFields(ZcDbDxfFiler* filer) override;
  Zcad::ErrorStatus dxfOutFields(ZcDbDxfFiler* filer) const override;
  bool isPlanar() const override;
  Zcad::ErrorStatus getPlane(ZcGePoint3d& planePoint, ZcGeVector3d& planeNormal, bool& planar) const override;

  // ---- own virtual operations, in their frozen order ---------------------
  // They follow the host entity's last virtual operation.
  // 1. Sets one measurement (recalculating) and marks the graphics changed.
  virtual void setMeasurement(CString name, double value);
  // 2-7. Visibility of the back (3), front (2) and construction (1) layers.
  virtual int layer3Visible() const;
  virtual void setLayer3Visible(int visible);
  virtual int layer2Visible() const;
  virtual void setLayer2Visible(int visible);
  virtual int layer1Visible() const;
  virtual void setLayer1Visible(int visible);
  // 8-13. Colours of the construction (1), front (2) and back (3) layers.
  virtual ZcCmColor layer1Color() const;
  virtual void setLayer1Color(ZcCmColor colour);
  virtual ZcCmColor layer2Color() const;
  virtual void setLayer2Color(ZcCmColor colour);
  virtual ZcCmColor layer3Color() const;
  virtual void setLayer3Color(ZcCmColor colour);
  // ---- end of the frozen own operations ----------------------------------

  // The grid interface as the entity gives it. Declared after the own
  // operations so that these stay directly behind the host's; every one of
  // the grid operations is redeclared here so that a garment's override
  // lands in an existing place.
  bool drawGrid(ZcGiWorldDraw* worldDraw) const override;
  void setMeasurementValue(CString name, double value) override;
  void setMeasurements(Measurements set) override;
  double measurementValue(CString name) const override;
  // Asserts read access first.
  ZcGePoint3d basePoint() const override;
  // Asserts write access first; records the graphics change afterwards.
  void setBasePoint(const ZcGePoint3d& point) override;

  // The name string.
  const ZcString& name() const { return name_; }

 protected:
  // Sets the draw traits from the entity's colour; for the proxy-graphics
  // regeneration (type 6) draws the proxy picture and answers false; otherwise
  // answers true without drawing (the garment draws its grid after it).
  bool subWorldDraw(ZcGiWorldDraw* worldDraw) override;
  Adesk::UInt32 subViewportDrawLogicalFlags(ZcGiViewportDraw* viewportDraw) override;
  void subList() const override;
  Zcad::ErrorStatus subGetOsnapPoints(ZcDb::OsnapMode osnapMode, ZcGsMarker gsSelectionMark,
                                      const ZcGePoint3d& pickPoint, const ZcGePoint3d& lastPoint,
                                      const ZcGeMatrix3d& viewXform, ZcGePoint3dArray& snapPoints,
                                      ZcDbIntArray& geomIds) const override;
  // Only the base point follows the matrix; the grid is rebuilt unturned and
  // unscaled at the moved base point. A matrix that would take the base point
  // beyond the range of numbers is refused (eInvalidInput), the grid unmoved.
  Zcad::ErrorStatus subTransformBy(const ZcGeMatrix3d& xform) override;
  // The entity base explodes into nothing: status 2.
  Zcad::ErrorStatus subExplode(ZcDbVoidPtrArray& entitySet) const override;
  Zcad::ErrorStatus subGetGripPoints(ZcGePoint3dArray& gripPoints, ZcDbIntArray& osnapModes,
                                     ZcDbIntArray& geomIds) const override;
  // Moving any grip moves the whole grid by the offset (refused, as a
  // transformation is, when the moved base point would not be finite).
  Zcad::ErrorStatus subMoveGripPointsAt(const ZcDbIntArray& indices, const ZcGeVector3d& offset) override;

  void setName(const ZcString& name) { name_ = name; }

  // The garment drawing pattern: gives the sketch the three layer flags and
  // colours, a copy of the calculator's measurement set and the base point,
  // and draws it. The entity is not changed.
  void drawThroughSketch(DynamicGrid_sketch& sketch) const;
  // The same for a sketch of a known class: when the class keeps the sketch
  // base's named drawing and hand-over (DynamicGrid_sketch::keepsBaseOperations),
  // the sketch takes its fast paths, and a calculator of the entity's own
  // class takes the copy of the measurement set into the storage it has.
  template <class Sketch>
  void drawThroughSketch(Sketch& sketch) const {
    sketch.takeFastPaths(Sketch::template keepsBaseOperations<Sketch>());
    drawThroughSketch(static_cast<DynamicGrid_sketch&>(sketch));
  }
  // A garment's world draw: the entity base's step first; on true its sketch
  // over the world draw, drawn as above.
  template <class Sketch>
  bool drawGarment(ZcGiWorldDraw* worldDraw) {
    if (!DynamicGridEnt::subWorldDraw(worldDraw)) return false;
    Sketch sketch(worldDraw);
    drawThroughSketch(sketch);
    return true;
  }
  // A garment's explode: its sketch over the entity back-end, drawn as above;
  // the created entities go to the array. Status 0.
  template <class Sketch>
  Zcad::ErrorStatus explodeGarment(ZcDbVoidPtrArray& entitySet) const {
    assertReadEnabled();
    Sketch sketch(entitySet);
    drawThroughSketch(sketch);
    return Zcad::eOk;
  }

 private:
  ZcString name_;
  int layer1Visible_ = 1;
  int layer2Visible_ = 1;
  int layer3Visible_ = 1;
  ZcCmColor layer1Color_;
  ZcCmColor layer2Color_;
  ZcCmColor layer3Color_;
};

// The fourth drawing layer (the sleeve) of the tops that have one, the base
// and the simple blouse: a family's grid class (Family, a DynamicGridEnt)
// with the layer's visibility flag and colour. A garment of such a top
// derives through it: Garment<C, FourthLayerGrid<Blouse>, ...>.
//
// ITS FOUR VIRTUAL OPERATIONS ARE PART OF THE CONTRACT ABOVE. They follow
// every virtual operation of the family (which adds none of its own to
// DynamicGridEnt's), and the COM server calls them by that position: their
// order is frozen (colour get, colour set, flag get, flag set), never insert
// one before them, nor change one's parameters.
//
// What the flag and the colour start as, whether a copy of the garment takes
// them and what of them its sketch gets are the garment's own choices (the
// protected setters below write them without recording a change). They are
// not filed: a garment read from a drawing has the garment's defaults.
template <class Family>
class FourthLayerGrid : public Family {
 public:
  using Family::Family;
  ~FourthLayerGrid() override = default;

  // ---- own virtual operations, in their frozen order ---------------------
  // 1, 2. Colour of the sleeve layer.
  virtual ZcCmColor layer4Color() const {
    this->assertReadEnabled();
    return layer4Color_;
  }
  virtual void setLayer4Color(ZcCmColor colour) {
    this->assertWriteEnabled();
    layer4Color_ = colour;
    this->recordGraphicsModified();
  }
  // 3, 4. Visibility of the sleeve layer.
  virtual int layer4Visible() const {
    this->assertReadEnabled();
    return layer4Visible_;
  }
  virtual void setLayer4Visible(int visible) {
    this->assertWriteEnabled();
    layer4Visible_ = visible;
    this->recordGraphicsModified();
  }
  // ---- end of the frozen own operations ----------------------------------

 protected:
  // The garment's defaults and copies: stored, nothing recorded.
  void keepLayer4Color(const ZcCmColor& colour) { layer4Color_ = colour; }
  // The flag and the colour of another grid of this kind.
  void keepLayer4Of(const FourthLayerGrid& source) {
    layer4Visible_ = source.layer4Visible_;
    layer4Color_ = source.layer4Color_;
  }

 private:
  int layer4Visible_ = 1;
  ZcCmColor layer4Color_;  // the host's default colour
};

// The pseudo-constructor given to the host's class registration: an entity
// without calculator on the host heap, or null when that fails.
ZcRxObject* makeDynamicGridEnt();

// Version of the grid data in drawings; newer data is refused with 301.
constexpr double kGridDataVersion = 1.0;
