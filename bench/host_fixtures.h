// The plug-in's garments as the host sees them: every garment class of the
// plug-in's class table (a built class that is no other class's parent), each
// made by its registered class and measured as a drawing would measure it.
//
// A garment is given its measurements the way a drawing that holds only its
// base point gives them (examples/skirts.dxf): its own DXF data cut after the
// base point is read back into it, so its reader starts from the defaults of
// its settings-file section (from whatever defaults provider is installed). A
// garment without a section takes values given here inline. New garment
// classes join when their rows of the class table are built.
//
// The benchmarks and the allocation tests share this header.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "class_table.h"
#include "dynamic_grid.h"
#include "grid_calculator.h"
#include "zcdb.h"

namespace hostbench {

struct Garment {
  const GridClassRow* row;
  std::string label;  // the class name
};

// Registers every built class of the table, once; the garments, in table order.
inline const std::vector<Garment>& garments() {
  static const std::vector<Garment> list = [] {
    initAllGridClasses();
    zcrxBuildClassHierarchy();
    std::vector<Garment> found;
    const auto table = gridClassTable();
    for (const GridClassRow& row : table) {
      if (!row.ops.built()) continue;
      bool parent = false;
      for (const GridClassRow& other : table) parent = parent || std::wstring(other.parentName) == row.className;
      if (!parent) found.push_back({&row, zchost::toUtf8(row.className)});
    }
    return found;
  }();
  return list;
}

// One measurement given inline.
struct Value {
  const wchar_t* key;
  double value;
};

// The values of the garments without a settings-file section (the circle
// skirts: a 700 mm waist with 10 mm allowance, a 600 mm skirt); none for the
// others.
inline std::span<const Value> inlineValuesOf(const wchar_t* className) {
  static constexpr Value kCircle[] = {{L"ot", 700.0}, {L"DS", 600.0}, {L"dk", 10.0}};
  for (const wchar_t* circle : {L"FullCircle_Skirt", L"HalfCircle_Skirt", L"QuarterCircle_Skirt"}) {
    if (std::wstring(className) == circle) return kCircle;
  }
  return {};
}

// A garment of the row's class, made by its registered class and measured as
// described above, at the base point; not in a database. Null when the class
// makes no grid entity.
inline DynamicGridEnt* measuredGarment(const Garment& garment, const ZcGePoint3d& base) {
  ZcRxClass* cls = garment.row->ops.desc();
  ZcRxObject* made = cls ? cls->create() : nullptr;
  auto* grid = made && made->isKindOf(DynamicGridEnt::desc()) ? static_cast<DynamicGridEnt*>(made) : nullptr;
  if (!grid) {
    delete made;
    return nullptr;
  }
  ZcDbDxfFiler filer;
  grid->dxfOutFields(&filer);
  std::vector<ZcDbDxfItem>& items = filer.items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].code == ZcDb::kDxfXCoord) {
      items.resize(i + 1);
      break;
    }
  }
  filer.rewind();
  grid->dxfInFields(&filer);
  for (const Value& v : inlineValuesOf(garment.row->className)) grid->setMeasurement(v.key, v.value);
  static_cast<DynamicGrid*>(grid)->setBasePoint(base);
  return grid;
}

// A drawing of count grids in model space, made by make(i, base) for the
// i-th, laid out in rows of 50 so that no two grids overlap. Null when a grid
// cannot be made or added.
template <typename Make>
std::unique_ptr<ZcDbDatabase> laidOutDrawing(std::size_t count, Make make) {
  auto database = std::make_unique<ZcDbDatabase>(true);
  ZcDbBlockTableRecord* model = nullptr;
  if (zcdbOpenObject(model, database->modelSpaceId(), ZcDb::kForWrite) != Zcad::eOk) return nullptr;
  for (std::size_t i = 0; i < count; ++i) {
    const ZcGePoint3d base(2000.0 * static_cast<double>(i % 50), -1500.0 * static_cast<double>(i / 50), 0.0);
    DynamicGridEnt* grid = make(i, base);
    if (grid) grid->setDatabaseDefaults(database.get());
    if (!grid || model->appendZcDbEntity(grid) != Zcad::eOk) {
      delete grid;
      model->close();
      return nullptr;
    }
    grid->close();
  }
  model->close();
  return database;
}

// A drawing of count garments, the garments in turn.
inline std::unique_ptr<ZcDbDatabase> garmentDrawing(const std::vector<const Garment*>& kinds, std::size_t count) {
  if (kinds.empty()) return nullptr;
  return laidOutDrawing(count, [&](std::size_t i, const ZcGePoint3d& base) {
    return measuredGarment(*kinds[i % kinds.size()], base);
  });
}

}  // namespace hostbench
