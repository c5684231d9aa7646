// The dress base and the shirt base over hostile sets, beyond what every
// garment goes through (test_garment_robustness.cpp): each hostile value
// (huge, negative, NaN, infinity) at every key of the standard size, every
// key at the values that test does not use, and the sleeve searches, which
// open, draw and save promptly whatever huge or endless value their inputs
// get. Every drawn and exploded point is finite, and every call returns.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "dress_base.h"
#include "dresses_test_support.h"
#include "garment_test_support.h"
#include "shirt_base.h"
#include "zcdb.h"

namespace {

struct TopGarment {
  const char* label;
  std::function<std::unique_ptr<DynamicGridEnt>()> make;
  std::span<const wchar_t* const> (*keys)();
  const std::vector<garmenttest::KeyValue>* standard;
  // The inputs of the sleeve's stepped search and of the lengths it reads.
  std::vector<const wchar_t*> searchInputs;
};

const TopGarment kGarments[] = {
    {"DressBase", [] { return std::make_unique<DressBase>(); }, &DressBase::filingKeys, &dressestest::kStandardDress,
     {L"opx", L"_dt37", L"_dt36", L"dKopx", L"_dt33"}},
    {"ShirtBase", [] { return std::make_unique<ShirtBase>(); }, &ShirtBase::filingKeys, &dressestest::kStandardShirt,
     {L"opx", L"_dt35", L"_dt42", L"dKopx", L"_dt20"}},
};

// The key in plain characters, for the trace.
std::string narrow(const wchar_t* key) {
  std::string text;
  for (; *key; ++key) text += static_cast<char>(*key);
  return text;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Sets the values one at a time (as an automation client does), then draws
// and explodes: every point drawn and every point exploded is finite.
void expectFiniteDrawing(const TopGarment& g, const std::vector<garmenttest::KeyValue>& values,
                         const std::string& what) {
  SCOPED_TRACE(std::string(g.label) + ": " + what);
  auto garment = g.make();
  for (const auto& [key, value] : values) garment->setMeasurement(key, value);
  EXPECT_TRUE(garmenttest::drawsAndExplodesOnlyFinite(*garment));
}

}  // namespace

TEST(DressesRobustness, EachHostileValueAtEveryKeyOfTheStandardSizeDrawsFinitePointsOrNothing) {
  for (const TopGarment& g : kGarments) {
    for (const double hostile : {1e12, -1e12, -920.0, kNaN, kInfinity, -kInfinity, 1e300}) {
      const std::string what = std::to_string(hostile);
      for (std::size_t i = 0; i < g.standard->size(); ++i) {
        std::vector<garmenttest::KeyValue> one = *g.standard;
        one[i].second = hostile;
        expectFiniteDrawing(g, one, narrow(one[i].first) + " " + what);
      }
    }
  }
}

TEST(DressesRobustness, EveryKeyHugeOrNegativeDrawsFinitePointsOrNothing) {
  for (const TopGarment& g : kGarments) {
    for (const double hostile : {1e12, -1e12, -920.0}) {
      std::vector<garmenttest::KeyValue> all;
      for (const wchar_t* key : g.keys()) all.emplace_back(key, hostile);
      expectFiniteDrawing(g, all, "every key " + std::to_string(hostile));
    }
  }
}

// The sleeve's search is bounded and makes no trial for a target that is not
// a finite number: the drawing opens, draws and saves promptly.
TEST(DressesRobustness, HugeOrInfiniteSleeveInputsOpenDrawAndSavePromptly) {
  for (const TopGarment& g : kGarments) {
    for (const double huge : {1e12, kInfinity}) {
      for (const wchar_t* key : g.searchInputs) {
        SCOPED_TRACE(std::string(g.label) + ": " + narrow(key) + " " + std::to_string(huge));
        const auto started = std::chrono::steady_clock::now();
        auto source = g.make();
        source->setMeasurements(dressestest::setOf(*g.standard));
        source->setMeasurement(key, huge);
        ZcDbDxfFiler saved;
        ASSERT_EQ(source->dxfOutFields(&saved), Zcad::eOk);
        saved.rewind();
        auto opened = g.make();
        EXPECT_EQ(opened->dxfInFields(&saved), Zcad::eOk);
        EXPECT_TRUE(garmenttest::drawsAndExplodesOnlyFinite(*opened));
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
      }
    }
  }
}
