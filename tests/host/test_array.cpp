// The growable array: the operations the plug-in's point lists use, and the
// out-of-range edits that must leave the array intact.
#include <gtest/gtest.h>

#include "zcgearrays.h"

namespace {

TEST(Array, AppendFindRemoveAndIterate) {
  ZcGeIntArray a{3, 1, 4};
  EXPECT_EQ(a.append(1), 3);
  EXPECT_EQ(a.length(), 4);
  EXPECT_EQ(a.find(1), 1);
  EXPECT_EQ(a.find(9), -1);
  EXPECT_TRUE(a.contains(4));
  EXPECT_TRUE(a.remove(1));  // the first 1 only
  EXPECT_EQ(a, (ZcGeIntArray{3, 4, 1}));
  a.insertAt(0, 7).removeAt(2);
  EXPECT_EQ(a, (ZcGeIntArray{7, 3, 1}));
  int sum = 0;
  for (int v : a) sum += v;
  EXPECT_EQ(sum, 11);
  EXPECT_EQ(a.first(), 7);
  EXPECT_EQ(a.last(), 1);
  a.append(ZcGeIntArray{5, 6});
  EXPECT_EQ(a.length(), 5);
  a.setLogicalLength(2);
  EXPECT_EQ(a, (ZcGeIntArray{7, 3}));
  a.removeAll();
  EXPECT_TRUE(a.isEmpty());

  ZcGePoint3dArray points(10);
  EXPECT_GE(points.physicalLength(), 10);
  points.append(ZcGePoint3d(1, 2, 3));
  EXPECT_EQ(points[0].y, 2.0);
}

TEST(Array, OutOfRangeEditsChangeNothing) {
  ZcGeIntArray a{1, 2};
  a.removeAt(5).removeAt(-1);
  EXPECT_EQ(a, (ZcGeIntArray{1, 2}));
  a.insertAt(9, 3).insertAt(-4, 0);  // clamped to the ends
  EXPECT_EQ(a, (ZcGeIntArray{0, 1, 2, 3}));
  ZcGeIntArray empty;
  empty.removeLast().removeFirst();
  EXPECT_TRUE(empty.isEmpty());
}

}  // namespace

TEST(Array, SettingTheCapacityKeepsTheFirstElements) {
  ZcArray<int> a{1, 2, 3, 4};
  a.setPhysicalLength(2);
  EXPECT_EQ(a.length(), 2);
  EXPECT_EQ(a[1], 2);
  const int capacity = a.physicalLength();
  a.setPhysicalLength(capacity);  // the current capacity: nothing changes
  a.setPhysicalLength(-1);
  EXPECT_EQ(a.length(), 2);
  a.setPhysicalLength(10);
  EXPECT_GE(a.physicalLength(), 10);
  EXPECT_EQ(a.length(), 2);
  a.setPhysicalLength(0);
  EXPECT_TRUE(a.isEmpty());
}
