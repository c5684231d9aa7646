// The two drawing back-ends: the entities the explode back-end appends (with
// their settings), what the world-draw back-end draws, colours, and figures
// that cannot be drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "arc_tools.h"
#include "sketch_context.h"
#include "zcdbents.h"
#include "zcgi.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using Kind = ZcGiRecordedPrimitive::Kind;

class EntityBackEndTest : public ::testing::Test {
 protected:
  // The fixture deletes whatever is still in the array. A test that deletes an entity itself has
  // to empty the array as well, or the entity would be deleted twice.
  void TearDown() override {
    for (void* entity : entities) delete static_cast<ZcDbEntity*>(entity);
  }
  // Gives null both for an index past the end and for an entity of another kind, so a test needs
  // only one assertion before it uses the result.
  template <typename T>
  T* appended(int index) {
    if (index >= entities.length()) return nullptr;
    // The array stores void pointers, so the entity must first be taken as the common base. Only
    // after its kind is checked is the cast to T valid.
    auto* entity = static_cast<ZcDbEntity*>(entities[index]);
    return entity->isKindOf(T::desc()) ? static_cast<T*>(entity) : nullptr;
  }

  ZcDbVoidPtrArray entities;
  // The back-end refers to the array and is declared after it, because members are constructed in
  // the order of declaration.
  Grid_sketch_entity backEnd{entities};
};

class WorldDrawBackEndTest : public ::testing::Test {
 protected:
  int count(Kind kind) const {
    int n = 0;
    for (const auto& p : worldDraw.primitives()) n += p.kind == kind ? 1 : 0;
    return n;
  }
  ZcGiRecordingWorldDraw worldDraw;
  // It keeps a pointer to the world draw, so the recorder has to be declared before it.
  Grid_sketch_wordlDraw backEnd{&worldDraw};
};

struct ArcCase {
  ZcGePoint3d start, middle, end;
  ZcGePoint3d centre;
  // Angles are in radians, counter-clockwise from the x axis, and lie between 0 and a full turn.
  double radius, startAngle, endAngle;
};

TEST_F(EntityBackEndTest, ArcFromThreePointsRunsThroughTheMiddlePoint) {
  // The coordinate share of a point at 45 degrees on a circle of radius 10, about 7.07. The middle
  // point of the quarter arc is therefore near (12.07, 12.07).
  const double s = std::sqrt(0.5) * 10.0;
  const ArcCase cases[] = {
      // counter-clockwise and clockwise: the same arc, angles swapped for the clockwise one
      {{10, 0, 0}, {0, 10, 0}, {-10, 0, 0}, {0, 0, 0}, 10.0, 0.0, kPi},
      {{-10, 0, 0}, {0, 10, 0}, {10, 0, 0}, {0, 0, 0}, 10.0, 0.0, kPi},
      // the lower half, counter-clockwise from pi to 0
      {{-10, 0, 0}, {0, -10, 0}, {10, 0, 0}, {0, 0, 0}, 10.0, kPi, 0.0},
      // a quarter about (5, 5)
      {{15, 5, 0}, {5 + s, 5 + s, 0}, {5, 15, 0}, {5, 5, 0}, 10.0, 0.0, kPi / 2},
  };
  for (const ArcCase& c : cases) {
    // The arc of the previous case is already deleted, so its pointer must go before index 0 is
    // read again.
    entities.removeAll();
    EXPECT_TRUE(backEnd.arc(c.start, c.middle, c.end));
    ZcDbArc* arc = appended<ZcDbArc>(0);
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->center().distanceTo(c.centre), 0.0, 1e-9);
    EXPECT_NEAR(arc->radius(), c.radius, 1e-9);
    // An angle just below a full turn means the same as 0 but would fail the comparison. Adding
    // 1e-12 before the remainder carries it over: 2 pi - 1e-13 becomes about 9e-13.
    EXPECT_NEAR(std::fmod(arc->startAngle() + 1e-12, 2 * kPi), c.startAngle, 1e-9);
    EXPECT_NEAR(std::fmod(arc->endAngle() + 1e-12, 2 * kPi), c.endAngle, 1e-9);
    EXPECT_EQ(arc->color(), sketchDefaultColor());
    delete arc;
  }
  // The last arc is deleted but still listed, and TearDown would delete it again.
  entities.removeAll();
}

