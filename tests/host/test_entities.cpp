// The host's concrete entities: their runtime classes, fields, DXF and DWG
// filing, copies and world drawing, one table row per entity type; then the
// rules of the individual setters.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "host_test_util.h"
#include "zcdbents.h"
#include "zcgi.h"
#include "zchost_testing.h"

namespace {

// Checks the concrete entities through one table and then through tests of single setters. A table
// row knows how to make a filled-in entity, how to turn its fields into text and what its drawing
// must contain; the parameterised tests run each row through registration, DXF and DWG filing,
// cloning and world drawing. Two entities count as equal when their field texts are equal, so a
// field left out of a row's text is not checked by the round trips. The later tests cover indices,
// angle ranges, radii and refused input, where a failed call has to leave the entity as it was.
constexpr double kPi = 3.141592653589793;
using Prim = ZcGiRecordedPrimitive;
using EntityPtr = std::unique_ptr<ZcDbEntity>;

// Twelve significant digits hide the rounding noise of trigonometry and axis conversion, so field
// texts can be compared exactly. A difference beyond the twelfth digit goes unnoticed.
std::string text(const ZcGePoint3d& p) {
  std::ostringstream s;
  s.precision(12);
  s << '(' << p.x << ',' << p.y << ',' << p.z << ')';
  return s.str();
}
std::string text(const ZcGeVector3d& v) { return text(ZcGePoint3d::kOrigin + v); }
std::string text(double v) {
  std::ostringstream s;
  s.precision(12);
  s << v;
  return s.str();
}
std::string text(const ZcString& s) { return s.utf8(); }

// One entity type: how to make a filled-in one, a text of all its fields
// (equal texts mean equal entities) and what its drawing must show.
struct EntityCase {
  const char* label;
  const wchar_t* className;
  const wchar_t* dxfName;
  const wchar_t* marker;  // the first subclass marker after the entity's
  // Returns a new entity in no database; EntityTest::make takes ownership of it.
  std::function<ZcDbEntity*()> make;
  std::function<std::string(const ZcDbEntity*)> fields;
  // Gets the recorded primitives in the order in which the entity issued them, since the checks
  // address them by index.
  std::function<void(const ZcDbEntity*, const std::vector<Prim>&)> drawn;
};

// Casts through the runtime class, so an object created by name with the wrong class is recorded
// as a failure.
template <typename T>
const T* as(const ZcDbEntity* e) {
  const T* t = T::cast(e);
  EXPECT_NE(t, nullptr);
  return t;
}

// The properties any entity has, put in front of a row's own fields. The bars keep neighbouring
// values apart: layer "a1" with colour 2 differs from layer "a" with colour 12.
std::string commonFields(const ZcDbEntity* e) {
  return std::string(ZcString(e->layer()).utf8()) + "|" + std::to_string(e->colorIndex()) + "|" +
         ZcString(e->linetype()).utf8() + "|";
}

const EntityCase kCases[] = {
    {"Line", L"AcDbLine", L"LINE", L"AcDbLine",
     [] { return new ZcDbLine({1, 2, 3}, {4, 6, 3}); },
     [](const ZcDbEntity* e) {
       auto l = as<ZcDbLine>(e);
       return text(l->startPoint()) + text(l->endPoint()) + text(l->normal());
     },
     [](const ZcDbEntity*, const std::vector<Prim>& p) {
       ASSERT_EQ(p.size(), 1u);
       EXPECT_EQ(p[0].kind, Prim::Kind::kPolyline);
       ASSERT_EQ(p[0].points.length(), 2);
       EXPECT_TRUE(Near(p[0].points[0], ZcGePoint3d(1, 2, 3)));
       EXPECT_TRUE(Near(p[0].points[1], ZcGePoint3d(4, 6, 3)));
     }},
    {"Polyline", L"AcDbPolyline", L"LWPOLYLINE", L"AcDbPolyline",
     [] {
       // The 3 only reserves room; the vertices come from the calls below.
       auto* pl = new ZcDbPolyline(3);
       // A bulge is the tangent of a quarter of the arc's angle, so 1.0 means 180 degrees. Over a
       // chord of length 2 that is a radius of 1, with the middle of the arc at (1, -1).
       pl->addVertexAt(0, {0, 0}, 1.0);  // half circle below the chord to (2, 0)
       // Bulge, start width, end width and identifier all differ here, so a reader that mixes them
       // up or gives them to another vertex changes the text.
       pl->addVertexAt(1, {2, 0}, 0.0, 0.5, 0.25, 7);
       pl->addVertexAt(2, {2, 3});
       pl->setElevation(1.5);
       pl->setClosed(true);
       return pl;
     },
     [](const ZcDbEntity* e) {
       auto pl = as<ZcDbPolyline>(e);
       std::string s = std::to_string(pl->numVerts()) + (pl->isClosed() ? "c" : "o") + text(pl->elevation()) +
                       text(pl->normal());
       for (unsigned i = 0; i < pl->numVerts(); ++i) {
         ZcGePoint3d p;
         double b = 0, w0 = 0, w1 = 0;
         Adesk::Int32 id = 0;
         pl->getPointAt(i, p);
         pl->getBulgeAt(i, b);
         pl->getWidthsAt(i, w0, w1);
         pl->getVertexIdentifierAt(i, id);
         s += text(p) + text(b) + text(w0) + text(w1) + std::to_string(id);
       }
       return s;
     },
     [](const ZcDbEntity*, const std::vector<Prim>& p) {
       ASSERT_EQ(p.size(), 1u);
       const ZcGePoint3dArray& pts = p[0].points;
       // Drawn with straight segments only, the closed triangle would have 4 points; more of them
       // show that the arc was subdivided.
       ASSERT_GT(pts.length(), 4);
       EXPECT_TRUE(Near(pts.first(), ZcGePoint3d(0, 0, 1.5)));
       EXPECT_TRUE(Near(pts.last(), ZcGePoint3d(0, 0, 1.5)));  // closed: back to the first vertex
       bool arcMiddle = false;
       for (const ZcGePoint3d& q : pts) {
         EXPECT_NEAR(q.z, 1.5, 1e-12);
         // The middle of the arc has to be one of the drawn points itself, not merely lie close to
         // a segment.
         arcMiddle = arcMiddle || q.distanceTo(ZcGePoint3d(1, -1, 1.5)) < 1e-9;
       }
       EXPECT_TRUE(arcMiddle) << "the bulged segment is drawn as its arc";
     }},
    {"Arc", L"AcDbArc", L"ARC", L"AcDbCircle",
     [] { return new ZcDbArc({1, 1, 0}, 2.0, kPi / 2, -kPi / 2); },  // end angle normalised to 3 pi / 2
     [](const ZcDbEntity* e) {
       auto a = as<ZcDbArc>(e);
       return text(a->center()) + text(a->radius()) + text(a->startAngle()) + text(a->endAngle()) +
              text(a->normal());
     },
     [](const ZcDbEntity*, const std::vector<Prim>& p) {
       ASSERT_EQ(p.size(), 1u);
       EXPECT_EQ(p[0].kind, Prim::Kind::kArcCenter);
       EXPECT_TRUE(Near(p[0].points[0], ZcGePoint3d(1, 1, 0)));
       EXPECT_DOUBLE_EQ(p[0].radius, 2.0);
       // The arc runs counterclockwise from pi / 2 to 3 pi / 2, a sweep of pi.
       EXPECT_NEAR(p[0].sweep, kPi, 1e-12);
       // The vector points from the centre to the start of the arc, which at pi / 2 is +Y.
       EXPECT_TRUE(Near(p[0].vector, ZcGeVector3d(0, 1, 0)));
     }},
    {"Circle", L"AcDbCircle", L"CIRCLE", L"AcDbCircle",
     [] { return new ZcDbCircle({3, 4, 5}, ZcGeVector3d(0, 0, 2), 6.5); },
     [](const ZcDbEntity* e) {
       auto c = as<ZcDbCircle>(e);
       return text(c->center()) + text(c->radius()) + text(c->normal());
     },
     [](const ZcDbEntity*, const std::vector<Prim>& p) {
       ASSERT_EQ(p.size(), 1u);
       EXPECT_EQ(p[0].kind, Prim::Kind::kCircle);
       EXPECT_TRUE(Near(p[0].points[0], ZcGePoint3d(3, 4, 5)));
       EXPECT_DOUBLE_EQ(p[0].radius, 6.5);
       // The row passes a normal of length 2; the entity must hand out a unit vector.
       EXPECT_TRUE(Near(p[0].normal, ZcGeVector3d::kZAxis));
     }},
    {"Ellipse", L"AcDbEllipse", L"ELLIPSE", L"AcDbEllipse",
     [] { return new ZcDbEllipse({1, 2, 0}, ZcGeVector3d::kZAxis, {4, 0, 0}, 0.5, 0.0, kPi / 2); },
     [](const ZcDbEntity* e) {
       auto el = as<ZcDbEllipse>(e);
       return text(el->center()) + text(el->majorAxis()) + text(el->radiusRatio()) + text(el->startAngle()) +
              text(el->endAngle()) + text(el->normal());
     },
     [](const ZcDbEntity*, const std::vector<Prim>& p) {
       ASSERT_EQ(p.size(), 1u);
       const ZcGePoint3dArray& pts = p[0].points;
       ASSERT_GT(pts.length(), 2);
       // The semi-axes are 4 and 4 * 0.5 = 2 around (1, 2). Angle 0 gives (5, 2) and the end at pi
       // / 2 gives (1, 4).
       EXPECT_TRUE(Near(pts.first(), ZcGePoint3d(5, 2, 0)));
       EXPECT_TRUE(Near(pts.last(), ZcGePoint3d(1, 4, 0)));
       for (const ZcGePoint3d& q : pts) {
         // Dividing by the semi-axes maps the ellipse to the unit circle, so a drawn point off the
         // curve shows up as a sum other than 1.
         const double u = (q.x - 1) / 4, v = (q.y - 2) / 2;
         EXPECT_NEAR(u * u + v * v, 1.0, 1e-12);
       }
     }},
    {"Spline", L"AcDbSpline", L"SPLINE", L"AcDbSpline",
     [] {
       // The middle point lies off the straight line between the ends, so a curve that ignored it
       // would be caught by the drawing check.
       ZcGePoint3dArray fit{{0, 0, 0}, {10, 5, 0}, {20, 0, 0}};
       return new ZcDbSpline(fit, {1, 0, 0}, {0, -1, 0}, 4, 0.25);
     },
     [](const ZcDbEntity* e) {
       auto s = as<ZcDbSpline>(e);
       std::string out = std::to_string(s->numFitPoints()) + text(s->fitTolerance());
       for (int i = 0; i < s->numFitPoints(); ++i) {
         ZcGePoint3d p;
         s->getFitPointAt(i, p);
         out += text(p);
       }
       ZcGeVector3d t0, t1;
       s->getFitTangents(t0, t1);
       return out + text(t0) + text(t1);
     },
     [](const ZcDbEntity*, const std::vector<Prim>& p) {
       ASSERT_EQ(p.size(), 1u);
       const ZcGePoint3dArray& pts = p[0].points;
       EXPECT_TRUE(Near(pts.first(), ZcGePoint3d(0, 0, 0)));
       EXPECT_TRUE(Near(pts.last(), ZcGePoint3d(20, 0, 0)));
       // The curve must pass through the inner fit point itself, although the spline carries a fit
       // tolerance of 0.25.
       EXPECT_TRUE(pts.contains(ZcGePoint3d(10, 5, 0)));
     }},
    {"MText", L"AcDbMText", L"MTEXT", L"AcDbMText",
     [] {
       auto* m = new ZcDbMText();
       m->setContents((std::wstring(300, L'x') + L"A1").c_str());  // long enough to be filed in pieces
       m->setLocation({5, 6, 0});
       m->setTextHeight(10.0);
       m->setAttachment(ZcDbMText::kBottomLeft);
       m->setWidth(40.0);
       m->setRotation(kPi / 6);
       return m;
     },
     [](const ZcDbEntity* e) {
       auto m = as<ZcDbMText>(e);
       return text(m->contents()) + text(m->location()) + text(m->textHeight()) + std::to_string(m->attachment()) +
              text(m->width()) + text(m->rotation()) + text(m->normal());
     },
     [](const ZcDbEntity*, const std::vector<Prim>& p) {
       ASSERT_EQ(p.size(), 1u);
       EXPECT_EQ(p[0].kind, Prim::Kind::kText);
       EXPECT_TRUE(Near(p[0].points[0], ZcGePoint3d(5, 6, 0)));
       EXPECT_DOUBLE_EQ(p[0].height, 10.0);
       // The rotation of 30 degrees arrives in the drawing as a direction vector, not as an angle.
       EXPECT_TRUE(Near(p[0].vector, ZcGeVector3d(std::cos(kPi / 6), std::sin(kPi / 6), 0)));
       // 300 filler characters and the closing "A1" make 302. A piece lost or repeated while
       // filing would change the contents compared in the round trips.
       EXPECT_EQ(p[0].text.GetLength(), 302);
     }},
    {"Text", L"AcDbText", L"TEXT", L"AcDbText",
     [] {
       auto* t = new ZcDbText({1, 1, 0}, L"Seam", ZcDbObjectId(), 3.5, kPi / 2);
       // With this normal the filed x coordinate has the opposite sign to the world one, so writer
       // and reader must both convert or the round trip moves the text.
       t->setNormal({0, 0, -1});  // the position is filed in the normal's own system
       return t;
     },
     [](const ZcDbEntity* e) {
       auto t = as<ZcDbText>(e);
       return text(t->textString()) + text(t->position()) + text(t->height()) + text(t->rotation()) +
              text(t->normal());
     },
     [](const ZcDbEntity*, const std::vector<Prim>& p) {
       ASSERT_EQ(p.size(), 1u);
       EXPECT_EQ(p[0].kind, Prim::Kind::kText);
       EXPECT_EQ(p[0].text, CString(L"Seam"));
       EXPECT_DOUBLE_EQ(p[0].height, 3.5);
       // Changing the normal has not moved the text: the position is still the world point given
       // to the constructor.
       EXPECT_TRUE(Near(p[0].points[0], ZcGePoint3d(1, 1, 0)));
     }},
    {"Point", L"AcDbPoint", L"POINT", L"AcDbPoint",
     [] { return new ZcDbPoint({7, 8, 9}); },
     [](const ZcDbEntity* e) { return text(as<ZcDbPoint>(e)->position()); },
     [](const ZcDbEntity*, const std::vector<Prim>& p) {
       ASSERT_EQ(p.size(), 1u);
       // A point is drawn as a line of zero length, with both ends at its position.
       ASSERT_EQ(p[0].points.length(), 2);
       EXPECT_TRUE(Near(p[0].points[0], ZcGePoint3d(7, 8, 9)));
       EXPECT_TRUE(Near(p[0].points[1], ZcGePoint3d(7, 8, 9)));
     }},
    {"AlignedDimension", L"AcDbAlignedDimension", L"DIMENSION", L"AcDbDimension",
     [] { return new ZcDbAlignedDimension({0, 0, 0}, {10, 0, 0}, {5, 1, 0}); },
     [](const ZcDbEntity* e) {
       auto d = as<ZcDbAlignedDimension>(e);
       return text(d->xLine1Point()) + text(d->xLine2Point()) + text(d->dimLinePoint()) + text(d->measurement());
     },
     [](const ZcDbEntity*, const std::vector<Prim>& p) {
       ASSERT_EQ(p.size(), 4u);  // two extension lines, the dimension line, the measurement
       // The dimension line runs parallel to the measured points through (5, 1, 0), so its ends
       // are those points shifted by 1 in y.
       EXPECT_TRUE(Near(p[2].points[0], ZcGePoint3d(0, 1, 0)));
       EXPECT_TRUE(Near(p[2].points[1], ZcGePoint3d(10, 1, 0)));
       EXPECT_EQ(p[3].kind, Prim::Kind::kText);
       EXPECT_EQ(p[3].text, CString(L"10.0000"));
       // The measurement is placed midway between (0, 1, 0) and (10, 1, 0).
       EXPECT_TRUE(Near(p[3].points[0], ZcGePoint3d(5, 1, 0)));
     }},
};

class EntityTest : public testing::TestWithParam<EntityCase> {
 protected:
  // A filled-in entity with non-default common properties.
  EntityPtr make() const {
    EntityPtr e(GetParam().make());
    // Differs from what blank() starts with, so a reader that skipped the common properties would
    // not pass by accident.
    e->setLayer(L"Pattern");
    e->setColorIndex(41);
    return e;
  }
  // Creates the entity by class name through the runtime registry, as a file reader has to do. The
  // result is null if the class is not registered or is not an entity.
  EntityPtr blank() const {
    ZcRxClass* cls = zcrxFindZcRxClass(GetParam().className);
    return EntityPtr(cls ? ZcDbEntity::cast(cls->create()) : nullptr);
  }
  std::string fields(const ZcDbEntity* e) const { return commonFields(e) + GetParam().fields(e); }

