// The circle skirts: a skirt cut as a flat ring. The waist is an arc of a
// circle about a centre point, the hem an arc of a larger circle about the
// same centre, the skirt length "DS" further out. The three garments differ
// only in the angle that the whole waist ("ot" + "dk") spans on its circle,
// hence in the waist radius, and in which piece they draw:
//
//   FullCircle_Skirt     a full turn           the half ring below the centre, layer 2
//   HalfCircle_Skirt     a half turn           the quarter ring below and right, layer 2
//   QuarterCircle_Skirt  three quarters of a   a front sector (135 to 202.5 degrees, layer 2)
//                        turn                  and a back sector (202.5 to 270 degrees, layer 3)
//
// Each draws the piece that covers half the waist; layer 1 holds the
// construction lines. The three share one construction and one drawing,
// both driven by a design table per garment (circle_skirts.cpp); each class
// below only names its design.
//
// The circle skirts have no default measurement set and no settings-file
// section: a reader starts from an empty set and fills in the three filed keys.
#pragma once

#include <span>

#include "baseskirt_calculator.h"
#include "grid_sketch.h"
#include "skirt_garment.h"

// The measurement keys of every circle skirt, in filing order: the waist
// "ot", the skirt length "DS", the allowance on the waist "dk".
std::span<const wchar_t* const> circleSkirtKeys();

namespace circleskirt {

// What a construction step measures off: the waist radius r, the skirt
// length S ("DS"), or both.
enum class Length { kNone, kRadius, kSkirt, kRadiusAndSkirt };

// How a step finds its point from the point of `from` (plain lookups, z kept;
// polar uses the calculating lookup, as the host's polar point).
enum class Move {
  kBasePoint,  // the calculator's base point: the centre
  kBelow,
  kAbove,
  kLeftOf,
  kRightOf,
  kPolar,   // at `angle` (radians, counter-clockwise from +x)
  kToward,  // from `from` toward the point of `toward` (along the ray `angle`
            // when the two points coincide)
};

// One stored point of a construction.
struct Step {
  const wchar_t* name;
  Move move;
  const wchar_t* from = nullptr;
  Length length = Length::kNone;
  double angle = 0.0;
  const wchar_t* toward = nullptr;
};

// One figure of a drawing: a line between two named points, or the arc about
// a named centre from one named point to another on the side of the chord's
// midpoint (every arc of a circle skirt spans at most a quarter turn).
struct Figure {
  const wchar_t* centre;  // null for a line
  const wchar_t* from;
  const wchar_t* to;
};

// Everything in which one circle skirt differs from another.
struct Design {
  // The angle (radians) that the whole waist spans: r = ("ot" + "dk") / turn.
  double turn;
  // The named points in the order they are stored.
  std::span<const Step> steps;
  // The figures of each layer, in drawing order.
  std::span<const Figure> layer1;
  std::span<const Figure> layer2;
  std::span<const Figure> layer3;
  // The points labelled by drawPointNames.
  std::span<const wchar_t* const> labels;
};

const Design& fullCircle();
const Design& halfCircle();
const Design& quarterCircle();

// The waist radius of the design for the calculator's measurements.
double waistRadius(const GridCalculator& calculator, const Design& design);
// The construction: clears the points, then stores every step in order.
void construct(GridCalculator& calculator, const Design& design);
// Draws the figures through the sketch (its calculator's points, its back-end).
void drawFigures(DynamicGrid_sketch& sketch, std::span<const Figure> figures);

}  // namespace circleskirt

// ------------------------------------------------------------- calculators

class FullCircle_calculator : public BaseSkirt_calculator {
 public:
  ~FullCircle_calculator() override;
  // "O" the centre, "T", "D" below it, "T1", "D1" right of it, "T2", "D2" left of it.
  void calculate() override;
};

class HalfCircle_calculator : public BaseSkirt_calculator {
 public:
  ~HalfCircle_calculator() override;
  // "O" the centre, "T", "D" below it, "T1", "D1" right of it.
  void calculate() override;
};

class QuarterCircle_calculator : public BaseSkirt_calculator {
 public:
  ~QuarterCircle_calculator() override;
  // "T" the centre; "T1".."T5" on the waist circle at 270, 180, 90, 135 and
  // 202.5 degrees; "D", "D1", "D2", "D3" on the hem circle at 270, 135, 202.5
  // and 180 degrees.
  void calculate() override;
};

// ------------------------------------------------------------- sketches