TEST_F(EntityBackEndTest, DegenerateArcsAreNotDrawnAsArcs) {
  // Collinear distinct ends: the chord, and the arc reports it did not draw.
  EXPECT_FALSE(backEnd.arc({0, 0, 0}, {5, 0, 0}, {10, 0, 0}));
  // One entity was appended although the call returned false: the result tells whether the arc was
  // drawn, not whether anything was.
  ASSERT_EQ(entities.length(), 1);
  ZcDbPolyline* chord = appended<ZcDbPolyline>(0);
  ASSERT_NE(chord, nullptr);
  ASSERT_EQ(chord->numVerts(), 2u);
  ZcGePoint2d end;
  chord->getPointAt(1, end);
  EXPECT_EQ(end, ZcGePoint2d(10, 0));
  // Coincident or non-finite points: nothing at all.
  EXPECT_FALSE(backEnd.arc({1, 1, 0}, {1, 1, 0}, {5, 0, 0}));
  // Start and end coincide here, so no single circle is determined, even though the middle point
  // is a different one.
  EXPECT_FALSE(backEnd.arc({1, 1, 0}, {5, 0, 0}, {1, 1, 0}));
  EXPECT_FALSE(backEnd.arc({kNaN, 0, 0}, {0, 10, 0}, {-10, 0, 0}));
  // The chord is still the only entity, so none of the three refused calls appended anything.
  EXPECT_EQ(entities.length(), 1);
}

TEST_F(EntityBackEndTest, PolylineHasTheVerticesAtElevationZero) {
  ZcGePoint3dArray points;
  // Both points have z = 5. The entity is a flat polyline, so the height is dropped and not taken
  // over as its elevation.
  points.append(ZcGePoint3d(1, 2, 5));
  points.append(ZcGePoint3d(3, 4, 5));
  backEnd.polyline(points);
  ZcDbPolyline* polyline = appended<ZcDbPolyline>(0);
  ASSERT_NE(polyline, nullptr);
  ASSERT_EQ(polyline->numVerts(), 2u);
  ZcGePoint2d first, second;
  polyline->getPointAt(0, first);
  polyline->getPointAt(1, second);
  EXPECT_EQ(first, ZcGePoint2d(1, 2));
  EXPECT_EQ(second, ZcGePoint2d(3, 4));
  EXPECT_DOUBLE_EQ(polyline->elevation(), 0.0);
  EXPECT_EQ(polyline->normal(), ZcGeVector3d::kZAxis);

  ZcGePoint3dArray bad;
  bad.append(ZcGePoint3d(0, 0, 0));
  // One bad coordinate is enough to refuse the whole polyline; the good vertex is not drawn by
  // itself.
  bad.append(ZcGePoint3d(kNaN, 1, 0));
  EXPECT_FALSE(backEnd.polyline(bad));
  EXPECT_EQ(entities.length(), 1);
}

TEST_F(EntityBackEndTest, TextIsAMultilineTextAttachedBottomLeft) {
  EXPECT_TRUE(backEnd.text(L"A1", ZcGePoint3d(3, 4, 0), 10));
  ZcDbMText* text = appended<ZcDbMText>(0);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->contents(), ZcString(L"A1"));
  EXPECT_DOUBLE_EQ(text->textHeight(), 10.0);
  EXPECT_EQ(text->location(), ZcGePoint3d(3, 4, 0));
  // With this attachment the given point is the lower left corner of the text, so the letters
  // extend to the right of it and upwards.
  EXPECT_EQ(text->attachment(), ZcDbMText::kBottomLeft);
  EXPECT_EQ(text->color(), sketchDefaultColor());
}

TEST_F(EntityBackEndTest, ColourSettingsDoNotChangeTheDefaultColour) {
  // Both setters are called before the circle, yet the entity gets the default colour. In this
  // back-end a layer's colour does not reach the entities.
  backEnd.setColorIndex(41);
  ZcCmEntityColor trueColour(1, 2, 3);
  backEnd.setColor(trueColour);
  EXPECT_TRUE(backEnd.circle(ZcGePoint3d(0, 0, 0), 5.0));
  ZcDbCircle* circle = appended<ZcDbCircle>(0);
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->color(), backEnd.defaultColor());
  EXPECT_EQ(circle->color(), sketchDefaultColor());
  EXPECT_DOUBLE_EQ(circle->radius(), 5.0);
  EXPECT_EQ(circle->normal(), ZcGeVector3d::kZAxis);
  // A circle without a positive, finite radius is not drawn.
  EXPECT_FALSE(backEnd.circle(ZcGePoint3d(0, 0, 0), 0.0));
  EXPECT_FALSE(backEnd.circle(ZcGePoint3d(0, 0, 0), kNaN));
  EXPECT_EQ(entities.length(), 1);
}

