// Point and vector helpers on the host's geometry values: copies, differences
// and unit vectors, distances from lines, perpendicular feet, points along a
// direction, midpoints, polar points and angles in the XY plane, and the
// choice between two candidates.
//
// The out-parameter forms take their arguments in their historical order
// (the out argument where each line says); the value-returning forms beside
// them compute the same thing. Every out form may be given one of its inputs
// as its out argument.
//
// Directions of coincident points are undefined; these helpers answer them
// with the zero vector, so a point "towards" a coincident point stays where
// it is, and nothing ever turns into NaN.
#pragma once

#include "zcge.h"
#include "zcstring.h"

// ---------------------------------------------------------------- copies

ZcGePoint3d& copyPoint3d(ZcGePoint3d& destination, const ZcGePoint3d& source);
ZcGeVector3d& copyVector3d(ZcGeVector3d& destination, const ZcGeVector3d& source);
// The destination is first reset to the origin, then takes the source.
ZcGePoint3d& copyConstructPoint3d(ZcGePoint3d& destination, const ZcGePoint3d& source);
ZcGePoint3d& assignPoint3d(ZcGePoint3d& destination, const ZcGePoint3d& source);
// Source first.
ZcGePoint3d& copyPoint3dInto(const ZcGePoint3d& source, ZcGePoint3d& destination);
ZcGePoint2d& toPoint2d(const ZcGePoint3d& source, ZcGePoint2d& destination);
ZcGePoint2d& copyPoint2d(const ZcGePoint2d& source, ZcGePoint2d& destination);
ZcGePoint2d& copyPoint2d(const ZcGePoint3d& source, ZcGePoint2d& destination);
void makePoint3d(ZcGePoint3d& point, double x, double y, double z);
// Points own nothing; kept for the callers that pair it with the copies.
void destroyPoint3d(ZcGePoint3d& point);

// ---------------------------------------------------------------- arithmetic and directions

// out = P + v.
ZcGePoint3d& addVectorToPoint(const ZcGePoint3d& P, ZcGePoint3d& out, const ZcGeVector3d& v);
// out = P - Q, as a point.
ZcGePoint3d& pointDifference(const ZcGePoint3d& P, ZcGePoint3d& out, const ZcGePoint3d& Q);

// B - A.
ZcGeVector3d vectorBetween(const ZcGePoint3d& A, const ZcGePoint3d& B);
ZcGeVector3d& vectorBetween(ZcGeVector3d& out, const ZcGePoint3d& A, const ZcGePoint3d& B);
// (B - A) divided by its length; the zero vector when A and B coincide.
ZcGeVector3d unitVector(const ZcGePoint3d& A, const ZcGePoint3d& B);
ZcGeVector3d& unitVector(ZcGeVector3d& out, const ZcGePoint3d& A, const ZcGePoint3d& B);
// v divided by its own length, in place; the zero vector stays zero.
ZcGeVector3d& normaliseInPlace(ZcGeVector3d& v);
// The point at distance d from F toward T (away from T for a negative d);
// F itself when d is 0 or when F and T coincide.
ZcGePoint3d pointTowards(const ZcGePoint3d& F, const ZcGePoint3d& T, double d);
ZcGePoint3d& pointTowards(ZcGePoint3d& out, const ZcGePoint3d& F, const ZcGePoint3d& T, double d);
// pointTowards (A, B, half the distance A B).
ZcGePoint3d midPoint(const ZcGePoint3d& A, const ZcGePoint3d& B);
ZcGePoint3d& midPoint(ZcGePoint3d& out, const ZcGePoint3d& A, const ZcGePoint3d& B);
// (P.x + d cos a, P.y + d sin a, P.z).
ZcGePoint3d polarPointXY(const ZcGePoint3d& P, double angle, double d);
ZcGePoint3d& polarPointXY(const ZcGePoint3d& P, ZcGePoint3d& out, double angle, double d);
// The angle of the direction from A to B in the XY plane (the host's zcutAngle
// with both z taken as 0), radians.
double angleXY(const ZcGePoint3d& A, const ZcGePoint3d& B);

// ---------------------------------------------------------------- measures and choices

// The distance of P from the unbounded line AB: the height of the triangle
// P A B over AB. 0 when P's distance from A and its projected length along
// the line differ by at most 1e-5, and 0 when A and B coincide.
double distanceToLine(const ZcGePoint3d& P, const ZcGePoint3d& A, const ZcGePoint3d& B);
// distanceToLine (P, (A.x, A.y, 0), (B.x, B.y, 0)); P keeps its own z.
double distanceToLine2d(const ZcGePoint3d& P, const ZcGePoint2d& A, const ZcGePoint2d& B);
// The foot of the perpendicular from P on the unbounded line AB; P itself
// when P lies within 1e-7 of the line.
ZcGePoint3d perpendicularFoot(const ZcGePoint3d& P, const ZcGePoint3d& A, const ZcGePoint3d& B);
ZcGePoint3d& perpendicularFoot(const ZcGePoint3d& P, ZcGePoint3d& out, const ZcGePoint3d& A, const ZcGePoint3d& B);
// The candidate nearer to (farther from) P; equal distances give B. A missing
// (null) candidate gives the other one. With neither given, out is left
// unchanged and the result is false; true otherwise.
bool nearerPoint(const ZcGePoint3d& P, ZcGePoint3d& out, const ZcGePoint3d* A, const ZcGePoint3d* B);
bool fartherPoint(const ZcGePoint3d& P, ZcGePoint3d& out, const ZcGePoint3d* A, const ZcGePoint3d* B);
// True when the distance AB is not smaller than PA and not smaller than PB.
bool isWithinSpan(const ZcGePoint3d& P, const ZcGePoint3d& A, const ZcGePoint3d& B);
// True when, on some axis whose flag is set, b's coordinate is greater (less) than a's.
bool greaterOnAnyAxis(const ZcGePoint3d& a, const ZcGePoint3d& b, bool useX, bool useY, bool useZ);
bool lessOnAnyAxis(const ZcGePoint3d& a, const ZcGePoint3d& b, bool useX, bool useY, bool useZ);
// Each component of out is 1.0 where v's is less than 1e-5 (negative values
// included) and 0.0 elsewhere.
ZcGeVector3d& nearZeroMask(const ZcGeVector3d& v, ZcGeVector3d& out);
// Moves each coordinate of P to a multiple of its step, up (ceiling) or down
// (floor); an axis whose step is less than 0.0001 stays unchanged.
ZcGePoint3d& snapToSteps(ZcGePoint3d& P, const ZcGeVector3d& steps, bool up);
// "%.4f<sep>%.4f<sep>%.4f" of x, y and z.
CString& formatPointSeparated(const ZcGePoint3d& P, CString& out, const CString& separator);