  ZcRxAbortCatcher catcher;
};

TEST_P(EntityTest, IsRegisteredUnderItsDxfName) {
  EntityPtr e = make();
  ASSERT_NE(e->isA(), nullptr);
  EXPECT_STREQ(e->isA()->name(), GetParam().className);
  EXPECT_STREQ(e->isA()->dxfName(), GetParam().dxfName);
  EXPECT_TRUE(e->isKindOf(ZcDbEntity::desc()));
  ASSERT_NE(blank(), nullptr);
}

TEST_P(EntityTest, DxfRoundTripKeepsEveryField) {
  EntityPtr e = make();
  ZcDbDxfFiler filer;
  ASSERT_EQ(e->dxfOutFields(&filer), Zcad::eOk);
  // The filer has one position for writing and reading, so without this the reader would start
  // behind the last item.
  filer.rewind();
  EntityPtr back = blank();
  ASSERT_EQ(back->dxfInFields(&filer), Zcad::eOk);
  EXPECT_EQ(fields(back.get()), fields(e.get()));
}

TEST_P(EntityTest, DxfReaderSkipsUnknownCodesAndRefusesAWrongMarker) {
  EntityPtr e = make();
  ZcDbDxfFiler out;
  ASSERT_EQ(e->dxfOutFields(&out), Zcad::eOk);
  std::vector<ZcDbDxfItem> items = out.items();
  // Looks for the row's own marker by both code and text, since other subclass markers with code
  // 100 may come before it.
  auto marker = std::find_if(items.begin(), items.end(), [&](const ZcDbDxfItem& item) {
    const ZcString* s = std::get_if<ZcString>(&item.value);
    return item.code == 100 && s && *s == GetParam().marker;
  });
  ASSERT_NE(marker, items.end());

  std::vector<ZcDbDxfItem> extra = items;
  // The position is carried over as an offset because extra is a separate copy and an iterator
  // into items is not valid for it. The stray item comes right after the marker, where the
  // entity's own fields begin.
  extra.insert(extra.begin() + (marker - items.begin()) + 1, ZcDbDxfItem{1040, 3.5});
  // A second stray item at the very end tests the reader after its last known field.
  extra.push_back(ZcDbDxfItem{1071, Adesk::Int32(9)});
  ZcDbDxfFiler tolerant(extra);
  EntityPtr back = blank();
  ASSERT_EQ(back->dxfInFields(&tolerant), Zcad::eOk);
  EXPECT_EQ(fields(back.get()), fields(e.get()));

  std::vector<ZcDbDxfItem> wrong = items;
  // Only the text of the marker changes; the fields behind it remain good, so the refusal can come
  // from nothing else.
  wrong[marker - items.begin()].value = ZcString(L"AcDbSomethingElse");
  ZcDbDxfFiler refused(wrong);
  EXPECT_EQ(blank()->dxfInFields(&refused), Zcad::eBadDxfSequence);
}

TEST_P(EntityTest, DxfReaderKeepsDefaultsForMissingCodes) {
  // Only the markers: every field stays as a new entity has it.
  EntityPtr e = make();
  ZcDbDxfFiler out;
  ASSERT_EQ(e->dxfOutFields(&out), Zcad::eOk);
  std::vector<ZcDbDxfItem> markers;
  for (const ZcDbDxfItem& item : out.items())
    if (item.code == 100) markers.push_back(item);
  ZcDbDxfFiler bare(markers);
  EntityPtr back = blank();
  EntityPtr fresh = blank();
  ASSERT_EQ(back->dxfInFields(&bare), Zcad::eOk);
  // Compares against a second untouched entity instead of fixed numbers, so the test does not need
  // to know the defaults of a class.
  EXPECT_EQ(GetParam().fields(back.get()), GetParam().fields(fresh.get()));
}

TEST_P(EntityTest, DwgRoundTripKeepsEveryFieldAndAShortRecordChangesNothing) {
  EntityPtr e = make();
  ZcDbDwgFiler filer;
  ASSERT_EQ(e->dwgOutFields(&filer), Zcad::eOk);
  filer.rewind();
  EntityPtr back = blank();
  ASSERT_EQ(back->dwgInFields(&filer), Zcad::eOk);
  EXPECT_EQ(fields(back.get()), fields(e.get()));

  // A new entity's record without its last value, read into the filled-in
  // one: the read fails and the entity's own fields stay as they were.
  ZcDbDwgFiler blankRecord;
  ASSERT_EQ(blank()->dwgOutFields(&blankRecord), Zcad::eOk);
  // The record can only be shortened as bytes, so it is turned into them here and parsed again
  // below.
  const std::vector<unsigned char> bytes = blankRecord.toBytes();
  ZcDbDwgFiler cut;
  // Drops one byte at a time from the end. A cut inside a value is rejected by fromBytes; the loop
  // stops at the first prefix that parses and holds exactly one value less.
  std::size_t keep = bytes.size();
  while (--keep > 0) {  // the longest prefix that ends on a value
    if (cut.fromBytes(std::vector<unsigned char>(bytes.begin(), bytes.begin() + keep)) &&
        cut.size() + 1 == blankRecord.size())
      break;
  }
  // keep reaches 0 only if no such prefix was found, in which case cut would not be the record
  // wanted.
  ASSERT_GT(keep, 0u);
  const std::string before = GetParam().fields(e.get());
  // The record comes from a blank entity on purpose: its values differ from those of e, so a field
  // stored before the read failed would show in the text below.
  EXPECT_NE(e->dwgInFields(&cut), Zcad::eOk);
  EXPECT_EQ(GetParam().fields(e.get()), before);
}

TEST_P(EntityTest, CloneIsAnEqualEntityInNoDatabase) {
  EntityPtr e = make();
  // make() leaves the linetype at its default, so it is set here to give the copy something to
  // lose.
  e->setLinetype(L"Dashed");
  EntityPtr copy(ZcDbEntity::cast(e->clone()));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->isA(), e->isA());
  // The copy must not take over the identity of its source; it has neither an id nor a database
  // until it is appended somewhere.
  EXPECT_TRUE(copy->objectId().isNull());
  EXPECT_EQ(copy->database(), nullptr);
  EXPECT_EQ(fields(copy.get()), fields(e.get()));
}

