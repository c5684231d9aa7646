#include "apuzo_skirt.h"

// ------------------------------------------------------------- entity

namespace {
// The filing order of the measurements.
const wchar_t* const kKeys[] = {L"AB", L"AC", L"ot", L"ob", L"DD1", L"CF", L"FF1", L"D'D1'"};
}  // namespace

// The ProgID is "ApuzoSkirt.Entity", not the stem's: the COM server registers it so.
VELMORA_GARMENT_DEFINE(BaseSkirt_Apuzo, L"BaseSkirt_Apuzo", L"BASESKIRTAPUZO", L"ApuzoSkirt.Entity",
                             makeBaseSkirtApuzo,
                             {.keys = kKeys,
                              .defaults = &garmentDefaults<BaseSkirt_Apuzo_Measurements>,
                              .nameString = L"BaseSkirtApuzo"})

BaseSkirt_Apuzo::BaseSkirt_Apuzo(const DynamicGridEnt& source) { copyGrid(source, /*withBasePoint=*/false); }
BaseSkirt_Apuzo::BaseSkirt_Apuzo(const BaseSkirt_Apuzo& source)
    : BaseSkirt_Apuzo(static_cast<const DynamicGridEnt&>(source)) {}
BaseSkirt_Apuzo::~BaseSkirt_Apuzo() = default;

BaseSkirt_Apuzo& BaseSkirt_Apuzo::operator=(const DynamicGridEnt& source) {
  assignGrid(source);
  return *this;
}
BaseSkirt_Apuzo& BaseSkirt_Apuzo::operator=(const BaseSkirt_Apuzo& source) {
  return *this = static_cast<const DynamicGridEnt&>(source);
}

// ------------------------------------------------------------- calculator

BaseSkirt_Apuzo_calculator::~BaseSkirt_Apuzo_calculator() = default;

void BaseSkirt_Apuzo_calculator::calculate() {
  const double ab = lookUpMeasurement(L"AB");  // hip depth
  const double ac = lookUpMeasurement(L"AC");  // skirt length
  const double qt = lookUpMeasurement(L"ot") * 0.25;
  const double qb = lookUpMeasurement(L"ob") * 0.25;
  const double hb = qb - 10;          // back hip width
  const double wb = (qt - 10) + 30;   // back waist width before the dart
  const double db = wb * 0.5;         // back dart position
  const double dd = lookUpMeasurement(L"DD1");
  const double sb = 15;               // half the back dart width
  const double cf = lookUpMeasurement(L"CF");
  const double ff = lookUpMeasurement(L"FF1");
  const double pf = hb * 3;           // from the centre-back line to the centre-front line
  const double wf = qt + 10 + 20;     // front waist width before the dart
  const double rf = 10;               // raise of the side waist
  const double hf = qb + 10;          // front hip width
  const double df = lookUpMeasurement(L"ot") * 0.1 + 20;  // front dart position, from A'
  const double dp = lookUpMeasurement(L"D'D1'");
  const double sf = 10;               // half the front dart width

  clearPoints();
  // The back panel.
  setPoint(L"A", basePoint());
  setPoint(L"B", pointBelow(L"A", ab));
  setPoint(L"C", pointBelow(L"A", ac));
  setPoint(L"A1", pointRightOf(L"A", wb));
  setPoint(L"A2", pointAbove(L"A1", 10));
  setPoint(L"B1", pointRightOf(L"B", hb));
  setPoint(L"C1", pointRightOf(L"C", hb));
  setPoint(L"D", pointRightOf(L"A", db));
  setPoint(L"D1", pointBelow(L"D", dd));
  setPoint(L"E", pointLeftOf(L"D", sb));
  setPoint(L"E1", pointRightOf(L"D", sb));
  setPoint(L"F", pointLeftOf(L"C", cf));
  setPoint(L"F1", pointAbove(L"F", ff));
  setPoint(L"F1x", inPlace().pointAlongNames(L"C", L"A", ff));
  // The front panel.
  setPoint(L"A'", pointRightOf(L"A", pf));
  setPoint(L"B'", pointBelow(L"A'", ab));
  setPoint(L"C'", pointBelow(L"A'", ac));
  setPoint(L"A3", pointLeftOf(L"A'", wf));
  setPoint(L"A4", pointAbove(L"A3", rf));
  setPoint(L"B2", pointLeftOf(L"B'", hf));
  setPoint(L"C2", pointLeftOf(L"C'", hf));
  setPoint(L"D'", pointLeftOf(L"A'", df));
  setPoint(L"D1'", pointBelow(L"D'", dp));
  setPoint(L"E'", pointLeftOf(L"D'", sf));
  setPoint(L"E1'", pointRightOf(L"D'", sf));
}

// ------------------------------------------------------------- sketch

namespace {
const ZcGeVector3d kUp(0.0, 1.0, 0.0);
const ZcGeVector3d kLeft(-1.0, 0.0, 0.0);
const ZcGeVector3d kRight(1.0, 0.0, 0.0);

const SkirtLine kConstruction[] = {{L"A", L"A1"},   {L"A1", L"A2"},  {L"B", L"B1"},   {L"D", L"D1"},
                                   {L"B'", L"B2"},  {L"D'", L"D1'"}, {L"A'", L"A3"},  {L"A3", L"A4"}};
const SkirtLine kFrontDart[] = {{L"E'", L"D1'"}, {L"E1'", L"D1'"}};
const SkirtLine kFrontOutline[] = {{L"A'", L"C'"}, {L"B2", L"C2"}, {L"C'", L"C2"}, {L"A'", L"E'"}};
const SkirtArc kFrontCurves[] = {
    {L"B2", L"A4", kUp},    // the side seam above the hip
    {L"E'", L"A4", kLeft},  // the waist from the dart to the side
};
const SkirtLine kBackDart[] = {{L"E", L"D1"}, {L"E1", L"D1"}};
const SkirtLine kBackOutline[] = {{L"A", L"C"}, {L"B1", L"C1"}, {L"F", L"C1"},
                                  {L"F", L"F1"}, {L"F1", L"F1x"}, {L"A", L"E1"}};
const SkirtArc kBackCurves[] = {
    {L"B1", L"A2", kUp},     // the side seam above the hip
    {L"E1", L"A2", kRight},  // the waist from the dart to the side
};
const wchar_t* const kLabels[] = {L"A",  L"A'", L"A1", L"A2", L"A3", L"A4",  L"B",  L"B'",
                                  L"B1", L"B2", L"C",  L"C'", L"C1", L"C2",  L"D",  L"D'",
                                  L"D1", L"D1'", L"E", L"E'", L"E1", L"E1'", L"F",  L"F1"};
}  // namespace

const TwoPanelSkirtDrawing& BaseSkirt_Apuzo_sketch::drawing() {
  static const TwoPanelSkirtDrawing kDrawing{
      kConstruction, {kFrontDart, kFrontOutline, kFrontCurves}, {kBackDart, kBackOutline, kBackCurves}, kLabels};
  return kDrawing;
}
