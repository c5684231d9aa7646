#include "banana_skirt.h"

#include <array>
#include <cmath>
#include <iterator>
#include <span>
#include <utility>

#include "appdata.h"
#include "arc_tools.h"
#include "garment_filing.h"
#include "geometry.h"

namespace {

// The measurement keys in filing order (all four filing operations), and the
// keys the listing prints: the allowances are not listed.
const wchar_t* const kKeys[] = {L"ZWo", L"ot", L"obt", L"obt2", L"DS.", L"_dt1", L"_dt2", L"_dt3", L"_dt4"};
const wchar_t* const kListedKeys[] = {L"ZWo", L"ot", L"obt", L"obt2", L"DS."};

// One seam: its fit points by name; the start tangent runs from the first fit
// point toward the second, the end tangent is fixed.
struct Seam {
  std::span<const wchar_t* const> fitNames;
  ZcGeVector3d endTangent;
};

const wchar_t* const kSeamANames[] = {L"T2", L"B3", L"B1", L"L2", L"L4", L"K5"};
const wchar_t* const kSeamBNames[] = {L"T3", L"B2", L"B", L"L1", L"L"};

// Curve A, the outer seam: it ends at K5 rising at 105 degrees.
Seam seamA() { return {kSeamANames, ZcGeVector3d(std::cos(degToRad(105.0)), std::sin(degToRad(105.0)), 0.0)}; }
// Curve B, the inner seam: it ends at L running to the left.
Seam seamB() { return {kSeamBNames, ZcGeVector3d(-1.0, 0.0, 0.0)}; }

// A seam's fit points, looked up through the given source (the calculator
// while calculating, the sketch while drawing), in order.
struct SeamPoints {
  static constexpr std::size_t kMost = 6;
  std::array<ZcGePoint3d, kMost> points;
  std::size_t count = 0;

  template <class Source>
  SeamPoints(Source& source, const Seam& seam) {
    for (const wchar_t* name : seam.fitNames) {
      if (count < kMost) points[count++] = source.point(name);
    }
  }
  std::span<const ZcGePoint3d> fit() const { return {points.data(), count}; }
  // From the first fit point toward the second.
  ZcGeVector3d startTangent() const { return count >= 2 ? unitVector(points[0], points[1]) : ZcGeVector3d::kIdentity; }
};
static_assert(std::size(kSeamANames) <= SeamPoints::kMost && std::size(kSeamBNames) <= SeamPoints::kMost);

template <class Source>
SplineHolder seamSpline(Source& source, const Seam& seam) {
  const SeamPoints points(source, seam);
  return SplineHolder(points.fit(), points.startTangent(), seam.endTangent);
}

// The construction lines of layer 1.
const SkirtLine kLayer1Lines[] = {
    {L"T", L"D"},  {L"T", L"D2"},  {L"T", L"D1"},  {L"D", L"D1"}, {L"D1", L"D2"}, {L"D", L"D2"},
    {L"L", L"K3"}, {L"K1", L"K3"}, {L"K2", L"K4"}, {L"B", L"B1"}, {L"B2", L"B3"},
};

const wchar_t* const kLabels[] = {L"T",  L"T1", L"T2", L"T3", L"B",  L"B1", L"B2", L"B3", L"D",  L"D1", L"D2",
                                  L"L",  L"L1", L"L2", L"L3", L"L4", L"L5", L"K1", L"K2", L"K3", L"K4", L"K5"};

// Half the length of the balance mark.
constexpr double kMarkHalfLength = 10.0;

}  // namespace

// ------------------------------------------------------------- entity

VELMORA_GARMENT_DEFINE(Skirt_Banana, L"Skirt_Banana", L"SKIRTBANANA", L"Banana_Skirt.Entity", makeSkirtBanana,
                             {.keys = kKeys,
                              .defaults = &garmentDefaults<Skirt_Banana_Measurements>,
                              .nameString = L"Skirt_Banana",
                              .listedKeys = kListedKeys})

// ------------------------------------------------------------- measurements

Skirt_Banana_Measurements::Skirt_Banana_Measurements() {
  setValue(L"_dt1", 40.0);
  setValue(L"_dt2", 10.0);
  setValue(L"_dt3", 5.0);
  setValue(L"_dt4", 3.0);
  addAll(sectionDefaults(kSkirtBananaSection));
}

Skirt_Banana_Measurements::~Skirt_Banana_Measurements() = default;

// ------------------------------------------------------------- calculator

Skirt_Banana_calculator::~Skirt_Banana_calculator() = default;

