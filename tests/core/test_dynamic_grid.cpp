// The grid entity base: fields and own operations, the grid interface with
// and without calculator, grips, snap, transformation, listing, drawing and
// explode, through the entity base itself and the test garment.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <new>
#include <numbers>

#include "dynamic_grid.h"
#include "grid_calculator.h"
#include "sketch_context.h"
#include "test_garment.h"
#include "zcdbents.h"
#include "zced.h"
#include "zcgi.h"

namespace {

using Kind = ZcGiRecordedPrimitive::Kind;

// Returns a grid that is already calculated, since each setMeasurement recalculates. With the
// defaults, A is the base point, B lies 100 to its right, C 50 below B, D 50 below A and M in the
// middle; dt1 becomes the circle's radius. "ob." is left unset on purpose of no test here and
// reads as 0.
std::unique_ptr<TestGarment> measuredGrid(const ZcGePoint3d& base, double w = 100.0, double h = 50.0,
                                          double dt1 = 5.0) {
  auto grid = std::make_unique<TestGarment>();
  grid->setBasePoint(base);
  grid->setMeasurement(L"w", w);
  grid->setMeasurement(L"h", h);
  grid->setMeasurement(L"_dt1", dt1);
  return grid;
}

// The tolerance absorbs rounding in computed points: a rotation by pi / 2, for example, leaves a
// tiny remainder where the exact coordinate is 0.
void expectPoint(const ZcGePoint3d& actual, double x, double y, double z = 0.0) {
  EXPECT_NEAR(actual.x, x, 1e-9);
  EXPECT_NEAR(actual.y, y, 1e-9);
  EXPECT_NEAR(actual.z, z, 1e-9);
}

// Returns all console text so far, including that of earlier tests. A caller notes the length
// before listing and looks only at what comes after it.
std::wstring consoleNow() { return CString(zchost::consoleText()).str(); }

// The entity's layer accessors, to run one check over all three layers.
struct Layer {
  // Pointers to members need an object to be called on, and the inner parentheses in
  // (grid.*layer.visible)() are required because the call binds tighter than .* does.
  int (DynamicGridEnt::*visible)() const;
  void (DynamicGridEnt::*setVisible)(int);
  ZcCmColor (DynamicGridEnt::*color)() const;
  void (DynamicGridEnt::*setColor)(ZcCmColor);
  Adesk::UInt16 defaultIndex;
};
const Layer kLayers[] = {
    {&DynamicGridEnt::layer1Visible, &DynamicGridEnt::setLayer1Visible, &DynamicGridEnt::layer1Color,
     &DynamicGridEnt::setLayer1Color, 0},
    {&DynamicGridEnt::layer2Visible, &DynamicGridEnt::setLayer2Visible, &DynamicGridEnt::layer2Color,
     &DynamicGridEnt::setLayer2Color, 41},
    {&DynamicGridEnt::layer3Visible, &DynamicGridEnt::setLayer3Visible, &DynamicGridEnt::layer3Color,
     &DynamicGridEnt::setLayer3Color, 142},
};

}  // namespace

// ------------------------------------------------------------- fields and own operations

TEST(GridEntity, NewEntityHasTheDefaultLayersNameAndNoCalculator) {
  DynamicGridEnt grid;
  EXPECT_EQ(grid.name(), L"DynamicGridEnt");
  EXPECT_EQ(grid.calculator(), nullptr);
  expectPoint(grid.basePoint(), 0, 0, 0);
  // A new entity shows all three layers, each in its own default colour index: 0, 41 and 142.
  for (const Layer& layer : kLayers) {
    EXPECT_EQ((grid.*layer.visible)(), 1);
    EXPECT_EQ((grid.*layer.color)().colorIndex(), layer.defaultIndex);
  }
  TestGarment garment;
  EXPECT_EQ(garment.name(), L"TestGarment");
  EXPECT_NE(garment.calculator(), nullptr);
}

