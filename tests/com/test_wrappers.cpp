// The 23 wrappers, each checked against its row of the wrapper table (typed
// from the wrappers' descriptions, never taken from the server): names and
// DISPIDs, the type library's accessors and help strings, the measurement
// keys, gets and puts by name, visibility flags, colours, the base point and
// the normal, the palette and the property map, the error paths with their
// codes and error information, creation, and the classes found again after
// the plug-in is loaded again. The same behaviours run over every row; what
// only some wrappers have (the base skirt's user coordinates, the typed
// accessors of the dual interfaces, the leggings' shrink in percent, the
// blouses' sleeve opened as their own class) follows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "afx_extension.h"
#include "apuzo_skirt_entity.h"
#include "banana_skirt_entity.h"
#include "base_skirt_entity.h"
#include "bell_skirt_entity.h"
#include "blouse_base_entity.h"
#include "blouse_simple_entity.h"
#include "circle_skirt_entities.h"
#include "com_server_support.h"
#include "kowalczyk_skirt_entity.h"
#include "trousers_leggins_entity.h"
#include "win_resource.h"
#include "wrapper_table.h"
#include "zcdbents.h"
#include "zced.h"

namespace {

using comtest::Choices;
using comtest::DisplayNames;
using comtest::getByName;
using comtest::Kind;
using comtest::Outcome;
using comtest::Property;
using comtest::putByName;
using comtest::real;
using comtest::Slot;
using comtest::WrapperCase;

std::string u8(const wchar_t* text) { return zchost::toUtf8(text ? text : L"(null)"); }
std::string u8(const std::wstring& text) { return zchost::toUtf8(text); }

VARIANT boolean(VARIANT_BOOL value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BOOL;
  v.boolVal = value;
  return v;
}

VARIANT pointVariant(double x, double y, double z) {
  VARIANT v;
  VariantInit(&v);
  ZcAxPoint3d(x, y, z).setVariant(&v);
  return v;
}

// Puts a point by name; the point's VARIANT is freed again.
Outcome putPoint(IDispatch* object, const wchar_t* name, double x, double y, double z) {
  VARIANT v = pointVariant(x, y, z);
  const Outcome o = putByName(object, name, v);
  VariantClear(&v);
  return o;
}

ZcGePoint3d pointOf(const VARIANT& v) {
  ZcAxPoint3d point;
  EXPECT_EQ(point.fromVariant(v), S_OK);
  return point;
}

// The base and simple blouses' fourth layer (the sleeve) as the plug-in has it.
using SleeveTop = FourthLayerGrid<Blouse>;
const SleeveTop* sleeveTopOf(const DynamicGridEnt& e) { return dynamic_cast<const SleeveTop*>(&e); }

// The entity state a slot stands for.
int flagOf(const DynamicGridEnt& e, Slot slot) {
  switch (slot) {
    case Slot::kLayer1: return e.layer1Visible();
    case Slot::kLayer2: return e.layer2Visible();
    case Slot::kLayer3: return e.layer3Visible();
    case Slot::kSleeve: return dynamic_cast<const SleeveTop&>(e).layer4Visible();
    default: break;
  }
  ADD_FAILURE() << "no flag in this slot";
  return -1;
}

void setFlagOf(DynamicGridEnt& e, Slot slot, int flag) {
  switch (slot) {
    case Slot::kLayer1: e.setLayer1Visible(flag); break;
    case Slot::kLayer2: e.setLayer2Visible(flag); break;
    case Slot::kLayer3: e.setLayer3Visible(flag); break;
    case Slot::kSleeve: dynamic_cast<SleeveTop&>(e).setLayer4Visible(flag); break;
    default: ADD_FAILURE() << "no flag in this slot";
  }
}

bool isBell(const DynamicGridEnt& e) { return e.isKindOf(Skirt_Bell::desc()); }

ZcCmColor colorOf(const DynamicGridEnt& e, Slot slot) {
  switch (slot) {
    case Slot::kLayer1: return e.layer1Color();
    case Slot::kLayer2: return e.layer2Color();
    case Slot::kLayer3: return e.layer3Color();
    case Slot::kWedge2: return static_cast<const Skirt_Bell&>(e).wedge2Color();
    case Slot::kWedge4: return static_cast<const Skirt_Bell&>(e).wedge4Color();
    case Slot::kSleeve: return dynamic_cast<const SleeveTop&>(e).layer4Color();
    case Slot::kNone: break;
  }
  ADD_FAILURE() << "no colour in this slot";
  return ZcCmColor();
}

// The flags a garment entity has: its three layers' and a sleeve top's sleeve.
std::vector<Slot> flagSlotsOf(const DynamicGridEnt& e) {
  std::vector<Slot> slots{Slot::kLayer1, Slot::kLayer2, Slot::kLayer3};
  if (sleeveTopOf(e)) slots.push_back(Slot::kSleeve);
  return slots;
}
// ... and its colours: those of the flags and a bell skirt's wedges.
std::vector<Slot> colourSlotsOf(const DynamicGridEnt& e) {
  std::vector<Slot> slots = flagSlotsOf(e);
  if (isBell(e)) {
    slots.push_back(Slot::kWedge2);
    slots.push_back(Slot::kWedge4);
  }
  return slots;
}
// The slots the garment's own class adds, which the wrapper reaches by
// opening the entity as that class.
bool ownSlot(Slot slot) { return slot == Slot::kWedge2 || slot == Slot::kWedge4 || slot == Slot::kSleeve; }

// A colour object of the host with an index and names.
CComPtr<IZcadZcCmColor> newColour(LONG index, const wchar_t* name = L"", const wchar_t* book = L"") {
  CComPtr<IZcadZcCmColor> color;
  EXPECT_EQ(CoCreateInstance(CLSID_ZcadZcCmColor, nullptr, CLSCTX_ALL, IID_IZcadZcCmColor,
                             reinterpret_cast<void**>(&color)),
            S_OK);
  color->put_ColorIndex(index);
  CComBSTR colorName(name), bookName(book);
  color->SetNames(colorName, bookName);
  return color;
}

VARIANT colourVariant(IZcadZcCmColor* color) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_DISPATCH;
  v.pdispVal = color;
  return v;
}

LONG indexOf(const VARIANT& v) {
  EXPECT_EQ(v.vt, VT_DISPATCH);
  CComPtr<IZcadZcCmColor> color;
  if (v.vt != VT_DISPATCH || !v.pdispVal ||
      v.pdispVal->QueryInterface(IID_IZcadZcCmColor, reinterpret_cast<void**>(&color)) != S_OK) {
    return -1;
  }
  LONG index = -1;
  color->get_ColorIndex(&index);
  return index;
}

// What a failed call through IDispatch reports.
void expectFailure(const Outcome& o, HRESULT code, const wchar_t* description) {
  EXPECT_EQ(o.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(o.scode, code);
  EXPECT_EQ(o.description, description);
}
// Whether a get or put fails without error information: the test flag's,
// and the visibility flags' but for a read of the sleeve's, which locks the
// document and says why.
enum class Call { kGet, kPut };
bool bare(const Property& p, Call call) {
  if (p.kind == Kind::kFlag) return true;
  return p.kind == Kind::kVisibility && !(call == Call::kGet && p.slot == Slot::kSleeve);
}
// Whether a get takes the document lock (and so fails when it is denied):
// the colours' and the sleeve's.
bool getLocks(const Property& p) { return p.kind == Kind::kColor || p.slot == Slot::kSleeve; }

class Wrapper : public comtest::ServerTest, public testing::WithParamInterface<const WrapperCase*> {
 protected:
  void SetUp() override {
    comtest::ServerTest::SetUp();
    if (HasFatalFailure()) return;
    // A garment created through its wrapper, as an automation client creates one.
    IZcadBaseObject* base = newWrapper<IZcadBaseObject>(*c().clsid, IID_IZcadBaseObject);
    ASSERT_NE(base, nullptr);
    ZcDbObjectId none;
    ASSERT_EQ(base->SetObjectId(none, db_->modelSpaceId(), nullptr), S_OK);
    base->GetObjectId(&id_);
    ASSERT_EQ(base->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&wrapper_)), S_OK);
    base->Release();
  }
  void TearDown() override {
    if (wrapper_) wrapper_->Release();
    zchost::resetUcs();
    comtest::ServerTest::TearDown();
  }

  static const WrapperCase& c() { return *GetParam(); }
  // The properties of a kind.
  static std::vector<Property> of(Kind kind) {
    std::vector<Property> found;
    for (const Property& p : c().properties) {
      if (p.kind == kind) found.push_back(p);
    }
    return found;
  }

  // The entity, opened for read for the length of a look.
  template <class Fn>
  auto withEntity(Fn fn, ZcDbObjectId id = {}) {
    DynamicGridEnt* entity = nullptr;
    EXPECT_EQ(zcdbOpenObject(entity, id.isNull() ? id_ : id, ZcDb::kForRead, true), Zcad::eOk);
    auto result = fn(*entity);
    entity->close();
    return result;
  }
  template <class Fn>
  void changeEntity(Fn fn) {
    DynamicGridEnt* entity = nullptr;
    ASSERT_EQ(zcdbOpenObject(entity, id_, ZcDb::kForWrite, true), Zcad::eOk);
    fn(*entity);
    entity->close();
  }
  template <class I>
  I* as(REFIID iid) {
    I* p = nullptr;
    EXPECT_EQ(wrapper_->QueryInterface(iid, reinterpret_cast<void**>(&p)), S_OK);
    return p;
  }
  // A wrapper of the case's class attached to the object (none: unattached).
  IDispatch* wrapperOn(ZcDbObjectId id) {
    IZcadBaseObject* base = newWrapper<IZcadBaseObject>(*c().clsid, IID_IZcadBaseObject);
    if (!id.isNull()) {
      EXPECT_EQ(base->SetObjectId(id, ZcDbObjectId::kNull, nullptr), S_OK);
    }
    IDispatch* dispatch = nullptr;
    base->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch));
    base->Release();
    return dispatch;
  }
  ZcDbObjectId append(ZcDbEntity* entity) {
    ZcDbObjectId id;
    ZcDbBlockTableRecord* model = nullptr;
    EXPECT_EQ(zcdbOpenObject(model, db_->modelSpaceId(), ZcDb::kForWrite), Zcad::eOk);
    model->appendZcDbEntity(id, entity);
    entity->close();
    model->close();
    return id;
  }
  // Puts a value of the property's kind that the put accepts.
  static Outcome putSome(IDispatch* object, const Property& p, IZcadZcCmColor* colour) {
    switch (p.kind) {
      case Kind::kPoint: return putPoint(object, p.name, 1, 2, 3);
      case Kind::kMeasurement: return putByName(object, p.name, real(5.5));
      case Kind::kFlag:
      case Kind::kVisibility: return putByName(object, p.name, boolean(VARIANT_FALSE));
      case Kind::kColor: return putByName(object, p.name, colourVariant(colour));
    }
    return Outcome{E_UNEXPECTED, E_UNEXPECTED, L"", L""};
  }

  ZcDbObjectId id_;
  IDispatch* wrapper_ = nullptr;
};