TEST_F(EntityBackEndTest, SplineThroughTheFitPointsWithTheTangents) {
  ZcGePoint3dArray fit;
  fit.append(ZcGePoint3d(0, 0, 0));
  fit.append(ZcGePoint3d(10, 5, 0));
  EXPECT_TRUE(backEnd.spline(fit, ZcGeVector3d(1, 0, 0), ZcGeVector3d(0, 1, 0)));
  ZcDbSpline* spline = appended<ZcDbSpline>(0);
  ASSERT_NE(spline, nullptr);
  EXPECT_EQ(spline->numFitPoints(), 2);
  EXPECT_EQ(spline->degree(), 3);  // order 4
  EXPECT_DOUBLE_EQ(spline->fitTolerance(), 0.0);
  ZcGeVector3d startTangent, endTangent;
  spline->getFitTangents(startTangent, endTangent);
  // Only the directions are compared, so the test does not depend on the length the spline gives
  // its tangents.
  EXPECT_EQ(startTangent.normal(), ZcGeVector3d(1, 0, 0));
  EXPECT_EQ(endTangent.normal(), ZcGeVector3d(0, 1, 0));

  // An empty list of fit points and a tangent that is not a number are both refused before an
  // entity is appended.
  EXPECT_FALSE(backEnd.spline(ZcGePoint3dArray(), ZcGeVector3d(1, 0, 0), ZcGeVector3d(0, 1, 0)));
  EXPECT_FALSE(backEnd.spline(fit, ZcGeVector3d(kNaN, 0, 0), ZcGeVector3d(0, 1, 0)));
  EXPECT_EQ(entities.length(), 1);
}

TEST_F(EntityBackEndTest, EllipticalArcEndsWithTheRadiiAskedFor) {
  struct Case {
    double minor, major;
  };
  // The host ellipse starts with major radius 1 and minor radius 0.5 and
  // refuses a minor radius above the major one: every order must work out.
  const Case cases[] = {{10.0, 20.0}, {0.3, 20.0}, {0.3, 0.4}, {0.8, 0.9}, {2.0, 2.0}};
  for (const Case& c : cases) {
    entities.removeAll();
    // The radius across comes before the one along x. With (10, 20) the major radius has to be set
    // first, since 10 is above the initial 1. With (0.3, 0.4) the minor one has to go first, since
    // 0.4 is below the initial 0.5. No fixed order serves both.
    EXPECT_TRUE(backEnd.ellipticalArc(ZcGePoint3d(1, 2, 0), 0.0, kPi / 2, c.minor, c.major));
    ZcDbEllipse* ellipse = appended<ZcDbEllipse>(0);
    ASSERT_NE(ellipse, nullptr);
    EXPECT_NEAR(ellipse->majorRadius(), c.major, 1e-12) << c.minor << " " << c.major;
    EXPECT_NEAR(ellipse->minorRadius(), c.minor, 1e-12) << c.minor << " " << c.major;
    EXPECT_EQ(ellipse->center(), ZcGePoint3d(1, 2, 0));
    EXPECT_EQ(ellipse->majorAxis().normal(), ZcGeVector3d::kXAxis);
    EXPECT_NEAR(ellipse->startAngle(), 0.0, 1e-12);
    EXPECT_NEAR(ellipse->endAngle(), kPi / 2, 1e-12);
    delete ellipse;
  }
  entities.removeAll();
}

TEST_F(EntityBackEndTest, EllipticalArcWiderAcrossThanAlongIsTheSameFigure) {
  // 5 along X, 8 along Y: the host ellipse has its major axis along Y.
  EXPECT_TRUE(backEnd.ellipticalArc(ZcGePoint3d(0, 0, 0), 0.0, kPi / 2, 8.0, 5.0));
  ZcDbEllipse* ellipse = appended<ZcDbEllipse>(0);
  ASSERT_NE(ellipse, nullptr);
  ZcGePoint3d start, end;
  // An ellipse counts its angles from the major axis, which is now y, so the host's angles differ
  // from those passed in. The test compares end points instead: angle 0 must still give (5, 0) and
  // a quarter turn (0, 8).
  ellipse->getStartPoint(start);
  ellipse->getEndPoint(end);
  EXPECT_NEAR(start.distanceTo(ZcGePoint3d(5, 0, 0)), 0.0, 1e-9);
  EXPECT_NEAR(end.distanceTo(ZcGePoint3d(0, 8, 0)), 0.0, 1e-9);
  // A radius of 0 and an angle that is not a number are refused, and the count below stays at one.
  EXPECT_FALSE(backEnd.ellipticalArc(ZcGePoint3d(0, 0, 0), 0.0, 1.0, 0.0, 5.0));
  EXPECT_FALSE(backEnd.ellipticalArc(ZcGePoint3d(0, 0, 0), kNaN, 1.0, 1.0, 5.0));
  EXPECT_EQ(entities.length(), 1);
}