TEST(GridEntity, LayerSettersStoreAnyValueAndMarkTheGraphics) {
  DynamicGridEnt grid;
  for (const Layer& layer : kLayers) {
    // The values 5 and -1 show that the setter does not reduce its argument to 0 or 1. Each value
    // differs from the one before it, starting from the default 1, so this loop does not tell what
    // setting an unchanged value does.
    for (int value : {0, 5, -1, 1}) {
      const int before = grid.graphicsModifiedCount();
      (grid.*layer.setVisible)(value);
      EXPECT_EQ((grid.*layer.visible)(), value);
      EXPECT_EQ(grid.graphicsModifiedCount(), before + 1);
    }
    ZcCmColor colour;
    colour.setRGB(10, 20, 30);
    const int before = grid.graphicsModifiedCount();
    (grid.*layer.setColor)(colour);
    EXPECT_EQ((grid.*layer.color)(), colour);
    EXPECT_EQ(grid.graphicsModifiedCount(), before + 1);
  }
}

TEST(GridEntity, SetMeasurementStoresRecalculatesAndMarksTheGraphics) {
  TestGarment grid;
  // The counter is shared by all calculators of this class and keeps growing from test to test, so
  // only the difference from a noted value means anything.
  const int runs = TestGarment_calculator::runs;
  const int before = grid.graphicsModifiedCount();
  grid.setMeasurement(L"ot", 70.0);
  EXPECT_EQ(grid.measurementValue(L"ot"), 70.0);
  // A name that was not set reads as 0.0, which a caller cannot tell from a stored zero.
  EXPECT_EQ(grid.measurementValue(L"never"), 0.0);
  EXPECT_EQ(TestGarment_calculator::runs, runs + 1);
  EXPECT_EQ(grid.graphicsModifiedCount(), before + 1);
  // Merging keeps held values and adds new names.
  Measurements more;
  // "ot" already holds 70, so the 1.0 offered here is dropped, while "ob." is new and is taken
  // over. This is the opposite of setMeasurement, which stores the value it is given.
  more.set(L"ot", 1.0);
  more.set(L"ob.", 2.0);
  grid.setMeasurements(more);
  EXPECT_EQ(grid.measurementValue(L"ot"), 70.0);
  EXPECT_EQ(grid.measurementValue(L"ob."), 2.0);
}

TEST(GridEntity, CopyTakesPointFlagsAndColoursButNeitherNameNorCalculator) {
  auto source = measuredGrid({7, 8, 9});
  source->setLayer2Visible(0);
  ZcCmColor red;
  red.setColorIndex(1);
  source->setLayer3Color(red);
  // Copies a garment into the plain entity base, so the base's copy constructor runs. Layer 2's
  // flag and layer 3's colour were changed beforehand to differ from the defaults, otherwise a
  // copy that merely kept the defaults would pass too.
  DynamicGridEnt copy(*source);
  expectPoint(copy.basePoint(), 7, 8, 9);
  EXPECT_EQ(copy.layer1Visible(), 1);
  EXPECT_EQ(copy.layer2Visible(), 0);
  EXPECT_EQ(copy.layer3Color().colorIndex(), 1);
  EXPECT_EQ(copy.layer2Color().colorIndex(), 41);
  EXPECT_TRUE(copy.name().isEmpty());
  EXPECT_EQ(copy.calculator(), nullptr);
  // With no calculator there is nowhere to hold measurements, so the source's 100 reads as 0 here.
  EXPECT_EQ(copy.measurementValue(L"w"), 0.0);
}

TEST(GridEntity, FixedAnswers) {
  DynamicGridEnt grid;
  EXPECT_EQ(grid.drawableType(), ZcGiDrawable::kGeometry);
  EXPECT_FALSE(grid.rolloverHit(0, 0, false));
  EXPECT_FALSE(grid.isPlanar());
  // The arguments start with recognisable values, so the checks after the call show that getPlane
  // leaves all it was given untouched when it does not apply, at least for the point and the flag.
  ZcGePoint3d point(1, 2, 3);
  ZcGeVector3d normal(0, 1, 0);
  bool planar = true;
  EXPECT_EQ(grid.getPlane(point, normal, planar), Zcad::eNotApplicable);
  expectPoint(point, 1, 2, 3);
  EXPECT_TRUE(planar);
  ZcDbVoidPtrArray exploded;
  EXPECT_EQ(grid.explode(exploded), Zcad::eNotApplicable);
  EXPECT_TRUE(exploded.isEmpty());
}