std::string caseName(const testing::TestParamInfo<const WrapperCase*>& info) { return info.param->label; }

TEST_P(Wrapper, NamesGiveTheTablesDispidsAndNothingElse) {
  for (const Property& p : c().properties) {
    HRESULT hr = E_FAIL;
    EXPECT_EQ(comtest::dispidOf(wrapper_, p.name, &hr), p.dispid) << u8(p.name);
    EXPECT_EQ(hr, S_OK);
  }
  // Names the interface does not have (found without regard to case): the
  // table's, the keys that no property is named, the family's layer
  // properties the table lacks, a design parameter of the garments.
  std::vector<const wchar_t*> absent = c().absent;
  auto named = [&](const wchar_t* name) {
    return std::any_of(c().properties.begin(), c().properties.end(),
                       [&](const Property& p) { return CString(p.name).CompareNoCase(name) == 0; });
  };
  for (const Property& p : of(Kind::kMeasurement)) {
    if (*p.key && !named(p.key)) absent.push_back(p.key);
  }
  for (const wchar_t* name : {L"VisConstruction", L"VisFront", L"VisBack", L"VisSleeve", L"ConstructionColor",
                              L"FrontColor", L"BackColor", L"SleeveColor", L"Wedge2Color", L"Wedge4Color"}) {
    if (!named(name)) absent.push_back(name);
  }
  absent.push_back(L"_dt1");
  for (const wchar_t* name : absent) {
    HRESULT hr = S_OK;
    EXPECT_EQ(comtest::dispidOf(wrapper_, name, &hr), DISPID_UNKNOWN) << u8(name);
    EXPECT_EQ(hr, DISP_E_UNKNOWNNAME) << u8(name);
  }
}

TEST_P(Wrapper, TheTypeLibraryListsEveryAccessorInItsPlaceWithItsHelpString) {
  // The table's accessors in order: each property's get, then its put
  // unless it is get-only.
  std::vector<std::pair<const Property*, INVOKEKIND>> accessors;
  for (const Property& p : c().properties) {
    accessors.emplace_back(&p, INVOKE_PROPERTYGET);
    if (!p.getOnly) accessors.emplace_back(&p, INVOKE_PROPERTYPUT);
  }
  EXPECT_EQ(accessors.size(), static_cast<std::size_t>(c().ownMembers));
  ITypeLib* library = nullptr;
  ASSERT_EQ(LoadTypeLib(comtest::serverPath().c_str(), &library), S_OK);
  ITypeInfo* info = nullptr;
  ASSERT_EQ(library->GetTypeInfoOfGuid(*c().iid, &info), S_OK);
  TYPEATTR* t = nullptr;
  info->GetTypeAttr(&t);
  EXPECT_EQ(t->cFuncs, c().ownMembers);
  EXPECT_EQ(t->wTypeFlags & (TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FOLEAUTOMATION),
            TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FOLEAUTOMATION);
  info->ReleaseTypeAttr(t);
  BSTR interfaceName = nullptr;
  info->GetDocumentation(MEMBERID_NIL, &interfaceName, nullptr, nullptr, nullptr);
  EXPECT_EQ(std::wstring(interfaceName), c().interfaceName);
  SysFreeString(interfaceName);
  // Each member in the table's order, after IZcadEntity's 57 methods.
  for (UINT i = 0; i < accessors.size(); ++i) {
    const auto& [p, kind] = accessors[i];
    FUNCDESC* f = nullptr;
    ASSERT_EQ(info->GetFuncDesc(i, &f), S_OK);
    EXPECT_EQ(f->memid, p->dispid) << u8(p->name);
    EXPECT_EQ(f->invkind, kind) << u8(p->name);
    EXPECT_EQ(f->oVft, static_cast<SHORT>((57 + i) * sizeof(void*))) << u8(p->name);
    info->ReleaseFuncDesc(f);
  }
  info->Release();
  ITypeInfo* coclass = nullptr;
  ASSERT_EQ(library->GetTypeInfoOfGuid(*c().clsid, &coclass), S_OK);
  BSTR name = nullptr;
  coclass->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
  EXPECT_EQ(std::wstring(name), c().coclass);
  SysFreeString(name);
  coclass->Release();
  library->Release();

  // Each get (and put) after the host entity interface's 57 methods, in the
  // table's order, with its help string as stored (code page 1250).
  const zchost::TypeLibType* type = typeLibraryInterface(c().interfaceName);
  ASSERT_NE(type, nullptr);
  auto typeOf = [](Kind kind) -> VARTYPE {
    switch (kind) {
      case Kind::kPoint: return VT_VARIANT;
      case Kind::kMeasurement: return VT_R8;
      case Kind::kFlag:
      case Kind::kVisibility: return VT_BOOL;
      case Kind::kColor: return VT_DISPATCH;
    }
    return VT_EMPTY;
  };
  ASSERT_EQ(type->functions.size(), accessors.size());
  for (std::size_t at = 0; at < accessors.size(); ++at) {
    const auto& [p, kind] = accessors[at];
    SCOPED_TRACE(u8(p->name) + (kind == INVOKE_PROPERTYGET ? " get" : " put"));
    const zchost::TypeLibFunction& f = type->functions[at];
    EXPECT_EQ(f.name, p->name);
    EXPECT_EQ(f.member, p->dispid);
    EXPECT_EQ(f.kind, kind);
    EXPECT_EQ(f.slot, static_cast<int>(57 + at));
    EXPECT_EQ(f.type, typeOf(p->kind));
    const wchar_t* help = kind == INVOKE_PROPERTYPUT && p->helpPut ? p->helpPut : p->helpGet;
    EXPECT_EQ(f.help, zchost::toCodePage1250(help));
  }
}

TEST_P(Wrapper, EachMeasurementLandsOnTheEntityUnderItsOwnKey) {
  const std::vector<Property> measurements = of(Kind::kMeasurement);
  // A new garment reads 0.0 for every measurement.
  for (const Property& p : measurements) {
    VARIANT value;
    ASSERT_EQ(getByName(wrapper_, p.name, &value).hr, S_OK) << u8(p.name);
    EXPECT_EQ(value.vt, VT_R8);
    EXPECT_EQ(value.dblVal, 0.0) << u8(p.name);
  }
  // A distinct value by name: on the entity under the key (right away: a
  // garment may derive some of its values from the others), read back; the
  // property's own spelling, where it differs and is no other property's
  // key, stays absent.
  auto isKey = [&](const wchar_t* name) {
    return std::any_of(measurements.begin(), measurements.end(),
                       [&](const Property& q) { return std::wstring(q.key) == name; });
  };
  auto valueOf = [](const Property& p, double distinct) { return distinct + 11.25 * p.dispid; };
  for (const Property& p : measurements) {
    if (p.getOnly) continue;
    SCOPED_TRACE(u8(p.name));
    const double given = valueOf(p, 100.5);
    ASSERT_EQ(putByName(wrapper_, p.name, real(given)).hr, S_OK);
    const double stored = c().keepsMeasurements ? given / p.scale : 0.0;
    EXPECT_EQ(withEntity([&](DynamicGridEnt& e) { return e.measurementValue(p.key); }), stored);
    VARIANT back;
    ASSERT_EQ(getByName(wrapper_, p.name, &back).hr, S_OK);
    EXPECT_EQ(back.dblVal, stored * p.scale);
    if (!isKey(p.name)) {
      EXPECT_EQ(withEntity([&](DynamicGridEnt& e) { return e.measurementValue(p.name); }), 0.0);
    }
  }
  // Once all are put, every key still holds its own value (but those the
  // garment works out again from the others).
  auto derived = [&](const wchar_t* key) {
    return std::any_of(c().derivedKeys.begin(), c().derivedKeys.end(),
                       [&](const wchar_t* k) { return std::wstring(k) == key; });
  };
  withEntity([&](DynamicGridEnt& e) {
    for (const Property& p : measurements) {
      if (p.getOnly || !c().keepsMeasurements || derived(p.key)) continue;
      EXPECT_DOUBLE_EQ(e.measurementValue(p.key) * p.scale, valueOf(p, 100.5)) << u8(p.key);
    }
    return 0;
  });
  // A get-only property refuses a put (nothing is opened or changed) and
  // reads the entity's value under its key, which no put above reached.
  for (const Property& p : measurements) {
    if (!p.getOnly) continue;
    SCOPED_TRACE(u8(p.name));
    EXPECT_EQ(putByName(wrapper_, p.name, real(1.0)).hr, DISP_E_MEMBERNOTFOUND);
    VARIANT value;
    ASSERT_EQ(getByName(wrapper_, p.name, &value).hr, S_OK);
    EXPECT_EQ(value.dblVal, 0.0);
    changeEntity([&](DynamicGridEnt& e) { e.setMeasurement(p.key, 42.5); });
    ASSERT_EQ(getByName(wrapper_, p.name, &value).hr, S_OK);
    EXPECT_EQ(value.dblVal, 42.5);
    changeEntity([&](DynamicGridEnt& e) { e.setMeasurement(p.key, 0.0); });
  }
  // Finite values pass unchanged, whatever they are; a value that is not
  // finite is refused and the measurement stays as it was.
  for (const Property& p : measurements) {
    if (p.getOnly || !c().keepsMeasurements) continue;
    ASSERT_EQ(putByName(wrapper_, p.name, real(-3.0)).hr, S_OK);
    EXPECT_EQ(withEntity([&](DynamicGridEnt& e) { return e.measurementValue(p.key); }), -3.0);
    for (double bad : {INFINITY, -INFINITY, NAN}) {
      expectFailure(putByName(wrapper_, p.name, real(bad)), E_INVALIDARG, L"Invalid argument.");
      EXPECT_EQ(withEntity([&](DynamicGridEnt& e) { return e.measurementValue(p.key); }), -3.0);
    }
    break;
  }
}