// Every ellipse handed on has its ratio in (0, 1], as a reader of the drawing
// requires; its points lie on the figure asked for, the radius along X and
// the one along Y whichever is the larger, from the start to the end angle.
TEST_F(EntityBackEndTest, EllipticalArcsHandedOnHoldARatioReadersAccept) {
  struct Case {
    // The radii stand in the order in which the call takes them, the one along y first.
    double alongY, alongX, start, end;
  };
  const Case cases[] = {{8.0, 5.0, 0.0, kPi / 2}, {5.0, 8.0, 0.0, kPi / 2}, {20.0, 70.0, kPi, 3 * kPi / 2},
                        {70.0, 20.0, kPi, 3 * kPi / 2}, {3.0, 3.0, 0.5, 2.5}};
  for (const Case& c : cases) {
    entities.removeAll();
    ASSERT_TRUE(backEnd.ellipticalArc(ZcGePoint3d(1, 2, 0), c.start, c.end, c.alongY, c.alongX)) << c.alongY;
    ZcDbEllipse* ellipse = appended<ZcDbEllipse>(0);
    ASSERT_NE(ellipse, nullptr);
    ZcDbDxfFiler filer;
    ASSERT_EQ(ellipse->dxfOutFields(&filer), Zcad::eOk);
    for (const ZcDbDxfItem& item : filer.items()) {
      // In the DXF data of an ellipse, group 40 holds the ratio of the minor to the major axis.
      // The other groups do not matter here.
      if (item.code != 40) continue;
      EXPECT_GT(std::get<double>(item.value), 0.0);
      EXPECT_LE(std::get<double>(item.value), 1.0);
    }
    double from = 0.0, to = 0.0;
    ellipse->getStartParam(from);
    ellipse->getEndParam(to);
    // Nine parameters at equal steps, both ends included, so the whole arc is tested and not just
    // its end points.
    for (int k = 0; k <= 8; ++k) {
      ZcGePoint3d p;
      ASSERT_EQ(ellipse->getPointAtParam(from + (to - from) * k / 8.0, p), Zcad::eOk);
      // Shifting by the centre and dividing by each radius maps the figure to the unit circle,
      // where u * u + v * v must be 1. Swapped radii would fail this.
      const double u = (p.x - 1) / c.alongX;
      const double v = (p.y - 2) / c.alongY;
      EXPECT_NEAR(u * u + v * v, 1.0, 1e-9) << c.alongY << " " << k;
    }
    ZcGePoint3d start, end;
    ellipse->getStartPoint(start);
    ellipse->getEndPoint(end);
    // A wrong part of the right ellipse would pass the loop above, so the ends are checked as
    // well. For 20 along y and 70 along x, from pi to 3 pi / 2, they are (-69, 2) and (1, -18).
    EXPECT_NEAR(start.distanceTo({1 + c.alongX * std::cos(c.start), 2 + c.alongY * std::sin(c.start), 0}), 0, 1e-9);
    EXPECT_NEAR(end.distanceTo({1 + c.alongX * std::cos(c.end), 2 + c.alongY * std::sin(c.end), 0}), 0, 1e-9);
    delete ellipse;
  }
  entities.removeAll();
  // Radii that make no ellipse, or one whose ratio rounds to 0: nothing.
  const double inf = std::numeric_limits<double>::infinity();
  const double radii[][2] = {{0.0, 5.0},  {5.0, 0.0},  {-1.0, 5.0}, {5.0, -1.0},    {inf, 5.0},
                             {5.0, inf},  {kNaN, 5.0}, {5.0, kNaN}, {1e-300, 1e300}, {1e300, 1e-300}};
  // The last two pairs are positive and finite, but 1e-300 / 1e300 is too small for a double and
  // becomes 0. Both orders are tried, since either radius may turn out to be the major one.
  for (const auto& r : radii) EXPECT_FALSE(backEnd.ellipticalArc(ZcGePoint3d(0, 0, 0), 0.0, 1.0, r[0], r[1])) << r[0];
  EXPECT_EQ(entities.length(), 0);
}

TEST_F(EntityBackEndTest, EllipseKeepsItsArgumentsAndRefusesOnesTheHostCannotHold) {
  EXPECT_TRUE(backEnd.ellipse(ZcGePoint3d(1, 1, 0), ZcGeVector3d::kZAxis, ZcGeVector3d(0, 4, 0), 0.5, 0.0, kPi));
  ZcDbEllipse* ellipse = appended<ZcDbEllipse>(0);
  ASSERT_NE(ellipse, nullptr);
  // The length of the axis vector (0, 4, 0) is the major radius; with the ratio 0.5 the minor one
  // is 2.
  EXPECT_NEAR(ellipse->majorRadius(), 4.0, 1e-12);
  EXPECT_NEAR(ellipse->radiusRatio(), 0.5, 1e-12);
  EXPECT_NEAR(ellipse->endAngle(), kPi, 1e-12);
  // Unlike ellipticalArc(), which accepts radii in either order, this call takes the axis as given
  // and refuses a ratio above 1. A zero axis is refused too, since it has no direction.
  EXPECT_FALSE(backEnd.ellipse(ZcGePoint3d(1, 1, 0), ZcGeVector3d::kZAxis, ZcGeVector3d(0, 4, 0), 2.0, 0.0, kPi));
  EXPECT_FALSE(backEnd.ellipse(ZcGePoint3d(1, 1, 0), ZcGeVector3d::kZAxis, ZcGeVector3d(0, 0, 0), 0.5, 0.0, kPi));
  EXPECT_EQ(entities.length(), 1);
}

