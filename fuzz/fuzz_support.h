// What the fuzz targets share: the plug-in's runtime classes registered
// with the host, and the entity classes whose filing is fuzzed.
#pragma once

#include <cstdint>
#include <vector>

#include "class_table.h"
#include "zcdb.h"
#include "zcdbents.h"
#include "zcrx.h"

namespace fuzzsupport {

// Registers every class of the class table once, so that drawings can hold
// garments (with no settings file: the garments' defaults are empty).
inline void registerGridClasses() {
  static const bool done = [] {
    initAllGridClasses();
    zcrxBuildClassHierarchy();
    return true;
  }();
  (void)done;
}

// The entity classes whose binary filing is fuzzed: the host's own entities,
// then every grid class of the table. A selector byte picks one.
inline const std::vector<ZcRxClass*>& entityClasses() {
  static const std::vector<ZcRxClass*> classes = [] {
    registerGridClasses();
    std::vector<ZcRxClass*> list{ZcDbLine::desc(),  ZcDbPolyline::desc(), ZcDbCircle::desc(),
                                 ZcDbArc::desc(),   ZcDbEllipse::desc(),  ZcDbSpline::desc(),
                                 ZcDbMText::desc(), ZcDbText::desc(),     ZcDbPoint::desc(),
                                 ZcDbAlignedDimension::desc()};
    for (const GridClassRow& row : gridClassTable()) list.push_back(row.ops.desc());
    return list;
  }();
  return classes;
}

// A new entity of the class the selector picks (the caller deletes it).
inline ZcDbEntity* makeEntity(std::uint8_t selector) {
  const std::vector<ZcRxClass*>& classes = entityClasses();
  ZcRxClass* cls = classes[selector % classes.size()];
  return cls ? ZcDbEntity::cast(cls->create()) : nullptr;
}

}  // namespace fuzzsupport