TEST_P(Wrapper, VisibilityIsShownOnlyForExactlyOneAndLayersWithoutAPropertyAreNeverReached) {
  // Every flag the entity has, each put reaching its own slot only.
  std::map<Slot, int> expected;
  auto flags = [&] {
    return withEntity([&](DynamicGridEnt& e) {
      std::map<Slot, int> found;
      for (Slot slot : flagSlotsOf(e)) found[slot] = flagOf(e, slot);
      return found;
    });
  };
  for (const auto& [slot, flag] : flags()) expected[slot] = 1;  // a new garment shows its layers
  EXPECT_EQ(flags(), expected);
  for (const Property& p : of(Kind::kVisibility)) {
    SCOPED_TRACE(u8(p.name));
    VARIANT flag;
    ASSERT_EQ(getByName(wrapper_, p.name, &flag).hr, S_OK);
    EXPECT_EQ(flag.vt, VT_BOOL);
    EXPECT_EQ(flag.boolVal, VARIANT_TRUE);
    ASSERT_EQ(putByName(wrapper_, p.name, boolean(1)).hr, S_OK);  // a true that is not VARIANT_TRUE hides
    expected[p.slot] = 0;
    EXPECT_EQ(flags(), expected);
    ASSERT_EQ(getByName(wrapper_, p.name, &flag).hr, S_OK);
    EXPECT_EQ(flag.boolVal, VARIANT_FALSE);
    ASSERT_EQ(putByName(wrapper_, p.name, boolean(VARIANT_TRUE)).hr, S_OK);
    expected[p.slot] = 1;
    EXPECT_EQ(flags(), expected);
    changeEntity([&](DynamicGridEnt& e) { setFlagOf(e, p.slot, 2); });
    ASSERT_EQ(getByName(wrapper_, p.name, &flag).hr, S_OK);
    EXPECT_EQ(flag.boolVal, VARIANT_FALSE);  // 2 is not shown
    ASSERT_EQ(putByName(wrapper_, p.name, boolean(VARIANT_FALSE)).hr, S_OK);
    expected[p.slot] = 0;
    EXPECT_EQ(flags(), expected);
    ASSERT_EQ(putByName(wrapper_, p.name, boolean(VARIANT_TRUE)).hr, S_OK);
    expected[p.slot] = 1;
  }
  // A layer without a property keeps the plug-in's flag.
  EXPECT_EQ(flags(), expected);
}

TEST_P(Wrapper, EachColourReachesItsOwnSlotOnlyAndCrossesWithItsNames) {
  // What a new garment holds in every colour slot it has (where that is the
  // garment's own choice, what it holds).
  std::map<Slot, int> expected;
  withEntity([&](DynamicGridEnt& e) {
    for (Slot slot : colourSlotsOf(e)) {
      const int index = comtest::defaultColorIndex(c(), slot);
      expected[slot] = index >= 0 ? index : colorOf(e, slot).colorIndex();
    }
    return 0;
  });
  LONG index = 20;
  for (const Property& p : of(Kind::kColor)) {
    SCOPED_TRACE(u8(p.name));
    VARIANT got;
    ASSERT_EQ(getByName(wrapper_, p.name, &got).hr, S_OK);
    EXPECT_EQ(indexOf(got), expected.at(p.slot));
    VariantClear(&got);
    ++index;
    const std::wstring name = L"Colour " + std::to_wstring(index), book = L"Book " + std::to_wstring(index);
    CComPtr<IZcadZcCmColor> colour = newColour(index, name.c_str(), book.c_str());
    ASSERT_EQ(putByName(wrapper_, p.name, colourVariant(colour)).hr, S_OK);
    expected[p.slot] = index;
    withEntity([&](DynamicGridEnt& e) {
      for (const auto& [slot, want] : expected) EXPECT_EQ(colorOf(e, slot).colorIndex(), want);
      const ZcCmColor stored = colorOf(e, p.slot);
      EXPECT_EQ(std::wstring(stored.colorName()), name);
      EXPECT_EQ(std::wstring(stored.bookName()), book);
      return 0;
    });
    // Read back: a new colour object, handed out with one reference.
    ASSERT_EQ(getByName(wrapper_, p.name, &got).hr, S_OK);
    ASSERT_EQ(got.vt, VT_DISPATCH);
    EXPECT_NE(got.pdispVal, static_cast<IDispatch*>(colour.p));
    CComPtr<IZcadZcCmColor> back;
    got.pdispVal->QueryInterface(IID_IZcadZcCmColor, reinterpret_cast<void**>(&back));
    CComBSTR gotName, gotBook;
    back->get_ColorName(&gotName);
    back->get_BookName(&gotBook);
    EXPECT_EQ(std::wstring(gotName), name);
    EXPECT_EQ(std::wstring(gotBook), book);
    back.Release();
    EXPECT_EQ(got.pdispVal->Release(), 0u);
    // No colour object: E_POINTER.
    VARIANT none;
    VariantInit(&none);
    EXPECT_EQ(putByName(wrapper_, p.name, none).scode, E_POINTER);
  }
}

TEST_P(Wrapper, BaseMovesTheGarmentNormalIsAlwaysUpAndTheFlagReadsTheHeight) {
  ASSERT_EQ(putPoint(wrapper_, L"Base", 10, 20, 5).hr, S_OK);
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.basePoint(); }), ZcGePoint3d(10, 20, 5));
  VARIANT base;
  ASSERT_EQ(getByName(wrapper_, L"Base", &base).hr, S_OK);
  EXPECT_EQ(pointOf(base), ZcGePoint3d(10, 20, 5));
  VariantClear(&base);
  VARIANT point = pointVariant(4, 5, 6);
  ASSERT_EQ(putByName(wrapper_, L"Normal", point).hr, S_OK);  // stored nowhere
  VariantClear(&point);
  VARIANT normal;
  ASSERT_EQ(getByName(wrapper_, L"Normal", &normal).hr, S_OK);
  EXPECT_EQ(pointOf(normal), ZcGePoint3d(0, 0, 1));
  VariantClear(&normal);
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.basePoint(); }), ZcGePoint3d(10, 20, 5));
  expectFailure(putByName(wrapper_, L"Normal", real(3)), DISP_E_TYPEMISMATCH, L"Invalid argument.");
  expectFailure(putByName(wrapper_, L"Base", real(3)), DISP_E_TYPEMISMATCH, L"Invalid argument.");
  // A base point with a coordinate that is not finite is refused; the garment stays.
  expectFailure(putPoint(wrapper_, L"Base", NAN, 0, 0), E_INVALIDARG, L"Invalid argument.");
  expectFailure(putPoint(wrapper_, L"Base", 0, 0, -INFINITY), E_INVALIDARG, L"Invalid argument.");
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.basePoint(); }), ZcGePoint3d(10, 20, 5));

  for (const Property& p : of(Kind::kFlag)) {
    VARIANT flag;
    ASSERT_EQ(getByName(wrapper_, p.name, &flag).hr, S_OK);
    EXPECT_EQ(flag.boolVal, VARIANT_FALSE);  // at Z = 5
    ASSERT_EQ(putPoint(wrapper_, L"Base", 10, 20, 0).hr, S_OK);
    ASSERT_EQ(getByName(wrapper_, p.name, &flag).hr, S_OK);
    EXPECT_EQ(flag.boolVal, VARIANT_TRUE);
    ASSERT_EQ(putPoint(wrapper_, L"Base", 10, 20, 0.5).hr, S_OK);
    ASSERT_EQ(getByName(wrapper_, p.name, &flag).hr, S_OK);
    EXPECT_EQ(flag.boolVal, VARIANT_FALSE);
    ASSERT_EQ(putByName(wrapper_, p.name, boolean(VARIANT_TRUE)).hr, S_OK);  // changes nothing
    EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.basePoint(); }), ZcGePoint3d(10, 20, 0.5));
  }
}