TEST_F(WorldDrawBackEndTest, ColourIndexBecomesTheDrawingColour) {
  // The colour must be set before the figure, because each primitive is recorded with the colour
  // in force when it is drawn.
  backEnd.setColorIndex(41);
  ZcGePoint3dArray points;
  points.append(ZcGePoint3d(0, 0, 0));
  points.append(ZcGePoint3d(1, 0, 0));
  EXPECT_TRUE(backEnd.polyline(points));
  ASSERT_EQ(worldDraw.primitives().size(), 1u);
  const auto& line = worldDraw.primitives()[0];
  EXPECT_EQ(line.kind, Kind::kPolyline);
  EXPECT_EQ(line.color.colorIndex(), 41);
  EXPECT_EQ(line.normal, ZcGeVector3d::kZAxis);
  EXPECT_EQ(line.marker, -1);
}

TEST_F(WorldDrawBackEndTest, ArcGoesToTheGeometryAsThreePoints) {
  EXPECT_TRUE(backEnd.arc({10, 0, 0}, {0, 10, 0}, {-10, 0, 0}));
  ASSERT_EQ(worldDraw.primitives().size(), 1u);
  const auto& arc = worldDraw.primitives()[0];
  EXPECT_EQ(arc.kind, Kind::kArc3Points);
  EXPECT_EQ(arc.arcType, kZcGiArcSimple);
  // The three points are handed on as they are: the middle one is recorded unchanged and not
  // replaced by a computed centre and radius.
  EXPECT_EQ(arc.points[1], ZcGePoint3d(0, 10, 0));
}

TEST_F(WorldDrawBackEndTest, DegenerateFiguresAreCheckedBeforeTheyReachTheGeometry) {
  // This call returns false and still leaves one primitive, the chord. It accounts for the single
  // primitive counted below, so the other five calls must leave none.
  EXPECT_FALSE(backEnd.arc({0, 0, 0}, {5, 0, 0}, {10, 0, 0}));  // the chord only
  EXPECT_FALSE(backEnd.arc({0, 0, 0}, {0, 0, 0}, {10, 0, 0}));
  EXPECT_FALSE(backEnd.arc({0, 0, 0}, {0, kNaN, 0}, {10, 0, 0}));
  EXPECT_FALSE(backEnd.circle(ZcGePoint3d(0, 0, 0), 0.0));
  EXPECT_FALSE(backEnd.ellipticalArc(ZcGePoint3d(kNaN, 0, 0), 0.0, 1.0, 1.0, 2.0));
  EXPECT_FALSE(backEnd.text(L"x", ZcGePoint3d(0, kNaN, 0), 10));
  ASSERT_EQ(worldDraw.primitives().size(), 1u);
  const auto& chord = worldDraw.primitives()[0];
  EXPECT_EQ(chord.kind, Kind::kPolyline);
  ASSERT_EQ(chord.points.length(), 2);
  EXPECT_EQ(chord.points[1], ZcGePoint3d(10, 0, 0));
}

// The world draw gets the same figure: 5 along X and 8 along Y, from angle 0
// to a quarter turn.
TEST_F(WorldDrawBackEndTest, EllipticalArcWiderAcrossThanAlongDrawsTheFigureAskedFor) {
  EXPECT_TRUE(backEnd.ellipticalArc(ZcGePoint3d(0, 0, 0), 0.0, kPi / 2, 8.0, 5.0));
  ASSERT_EQ(worldDraw.primitives().size(), 1u);
  const ZcGePoint3dArray& points = worldDraw.primitives()[0].points;
  ASSERT_GE(points.length(), 2);
  // Every sample must satisfy the equation of the ellipse, with 25 = 5 * 5 under x and 64 = 8 * 8
  // under y.
  for (const ZcGePoint3d& p : points) EXPECT_NEAR(p.x * p.x / 25 + p.y * p.y / 64, 1.0, 1e-9);
  EXPECT_NEAR(points[0].distanceTo(ZcGePoint3d(5, 0, 0)), 0.0, 1e-9);
  // The order of the samples counts too: they run from the start angle to the end angle, so the
  // last one lies on the y axis.
  EXPECT_NEAR(points[points.length() - 1].distanceTo(ZcGePoint3d(0, 8, 0)), 0.0, 1e-9);
  // Both radii are positive and finite, but their ratio underflows to 0, so nothing more is
  // recorded.
  EXPECT_FALSE(backEnd.ellipticalArc(ZcGePoint3d(0, 0, 0), 0.0, 1.0, 1e300, 1e-300));
  EXPECT_EQ(worldDraw.primitives().size(), 1u);
}