TEST_P(EntityTest, WorldDrawShowsItsGeometry) {
  EntityPtr e = make();
  ZcGiRecordingWorldDraw wd;
  // True means that the drawing is complete and no further drawing per viewport is needed.
  EXPECT_TRUE(e->worldDraw(&wd));
  GetParam().drawn(e.get(), wd.primitives());
}

// The labels become part of the test names, so they have to be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Entities, EntityTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EntityCase>& info) { return info.param.label; });

// ------------------------------------------------------------- polyline

TEST(PolylineTest, VerticesAreInsertedByIndexAndAnIndexPastTheEndIsRefused) {
  // The constructor argument reserves room and creates no vertices, hence a count of 0 on the next
  // line.
  ZcDbPolyline pl(2);
  EXPECT_EQ(pl.numVerts(), 0u);
  // Valid indices run from 0 to the number of vertices, the last one meaning append. An empty
  // polyline therefore takes 0 only.
  EXPECT_EQ(pl.addVertexAt(1, {1, 1}), Zcad::eInvalidIndex);
  EXPECT_EQ(pl.addVertexAt(0, {2, 0}), Zcad::eOk);
  EXPECT_EQ(pl.addVertexAt(0, {1, 0}), Zcad::eOk);  // before the first
  EXPECT_EQ(pl.addVertexAt(2, {3, 0}), Zcad::eOk);  // appended
  ZcGePoint2d p;
  for (unsigned i = 0; i < 3; ++i) {
    ASSERT_EQ(pl.getPointAt(i, p), Zcad::eOk);
    // The insertions leave x as 2, then 1 2, then 1 2 3, so vertex i holds i + 1.
    EXPECT_EQ(p.x, i + 1.0);
  }
  EXPECT_EQ(pl.getPointAt(3, p), Zcad::eInvalidIndex);
  // Set to 9 first, so a call that wrote nothing would not pass for a width of 0.
  double w0 = 9, w1 = 9;
  pl.getWidthsAt(0, w0, w1);
  EXPECT_EQ(w0, 0.0);  // -1 is the default width
  EXPECT_EQ(w1, 0.0);
  EXPECT_EQ(pl.setBulgeAt(5, 1.0), Zcad::eInvalidIndex);
}

