// Every garment of the plug-in's class table, measured from the shipped
// settings file (the benchmarks' host fixtures, bench/host_fixtures.h).
#pragma once

#include <memory>
#include <vector>

#include "host_fixtures.h"

#ifndef VELMORA_SETTINGS_FILE
#error "VELMORA_SETTINGS_FILE (the shipped settings file) is a setting of the build"
#endif

namespace allocfixtures {

using hostbench::Garment;

inline const std::vector<Garment>& garments() { return hostbench::garments(); }

inline DynamicGridEnt* measuredGarment(const Garment& garment, const ZcGePoint3d& base) {
  garments();
  return hostbench::measuredGarment(garment, base);
}

// A drawing holding each garment `copies` times.
inline std::unique_ptr<ZcDbDatabase> drawingOfEveryGarment(std::size_t copies) {
  std::vector<const Garment*> kinds;
  for (const Garment& garment : garments()) kinds.push_back(&garment);
  return hostbench::garmentDrawing(kinds, copies * kinds.size());
}

}  // namespace allocfixtures
