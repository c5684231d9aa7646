// The plug-in's garments as the host sees them: every garment class of the
// plug-in's class table (a built class that is no other class's parent), each
// made by its registered class and measured as a drawing would measure it.
//
// A garment is given its measurements the way a drawing that holds only its
// base point gives them (examples/skirts.dxf): its own DXF data cut after the
// base point is read back into it, so its reader starts from the defaults of
// its settings-file section (served by the benchmarks' provider). A garment
// without a section takes the values the skirt table gives it inline. New
// garment classes join when their rows of the class table are built.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "class_table.h"
#include "dynamic_grid.h"
#include "grid_calculator.h"
#include "skirt_fixtures.h"
#include "zcdb.h"

namespace hostbench {

struct Garment {
  const GridClassRow* row;
  std::string label;  // the class name
};

// Registers every built class of the table (the skirts' provider installed
// first), once; the garments, in table order.
inline const std::vector<Garment>& garments() {
  static const std::vector<Garment> list = [] {
    skirtbench::prepareHost();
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

// The inline values of the skirt table for the garment of that class name
// (the garments without a settings-file section); none for the others.
inline std::span<const skirtbench::Value> inlineValuesOf(const ZcRxClass* cls) {
  for (const skirtbench::SkirtKind& skirt : skirtbench::kSkirts) {
    if (skirt.rxInit() == cls) return skirt.inlineValues;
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
  for (const skirtbench::Value& v : inlineValuesOf(cls)) grid->setMeasurement(v.key, v.value);
  static_cast<DynamicGrid*>(grid)->setBasePoint(base);
  return grid;
}

// A drawing of count garments in model space, the garments in turn, laid out
// in rows of 50 so that no two grids overlap. Null when a garment cannot be
// made or added.
inline std::unique_ptr<ZcDbDatabase> garmentDrawing(const std::vector<const Garment*>& kinds, std::size_t count) {
  auto database = std::make_unique<ZcDbDatabase>(true);
  ZcDbBlockTableRecord* model = nullptr;
  if (kinds.empty() || zcdbOpenObject(model, database->modelSpaceId(), ZcDb::kForWrite) != Zcad::eOk) return nullptr;
  for (std::size_t i = 0; i < count; ++i) {
    const ZcGePoint3d base(2000.0 * static_cast<double>(i % 50), -1500.0 * static_cast<double>(i / 50), 0.0);
    DynamicGridEnt* grid = measuredGarment(*kinds[i % kinds.size()], base);
    if (!grid) {
      model->close();
      return nullptr;
    }
    grid->setDatabaseDefaults(database.get());
    if (model->appendZcDbEntity(grid) != Zcad::eOk) {
      delete grid;
      model->close();
      return nullptr;
    }
    grid->close();
  }
  model->close();
  return database;
}

}  // namespace hostbench
