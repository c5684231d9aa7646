/*
 * Drafts the bell skirt as named points, then draws it as four wedge outlines made of lines and
 * arcs. The calculator turns the measurements into widths, intakes and a flare angle, and places
 * each point from ones set earlier, starting at the base point "Ty". The sketch holds no geometry
 * of its own: its tables name the points to join, so a name changed in calculate() must change in
 * the tables too. Wedge colours live in the entity and reach the sketch through prepareSketch(),
 * replacing the defaults its constructor set.
 */
#include "bell_skirt.h"

#include <cmath>
#include <span>

#include "appdata.h"
#include "arc_tools.h"
#include "garment_filing.h"
#include "geometry.h"

namespace {

// The measurement keys in filing order (all four filing operations), and the
// keys the listing prints: the "_dt" values are not listed.
const wchar_t* const kKeys[] = {L"ZW", L"ot", L"ob", L"dk1", L"dk2", L"_dt1", L"_dt2", L"_dt3", L"_dt4"};
const wchar_t* const kListedKeys[] = {L"ZW", L"ot", L"ob", L"dk1", L"dk2"};

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kOneThird = 1.0 / 3.0;
constexpr double kTwoThirds = 2.0 / 3.0;

// One element of a wedge outline: a line from a to b, or the arc about a
// from b to c.
struct WedgeElement {
  // Selects how the names are read: for a line c is null and drawElements() never looks it up; for
  // an arc a is the centre, not an end.
  bool arc;
  const wchar_t* a;
  const wchar_t* b;
  const wchar_t* c;
};

constexpr WedgeElement line(const wchar_t* a, const wchar_t* b) { return {false, a, b, nullptr}; }
// The tables give from and to left to right along the hem. With a positive flare angle that runs
// counterclockwise about the centre, for the left and the right arc alike.
constexpr WedgeElement arc(const wchar_t* centre, const wchar_t* from, const wchar_t* to) {
  return {true, centre, from, to};
}

// Each wedge: waist segment, dart leg, seam down to the hip point, the flared
// seam to the hem, and the hem of an arc, a straight piece and a second arc.
const WedgeElement kWedge1[] = {
    line(L"Tx''", L"Tx'l"), line(L"Tx", L"Tx'l"),    line(L"Tx", L"Bx"),   line(L"B2", L"Tx''"),
    line(L"Bx", L"S1ll"),   arc(L"Bx", L"S1ll", L"S1l"), line(L"S1l", L"S2l"), arc(L"B2", L"S2l", L"S1pp"),
    line(L"S1pp", L"B2"),
};
// The gap between "Tx'l" of wedge 1 and "Tx'p" here is the front dart, and both wedges meet again
// at its tip "Tx''". The waist piece from "Tl" slopes when "_dt3" is not zero, because "Tl" sits
// at the raised height of "T".
const WedgeElement kWedge2[] = {
    line(L"B", L"Tl"),     line(L"Tl", L"Tx'p"),        line(L"Tx'p", L"Tx''"), line(L"B2", L"Tx''"),
    line(L"B2", L"S2ll"),  arc(L"B2", L"S2ll", L"S2l"), line(L"S2l", L"S3l"),   arc(L"B", L"S3l", L"S2pp"),
    line(L"S2pp", L"B"),
};
const WedgeElement kWedge3[] = {
    line(L"B", L"Tp"),    line(L"Tp", L"Ty'l"),       line(L"Ty'l", L"Ty''"), line(L"Ty''", L"B1"),
    line(L"B", L"S3ll"),  arc(L"B", L"S3ll", L"S3l"), line(L"S3l", L"S4l"),   arc(L"B1", L"S4l", L"S3pp"),
    line(L"S3pp", L"B1"),
};
const WedgeElement kWedge4[] = {
    line(L"Ty''", L"B1"),  line(L"Ty''", L"Ty'p"),      line(L"Ty'p", L"Ty"),  line(L"Ty", L"By"),
    line(L"B1", L"S4ll"),  arc(L"B1", L"S4ll", L"S4l"), line(L"S4l", L"S4p"), arc(L"By", L"S4p", L"S4pp"),
    line(L"S4pp", L"By"),
};

// The last five lines are vertical and pass through the hip points, since each lower end lies
// straight below its upper one. "Dx" and "Dy" lie on the swung outer seams, so with a positive
// flare that horizontal is wider than the hip line.
const SkirtLine kLayer1Lines[] = {
    {L"Tx", L"Ty"}, {L"Bx", L"By"},   {L"Dx", L"Dy"},  {L"Tl", L"Tp"},  {L"Tx", L"S1l"},
    {L"Tx'", L"S2l"}, {L"T", L"S3l"}, {L"Ty'", L"S4l"}, {L"Ty", L"S4p"},
};

// The hem points and the ends of the side and dart intakes are drawn to but carry no label.
const wchar_t* const kLabels[] = {L"T",  L"Tx", L"Tx'", L"Tx''", L"Ty", L"Ty'", L"Ty''",
                                  L"B",  L"Bx", L"By",  L"B1",   L"B2", L"Dy",  L"Dx"};

}  // namespace

