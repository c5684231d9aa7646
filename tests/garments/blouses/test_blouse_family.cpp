// The base and simple blouses in the family tests (garment_family.h): one
// row per blouse, over the tops' family row.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "blouse.h"
#include "blouse_base.h"
#include "blouse_simple.h"
#include "garment_family.h"
#include "garment_test_support.h"
#include "top_family.h"
#include "zcgi.h"

namespace {

const std::vector<const wchar_t*> kBlouseBaseKeys = {
    L"ZWo",   L"ot",    L"obt",   L"opx",   L"SyTy",  L"SySvXp", L"SySvXpTp", L"os",    L"DB",    L"SZP",   L"SZT",
    L"SWB",   L"ZPD",   L"ZTG",   L"ZTD",   L"RvNv",  L"dKopx",  L"dKobt",    L"dKpp",  L"dK1",   L"dK3",   L"dK4",
    L"dK5",   L"_dt1",  L"_dt2",  L"_dt3",  L"_dt4",  L"_dt5",   L"_dt6",     L"_dt7",  L"_dt8",  L"_dt9",  L"_dt10",
    L"_dt11", L"_dt12", L"_dt13", L"_dt14", L"_dt15", L"_dt16",  L"_dt17",    L"_dt18", L"_dt19", L"_dt20", L"_dt21",
    L"_dt22", L"_dt23", L"_dt24", L"_dt25", L"_dt26", L"_dt27",  L"_dt28",    L"_dt29", L"_dt30"};

const std::vector<const wchar_t*> kBlouseSimpleKeys = {
    L"ZWo",   L"opx",   L"ot",    L"obt",   L"RvRv",  L"RX1",   L"RvN",   L"SDR",   L"dK1",   L"dK2",   L"dK3",
    L"dK4",   L"_dt1",  L"_dt2",  L"_dt3",  L"_dt4",  L"_dt5",  L"_dt6",  L"_dt7",  L"_dt8",  L"_dt9",  L"_dt10",
    L"_dt11", L"_dt12", L"_dt13", L"_dt14", L"_dt15", L"_dt16", L"_dt17", L"_dt18", L"_dt19", L"_dt20", L"_dt21",
    L"_dt22", L"_dt23", L"_dt24", L"_dt25", L"_dt26", L"_dt27", L"_dt28", L"_dt29", L"_dt30"};

// Values of the standard size (millimetres): the body and ease measures,
// then the design parameters the garment's construction needs (0 for the
// others).
std::map<std::wstring, double> blouseValues(std::initializer_list<std::pair<const std::wstring, double>> design) {
  std::map<std::wstring, double> values = {
      {L"opx", 920},  {L"SyTy", 410}, {L"SySvXp", 340}, {L"SySvXpTp", 520}, {L"os", 350},   {L"DB", 620},
      {L"SZP", 30},   {L"SZT", 30},   {L"SWB", 15},     {L"ZPD", 100},      {L"ZTG", 150},  {L"ZTD", 120},
      {L"RvNv", 600}, {L"RvN", 600},  {L"RvRv", 400},   {L"RX1", 30},       {L"SDR", 150},  {L"dKopx", 40},
      {L"dKobt", 20}, {L"dKpp", 20},  {L"dK2", 40},     {L"dK4", 20},       {L"dK5", 30}};
  for (int i = 1; i <= 30; ++i) values[L"_dt" + std::to_wstring(i)] = 0.0;
  for (const auto& [key, value] : design) values[key] = value;
  return values;
}

const GarmentRow kBlouses[] = {
    garmentRow<BlouseBase>({.label = "BlouseBase",
                            .family = &kTopFamily,
                            .name = L"BlouseBase",
                            .dxfName = L"BLOUSEBASE",
                            .progId = L"BlouseBase.Entity",
                            .nameString = L"BlouseBase",
                            .section = L"BlouseBase-PiskorskaParafianowicz",
                            .keys = kBlouseBaseKeys,
                            .listed = {kBlouseBaseKeys.begin(), kBlouseBaseKeys.begin() + 23},
                            .typical = blouseValues({{L"dK1", 10}, {L"dK3", 10}, {L"_dt3", 10}, {L"_dt4", 50},
                                                     {L"_dt5", -30}, {L"_dt6", -20}, {L"_dt8", 20}, {L"_dt9", 20},
                                                     {L"_dt26", 20}, {L"_dt27", 100}}),
                            .oneValueDrawsAll = false,
                            .make = &makeBlouseBase}),
    // "ZWo" alone leaves the sleeve cap unbuildable: the simple blouse draws
    // nothing until more of its values are set.
    garmentRow<BlouseSimple>({.label = "BlouseSimple",
                              .family = &kTopFamily,
                              .name = L"BlouseSimple",
                              .dxfName = L"BLOUSESIMPLE",
                              .progId = L"BlouseSimple.Entity",
                              .nameString = L"BlouseSimple",
                              .section = L"BlouseSimple-Kowalczyk",
                              .keys = kBlouseSimpleKeys,
                              .listed = {kBlouseSimpleKeys.begin(), kBlouseSimpleKeys.begin() + 12},
                              .typical = blouseValues({{L"dK1", 20}, {L"dK3", 150}, {L"_dt4", 10}, {L"_dt5", 20},
                                                       {L"_dt6", 20}, {L"_dt9", 15}, {L"_dt11", 15}, {L"_dt15", 10},
                                                       {L"_dt22", 30}, {L"_dt25", 20}, {L"_dt26", 20},
                                                       {L"_dt29", 5}}),
                              .oneValueDrawsAll = false,
                              .firstValueDraws = false,
                              .make = &makeBlouseSimple}),
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Blouses, GarmentFamily, ::testing::ValuesIn(kBlouses), garmentLabel);

// The fourth (sleeve) layer of both tops, called through their common layer
// base in the order the automation server reaches them: colour get, colour
// set, flag get, flag set. Each setter records one graphics change.
TEST(FourthLayerTops, OperationsThroughTheLayerBaseInTheirOrder) {
  struct Top {
    const char* label;
    ZcRxObject* (*make)();
    Adesk::UInt16 newColourIndex;  // 256: the host's default colour, by layer
  };
  for (const Top& t : {Top{"BlouseBase", &makeBlouseBase, 11}, Top{"BlouseSimple", &makeBlouseSimple, 256}}) {
    SCOPED_TRACE(t.label);
    std::unique_ptr<ZcRxObject> made(t.make());
    auto* top = dynamic_cast<FourthLayerGrid<Blouse>*>(made.get());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->layer4Color().colorIndex(), t.newColourIndex);
    ZcCmColor colour;
    colour.setRGB(200, 100, 0);
    int changes = top->graphicsModifiedCount();
    top->setLayer4Color(colour);
    EXPECT_EQ(top->graphicsModifiedCount(), changes + 1);
    EXPECT_EQ(top->layer4Color(), colour);
    EXPECT_EQ(top->layer4Visible(), 1);
    changes = top->graphicsModifiedCount();
    top->setLayer4Visible(0);
    EXPECT_EQ(top->graphicsModifiedCount(), changes + 1);
    EXPECT_EQ(top->layer4Visible(), 0);
  }
#if defined(__GNUC__) && !defined(_WIN32)
  // The family adds no virtual operation of its own: the four sit where they
  // sit over the entity base itself.
  const auto slot = [](auto member) {
    std::uintptr_t representation = 0;
    std::memcpy(&representation, &member, sizeof representation);
    return representation;
  };
  EXPECT_EQ(slot(&FourthLayerGrid<Blouse>::layer4Color), slot(&FourthLayerGrid<DynamicGridEnt>::layer4Color));
  EXPECT_EQ(slot(&FourthLayerGrid<Blouse>::setLayer4Visible),
            slot(&FourthLayerGrid<DynamicGridEnt>::setLayer4Visible));
#endif
}

// During the host's proxy-graphics regeneration a top draws the proxy
// picture only (a frame and two lines of text) and answers false: its own
// sketch, sleeve included, is not built.
TEST(FourthLayerTops, ProxyGraphicsAreThePictureOnly) {
  for (ZcRxObject* (*make)() : {&makeBlouseBase, &makeBlouseSimple}) {
    std::unique_ptr<ZcRxObject> made(make());
    auto* top = dynamic_cast<DynamicGridEnt*>(made.get());
    ASSERT_NE(top, nullptr);
    top->setMeasurement(L"ZWo", 1680.0);
    ZcGiRecordingWorldDraw proxy(kZcGiSaveWorldDrawForProxy);
    EXPECT_FALSE(top->worldDraw(&proxy));
    garmenttest::Counts picture;
    picture.lines = 4;
    picture.texts = 2;
    EXPECT_EQ(garmenttest::countsOf(proxy), picture) << top->isA()->name();
  }
}
