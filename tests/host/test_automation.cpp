// The host's automation layer: the document lock, points as VARIANTs, the
// typed open, the colour object, and the palette functions over a property
// map.
#include <gtest/gtest.h>

#include "com_test_support.h"
#include "zcax.h"
#include "zcdbents.h"
#include "zcopm.h"

namespace {

using comtest::LiveCounts;
using comtest::Variant;

// The held count follows the lifetime of the lock objects: a granted lock adds one while it lives
// and a refused one adds nothing, so the count must be back at zero once the inner block closes.
TEST(DocumentLock, LocksAreGrantedForObjectsOfADatabaseAndCounted) {
  ZcDbDatabase db;
  {
    ZcAxDocLock lock(db.modelSpaceId());
    EXPECT_EQ(lock.lockStatus(), Zcad::eOk);
    EXPECT_EQ(zchost::documentLocksHeld(), 1);
    // A null id belongs to no database, so this lock is refused and the count stays at 1, from the
    // first lock alone.
    ZcAxDocLock none(ZcDbObjectId::kNull);
    EXPECT_EQ(none.lockStatus(), Zcad::eNullObjectId);
    EXPECT_EQ(zchost::documentLocksHeld(), 1);
  }
  EXPECT_EQ(zchost::documentLocksHeld(), 0);
  // The status set here decides what the next lock reports. It stays in force until it is set
  // again, so it must go back to eOk or later locks in the process would be refused as well.
  zchost::setDocumentLockStatus(Zcad::eNotApplicable);
  ZcAxDocLock denied(db.modelSpaceId());
  EXPECT_EQ(denied.lockStatus(), Zcad::eNotApplicable);
  zchost::setDocumentLockStatus(Zcad::eOk);
}

TEST(AutomationPoints, PointsCrossAsArraysOfThreeReals) {
  LiveCounts counts;
  {
    // The Variants live in an inner block so that their arrays are freed before the live counts
    // are compared.
    Variant v;
    ASSERT_EQ(ZcAxPoint3d(1, -2, 3.5).setVariant(&v), S_OK);
    EXPECT_EQ(v.vt, VT_ARRAY | VT_R8);
    ZcAxPoint3d back;
    ASSERT_EQ(back.fromVariant(v), S_OK);
    EXPECT_EQ(back, ZcGePoint3d(1, -2, 3.5));
    Variant two;
    two.vt = VT_ARRAY | VT_R8;
    // Two reals where a point needs three: the element type is right and the length is wrong,
    // which gives DISP_E_BADINDEX. The plain real below is no array at all and gives
    // DISP_E_TYPEMISMATCH.
    two.parray = SafeArrayCreateVector(VT_R8, 0, 2);
    EXPECT_EQ(back.fromVariant(two), DISP_E_BADINDEX);
    Variant number;
    number.vt = VT_R8;
    EXPECT_EQ(back.fromVariant(number), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(back, ZcGePoint3d(1, -2, 3.5));  // unchanged by a failed read
    zchost::setPointConversionFailure(E_OUTOFMEMORY);
    EXPECT_EQ(back.setVariant(&number), E_OUTOFMEMORY);
    zchost::setPointConversionFailure(S_OK);
  }
  counts.expectNoneLeft();
}

ZcRxClass* lineClass() { return ZcDbLine::desc(); }
ZcRxClass* noClass() { return nullptr; }

TEST(TypedOpen, OnlyObjectsOfTheGivenClassOpen) {
  ZcDbDatabase db;
  ZcDbObject* object = nullptr;
  // Model space is a block table record, not a line, so a valid id still fails. A class getter
  // that returns null is told apart from that by eNotApplicable.
  EXPECT_EQ(zcdbOpenObject(object, db.modelSpaceId(), &lineClass, ZcDb::kForRead), Zcad::eWrongObjectType);
  EXPECT_EQ(zcdbOpenObject(object, db.modelSpaceId(), &noClass, ZcDb::kForRead), Zcad::eNotApplicable);
  EXPECT_EQ(object, nullptr);
  {
    ZcDbObjectPointer<ZcDbBlockTableRecord> model(db.modelSpaceId(), ZcDb::kForWrite, false,
                                                  &ZcDbBlockTableRecord::desc);
    ASSERT_EQ(model.openStatus(), Zcad::eOk);
    EXPECT_TRUE(model->isWriteEnabled());
  }
  ZcDbBlockTableRecord* again = nullptr;
  EXPECT_EQ(zcdbOpenObject(again, db.modelSpaceId(), ZcDb::kForWrite), Zcad::eOk);  // closed by the pointer
  // A raw open has no owner that closes it, so the test must do it before the database goes.
  again->close();
}

TEST(ColorObject, TheHostsColourObjectKeepsValueAndNames) {
  LiveCounts counts;
  {
    CComPtr<IZcadZcCmColor> color;
    ASSERT_EQ(CoCreateInstance(CLSID_ZcadZcCmColor, nullptr, CLSCTX_ALL, IID_IZcadZcCmColor,
                               reinterpret_cast<void**>(&color)),
              S_OK);
    ZcCmColor named;
    named.setRGB(10, 20, 30);
    // Packed colours have their top bit set, here 0xC20A141E for 10, 20, 30, so the value is cast
    // to the signed LONG on the way in and back to unsigned before it is compared.
    ASSERT_EQ(color->put_EntityColor(static_cast<LONG>(named.color())), S_OK);
    // A top byte of 0x7F is no colour method. The reads below show that the refused value did not
    // replace the earlier one.
    EXPECT_EQ(color->put_EntityColor(0x7F000000), E_INVALIDARG);
    CComBSTR name(L"Ocean"), book(L"Sea book");
    color->SetNames(name, book);
    LONG value = 0, red = 0;
    color->get_EntityColor(&value);
    color->get_Red(&red);
    EXPECT_EQ(static_cast<Adesk::UInt32>(value), named.color());
    EXPECT_EQ(red, 10);
    CComBSTR gotName, gotBook;
    color->get_ColorName(&gotName);
    color->get_BookName(&gotBook);
    EXPECT_EQ(std::wstring(gotName), L"Ocean");
    EXPECT_EQ(std::wstring(gotBook), L"Sea book");
    zchost::setColorObjectFailure(E_OUTOFMEMORY);
    CComPtr<IZcadZcCmColor> failed;
    EXPECT_EQ(CoCreateInstance(CLSID_ZcadZcCmColor, nullptr, CLSCTX_ALL, IID_IZcadZcCmColor,
                               reinterpret_cast<void**>(&failed)),
              E_OUTOFMEMORY);
    zchost::setColorObjectFailure(S_OK);
  }
  counts.expectNoneLeft();
}

TEST(PropertyMap, TheHostAnswersForTheDispidsOfTheMap) {
  // In each row the second field is the dispid and the third its category. The empty row ends the
  // map; the functions get no length, so they depend on it.
  const ZCAD_OPMPROPMAP_ENTRY map[] = {{0, 1, -25}, {0, 3, 2}, {}};
  PROPCAT category = 0;
  EXPECT_EQ(ZcOpmMapPropertyToCategory(map, 1, &category), S_OK);
  EXPECT_EQ(category, -25);
  EXPECT_EQ(ZcOpmMapPropertyToCategory(map, 3, &category), S_OK);
  EXPECT_EQ(category, 2);
  EXPECT_EQ(ZcOpmMapPropertyToCategory(map, 4, &category), E_NOTIMPL);
  BOOL flag = FALSE;
  EXPECT_EQ(ZcOpmEditable(map, 3, &flag), S_OK);
  EXPECT_TRUE(flag);
  EXPECT_EQ(ZcOpmShowProperty(map, 4, &flag), E_NOTIMPL);
  BSTR text = nullptr;
  // Dispid 3 has a row but no display text of its own, which is S_FALSE and not an error. A dispid
  // without a row, such as 4 above, gives E_NOTIMPL.
  EXPECT_EQ(ZcOpmGetDisplayString(map, 3, &text), S_FALSE);
  CLSID page{};
  EXPECT_EQ(ZcOpmMapPropertyToPage(map, 3, &page), PERPROP_E_NOPAGEAVAILABLE);
  EXPECT_EQ(page, CLSID_NULL);
  EXPECT_EQ(zchost::hostCategoryName(-25), L"Geometry");
}

TEST(PropertyMap, PredefinedValuesComeFromTheRowsPredefinedStrings) {
  comtest::LiveCounts counts;
  ZCAD_OPMPROPMAP_ENTRY map[] = {{0, 1, 2}, {0, 5, 2}, {}};
  // The choices are one string split at semicolons and picked by a zero-based index: 0 is
  // "narrow", 1 is "wide", and 2 is past the end.
  map[1].predefinedStrings = L"narrow;wide";
  VARIANT value;
  VariantInit(&value);
  EXPECT_EQ(ZcOpmGetPredefinedValue(map, 1, 0, &value), E_NOTIMPL);  // the row names no choices
  EXPECT_EQ(ZcOpmGetPredefinedValue(map, 7, 0, &value), E_NOTIMPL);  // no row
  EXPECT_EQ(value.vt, VT_EMPTY);
  ASSERT_EQ(ZcOpmGetPredefinedValue(map, 5, 1, &value), S_OK);
  ASSERT_EQ(value.vt, VT_BSTR);
  EXPECT_EQ(std::wstring(value.bstrVal), L"wide");
  // The returned string belongs to the caller. Without this clear the next call would overwrite
  // the pointer and the final count would find a string left.
  VariantClear(&value);
  ASSERT_EQ(ZcOpmGetPredefinedValue(map, 5, 0, &value), S_OK);
  EXPECT_EQ(std::wstring(value.bstrVal), L"narrow");
  VariantClear(&value);
  EXPECT_EQ(ZcOpmGetPredefinedValue(map, 5, 2, &value), E_INVALIDARG);
  EXPECT_EQ(ZcOpmGetPredefinedValue(map, 5, 0, nullptr), E_POINTER);
  counts.expectNoneLeft();
}

}  // namespace
