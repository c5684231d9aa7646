// The banana skirt's wrapper, checked against its table as the wrapper's
// description gives it (typed here, never taken from the server): names and
// DISPIDs, the measurement keys, gets and puts by name, visibility flags,
// colours, the base point and the normal, the palette, the error paths with
// their codes and error information, and creation.
#include <gtest/gtest.h>

#include <cmath>

#include "banana_skirt_entity.h"
#include "afx_extension.h"
#include "com_server_support.h"
#include "zcdbents.h"

namespace {

using comtest::getByName;
using comtest::Outcome;
using comtest::putByName;
using comtest::real;

// Only the measurement loop branches on the kind; rows of the other kinds serve the name, DISPID
// and category checks.
enum class Kind { kPoint, kMeasurement, kVisibility, kColor };

// One row holds what a client sees of a property (name, DISPID, category) beside where its value
// lives in the entity, so one loop can put through the wrapper and check the entity directly.
struct Property {
  const wchar_t* name;
  DISPID dispid;
  Kind kind;
  // The key may differ from the property's name: DS is kept under "DS." with a full stop. It is
  // null for the other kinds, so a loop has to filter on the kind before using it.
  const wchar_t* key;  // measurements: the entity's name
  PROPCAT category;
  bool getOnly;
  // The stored value times this factor must equal the value put. It is 1.0 in every row, so here
  // both sides hold the same number.
  double scale;
};

// The banana skirt's properties.
const Property kBanana[] = {
    {L"Base", 1, Kind::kPoint, nullptr, 1, false, 1.0},
    {L"Normal", 2, Kind::kPoint, nullptr, 1, false, 1.0},
    {L"ZWo", 3, Kind::kMeasurement, L"ZWo", 2, false, 1.0},
    {L"ot", 4, Kind::kMeasurement, L"ot", 2, false, 1.0},
    {L"obt", 5, Kind::kMeasurement, L"obt", 2, false, 1.0},
    {L"obt2", 6, Kind::kMeasurement, L"obt2", 2, false, 1.0},
    {L"DS", 7, Kind::kMeasurement, L"DS.", 2, false, 1.0},
    {L"VisConstruction", 101, Kind::kVisibility, nullptr, 4, false, 1.0},
    {L"VisFront", 102, Kind::kVisibility, nullptr, 4, false, 1.0},
    {L"ConstructionColor", 111, Kind::kColor, nullptr, 4, false, 1.0},
    {L"FrontColor", 112, Kind::kColor, nullptr, 4, false, 1.0},
};

// Every test starts with one garment in model space and a wrapper attached to it. wrapper_ is the
// client's way in and id_ the direct way to the same entity, so a test can change one side and
// check the other.
class BananaWrapper : public comtest::ServerTest {
 protected:
  void SetUp() override {
    comtest::ServerTest::SetUp();
    // A garment created through its wrapper, as an automation client creates one.
    IZcadBaseObject* base = newWrapper<IZcadBaseObject>(CLSID_BananaSkirtEntity, IID_IZcadBaseObject);
    ASSERT_NE(base, nullptr);
    // A null id together with an owner asks SetObjectId to create a garment in that owner;
    // attachedTo below passes an existing id and a null owner instead.
    ZcDbObjectId none;
    ASSERT_EQ(base->SetObjectId(none, db_->modelSpaceId(), nullptr), S_OK);
    // The id is read back from the wrapper because the tests open the new entity by it, without
    // going through COM.
    base->GetObjectId(&id_);
    ASSERT_EQ(base->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&wrapper_)), S_OK);
    // From here on wrapper_ holds the fixture's only reference, which TearDown gives back.
    base->Release();
  }
  void TearDown() override {
    // The pointer is still null when an assertion stopped SetUp early. The wrapper goes before the
    // base fixture takes down what it set up.
    if (wrapper_) wrapper_->Release();
    comtest::ServerTest::TearDown();
  }
  // The entity, opened for read for the length of a look.
  template <class Fn>
  auto withEntity(Fn fn) {
    // The last argument of the open, true, lets an erased entity open as well. The entity must be
    // closed again before the wrapper next opens it for write, so fn may not call a writing
    // accessor.
    DynamicGridEnt* entity = nullptr;
    EXPECT_EQ(zcdbOpenObject(entity, id_, ZcDb::kForRead, true), Zcad::eOk);
    // The result is a copy, so nothing returned refers into the closed entity. It also means fn
    // must return a value, which is why lambdas that only check end with return 0.
    auto result = fn(*entity);
    entity->close();
    return result;
  }
  template <class I>
  I* as(REFIID iid) {
    // The pointer handed back carries its own reference, and each caller has to release it.
    I* p = nullptr;
    EXPECT_EQ(wrapper_->QueryInterface(iid, reinterpret_cast<void**>(&p)), S_OK);
    return p;
  }
  // Makes a second, independent wrapper for an object already in the drawing. The kind of object
  // is not checked here, which lets a test attach a wrapper to a line. The caller releases the
  // result.
  IZcadBaseObject* attachedTo(ZcDbObjectId id) {
    IZcadBaseObject* other = newWrapper<IZcadBaseObject>(CLSID_BananaSkirtEntity, IID_IZcadBaseObject);
    other->SetObjectId(id, ZcDbObjectId::kNull, nullptr);
    return other;
  }

  ZcDbObjectId id_;
  IDispatch* wrapper_ = nullptr;
};

TEST_F(BananaWrapper, NamesGiveTheTablesDispidsAndNothingElse) {
  for (const Property& p : kBanana) {
    // The code starts as a failure here and as a success in the loop below, so in both cases the
    // expected value must have been written by the lookup.
    HRESULT hr = E_FAIL;
    EXPECT_EQ(comtest::dispidOf(wrapper_, p.name, &hr), p.dispid) << zchost::toUtf8(p.name);
    EXPECT_EQ(hr, S_OK);
  }
  // These include a key that is not a name ("DS."), a mere beginning of a name ("ZW") and names
  // for a third layer, which this wrapper does not offer.
  for (const wchar_t* absent : {L"VisBack", L"BackColor", L"DS.", L"ZW", L"_dt1"}) {
    HRESULT hr = S_OK;
    EXPECT_EQ(comtest::dispidOf(wrapper_, absent, &hr), DISPID_UNKNOWN);
    EXPECT_EQ(hr, DISP_E_UNKNOWNNAME) << zchost::toUtf8(absent);
  }
}

