// Small utility functions of the host on its point arrays.
#pragma once

#include "zcadstd.h"
#include "zcge.h"

// The point at a distance from pt in the direction of angle (radians,
// counter-clockwise from the X axis), in the XY plane; z is kept.
void zcutPolar(const ads_point pt, double angle, double dist, ads_point result);
// The angle of the direction from pt1 to pt2 in the XY plane, in [0, 2 pi).
double zcutAngle(const ads_point pt1, const ads_point pt2);
// The 3D distance between two points.
double zcutDistance(const ads_point pt1, const ads_point pt2);

inline const double* asDblArray(const ZcGePoint3d& p) { return &p.x; }
inline double* asDblArray(ZcGePoint3d& p) { return &p.x; }
inline const double* asDblArray(const ZcGeVector3d& v) { return &v.x; }
inline ZcGePoint3d asPnt3d(const double* p) { return {p[0], p[1], p[2]}; }
inline ZcGeVector3d asVec3d(const double* p) { return {p[0], p[1], p[2]}; }
