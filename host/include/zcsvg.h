// The host's display, headless: what a regeneration drew, as an SVG picture.
#pragma once

#include <string>
#include <vector>

#include "zcgi.h"

namespace zchost {

// The extents of what the primitives draw in the drawing plane (arcs by
// their points along the curve, texts by an estimate of their width);
// non-finite points are left out; empty when nothing is drawn.
struct Extents {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool empty = true;
};
Extents extentsOf(const std::vector<ZcGiRecordedPrimitive>& primitives);

// An SVG document of the primitives, in the colours they were drawn in, on a
// white background. The drawing's y axis points up, so y is flipped; the
// picture is fitted to the primitives' extents with a margin. An empty list
// gives an empty picture. A primitive with a number that is not finite, or
// of a magnitude beyond 1e300, is left out whole, so that every number the
// picture holds (its viewBox too) is finite.
std::string renderSvg(const std::vector<ZcGiRecordedPrimitive>& primitives);

// The colour shown for an entity colour: its red, green and blue, with the
// colour index 7 (and "by layer" on the default layer) shown black on the
// white background.
std::string svgColor(const ZcCmEntityColor& color);

}  // namespace zchost