// ------------------------------------------------------------- without calculator

TEST(GridEntity, WithoutCalculatorTheGridActsEmptyAndNeverFails) {
  DynamicGridEnt grid;
  // Without a calculator the value is dropped without any report, as the reads below show.
  grid.setMeasurement(L"w", 5.0);
  Measurements set;
  set.set(L"h", 3.0);
  grid.setMeasurements(set);
  EXPECT_EQ(grid.measurementValue(L"w"), 0.0);
  EXPECT_EQ(grid.measurementValue(L"h"), 0.0);

  ZcGePoint3dArray grips;
  ZcDbIntArray modes;
  ZcDbIntArray ids;
  EXPECT_EQ(grid.getGripPoints(grips, modes, ids), Zcad::eOk);
  EXPECT_TRUE(grips.isEmpty());

  ZcGePoint3dArray snaps;
  EXPECT_EQ(grid.getOsnapPoints(ZcDb::kOsModeEnd, 0, {1, 1, 0}, {}, ZcGeMatrix3d(), snaps, ids), Zcad::eOk);
  EXPECT_TRUE(snaps.isEmpty());

  // For this regeneration type worldDraw returns false even though nothing was drawn: the result
  // follows the type, not the amount of output.
  ZcGiRecordingWorldDraw proxy(kZcGiSaveWorldDrawForProxy);
  EXPECT_FALSE(grid.drawGrid(&proxy));
  EXPECT_FALSE(grid.worldDraw(&proxy));
  EXPECT_TRUE(proxy.primitives().empty());

  // The base point is kept by the entity itself, so setting and transforming it work without a
  // calculator: (4, 5, 6) moved by (1, 0, 0) gives (5, 5, 6).
  grid.setBasePoint({4, 5, 6});
  expectPoint(grid.basePoint(), 4, 5, 6);
  EXPECT_EQ(grid.transformBy(ZcGeMatrix3d::translation({1, 0, 0})), Zcad::eOk);
  expectPoint(grid.basePoint(), 5, 5, 6);
}

TEST(GridEntity, SnapWithoutNamedPointsOffersNothingAndPassesTheStatusOn) {
  TestGarment grid;  // never calculated: no named point yet
  ZcGePoint3dArray snaps;
  ZcDbIntArray ids;
  const Zcad::ErrorStatus status =
      grid.getOsnapPoints(ZcDb::kOsModeNear, 0, {1, 1, 0}, {}, ZcGeMatrix3d(), snaps, ids);
  // The calculator's own code comes through in the status type, hence the cast to int for the
  // comparison. Callers that test only for eOk still see that no snap point was found.
  EXPECT_EQ(static_cast<int>(status), GridCalculator::kNoSnapPoint);
  EXPECT_NE(status, Zcad::eOk);
  EXPECT_TRUE(snaps.isEmpty());
}

// ------------------------------------------------------------- grips, snap, transformation

TEST(GridEntity, GripsAreTheNamedPointsInNameOrder) {
  auto grid = measuredGrid({10, 20, 0});
  ZcGePoint3dArray grips;
  ZcDbIntArray modes;
  ZcDbIntArray ids;
  EXPECT_EQ(grid->getGripPoints(grips, modes, ids), Zcad::eOk);
  // With base (10, 20), width 100 and height 50, B is (110, 20), C is (110, -30), D is (10, -30)
  // and M is (60, -5). The order matters to anyone who works with grip indices.
  ASSERT_EQ(grips.length(), 5);  // A B C D M
  expectPoint(grips[0], 10, 20);
  expectPoint(grips[1], 110, 20);
  expectPoint(grips[2], 110, -30);
  expectPoint(grips[3], 10, -30);
  expectPoint(grips[4], 60, -5);
  EXPECT_TRUE(modes.isEmpty());
  EXPECT_TRUE(ids.isEmpty());
}

