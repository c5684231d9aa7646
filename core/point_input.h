// Points from the host's editor: a point or the opposite corner of a
// rectangle picked by the user, an object-snap point, and the conversion of
// points between world coordinates and the current user coordinate system.
// All run on the host's command thread.
#pragma once

#include "zcge.h"
#include "zcstring.h"

// The point in the current user coordinate system (as a point, not a
// displacement); out is the origin when the host cannot convert it.
void toUcs(const ZcGePoint3d& worldPoint, ZcGePoint3d& out);
// The reverse conversion, from the user coordinate system to world coordinates.
void toWcs(const ZcGePoint3d& userPoint, ZcGePoint3d& out);

// Asks the user for a point with the prompt "\n<prompt>: ", rubber-banded
// from the base point (world coordinates) when one is given. On a pick, out
// receives the point in user coordinates, or in world coordinates when
// toWorld is set, and the result is 5100 (RTNORM). Anything else (a cancel,
// an error) gives -5001 (RTERROR) with out unchanged.
int promptPoint(ZcGePoint3d& out, CString prompt, const ZcGePoint3d* basePoint = nullptr, bool toWorld = false);
// The same with the host's rectangle prompt (the opposite corner).
int promptCorner(ZcGePoint3d& out, CString prompt, const ZcGePoint3d* basePoint = nullptr, bool toWorld = false);

// The host's object snap of the point with the snap modes (such as "_end");
// true with out set to the snapped point, false with out untouched.
bool objectSnapPoint(const ZcGePoint3d& point, CString snapModes, ZcGePoint3d& out);
