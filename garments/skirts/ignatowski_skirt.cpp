#include "ignatowski_skirt.h"

#include <array>
#include <string>

// ------------------------------------------------------------- entity

namespace {
// The filing order of the measurements, also the order of the listing.
const wchar_t* const kKeys[] = {L"ZWo", L"ot", L"ob"};
}  // namespace

// The DXF name is "SKIRTIGNATOWSKI", without "BASE": drawings carry it so.
VELMORA_GARMENT_DEFINE(BaseSkirt_Ignatowski, L"BaseSkirt_Ignatowski", L"SKIRTIGNATOWSKI",
                             L"BaseSkirt_Ignatowski.Entity", makeBaseSkirtIgnatowski,
                             {.keys = kKeys,
                              .defaults = &garmentDefaults<BaseSkirt_Ignatowski_Measurements>,
                              .nameString = L"BaseSkirt_Ignatowski",
                              .listedKeys = kKeys})

// ------------------------------------------------------------- calculator

BaseSkirt_Ignatowski_calculator::~BaseSkirt_Ignatowski_calculator() = default;

double BaseSkirt_Ignatowski_calculator::hipWaistDifference() const {
  return lookUpMeasurement(L"ob") - lookUpMeasurement(L"ot");
}

void BaseSkirt_Ignatowski_calculator::calculate() {
  // The values are read afresh at every step, as the method states them.
  const auto zwo = [this] { return lookUpMeasurement(L"ZWo"); };
  const auto ot = [this] { return lookUpMeasurement(L"ot"); };
  const auto ob = [this] { return lookUpMeasurement(L"ob"); };
  const auto delta = [this] { return hipWaistDifference(); };
  // The point from p through q and on beyond q by the extension.
  const auto beyond = [this](const wchar_t* p, const wchar_t* q, double extension) {
    return pointAlongNames(p, q, distance(p, q) + extension);
  };
  // A dart, its seven points in this order: the waist point and the hip-line
  // point, each the share of "ot" from the frame's point (to the right or to
  // the left); the tip, above the hip-line point by the share of the hip
  // depth; the right and the left edge, each the share of the difference
  // beside the waist point; the left and the right edge extended beyond it.
  const auto dart = [&](const std::array<const wchar_t*, 7>& names, const wchar_t* frameWaist, const wchar_t* frameHip,
                        bool rightward, double positionShare, double tipShare, double widthShare) {
    const auto [waist, hip, tip, right, left, beyondLeft, beyondRight] = names;
    const auto across = [&](const wchar_t* from, double by) {
      return rightward ? pointRightOf(from, by) : pointLeftOf(from, by);
    };
    setPoint(waist, across(frameWaist, ot() * positionShare));
    setPoint(hip, across(frameHip, ot() * positionShare));
    setPoint(tip, pointAbove(hip, inPlace().distance(L"3", L"1") * tipShare));
    setPoint(right, pointRightOf(waist, delta() * widthShare));
    setPoint(left, pointLeftOf(waist, delta() * widthShare));
    setPoint(beyondLeft, beyond(tip, left, delta() * 0.02));
    setPoint(beyondRight, beyond(tip, right, delta() * 0.02));
  };

  clearPoints();
  // The frame and the hip line.
  setPoint(L"1", basePoint());
  setPoint(L"2", pointBelow(L"1", zwo() * 0.42));
  setPoint(L"3", pointBelow(L"1", zwo() * 0.12));
  setPoint(L"4", pointLeftOf(L"3", ob() * 0.51));
  setPoint(L"5", pointLeftOf(L"1", ob() * 0.51));
  setPoint(L"6", pointLeftOf(L"2", ob() * 0.51));
  // The side line and the side intake.
  setPoint(L"7", pointRightOf(L"4", ob() * 0.27));
  setPoint(L"8", pointRightOf(L"5", ob() * 0.27));
  setPoint(L"9", pointRightOf(L"6", ob() * 0.27));
  setPoint(L"10", pointRightOf(L"8", delta() * 0.135));
  setPoint(L"11", beyond(L"7", L"10", delta() * 0.04));
  // The back dart, left of the centre back.
  dart({L"12", L"13", L"14", L"15", L"16", L"17", L"18"}, L"1", L"3", false, 0.125, 0.2, 0.08);
  // The front side of the side intake.
  setPoint(L"19", pointLeftOf(L"8", delta() * 0.135));
  setPoint(L"20", beyond(L"7", L"19", delta() * 0.04));
  // The front dart, right of the centre front.
  dart({L"21", L"22", L"23", L"24", L"25", L"26", L"27"}, L"5", L"4", true, 0.15, 0.45, 0.035);
}

// ------------------------------------------------------------- sketch

namespace {
const SkirtLine kConstruction[] = {{L"1", L"2"},   {L"1", L"5"},   {L"5", L"6"},   {L"2", L"6"},
                                   {L"3", L"4"},   {L"8", L"9"},   {L"10", L"19"}, {L"12", L"13"},
                                   {L"15", L"16"}, {L"21", L"22"}, {L"24", L"25"}};
const SkirtLine kFrontDart[] = {{L"23", L"27"}, {L"23", L"26"}};
const SkirtLine kFrontOutline[] = {{L"5", L"6"},   {L"6", L"9"},   {L"7", L"9"},
                                   {L"7", L"20"}, {L"27", L"20"}, {L"5", L"26"}};
const SkirtLine kBackDart[] = {{L"14", L"18"}, {L"14", L"17"}};
const SkirtLine kBackOutline[] = {{L"1", L"2"},  {L"1", L"18"}, {L"11", L"17"},
                                  {L"11", L"7"}, {L"7", L"9"},  {L"9", L"2"}};
}  // namespace

const TwoPanelSkirtDrawing& BaseSkirt_Ignatowski_sketch::drawing() {
  static const TwoPanelSkirtDrawing kDrawing{kConstruction, {kFrontDart, kFrontOutline}, {kBackDart, kBackOutline}, {}};
  return kDrawing;
}

void BaseSkirt_Ignatowski_sketch::drawPointNames() {
  for (int i = 1; i <= 27; ++i) drawPointName(std::to_wstring(i).c_str());
}