TEST_P(Wrapper, TheInterfaceMapAnswersItsInterfacesOnly) {
  std::vector<IID> answered{*c().iid,
                            IID_IDispatch,
                            IID_ISupportErrorInfo,
                            IID_IZcadBaseObject,
                            IID_IZcadObject,
                            IID_IZcadEntity,
                            IID_IRetrieveApplication,
                            IID_IConnectionPointContainer,
                            IID_IOPMPropertyExtension,
                            IID_ICategorizeProperties,
                            IID_IOPMPropertyExpander};
  std::vector<IID> refused{IID_IZcadBaseObject2};
  for (const IID& iid : {IID_IPerPropertyBrowsing, IID_IDynamicProperty}) {
    (c().ownBuild ? refused : answered).push_back(iid);
  }
  (c().ownBuild ? answered : refused).push_back(IID_IZcPiPropertyDisplay);
  for (const IID& iid : answered) {
    IUnknown* p = nullptr;
    EXPECT_EQ(wrapper_->QueryInterface(iid, reinterpret_cast<void**>(&p)), S_OK) << u8(comtest::guidText(iid));
    if (p) p->Release();
  }
  for (const IID& iid : refused) {
    IUnknown* p = nullptr;
    EXPECT_EQ(wrapper_->QueryInterface(iid, reinterpret_cast<void**>(&p)), E_NOINTERFACE)
        << u8(comtest::guidText(iid));
  }
  ISupportErrorInfo* support = as<ISupportErrorInfo>(IID_ISupportErrorInfo);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(*c().iid), S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);
  support->Release();
  // A second attachment is refused; the class id is the coclass's.
  IZcadBaseObject* base = as<IZcadBaseObject>(IID_IZcadBaseObject);
  ZcDbObjectId other = db_->modelSpaceId();
  EXPECT_EQ(base->SetObjectId(other, ZcDbObjectId::kNull, nullptr), E_FAIL);
  CLSID clsid{};
  base->GetClassID(clsid);
  EXPECT_EQ(clsid, *c().clsid);
  base->Release();
}

// The property map: the table's rows in its order, DISPID and category
// only, but the sleeve's rows, which name their category's text too.
TEST_P(Wrapper, ThePropertyMapHoldsTheTablesRowsInItsOrder) {
  const ZCAD_OPMPROPMAP_ENTRY* map = c().propertyMap();
  std::size_t rows = 0;
  for (; map[rows].dispId != 0 && rows < c().properties.size(); ++rows) {
    const Property& p = c().properties[rows];
    EXPECT_EQ(map[rows].dispId, p.dispid);
    EXPECT_EQ(map[rows].ctgId, p.category);
    EXPECT_EQ(map[rows].nCtgNameId, p.slot == Slot::kSleeve ? 47203u : 0u) << u8(p.name);
    EXPECT_EQ(map[rows].nDisplayNameId, 0u);
  }
  EXPECT_EQ(rows, c().properties.size());
  EXPECT_EQ(map[rows].dispId, 0);
}

TEST_P(Wrapper, ThePaletteNamesCategoriesAndPropertiesAndOffersItsChoices) {
  ICategorizeProperties* categorize = as<ICategorizeProperties>(IID_ICategorizeProperties);
  std::vector<DISPID> shown;
  for (const Property& p : c().properties) {
    PROPCAT category = 0;
    ASSERT_EQ(categorize->MapPropertyToCategory(p.dispid, &category), S_OK) << u8(p.name);
    EXPECT_EQ(category, p.category) << u8(p.name);
    shown.push_back(p.dispid);
  }
  for (DISPID missing : {103, 104, 113, 114, 115, 1025}) {  // no property of the map: the host decides
    if (std::find(shown.begin(), shown.end(), missing) != shown.end()) continue;
    PROPCAT category = 0;
    EXPECT_EQ(categorize->MapPropertyToCategory(missing, &category), E_NOTIMPL) << missing;
  }
  // Category names: the language pack's, or the base skirt's own English texts.
  const std::vector<std::pair<PROPCAT, const wchar_t*>> named =
      c().ownBuild ? std::vector<std::pair<PROPCAT, const wchar_t*>>{{1, L"Geometry"},
                                                                      {2, L"Dynamic Grid measurements"}}
                   : std::vector<std::pair<PROPCAT, const wchar_t*>>{
                         {1, L"Placement"}, {2, L"Measurements"}, {3, L"Design"}, {4, L"Layers"}};
  for (const auto& [number, text] : named) {
    CComBSTR name;
    ASSERT_EQ(categorize->GetCategoryName(number, 0, &name), S_OK);
    EXPECT_EQ(std::wstring(name), text);
  }
  for (PROPCAT unnamed : {c().ownBuild ? 3 : 5, c().ownBuild ? 4 : 0, -25}) {
    BSTR untouched = reinterpret_cast<BSTR>(1);
    EXPECT_EQ(categorize->GetCategoryName(unnamed, 0, &untouched), S_FALSE) << unnamed;
    EXPECT_EQ(untouched, reinterpret_cast<BSTR>(1));
  }
  categorize->Release();

  // Display names.
  IOPMPropertyExtension* extension = as<IOPMPropertyExtension>(IID_IOPMPropertyExtension);
  if (c().displayNames == DisplayNames::kFamily) {
    const std::pair<DISPID, const wchar_t*> names[] = {{101, L"Construction"}, {102, L"Front"},
                                                      {103, L"Back"}, {111, L"Construction colour"},
                                                      {112, L"Front colour"}, {113, L"Back colour"}};
    for (const auto& [dispid, text] : names) {
      CComBSTR name;
      ASSERT_EQ(extension->GetDisplayName(dispid, &name), S_OK);
      EXPECT_EQ(std::wstring(name), text);
    }
    // Every other property of the table, and some DISPIDs besides, get the
    // type library's name.
    std::vector<DISPID> unnamed{1, 2, 3, 114, 115, 1025};
    for (const Property& p : c().properties) {
      if (p.dispid < 101 || (p.dispid > 103 && p.dispid < 111) || p.dispid > 113) unnamed.push_back(p.dispid);
    }
    for (DISPID dispid : unnamed) {
      BSTR untouched = reinterpret_cast<BSTR>(1);
      EXPECT_EQ(extension->GetDisplayName(dispid, &untouched), S_FALSE) << dispid;
      EXPECT_EQ(untouched, reinterpret_cast<BSTR>(1));
    }
  } else {
    CComBSTR base, cls;
    ASSERT_EQ(extension->GetDisplayName(1, &base), S_OK);
    EXPECT_EQ(std::wstring(base), L"my Text String");
    ASSERT_EQ(extension->GetDisplayName(1025, &cls), S_OK);
    EXPECT_EQ(std::wstring(cls), c().classDisplayName);
    // S_OK for every other DISPID, with the out name written null.
    for (DISPID unnamed : {2, 3, 4, 101, 112, 113}) {
      BSTR written = reinterpret_cast<BSTR>(1);
      EXPECT_EQ(extension->GetDisplayName(unnamed, &written), S_OK) << unnamed;
      EXPECT_EQ(written, nullptr);
    }
  }
  BOOL flag = FALSE;
  EXPECT_EQ(extension->ShowProperty(c().properties.back().dispid, &flag), S_OK);
  EXPECT_TRUE(flag);
  extension->Release();

  // Choices.
  IPerPropertyBrowsing* browsing = nullptr;
  if (c().choices == Choices::kNotAnswered) {
    EXPECT_EQ(wrapper_->QueryInterface(IID_IPerPropertyBrowsing, reinterpret_cast<void**>(&browsing)), E_NOINTERFACE);
    return;
  }
  browsing = as<IPerPropertyBrowsing>(IID_IPerPropertyBrowsing);
  CALPOLESTR strings;
  CADWORD cookies;
  VARIANT value;
  VariantInit(&value);
  if (c().choices == Choices::kFamily) {
    // Of the table's properties only the three layers' flags have choices.
    for (const Property& p : c().properties) {
      if (p.dispid >= 101 && p.dispid <= 103) continue;
      EXPECT_EQ(browsing->GetPredefinedStrings(p.dispid, &strings, &cookies), E_NOTIMPL) << u8(p.name);
      EXPECT_EQ(browsing->GetPredefinedValue(p.dispid, 1, &value), E_NOTIMPL) << u8(p.name);
    }
    for (DISPID dispid : {101, 102, 103}) {  // 103 too, whether the wrapper has VisBack or not
      ASSERT_EQ(browsing->GetPredefinedStrings(dispid, &strings, &cookies), S_OK);
      ASSERT_EQ(strings.cElems, 2u);
      EXPECT_EQ(std::wstring(strings.pElems[0]), L"Shown");
      EXPECT_EQ(cookies.pElems[0], 1u);
      EXPECT_EQ(std::wstring(strings.pElems[1]), L"Hidden");
      EXPECT_EQ(cookies.pElems[1], 0u);
      for (ULONG i = 0; i < strings.cElems; ++i) SysFreeString(strings.pElems[i]);
      CoTaskMemFree(strings.pElems);
      CoTaskMemFree(cookies.pElems);
    }
    EXPECT_EQ(browsing->GetPredefinedStrings(111, &strings, &cookies), E_NOTIMPL);
    ASSERT_EQ(browsing->GetPredefinedValue(101, 1, &value), S_OK);
    EXPECT_EQ(value.vt, VT_I4);
    EXPECT_EQ(value.lVal, 1);
    ASSERT_EQ(browsing->GetPredefinedValue(102, 0, &value), S_OK);
    EXPECT_EQ(value.lVal, 0);
    value.vt = VT_R8;  // garbage in an out parameter is never read, only replaced
    ASSERT_EQ(browsing->GetPredefinedValue(101, 7, &value), S_OK);
    EXPECT_EQ(value.vt, VT_EMPTY);
    EXPECT_EQ(browsing->GetPredefinedValue(3, 1, &value), E_NOTIMPL);
  } else {
    for (DISPID dispid : {1, 3, 101, 103, 111}) {
      EXPECT_EQ(browsing->GetPredefinedStrings(dispid, &strings, &cookies), E_NOTIMPL) << dispid;
    }
    // Every DISPID but the cookie-valued one is the host's to answer (its
    // map names no choices).
    EXPECT_EQ(browsing->GetPredefinedValue(101, 1, &value), E_NOTIMPL);
    EXPECT_EQ(browsing->GetPredefinedValue(3, 0, &value), E_NOTIMPL);
  }
  if (c().cookieValued) {
    for (DWORD cookie = c().cookieLow; cookie <= c().cookieHigh; ++cookie) {
      ASSERT_EQ(browsing->GetPredefinedValue(c().cookieValued, cookie, &value), S_OK);
      EXPECT_EQ(value.vt, VT_I4);
      EXPECT_EQ(value.lVal, static_cast<LONG>(cookie));
    }
    value.vt = VT_R8;
    ASSERT_EQ(browsing->GetPredefinedValue(c().cookieValued, c().cookieHigh + 1, &value), S_OK);
    EXPECT_EQ(value.vt, VT_EMPTY);
  }
  browsing->Release();
}

