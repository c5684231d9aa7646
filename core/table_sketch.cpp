/*
 * Draws table entries one by one in table order; an empty table draws nothing.
 */
#include "table_sketch.h"

void TableSketch::drawLinesBetween(std::span<const GridLine> lines) {
  for (const GridLine& line : lines) drawLineBetween(line.from, line.to);
}

void TableSketch::drawPointNamesOf(std::span<const wchar_t* const> names) {
  for (const wchar_t* name : names) drawPointName(name);
}