// ------------------------------------------------------------- entity

VELMORA_GARMENT_DEFINE(Skirt_Bell, L"Skirt_Bell", L"SKIRTBELL", L"Bell_Skirt.Entity", makeSkirtBell,
                             {.keys = kKeys,
                              .defaults = &garmentDefaults<Skirt_Bell_Measurements>,
                              .nameString = L"Skirt_Bell",
                              .listedKeys = kListedKeys})

Skirt_Bell::Skirt_Bell() {
  wedge2Color_.setColorIndex(kBellWedge2ColorIndex);
  wedge4Color_.setColorIndex(kBellWedge4ColorIndex);
}

Skirt_Bell::~Skirt_Bell() = default;

ZcCmColor Skirt_Bell::wedge2Color() const {
  assertReadEnabled();
  return wedge2Color_;
}

// Recording the graphics change makes the host redraw the skirt; without it the old colour could
// stay on screen.
void Skirt_Bell::setWedge2Color(ZcCmColor colour) {
  assertWriteEnabled();
  wedge2Color_ = colour;
  recordGraphicsModified();
}

ZcCmColor Skirt_Bell::wedge4Color() const {
  assertReadEnabled();
  return wedge4Color_;
}

void Skirt_Bell::setWedge4Color(ZcCmColor colour) {
  assertWriteEnabled();
  wedge4Color_ = colour;
  recordGraphicsModified();
}

void Skirt_Bell::prepareSketch(Skirt_Bell_sketch& sketch) const {
  sketch.setWedge2Color(wedge2Color());
  sketch.setWedge4Color(wedge4Color());
}

// ------------------------------------------------------------- measurements

Skirt_Bell_Measurements::Skirt_Bell_Measurements() {
  for (const wchar_t* key : {L"_dt1", L"_dt2", L"_dt3", L"_dt4"}) setValue(key, 10.0);
  addAll(sectionDefaults(kSkirtBellSection));
}

Skirt_Bell_Measurements::~Skirt_Bell_Measurements() = default;

// ------------------------------------------------------------- calculator

Skirt_Bell_calculator::~Skirt_Bell_calculator() = default;

double Skirt_Bell_calculator::hipDepth() const { return lookUpMeasurement(L"ZW") * 0.125; }
double Skirt_Bell_calculator::baseLength() const { return lookUpMeasurement(L"ZW") * 0.375; }
// With "ZW" 1600 and "dk1" 200 the hip depth is 200, the base length 600, the skirt length 800 and
// the wedge length 600.
double Skirt_Bell_calculator::skirtLength() const { return lookUpMeasurement(L"dk1") + baseLength(); }
double Skirt_Bell_calculator::wedgeLength() const { return skirtLength() - hipDepth(); }
double Skirt_Bell_calculator::halfHipWidth() const {
  return lookUpMeasurement(L"ob") * 0.5 + lookUpMeasurement(L"_dt1");
}
// "_dt2" moves width from back to front without changing the total: with "ob" 1000 and both
// allowances 10, the half width is 510, the back 245 and the front the remaining 265.
double Skirt_Bell_calculator::backHipWidth() const { return halfHipWidth() * 0.5 - lookUpMeasurement(L"_dt2"); }
double Skirt_Bell_calculator::halfBackHipWidth() const { return backHipWidth() * 0.5; }
// Measured between placed points, so calculate() must have set "B" and "Bx" before this is called.
double Skirt_Bell_calculator::frontHipWidth() { return inPlace().distance(L"B", L"Bx"); }
double Skirt_Bell_calculator::waistIntake() const {
  return (lookUpMeasurement(L"ob") - lookUpMeasurement(L"ot")) * 0.5;
}
// Side and dart intake add up to the waist intake, "_dt4" only shifting the share. With "ob" 1000,
// "ot" 700 and "_dt4" 10 the waist intake is 150: 85 at the side and 65 in the darts, of which a
// third goes to the front and two thirds to the back.
double Skirt_Bell_calculator::sideIntake() const { return waistIntake() * 0.5 + lookUpMeasurement(L"_dt4"); }
double Skirt_Bell_calculator::dartIntake() const { return waistIntake() * 0.5 - lookUpMeasurement(L"_dt4"); }
double Skirt_Bell_calculator::frontDartIntake() const { return dartIntake() * kOneThird; }
double Skirt_Bell_calculator::backDartIntake() const { return dartIntake() * kTwoThirds; }
double Skirt_Bell_calculator::frontDartLength() const { return hipDepth() * kOneThird; }
double Skirt_Bell_calculator::backDartLength() const { return hipDepth() * kTwoThirds; }