TEST(PolylineTest, ThreeDimensionalVertexFollowsNormalAndElevation) {
  ZcDbPolyline pl;
  pl.addVertexAt(0, {2, 3});
  pl.setElevation(4);
  pl.setNormal({0, 0, -1});  // its x axis is -X
  ZcGePoint3d p;
  ASSERT_EQ(pl.getPointAt(0, p), Zcad::eOk);
  // For the normal -Z the plane's axes are -X and +Y. The vertex (2, 3) at elevation 4 is
  // therefore -2 along world X, 3 along Y and 4 along the normal, which is z = -4.
  EXPECT_TRUE(Near(p, ZcGePoint3d(-2, 3, -4)));
  // A zero vector has no direction; it is refused and the former normal stays in force.
  EXPECT_EQ(pl.setNormal(ZcGeVector3d::kIdentity), Zcad::eInvalidInput);
  EXPECT_TRUE(Near(pl.normal(), ZcGeVector3d(0, 0, -1)));
}

// ------------------------------------------------------------- arc, circle

TEST(ArcTest, AnglesAreKeptInOneTurn) {
  // -pi / 2 becomes 3 pi / 2 and 5 pi becomes pi. The end is now below the start, so the sweep
  // passes through zero: pi - 3 pi / 2 + 2 pi = 3 pi / 2.
  ZcDbArc arc({0, 0, 0}, 1.0, -kPi / 2, 5 * kPi);
  EXPECT_NEAR(arc.startAngle(), 3 * kPi / 2, 1e-12);
  EXPECT_NEAR(arc.endAngle(), kPi, 1e-12);
  EXPECT_NEAR(arc.sweepAngle(), 3 * kPi / 2, 1e-12);
  // NaN fails every ordinary comparison, so a plain range check could let it through.
  EXPECT_EQ(arc.setStartAngle(NAN), Zcad::eInvalidInput);
  EXPECT_NEAR(arc.startAngle(), 3 * kPi / 2, 1e-12);
  ZcGePoint3d end;
  arc.getEndPoint(end);
  EXPECT_TRUE(Near(end, ZcGePoint3d(-1, 0, 0)));
}

