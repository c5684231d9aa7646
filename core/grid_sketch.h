// The sketch base: draws one grid in up to three layers from the named points
// of its own calculator, through a drawing back-end (sketch_context.h).
//
// A sketch lives for one drawing pass: its owner builds it over a world draw
// (display) or over the explode array (explode), fills its flags, colours,
// measurement set and base point, calls draw and destroys it. Each garment
// derives its sketch, installs its own calculator in its constructors
// (setCalculator) and gives the drawing of its layers.
//
// A garment sketch is built either through its two constructors, which take
// the same arguments as the base's, or through the named forms
//   auto s = DynamicGrid_sketch::constructForWorldDraw<MySketch>(worldDraw);
//   auto s = DynamicGrid_sketch::constructForEntities<MySketch>(entitySet);
//
// What a drawing pass costs. A sketch is built for every world draw, so it
// keeps its back-end and (when it fits) the calculator that installCalculator
// makes inside itself, and the calculator starts from the storage of the
// measurement set and named points that the last sketch of its class left:
// a pass over a garment that has not changed allocates nothing. The named
// forms of drawLineBetween and point below read the points in place, without
// building a string, for a sketch known (takeFastPaths) to keep the base's
// drawLineBetween, point and setMeasurements.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

#include "grid_calculator.h"
#include "measurements.h"
#include "named_points.h"
#include "sketch_context.h"
#include "zccolor.h"
#include "zcdb.h"
#include "zcge.h"
#include "zcgi.h"
#include "zcstring.h"

class DynamicGrid_sketch {
 public:
  // Over the explode array: the back-end creates database entities into it.
  explicit DynamicGrid_sketch(ZcDbVoidPtrArray& entitySet);
  // Over a world draw: the back-end draws into it. A null world draw gives a
  // sketch without back-end, which draws nothing.
  explicit DynamicGrid_sketch(ZcGiWorldDraw* worldDraw);
  DynamicGrid_sketch(const DynamicGrid_sketch&) = delete;
  DynamicGrid_sketch& operator=(const DynamicGrid_sketch&) = delete;

  template <typename Sketch>
  static std::unique_ptr<Sketch> constructForWorldDraw(ZcGiWorldDraw* worldDraw) {
    return std::make_unique<Sketch>(worldDraw);
  }
  template <typename Sketch>
  static std::unique_ptr<Sketch> constructForEntities(ZcDbVoidPtrArray& entitySet) {
    return std::make_unique<Sketch>(entitySet);
  }

  // True when S inherits drawLineBetween, point and setMeasurements from
  // this base unchanged.
  template <class S>
  static constexpr bool keepsBaseOperations() {
    return requires {
      requires std::is_same_v<decltype(declarer(&S::drawLineBetween)), DynamicGrid_sketch*>;
      requires std::is_same_v<decltype(declarer(&S::point)), DynamicGrid_sketch*>;
      requires std::is_same_v<decltype(&S::setMeasurements), decltype(&DynamicGrid_sketch::setMeasurements)>;
    };
  }
  // Lets the named forms below read in place: only for a sketch whose class
  // keepsBaseOperations.
  void takeFastPaths(bool fast) { baseOperations_ = fast; }
  bool takesFastPaths() const { return baseOperations_; }

  // The virtual operations, in their fixed order.
  // 1. A line between the points of two names (a first, through point()).
  virtual void drawLineBetween(ZcString a, ZcString b);
  // 2. A two-vertex polyline from p1 to p2.
  virtual void drawLine(const ZcGePoint3d& p1, const ZcGePoint3d& p2);
  // 3. Deletes the calculator, then the back-end.
  virtual ~DynamicGrid_sketch();
  // 4. Stores the base point (no calculation here).
  virtual void setBasePoint(const ZcGePoint3d& point);
  // 5. Hands the points to the calculator; nothing without a calculator.
  virtual void setNamedPoints(NamedPoints points);
  // 6. The layer loop: nothing without back-end or measurements; else the
  // calculator gets the base point (and calculates), then each layer whose
  // flag is exactly 1 is drawn in its colour, layers 1, 2, 3.
  virtual void draw();
  // 7. Hands the set to the calculator (merging, never overwriting); nothing
  // without a calculator.
  virtual void setMeasurements(Measurements set);
  // 8-13.
  virtual int layer3Visible();
  virtual void setLayer3Visible(int visible);
  virtual int layer2Visible();
  virtual void setLayer2Visible(int visible);
  virtual int layer1Visible();
  virtual void setLayer1Visible(int visible);
  // 14-19.
  virtual void setLayer1Color(ZcCmColor colour);
  virtual void setLayer2Color(ZcCmColor colour);
  virtual void setLayer3Color(ZcCmColor colour);
  virtual ZcCmColor layer1Color();
  virtual ZcCmColor layer2Color();
  virtual ZcCmColor layer3Color();
  // 20. The garment's main drawing.
  virtual void drawLayer1() = 0;
  // 21, 22. Call drawLayer2Extra and drawLayer3Extra.
  virtual void drawLayer2();
  virtual void drawLayer3();
  // 23. Labels every named point in name order; draw does not call it.
  virtual void drawPointNames();
  // 24, 25. Empty in the base.
  virtual void drawLayer2Extra();
  virtual void drawLayer3Extra();
  // 26. The calculator's point of the name (calculating when it holds none);
  // the origin without a calculator.
  virtual ZcGePoint3d point(ZcString name);