TEST_F(WorldDrawBackEndTest, EntitiesDrawThemselvesAndAreGone) {
  // These figures are drawn through entities made for the moment. The number of live blocks must
  // be back at this value afterwards, or one of those entities was not freed.
  const std::size_t liveBefore = zcHeapLiveBlocks();
  EXPECT_TRUE(backEnd.text(L"P1", ZcGePoint3d(2, 3, 0), 10));
  EXPECT_TRUE(backEnd.circle(ZcGePoint3d(0, 0, 0), 4.0));
  ZcGePoint3dArray fit;
  fit.append(ZcGePoint3d(0, 0, 0));
  fit.append(ZcGePoint3d(10, 5, 0));
  EXPECT_TRUE(backEnd.spline(fit, ZcGeVector3d(1, 0, 0), ZcGeVector3d(1, 0, 0)));
  EXPECT_TRUE(backEnd.ellipticalArc(ZcGePoint3d(0, 0, 0), 0.0, kPi / 2, 10.0, 20.0));
  EXPECT_EQ(zcHeapLiveBlocks(), liveBefore);
  EXPECT_EQ(count(Kind::kText), 1);
  EXPECT_EQ(count(Kind::kCircle), 1);
  EXPECT_GE(count(Kind::kPolyline), 2);  // the spline and the elliptical arc, sampled
  const auto& text = worldDraw.primitives()[0];
  EXPECT_EQ(text.text, ZcString(L"P1"));
  EXPECT_DOUBLE_EQ(text.height, 10.0);
}

// ---------------------------------------------------------------- both back-ends

// What one back-end made of a figure: the entities it appended (entity
// back-end) or the primitives it drew (world draw).
struct Drawn {
  // What the figure's call returned. It is kept apart from the number of figures because a flat
  // arc returns false and may still leave its chord.
  bool result = false;
  std::vector<std::vector<ZcGePoint3d>> polylines;  // every vertex list, in order
  std::vector<std::vector<ZcGePoint3d>> fitPoints;  // of each spline appended
  // Start and end tangent of each spline, at the same index as its fit points. The world draw side
  // fills neither list, since it only sees the sampled curve.
  std::vector<std::pair<ZcGeVector3d, ZcGeVector3d>> tangents;
  // Counts everything that came out, including kinds that have no list of their own here.
  std::size_t figures = 0;
};

// Figure is any callable that takes a back-end by reference and returns whether it drew. The same
// callable can be passed to the world draw function below, which is how the tests compare the two.
template <typename Figure>
Drawn byEntityBackEnd(Figure figure) {
  ZcDbVoidPtrArray entities;
  Drawn drawn;
  {
    // The back-end is destroyed before the entities are read, so they must not depend on it.
    Grid_sketch_entity backEnd(entities);
    drawn.result = figure(backEnd);
  }
  for (void* e : entities) {
    auto* entity = static_cast<ZcDbEntity*>(e);
    ++drawn.figures;
    if (auto* polyline = ZcDbPolyline::cast(entity)) {
      std::vector<ZcGePoint3d> vertices;
      for (unsigned i = 0; i < polyline->numVerts(); ++i) {
        ZcGePoint3d p;
        polyline->getPointAt(i, p);
        vertices.push_back(p);
      }
      drawn.polylines.push_back(vertices);
    } else if (auto* spline = ZcDbSpline::cast(entity)) {
      std::vector<ZcGePoint3d> fit;
      for (int i = 0; i < spline->numFitPoints(); ++i) {
        ZcGePoint3d p;
        spline->getFitPointAt(i, p);
        fit.push_back(p);
      }
      drawn.fitPoints.push_back(fit);
      ZcGeVector3d t0, t1;
      spline->getFitTangents(t0, t1);
      drawn.tangents.emplace_back(t0, t1);
    }
    // The array is local and does not delete what it lists, so each entity is freed here, after
    // its data has been copied.
    delete entity;
  }
  return drawn;
}

template <typename Figure>
Drawn byWorldDrawBackEnd(Figure figure) {
  ZcGiRecordingWorldDraw worldDraw;
  Drawn drawn;
  {
    Grid_sketch_wordlDraw backEnd(&worldDraw);
    drawn.result = figure(backEnd);
  }
  for (const auto& primitive : worldDraw.primitives()) {
    ++drawn.figures;
    // Primitives of other kinds are only counted, so a stray one still shows up in the number of
    // figures.
    if (primitive.kind == Kind::kPolyline)
      drawn.polylines.emplace_back(primitive.points.begin(), primitive.points.end());
  }
  return drawn;
}

