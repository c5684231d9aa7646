// The measurement set and the named points: values by name, the rules of
// adding and overwriting, the name order and the nearest-point search.
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "measurements.h"
#include "named_points.h"

namespace {

template <typename Map>
std::vector<CString> namesOf(const Map& map) {
  std::vector<CString> names;
  for (const auto& entry : map) names.push_back(entry.first);
  return names;
}

// A garment's set: loads its defaults in its constructor.
class DefaultsMeasurements : public Measurements {
 public:
  DefaultsMeasurements() {
    set(L"ot", 70.0);
    set(L"ZTv", 20.0);
  }
};

TEST(Measurements, SetInsertsOrOverwritesAndAbsentReadsZero) {
  Measurements m;
  EXPECT_TRUE(m.isEmpty());
  EXPECT_EQ(m.get(L"ot"), 0.0);
  m.set(L"ot", 70.5);
  EXPECT_EQ(m.get(L"ot"), 70.5);
  m.set(L"ot", 72);
  EXPECT_EQ(m.get(L"ot"), 72.0);
  EXPECT_EQ(m.size(), 1u);
  EXPECT_FALSE(m.isEmpty());
}

TEST(Measurements, SetValueNeverOverwrites) {
  Measurements m;
  m.set(L"ot", 72);
  m.setValue(L"ot", 80);
  EXPECT_EQ(m.get(L"ot"), 72.0);
  m.setValue(L"ob", 80);
  EXPECT_EQ(m.get(L"ob"), 80.0);
}

TEST(Measurements, AddAllAddsOnlyMissingNames) {
  Measurements mine;
  mine.set(L"a", 1);
  Measurements other;
  other.set(L"a", 2);
  other.set(L"b", 3);
  mine.addAll(other);
  EXPECT_EQ(mine.get(L"a"), 1.0);
  EXPECT_EQ(mine.get(L"b"), 3.0);
  EXPECT_EQ(mine.size(), 2u);
  EXPECT_EQ(other.get(L"a"), 2.0);  // taken by value: the other set is untouched
}

TEST(Measurements, NamesAreExactAndCaseSensitive) {
  Measurements m;
  m.set(L"ob", 1);
  m.set(L"ob.", 2);
  m.set(L"DK1", 3);
  m.set(L"dk1", 4);
  m.set(L"dK1", 5);
  EXPECT_EQ(m.get(L"ob"), 1.0);
  EXPECT_EQ(m.get(L"ob."), 2.0);
  EXPECT_EQ(m.get(L"DK1"), 3.0);
  EXPECT_EQ(m.get(L"dk1"), 4.0);
  EXPECT_EQ(m.get(L"dK1"), 5.0);
  EXPECT_EQ(m.get(L"ob "), 0.0);
  EXPECT_EQ(m.size(), 5u);
}

TEST(Measurements, CopyOfAGarmentSetIsAPlainSetWithTheSamePairs) {
  const DefaultsMeasurements defaults;
  Measurements* copy = new Measurements(defaults);
  EXPECT_EQ(typeid(*copy), typeid(Measurements));
  EXPECT_EQ(copy->get(L"ot"), 70.0);
  EXPECT_EQ(copy->get(L"ZTv"), 20.0);
  copy->set(L"ot", 1.0);
  EXPECT_EQ(defaults.get(L"ot"), 70.0);  // copies are independent
  delete copy;
}

// Both maps list their names in code-unit order, whatever order they were
// stored in: capitals before small letters, a prefix before its extensions,
// code units beyond the basic plane last, an embedded zero unit in place.
TEST(NameOrder, FollowsCodeUnitOrderOfTheHostString) {
  const std::vector<CString> names = {
      L"ob.", L"a", L"Z", L"ob", L"T2'", L"D'D1'", L"30'", L"", L"_dt1", L"\u00e9", L"\uffff", L"\U0001F600",
      CString(L"a\0b", 3), L"T", L"T10", L"T2", L"dK1", L"dk1", L"DK1", L"ZZ",
  };
  std::vector<CString> expected = names;
  std::sort(expected.begin(), expected.end());  // CString's operator<

  Measurements m;
  NamedPoints points;
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(nameLess(names[i], names[(i + 1) % names.size()]), names[i] < names[(i + 1) % names.size()]);
    m.set(names[i], static_cast<double>(i));
    points.setPoint(names[i], ZcGePoint3d(static_cast<double>(i), 0.0, 0.0));
  }
  EXPECT_EQ(namesOf(m), expected);
  EXPECT_EQ(namesOf(points), expected);
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(m.get(names[i]), static_cast<double>(i));
    EXPECT_EQ(points.point(names[i]).x, static_cast<double>(i));
  }
}