TEST_P(Wrapper, ThePaletteShowsEveryPropertyWithItsNameAndEditability) {
  std::vector<zchost::PaletteCategory> palette;
  ASSERT_EQ(zchost::readPalette(wrapper_, palette), S_OK);
  std::map<DISPID, const zchost::PaletteProperty*> shown;
  for (const zchost::PaletteCategory& category : palette) {
    for (const zchost::PaletteProperty& p : category.properties) {
      EXPECT_EQ(category.category, c().properties[shown.size()].category) << p.member;
      shown[p.member] = &p;
    }
  }
  ASSERT_EQ(shown.size(), c().properties.size());
  const std::map<DISPID, std::wstring> familyNames{{101, L"Construction"}, {102, L"Front"},
                                                   {103, L"Back"}, {111, L"Construction colour"},
                                                   {112, L"Front colour"}, {113, L"Back colour"}};
  for (const Property& p : c().properties) {
    SCOPED_TRACE(u8(p.name));
    ASSERT_EQ(shown.count(p.dispid), 1u);
    const zchost::PaletteProperty& s = *shown[p.dispid];
    std::wstring name = p.name;
    if (c().displayNames == DisplayNames::kFamily && familyNames.count(p.dispid)) name = familyNames.at(p.dispid);
    if (c().displayNames == DisplayNames::kBaseOnly && p.dispid == 1) name = L"my Text String";
    EXPECT_EQ(s.name, name);
    EXPECT_EQ(s.editable, !p.getOnly);
    EXPECT_EQ(s.valueResult, S_OK);
    EXPECT_EQ(s.elements.size(), p.kind == Kind::kPoint ? 3u : 0u);
  }
  zchost::clearPalette(palette);
}

TEST_P(Wrapper, BaseAndNormalFoldOutIntoCoordinates) {
  IOPMPropertyExpander* expander = as<IOPMPropertyExpander>(IID_IOPMPropertyExpander);
  for (const auto& [dispid, first] : {std::pair{1, L"Base X"}, std::pair{2, L"Normal X"}}) {
    CALPOLESTR strings;
    CADWORD cookies;
    ASSERT_EQ(expander->GetElementStrings(dispid, &strings, &cookies), S_OK);
    ASSERT_EQ(strings.cElems, 3u);
    EXPECT_EQ(std::wstring(strings.pElems[0]), first);
    EXPECT_EQ(cookies.pElems[2], 2u);
    for (ULONG i = 0; i < 3; ++i) SysFreeString(strings.pElems[i]);
    CoTaskMemFree(strings.pElems);
    CoTaskMemFree(cookies.pElems);
  }
  // A property without elements answers S_OK with both lists written empty.
  CALPOLESTR strings{7, reinterpret_cast<LPOLESTR*>(1)};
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
  ASSERT_EQ(expander->GetElementValue(2, 2, &value), S_OK);
  EXPECT_EQ(value.vt, VT_R8);
  EXPECT_EQ(value.dblVal, 1.0);
  // Changing "Base Y" moves the base point in Y only; the typed text converts.
  VARIANT typed;
  VariantInit(&typed);
  typed.vt = VT_BSTR;
  typed.bstrVal = SysAllocString(L"25.5");
  ASSERT_EQ(expander->SetElementValue(1, 1, typed), S_OK);
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.basePoint(); }), ZcGePoint3d(0, 25.5, 0));
  ASSERT_EQ(expander->SetElementValue(2, 2, real(7)), S_OK);  // the normal stays
  ASSERT_EQ(expander->GetElementValue(2, 2, &value), S_OK);
  EXPECT_EQ(value.dblVal, 1.0);
  EXPECT_EQ(expander->SetElementValue(3, 0, real(7)), S_OK);  // nothing done
  VariantClear(&typed);

  // What is no real is refused with the conversion's code; nothing moves.
  typed.vt = VT_BSTR;
  typed.bstrVal = SysAllocString(L"far");
  EXPECT_EQ(expander->SetElementValue(1, 0, typed), DISP_E_TYPEMISMATCH);
  comtest::ErrorInfo info = comtest::takeErrorInfo();
  EXPECT_EQ(info.description, L"Invalid argument.");
  EXPECT_EQ(info.iid, *c().iid);
  VariantClear(&typed);
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.basePoint(); }), ZcGePoint3d(0, 25.5, 0));

  // Only a finite coordinate enters: texts that name or overflow a real are
  // refused with the conversion's code, reals that are not finite with
  // E_INVALIDARG; "Invalid argument." each time, and nothing moves.
  const struct {
    const wchar_t* text;  // null: the real below
    double real;
    HRESULT hr;
  } refused[] = {
      {L"nan", 0, DISP_E_TYPEMISMATCH},   {L"inf", 0, DISP_E_TYPEMISMATCH}, {L"-Infinity", 0, DISP_E_TYPEMISMATCH},
      {L"1e999", 0, DISP_E_OVERFLOW},     {nullptr, NAN, E_INVALIDARG},     {nullptr, INFINITY, E_INVALIDARG},
      {nullptr, -INFINITY, E_INVALIDARG},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.text ? u8(r.text) : std::to_string(r.real));
    VARIANT bad = real(r.real);
    if (r.text) {
      bad.vt = VT_BSTR;
      bad.bstrVal = SysAllocString(r.text);
    }
    EXPECT_EQ(expander->SetElementValue(1, 0, bad), r.hr);
    EXPECT_EQ(comtest::takeErrorInfo().description, L"Invalid argument.");
    VariantClear(&bad);
    EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.basePoint(); }), ZcGePoint3d(0, 25.5, 0));
  }

  // A cookie beyond Z fails without the full stop and without opening.
  {
    DynamicGridEnt* held = nullptr;
    ASSERT_EQ(zcdbOpenObject(held, id_, ZcDb::kForWrite), Zcad::eOk);  // the entity could not open now
    EXPECT_EQ(expander->GetElementValue(1, 3, &value), E_FAIL);
    EXPECT_EQ(comtest::takeErrorInfo().description, L"Failed to open object");
    EXPECT_EQ(expander->GetElementValue(1, 0, &value), E_FAIL);  // the open itself fails the same way
    EXPECT_EQ(comtest::takeErrorInfo().description, L"Failed to open object");
    EXPECT_EQ(expander->SetElementValue(1, 0, real(1)), E_FAIL);
    EXPECT_EQ(comtest::takeErrorInfo().description, L"Failed to open object");
    held->close();
  }
  // A property without elements: the family leaves it to the host, the
  // base skirt answers with an empty value.
  value.vt = VT_R8;
  if (c().ownBuild) {
    EXPECT_EQ(expander->GetElementValue(3, 0, &value), S_OK);
    EXPECT_EQ(value.vt, VT_EMPTY);
  } else {
    EXPECT_EQ(expander->GetElementValue(3, 0, &value), E_NOTIMPL);
  }
  EXPECT_EQ(expander->GetElementValue(1, 0, nullptr), E_POINTER);
  expander->Release();
}

TEST_P(Wrapper, TheFoldOutFollowsTheUserCoordinateSystemOnlyInTheBaseSkirt) {
  ASSERT_EQ(putPoint(wrapper_, L"Base", 10, 0, 0).hr, S_OK);
  IOPMPropertyExpander* expander = as<IOPMPropertyExpander>(IID_IOPMPropertyExpander);
  auto shown = [&](DISPID dispid) {
    ZcGePoint3d p;
    for (DWORD k = 0; k < 3; ++k) {
      VARIANT v;
      EXPECT_EQ(expander->GetElementValue(dispid, k, &v), S_OK);
      p[static_cast<int>(k)] = v.dblVal;
    }
    return p;
  };
  // Rotated 90 degrees about Z (the x axis along the world's Y), and moved.
  ASSERT_TRUE(zchost::setUcs(ZcGePoint3d(3, 4, 0), ZcGeVector3d(0, 1, 0), ZcGeVector3d(-1, 0, 0)));
  const bool user = c().ownBuild;
  EXPECT_EQ(shown(1), user ? ZcGePoint3d(0, -10, 0) : ZcGePoint3d(10, 0, 0));
  EXPECT_EQ(shown(2), ZcGePoint3d(0, 0, 1));
  // The value shown, typed again, leaves the base point where it was.
  for (DWORD k = 0; k < 3; ++k) {
    VARIANT v;
    ASSERT_EQ(expander->GetElementValue(1, k, &v), S_OK);
    ASSERT_EQ(expander->SetElementValue(1, k, v), S_OK);
    EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.basePoint(); }), ZcGePoint3d(10, 0, 0)) << k;
  }
  // "Base Y" 5: in the base skirt the user's Y (the world's -X), in the
  // family the world's Y.
  ASSERT_EQ(expander->SetElementValue(1, 1, real(5)), S_OK);
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.basePoint(); }),
            user ? ZcGePoint3d(-5, 0, 0) : ZcGePoint3d(10, 5, 0));
  // Moved but not rotated: what the fold-out shows is the world's.
  ASSERT_TRUE(zchost::setUcs(ZcGePoint3d(3, 4, 5), ZcGeVector3d(1, 0, 0), ZcGeVector3d(0, 1, 0)));
  const ZcGePoint3d now = withEntity([](DynamicGridEnt& e) { return e.basePoint(); });
  EXPECT_EQ(shown(1), now);
  expander->Release();
}

