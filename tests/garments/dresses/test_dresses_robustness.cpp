// The dress base and the shirt base over any measurement set: each key
// alone, every key 0, and hostile sets (huge, negative, NaN, infinity) draw
// and explode into finite points or nothing, and every call returns.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "dress_base.h"
#include "dresses_test_support.h"
#include "shirt_base.h"

namespace {

struct TopGarment {
  const char* label;
  std::function<std::unique_ptr<DynamicGridEnt>()> make;
  std::span<const wchar_t* const> (*keys)();
  const std::vector<garmenttest::KeyValue>* standard;
};

const TopGarment kGarments[] = {
    {"DressBase", [] { return std::make_unique<DressBase>(); }, &DressBase::filingKeys, &dressestest::kStandardDress},
    {"ShirtBase", [] { return std::make_unique<ShirtBase>(); }, &ShirtBase::filingKeys, &dressestest::kStandardShirt},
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
// and explodes: every point drawn, and every point the exploded entities draw, is finite.
void expectFiniteDrawing(const TopGarment& g, const std::vector<garmenttest::KeyValue>& values, const std::string& what) {
  SCOPED_TRACE(std::string(g.label) + ": " + what);
  auto garment = g.make();
  for (const auto& [key, value] : values) garment->setMeasurement(key, value);
  const dressestest::Drawn drawn = dressestest::drawAndExplode(*garment);
  EXPECT_TRUE(dressestest::allFinite(drawn.world));
  EXPECT_TRUE(dressestest::allFinite(drawn.exploded));
}

}  // namespace

TEST(DressesRobustness, EachKeyAloneDrawsFinitePoints) {
  for (const TopGarment& g : kGarments) {
    for (const auto& [key, value] : *g.standard) expectFiniteDrawing(g, {{key, value}}, narrow(key));
  }
}

TEST(DressesRobustness, EveryKeyZeroDrawsFinitePoints) {
  for (const TopGarment& g : kGarments) {
    std::vector<garmenttest::KeyValue> zeros;
    for (const wchar_t* key : g.keys()) zeros.emplace_back(key, 0.0);
    expectFiniteDrawing(g, zeros, "every key 0");
  }
}

TEST(DressesRobustness, HostileSetsDrawFinitePointsOrNothing) {
  for (const TopGarment& g : kGarments) {
    for (const double hostile : {1e12, -1e12, -920.0, kNaN, kInfinity, -kInfinity, 1e300}) {
      const std::string what = std::to_string(hostile);
      std::vector<garmenttest::KeyValue> all;
      for (const wchar_t* key : g.keys()) all.emplace_back(key, hostile);
      expectFiniteDrawing(g, all, "every key " + what);
      // One hostile key in the standard size, for every key.
      for (std::size_t i = 0; i < g.standard->size(); ++i) {
        std::vector<garmenttest::KeyValue> one = *g.standard;
        one[i].second = hostile;
        expectFiniteDrawing(g, one, narrow(one[i].first) + " " + what);
      }
    }
  }
}
