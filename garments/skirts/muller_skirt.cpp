/*
 * Drafts a skirt from its stored measurements: the calculator turns them into named points, and
 * the sketch draws the lines and arcs that the tables below list by those names. A changed
 * measurement enters through setMeasurementValue, which first redistributes the waist intake over
 * "swb", "szt" and "szp" where the key calls for it, then hands the value to GridCalculator. A
 * name used in a table must be one that calculate sets. The entity adds copying from another grid
 * while keeping its own name string.
 */
#include "muller_skirt.h"

namespace {
// "BB1" and "t" are absent from the keys: calculate derives both afresh on each run.
const wchar_t* const kKeys[] = {L"ZWo", L"ot", L"obt", L"TB", L"TD", L"dzp",
                                L"uzp", L"dzt", L"dk1", L"szp", L"szt", L"swb"};
constexpr const wchar_t* kClassName = L"BaseSkirtMuller_className";
}  // namespace

VELMORA_GARMENT_DEFINE(BaseSkirt_Muller, L"BaseSkirt_Muller", L"BASESKIRTMULLER", L"BaseSkirt_Muller.Entity",
                             makeBaseSkirtMuller,
                             {.keys = kKeys, .defaults = &garmentDefaults<BaseSkirt_Muller_Measurements>})

// ------------------------------------------------------------- entity

BaseSkirt_Muller::BaseSkirt_Muller() : className_(kClassName) {}

BaseSkirt_Muller::BaseSkirt_Muller(const DynamicGridEnt& source) : className_(kClassName) { copyGrid(source); }

// The cast selects the DynamicGridEnt constructor; without it this constructor would delegate to
// itself.
BaseSkirt_Muller::BaseSkirt_Muller(const BaseSkirt_Muller& source)
    : BaseSkirt_Muller(static_cast<const DynamicGridEnt&>(source)) {}

BaseSkirt_Muller::~BaseSkirt_Muller() = default;

BaseSkirt_Muller& BaseSkirt_Muller::operator=(const DynamicGridEnt& source) {
  // Assignment replaces the calculator and copies the source's set into the new one, so an object
  // assigned to itself must leave before its own set is replaced.
  if (static_cast<const DynamicGridEnt*>(this) == &source) return *this;
  className_ = kClassName;
  assignGrid(source);
  return *this;
}

// Without the cast this operator would call itself without end.
BaseSkirt_Muller& BaseSkirt_Muller::operator=(const BaseSkirt_Muller& source) {
  return *this = static_cast<const DynamicGridEnt&>(source);
}

// ------------------------------------------------------------- calculator

BaseSkirt_Muller_calculator::~BaseSkirt_Muller_calculator() = default;

void BaseSkirt_Muller_calculator::store(const wchar_t* key, double value) { storeSkirtMeasurement(*this, key, value); }

double BaseSkirt_Muller_calculator::halfWidth() { return lookUpMeasurement(L"obt") * 0.5 + lookUpMeasurement(L"dk1"); }

// With "obt" = 1000, "dk1" = 20 and "ot" = 700 the half width is 520 and the intake 520 - (350 +
// 10) = 160.
double BaseSkirt_Muller_calculator::waistIntakeFor(double ot) { return halfWidth() - (ot * 0.5 + 10.0); }

double BaseSkirt_Muller_calculator::waistIntake() { return waistIntakeFor(lookUpMeasurement(L"ot")); }

// Takes "ot" as an argument because the set still holds the old value at this point. As the side
// seam's share is the whole intake, an intake of 160 gives "swb" = 160 and both darts 0.
void BaseSkirt_Muller_calculator::applyWaist(double ot) {
  const double t = waistIntakeFor(ot);
  const double s = sideSeamShare(t);
  const double r = remainderShare(t, s);
  store(L"swb", s);
  store(L"szt", r);
  store(L"szp", t - s - r);
}

void BaseSkirt_Muller_calculator::applyHip(double obt) {
  // Stored ahead of the redistribution, since halfWidth reads "obt" from the set and would
  // otherwise yield the old intake.
  store(L"obt", obt);
  applyWaist(lookUpMeasurement(L"ot"));
}

// The back dart takes all that the side seam leaves, so the front dart comes out at 0: an intake
// of 160 with "swb" = 60 gives "szt" = 100 and "szp" = 0.
void BaseSkirt_Muller_calculator::applySideSeam(double swb) {
  const double t = waistIntake();
  const double back = remainderShare(t, swb);
  store(L"szt", back);
  store(L"szp", (t - swb) - back);
}

// A new dart width leaves the other dart what the side seam and this dart do
// not take of the intake, so that "swb" + "szt" + "szp" stays equal to t.
void BaseSkirt_Muller_calculator::applySzt(double szt) {
  // With an intake of 160, "swb" = 60 and "szt" = 70, "szp" becomes 30.
  store(L"szp", waistIntake() - lookUpMeasurement(L"swb") - szt);
}

void BaseSkirt_Muller_calculator::applySzp(double szp) {
  store(L"szt", waistIntake() - lookUpMeasurement(L"swb") - szp);
}

