// What the skirt tests share: section defaults installed for a test, filing
// an entity out and reading it back in either format, and the primitives a
// world draw or an explode produced, counted by kind.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "garment_filing.h"
#include "measurements.h"
#include "zcdb.h"
#include "zcdbents.h"
#include "zcgi.h"

namespace skirttest {

// Installs the given defaults for the named settings-file sections while it
// lives (every other section is empty); the provider installed before comes
// back at the end.
class ScopedSectionDefaults {
 public:
  explicit ScopedSectionDefaults(std::map<std::wstring, Measurements> sections) {
    installed() = std::move(sections);
    previous_ = setDefaultsProvider(&provide);
  }
  ScopedSectionDefaults(const wchar_t* section, Measurements defaults)
      : ScopedSectionDefaults(std::map<std::wstring, Measurements>{{section, std::move(defaults)}}) {}
  ~ScopedSectionDefaults() {
    setDefaultsProvider(previous_);
    installed().clear();
  }
  ScopedSectionDefaults(const ScopedSectionDefaults&) = delete;
  ScopedSectionDefaults& operator=(const ScopedSectionDefaults&) = delete;

 private:
  static std::map<std::wstring, Measurements>& installed() {
    static std::map<std::wstring, Measurements> sections;
    return sections;
  }
  static Measurements provide(const wchar_t* section) {
    const auto found = installed().find(section ? section : L"");
    return found == installed().end() ? Measurements() : found->second;
  }
  DefaultsProvider previous_ = nullptr;
};

enum class Format { kDwg, kDxf };

inline const char* formatName(Format format) { return format == Format::kDwg ? "Dwg" : "Dxf"; }

// Files one entity out in the format and reads the data into another.
// Answers the reader's status.
inline Zcad::ErrorStatus fileInto(Format format, const ZcDbEntity& from, ZcDbEntity& into) {
  if (format == Format::kDwg) {
    ZcDbDwgFiler filer;
    EXPECT_EQ(from.dwgOutFields(&filer), Zcad::eOk);
    filer.rewind();
    return into.dwgInFields(&filer);
  }
  ZcDbDxfFiler filer;
  EXPECT_EQ(from.dxfOutFields(&filer), Zcad::eOk);
  filer.rewind();
  return into.dxfInFields(&filer);
}

// The DXF items an entity writes.
inline std::vector<ZcDbDxfItem> dxfItemsOf(const ZcDbEntity& entity) {
  ZcDbDxfFiler filer;
  EXPECT_EQ(entity.dxfOutFields(&filer), Zcad::eOk);
  return filer.items();
}

// Primitives counted by kind.
struct Counts {
  int lines = 0;    // polylines
  int arcs = 0;
  int circles = 0;
  int splines = 0;
  int ellipses = 0;
  int texts = 0;
  int total() const { return lines + arcs + circles + splines + ellipses + texts; }
  bool operator==(const Counts&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Counts& c) {
  return out << "{lines " << c.lines << ", arcs " << c.arcs << ", circles " << c.circles << ", splines " << c.splines
             << ", ellipses " << c.ellipses << ", texts " << c.texts << "}";
}

// What a world draw received.
inline Counts countsOf(const ZcGiRecordingWorldDraw& draw) {
  using Kind = ZcGiRecordedPrimitive::Kind;
  Counts counts;
  for (const ZcGiRecordedPrimitive& p : draw.primitives()) {
    switch (p.kind) {
      case Kind::kPolyline: ++counts.lines; break;
      case Kind::kCircle: ++counts.circles; break;
      case Kind::kArc3Points:
      case Kind::kArcCenter: ++counts.arcs; break;
      case Kind::kText: ++counts.texts; break;
    }
  }
  return counts;
}

// Draws the entity into a fresh recording world draw and counts what it got.
inline Counts drawnBy(ZcDbEntity& entity) {
  ZcGiRecordingWorldDraw draw;
  EXPECT_TRUE(entity.worldDraw(&draw));
  return countsOf(draw);
}

// Explodes the entity, counts the created entities by kind and deletes them.
// The status of the explode goes to status when given.
inline Counts explodedBy(const ZcDbEntity& entity, Zcad::ErrorStatus* status = nullptr) {
  ZcDbVoidPtrArray exploded;
  const Zcad::ErrorStatus es = entity.explode(exploded);
  if (status) *status = es;
  Counts counts;
  for (void* item : exploded) {
    auto* created = static_cast<ZcDbEntity*>(item);
    if (ZcDbPolyline::cast(created) || ZcDbLine::cast(created)) ++counts.lines;
    else if (ZcDbArc::cast(created)) ++counts.arcs;
    else if (ZcDbCircle::cast(created)) ++counts.circles;
    else if (ZcDbSpline::cast(created)) ++counts.splines;
    else if (ZcDbEllipse::cast(created)) ++counts.ellipses;
    else if (ZcDbMText::cast(created) || ZcDbText::cast(created)) ++counts.texts;
    delete created;
  }
  return counts;
}

}  // namespace skirttest
