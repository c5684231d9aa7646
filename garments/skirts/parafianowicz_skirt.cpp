/*
 * Drafts a skirt in straight lines from its stored measurements, working leftwards from the base
 * point. The calculator sets the frame first, then the side intake, then the dart positions, and
 * can size the darts last, because their intake is measured between points already placed. The
 * sketch's tables refer to the points by name, so renaming one in calculate means renaming it
 * there too.
 */
#include "parafianowicz_skirt.h"

#include "geometry.h"

namespace {
const wchar_t* const kKeys[] = {L"ZWo", L"ot", L"obt", L"TD", L"dzp", L"dzt", L"dk1", L"dt1", L"dkB"};
}  // namespace

VELMORA_GARMENT_DEFINE(BaseSkirt_Parafianowicz, L"BaseSkirt_Parafianowicz", L"BASESKIRTPARAFIANOWICZ",
                             L"BaseSkirt_Parafianowicz.Entity", makeBaseSkirtParafianowicz,
                             {.keys = kKeys, .defaults = &garmentDefaults<BaseSkirt_Parafianowicz_Measurements>,
                              .nameString = L"BaseSkirtParafianowicz"})

// ------------------------------------------------------------- calculator

BaseSkirt_Parafianowicz_calculator::~BaseSkirt_Parafianowicz_calculator() = default;

void BaseSkirt_Parafianowicz_calculator::calculate() {
  clearPoints();
  const double td = inPlace().measurement(L"TD");
  const double zwo = inPlace().measurement(L"ZWo");
  const double obt = inPlace().measurement(L"obt");
  const double ot = inPlace().measurement(L"ot");
  const double w = obt / 2.0 + inPlace().measurement(L"dkB");
  // The value of this run is the one used and kept: a changed "obt" or "dkB"
  // moves the grid and the darts at once.
  storeDerivedMeasurement(*this, L"bb1", w);
  const double h = w * 0.5;
  // Half the width of the side intake, laid off to either side of "T3". With "obt" = 1000 and "ot"
  // = 700 it is 300 * 0.2 - 15 = 45, which puts "T4" and "T5" 90 apart.
  const double s = (obt - ot) * 0.2 - 15.0;

  setPoint(L"T", basePoint());
  setPoint(L"D", pointBelow(L"T", td));
  setPoint(L"B", pointBelow(L"T", zwo / 10.0 + 40.0));
  setPoint(L"B1", pointLeftOf(L"B", w));
  setPoint(L"T1", pointLeftOf(L"T", w));
  setPoint(L"D1", pointLeftOf(L"D", w));
  setPoint(L"B2", pointLeftOf(L"B", h));
  setPoint(L"T2", pointLeftOf(L"T", h));
  setPoint(L"D2", pointLeftOf(L"D", h));
  setPoint(L"T3", pointAbove(L"T2", 10.0));
  setPoint(L"T4", pointRightOf(L"T3", s));
  setPoint(L"T5", pointLeftOf(L"T3", s));
  setPoint(L"T6", pointBetweenNames(L"T", L"T4"));
  const ZcGePoint3d t1 = storedPoint(L"T1");
  const ZcGePoint3d t5 = storedPoint(L"T5");
  const ZcGePoint3d t7 = pointAlong(t1, t5, t1.distanceTo(t5) * 0.5 + 20.0);
  setPoint(L"T7", t7);
  const ZcGePoint3d b = storedPoint(L"B");
  const ZcGePoint3d b1 = storedPoint(L"B1");
  // The feet of the perpendiculars on the hip line end the dart centre lines at right angles to
  // it, although the waist lines above are slanted.
  setPoint(L"B3", perpendicularFoot(lookUpPoint(L"T6"), b, b1));
  setPoint(L"B4", perpendicularFoot(t7, b, b1));
  const ZcGePoint3d t9 = pointBelow(L"T7", inPlace().measurement(L"dzp"));
  const ZcGePoint3d t8 = pointBelow(L"T6", inPlace().measurement(L"dzt"));
  setPoint(L"T9", t9);
  setPoint(L"T8", t8);
  // What the darts must take up: the two slanted waist lines as drawn, less half of "ot" and the
  // two allowances. Lines of 215 each, "ot" = 700 and allowances of 10 each leave 430 - 370 = 60.
  const double t = storedPoint(L"T").distanceTo(storedPoint(L"T4")) + t1.distanceTo(t5) -
                   (ot * 0.5 + inPlace().measurement(L"dt1") + inPlace().measurement(L"dk1"));
  storeDerivedMeasurement(*this, L"t", t);
  // Each leg lies t / 3 from the centre at the back and t / 6 at the front, so t = 60 gives darts
  // 40 and 20 wide, together the whole intake.
  setPoint(L"T8a", inPlace().pointAlongNames(L"T6", L"T", t / 3.0));
  setPoint(L"T8b", inPlace().pointAlongNames(L"T6", L"T4", t / 3.0));
  setPoint(L"T9a", inPlace().pointAlongNames(L"T7", L"T1", t / 6.0));
  setPoint(L"T9b", inPlace().pointAlongNames(L"T7", L"T5", t / 6.0));
}

// ------------------------------------------------------------- sketch

namespace {
const SkirtLine kConstruction[] = {{L"T", L"D"},   {L"B", L"B1"},  {L"T", L"T1"},  {L"D", L"D1"},
                                   {L"T3", L"D2"}, {L"T5", L"T4"}, {L"T6", L"B3"}, {L"T7", L"B4"}};
const SkirtLine kFrontDart[] = {{L"T9", L"T9a"}, {L"T9", L"T9b"}};
// The waist line "T1" to "T5" runs straight across the dart, whose upper ends lie on it. No curves
// are listed for either panel, so their spans stay empty.
const SkirtLine kFrontOutline[] = {{L"D1", L"D2"}, {L"T1", L"D1"}, {L"T1", L"T5"}, {L"B2", L"T5"}, {L"B2", L"D2"}};
const SkirtLine kBackDart[] = {{L"T8", L"T8a"}, {L"T8", L"T8b"}};
const SkirtLine kBackOutline[] = {{L"T", L"D"}, {L"D", L"D2"}, {L"T", L"T4"}, {L"B2", L"T4"}, {L"B2", L"D2"}};
const wchar_t* const kLabels[] = {L"T", L"T1", L"T2", L"T3", L"T4", L"T5", L"T6",
                                  L"T7", L"D", L"D1", L"D2", L"B",  L"B1", L"B2"};
}  // namespace

const TwoPanelSkirtDrawing& BaseSkirt_Parafianowicz_sketch::drawing() {
  static const TwoPanelSkirtDrawing kDrawing{
      kConstruction, {kFrontDart, kFrontOutline}, {kBackDart, kBackOutline}, kLabels};
  return kDrawing;
}
