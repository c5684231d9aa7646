/*
 * Each circle skirt is a constexpr table here: steps that place named points, then figures that
 * join those points by name. A calculator's calculate hands its table to construct, which turns
 * the measurements into a waist radius and stores the points; the sketch passes the figures of the
 * same table to drawFigures, which looks the points up again. The point names are the only link
 * between the two halves, so a renamed step needs its figures and labels renamed too.
 */
#include "circle_skirts.h"

#include "arc_tools.h"

namespace {

const wchar_t* const kKeys[] = {L"ot", L"DS", L"dk"};

}  // namespace

// The span views the static array above, so it stays valid for the whole run.
std::span<const wchar_t* const> circleSkirtKeys() { return kKeys; }

// ------------------------------------------------------------- the designs

namespace circleskirt {
namespace {

// The angle the whole waist spans on its circle, per garment.
constexpr double kFullTurn = 6.283185307179586;        // 2 pi
// The half circle draws a quarter ring, half of this turn: with "ot" + "dk" = 720 the radius is
// 720 / pi = 229.2 and the drawn waist arc 229.2 * pi / 2 = 360.
constexpr double kHalfTurn = 3.141592653589793;        // pi
constexpr double kThreeQuarterTurn = 4.71238898038469;  // 1.5 pi
// The rays of the quarter circle skirt's front and back sectors.
constexpr double kFrontRay = 2.356194490192345;   // 0.75 pi, 135 degrees
// Halfway between 135 and 270 degrees, so front and back get 67.5 degrees each, together half of
// the 270-degree turn.
constexpr double kSeamRay = 3.5342917352885173;   // 1.125 pi, 202.5 degrees

constexpr Step centre(const wchar_t* name) { return {name, Move::kBasePoint}; }
// Here and in the helpers below, `from` has to name a point that an earlier step of the same table
// stored, because construct starts with no points.
constexpr Step below(const wchar_t* name, const wchar_t* from, Length length) {
  return {name, Move::kBelow, from, length};
}
constexpr Step above(const wchar_t* name, const wchar_t* from, Length length) {
  return {name, Move::kAbove, from, length};
}
constexpr Step leftOf(const wchar_t* name, const wchar_t* from, Length length) {
  return {name, Move::kLeftOf, from, length};
}
constexpr Step rightOf(const wchar_t* name, const wchar_t* from, Length length) {
  return {name, Move::kRightOf, from, length};
}
constexpr Step polar(const wchar_t* name, const wchar_t* from, double angle, Length length) {
  return {name, Move::kPolar, from, length, angle};
}
// `ray` is the angle of the direction from `from` to `to`, used only when the
// two points coincide (see construct).
constexpr Step toward(const wchar_t* name, const wchar_t* from, const wchar_t* to, double ray, Length length) {
  // Step declares angle before toward, so the ray precedes the target here, the reverse of the
  // parameter order.
  return {name, Move::kToward, from, length, ray, to};
}

// The null centre is what makes drawFigures draw a line rather than an arc.
constexpr Figure line(const wchar_t* from, const wchar_t* to) { return {nullptr, from, to}; }
constexpr Figure arc(const wchar_t* about, const wchar_t* from, const wchar_t* to) { return {about, from, to}; }

constexpr Length kR = Length::kRadius;
constexpr Length kS = Length::kSkirt;
constexpr Length kRS = Length::kRadiusAndSkirt;

// ---- full circle: the whole ring; the half circle stores its first five points.

constexpr Step kFullSteps[] = {
    centre(L"O"),
    below(L"T", L"O", kR),
    below(L"D", L"T", kS),
    rightOf(L"T1", L"O", kR),
    rightOf(L"D1", L"T1", kS),
    leftOf(L"T2", L"O", kR),
    leftOf(L"D2", L"T2", kS),
};
constexpr Figure kFullLayer1[] = {line(L"O", L"D"), line(L"T1", L"T2")};
// The half ring is drawn as quarter arcs meeting at "T" and "D". A single arc from "T2" to "T1"
// would have its chord's midpoint on "O", which does not tell one side of the circle from the
// other.
constexpr Figure kFullLayer2[] = {
    line(L"T1", L"D1"),      line(L"T2", L"D2"),      arc(L"O", L"T", L"T1"),
    arc(L"O", L"D", L"D1"),  arc(L"O", L"T2", L"T"),  arc(L"O", L"D2", L"D"),
};
// The half circle uses these labels too, so each name must be among the first five steps of
// kFullSteps.
constexpr const wchar_t* kRingLabels[] = {L"O", L"T", L"T1", L"D", L"D1"};

// ---- half circle

constexpr Figure kHalfLayer1[] = {line(L"O", L"D"), line(L"O", L"D1")};
constexpr Figure kHalfLayer2[] = {
    line(L"T", L"D"), line(L"T1", L"D1"), arc(L"O", L"T", L"T1"), arc(L"O", L"D", L"D1"),
};

// ---- quarter circle: the centre is "T".

constexpr Step kQuarterSteps[] = {
    centre(L"T"),
    below(L"T1", L"T", kR),
    leftOf(L"T2", L"T", kR),
    above(L"T3", L"T", kR),
    polar(L"T4", L"T", kFrontRay, kR),
    polar(L"T5", L"T", kSeamRay, kR),
    below(L"D", L"T1", kS),
    toward(L"D1", L"T", L"T4", kFrontRay, kRS),
    toward(L"D2", L"T", L"T5", kSeamRay, kRS),
    leftOf(L"D3", L"T", kRS),
};
// "D3" serves only the ray drawn here, which passes over "T2"; no figure names "T2" itself.
constexpr Figure kQuarterLayer1[] = {
    line(L"T", L"T1"),  line(L"T", L"T3"), line(L"T", L"T4"), line(L"T", L"T5"),
    line(L"T5", L"D2"), line(L"T", L"D3"), arc(L"T", L"T3", L"T4"),
};
constexpr Figure kQuarterFront[] = {
    line(L"T5", L"D2"), line(L"T4", L"D1"), arc(L"T", L"D1", L"D2"), arc(L"T", L"T4", L"T5"),
};
constexpr Figure kQuarterBack[] = {
    line(L"T1", L"D"), line(L"T5", L"D2"), arc(L"T", L"D2", L"D"), arc(L"T", L"T5", L"T1"),
};
constexpr const wchar_t* kQuarterLabels[] = {L"T", L"T1", L"T2", L"T3", L"T4", L"T5", L"D", L"D1", L"D2"};

constexpr Design kFullCircle{kFullTurn, kFullSteps, kFullLayer1, kFullLayer2, {}, kRingLabels};
// Takes "O", "T", "D", "T1" and "D1" from the front of the full circle's table. Moving a left-hand
// point into the first five would push out a point that the half circle's figures name.
constexpr Design kHalfCircle{kHalfTurn, std::span(kFullSteps).first<5>(), kHalfLayer1, kHalfLayer2, {}, kRingLabels};
constexpr Design kQuarterCircle{kThreeQuarterTurn, kQuarterSteps, kQuarterLayer1, kQuarterFront, kQuarterBack,
                                kQuarterLabels};

}  // namespace

// The tables are local to this file, so the sketch classes take these functions as template
// arguments. A garment's calculator and sketch must name the same one, or figures could ask for
// points that were not stored.
const Design& fullCircle() { return kFullCircle; }
const Design& halfCircle() { return kHalfCircle; }
const Design& quarterCircle() { return kQuarterCircle; }

// ------------------------------------------------------------- the shared construction and drawing

double waistRadius(const GridCalculator& calculator, const Design& design) {
  // For "ot" = 700 and "dk" = 20 the full circle gives 720 / 6.283 = 114.6, the quarter circle 720
  // / 4.712 = 152.8.
  return (calculator.measurementValue(L"ot") + calculator.measurementValue(L"dk")) / design.turn;
}

void construct(GridCalculator& calculator, const Design& design) {
  calculator.clearPoints();
  const double r = waistRadius(calculator, design);
  const double s = calculator.measurementValue(L"DS");
  for (const Step& step : design.steps) {
    double d = 0.0;
    switch (step.length) {
      case Length::kNone: break;
      case Length::kRadius: d = r; break;
      case Length::kSkirt: d = s; break;
      // The hem distance from the centre itself: r = 152.8 and "DS" = 600 put "D1" 752.8 from "T".
      case Length::kRadiusAndSkirt: d = r + s; break;
    }
    ZcGePoint3d p;
    switch (step.move) {
      case Move::kBasePoint: p = calculator.basePoint(); break;
      case Move::kBelow: p = calculator.pointBelow(step.from, d); break;
      case Move::kAbove: p = calculator.pointAbove(step.from, d); break;
      case Move::kLeftOf: p = calculator.pointLeftOf(step.from, d); break;
      case Move::kRightOf: p = calculator.pointRightOf(step.from, d); break;
      case Move::kPolar: p = calculator.polarPoint(step.from, step.angle, d); break;
      case Move::kToward:
        // With no waist (r = 0) the waist point lies on the centre and gives
        // no direction; the hem point then still lies on its ray, the skirt
        // length from the centre, instead of collapsing onto the centre.
        if (calculator.storedPoint(step.from).isEqualTo(calculator.storedPoint(step.toward))) {
          // The angle is the constant with which the polar step placed the waist point, so the hem
          // keeps its direction. The other moves follow a fixed axis or angle and need no such
          // fallback.
          p = calculator.polarPoint(step.from, step.angle, d);
        } else {
          p = calculator.pointAlongNames(step.from, step.toward, d);
        }
        break;
    }
    calculator.setPoint(step.name, p);
  }
}

// Takes one layer at a time; an empty span adds nothing, as for layer 3 of the full and half
// circles.
void drawFigures(DynamicGrid_sketch& sketch, std::span<const Figure> figures) {
  for (const Figure& figure : figures) {
    if (!figure.centre) {
      sketch.drawLineBetween(figure.from, figure.to);
      continue;
    }
    const ZcGePoint3d c = sketch.point(figure.centre);
    const ZcGePoint3d p = sketch.point(figure.from);
    const ZcGePoint3d q = sketch.point(figure.to);
    sketchArcBulge(sketch, c, p, q);
  }
}

}  // namespace circleskirt