TEST_F(BananaWrapper, EachMeasurementLandsOnTheEntityUnderItsOwnKey) {
  // A new banana skirt reads 0.0 for every measurement.
  for (const Property& p : kBanana) {
    if (p.kind != Kind::kMeasurement) continue;
    VARIANT value;
    ASSERT_EQ(getByName(wrapper_, p.name, &value).hr, S_OK);
    EXPECT_EQ(value.vt, VT_R8);
    EXPECT_EQ(value.dblVal, 0.0) << zchost::toUtf8(p.name);
  }
  // Each round adds 11.25, so ZWo gets 111.75, ot 123, obt 134.25, obt2 145.5 and DS 156.75. No
  // two are alike, so a value landing under the wrong key shows. All are multiples of a quarter,
  // which a double holds exactly, so comparing with == is sound.
  double distinct = 100.5;
  for (const Property& p : kBanana) {
    if (p.kind != Kind::kMeasurement) continue;
    distinct += 11.25;
    ASSERT_EQ(putByName(wrapper_, p.name, real(distinct)).hr, S_OK) << zchost::toUtf8(p.name);
    withEntity([&](DynamicGridEnt& e) {
      EXPECT_EQ(e.measurementValue(p.key) * p.scale, distinct) << zchost::toUtf8(p.name);
      return 0;
    });
    VARIANT back;
    ASSERT_EQ(getByName(wrapper_, p.name, &back).hr, S_OK);
    EXPECT_EQ(back.dblVal, distinct);
  }
  // Every other key kept its own value; nothing was stored under "DS".
  withEntity([&](DynamicGridEnt& e) {
    EXPECT_EQ(e.measurementValue(L"DS"), 0.0);
    // This is the first round's value, read after the four later puts. A put that also reached a
    // similar key, such as obt for obt2, would have overwritten one of these three.
    EXPECT_EQ(e.measurementValue(L"ZWo"), 111.75);
    EXPECT_EQ(e.measurementValue(L"obt"), 134.25);
    EXPECT_EQ(e.measurementValue(L"obt2"), 145.5);
    return 0;
  });
  // The dual interface reaches the same accessors.
  IBananaSkirtEntity* dual = as<IBananaSkirtEntity>(IID_IBananaSkirtEntity);
  ASSERT_EQ(dual->put_DS(12.5), S_OK);
  double ds = 0;
  ASSERT_EQ(dual->get_DS(&ds), S_OK);
  EXPECT_EQ(ds, 12.5);
  EXPECT_EQ(dual->get_DS(nullptr), E_POINTER);
  dual->Release();
  // Values pass unchanged, whatever they are.
  ASSERT_EQ(putByName(wrapper_, L"ot", real(-3.0)).hr, S_OK);
  ASSERT_EQ(putByName(wrapper_, L"obt", real(INFINITY)).hr, S_OK);
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.measurementValue(L"ot"); }), -3.0);
}

// Two notations of true meet here: VARIANT_TRUE is -1, while the entity keeps 1 for shown. Putting
// -1 stores 1, putting 1 stores 0, and a stored 2 reads back as VARIANT_FALSE.
TEST_F(BananaWrapper, VisibilityIsShownOnlyForExactlyOneAndTheThirdLayerIsNeverReached) {
  VARIANT flag;
  ASSERT_EQ(getByName(wrapper_, L"VisFront", &flag).hr, S_OK);
  EXPECT_EQ(flag.vt, VT_BOOL);
  EXPECT_EQ(flag.boolVal, VARIANT_TRUE);  // a new entity shows its layers
  IBananaSkirtEntity* dual = as<IBananaSkirtEntity>(IID_IBananaSkirtEntity);
  ASSERT_EQ(dual->put_VisConstruction(1), S_OK);  // a true that is not VARIANT_TRUE hides
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.layer1Visible(); }), 0);
  ASSERT_EQ(dual->put_VisConstruction(VARIANT_TRUE), S_OK);
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.layer1Visible(); }), 1);
  ASSERT_EQ(dual->put_VisFront(VARIANT_FALSE), S_OK);
  // Starts as the opposite of the expected answer, so a getter that wrote nothing would be
  // noticed.
  VARIANT_BOOL front = VARIANT_TRUE;
  dual->get_VisFront(&front);
  EXPECT_EQ(front, VARIANT_FALSE);
  {
    // The setter can be seen to store only 0 or 1, so the 2 is written straight into the entity.
    // It has to be closed before the getter below opens it.
    DynamicGridEnt* e = nullptr;
    ASSERT_EQ(zcdbOpenObject(e, id_, ZcDb::kForWrite), Zcad::eOk);
    e->setLayer1Visible(2);
    e->close();
  }
  VARIANT_BOOL construction = VARIANT_TRUE;
  dual->get_VisConstruction(&construction);
  EXPECT_EQ(construction, VARIANT_FALSE);  // 2 is not shown
  // Still the value of a new entity after all the puts above.
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.layer3Visible(); }), 1);
  dual->Release();
}

