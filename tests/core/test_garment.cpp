/*
 * Draws, explodes, files and lists a small rectangular grid entity that exercises the shared
 * garment patterns. The entity hands drawing and exploding to the same sketch type, whose
 * constructors install the calculator; the sketch then draws between points the calculator has
 * stored by name. One key list serves all four filing methods and the listing. At the end, a
 * scoped guard swaps the process-wide defaults provider, which answers from a single shared
 * measurement set.
 */
#include "test_garment.h"

#include "zcdb.h"

namespace {
// The order is part of the filed form and of the listing, so moving a key changes both.
const wchar_t* const kKeys[] = {L"w", L"h", L"ob.", L"_dt1"};
const GarmentFiling kFiling{kKeys, &garmentDefaults<TestGarment_Measurements>};
}  // namespace

std::span<const wchar_t* const> testGarmentKeys() { return kKeys; }

// ------------------------------------------------------------- measurements

TestGarment_Measurements::TestGarment_Measurements() { addAll(sectionDefaults(kTestGarmentSection)); }
TestGarment_Measurements::~TestGarment_Measurements() = default;

// ------------------------------------------------------------- calculator

int TestGarment_calculator::runs = 0;

TestGarment_calculator::~TestGarment_calculator() = default;

// With base (0, 0), w = 4 and h = 2, C is (4, -2) and M is (2, -1).
void TestGarment_calculator::calculate() {
  // Nothing here sets the count back to 0, so a test has to compare it with a value read
  // beforehand.
  ++runs;
  clearPoints();
  const ZcGePoint3d a = basePoint();
  const double w = measurement(L"w");
  const double h = measurement(L"h");
  setPoint(L"A", a);
  setPoint(L"B", a + ZcGeVector3d(w, 0.0, 0.0));
  setPoint(L"C", a + ZcGeVector3d(w, -h, 0.0));
  setPoint(L"D", a + ZcGeVector3d(0.0, -h, 0.0));
  // M looks up A and C by name, so both must be set first.
  setPoint(L"M", pointBetweenNames(L"A", L"C"));
}

// ------------------------------------------------------------- sketch

TestGarment_sketch::TestGarment_sketch(ZcDbVoidPtrArray& entitySet) : DynamicGrid_sketch(entitySet) {
  // Both constructors install the calculator, so drawing and exploding work from the same points.
  installCalculator<TestGarment_calculator>();
}
TestGarment_sketch::TestGarment_sketch(ZcGiWorldDraw* worldDraw) : DynamicGrid_sketch(worldDraw) {
  installCalculator<TestGarment_calculator>();
}
TestGarment_sketch::~TestGarment_sketch() = default;

void TestGarment_sketch::drawLayer1() {
  drawLineBetween(L"A", L"B");
  drawLineBetween(L"B", L"C");
  drawLineBetween(L"C", L"D");
  drawLineBetween(L"D", L"A");
}

void TestGarment_sketch::drawLayer2Extra() { drawLineBetween(L"A", L"C"); }

void TestGarment_sketch::drawLayer3Extra() {
  // Without a context the circle is skipped.
  if (context()) context()->circle(point(L"M"), calculator()->measurement(L"_dt1"));
}

// ------------------------------------------------------------- entity

VELMORA_GRID_CLASS_DEFINE(TestGarment, DynamicGridEnt, L"DynamicGridEnt", L"TestGarment", L"TESTGARMENT",
                          L"TestGarment.Entity", &makeTestGarment)

ZcRxObject* makeTestGarment() { return makeGridEntity<TestGarment>(); }

TestGarment::TestGarment() : DynamicGridEnt(new TestGarment_calculator()) { setName(L"TestGarment"); }
TestGarment::~TestGarment() = default;

Zcad::ErrorStatus TestGarment::dwgInFields(ZcDbDwgFiler* filer) { return kFiling.dwgIn<DynamicGridEnt>(*this, filer); }
Zcad::ErrorStatus TestGarment::dwgOutFields(ZcDbDwgFiler* filer) const {
  return kFiling.dwgOut<DynamicGridEnt>(*this, filer);
}
Zcad::ErrorStatus TestGarment::dxfInFields(ZcDbDxfFiler* filer) { return kFiling.dxfIn<DynamicGridEnt>(*this, filer); }
Zcad::ErrorStatus TestGarment::dxfOutFields(ZcDbDxfFiler* filer) const {
  return kFiling.dxfOut<DynamicGridEnt>(*this, filer);
}

bool TestGarment::subWorldDraw(ZcGiWorldDraw* worldDraw) { return drawGarment<TestGarment_sketch>(worldDraw); }

Zcad::ErrorStatus TestGarment::subExplode(ZcDbVoidPtrArray& entitySet) const {
  return explodeGarment<TestGarment_sketch>(entitySet);
}

void TestGarment::subList() const {
  assertReadEnabled();
  ZcDbEntity::subList();
  listMeasurements(*this, kKeys);
}

// ------------------------------------------------------------- defaults for tests

namespace {
Measurements& installedDefaults() {
  static Measurements defaults;
  return defaults;
}
Measurements testDefaults(const wchar_t* section) {
  // Wrapping the name in a CString compares the text, not the two pointers.
  return CString(section) == kTestGarmentSection ? installedDefaults() : Measurements();
}
}  // namespace

TestGarmentDefaults::TestGarmentDefaults(Measurements defaults) {
  // The set is filled before the provider goes in, so the first question already gets the new
  // values.
  installedDefaults() = std::move(defaults);
  previous_ = setDefaultsProvider(&testDefaults);
}

TestGarmentDefaults::~TestGarmentDefaults() {
  setDefaultsProvider(previous_);
  installedDefaults() = Measurements();
}
