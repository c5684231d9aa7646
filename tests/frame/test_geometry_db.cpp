// A segment and a circle put into the drawing by their own operations.

#include <gtest/gtest.h>

#include "uige.h"
#include "uige_circle.h"
#include "zcdbents.h"

namespace {

// Adds a segment and a circle to a drawing, then reads the new entities back by id and checks
// their geometry and owner. The fixture makes its own database the working one before each test
// and sets the pointer back to null afterwards, while db_ still exists, so the host does not keep
// a pointer to a destroyed database. The last test does without the fixture and expects adding to
// fail.
class GeometryIntoDrawing : public ::testing::Test {
 protected:
  void SetUp() override { zcdbHostApplicationServices()->setWorkingDatabase(&db_); }
  void TearDown() override { zcdbHostApplicationServices()->setWorkingDatabase(nullptr); }
  ZcDbDatabase db_{true};
};

}  // namespace

TEST_F(GeometryIntoDrawing, SegmentBecomesALineInTheCurrentSpace) {
  UIGe_Segment segment;
  makeSegment(segment, ZcGePoint3d(1, 2, 0), ZcGePoint3d(5, 7, 0));
  ZcDbObjectId id;
  ASSERT_EQ(addSegmentToCurrentSpace(segment, id), Zcad::eOk);
  ZcDbLine* line = nullptr;
  ASSERT_EQ(zcdbOpenObject(line, id, ZcDb::kForRead), Zcad::eOk);
  EXPECT_TRUE(line->startPoint().isEqualTo(ZcGePoint3d(1, 2, 0)));
  EXPECT_TRUE(line->endPoint().isEqualTo(ZcGePoint3d(5, 7, 0)));
  EXPECT_EQ(line->ownerId(), db_.currentSpaceId());
  line->close();
}

TEST_F(GeometryIntoDrawing, CircleBecomesACircleInModelSpace) {
  UIGe_Circle c(ZcGePoint3d(3, 4, 0), 2.5);
  ZcDbObjectId id;
  ASSERT_EQ(c.addToModelSpace(id), Zcad::eOk);
  ZcDbCircle* circle = nullptr;
  ASSERT_EQ(zcdbOpenObject(circle, id, ZcDb::kForRead), Zcad::eOk);
  EXPECT_TRUE(circle->center().isEqualTo(ZcGePoint3d(3, 4, 0)));
  EXPECT_DOUBLE_EQ(circle->radius(), 2.5);
  EXPECT_EQ(circle->ownerId(), db_.modelSpaceId());
  circle->close();
}

TEST(GeometryWithoutDrawing, ACircleThatCannotBeAddedIsNotLeft) {
  // Set here as well, because this test has no fixture and its failure depends on there being no
  // working database.
  zcdbHostApplicationServices()->setWorkingDatabase(nullptr);
  // Counted before the attempt, so that a circle allocated and not freed on the failing path shows
  // as a difference.
  const std::size_t before = zcHeapLiveBlocks();
  ZcDbObjectId id;
  EXPECT_NE(UIGe_Circle(ZcGePoint3d(0, 0, 0), 1.0).addToModelSpace(id), Zcad::eOk);
  EXPECT_TRUE(id.isNull());
  EXPECT_EQ(zcHeapLiveBlocks(), before);
}
