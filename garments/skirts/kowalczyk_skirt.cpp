/*
 * Drafts the half skirt as one rectangle to the left of the base point, centre back on the right
 * and centre front on the left, split at a side line. calculate turns four measurements into
 * widths and intakes, then stores named points, each measured from one stored before it. The line
 * tables join these points by name, and drawing bundles the tables into one TwoPanelSkirtDrawing.
 */
#include "kowalczyk_skirt.h"

// ------------------------------------------------------------- entity

namespace {
// The filing order of the measurements.
const wchar_t* const kKeys[] = {L"ZW", L"ot", L"ob", L"dk1"};
}  // namespace

VELMORA_GARMENT_DEFINE(BaseSkirt_Kowalczyk, L"BaseSkirt_Kowalczyk", L"BASESKIRTKOWALCZYK",
                             L"BaseSkirt_Kowalczyk.Entity", makeBaseSkirtKowalczyk,
                             {.keys = kKeys,
                              .defaults = &garmentDefaults<BaseSkirt_Kowalczyk_Measurements>,
                              .nameString = L"BaseSkirtKowalczyk"})

// ------------------------------------------------------------- calculator

BaseSkirt_Kowalczyk_calculator::~BaseSkirt_Kowalczyk_calculator() = default;

void BaseSkirt_Kowalczyk_calculator::calculate() {
  const double a = lookUpMeasurement(L"ZW") / 8;          // hip depth
  const double length = a * 3 + lookUpMeasurement(L"dk1");  // skirt length
  const double width = lookUpMeasurement(L"ob") * 0.5 + 10;  // grid width
  // The front gets the rest, width / 2 + 10, and so is 20 wider: "ob" = 1000 gives width 510, back
  // 245 and front 265.
  const double back = width * 0.5 - 10;                   // width of the back
  const double back3 = back / 3;
  const double front3 = (width - back) / 3;
  const double a3 = a / 3;
  const double a23 = a3 * 2;
  const double d = lookUpMeasurement(L"ob") * 0.5 - lookUpMeasurement(L"ot") * 0.5;  // waist intake
  // The 10 added here is taken off f below, so the whole intake stays d. For "ob" = 1000 and "ot"
  // = 700, d = 150, e = 42.5 and f = 65, and 2 * 42.5 + 65 = 150.
  const double e = (d * 0.5 + 10) * 0.5;  // half the side intake
  // Positive only while "ob" exceeds "ot" by more than 40; at exactly 40 both darts have no width.
  const double f = d * 0.5 - 10;          // both darts together
  const double f23 = f * 2 / 3;           // the back dart
  const double f3 = f / 3;                // the front dart

  clearPoints();
  setPoint(L"Ty", basePoint());
  setPoint(L"By", pointBelow(L"Ty", a));
  setPoint(L"Dy", pointBelow(L"Ty", length));
  setPoint(L"Bx", pointLeftOf(L"By", width));
  setPoint(L"Tx", pointLeftOf(L"Ty", width));
  setPoint(L"Dx", pointLeftOf(L"Dy", width));
  setPoint(L"B", pointLeftOf(L"By", back));
  setPoint(L"D", pointLeftOf(L"Dy", back));
  setPoint(L"T", pointAbove(L"B", a + 10));  // 10 above the waist line
  setPoint(L"B1", pointLeftOf(L"By", back3));
  setPoint(L"Ty'", pointLeftOf(L"Ty", back3));
  setPoint(L"Dy'", pointLeftOf(L"Dy", back3));
  setPoint(L"B2", pointRightOf(L"Bx", front3));
  setPoint(L"Tx'", pointRightOf(L"Tx", front3));
  setPoint(L"Dx'", pointRightOf(L"Dx", front3));
  // The front dart ends a third of the hip depth below the waist line, the back dart two thirds:
  // 70 and 140 for "ZW" = 1680.
  setPoint(L"Tx''", pointBelow(L"Tx'", a3));
  setPoint(L"Ty''", pointBelow(L"Ty'", a23));
  setPoint(L"Txx", pointLeftOf(L"T", e));
  setPoint(L"Tyy", pointRightOf(L"T", e));
  setPoint(L"Tx'x", pointLeftOf(L"Tx'", f3 * 0.5));
  setPoint(L"Tx'y", pointRightOf(L"Tx'", f3 * 0.5));
  setPoint(L"Ty'x", pointLeftOf(L"Ty'", f23 * 0.5));
  setPoint(L"Ty'y", pointRightOf(L"Ty'", f23 * 0.5));
}

// ------------------------------------------------------------- sketch

namespace {
const SkirtLine kConstruction[] = {{L"Tx", L"Ty"}, {L"Bx", L"By"},   {L"Dx", L"Dy"}, {L"Tx", L"Dx"},  {L"Tx'", L"Dx'"},
                                   {L"T", L"D"},   {L"Ty'", L"Dy'"}, {L"Ty", L"Dy"}, {L"Txx", L"Tyy"}};
const SkirtLine kFrontDart[] = {{L"Tx''", L"Tx'x"}, {L"Tx''", L"Tx'y"}};
// The waist edge runs straight across the dart opening to the dart edge nearer the side, then
// rises to the side point; the back outline mirrors this through "Ty'x".
const SkirtLine kFrontOutline[] = {{L"B", L"Txx"},     {L"Tx", L"Dx"}, {L"Tx", L"Tx'y"},
                                   {L"Tx'y", L"Txx"}, {L"B", L"D"},   {L"Dx", L"D"}};
const SkirtLine kBackDart[] = {{L"Ty''", L"Ty'x"}, {L"Ty''", L"Ty'y"}};
const SkirtLine kBackOutline[] = {{L"B", L"Tyy"}, {L"Ty'x", L"Tyy"}, {L"Ty'x", L"Ty"},
                                  {L"Dy", L"Ty"}, {L"Dy", L"D"},     {L"D", L"B"}};
const wchar_t* const kLabels[] = {L"T", L"Tx", L"Ty", L"B", L"B1", L"B2", L"Bx", L"By", L"Dx", L"Dy"};
}  // namespace

const TwoPanelSkirtDrawing& BaseSkirt_Kowalczyk_sketch::drawing() {
  // The front pair comes before the back pair, and within each the dart before its outline.
  static const TwoPanelSkirtDrawing kDrawing{
      kConstruction, {kFrontDart, kFrontOutline}, {kBackDart, kBackOutline}, kLabels};
  return kDrawing;
}