TEST_P(Wrapper, DynamicPropertyStubsWriteWhatTheyAnswer) {
  IDynamicProperty* dynamic = nullptr;
  if (c().ownBuild) {  // the base skirt has none
    EXPECT_EQ(wrapper_->QueryInterface(IID_IDynamicProperty, reinterpret_cast<void**>(&dynamic)), E_NOINTERFACE);
    return;
  }
  dynamic = as<IDynamicProperty>(IID_IDynamicProperty);
  GUID guid{};
  EXPECT_EQ(dynamic->GetGUID(&guid), E_NOTIMPL);
  CComBSTR name, description;
  EXPECT_EQ(dynamic->GetDisplayName(&name), S_OK);
  EXPECT_EQ(std::wstring(name), L"m_bstrDisplayName");
  EXPECT_EQ(dynamic->GetDescription(&description), S_OK);
  EXPECT_EQ(std::wstring(description), L"TEST");
  BOOL flag = 7;
  EXPECT_EQ(dynamic->IsPropertyReadOnly(&flag), S_OK);
  EXPECT_EQ(flag, FALSE);
  flag = 7;
  EXPECT_EQ(dynamic->IsPropertyEnabled(nullptr, &flag), S_OK);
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
TEST_P(Wrapper, AccessorsFailWithTheirCodesAndErrorInformation) {
  auto expectOpenFailure = [&](const Property& p, Call call, const Outcome& o) {
    SCOPED_TRACE(u8(p.name) + (call == Call::kGet ? " get" : " put"));
    expectFailure(o, E_FAIL, bare(p, call) ? L"" : L"Failed to open object.");
  };
  CComPtr<IZcadZcCmColor> colour = newColour(5);
  // The document lock denied: every put and the gets that lock fail; the
  // other gets still read.
  zchost::setDocumentLockStatus(Zcad::eNotApplicable);
  for (const Property& p : c().properties) {
    if (!p.getOnly) expectOpenFailure(p, Call::kPut, putSome(wrapper_, p, colour));
    VARIANT value;
    const Outcome got = getByName(wrapper_, p.name, &value);
    if (getLocks(p)) {
      expectOpenFailure(p, Call::kGet, got);
    } else {
      EXPECT_EQ(got.hr, S_OK) << u8(p.name);
    }
    VariantClear(&value);
  }
  // A point that does not convert is refused before anything is locked.
  expectFailure(putByName(wrapper_, L"Base", real(2)), DISP_E_TYPEMISMATCH, L"Invalid argument.");
  zchost::setDocumentLockStatus(Zcad::eOk);
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.basePoint(); }), ZcGePoint3d(0, 0, 0));
  for (const Property& p : of(Kind::kMeasurement)) {
    EXPECT_EQ(withEntity([&](DynamicGridEnt& e) { return e.measurementValue(p.key); }), 0.0) << u8(p.name);
  }
  // The host cannot write the point or make the colour object.
  VARIANT out;
  zchost::setPointConversionFailure(E_OUTOFMEMORY);
  expectFailure(getByName(wrapper_, L"Base", &out), E_OUTOFMEMORY, L"Invalid argument.");
  zchost::setPointConversionFailure(S_OK);
  zchost::setColorObjectFailure(E_OUTOFMEMORY);
  for (const Property& p : of(Kind::kColor)) {
    expectFailure(getByName(wrapper_, p.name, &out), E_OUTOFMEMORY, L"Invalid argument.");
  }
  zchost::setColorObjectFailure(S_OK);

  // A wrapper with no object and one on a line fail every accessor; error
  // information names the wrapper's interface (and no source: the scripts
  // register no ProgID under the class id).
  const ZcDbObjectId line = append(new ZcDbLine(ZcGePoint3d(0, 0, 0), ZcGePoint3d(1, 0, 0)));
  for (const ZcDbObjectId& id : {ZcDbObjectId::kNull, line}) {
    IDispatch* other = wrapperOn(id);
    for (const Property& p : c().properties) {
      VARIANT value;
      expectOpenFailure(p, Call::kGet, getByName(other, p.name, &value));
      if (!p.getOnly) expectOpenFailure(p, Call::kPut, putSome(other, p, colour));
    }
    other->Release();
  }
  // The error information itself, as the accessor leaves it for the thread.
  IDispatch* unattached = wrapperOn(ZcDbObjectId::kNull);
  VARIANT value;
  DISPPARAMS none{};
  EXPECT_EQ(unattached->Invoke(1, GUID_NULL, 0, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr), E_FAIL);
  const comtest::ErrorInfo info = comtest::takeErrorInfo();
  EXPECT_EQ(info.description, L"Failed to open object.");
  EXPECT_EQ(info.iid, *c().iid);
  EXPECT_EQ(info.source, L"");
  unattached->Release();

  // An erased garment opens too.
  changeEntity([](DynamicGridEnt& e) { e.erase(); });
  for (const Property& p : c().properties) {
    if (p.getOnly) continue;
    EXPECT_EQ(putSome(wrapper_, p, colour).hr, S_OK) << u8(p.name);
    VARIANT read;
    EXPECT_EQ(getByName(wrapper_, p.name, &read).hr, S_OK) << u8(p.name);
    VariantClear(&read);
  }
}

// A grid entity of another class opens for every accessor but those of the
// garment's own operations, which fail as an entity that does not open.
TEST_P(Wrapper, OnAnotherGridEntityOnlyTheGarmentsOwnStateFailsToOpen) {
  const ZcDbObjectId grid = append(new DynamicGridEnt());
  IDispatch* other = wrapperOn(grid);
  CComPtr<IZcadZcCmColor> colour = newColour(7);
  for (const Property& p : c().properties) {
    SCOPED_TRACE(u8(p.name));
    VARIANT value;
    const Outcome got = getByName(other, p.name, &value);
    VariantClear(&value);
    const Outcome put = p.getOnly ? Outcome{} : putSome(other, p, colour);
    if (ownSlot(p.slot)) {
      expectFailure(got, E_FAIL, bare(p, Call::kGet) ? L"" : L"Failed to open object.");
      expectFailure(put, E_FAIL, bare(p, Call::kPut) ? L"" : L"Failed to open object.");
    } else {
      EXPECT_EQ(got.hr, S_OK);
      EXPECT_EQ(put.hr, S_OK);
    }
  }
  other->Release();
}

// The plug-in unloaded (its classes deleted) and loaded again while the
// server stays: the wrapper fails its opens and its creation with its
// errors, and finds the new classes.
TEST_P(Wrapper, AWrapperFindsItsClassesAgainWhenThePluginIsLoadedAgain) {
  const Property& first = c().properties[2];  // the first own measurement or flag
  VARIANT value;
  ASSERT_EQ(getByName(wrapper_, first.name, &value).hr, S_OK);
  deleteZcRxClass(zcrxFindZcRxClass(c().runtimeClass));
  deleteZcRxClass(zcrxFindZcRxClass(L"DynamicGridEnt"));
  expectFailure(getByName(wrapper_, first.name, &value), E_FAIL,
                bare(first, Call::kGet) ? L"" : L"Failed to open object.");
  expectFailure(putPoint(wrapper_, L"Base", 1, 1, 1), E_FAIL, L"Failed to open object.");
  IZcadBaseObject* creator = newWrapper<IZcadBaseObject>(*c().clsid, IID_IZcadBaseObject);
  ZcDbObjectId made;
  EXPECT_EQ(creator->SetObjectId(made, db_->modelSpaceId(), nullptr), E_FAIL);
  EXPECT_EQ(comtest::takeErrorInfo().description, c().creationMessage);
  EXPECT_EQ(modelSpace().length(), 1);

  comtest::registerGarmentClasses();
  for (const Property& p : c().properties) {
    EXPECT_EQ(getByName(wrapper_, p.name, &value).hr, S_OK) << u8(p.name);
    VariantClear(&value);
  }
  ASSERT_EQ(creator->SetObjectId(made, db_->modelSpaceId(), nullptr), S_OK);
  creator->GetObjectId(&made);
  creator->Release();
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.isA(); }, made), zcrxFindZcRxClass(c().runtimeClass));
}