TEST_F(BananaWrapper, ColoursCrossAsTheHostsColourObjectsWithTheirNames) {
  VARIANT construction;
  ASSERT_EQ(getByName(wrapper_, L"ConstructionColor", &construction).hr, S_OK);
  ASSERT_EQ(construction.vt, VT_DISPATCH);
  CComPtr<IZcadZcCmColor> color;
  construction.pdispVal->QueryInterface(IID_IZcadZcCmColor, reinterpret_cast<void**>(&color));
  LONG index = -1;
  color->get_ColorIndex(&index);
  EXPECT_EQ(index, 0);  // the layer colours of a new entity: 0, 41, 142
  // Gives up the variant's reference only. The smart pointer took its own through QueryInterface,
  // so the colour object lives on and is reused below.
  VariantClear(&construction);

  // A named book colour into FrontColor: value and both names are stored.
  ZcCmColor book;
  book.setRGB(12, 34, 56);
  // The packed colour is unsigned in the entity and a signed LONG in the interface; the cast keeps
  // the bits, and the check further down casts back before comparing.
  color->put_EntityColor(static_cast<LONG>(book.color()));
  CComBSTR name(L"Indigo"), bookName(L"Velmora book");
  color->SetNames(name, bookName);
  VARIANT given;
  // The variant borrows the pointer without adding a reference, so it must not be cleared:
  // VariantClear would release a reference that color still counts on.
  VariantInit(&given);
  given.vt = VT_DISPATCH;
  given.pdispVal = color;
  ASSERT_EQ(putByName(wrapper_, L"FrontColor", given).hr, S_OK);
  const ZcCmColor stored = withEntity([](DynamicGridEnt& e) { return e.layer2Color(); });
  EXPECT_EQ(stored.color(), book.color());
  EXPECT_EQ(std::wstring(stored.colorName()), L"Indigo");
  EXPECT_EQ(std::wstring(stored.bookName()), L"Velmora book");
  // FrontColor belongs to the second layer; the third keeps its starting colour.
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.layer3Color().colorIndex(); }), 142);

  IBananaSkirtEntity* dual = as<IBananaSkirtEntity>(IID_IBananaSkirtEntity);
  IZcadZcCmColor* front = nullptr;
  ASSERT_EQ(dual->get_FrontColor(&front), S_OK);
  EXPECT_NE(front, static_cast<IZcadZcCmColor*>(color));  // a new object
  LONG value = 0;
  CComBSTR gotName, gotBook;
  front->get_EntityColor(&value);
  front->get_ColorName(&gotName);
  front->get_BookName(&gotBook);
  EXPECT_EQ(static_cast<Adesk::UInt32>(value), book.color());
  EXPECT_EQ(std::wstring(gotName), L"Indigo");
  EXPECT_EQ(std::wstring(gotBook), L"Velmora book");
  // A count of zero shows that neither the wrapper nor the variant path kept a reference. The
  // object is gone after this, so its values are read first.
  EXPECT_EQ(front->Release(), 0u);  // handed out with one reference
  EXPECT_EQ(dual->put_FrontColor(nullptr), E_POINTER);
  EXPECT_EQ(dual->get_ConstructionColor(nullptr), E_POINTER);
  dual->Release();
}

// The same point goes into both properties with opposite effect: Base stores (10, 20, 5) and moves
// the entity, while Normal accepts it and still reads (0, 0, 1). The variant is therefore cleared
// only after the second put.
TEST_F(BananaWrapper, BaseMovesTheGarmentAndNormalIsAlwaysUp) {
  VARIANT point;
  VariantInit(&point);
  ZcAxPoint3d(10, 20, 5).setVariant(&point);
  ASSERT_EQ(putByName(wrapper_, L"Base", point).hr, S_OK);
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.basePoint(); }), ZcGePoint3d(10, 20, 5));
  VARIANT base;
  ASSERT_EQ(getByName(wrapper_, L"Base", &base).hr, S_OK);
  ZcAxPoint3d read;
  ASSERT_EQ(read.fromVariant(base), S_OK);
  EXPECT_EQ(read, ZcGePoint3d(10, 20, 5));
  VariantClear(&base);
  ASSERT_EQ(putByName(wrapper_, L"Normal", point).hr, S_OK);  // stored nowhere
  VARIANT normal;
  ASSERT_EQ(getByName(wrapper_, L"Normal", &normal).hr, S_OK);
  ASSERT_EQ(read.fromVariant(normal), S_OK);
  EXPECT_EQ(read, ZcGePoint3d(0, 0, 1));
  VariantClear(&normal);
  VariantClear(&point);
  // Although a normal is not stored, its argument is still converted, so a plain number is
  // refused. Through Invoke the client sees DISP_E_EXCEPTION, and the accessor's own code travels
  // in the exception's scode.
  const Outcome wrong = putByName(wrapper_, L"Normal", real(3));
  EXPECT_EQ(wrong.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(wrong.scode, DISP_E_TYPEMISMATCH);
  EXPECT_EQ(wrong.description, L"Invalid argument.");
}

TEST_F(BananaWrapper, TheInterfaceMapAnswersItsInterfacesOnly) {
  // Each answer comes with a reference, which the loop gives back at once; a failed query leaves
  // the pointer null and there is nothing to release.
  const IID answered[] = {IID_IBananaSkirtEntity, IID_IDispatch, IID_ISupportErrorInfo, IID_IZcadBaseObject,
                          IID_IZcadObject, IID_IZcadEntity, IID_IRetrieveApplication, IID_IConnectionPointContainer,
                          IID_IOPMPropertyExtension, IID_ICategorizeProperties, IID_IPerPropertyBrowsing,
                          IID_IOPMPropertyExpander, IID_IDynamicProperty};
  for (const IID& iid : answered) {
    IUnknown* p = nullptr;
    EXPECT_EQ(wrapper_->QueryInterface(iid, reinterpret_cast<void**>(&p)), S_OK) << comtest::guidText(iid).size();
    if (p) p->Release();
  }
  IUnknown* p = nullptr;
  EXPECT_EQ(wrapper_->QueryInterface(IID_IZcadBaseObject2, reinterpret_cast<void**>(&p)), E_NOINTERFACE);
  EXPECT_EQ(wrapper_->QueryInterface(IID_IZcPiPropertyDisplay, reinterpret_cast<void**>(&p)), E_NOINTERFACE);
  ISupportErrorInfo* support = as<ISupportErrorInfo>(IID_ISupportErrorInfo);
  // Rich error information is promised for the dual interface alone, which matches the interface
  // id found in the error information by the later tests.
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IBananaSkirtEntity), S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);
  support->Release();
  // A second attachment is refused; the class id is the coclass's.
  IZcadBaseObject* base = as<IZcadBaseObject>(IID_IZcadBaseObject);
  ZcDbObjectId other = db_->modelSpaceId();
  EXPECT_EQ(base->SetObjectId(other, ZcDbObjectId::kNull, nullptr), E_FAIL);
  CLSID clsid{};
  base->GetClassID(clsid);
  EXPECT_EQ(clsid, CLSID_BananaSkirtEntity);
  base->Release();
}