double Skirt_Banana_calculator::skirtLength() const { return lookUpMeasurement(L"DS."); }
double Skirt_Banana_calculator::frameSide() const { return skirtLength() * 0.76; }
double Skirt_Banana_calculator::hipDepth() const {
  return lookUpMeasurement(L"ZWo") * 0.1 + lookUpMeasurement(L"_dt1");
}
double Skirt_Banana_calculator::halfHipDepth() const { return hipDepth() * 0.5; }
double Skirt_Banana_calculator::hipEighth() const {
  return lookUpMeasurement(L"obt") * 0.125 + lookUpMeasurement(L"_dt2");
}
double Skirt_Banana_calculator::upperHipEighth() const {
  return lookUpMeasurement(L"obt2") * 0.125 + lookUpMeasurement(L"_dt3");
}
double Skirt_Banana_calculator::waistEighth() const {
  return lookUpMeasurement(L"ot") * 0.125 + lookUpMeasurement(L"_dt4");
}
double Skirt_Banana_calculator::k1Height() const { return skirtLength() * 0.46; }
double Skirt_Banana_calculator::k2Height() const { return k1Height() * 0.5; }
double Skirt_Banana_calculator::l1Distance() const { return skirtLength() * 0.22; }
double Skirt_Banana_calculator::l2Extra() const { return skirtLength() * 0.19; }
double Skirt_Banana_calculator::k5Offset() const { return skirtLength() * 0.18; }
double Skirt_Banana_calculator::l4Distance() const { return skirtLength() * 0.3; }
ZcGePoint3d Skirt_Banana_calculator::pointT1() const { return pointLeftOf(L"T", upperHipEighth() * 0.5); }

void Skirt_Banana_calculator::calculate() {
  clearPoints();
  setPoint(L"T", basePoint());
  setPoint(L"D", pointBelow(L"T", frameSide()));
  setPoint(L"D1", pointLeftOf(L"D", frameSide()));
  setPoint(L"D2", pointLeftOf(L"T", frameSide()));
  setPoint(L"B", pointBelow(L"T", hipDepth()));
  setPoint(L"B1", pointLeftOf(L"B", hipEighth()));
  setPoint(L"B2", pointAbove(L"B", halfHipDepth()));
  setPoint(L"B3", pointLeftOf(L"B2", upperHipEighth()));
  setPoint(L"T1", pointT1());
  setPoint(L"T2", pointLeftOf(L"T1", waistEighth() * 0.5));
  setPoint(L"T3", pointRightOf(L"T1", waistEighth() * 0.5));
  setPoint(L"L1", inPlace().pointAlongNames(L"D", L"D2", l1Distance()));
  setPoint(L"L2", inPlace().pointAlongNames(L"D", L"D2", l2Extra() + l1Distance()));
  setPoint(L"K1", pointAbove(L"D1", k1Height()));
  setPoint(L"K2", pointAbove(L"D1", k2Height()));
  setPoint(L"K4",
           inPlace().lineIntersectionNamesPoint(L"T", L"D1", L"K2", storedPoint(L"K2") + ZcGeVector3d(1.0, 0.0, 0.0)));
  const double r = inPlace().distance(L"K4", L"K2");
  setPoint(L"K3", pointRightOf(L"K1", r));
  setPoint(L"L", pointRightOf(L"D1", r));
  setPoint(L"L3", inPlace().pointAlongNames(L"K4", L"D1", k2Height()));
  setPoint(L"L4", inPlace().pointAlongNames(L"L3", L"T", l4Distance()));
  setPoint(L"K5", pointRightOf(L"K1", k5Offset()));
  addCurvePoints();
}

void Skirt_Banana_calculator::addCurvePoints() {
  double lengthA = 0.0;
  {
    const SplineHolder curveA = seamSpline(*this, seamA());
    lengthA = curveA.length();
  }
  // The mark sits at the first seam's length measured along the second seam
  // (the end of the second seam when the first is longer).
  const SplineHolder curveB = seamSpline(*this, seamB());
  ZcGePoint3d mark;
  ZcGeVector3d tangent;
  curveB.pointAndTangentAtDistance(lengthA, mark, tangent);
  setPoint(L"L5", mark);
  setPoint(L"L5a", lookUpPoint(L"L5") + tangent * kMarkHalfLength);
  setPoint(L"L5b", lookUpPoint(L"L5") - tangent * kMarkHalfLength);
}

// ------------------------------------------------------------- sketch

Skirt_Banana_sketch::~Skirt_Banana_sketch() = default;

void Skirt_Banana_sketch::drawLayer1() {
  drawLinesBetween(kLayer1Lines);
}

void Skirt_Banana_sketch::drawLayer2() {
  for (const Seam& seam : {seamB(), seamA()}) {
    const SeamPoints points(*this, seam);
    sketchSpline(*this, points.fit(), points.startTangent(), seam.endTangent);
  }
  sketchArcBulge(*this, point(L"K4"), point(L"K3"), point(L"K2"));
  sketchArcBulge(*this, point(L"K4"), point(L"K2"), point(L"L"));
  drawLineBetween(L"L5a", L"L5b");
}

void Skirt_Banana_sketch::drawPointNames() {
  drawPointNamesOf(kLabels);
}