ZcGePoint3d Skirt_Bell_calculator::raisedSidePoint() const {
  return pointLeftOf(L"Ty", backHipWidth()) + ZcGeVector3d::kYAxis * lookUpMeasurement(L"_dt3");
}

double Skirt_Bell_calculator::flareAngle() const {
  const double length = wedgeLength();
  // A wedge without length has no flare arc: its seams stay straight. So
  // does one so short that the angle leaves the range of numbers.
  if (length == 0.0 || !std::isfinite(length)) return 0.0;
  // The detour through degrees cancels out, leaving "dk2" divided by the length: 60 over 600 gives
  // 0.1 radians, about 5.7 degrees.
  const double degrees = lookUpMeasurement(L"dk2") * 180.0 / (kPi * length);
  const double angle = degrees * kPi / 180.0;
  return std::isfinite(angle) ? angle : 0.0;
}

namespace {

// The meeting point of the horizontal line through k with the seam from the
// hip point to its swung-out hem point. When the two coincide (a wedge
// without length) the seam keeps its direction, the angle below the hip point.
ZcGePoint3d seamMeetsHorizontal(const GridCalculator& calculator, const ZcGePoint3d& k, const ZcGePoint3d& hip,
                                const ZcGePoint3d& hem, double seamAngle) {
  // Two equal points give no direction to intersect with, so a point one unit along the seam angle
  // stands in for the hem point.
  const ZcGePoint3d seamEnd = hip.isEqualTo(hem) ? polarPointXY(hip, seamAngle, 1.0) : hem;
  return calculator.lineIntersection(k, k + ZcGeVector3d::kXAxis, hip, seamEnd);
}

}  // namespace

void Skirt_Bell_calculator::calculate() {
  // Points of the previous run are dropped first. From here the order matters: each step looks up
  // names that earlier steps have set.
  clearPoints();
  setPoint(L"Ty", basePoint());
  setPoint(L"By", pointBelow(L"Ty", hipDepth()));
  setPoint(L"Bx", pointLeftOf(L"By", halfHipWidth()));
  setPoint(L"Tx", pointLeftOf(L"Ty", halfHipWidth()));
  setPoint(L"B", pointLeftOf(L"By", backHipWidth()));
  setPoint(L"T", raisedSidePoint());
  setPoint(L"B1", pointLeftOf(L"By", halfBackHipWidth()));
  // Needs "B" and "Bx" from the steps above, as frontHipWidth() measures between them.
  setPoint(L"B2", pointRightOf(L"Bx", frontHipWidth() * 0.5));
  setPoint(L"Ty'", pointLeftOf(L"Ty", halfBackHipWidth()));
  setPoint(L"Ty''", pointBelow(L"Ty'", backDartLength()));
  setPoint(L"Tx'", pointRightOf(L"Tx", frontHipWidth() * 0.5));
  setPoint(L"Tx''", pointBelow(L"Tx'", frontDartLength()));
  // Half the intake goes to either side, which keeps the dart centred over its tip "Ty''".
  setPoint(L"Ty'l", pointLeftOf(L"Ty'", backDartIntake() * 0.5));
  setPoint(L"Ty'p", pointRightOf(L"Ty'", backDartIntake() * 0.5));
  setPoint(L"Tx'l", pointLeftOf(L"Tx'", frontDartIntake() * 0.5));
  setPoint(L"Tx'p", pointRightOf(L"Tx'", frontDartIntake() * 0.5));
  // "Tl" ends the front's waist and "Tp" starts the back's. Both are taken from "T", so they share
  // its raise by "_dt3".
  setPoint(L"Tl", pointLeftOf(L"T", sideIntake() * 0.5));
  setPoint(L"Tp", pointRightOf(L"T", sideIntake() * 0.5));

  const double length = wedgeLength();
  const double a = flareAngle();
  // Minus half pi points straight down; subtracting the angle turns the seam left, adding it turns
  // it right.
  const double left = -kHalfPi - a;   // swung out to the left
  const double right = -kHalfPi + a;  // swung out to the right
  setPoint(L"S1ll", polarPointXY(lookUpPoint(L"Bx"), left, length));
  setPoint(L"S1l", pointBelow(L"Bx", length));
  // Swung about "B2", the same hip point as "S2ll" below: the first closes wedge 1 on its right,
  // the second opens wedge 2 on its left. Neighbouring wedges therefore overlap below the hip line
  // when the flare is positive. All hem points lie one wedge length from their hip point, which
  // lets the hem arcs be drawn about it.
  setPoint(L"S1pp", polarPointXY(lookUpPoint(L"B2"), right, length));
  setPoint(L"S2ll", polarPointXY(lookUpPoint(L"B2"), left, length));
  setPoint(L"S2l", pointBelow(L"B2", length));
  setPoint(L"S2pp", polarPointXY(lookUpPoint(L"B"), right, length));
  setPoint(L"S3ll", polarPointXY(lookUpPoint(L"B"), left, length));
  setPoint(L"S3l", pointBelow(L"B", length));
  setPoint(L"S3pp", polarPointXY(lookUpPoint(L"B1"), right, length));
  setPoint(L"S4ll", polarPointXY(lookUpPoint(L"B1"), left, length));
  setPoint(L"S4l", pointBelow(L"B1", length));
  setPoint(L"S4p", pointBelow(L"By", length));
  setPoint(L"S4pp", polarPointXY(lookUpPoint(L"By"), right, length));

  // The horizontal line three eighths of the body height below the waist.
  const ZcGePoint3d k = pointBelow(L"Ty", baseLength());
  // The angle passed must be the one that placed the hem point, "right" for "S4pp" and "left" for
  // "S1ll", so that a wedge without length still gets the correct seam direction.
  setPoint(L"Dy", seamMeetsHorizontal(*this, k, lookUpPoint(L"By"), lookUpPoint(L"S4pp"), right));
  setPoint(L"Dx", seamMeetsHorizontal(*this, k, lookUpPoint(L"Bx"), lookUpPoint(L"S1ll"), left));
}