TEST_F(BananaWrapper, ThePaletteNamesCategoriesPropertiesAndChoicesFromTheLanguagePack) {
  ICategorizeProperties* categorize = as<ICategorizeProperties>(IID_ICategorizeProperties);
  for (const Property& p : kBanana) {
    PROPCAT category = 0;
    ASSERT_EQ(categorize->MapPropertyToCategory(p.dispid, &category), S_OK);
    EXPECT_EQ(category, p.category) << zchost::toUtf8(p.name);
  }
  PROPCAT category = 0;
  // DISPID 103 has no row in the table, yet the display names and the choices below do answer for
  // it.
  EXPECT_EQ(categorize->MapPropertyToCategory(103, &category), E_NOTIMPL);  // no such property
  const std::pair<PROPCAT, const wchar_t*> categories[] = {
      {1, L"Placement"}, {2, L"Measurements"}, {3, L"Design"}, {4, L"Layers"}};
  for (const auto& [number, text] : categories) {
    CComBSTR name;
    ASSERT_EQ(categorize->GetCategoryName(number, 0, &name), S_OK);
    EXPECT_EQ(std::wstring(name), text);
  }
  // The value 1 is a marker, not a string: it may be neither read nor freed. S_FALSE tells the
  // caller that there is no name to take.
  BSTR untouched = reinterpret_cast<BSTR>(1);
  EXPECT_EQ(categorize->GetCategoryName(5, 0, &untouched), S_FALSE);
  EXPECT_EQ(categorize->GetCategoryName(-25, 0, &untouched), S_FALSE);
  categorize->Release();

  IOPMPropertyExtension* extension = as<IOPMPropertyExtension>(IID_IOPMPropertyExtension);
  // Display names go by number alone: 103 and 113 are answered although the wrapper knows no
  // property called VisBack or BackColor.
  const std::pair<DISPID, const wchar_t*> names[] = {{101, L"Construction"}, {102, L"Front"},
                                                    {103, L"Back"}, {111, L"Construction colour"},
                                                    {112, L"Front colour"}, {113, L"Back colour"}};
  for (const auto& [dispid, text] : names) {
    CComBSTR name;
    ASSERT_EQ(extension->GetDisplayName(dispid, &name), S_OK);
    EXPECT_EQ(std::wstring(name), text);
  }
  EXPECT_EQ(extension->GetDisplayName(3, &untouched), S_FALSE);  // the palette shows "ZWo"
  // Preset to FALSE, so the TRUE checked below must come from the call.
  BOOL flag = FALSE;
  EXPECT_EQ(extension->ShowProperty(7, &flag), S_OK);
  EXPECT_TRUE(flag);
  extension->Release();

  IPerPropertyBrowsing* browsing = as<IPerPropertyBrowsing>(IID_IPerPropertyBrowsing);
  for (DISPID dispid : {101, 103}) {
    CALPOLESTR strings;
    CADWORD cookies;
    ASSERT_EQ(browsing->GetPredefinedStrings(dispid, &strings, &cookies), S_OK);
    ASSERT_EQ(strings.cElems, 2u);
    // The cookie is the flag's value, not the position in the list: position 0 holds cookie 1 for
    // Shown, position 1 holds cookie 0 for Hidden. GetPredefinedValue turns the cookie into the
    // value to put.
    EXPECT_EQ(std::wstring(strings.pElems[0]), L"Shown");
    EXPECT_EQ(cookies.pElems[0], 1u);
    EXPECT_EQ(std::wstring(strings.pElems[1]), L"Hidden");
    EXPECT_EQ(cookies.pElems[1], 0u);
    // The lists belong to the caller. The texts are freed one by one as BSTRs before the array
    // that holds their pointers, since freeing the array first would lose them.
    for (ULONG i = 0; i < strings.cElems; ++i) SysFreeString(strings.pElems[i]);
    CoTaskMemFree(strings.pElems);
    CoTaskMemFree(cookies.pElems);
  }
  CALPOLESTR strings;
  CADWORD cookies;
  // Only the visibility flags have a fixed set of choices; a colour or a measurement answers
  // E_NOTIMPL.
  EXPECT_EQ(browsing->GetPredefinedStrings(111, &strings, &cookies), E_NOTIMPL);
  VARIANT value;
  ASSERT_EQ(browsing->GetPredefinedValue(101, 1, &value), S_OK);
  EXPECT_EQ(value.vt, VT_I4);
  EXPECT_EQ(value.lVal, 1);
  ASSERT_EQ(browsing->GetPredefinedValue(102, 0, &value), S_OK);
  EXPECT_EQ(value.lVal, 0);
  value.vt = VT_R8;  // garbage in an out parameter is never read, only replaced
  // Cookie 7 belongs to neither choice. That is no failure: the call succeeds and hands back an
  // empty variant, so a client has to look at the type before using the value.
  ASSERT_EQ(browsing->GetPredefinedValue(101, 7, &value), S_OK);
  EXPECT_EQ(value.vt, VT_EMPTY);
  EXPECT_EQ(browsing->GetPredefinedValue(3, 1, &value), E_NOTIMPL);
  browsing->Release();
}