// ------------------------------------------------------------- calculators

FullCircle_calculator::~FullCircle_calculator() = default;
void FullCircle_calculator::calculate() { circleskirt::construct(*this, circleskirt::fullCircle()); }

HalfCircle_calculator::~HalfCircle_calculator() = default;
void HalfCircle_calculator::calculate() { circleskirt::construct(*this, circleskirt::halfCircle()); }

QuarterCircle_calculator::~QuarterCircle_calculator() = default;
void QuarterCircle_calculator::calculate() { circleskirt::construct(*this, circleskirt::quarterCircle()); }

// ------------------------------------------------------------- sketches

FullCircle_Skirt_sketch::~FullCircle_Skirt_sketch() = default;
HalfCircle_Skirt_sketch::~HalfCircle_Skirt_sketch() = default;
QuarterCircle_Skirt_sketch::~QuarterCircle_Skirt_sketch() = default;

// ------------------------------------------------------------- entities

// No settings-file section and no default set: the readers start from an
// empty set and fill in the three filed keys.
VELMORA_GARMENT_DEFINE(FullCircle_Skirt, L"FullCircle_Skirt", L"FULLCIRCLESKIRT", L"FullCircle_Skirt.Entity",
                             makeFullCircleSkirt,
                             {.keys = kKeys, .defaults = nullptr, .nameString = L"FullCircle_Skirt",
                              .listedKeys = kKeys})
