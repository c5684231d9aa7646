// Drawing what has not changed costs no allocation: a calculation of an
// unchanged garment, its world draw, and a regeneration of a whole drawing of
// every garment through the host's kept graphics, once the storage of the
// passes before is there. Every allocation of this program is counted.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "alloc_fixtures.h"
#include "zcgs.h"

// The replacements below allocate with malloc and free with free; GCC, which
// takes a pointer from operator new as never given to free, warns where it
// sees the two meet.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
std::atomic<long> gAllocations{0};

void* counted(std::size_t size) {
  ++gAllocations;
  return std::malloc(size ? size : 1);
}
}  // namespace

void* operator new(std::size_t size) {
  if (void* p = counted(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = counted(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The allocations the function makes.
template <typename Fn>
long allocationsOf(Fn&& fn) {
  const long before = gAllocations.load();
  fn();
  return gAllocations.load() - before;
}

using allocfixtures::garments;

// Where an allocation is kept for a moment, so that it cannot be optimised away.
void* volatile gKept = nullptr;

TEST(Allocations, TheCounterSeesAllocations) {
  EXPECT_EQ(allocationsOf([] {
              auto* value = new int(1);
              gKept = value;
              delete value;
            }),
            1);
}

TEST(Allocations, CalculatingAnUnchangedGarmentAllocatesNothing) {
  for (const auto& garment : garments()) {
    std::unique_ptr<DynamicGridEnt> grid(allocfixtures::measuredGarment(garment, ZcGePoint3d(100, 200, 0)));
    ASSERT_NE(grid, nullptr) << garment.label;
    GridCalculator* calculator = grid->calculator();
    ASSERT_NE(calculator, nullptr) << garment.label;
    EXPECT_EQ(allocationsOf([&] { calculator->setBasePoint(ZcGePoint3d(100, 200, 0)); }), 0) << garment.label;
  }
}

TEST(Allocations, DrawingAnUnchangedGarmentAllocatesNothing) {
  for (const auto& garment : garments()) {
    std::unique_ptr<DynamicGridEnt> grid(allocfixtures::measuredGarment(garment, ZcGePoint3d(100, 200, 0)));
    ASSERT_NE(grid, nullptr) << garment.label;
    ZcGiRecordingWorldDraw draw;
    grid->worldDraw(&draw);
    ASSERT_FALSE(draw.primitives().empty()) << garment.label << " draws nothing";
    const std::size_t drawn = draw.primitives().size();
    draw.clear();
    grid->worldDraw(&draw);  // the recorder keeps the storage of two passes
    draw.clear();
    EXPECT_EQ(allocationsOf([&] { grid->worldDraw(&draw); }), 0) << garment.label;
    EXPECT_EQ(draw.primitives().size(), drawn) << garment.label;
  }
}

TEST(Allocations, RegeneratingADrawingOfEveryGarmentAllocatesNothing) {
  std::unique_ptr<ZcDbDatabase> drawing = allocfixtures::drawingOfEveryGarment(3);
  ASSERT_NE(drawing, nullptr);
  zchost::GraphicsStore graphics;
  ASSERT_TRUE(graphics.regenerate(*drawing));
  ASSERT_EQ(graphics.entityCount(), 3 * garments().size());
  const std::size_t primitives = graphics.primitiveCount();
  ASSERT_TRUE(graphics.regenerate(*drawing));
  for (int pass = 0; pass < 3; ++pass) {
    EXPECT_EQ(allocationsOf([&] { graphics.regenerate(*drawing); }), 0) << "pass " << pass;
    EXPECT_EQ(graphics.primitiveCount(), primitives);
  }
}

}  // namespace