TEST_F(BananaWrapper, BaseAndNormalFoldOutIntoCoordinates) {
  IOPMPropertyExpander* expander = as<IOPMPropertyExpander>(IID_IOPMPropertyExpander);
  // The cookies number the coordinates 0, 1 and 2 for X, Y and Z, and the calls below address a
  // coordinate by property DISPID and cookie.
  for (const auto& [dispid, first] : {std::pair{1, L"Base X"}, std::pair{2, L"Normal X"}}) {
    CALPOLESTR strings;
    CADWORD cookies;
    ASSERT_EQ(expander->GetElementStrings(dispid, &strings, &cookies), S_OK);
    // Stops the test on any other count, because the checks and the freeing loop below index three
    // entries.
    ASSERT_EQ(strings.cElems, 3u);
    EXPECT_EQ(std::wstring(strings.pElems[0]), first);
    EXPECT_EQ(cookies.pElems[2], 2u);
    for (ULONG i = 0; i < 3; ++i) SysFreeString(strings.pElems[i]);
    CoTaskMemFree(strings.pElems);
    CoTaskMemFree(cookies.pElems);
  }
  // A property without elements answers S_OK with both lists written empty.
  CALPOLESTR strings{7, reinterpret_cast<LPOLESTR*>(1)};
  // Both lists start with a count of 7 and a pointer that leads nowhere, so an empty list
  // afterwards is one the call has written.
  CADWORD cookies{7, reinterpret_cast<DWORD*>(1)};
  ASSERT_EQ(expander->GetElementStrings(3, &strings, &cookies), S_OK);
  EXPECT_EQ(strings.cElems, 0u);
  EXPECT_EQ(strings.pElems, nullptr);
  short grouping = 5;
  long count = 0;
  EXPECT_EQ(expander->GetElementGrouping(1, &grouping), S_OK);
  EXPECT_EQ(grouping, 0);
  EXPECT_EQ(expander->GetGroupCount(2, &count), S_OK);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(expander->GetGroupCount(3, &count), E_NOTIMPL);

  VARIANT value;
  // Property 2, element 2 is the Z of the normal, hence 1.0.
  ASSERT_EQ(expander->GetElementValue(2, 2, &value), S_OK);
  EXPECT_EQ(value.vt, VT_R8);
  EXPECT_EQ(value.dblVal, 1.0);
  // Changing "Base Y" moves the base point in Y only; the typed text converts.
  VARIANT typed;
  VariantInit(&typed);
  typed.vt = VT_BSTR;
  typed.bstrVal = SysAllocString(L"25.5");
  // Property 1, element 1 is Base Y. The base starts at the origin, so the text "25.5" gives (0,
  // 25.5, 0): the other two coordinates are kept as they were.
  ASSERT_EQ(expander->SetElementValue(1, 1, typed), S_OK);
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.basePoint(); }), ZcGePoint3d(0, 25.5, 0));
  ASSERT_EQ(expander->SetElementValue(2, 2, real(7)), S_OK);  // the normal stays
  ASSERT_EQ(expander->GetElementValue(2, 2, &value), S_OK);
  EXPECT_EQ(value.dblVal, 1.0);
  EXPECT_EQ(expander->SetElementValue(3, 0, real(7)), S_OK);  // nothing done
  // Frees the text and leaves the variant empty, so that it can take the next string without
  // leaking the first.
  VariantClear(&typed);

  // What is no real is refused with the conversion's code; nothing moves.
  typed.vt = VT_BSTR;
  typed.bstrVal = SysAllocString(L"far");
  // The refused text was aimed at Base X, so an X still at 0 shows that the conversion comes
  // before any change to the point.
  EXPECT_EQ(expander->SetElementValue(1, 0, typed), DISP_E_TYPEMISMATCH);
  comtest::ErrorInfo info = comtest::takeErrorInfo();
  EXPECT_EQ(info.description, L"Invalid argument.");
  EXPECT_EQ(info.iid, IID_IBananaSkirtEntity);
  VariantClear(&typed);
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.basePoint(); }), ZcGePoint3d(0, 25.5, 0));

  // A cookie beyond Z fails without the full stop and without opening.
  {
    DynamicGridEnt* held = nullptr;
    ASSERT_EQ(zcdbOpenObject(held, id_, ZcDb::kForWrite), Zcad::eOk);  // the entity could not open now
    EXPECT_EQ(expander->GetElementValue(1, 3, &value), E_FAIL);
    EXPECT_EQ(comtest::takeErrorInfo().description, L"Failed to open object");
    EXPECT_EQ(expander->GetElementValue(1, 0, &value), E_FAIL);  // the open itself fails the same way
    EXPECT_EQ(comtest::takeErrorInfo().description, L"Failed to open object");
    // While the entity is held for write no one else can open it, so it is released before the
    // remaining calls.
    held->close();
  }
  // Property 3 has no coordinates, and the methods differ in how they say so: the strings and the
  // put answered S_OK, while the group count and this read answer E_NOTIMPL. A caller cannot infer
  // one from the other.
  EXPECT_EQ(expander->GetElementValue(3, 0, &value), E_NOTIMPL);
  EXPECT_EQ(expander->GetElementValue(1, 0, nullptr), E_POINTER);
  expander->Release();
}

TEST_F(BananaWrapper, DynamicPropertyStubsWriteWhatTheyAnswer) {
  IDynamicProperty* dynamic = as<IDynamicProperty>(IID_IDynamicProperty);
  GUID guid{};
  EXPECT_EQ(dynamic->GetGUID(&guid), E_NOTIMPL);
  CComBSTR name, description;
  EXPECT_EQ(dynamic->GetDisplayName(&name), S_OK);
  EXPECT_EQ(std::wstring(name), L"m_bstrDisplayName");
  EXPECT_EQ(dynamic->GetDescription(&description), S_OK);
  EXPECT_EQ(std::wstring(description), L"TEST");
  // Seven is neither TRUE nor FALSE, so whichever answer the stub gives can be told from an
  // untouched variable.
  BOOL flag = 7;
  EXPECT_EQ(dynamic->IsPropertyReadOnly(&flag), S_OK);
  EXPECT_EQ(flag, FALSE);
  flag = 7;
  EXPECT_EQ(dynamic->IsPropertyEnabled(nullptr, &flag), S_OK);
  // Requires only that an answer was written, not which one.
  EXPECT_NE(flag, 7);
  VARTYPE type = VT_BSTR;
  EXPECT_EQ(dynamic->GetCurrentValueType(&type), S_OK);
  EXPECT_EQ(type, VT_EMPTY);
  VARIANT data;
  data.vt = VT_BSTR;  // garbage: replaced, never freed
  EXPECT_EQ(dynamic->GetCurrentValueData(nullptr, &data), S_OK);
  EXPECT_EQ(data.vt, VT_EMPTY);
  EXPECT_EQ(dynamic->Connect(nullptr), E_POINTER);
  EXPECT_EQ(dynamic->Disconnect(), S_OK);
  EXPECT_EQ(dynamic->GetCurrentValueName(&name), E_NOTIMPL);
  EXPECT_EQ(dynamic->IsPropertyEnabled(nullptr, nullptr), E_POINTER);
  dynamic->Release();
}