// Creation: the entity the plug-in's constructor gives, or nothing at all.
TEST_P(Wrapper, CreationFailuresLeaveTheDrawingAsItWas) {
  EXPECT_EQ(modelSpace().length(), 1);
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return std::wstring(e.isA()->name()); }), c().runtimeClass);
  auto createOne = [&]() {
    IZcadBaseObject* base = newWrapper<IZcadBaseObject>(*c().clsid, IID_IZcadBaseObject);
    ZcDbObjectId made;
    HRESULT hr = base->SetObjectId(made, db_->modelSpaceId(), nullptr);
    ZcDbObjectId attached;
    base->GetObjectId(&attached);
    base->Release();
    return std::pair{hr, attached};
  };
  auto expectCreationFailure = [&](const char* what) {
    SCOPED_TRACE(what);
    const std::size_t heap = zcHeapLiveBlocks();
    const auto [hr, attached] = createOne();
    EXPECT_EQ(hr, E_FAIL);
    EXPECT_TRUE(attached.isNull());
    comtest::ErrorInfo info = comtest::takeErrorInfo();
    EXPECT_EQ(info.description, c().creationMessage);
    EXPECT_EQ(info.iid, *c().iid);
    EXPECT_EQ(modelSpace().length(), 1);
    EXPECT_EQ(zcHeapLiveBlocks(), heap);  // no entity left behind
  };
  zchost::setDocumentLockStatus(Zcad::eNotApplicable);
  expectCreationFailure("document lock denied");
  zchost::setDocumentLockStatus(Zcad::eOk);
  zchost::setHostHeapFailing(true);
  expectCreationFailure("no instance");
  zchost::setHostHeapFailing(false);
  zchost::setAppendFailure(Zcad::eOutOfMemory);
  expectCreationFailure("append failed");
  zchost::setAppendFailure(Zcad::eOk);
  {
    ZcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(zcdbOpenObject(model, db_->modelSpaceId(), ZcDb::kForRead), Zcad::eOk);
    expectCreationFailure("owner not opened for write");
    model->close();
  }
  deleteZcRxClass(zcrxFindZcRxClass(c().runtimeClass));
  expectCreationFailure("runtime class not registered");
  // Registered again, the next creation looks the class up again.
  comtest::registerGarmentClasses();
  const auto [hr, attached] = createOne();
  EXPECT_EQ(hr, S_OK);
  EXPECT_EQ(modelSpace().length(), 2);
  withEntity([&](DynamicGridEnt& e) {
    EXPECT_EQ(e.isA(), zcrxFindZcRxClass(c().runtimeClass));
    EXPECT_EQ(e.layer1Visible(), 1);
    EXPECT_EQ(e.layer2Color().colorIndex(), 41);
    EXPECT_EQ(e.basePoint(), ZcGePoint3d(0, 0, 0));
    return 0;
  }, attached);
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
  STDMETHOD_(ULONG, AddRef)() override { return 1; }
  STDMETHOD_(ULONG, Release)() override { return 1; }
  STDMETHOD(GetTypeInfoCount)(UINT*) override { return E_NOTIMPL; }
  STDMETHOD(GetTypeInfo)(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHOD(GetIDsOfNames)(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  STDMETHOD(Invoke)(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }
  STDMETHOD(get_EntityColor)(LONG* value) override {
    resources = AfxGetResourceHandle();
    *value = value_;
    return failRead;
  }
  STDMETHOD(put_EntityColor)(LONG) override { return S_OK; }
  STDMETHOD(get_ColorName)(BSTR* name) override {
    *name = nullptr;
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

TEST_P(Wrapper, ColourPutsRunUnderTheServersModuleStateAndAFailingReadIsAnInvalidArgument) {
  const std::vector<Property> colours = of(Kind::kColor);
  if (colours.empty()) GTEST_SKIP() << "no colour property";
  for (const Property& p : colours) {
    SCOPED_TRACE(u8(p.name));
    RecordingColor client;
    ASSERT_EQ(putByName(wrapper_, p.name, colourVariant(&client)).hr, S_OK);
    EXPECT_EQ(client.resources, server_);  // the server's own resources while it runs
    EXPECT_EQ(AfxGetModuleState(), AfxGetAppModuleState());  // and the caller's state again after
    client.failRead = E_ACCESSDENIED;
    expectFailure(putByName(wrapper_, p.name, colourVariant(&client)), E_ACCESSDENIED, L"Invalid argument.");
    // A value that is no colour of the host is refused as the host refuses it.
    client.failRead = S_OK;
    client.value_ = 0x7F000000;
    expectFailure(putByName(wrapper_, p.name, colourVariant(&client)), E_INVALIDARG, L"Invalid argument.");
    EXPECT_EQ(withEntity([&](DynamicGridEnt& e) { return colorOf(e, p.slot).colorIndex(); }), 256);  // the first put's
  }
}

// A client listening to the wrapper's two event interfaces.
class Listener : public IZcadObjectEvents, public IPropertyNotifySink {
 public:
  STDMETHOD(QueryInterface)(REFIID iid, void** out) override {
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
  STDMETHOD_(ULONG, Release)() override { return --refs; }
  STDMETHOD(Modified)(IZcadObject* object) override {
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

TEST_P(Wrapper, OnlyTheHostsReportOfAChangeNotifiesTheSinks) {
  IConnectionPointContainer* container = as<IConnectionPointContainer>(IID_IConnectionPointContainer);
  Listener listener;
  IConnectionPoint* events = nullptr;
  IConnectionPoint* properties = nullptr;
  DWORD eventsCookie = 0, propertiesCookie = 0;
  ASSERT_EQ(container->FindConnectionPoint(IID_IZcadObjectEvents, &events), S_OK);
  ASSERT_EQ(container->FindConnectionPoint(IID_IPropertyNotifySink, &properties), S_OK);
  ASSERT_EQ(events->Advise(static_cast<IZcadObjectEvents*>(&listener), &eventsCookie), S_OK);
  ASSERT_EQ(properties->Advise(static_cast<IZcadObjectEvents*>(&listener), &propertiesCookie), S_OK);
  CComPtr<IZcadZcCmColor> colour = newColour(3);
  for (const Property& p : c().properties) {  // a put notifies nobody
    if (!p.getOnly) {
      ASSERT_EQ(putSome(wrapper_, p, colour).hr, S_OK) << u8(p.name);
    }
  }
  EXPECT_TRUE(listener.modifiedWith.empty());
  EXPECT_TRUE(listener.changed.empty());
  IZcadBaseObject* base = as<IZcadBaseObject>(IID_IZcadBaseObject);
  ASSERT_EQ(base->OnModified(), S_OK);
  IZcadObject* object = as<IZcadObject>(IID_IZcadObject);
  EXPECT_EQ(listener.modifiedWith, std::vector<IZcadObject*>{object});
  EXPECT_EQ(listener.changed, std::vector<DISPID>{DISPID_UNKNOWN});
  object->Release();
  base->Release();
  events->Unadvise(eventsCookie);
  properties->Unadvise(propertiesCookie);
  events->Release();
  properties->Release();
  container->Release();
  EXPECT_EQ(listener.refs, 0u);
}

INSTANTIATE_TEST_SUITE_P(All, Wrapper, testing::ValuesIn(comtest::allWrapperCases()), caseName);

// ---------------------------------------------------------------------------
// The typed accessors of the dual interfaces.

template <class I>
concept HasPutTB = requires(I* i) { i->put_TB(1.0); };
template <class I>
concept HasPutHTx = requires(I* i) { i->put_HTx(1.0); };
template <class I>
concept HasPutZW = requires(I* i) { i->put_ZW(1.0); };
template <class I>
concept HasVisBack = requires(I* i, VARIANT_BOOL* b) { i->get_VisBack(b); };
template <class I>
concept HasBackColor = requires(I* i, IZcadZcCmColor** c) { i->get_BackColor(c); };

static_assert(!HasPutTB<IBaseSkirtKowalczykEntity> && !HasPutHTx<IBaseSkirtKowalczykEntity>,
              "the Kowalczyk skirt's derived values have no put");
static_assert(HasPutZW<IBaseSkirtKowalczykEntity>);
static_assert(!HasVisBack<IFullCircleSkirtEntity> && !HasBackColor<IHalfCircleSkirtEntity>,
              "the full and half circle skirts have two layers");
static_assert(HasVisBack<IQuarterCircleSkirtEntity> && HasBackColor<IBellSkirtEntity>);

class DualInterfaces : public comtest::ServerTest {
 protected:
  template <class I>
  I* created(REFCLSID clsid, REFIID iid) {
    IZcadBaseObject* base = newWrapper<IZcadBaseObject>(clsid, IID_IZcadBaseObject);
    ZcDbObjectId none;
    EXPECT_EQ(base->SetObjectId(none, db_->modelSpaceId(), nullptr), S_OK);
    base->GetObjectId(&id_);
    I* dual = nullptr;
    EXPECT_EQ(base->QueryInterface(iid, reinterpret_cast<void**>(&dual)), S_OK);
    base->Release();
    return dual;
  }
  double measurement(const wchar_t* key) {
    DynamicGridEnt* e = nullptr;
    EXPECT_EQ(zcdbOpenObject(e, id_, ZcDb::kForRead), Zcad::eOk);
    const double value = e->measurementValue(key);
    e->close();
    return value;
  }
  // A wrapper of the class on the object, through IDispatch.
  IDispatch* dispatchOn(REFCLSID clsid, ZcDbObjectId id) {
    IZcadBaseObject* base = newWrapper<IZcadBaseObject>(clsid, IID_IZcadBaseObject);
    EXPECT_EQ(base->SetObjectId(id, ZcDbObjectId::kNull, nullptr), S_OK);
    IDispatch* dispatch = nullptr;
    base->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch));
    base->Release();
    return dispatch;
  }
  ZcDbObjectId id_;
};

TEST_F(DualInterfaces, TheTypedAccessorsReachTheSameKeysAndSlots) {
  IBananaSkirtEntity* banana = created<IBananaSkirtEntity>(CLSID_BananaSkirtEntity, IID_IBananaSkirtEntity);
  ASSERT_EQ(banana->put_DS(12.5), S_OK);
  double value = 0;
  ASSERT_EQ(banana->get_DS(&value), S_OK);
  EXPECT_EQ(value, 12.5);
  EXPECT_EQ(measurement(L"DS."), 12.5);
  EXPECT_EQ(banana->get_DS(nullptr), E_POINTER);
  banana->Release();

  IApuzoSkirtEntity* apuzo = created<IApuzoSkirtEntity>(CLSID_ApuzoSkirtEntity, IID_IApuzoSkirtEntity);
  ASSERT_EQ(apuzo->put_DpD1p(4.25), S_OK);
  ASSERT_EQ(apuzo->put_DD1(9.5), S_OK);
  EXPECT_EQ(measurement(L"D'D1'"), 4.25);
  EXPECT_EQ(measurement(L"DD1"), 9.5);
  apuzo->Release();

  IBaseSkirtKowalczykEntity* kowalczyk =
      created<IBaseSkirtKowalczykEntity>(CLSID_BaseSkirtKowalczykEntity, IID_IBaseSkirtKowalczykEntity);
  ASSERT_EQ(kowalczyk->put_ZW(1680), S_OK);
  EXPECT_EQ(measurement(L"ZW"), 1680);
  EXPECT_EQ(measurement(L"ZWo"), 0.0);
  EXPECT_EQ(kowalczyk->get_HTy(&value), S_OK);
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(kowalczyk->get_TB(nullptr), E_POINTER);
  kowalczyk->Release();

  IBellSkirtEntity* bell = created<IBellSkirtEntity>(CLSID_BellSkirtEntity, IID_IBellSkirtEntity);
  IZcadZcCmColor* wedge = nullptr;
  ASSERT_EQ(bell->get_Wedge4Color(&wedge), S_OK);
  LONG index = 0;
  wedge->get_ColorIndex(&index);
  EXPECT_EQ(index, 140);
  wedge->put_ColorIndex(9);
  ASSERT_EQ(bell->put_Wedge2Color(wedge), S_OK);
  EXPECT_EQ(wedge->Release(), 0u);
  Skirt_Bell* entity = nullptr;
  ASSERT_EQ(zcdbOpenObject(entity, id_, ZcDb::kForRead), Zcad::eOk);
  EXPECT_EQ(entity->wedge2Color().colorIndex(), 9);
  EXPECT_EQ(entity->wedge4Color().colorIndex(), 140);
  entity->close();
  EXPECT_EQ(bell->put_Wedge2Color(nullptr), E_POINTER);
  EXPECT_EQ(bell->get_Wedge2Color(nullptr), E_POINTER);
  bell->Release();

  IBaseSkirt_Entity* base = created<IBaseSkirt_Entity>(CLSID_BaseSkirt_Entity, IID_IBaseSkirt_Entity);
  VARIANT_BOOL flag = VARIANT_FALSE;
  ASSERT_EQ(base->get_Flag(&flag), S_OK);
  EXPECT_EQ(flag, VARIANT_TRUE);
  EXPECT_EQ(base->get_Flag(nullptr), E_POINTER);
  ASSERT_EQ(base->put_ZWo(170.0), S_OK);  // the placeholder calculator keeps nothing
  ASSERT_EQ(base->get_ZWo(&value), S_OK);
  EXPECT_EQ(value, 0.0);
  base->Release();
}

// The base skirt's custom control of property 12: the ProgID the registry
// holds for the host's text control.
TEST_F(DualInterfaces, TheBaseSkirtNamesTheHostsTextControlForProperty12Only) {
  IZcPiPropertyDisplay* display = created<IZcPiPropertyDisplay>(CLSID_BaseSkirt_Entity, IID_IZcPiPropertyDisplay);
  VARIANT twelve;
  VariantInit(&twelve);
  twelve.vt = VT_I4;
  twelve.lVal = 12;
  BSTR progId = reinterpret_cast<BSTR>(1);
  EXPECT_EQ(display->GetCustomPropertyCtrl(twelve, 0, &progId), REGDB_E_CLASSNOTREG);  // none registered
  const std::wstring key = L"Software\\Classes\\CLSID\\" + comtest::guidText(CLSID_ZcPiPropertyEditText) + L"\\ProgID";
  HKEY created = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &created, nullptr),
            ERROR_SUCCESS);
  const std::wstring text = L"ZcPi.TextControl.1";
  RegSetValueExW(created, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(created);
  ASSERT_EQ(display->GetCustomPropertyCtrl(twelve, 0, &progId), S_OK);
  EXPECT_EQ(std::wstring(progId), text);
  SysFreeString(progId);
  twelve.lVal = 3;
  EXPECT_EQ(display->GetCustomPropertyCtrl(twelve, 0, &progId), E_NOTIMPL);
  IUnknown* icon = nullptr;
  DWORD colour = 0, height = 0;
  long weight = 0;
  VARIANT_BOOL full = VARIANT_FALSE;
  EXPECT_EQ(display->GetPropertyIcon(twelve, &icon), E_NOTIMPL);
  EXPECT_EQ(display->GetPropTextColor(twelve, &colour), E_NOTIMPL);
  EXPECT_EQ(display->IsFullView(twelve, &full, &height), E_NOTIMPL);
  EXPECT_EQ(display->GetPropertyWeight(twelve, &weight), E_NOTIMPL);
  display->Release();
}

// The leggings' shrink: a percent to the client, a fraction in the entity.
TEST_F(DualInterfaces, TheLeggingsShrinkIsShownInPercentAndKeptAsAFraction) {
  ITrousersLegginsEntity* leggins =
      created<ITrousersLegginsEntity>(CLSID_TrousersLegginsEntity, IID_ITrousersLegginsEntity);
  for (const auto& [given, kept, read] : {std::tuple{10.0, 0.1, 10.0}, std::tuple{7.0, 0.07, 7.000000000000001}}) {
    ASSERT_EQ(leggins->put_Shrink(given), S_OK);
    EXPECT_EQ(measurement(L"Shrink"), kept);
    double back = 0;
    ASSERT_EQ(leggins->get_Shrink(&back), S_OK);
    EXPECT_EQ(back, read);
  }
  // No range: zero, negative values and values above 100 pass.
  for (double given : {0.0, -5.0, 250.0}) {
    ASSERT_EQ(leggins->put_Shrink(given), S_OK);
    EXPECT_EQ(measurement(L"Shrink"), given / 100.0);
  }
  EXPECT_EQ(leggins->get_Shrink(nullptr), E_POINTER);
  leggins->Release();
  ITrousersLegginsEntity* unattached =
      newWrapper<ITrousersLegginsEntity>(CLSID_TrousersLegginsEntity, IID_ITrousersLegginsEntity);
  double untouched = 42;
  EXPECT_EQ(unattached->get_Shrink(&untouched), E_FAIL);
  EXPECT_EQ(untouched, 42);  // nothing written
  EXPECT_EQ(comtest::takeErrorInfo().description, L"Failed to open object.");
  EXPECT_EQ(unattached->put_Shrink(5), E_FAIL);
  EXPECT_EQ(comtest::takeErrorInfo().description, L"Failed to open object.");
  unattached->Release();
}

// The sleeve pair of the base blouse opens the entity as a base blouse, and
// its get says why it failed.
TEST_F(DualInterfaces, TheSleeveOpensOnlyItsOwnGarmentAndItsGetSaysWhyItFailed) {
  IBlouseBaseEntity* blouse = created<IBlouseBaseEntity>(CLSID_BlouseBaseEntity, IID_IBlouseBaseEntity);
  // A base blouse's wrapper on a simple blouse: the layers open (any grid
  // entity does), the sleeve does not (not a base blouse).
  const auto [made, simpleId] = createThrough(CLSID_BlouseSimpleEntity);
  ASSERT_EQ(made, S_OK);
  IDispatch* simple = dispatchOn(CLSID_BlouseBaseEntity, simpleId);
  VARIANT value;
  EXPECT_EQ(getByName(simple, L"VisConstruction", &value).hr, S_OK);
  expectFailure(getByName(simple, L"VisSleeve", &value), E_FAIL, L"Failed to open object.");
  expectFailure(getByName(simple, L"SleeveColor", &value), E_FAIL, L"Failed to open object.");
  expectFailure(putByName(simple, L"VisSleeve", boolean(VARIANT_TRUE)), E_FAIL, L"");
  simple->Release();

  // The document lock denied: the sleeve's get fails with its message, the
  // layers' gets still read, every put fails bare.
  zchost::setDocumentLockStatus(Zcad::eNotApplicable);
  VARIANT_BOOL flag = VARIANT_FALSE;
  EXPECT_EQ(blouse->get_VisSleeve(&flag), E_FAIL);
  comtest::ErrorInfo info = comtest::takeErrorInfo();
  EXPECT_EQ(info.description, L"Failed to open object.");
  EXPECT_EQ(info.iid, IID_IBlouseBaseEntity);
  EXPECT_EQ(blouse->get_VisFront(&flag), S_OK);
  EXPECT_EQ(blouse->put_VisSleeve(VARIANT_FALSE), E_FAIL);
  EXPECT_FALSE(comtest::takeErrorInfo().present);
  IZcadZcCmColor* colour = nullptr;
  EXPECT_EQ(blouse->get_SleeveColor(&colour), E_FAIL);
  EXPECT_EQ(comtest::takeErrorInfo().description, L"Failed to open object.");
  zchost::setDocumentLockStatus(Zcad::eOk);
  BlouseBase* entity = nullptr;
  ASSERT_EQ(zcdbOpenObject(entity, id_, ZcDb::kForRead), Zcad::eOk);
  EXPECT_EQ(entity->layer4Visible(), 1);
  entity->close();
  EXPECT_EQ(blouse->get_VisSleeve(nullptr), E_POINTER);
  EXPECT_EQ(blouse->get_SleeveColor(nullptr), E_POINTER);
  EXPECT_EQ(blouse->put_SleeveColor(nullptr), E_POINTER);
  EXPECT_EQ(zchost::documentLocksHeld(), 0);
  blouse->Release();
}

}  // namespace