namespace circleskirt {

// The drawing shared by the three sketches: the figures of the garment's
// design in each layer (layers 2 and 3 after their base operations, which run
// the empty extra bodies) and the labels of its chosen points. The sketch
// owns a fresh calculator of the garment.
template <class Calculator, const Design& (*design)()>
class Sketch : public SkirtSketch<Calculator> {
 public:
  using GarmentSketch<BaseSkirt_sketch, Calculator>::GarmentSketch;

  void drawLayer1() override { drawFigures(*this, design().layer1); }
  void drawLayer2() override {
    SkirtSketch<Calculator>::drawLayer2();
    drawFigures(*this, design().layer2);
  }
  void drawLayer3() override {
    SkirtSketch<Calculator>::drawLayer3();
    drawFigures(*this, design().layer3);
  }
  void drawPointNames() override { this->drawPointNamesOf(design().labels); }
};

}  // namespace circleskirt

// Layer 1: the lines "O" - "D" and "T1" - "T2". Layer 2: the half ring from
// "T2" over "T" to "T1", the hem from "D2" over "D" to "D1" and the two seams.
// Layer 3: nothing.
class FullCircle_Skirt_sketch : public circleskirt::Sketch<FullCircle_calculator, &circleskirt::fullCircle> {
 public:
  using Sketch::Sketch;
  ~FullCircle_Skirt_sketch() override;
};

// Layer 1: the lines "O" - "D" and "O" - "D1". Layer 2: the quarter ring from
// "T" to "T1", the hem from "D" to "D1" and the two seams. Layer 3: nothing.
class HalfCircle_Skirt_sketch : public circleskirt::Sketch<HalfCircle_calculator, &circleskirt::halfCircle> {
 public:
  using Sketch::Sketch;
  ~HalfCircle_Skirt_sketch() override;
};

// Layer 1: the rays, the seam and the waist arc "T3" - "T4". Layer 2: the
// front sector "T4" "T5" "D2" "D1". Layer 3: the back sector "T5" "T1" "D"
// "D2". The seam "T5" - "D2" belongs to both sectors and is drawn in each.
class QuarterCircle_Skirt_sketch
    : public circleskirt::Sketch<QuarterCircle_calculator, &circleskirt::quarterCircle> {
 public:
  using Sketch::Sketch;
  ~QuarterCircle_Skirt_sketch() override;
};

// ------------------------------------------------------------- entities

// Registered as "FullCircle_Skirt" (DXF "FULLCIRCLESKIRT", ProgID
// "FullCircle_Skirt.Entity"). Its listing gives "ot", "DS" and "dk".
class FullCircle_Skirt : public SkirtGarment<FullCircle_Skirt, FullCircle_calculator, FullCircle_Skirt_sketch> {
  VELMORA_GARMENT(FullCircle_Skirt)
};

// Registered as "HalfCircle_Skirt" (DXF "HALFCIRCLESKIRT", ProgID
// "HalfCircle_Skirt.Entity"). Its listing is the skirt base's base-point line.
class HalfCircle_Skirt : public SkirtGarment<HalfCircle_Skirt, HalfCircle_calculator, HalfCircle_Skirt_sketch> {
  VELMORA_GARMENT(HalfCircle_Skirt)
};

// Registered as "QuarterCircle_Skirt" (DXF "QUARTERCIRCLESKIRT", ProgID
// "QuarterCircle_Skirt.Entity"). Its listing is the skirt base's base-point
// line. It can be made from another grid entity and assigned from another
// quarter circle skirt.
class QuarterCircle_Skirt
    : public SkirtGarment<QuarterCircle_Skirt, QuarterCircle_calculator, QuarterCircle_Skirt_sketch> {
  VELMORA_GARMENT(QuarterCircle_Skirt)

 public:
  QuarterCircle_Skirt() = default;
  // A fresh quarter circle skirt with the source's base point and a copy of
  // its measurement set, recalculated there; flags and colours keep their
  // defaults.
  explicit QuarterCircle_Skirt(const DynamicGridEnt& source);
  QuarterCircle_Skirt(const QuarterCircle_Skirt& source);
  // Nothing for the skirt itself; otherwise a fresh calculator with a copy of
  // the other's measurement set replaces the one held. The base point, flags
  // and colours stay.
  QuarterCircle_Skirt& operator=(const QuarterCircle_Skirt& other);
  ~QuarterCircle_Skirt() override;
};

// The pseudo-constructors given to the host's class registration.
ZcRxObject* makeFullCircleSkirt();
ZcRxObject* makeHalfCircleSkirt();
ZcRxObject* makeQuarterCircleSkirt();