// Enough names to grow the index several times: every name stays reachable
// and in order, and nothing absent is found.
TEST(NameOrder, ManyNamesStayReachableAndOrdered) {
  Measurements m;
  std::vector<CString> expected;
  for (int i = 0; i < 500; ++i) {
    CString name;
    name.Format(L"P%d'", (i * 7919) % 1000);
    m.set(name, i);
    expected.push_back(name);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(namesOf(m), expected);
  for (int i = 0; i < 500; ++i) {
    CString name;
    name.Format(L"P%d'", (i * 7919) % 1000);
    EXPECT_EQ(m.get(name), static_cast<double>(i)) << name.utf8();
  }
  EXPECT_FALSE(m.contains(L"P1000'"));
  EXPECT_FALSE(m.contains(L"P1"));
}

TEST(NamedPoints, FirstStoredPointWinsAndAbsentIsTheOrigin) {
  NamedPoints points;
  EXPECT_TRUE(points.isEmpty());
  points.setPoint(L"A", ZcGePoint3d(1, 2, 3));
  points.setPoint(L"A", ZcGePoint3d(4, 5, 6));
  const ZcGePoint3d a = points.point(L"A");
  EXPECT_EQ(a.x, 1.0);
  EXPECT_EQ(a.y, 2.0);
  EXPECT_EQ(a.z, 3.0);
  const ZcGePoint3d absent = points.point(L"B");
  EXPECT_EQ(absent.x, 0.0);
  EXPECT_EQ(absent.y, 0.0);
  EXPECT_EQ(absent.z, 0.0);
  points.clear();
  EXPECT_TRUE(points.isEmpty());
  points.setPoint(L"A", ZcGePoint3d(4, 5, 6));
  EXPECT_EQ(points.point(L"A").x, 4.0);
}

TEST(NamedPoints, AppendKeepsWhatTheArrayHeldAndAddsInNameOrder) {
  NamedPoints points;
  points.setPoint(L"b", ZcGePoint3d(2, 0, 0));
  points.setPoint(L"B", ZcGePoint3d(1, 0, 0));
  points.setPoint(L"a", ZcGePoint3d(3, 0, 0));
  ZcGePoint3dArray array;
  array.append(ZcGePoint3d(-1, 0, 0));
  array.append(ZcGePoint3d(-2, 0, 0));
  EXPECT_EQ(points.appendPointsTo(array), 0);
  ASSERT_EQ(array.length(), 5);
  const double expected[] = {-1, -2, 1, 3, 2};  // "B" < "a" < "b"
  for (int i = 0; i < 5; ++i) EXPECT_EQ(array[i].x, expected[i]) << i;
}

TEST(NamedPoints, NearestPointPrefersTheFirstNameAmongEquallyNearPoints) {
  NamedPoints points;
  points.setPoint(L"C", ZcGePoint3d(0, 9, 0));
  points.setPoint(L"B", ZcGePoint3d(5, 0, 0));
  points.setPoint(L"A", ZcGePoint3d(0, 5, 0));
  points.setPoint(L"D", ZcGePoint3d(0, 0, -5.0000001));
  ZcGePoint3d nearest(7, 7, 7);
  EXPECT_EQ(points.nearestPoint(ZcGePoint3d(0, 0, 0), nearest), 0);
  EXPECT_EQ(nearest.x, 0.0);
  EXPECT_EQ(nearest.y, 5.0);  // "A", not "B"

  // A strictly nearer later name replaces the first one.
  points.setPoint(L"E", ZcGePoint3d(0, 0, 4.9));
  EXPECT_EQ(points.nearestPoint(ZcGePoint3d(0, 0, 0), nearest), 0);
  EXPECT_EQ(nearest.z, 4.9);
}

// Without any point there is nothing to offer: the output stays as it was
// and the status says so.
TEST(NamedPoints, NearestPointOfAnEmptySetLeavesTheOutputAndFails) {
  const NamedPoints points;
  ZcGePoint3d nearest(7, 8, 9);
  EXPECT_EQ(points.nearestPoint(ZcGePoint3d(1, 1, 1), nearest), NamedPoints::kNoPoint);
  EXPECT_NE(NamedPoints::kNoPoint, 0);
  EXPECT_EQ(nearest.x, 7.0);
  EXPECT_EQ(nearest.y, 8.0);
  EXPECT_EQ(nearest.z, 9.0);
}

TEST(NamedPoints, CopiesAreIndependent) {
  NamedPoints points;
  points.setPoint(L"A", ZcGePoint3d(1, 0, 0));
  NamedPoints copy = points;
  copy.setPoint(L"B", ZcGePoint3d(2, 0, 0));
  copy.clear();
  copy.setPoint(L"A", ZcGePoint3d(3, 0, 0));
  EXPECT_EQ(points.point(L"A").x, 1.0);
  EXPECT_FALSE(points.contains(L"B"));
  points = copy;
  EXPECT_EQ(points.point(L"A").x, 3.0);
  EXPECT_EQ(points.size(), 1u);
}

}  // namespace