void BaseSkirt_Muller_calculator::setMeasurementValue(CString name, double value) {
  if (name.CompareNoCase(L"ot") == 0) applyWaist(value);
  if (name.CompareNoCase(L"obt") == 0) {
    applyHip(value);
  } else if (name.CompareNoCase(L"swb") == 0) {
    applySideSeam(value);
  } else if (name.CompareNoCase(L"szt") == 0) {
    applySzt(value);
  } else if (name.CompareNoCase(L"szp") == 0) {
    applySzp(value);
  }
  // Comes last so that the recalculation it sets off already finds the new shares in the set.
  GridCalculator::setMeasurementValue(std::move(name), value);
}

void BaseSkirt_Muller_calculator::calculate() {
  clearPoints();
  const double swb = lookUpMeasurement(L"swb");
  const double szt = lookUpMeasurement(L"szt");
  const double szp = lookUpMeasurement(L"szp");
  const double w = halfWidth();
  const double h = w * 0.5;
  storeDerivedMeasurement(*this, L"BB1", w);
  storeDerivedMeasurement(*this, L"t", waistIntake());
  const double tb = lookUpMeasurement(L"TB");

  setPoint(L"T", basePoint());
  setPoint(L"B", pointBelow(L"T", tb));
  setPoint(L"D", pointBelow(L"T", lookUpMeasurement(L"TD")));
  setPoint(L"T1", pointRightOf(L"T", w));
  setPoint(L"B1", pointRightOf(L"B", w));
  setPoint(L"D1", pointRightOf(L"D", w));
  setPoint(L"T2", pointRightOf(L"T", h));
  setPoint(L"B2", pointRightOf(L"B", h));
  setPoint(L"D2", pointRightOf(L"D", h));
  setPoint(L"T2'", pointAbove(L"T2", 10.0));
  // The side intake sits 5 to the left of the side line but keeps its full width: "swb" = 60 puts
  // "T3" 25 to the right and "T4" 35 to the left, 60 apart.
  setPoint(L"T3", pointRightOf(L"T2'", swb * 0.5 - 5.0));
  setPoint(L"T4", pointLeftOf(L"T2'", swb * 0.5 + 5.0));
  setPoint(L"T5", pointBetweenNames(L"T1", L"T3"));
  setPoint(L"T7", pointBelow(L"T5", lookUpMeasurement(L"dzt")));
  setPoint(L"T5'", pointRightOf(L"T5", szt * 0.5));
  setPoint(L"T5''", pointLeftOf(L"T5", szt * 0.5));
  const ZcGePoint3d t4 = lookUpPoint(L"T4");
  const ZcGePoint3d t5 = lookUpPoint(L"T5");
  // Horizontally the front dart is placed from the side intake, "uzp" to the left of "T4"; its
  // height is that of the back dart's "T5", so "T5" must be set first.
  setPoint(L"T6", ZcGePoint3d(t4.x - lookUpMeasurement(L"uzp"), t5.y, t4.z));
  setPoint(L"T8", pointBelow(L"T6", lookUpMeasurement(L"dzp")));
  setPoint(L"T6'", pointRightOf(L"T6", szp * 0.5));
  setPoint(L"T6''", pointLeftOf(L"T6", szp * 0.5));
  setPoint(L"B3", pointBelow(L"T5", tb));
  setPoint(L"B4", pointBelow(L"T6", tb));
}

// ------------------------------------------------------------- sketch

namespace {
// Declared before the arc tables, which copy these vectors while they are initialised.
const ZcGeVector3d kAlongX(1.0, 0.0, 0.0);
const ZcGeVector3d kAlongY(0.0, 1.0, 0.0);

const SkirtLine kConstruction[] = {{L"B", L"B1"},  {L"T", L"T1"},  {L"T2'", L"D2"}, {L"B4", L"T6"},
                                   {L"B2", L"T3"}, {L"B2", L"T4"}, {L"T3", L"T4"},  {L"B3", L"T5"}};
const SkirtLine kFrontDart[] = {{L"T8", L"T6'"}, {L"T8", L"T6''"}};
// "B2" to "D2" stands in both outlines, so each layer shows its panel with its own side seam below
// the hip.
const SkirtLine kFrontOutline[] = {{L"T", L"D"}, {L"D", L"D2"}, {L"T6'", L"T6''"}, {L"B2", L"D2"}};
const SkirtArc kFrontCurves[] = {{L"T", L"T6''", kAlongX}, {L"T6'", L"T4", kAlongX}, {L"B2", L"T4", kAlongY}};
const SkirtLine kBackDart[] = {{L"T7", L"T5'"}, {L"T7", L"T5''"}};
const SkirtLine kBackOutline[] = {{L"D2", L"D1"}, {L"T1", L"D1"}, {L"T5'", L"T5''"}, {L"B2", L"D2"}};
const SkirtArc kBackCurves[] = {{L"T1", L"T5'", kAlongX}, {L"T5''", L"T3", kAlongX}, {L"B2", L"T3", kAlongY}};
const wchar_t* const kLabels[] = {L"T",  L"B",  L"D",  L"T1", L"B1", L"D1", L"T2'", L"D2",
                                  L"B2", L"B3", L"T3", L"B4", L"T4", L"T5", L"T6"};
}  // namespace

const TwoPanelSkirtDrawing& BaseSkirt_Muller_sketch::drawing() {
  static const TwoPanelSkirtDrawing kDrawing{
      kConstruction, {kFrontDart, kFrontOutline, kFrontCurves}, {kBackDart, kBackOutline, kBackCurves}, kLabels};
  return kDrawing;
}