// The failures of the accessors: code and error information.
TEST_F(BananaWrapper, AccessorsFailWithTheirCodesAndErrorInformation) {
  IBananaSkirtEntity* dual = as<IBananaSkirtEntity>(IID_IBananaSkirtEntity);
  // Used for accessors that fail with code and description together; the text ends in a full stop
  // here, unlike that of the coordinate calls.
  auto expectOpenFailure = [](HRESULT hr) {
    EXPECT_EQ(hr, E_FAIL);
    comtest::ErrorInfo info = comtest::takeErrorInfo();
    EXPECT_EQ(info.description, L"Failed to open object.");
    EXPECT_EQ(info.iid, IID_IBananaSkirtEntity);
    EXPECT_EQ(info.source, L"");  // the scripts register no ProgID under the class id
  };
  // The visibility accessors return the code alone. Information left over from an earlier failure
  // could be mistaken for theirs, so every failure before such a check has its information taken
  // first.
  auto expectBareFailure = [](HRESULT hr) {
    EXPECT_EQ(hr, E_FAIL);
    EXPECT_FALSE(comtest::takeErrorInfo().present);
  };
  // The document lock denied: every writer and the colour reader fail; a
  // measurement still reads.
  zchost::setDocumentLockStatus(Zcad::eNotApplicable);
  expectOpenFailure(dual->put_ZWo(1.0));
  IZcadZcCmColor* color = nullptr;
  expectOpenFailure(dual->get_ConstructionColor(&color));
  VARIANT point;
  VariantInit(&point);
  ZcAxPoint3d(1, 1, 1).setVariant(&point);
  expectOpenFailure(dual->put_Base(point));
  expectBareFailure(dual->put_VisFront(VARIANT_FALSE));
  double value = -1;
  // Reading a measurement does not need the document lock, so it succeeds while the denial still
  // holds.
  EXPECT_EQ(dual->get_ZWo(&value), S_OK);
  zchost::setDocumentLockStatus(Zcad::eOk);
  // The denied put of 1.0 left no trace; the denial had to be lifted before later accessors could
  // write again.
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.measurementValue(L"ZWo"); }), 0.0);

  // A point that does not convert is refused before anything is locked.
  zchost::setDocumentLockStatus(Zcad::eNotApplicable);
  VARIANT notAPoint = real(2);
  // With the lock still denied, an accessor that locked first would answer E_FAIL. The type
  // mismatch proves that the conversion comes first.
  EXPECT_EQ(dual->put_Base(notAPoint), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(comtest::takeErrorInfo().description, L"Invalid argument.");
  zchost::setDocumentLockStatus(Zcad::eOk);
  // The host cannot write the point or make the colour object.
  zchost::setPointConversionFailure(E_OUTOFMEMORY);
  VARIANT out;
  // The host's code reaches the caller unchanged, but the description is the general one for
  // arguments. Clients that need the cause must use the code.
  EXPECT_EQ(dual->get_Base(&out), E_OUTOFMEMORY);
  EXPECT_EQ(comtest::takeErrorInfo().description, L"Invalid argument.");
  zchost::setPointConversionFailure(S_OK);
  zchost::setColorObjectFailure(E_OUTOFMEMORY);
  EXPECT_EQ(dual->get_FrontColor(&color), E_OUTOFMEMORY);
  EXPECT_EQ(comtest::takeErrorInfo().description, L"Invalid argument.");
  // On failure no object is handed out, so the caller has nothing to release.
  EXPECT_EQ(color, nullptr);
  zchost::setColorObjectFailure(S_OK);

  // A wrapper with no object, one on a line, one on an erased garment.
  IZcadBaseObject* unattached = newWrapper<IZcadBaseObject>(CLSID_BananaSkirtEntity, IID_IZcadBaseObject);
  ZcDbObjectId lineId;
  {
    // Once appended, the line belongs to the drawing and is closed, not deleted. Both it and the
    // model space are closed here so that the wrapper attached below can open the line.
    auto* line = new ZcDbLine(ZcGePoint3d(0, 0, 0), ZcGePoint3d(1, 0, 0));
    ZcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(zcdbOpenObject(model, db_->modelSpaceId(), ZcDb::kForWrite), Zcad::eOk);
    model->appendZcDbEntity(lineId, line);
    line->close();
    model->close();
  }
  IZcadBaseObject* onLine = attachedTo(lineId);
  // Taken from the working wrapper, so that put_FrontColor on the two others fails for want of a
  // garment and not because of its argument.
  IZcadZcCmColor* valid = nullptr;
  ASSERT_EQ(dual->get_FrontColor(&valid), S_OK);
  for (IZcadBaseObject* base : {unattached, onLine}) {
    IBananaSkirtEntity* other = nullptr;
    base->QueryInterface(IID_IBananaSkirtEntity, reinterpret_cast<void**>(&other));
    expectOpenFailure(other->get_ZWo(&value));
    expectOpenFailure(other->put_DS(2.0));
    expectOpenFailure(other->get_Normal(&out));
    VARIANT_BOOL shown = VARIANT_TRUE;
    expectBareFailure(other->get_VisFront(&shown));
    expectOpenFailure(other->put_FrontColor(valid));
    other->Release();
    base->Release();
  }
  valid->Release();
  {
    DynamicGridEnt* e = nullptr;
    ASSERT_EQ(zcdbOpenObject(e, id_, ZcDb::kForWrite), Zcad::eOk);
    e->erase();
    e->close();
  }
  EXPECT_EQ(dual->put_obt(88.0), S_OK);  // erased garments open too
  EXPECT_EQ(dual->get_obt(&value), S_OK);
  EXPECT_EQ(value, 88.0);
  VariantClear(&point);
  dual->Release();
}