// ------------------------------------------------------------- sketch

Skirt_Bell_sketch::Skirt_Bell_sketch(ZcDbVoidPtrArray& entitySet) : GarmentSketch(entitySet) { setDefaultColors(); }
Skirt_Bell_sketch::Skirt_Bell_sketch(ZcGiWorldDraw* worldDraw) : GarmentSketch(worldDraw) { setDefaultColors(); }

Skirt_Bell_sketch::~Skirt_Bell_sketch() = default;

void Skirt_Bell_sketch::setDefaultColors() {
  ZcCmColor colour;
  colour.setColorIndex(21);
  setLayer2Color(colour);
  colour.setColorIndex(152);
  setLayer3Color(colour);
  wedge2Color_.setColorIndex(kBellWedge2ColorIndex);
  wedge4Color_.setColorIndex(kBellWedge4ColorIndex);
}

ZcCmColor Skirt_Bell_sketch::wedge2Color() { return wedge2Color_; }
ZcCmColor Skirt_Bell_sketch::wedge4Color() { return wedge4Color_; }

namespace {

void drawElements(Skirt_Bell_sketch& sketch, std::span<const WedgeElement> elements) {
  for (const WedgeElement& e : elements) {
    if (e.arc) {
      sketchArcBulge(sketch, sketch.point(e.a), sketch.point(e.b), sketch.point(e.c));
    } else {
      sketch.drawLineBetween(e.a, e.b);
    }
  }
}

}  // namespace

void Skirt_Bell_sketch::drawWedge1() { drawElements(*this, kWedge1); }
void Skirt_Bell_sketch::drawWedge2() { drawElements(*this, kWedge2); }
void Skirt_Bell_sketch::drawWedge3() { drawElements(*this, kWedge3); }
void Skirt_Bell_sketch::drawWedge4() { drawElements(*this, kWedge4); }

// The colour stays in force for whatever is drawn next. Without a drawing context the call does
// nothing.
void Skirt_Bell_sketch::useColor(const ZcCmColor& colour) {
  if (context()) context()->setColorIndex(colour.colorIndex());
}

void Skirt_Bell_sketch::drawLayer1() {
  drawLinesBetween(kLayer1Lines);
}

void Skirt_Bell_sketch::drawLayer2() {
  BaseSkirt_sketch::drawLayer2();
  // Wedge 1 has to come before the colour switch, or it would be drawn in wedge 2's colour.
  drawWedge1();
  useColor(wedge2Color());
  drawWedge2();
}

void Skirt_Bell_sketch::drawLayer3() {
  BaseSkirt_sketch::drawLayer3();
  // No colour is chosen here for wedge 3; it takes the one current after the base's drawLayer3(),
  // so that call must stay first.
  drawWedge3();
  useColor(wedge4Color());
  drawWedge4();
}

void Skirt_Bell_sketch::drawPointNames() {
  drawPointNamesOf(kLabels);
}
