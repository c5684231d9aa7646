// The plug-in's garments as the host sees them: every garment class of the
// plug-in's class table (a built class that is no other class's parent), each
// made by its registered class and measured as a drawing would measure it.
//
// A garment is given the measurements the garments' table of the benchmarks
// gives it (garment_fixtures.h: the defaults of its settings-file section,
// or values inline). A garment class the table does not list yet is given
// them the way a drawing that holds only its base point gives them: its own
// DXF data cut after the base point is read back into it, so its reader
// starts from its defaults. New garment classes join when their rows of the
// class table are built.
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
#include "garment_fixtures.h"
#include "grid_calculator.h"
#include "zcdb.h"

namespace hostbench {

struct Garment {
  const GridClassRow* row;
  std::string label;  // the class name
};

// Registers every built class of the table, once (the garments' table's
// defaults provider installed); the garments, in table order.
inline const std::vector<Garment>& garments() {
  static const std::vector<Garment> list = [] {
    garmentbench::prepareHost();
    initAllGridClasses();
    zcrxBuildClassHierarchy();
    std::vector<Garment> found;
    const auto table = gridClassTable();
    for (const GridClassRow& row : table) {
      bool parent = false;
      for (const GridClassRow& other : table) parent = parent || std::wstring(other.parentName) == row.className;
      if (!parent) found.push_back({&row, zchost::toUtf8(row.className)});
    }
    return found;
  }();
  return list;
}

// The row of the garments' table for the class; null when it lists none.
inline const garmentbench::GarmentKind* kindOf(const ZcRxClass* cls) {
  for (const garmentbench::GarmentKind& kind : garmentbench::kGarments) {
    if (kind.rxInit() == cls) return &kind;
  }
  return nullptr;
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
  if (const garmentbench::GarmentKind* kind = kindOf(cls)) {
    static_cast<DynamicGrid*>(grid)->setMeasurements(garmentbench::measurementsFor(*kind));
  } else {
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
  }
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