TEST(CircleTest, RadiusMustBeFiniteAndNotNegative) {
  ZcDbCircle c;
  // A new circle has radius 0, which is why zero cannot count as an invalid state.
  EXPECT_EQ(c.radius(), 0.0);
  EXPECT_EQ(c.setRadius(-1.0), Zcad::eInvalidInput);
  EXPECT_EQ(c.setRadius(INFINITY), Zcad::eInvalidInput);
  EXPECT_EQ(c.setRadius(2.5), Zcad::eOk);
  EXPECT_EQ(c.radius(), 2.5);
}

// ------------------------------------------------------------- ellipse

// Each step on an ellipse with major radius 1 and ratio 0.5 (minor 0.5),
// as the elliptical arc of the sketch starts.
struct EllipseStep {
  const char* label;
  std::function<Zcad::ErrorStatus(ZcDbEllipse&)> step;
  Zcad::ErrorStatus status;
  // The radii expected after the step; for a refused step they are the starting values 1 and 0.5.
  double major, minor;
};

// The entity must keep 0 < minor / major <= 1. Changing one radius leaves the other as it is, so
// the ratio has to follow: major 20 with minor 0.5 gives 0.025, while major 0.25 would give 2 and
// is refused.
const EllipseStep kEllipseSteps[] = {
    {"MinorAboveMajorRefused", [](ZcDbEllipse& e) { return e.setMinorRadius(10.0); }, Zcad::eInvalidInput, 1.0, 0.5},
    {"MinorEqualToMajor", [](ZcDbEllipse& e) { return e.setMinorRadius(1.0); }, Zcad::eOk, 1.0, 1.0},
    {"MinorZeroRefused", [](ZcDbEllipse& e) { return e.setMinorRadius(0.0); }, Zcad::eInvalidInput, 1.0, 0.5},
    {"MajorGrowsKeepingMinor", [](ZcDbEllipse& e) { return e.setMajorRadius(20.0); }, Zcad::eOk, 20.0, 0.5},
    {"MajorBelowMinorRefused", [](ZcDbEllipse& e) { return e.setMajorRadius(0.25); }, Zcad::eInvalidInput, 1.0, 0.5},
    {"MajorThenMinor",
     [](ZcDbEllipse& e) {
       // The order matters: with the major radius still at 1, a minor radius of 10 is refused, as
       // the first row shows.
       Zcad::ErrorStatus es = e.setMajorRadius(20.0);
       return es != Zcad::eOk ? es : e.setMinorRadius(10.0);
     },
     Zcad::eOk, 20.0, 10.0},
    {"RatioAboveOneRefused", [](ZcDbEllipse& e) { return e.setRadiusRatio(1.5); }, Zcad::eInvalidInput, 1.0, 0.5},
    {"RatioOne", [](ZcDbEllipse& e) { return e.setRadiusRatio(1.0); }, Zcad::eOk, 1.0, 1.0},
    {"MajorAxisAlongNormalRefused",
     [](ZcDbEllipse& e) { return e.set({0, 0, 0}, ZcGeVector3d::kZAxis, {0, 0, 3}, 0.5); }, Zcad::eInvalidInput,
     1.0, 0.5},
};

