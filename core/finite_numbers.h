// Only finite numbers enter a garment. A measurement or a base point that is
// not finite (a NaN, an infinity, a value that overflowed on its way) has no
// grid to draw, no extents, and no text that a drawing file could keep, so
// every way in that takes a number from outside (the entity's setters, its
// readers of filed data, the automation wrappers, the settings file) asks
// these before it lets the number in; the constructions and the drawing
// back-ends ask them of what they are handed. Header only: the automation
// server uses them without linking the plug-in.
#pragma once

#include <cmath>

#include "zcge.h"

inline bool isFinite(const ZcGePoint3d& point) {
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

inline bool isFinite(const ZcGeVector3d& vector) {
  return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}