VELMORA_GARMENT_DEFINE(HalfCircle_Skirt, L"HalfCircle_Skirt", L"HALFCIRCLESKIRT", L"HalfCircle_Skirt.Entity",
                             makeHalfCircleSkirt,
                             {.keys = kKeys, .defaults = nullptr, .nameString = L"HalfCircle_Skirt"})
VELMORA_GARMENT_DEFINE(QuarterCircle_Skirt, L"QuarterCircle_Skirt", L"QUARTERCIRCLESKIRT",
                             L"QuarterCircle_Skirt.Entity", makeQuarterCircleSkirt,
                             {.keys = kKeys, .defaults = nullptr, .nameString = L"QuarterCircle_Skirt"})

QuarterCircle_Skirt::QuarterCircle_Skirt(const DynamicGridEnt& source) { copyGrid(source); }
// The cast selects the constructor above. Without it the copy constructor would be the better
// match and would delegate to itself.
QuarterCircle_Skirt::QuarterCircle_Skirt(const QuarterCircle_Skirt& source)
    : QuarterCircle_Skirt(static_cast<const DynamicGridEnt&>(source)) {}
QuarterCircle_Skirt& QuarterCircle_Skirt::operator=(const QuarterCircle_Skirt& other) {
  assignGrid(other);
  return *this;
}
QuarterCircle_Skirt::~QuarterCircle_Skirt() = default;