class EllipseSetterTest : public testing::TestWithParam<EllipseStep> {};

TEST_P(EllipseSetterTest, RatioNeverLeavesItsRange) {
  // A fresh ellipse for each row, so the steps do not build on one another.
  ZcDbEllipse e({0, 0, 0}, ZcGeVector3d::kZAxis, ZcGeVector3d::kXAxis, 0.5, 0.0, 2 * kPi);
  EXPECT_EQ(GetParam().step(e), GetParam().status);
  EXPECT_NEAR(e.majorRadius(), GetParam().major, 1e-12);
  EXPECT_NEAR(e.minorRadius(), GetParam().minor, 1e-12);
  EXPECT_GT(e.radiusRatio(), 0.0);
  EXPECT_LE(e.radiusRatio(), 1.0);
  // The minor axis is the normal crossed with the major axis direction, +Y here. This also shows
  // that a refused set() has not turned the axes.
  EXPECT_TRUE(Near(e.minorAxis(), ZcGeVector3d(0, GetParam().minor, 0), 1e-12));
}

INSTANTIATE_TEST_SUITE_P(Ellipse, EllipseSetterTest, testing::ValuesIn(kEllipseSteps),
                         [](const testing::TestParamInfo<EllipseStep>& info) { return info.param.label; });

TEST(EllipseTest, AnglesAreDirectionsOfTheEndPoints) {
  // Major radius 20 along X, minor 10: the point in direction 45 degrees.
  ZcDbEllipse e({0, 0, 0}, ZcGeVector3d::kZAxis, {20, 0, 0}, 0.5, kPi / 4, 2 * kPi);
  ZcGePoint3d start, end;
  e.getStartPoint(start);
  e.getEndPoint(end);
  // Direction 45 degrees means x equals y, about 8.94 for both. Read as the ellipse parameter, the
  // same angle would give about (14.14, 7.07).
  EXPECT_NEAR(start.x, start.y, 1e-9);
  EXPECT_NEAR(start.x * start.x / 400 + start.y * start.y / 100, 1.0, 1e-12);
  EXPECT_TRUE(Near(end, ZcGePoint3d(20, 0, 0)));
  // A full turn is kept as 2 pi and not reduced to 0.
  EXPECT_DOUBLE_EQ(e.endAngle(), 2 * kPi);
  EXPECT_FALSE(e.isClosed());
  EXPECT_EQ(e.setEndAngle(0.0), Zcad::eOk);
  EXPECT_DOUBLE_EQ(e.endAngle(), 2 * kPi);  // an end angle of 0 is the full turn
}

}  // namespace