TEST(GridEntity, DraggingAnyGripMovesTheWholeGrid) {
  auto grid = measuredGrid({10, 20, 0});
  const int before = grid->graphicsModifiedCount();
  // Index 3 is D, not the base point A, yet the offset is applied to the base: (10, 20) becomes
  // (20, 25). The other points follow from it, so C goes from (110, -30) to (120, -25).
  ZcDbIntArray indices{3};
  EXPECT_EQ(grid->moveGripPointsAt(indices, {10, 5, 0}), Zcad::eOk);
  expectPoint(grid->basePoint(), 20, 25);
  EXPECT_GT(grid->graphicsModifiedCount(), before);
  ZcGePoint3dArray grips;
  ZcDbIntArray modes;
  ZcDbIntArray ids;
  grid->getGripPoints(grips, modes, ids);
  ASSERT_EQ(grips.length(), 5);
  expectPoint(grips[2], 120, -25);
}

TEST(GridEntity, SnapOffersTheNearestNamedPointForEveryMode) {
  auto grid = measuredGrid({0, 0, 0});
  for (ZcDb::OsnapMode mode : {ZcDb::kOsModeEnd, ZcDb::kOsModeMid, ZcDb::kOsModeCen, ZcDb::kOsModeNear}) {
    ZcGePoint3dArray snaps;
    ZcDbIntArray ids;
    // The pick point (95, -45) is about 7 away from C and much farther from the rest. The second
    // point, (1, 1, 1), lies next to A, so the answer C also shows that it plays no part in the
    // choice.
    EXPECT_EQ(grid->getOsnapPoints(mode, 7, {95, -45, 0}, {1, 1, 1}, ZcGeMatrix3d(), snaps, ids), Zcad::eOk);
    ASSERT_EQ(snaps.length(), 1);
    expectPoint(snaps[0], 100, -50);  // C
  }
}

TEST(GridEntity, TransformationMovesOnlyTheBasePoint) {
  auto grid = measuredGrid({100, 0, 0});
  // A quarter turn about the origin carries the base point from (100, 0) to (0, 100).
  EXPECT_EQ(grid->transformBy(ZcGeMatrix3d::rotation(std::numbers::pi / 2, ZcGeVector3d::kZAxis)), Zcad::eOk);
  expectPoint(grid->basePoint(), 0, 100);
  // The grid is rebuilt unrotated at the new base point: B is still to the right of A.
  ZcGiRecordingWorldDraw draw;
  grid->worldDraw(&draw);
  ASSERT_FALSE(draw.primitives().empty());
  // Relies on the garment drawing the edge from A to B before anything else; a change in drawing
  // order would break this check.
  const ZcGiRecordedPrimitive& ab = draw.primitives().front();
  ASSERT_EQ(ab.kind, Kind::kPolyline);
  expectPoint(ab.points[0], 0, 100);
  expectPoint(ab.points[1], 100, 100);
  // Scaling does not size it either.
  grid->transformBy(ZcGeMatrix3d::scaling(2.0));
  // The base point doubles from (0, 100) to (0, 200), while the width stays 100 because
  // measurements take no part in a transformation.
  expectPoint(grid->basePoint(), 0, 200);
  EXPECT_EQ(grid->measurementValue(L"w"), 100.0);
}

// ------------------------------------------------------------- listing

TEST(GridEntity, ListingPrintsTheCommonPropertiesThenTheBasePoint) {
  DynamicGridEnt grid;
  grid.setBasePoint({1, 2, 3});
  const std::size_t start = consoleNow().size();
  grid.list();
  const std::wstring text = consoleNow().substr(start);
  const std::size_t base = text.find(L"            base , X=");
  ASSERT_NE(base, std::wstring::npos) << text;
  EXPECT_GT(base, 0u);  // the host's common properties come first
  EXPECT_EQ(text.back(), L'\n');
}

