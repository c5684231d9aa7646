// The row lists of the wrapper family: a get-only row declares no put, the
// interface order is checked, the property map and the DISPID lookup follow
// the rows.
#include <gtest/gtest.h>

#include "garment_wrapper.h"

namespace {

using velmora::com::PropertyRow;

// The order matters: base, normal, measurements with rising DISPIDs, then visibility and colour.
// Only the measurement rows carry a key, and the checks below use positions in this list, so
// inserting a row shifts them.
#define TEST_ROWS(ROW)                                                                  \
  ROW(kBase, Base, 1, nullptr, 1.0, kGetPut, kNone, -25, L"Get base.", L"Get base.")     \
  ROW(kNormal, Normal, 2, nullptr, 1.0, kGetPut, kNone, -25, L"n", L"n")                 \
  ROW(kMeasurement, Shrink, 3, L"Shrink", 100.0, kGetPut, kNone, 2, L"s", L"s")          \
  ROW(kMeasurement, TB, 4, L"TB", 1.0, kGetOnly, kNone, 2, L"t", L"t")                   \
  ROW(kVisibility, VisBack, 103, nullptr, 1.0, kGetPut, kLayer3, 4, L"v", L"v")          \
  ROW(kColor, BackColor, 113, nullptr, 1.0, kGetPut, kLayer3, 4, L"c", L"c")

VELMORA_WRAPPER_INTERFACE(ITestRows, TEST_ROWS)

template <class I>
concept HasPutTB = requires(I* i) { i->put_TB(1.0); };
// A missing put makes the concept false instead of breaking the build; Shrink is the counterpart
// that shows the same form of check can also hold.
template <class I>
concept HasPutShrink = requires(I* i) { i->put_Shrink(1.0); };

TEST(WrapperRows, TheRowListDeclaresTheAccessorsAndTheData) {
  static_assert(HasPutShrink<ITestRows>);
  static_assert(!HasPutTB<ITestRows>, "a get-only row has no put");
  static_assert(velmora::com::rowsInInterfaceOrder(ITestRows::kRows));
  constexpr auto map = velmora::com::propertyMapOf(ITestRows::kRows);
  // Six rows give seven entries, because the map ends with an entry whose DISPID is 0.
  static_assert(map.size() == 7 && map[6].dispId == 0);
  EXPECT_EQ(map[0].ctgId, -25);
  EXPECT_EQ(map[4].dispId, 103);
  // This compares addresses, so the entry has to point at this very IID object, not at an equal
  // copy.
  EXPECT_EQ(map[4].pIID, &IID_IDispatch);
  const PropertyRow* tb = velmora::com::rowOf(ITestRows::kRows, 4);
  ASSERT_NE(tb, nullptr);
  EXPECT_EQ(tb->access, velmora::com::Access::kGetOnly);
  EXPECT_EQ(std::wstring(tb->name), L"TB");
  EXPECT_EQ(velmora::com::rowOf(ITestRows::kRows, 3)->scale, 100.0);
  // DISPID 5 falls in the gap between TB (4) and VisBack (103), so the lookup yields null.
  EXPECT_EQ(velmora::com::rowOf(ITestRows::kRows, 5), nullptr);
}

// Being constexpr, it lets the order be checked at compile time; only the kind and the DISPID
// vary, the rest is filler.
constexpr PropertyRow row(velmora::com::PropertyKind kind, DISPID dispid) {
  return PropertyRow{kind, L"", dispid, nullptr, 1.0, velmora::com::Access::kGetPut,
                     velmora::com::EntitySlot::kNone, 2, L"", L""};
}

TEST(WrapperRows, RowsOutOfTheInterfacesOrderAreRefused) {
  using velmora::com::PropertyKind;
  constexpr PropertyRow base = row(PropertyKind::kBase, 1);
  constexpr PropertyRow normal = row(PropertyKind::kNormal, 2);
  constexpr PropertyRow ot = row(PropertyKind::kMeasurement, 4);
  constexpr PropertyRow zw = row(PropertyKind::kMeasurement, 3);
  constexpr PropertyRow shown = row(PropertyKind::kVisibility, 102);
  constexpr PropertyRow inOrder[] = {base, normal, zw, ot, shown};
  // The kinds are in order here, but the measurements run 4, 3.
  constexpr PropertyRow dispidsDown[] = {base, normal, ot, zw};
  // Visibility comes before a measurement, which also makes the DISPIDs fall from 102 to 3.
  constexpr PropertyRow visibilityFirst[] = {base, normal, shown, zw};
  constexpr PropertyRow noBase[] = {normal, zw};
  static_assert(velmora::com::rowsInInterfaceOrder(inOrder));
  static_assert(!velmora::com::rowsInInterfaceOrder(dispidsDown));
  static_assert(!velmora::com::rowsInInterfaceOrder(visibilityFirst));
  static_assert(!velmora::com::rowsInInterfaceOrder(noBase));
  // The checks above are static assertions, so a wrong order stops the build and nothing is left
  // to test at run time.
  SUCCEED();
}

}  // namespace