// Creation: the entity the plug-in's constructor gives, or nothing at all.
TEST_F(BananaWrapper, CreationFailuresLeaveTheDrawingAsItWas) {
  // The garment made in SetUp is the only entity; every failure below must leave the count at this
  // 1.
  EXPECT_EQ(modelSpace().length(), 1);
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.isA()->name(); }), std::wstring(L"Skirt_Banana"));
  // Makes one wrapper, asks it to create a garment and returns both the code and the id it is then
  // attached to. The wrapper is released before returning, and only the garment, if one was made,
  // remains.
  auto createOne = [&]() {
    IZcadBaseObject* base = newWrapper<IZcadBaseObject>(CLSID_BananaSkirtEntity, IID_IZcadBaseObject);
    ZcDbObjectId made;
    HRESULT hr = base->SetObjectId(made, db_->modelSpaceId(), nullptr);
    ZcDbObjectId attached;
    base->GetObjectId(&attached);
    base->Release();
    return std::pair{hr, attached};
  };
  auto expectCreationFailure = [&](const char* what) {
    SCOPED_TRACE(what);
    // Counted before and after the attempt: when the append fails, for example, the entity has
    // already been constructed and must be deleted again, as no drawing has taken it over.
    const std::size_t heap = zcHeapLiveBlocks();
    const auto [hr, attached] = createOne();
    EXPECT_EQ(hr, E_FAIL);
    EXPECT_TRUE(attached.isNull());
    comtest::ErrorInfo info = comtest::takeErrorInfo();
    EXPECT_EQ(info.description, L"Failed to create skirt.");
    EXPECT_EQ(info.iid, IID_IBananaSkirtEntity);
    EXPECT_EQ(modelSpace().length(), 1);
    EXPECT_EQ(zcHeapLiveBlocks(), heap);  // no entity left behind
  };
  zchost::setDocumentLockStatus(Zcad::eNotApplicable);
  expectCreationFailure("document lock denied");
  // Each induced failure is switched off before the next one is set up; otherwise an attempt could
  // fail for the previous reason and prove nothing about its own.
  zchost::setDocumentLockStatus(Zcad::eOk);
  zchost::setHostHeapFailing(true);
  expectCreationFailure("no instance");
  zchost::setHostHeapFailing(false);
  zchost::setAppendFailure(Zcad::eOutOfMemory);
  expectCreationFailure("append failed");
  zchost::setAppendFailure(Zcad::eOk);
  {
    // Model space is held open for read across the attempt, which keeps creation from opening it
    // for write.
    ZcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(zcdbOpenObject(model, db_->modelSpaceId(), ZcDb::kForRead), Zcad::eOk);
    expectCreationFailure("owner not opened for write");
    model->close();
  }
  // The plug-in unloaded: its class gone, creation fails and nothing is kept of it.
  ZcRxClass* banana = zcrxFindZcRxClass(L"Skirt_Banana");
  deleteZcRxClass(banana);
  expectCreationFailure("runtime class not registered");
  // The plug-in loaded again while the server stayed: its new class is used.
  Skirt_Banana::rxInit();
  // A class registered by rxInit has to be linked into the hierarchy before it can be used.
  zcrxBuildClassHierarchy();
  // The server had already created a garment with the old class. Success now shows that it looks
  // the class up again for a creation and does not hold on to an earlier pointer.
  const auto [hr, attached] = createOne();
  EXPECT_EQ(hr, S_OK);
  EXPECT_EQ(modelSpace().length(), 2);
  DynamicGridEnt* fresh = nullptr;
  ASSERT_EQ(zcdbOpenObject(fresh, attached, ZcDb::kForRead), Zcad::eOk);
  EXPECT_EQ(fresh->isA(), zcrxFindZcRxClass(L"Skirt_Banana"));
  EXPECT_EQ(fresh->layer2Color().colorIndex(), 41);
  fresh->close();
}