TEST(GridEntity, GarmentListingPrintsItsKeys) {
  auto grid = measuredGrid({0, 0, 0}, 12.5, 3.0, 0.0);
  const std::size_t start = consoleNow().size();
  grid->list();
  const std::wstring text = consoleNow().substr(start);
  // Values are printed with two decimals, so 12.5 shows as 12.50. "ob." was not set and is still
  // listed, as 0.00.
  EXPECT_NE(text.find(L"\nw: 12.50\nh: 3.00\nob.: 0.00\n_dt1: 0.00"), std::wstring::npos) << text;
}

// ------------------------------------------------------------- drawing

TEST(GridEntity, WorldDrawSetsTheTraitsAndDrawsTheProxyOnlyForProxyRegeneration) {
  DynamicGridEnt plain;
  plain.setColorIndex(3);
  ZcGiRecordingWorldDraw display;
  EXPECT_TRUE(plain.worldDraw(&display));
  EXPECT_TRUE(display.primitives().empty());
  // The traits are set even though this entity has nothing to draw, and the fill type is set just
  // once.
  EXPECT_EQ(display.subEntityTraits().trueColor(), plain.entityColor());
  EXPECT_EQ(display.subEntityTraits().fillType(), kZcGiFillNever);
  EXPECT_EQ(display.fillTypeSets(), 1);

  auto grid = measuredGrid({0, 0, 0});
  for (ZcGiRegenType type : {kZcGiStandardDisplay, kZcGiHideOrShadeCommand, kZcGiForExplode}) {
    ZcGiRecordingWorldDraw draw(type);
    EXPECT_TRUE(grid->worldDraw(&draw));
    // Six primitives are four edges, the diagonal and the circle. Any proxy text would raise the
    // count.
    EXPECT_EQ(draw.primitives().size(), 6u);  // the garment's grid, no proxy text
  }
  ZcGiRecordingWorldDraw proxy(kZcGiSaveWorldDrawForProxy);
  EXPECT_FALSE(grid->worldDraw(&proxy));
  std::size_t texts = 0;
  // The comparison yields a bool that adds 0 or 1, so this counts the text primitives.
  for (const auto& p : proxy.primitives()) texts += p.kind == Kind::kText;
  EXPECT_EQ(texts, 2u);
}

TEST(GridEntity, GarmentDrawsEachVisibleLayerInItsColour) {
  auto grid = measuredGrid({0, 0, 0});
  ZcGiRecordingWorldDraw draw;
  EXPECT_TRUE(grid->worldDraw(&draw));
  const auto& p = draw.primitives();
  ASSERT_EQ(p.size(), 6u);
  // The drawing order is fixed: the four edges in layer 1's colour, then layer 2's diagonal, then
  // layer 3's circle. The indices below depend on it.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p[i].kind, Kind::kPolyline);
    EXPECT_EQ(p[i].color.colorIndex(), 0);
  }
  EXPECT_EQ(p[4].kind, Kind::kPolyline);  // the diagonal, front
  EXPECT_EQ(p[4].color.colorIndex(), 41);
  expectPoint(p[4].points[1], 100, -50);
  EXPECT_EQ(p[5].kind, Kind::kCircle);  // back
  EXPECT_EQ(p[5].color.colorIndex(), 142);
  EXPECT_NEAR(p[5].radius, 5.0, 1e-12);

  // A flag other than exactly 1 hides its layer.
  grid->setLayer2Visible(2);
  grid->setLayer3Visible(0);
  ZcGiRecordingWorldDraw hidden;
  grid->worldDraw(&hidden);
  EXPECT_EQ(hidden.primitives().size(), 4u);
}

TEST(GridEntity, DrawingNeverChangesTheEntity) {
  auto grid = measuredGrid({0, 0, 0});
  NamedPoints before;
  // Must come before runs is noted, so that a calculation started by this call would not be
  // counted as one caused by drawing.
  grid->calculator()->namedPoints(before);
  const int runs = TestGarment_calculator::runs;
  ZcGiRecordingWorldDraw draw;
  grid->worldDraw(&draw);
  EXPECT_EQ(TestGarment_calculator::runs, runs + 1);  // the sketch's own calculator
  NamedPoints after;
  grid->calculator()->namedPoints(after);
  EXPECT_EQ(after.size(), before.size());
  // Still one run: asking the entity's own calculator for its points after drawing did not make it
  // calculate again.
  EXPECT_EQ(TestGarment_calculator::runs, runs + 1);
}