// An arc through three points on one line is no arc: the chord from start to
// end stands for it only where the chord runs through the middle point.
TEST(BothBackEnds, FlatArcIsTheChordOnlyWhenItsMiddlePointLiesBetweenItsEnds) {
  struct FlatArc {
    const char* name;
    ZcGePoint3d start, middle, end;
    // Whether the chord is expected. In the slanted cases the chord is (6, 8), and the middle
    // point lies at 0.5, 2 or -0.5 of it; only 0.5 is between the ends.
    bool chord;
  };
  const FlatArc cases[] = {
      {"middle between the ends", {0, 0, 0}, {5, 0, 0}, {10, 0, 0}, true},
      {"middle beyond the end", {0, 0, 0}, {20, 0, 0}, {10, 0, 0}, false},
      {"middle before the start", {0, 0, 0}, {-5, 0, 0}, {10, 0, 0}, false},
      {"slanted, away from the origin, between", {1000, 1000, 0}, {1003, 1004, 0}, {1006, 1008, 0}, true},
      {"slanted, away from the origin, beyond", {1000, 1000, 0}, {1012, 1016, 0}, {1006, 1008, 0}, false},
      {"slanted, away from the origin, before", {1000, 1000, 0}, {997, 996, 0}, {1006, 1008, 0}, false},
  };
  for (const FlatArc& c : cases) {
    SCOPED_TRACE(c.name);
    // The parameter is the common base of both back-ends, so one lambda serves for each of them.
    const auto arc = [&c](Grid_sketch_context& backEnd) { return backEnd.arc(c.start, c.middle, c.end); };
    for (const Drawn& drawn : {byEntityBackEnd(arc), byWorldDrawBackEnd(arc)}) {
      EXPECT_FALSE(drawn.result);  // the arc itself was not drawn
      // A chord that misses the middle point would be a different figure from the one asked for,
      // so nothing may be drawn in its place.
      if (!c.chord) {
        EXPECT_EQ(drawn.figures, 0u);
        continue;
      }
      ASSERT_EQ(drawn.figures, 1u);
      ASSERT_EQ(drawn.polylines.size(), 1u);
      ASSERT_EQ(drawn.polylines[0].size(), 2u);
      EXPECT_EQ(drawn.polylines[0][0], c.start);
      EXPECT_EQ(drawn.polylines[0][1], c.end);
    }
  }
}

// A fit point that repeats the one kept before it (within the host's point
// tolerance, wherever the garment is placed) is left out; a spline of fewer
// than two distinct points is not drawn. The world draw shows the curve of
// the distinct points.
TEST(BothBackEnds, SplineLeavesOutRepeatedFitPoints) {
  const ZcGePoint3d a(0, 0, 0), b(10, 5, 0), c(20, 0, 0);
  const ZcGePoint3d p(1000, 1000, 0), q(1030, 1012.5, 0);
  const ZcGeVector3d tiny(4e-11, -3e-11, 0);  // 5e-11: within the point tolerance
  struct Repeats {
    const char* name;
    // The points passed in and those that must remain; an empty second list means that no spline
    // is drawn.
    std::vector<ZcGePoint3d> given, kept;
  };
  const Repeats cases[] = {
      {"distinct points", {a, b, c}, {a, b, c}},
      {"the first point twice", {a, a, b, c}, {a, b, c}},
      {"the middle and the last point twice", {a, b, b, c, c}, {a, b, c}},
      {"a point again after another", {a, b, a}, {a, b, a}},
      {"away from the origin, nearly equal points", {p, p + tiny, q, q - tiny, q + tiny}, {p, q}},
      {"one point three times", {b, b, b}, {}},
      {"one point", {b}, {}},
  };
  const ZcGeVector3d start(1, 0, 0), end(0, -1, 0);
  for (const Repeats& r : cases) {
    SCOPED_TRACE(r.name);
    // Makes a figure from a list of points. The returned lambda refers to that list, so the list
    // has to live until the figure is drawn; those in the cases table do.
    const auto spline = [&](const std::vector<ZcGePoint3d>& points) {
      return [&points, &start, &end](Grid_sketch_context& backEnd) {
        ZcGePoint3dArray fit;
        for (const ZcGePoint3d& point : points) fit.append(point);
        return backEnd.spline(fit, start, end);
      };
    };
    // In the nearly equal case the last two points are 1e-10 apart, but each is only 5e-11 from
    // the q already kept, so both go. In {a, b, a} the second a stays, because it is compared with
    // b and not with the first a.
    const Drawn entity = byEntityBackEnd(spline(r.given));
    const Drawn shown = byWorldDrawBackEnd(spline(r.given));
    if (r.kept.empty()) {
      EXPECT_FALSE(entity.result);
      EXPECT_FALSE(shown.result);
      EXPECT_EQ(entity.figures, 0u);
      EXPECT_EQ(shown.figures, 0u);
      continue;
    }
    EXPECT_TRUE(entity.result);
    ASSERT_EQ(entity.fitPoints.size(), 1u);
    EXPECT_EQ(entity.fitPoints[0].size(), r.kept.size());
    // The size check above does not stop the test, so the loop also has to stay inside the shorter
    // list.
    for (std::size_t i = 0; i < r.kept.size() && i < entity.fitPoints[0].size(); ++i)
      EXPECT_TRUE(entity.fitPoints[0][i].isEqualTo(r.kept[i])) << "fit point " << i;
    EXPECT_TRUE(shown.result);
    ASSERT_EQ(shown.polylines.size(), 1u);
    // The world draw gives samples and no fit points. The curve with repeats is therefore compared
    // with the curve drawn from the distinct points alone.
    EXPECT_EQ(shown.polylines, byWorldDrawBackEnd(spline(r.kept)).polylines);
  }
}