  // The same two for names as the drawings hold them (literals, tables):
  // through the virtual forms, or in place when the sketch takes the fast
  // paths.
  void drawLineBetween(const wchar_t* a, const wchar_t* b);
  ZcGePoint3d point(const wchar_t* name);

  // The name written at its point, text height 10.
  void drawPointName(ZcString name);
  // The text written at the point, text height 10.
  void drawLabel(ZcString name, const ZcGePoint3d& point);

  // The back-end (null when the sketch was built over a null world draw).
  Grid_sketch_context* context() const { return context_; }
  GridCalculator* calculator() const { return calculator_; }
  ZcGePoint3d basePoint() const { return basePoint_; }

 protected:
  // Deletes the calculator held so far and takes ownership of the new one.
  void setCalculator(GridCalculator* calculator);
  // Replaces the calculator held so far by a new one of the class (made by
  // GridCalculator::create, inside the sketch when it fits), which starts
  // from the storage the last calculator of the class installed so left.
  template <typename Calculator>
  void installCalculator() {
    setCalculator(nullptr);
    Calculator* made = nullptr;
    if constexpr (sizeof(Calculator) <= kCalculatorRoom && alignof(Calculator) <= alignof(std::max_align_t)) {
      made = GridCalculator::createAt<Calculator>(calculatorRoom_);
      calculatorInside_ = true;
    } else {
      made = GridCalculator::create<Calculator>();
    }
    calculator_ = made;
    static CalculatorStorage kept;
    adoptStorage(kept);
  }

  // The two steps of draw, for a sketch that draws more after its layers
  // (a sleeve, a collar): startDrawing answers false without back-end or
  // measurements, else gives the calculator the base point (it calculates)
  // and answers true; drawLayers then draws each layer whose flag is exactly
  // 1 in its colour, layers 1, 2, 3. A part drawn after them is drawn when
  // startDrawing answered true:
  //   void draw() override { if (startDrawing()) { drawLayers(); drawSleeve(); } }
  bool startDrawing();
  void drawLayers();

 private:
  // The storage of a calculator's measurement set and named points, kept
  // between sketches of one calculator class.
  struct CalculatorStorage {
    Measurements measurements;
    NamedPoints points;
  };
  static constexpr std::size_t kCalculatorRoom = 256;
  static constexpr std::size_t kContextRoom = 4 * sizeof(void*);

  template <class B>
  static B* declarer(void (B::*)(ZcString, ZcString));
  template <class B>
  static B* declarer(ZcGePoint3d (B::*)(ZcString));
  // Gives the new calculator the kept storage (while it is empty) and keeps
  // where it goes back.
  void adoptStorage(CalculatorStorage& kept);
  // Ends the calculator held (its storage back where it came from).
  void dropCalculator();

  alignas(std::max_align_t) unsigned char contextRoom_[kContextRoom];
  alignas(std::max_align_t) unsigned char calculatorRoom_[kCalculatorRoom];
  bool calculatorInside_ = false;   // the calculator lives in calculatorRoom_
  CalculatorStorage* storage_ = nullptr;  // where the calculator's storage goes back
  bool baseOperations_ = false;     // see takeFastPaths
  Grid_sketch_context* context_ = nullptr;
  ZcGePoint3d basePoint_;
  GridCalculator* calculator_ = nullptr;
  int layer1Visible_ = 1;
  int layer2Visible_ = 1;
  int layer3Visible_ = 1;
  ZcCmColor layer1Color_;
  ZcCmColor layer2Color_;
  ZcCmColor layer3Color_;
};