TEST(GridEntity, NewGarmentDrawsAndExplodesIntoNothing) {
  TestGarment grid;
  ZcGiRecordingWorldDraw draw;
  EXPECT_TRUE(grid.worldDraw(&draw));
  EXPECT_TRUE(draw.primitives().empty());
  ZcDbVoidPtrArray exploded;
  // An unmeasured garment reports success with no entities, unlike the plain entity base, which
  // answers eNotApplicable.
  EXPECT_EQ(grid.explode(exploded), Zcad::eOk);
  EXPECT_TRUE(exploded.isEmpty());
}

TEST(GridEntity, ExplodeCreatesHostEntitiesInTheDefaultColour) {
  auto grid = measuredGrid({0, 0, 0});
  ZcCmColor colour;
  colour.setColorIndex(1);
  // Layer 1 gets a colour of its own so that the check below can show it is not carried over to
  // the exploded entities.
  grid->setLayer1Color(colour);
  ZcDbVoidPtrArray exploded;
  ASSERT_EQ(grid->explode(exploded), Zcad::eOk);
  ASSERT_EQ(exploded.length(), 6);
  int polylines = 0;
  int circles = 0;
  // The array holds bare pointers and frees nothing, so the entities belong to the caller, and
  // each is deleted at the end of its pass.
  for (void* item : exploded) {
    auto* entity = static_cast<ZcDbEntity*>(item);
    EXPECT_EQ(entity->color(), sketchDefaultColor());
    // cast returns null when the entity is of another class, which is what sends circles to the
    // second branch.
    if (auto* polyline = ZcDbPolyline::cast(entity)) {
      ++polylines;
      EXPECT_EQ(polyline->numVerts(), 2u);
    } else if (auto* circle = ZcDbCircle::cast(entity)) {
      ++circles;
      expectPoint(circle->center(), 50, -25);
      EXPECT_NEAR(circle->radius(), 5.0, 1e-12);
    }
    delete entity;
  }
  // Four edges and the diagonal. The circle sits at M, (50, -25), with the radius 5 taken from
  // "_dt1".
  EXPECT_EQ(polylines, 5);
  EXPECT_EQ(circles, 1);
}

// The entity owns the calculator it is built with from the moment it is
// handed over: a failure in a family's constructor after the entity base is
// built frees it exactly once (through the entity base's destructor).
namespace {

// Lives outside any calculator, so it can still be read after they are gone. Returning a reference
// lets a test reset it to 0 before it starts.
int& deletedCalculators() {
  static int count = 0;
  return count;
}

class CountedCalculator : public GridCalculator {
 public:
  ~CountedCalculator() override { ++deletedCalculators(); }
  void calculate() override {}
};

class FailingFamily : public DynamicGridEnt {
 public:
  // By the time the body throws, the base part is complete, so C++ runs the destructor of
  // DynamicGridEnt but not that of FailingFamily. Cleanup placed in the derived destructor would
  // not happen here.
  explicit FailingFamily(GridCalculator* calculator) : DynamicGridEnt(calculator) { throw std::bad_alloc(); }
};

}  // namespace

TEST(GridEntity, ACalculatorHandedToAFailingConstructionIsFreedOnce) {
  deletedCalculators() = 0;
  // A count of 0 afterwards would mean a leak and 2 a double deletion.
  EXPECT_THROW(FailingFamily(new CountedCalculator()), std::bad_alloc);
  EXPECT_EQ(deletedCalculators(), 1);
  {
    // The inner braces end the entity's life before the last check, which then sees the second
    // deletion, this time from an ordinary destruction.
    DynamicGridEnt entity(new CountedCalculator());
  }
  EXPECT_EQ(deletedCalculators(), 2);
}