// A colour object of the client's, which records the module state it is read in.
class RecordingColor : public IZcadZcCmColor {
 public:
  STDMETHOD(QueryInterface)(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IZcadZcCmColor) {
      *out = static_cast<IZcadZcCmColor*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  // The object lives on the test's stack, so counting is only pretended: Release never deletes,
  // and QueryInterface need not add a reference.
  STDMETHOD_(ULONG, AddRef)() override { return 1; }
  STDMETHOD_(ULONG, Release)() override { return 1; }
  STDMETHOD(GetTypeInfoCount)(UINT*) override { return E_NOTIMPL; }
  STDMETHOD(GetTypeInfo)(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHOD(GetIDsOfNames)(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  STDMETHOD(Invoke)(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }
  STDMETHOD(get_EntityColor)(LONG* value) override {
    // The resource handle depends on the module state current at the moment of the call, so taking
    // it here records the state the server runs the put in.
    resources = AfxGetResourceHandle();
    *value = value_;
    // The value is written even when a failure is returned, so the put has to go by the code and
    // not by whether a value arrived.
    return failRead;
  }
  STDMETHOD(put_EntityColor)(LONG) override { return S_OK; }
  STDMETHOD(get_ColorName)(BSTR* name) override {
    *name = nullptr;
    // A null BSTR counts as an empty string: this colour has no name, and that is no error.
    return S_OK;
  }
  STDMETHOD(get_BookName)(BSTR* name) override {
    *name = nullptr;
    return S_OK;
  }
  STDMETHOD(SetNames)(BSTR, BSTR) override { return S_OK; }
  STDMETHOD(get_ColorIndex)(LONG*) override { return E_NOTIMPL; }
  STDMETHOD(put_ColorIndex)(LONG) override { return E_NOTIMPL; }
  STDMETHOD(get_ColorMethod)(LONG*) override { return E_NOTIMPL; }
  STDMETHOD(get_Red)(LONG*) override { return E_NOTIMPL; }
  STDMETHOD(get_Green)(LONG*) override { return E_NOTIMPL; }
  STDMETHOD(get_Blue)(LONG*) override { return E_NOTIMPL; }
  STDMETHOD(SetRGB)(LONG, LONG, LONG) override { return E_NOTIMPL; }
  HINSTANCE resources = nullptr;
  HRESULT failRead = S_OK;
  LONG value_ = static_cast<LONG>(ZcCmColor().color());
};

// A client listening to the wrapper's two event interfaces.
class Listener : public IZcadObjectEvents, public IPropertyNotifySink {
 public:
  STDMETHOD(QueryInterface)(REFIID iid, void** out) override {
    // With two interfaces as bases there are two IUnknown parts. COM identity needs one fixed
    // answer, so IUnknown is given through the first base.
    if (iid == IID_IUnknown || iid == IID_IZcadObjectEvents) {
      *out = static_cast<IZcadObjectEvents*>(this);
    } else if (iid == IID_IPropertyNotifySink) {
      *out = static_cast<IPropertyNotifySink*>(this);
    } else {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  STDMETHOD_(ULONG, AddRef)() override { return ++refs; }
  // Nothing is deleted at zero, as the listener lives on the stack; the count is kept so that the
  // test can see whether every reference came back.
  STDMETHOD_(ULONG, Release)() override { return --refs; }
  STDMETHOD(Modified)(IZcadObject* object) override {
    // Kept without a reference, so the pointer is good for comparing only.
    modifiedWith.push_back(object);
    return S_OK;
  }
  STDMETHOD(OnChanged)(DISPID member) override {
    changed.push_back(member);
    return S_OK;
  }
  STDMETHOD(OnRequestEdit)(DISPID) override { return S_OK; }
  ULONG refs = 0;
  std::vector<IZcadObject*> modifiedWith;
  std::vector<DISPID> changed;
};

TEST_F(BananaWrapper, OnlyTheHostsReportOfAChangeNotifiesTheSinks) {
  IConnectionPointContainer* container = as<IConnectionPointContainer>(IID_IConnectionPointContainer);
  Listener listener;
  IConnectionPoint* events = nullptr;
  IConnectionPoint* properties = nullptr;
  DWORD eventsCookie = 0, propertiesCookie = 0;
  ASSERT_EQ(container->FindConnectionPoint(IID_IZcadObjectEvents, &events), S_OK);
  ASSERT_EQ(container->FindConnectionPoint(IID_IPropertyNotifySink, &properties), S_OK);
  ASSERT_EQ(events->Advise(static_cast<IZcadObjectEvents*>(&listener), &eventsCookie), S_OK);
  // The cast merely picks one of the two bases. This connection point receives the events pointer
  // too and has to ask the listener for IPropertyNotifySink itself.
  ASSERT_EQ(properties->Advise(static_cast<IZcadObjectEvents*>(&listener), &propertiesCookie), S_OK);
  ASSERT_EQ(putByName(wrapper_, L"DS", real(600)).hr, S_OK);  // a put notifies nobody
  EXPECT_TRUE(listener.modifiedWith.empty());
  EXPECT_TRUE(listener.changed.empty());
  IZcadBaseObject* base = as<IZcadBaseObject>(IID_IZcadBaseObject);
  ASSERT_EQ(base->OnModified(), S_OK);
  IZcadObject* object = as<IZcadObject>(IID_IZcadObject);
  // Comparing with a vector of one element checks the object passed and also that the sink was
  // called exactly once.
  EXPECT_EQ(listener.modifiedWith, std::vector<IZcadObject*>{object});
  // DISPID_UNKNOWN tells a property sink that no single property is named, so it should refresh
  // them all.
  EXPECT_EQ(listener.changed, std::vector<DISPID>{DISPID_UNKNOWN});
  object->Release();
  base->Release();
  // The wrapper outlives this test body, since TearDown releases it. Without the two Unadvise
  // calls it would keep pointers to a listener that no longer exists.
  events->Unadvise(eventsCookie);
  properties->Unadvise(propertiesCookie);
  events->Release();
  properties->Release();
  container->Release();
  EXPECT_EQ(listener.refs, 0u);
}

TEST_F(BananaWrapper, AccessorsRunUnderTheServersModuleStateAndAFailingReadIsAnInvalidArgument) {
  IBananaSkirtEntity* dual = as<IBananaSkirtEntity>(IID_IBananaSkirtEntity);
  RecordingColor client;
  ASSERT_EQ(dual->put_FrontColor(&client), S_OK);
  // The client's colour is read from inside the put, so its record is the proof; looking at the
  // state after the call would show only the caller's.
  EXPECT_EQ(client.resources, server_);  // the server's own resources while it runs
  EXPECT_EQ(AfxGetModuleState(), AfxGetAppModuleState());  // and the caller's state again after
  client.failRead = E_ACCESSDENIED;
  EXPECT_EQ(dual->put_FrontColor(&client), E_ACCESSDENIED);
  EXPECT_EQ(comtest::takeErrorInfo().description, L"Invalid argument.");
  // A value that is no colour of the host is refused as the host refuses it.
  client.failRead = S_OK;
  client.value_ = 0x7F000000;
  EXPECT_EQ(dual->put_FrontColor(&client), E_INVALIDARG);
  EXPECT_EQ(comtest::takeErrorInfo().description, L"Invalid argument.");
  // A new garment has 41 here, so 256 shows that the first put was stored and that the two refused
  // ones changed nothing.
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.layer2Color().colorIndex(); }), 256);  // the first put's
  dual->Release();
}

}  // namespace