// A zero end tangent reaches the spline as it is (that end stays free); only
// non-finite input is refused.
TEST(BothBackEnds, ZeroEndTangentsStayFree) {
  const auto spline = [](const ZcGeVector3d& start, const ZcGeVector3d& end) {
    // The tangents are copied into the returned lambda, which then does not depend on the
    // arguments of this call.
    return [start, end](Grid_sketch_context& backEnd) {
      ZcGePoint3dArray fit;
      // Four points, of which the second and third are equal, so three remain. The test thus
      // covers free ends together with a repeated point.
      for (const ZcGePoint3d& p : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(5, 0, 0), ZcGePoint3d(5, 0, 0),
                                   ZcGePoint3d(10, 0, 0)})
        fit.append(p);
      return backEnd.spline(fit, start, end);
    };
  };
  const ZcGeVector3d zero(0, 0, 0), along(1, 0, 0);
  for (const auto& [start, end] : {std::pair{zero, zero}, std::pair{zero, along}, std::pair{along, zero}}) {
    const Drawn entity = byEntityBackEnd(spline(start, end));
    // Tangents and fit points are stored together for each spline, so this check also covers the
    // access to the first list of fit points.
    ASSERT_EQ(entity.tangents.size(), 1u);
    // The tangents are compared without normalising, because a zero vector has no direction and
    // must come back as zero.
    EXPECT_EQ(entity.tangents[0].first, start);
    EXPECT_EQ(entity.tangents[0].second, end);
    EXPECT_EQ(entity.fitPoints[0].size(), 3u);
    EXPECT_TRUE(byWorldDrawBackEnd(spline(start, end)).result);
  }
}

// What a construction measures on a seam whose fit points repeat (through
// SplineHolder, with the repeats) is what the exploded spline measures.
TEST(BothBackEnds, ExplodedSplineMeasuresAsTheConstructionsCurve) {
  // Five points with three distinct ones: both ends are given twice, as happens when a seam is put
  // together from pieces that share a point.
  const std::vector<ZcGePoint3d> seam{{1000, 1000, 0}, {1000, 1000, 0}, {1040, 1030, 0},
                                      {1090, 1025, 0}, {1090, 1025, 0}};
  const ZcGeVector3d start(0, 1, 0), end(1, -1, 0);
  ZcGePoint3dArray fit;
  for (const ZcGePoint3d& p : seam) fit.append(p);
  // The holder gets the points with their repeats, just like the back-end, so the two agree only
  // if they treat the repeats alike.
  const SplineHolder construction(std::span<const ZcGePoint3d>(seam), start, end);
  ZcDbVoidPtrArray entities;
  Grid_sketch_entity backEnd(entities);
  ASSERT_TRUE(backEnd.spline(fit, start, end));
  ASSERT_EQ(entities.length(), 1);
  auto* exploded = static_cast<ZcDbSpline*>(entities[0]);
  double endParam = 0.0, length = 0.0;
  ASSERT_EQ(exploded->getEndParam(endParam), Zcad::eOk);
  // The distance along the curve at its last parameter is the whole length.
  ASSERT_EQ(exploded->getDistAtParam(endParam, length), Zcad::eOk);
  EXPECT_DOUBLE_EQ(length, construction.length());
  // Equal lengths do not prove equal curves, so points at four shares of the length are compared
  // as well, close to both ends and in between.
  for (double share : {0.1, 0.37, 0.5, 0.93}) {
    ZcGePoint3d p;
    ASSERT_EQ(exploded->getPointAtDist(share * length, p), Zcad::eOk);
    EXPECT_EQ(p, construction.pointAtDistance(share * length)) << share;
  }
  // There is no fixture here to clear the array, so the test deletes the spline itself.
  delete exploded;
}

}  // namespace
