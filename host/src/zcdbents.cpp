// The host's curve entities: line, light polyline, circle, arc and ellipse,
// with the helpers every entity shares.
#include "zcdbents.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "zcdbents_detail.h"
#include "zcgi.h"

using namespace zchost::ents;

// ============================================================= shared helpers

namespace zchost {

// The arbitrary axis rule of the DXF format: it derives x and y axes from the normal alone, so
// nobody has to store them. The normal (0,0,1) gives the world's x and y axes, and (1,0,0) gives
// (0,1,0) and (0,0,1). An unusable normal counts as the z axis.
void ocsAxes(const ZcGeVector3d& normal, ZcGeVector3d& xAxis, ZcGeVector3d& yAxis) {
  ZcGeVector3d n;
  if (!ents::unitNormal(normal, n)) n = ZcGeVector3d::kZAxis;
  constexpr double kLimit = 1.0 / 64.0;
  // Close to the z axis the product with z would be nearly zero and its direction unreliable, so y
  // takes its place there. The limit of 1/64 is part of the rule: another value would turn the
  // axes of some normals and misplace filed data.
  if (std::fabs(n.x) < kLimit && std::fabs(n.y) < kLimit)
    xAxis = ZcGeVector3d::kYAxis.crossProduct(n);
  else
    xAxis = ZcGeVector3d::kZAxis.crossProduct(n);
  xAxis = xAxis / xAxis.length();
  yAxis = n.crossProduct(xAxis);
  yAxis = yAxis / yAxis.length();
}

// With the normal (1,0,0) the point (2,3,4) becomes (4,2,3): 2 along world y, 3 along world z and
// 4 along the normal.
ZcGePoint3d ocsToWorld(const ZcGeVector3d& normal, const ZcGePoint3d& p) {
  ZcGeVector3d ax, ay, n;
  ocsAxes(normal, ax, ay);
  // The same fallback as in ocsAxes(), so that the three axes belong together.
  if (!ents::unitNormal(normal, n)) n = ZcGeVector3d::kZAxis;
  return ZcGePoint3d::kOrigin + ax * p.x + ay * p.y + n * p.z;
}

// The inverse of ocsToWorld(). The axes are perpendicular unit vectors, so three dot products are
// enough: with the normal (1,0,0), (4,2,3) gives (2,3,4) again.
ZcGePoint3d worldToOcs(const ZcGeVector3d& normal, const ZcGePoint3d& p) {
  ZcGeVector3d ax, ay, n;
  ocsAxes(normal, ax, ay);
  if (!ents::unitNormal(normal, n)) n = ZcGeVector3d::kZAxis;
  ZcGeVector3d v = p.asVector();
  return {v.dotProduct(ax), v.dotProduct(ay), v.dotProduct(n)};
}

}  // namespace zchost

namespace zchost::ents {

// Brings an angle into the range from 0 up to, but not including, 2 pi; an angle that is not
// finite becomes 0.
double normalizeAngle(double angle) {
  if (!isFinite(angle)) return 0.0;
  // fmod keeps the sign of the angle: -pi/2 stays negative here and becomes 3 pi/2 in the next
  // step.
  double a = std::fmod(angle, kTwoPi);
  if (a < 0.0) a += kTwoPi;
  if (a >= kTwoPi) a = 0.0;  // -tiny + 2 pi rounds to 2 pi
  return a;
}

// Rounds to a billionth of a degree, so that pi/2 is written as 90 and not with a tail of
// conversion error. Rounding can lift an angle just under a full turn to 360, which is then
// written as 0.
double dxfDegrees(double radians) {
  constexpr double kSteps = 1e9;  // steps of the rounding in one degree
  double degrees = std::round(normalizeAngle(radians) * (180.0 / kPi) * kSteps) / kSteps;
  if (degrees >= 360.0 || degrees == 0.0) degrees = 0.0;  // a whole turn, and no negative zero
  return degrees;
}

// On failure the output is left untouched, so callers can keep a default or a former normal in it.
bool unitNormal(const ZcGeVector3d& v, ZcGeVector3d& unit) {
  if (!isFinite(v)) return false;
  double len = v.length();
  // A vector this short has no dependable direction; the negated form also turns away a length
  // that is not a number.
  if (!(len > 1e-12)) return false;
  unit = v / len;
  return true;
}

// Whole numbers are accepted where a real is expected, since an item may hold either. When false
// is returned the output has not been changed.
bool itemReal(const ZcDbDxfItem& item, double& value) {
  if (auto p = std::get_if<double>(&item.value)) { value = *p; return true; }
  if (auto p = std::get_if<Adesk::Int32>(&item.value)) { value = *p; return true; }
  if (auto p = std::get_if<Adesk::Int64>(&item.value)) { value = static_cast<double>(*p); return true; }
  return false;
}

bool itemPoint(const ZcDbDxfItem& item, ZcGePoint3d& value) {
  if (auto p = std::get_if<ZcGePoint3d>(&item.value)) { value = *p; return true; }
  return false;
}

// Vectors arrive as points in the items, so the point's coordinates are taken over as they are.
bool itemVector(const ZcDbDxfItem& item, ZcGeVector3d& value) {
  ZcGePoint3d p;
  if (!itemPoint(item, p)) return false;
  value = p.asVector();
  return true;
}

bool itemInt(const ZcDbDxfItem& item, long long& value) {
  if (auto p = std::get_if<Adesk::Int32>(&item.value)) { value = *p; return true; }
  if (auto p = std::get_if<Adesk::Int64>(&item.value)) { value = *p; return true; }
  if (auto p = std::get_if<double>(&item.value)) {
    // Converting a double beyond the range of long long is undefined, and 9e18 lies just below the
    // limit of about 9.22e18. What passes is cut towards zero, so 2.9 gives 2.
    if (!isFinite(*p) || std::fabs(*p) > 9e18) return false;
    value = static_cast<long long>(*p);
    return true;
  }
  return false;
}

bool itemText(const ZcDbDxfItem& item, ZcString& value) {
  if (auto p = std::get_if<ZcString>(&item.value)) { value = *p; return true; }
  return false;
}

// 64 chords per full turn, at least 2 for any arc. A sweep that rounding
// carries just past a whole number of chords (a quarter turn computed as
// pi/2 plus 1e-16) keeps that number, so that one curve is drawn alike
// wherever it lies.
int chordCount(double sweep) {
  // A quarter turn gives 16 chords and a tiny arc 2. The upper limit matters to callers too:
  // ZcDbEllipse::subWorldDraw() has an array for 64 chords and no more.
  return std::clamp(static_cast<int>(std::ceil(sweep / kTwoPi * 64.0 - 1e-9)), 2, 64);
}

// Appends the points of an arc; a negative sweep runs clockwise. skipFirst is for callers whose
// list already ends with the arc's first point.
void sampleArc(const ZcGePoint3d& center, const ZcGeVector3d& xAxis, const ZcGeVector3d& yAxis, double radius,
               double a0, double sweep, bool skipFirst, std::vector<ZcGePoint3d>& out) {
  int n = chordCount(std::fabs(sweep));
  for (int i = skipFirst ? 1 : 0; i <= n; ++i) {
    // Computed afresh from the start angle for each point, so that rounding does not add up along
    // the arc.
    double a = a0 + sweep * i / n;
    out.push_back(center + xAxis * (radius * std::cos(a)) + yAxis * (radius * std::sin(a)));
  }
}

}  // namespace zchost::ents

// ============================================================= ZcDbCurve

ZCRX_DEFINE_MEMBERS(ZcDbCurve, ZcDbEntity, "AcDbCurve", "")

Zcad::ErrorStatus ZcDbCurve::dxfInFields(ZcDbDxfFiler* filer) {
  Zcad::ErrorStatus es = ZcDbEntity::dxfInFields(filer);
  if (es != Zcad::eOk) return es;
  // The result is ignored on purpose: data without this marker is read as well, and the derived
  // class checks for its own marker next.
  filer->atSubclassData(L"AcDbCurve");
  return Zcad::eOk;
}

// ============================================================= ZcDbLine

ZCRX_DEFINE_MEMBERS_CONS(ZcDbLine, ZcDbCurve, "AcDbLine", "LINE")

template <typename Io>
void ZcDbLine::Data::file(Io& io) {
  // The order of these calls is the order of the fields in the filed data, so moving, adding or
  // removing one makes data filed earlier unreadable.
  io(start);
  io(end);
  io(normal);
  io(thickness);
}

// The statuses are dropped, as a constructor has none to return.
ZcDbLine::ZcDbLine(const ZcGePoint3d& start, const ZcGePoint3d& end) {
  setPointField(d_.start, start);
  setPointField(d_.end, end);
}

// These getters insist on read access, while the curve queries further down read the data
// directly.
ZcGePoint3d ZcDbLine::startPoint() const { assertReadEnabled(); return d_.start; }
ZcGePoint3d ZcDbLine::endPoint() const { assertReadEnabled(); return d_.end; }
ZcGeVector3d ZcDbLine::normal() const { assertReadEnabled(); return d_.normal; }
double ZcDbLine::thickness() const { assertReadEnabled(); return d_.thickness; }

Zcad::ErrorStatus ZcDbLine::setStartPoint(const ZcGePoint3d& point) {
  assertWriteEnabled();
  return setPointField(d_.start, point);
}
Zcad::ErrorStatus ZcDbLine::setEndPoint(const ZcGePoint3d& point) {
  assertWriteEnabled();
  return setPointField(d_.end, point);
}
// Changes the drawing direction alone: the end points are kept in world coordinates and do not
// move with the normal.
Zcad::ErrorStatus ZcDbLine::setNormal(const ZcGeVector3d& normal) {
  assertWriteEnabled();
  return setNormalField(d_.normal, normal);
}
Zcad::ErrorStatus ZcDbLine::setThickness(double thickness) {
  assertWriteEnabled();
  return setRealField(d_.thickness, thickness);
}

// A line's parameter is the distance from its start, running from 0 to the length: from (0,0,0) to
// (3,4,0) the end parameter is 5.
Zcad::ErrorStatus ZcDbLine::getStartParam(double& param) const { param = 0.0; return Zcad::eOk; }
Zcad::ErrorStatus ZcDbLine::getEndParam(double& param) const { param = d_.start.distanceTo(d_.end); return Zcad::eOk; }
Zcad::ErrorStatus ZcDbLine::getStartPoint(ZcGePoint3d& point) const { point = d_.start; return Zcad::eOk; }
Zcad::ErrorStatus ZcDbLine::getEndPoint(ZcGePoint3d& point) const { point = d_.end; return Zcad::eOk; }

Zcad::ErrorStatus ZcDbLine::getDistAtParam(double param, double& dist) const {
  double len = d_.start.distanceTo(d_.end);
  // A little slack lets a parameter pass that was computed as the end and came out a rounding
  // error beyond it. The clamp then brings the result back onto the line.
  if (!isFinite(param) || param < -1e-9 || param > len + 1e-9) return Zcad::eInvalidInput;
  dist = std::clamp(param, 0.0, len);
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbLine::getPointAtParam(double param, ZcGePoint3d& point) const {
  double len = d_.start.distanceTo(d_.end);
  if (!isFinite(param) || param < -1e-9 || param > len + 1e-9) return Zcad::eInvalidInput;
  // On the line from (0,0,0) to (3,4,0), parameter 2.5 is half of 5 and gives (1.5,2,0). A line of
  // no length would divide by zero, so it answers with its start point.
  point = len > 0.0 ? d_.start + (d_.end - d_.start) * (std::clamp(param, 0.0, len) / len) : d_.start;
  return Zcad::eOk;
}

bool ZcDbLine::subWorldDraw(ZcGiWorldDraw* wd) {
  ZcGePoint3d pts[2] = {d_.start, d_.end};
  return wd->geometry().polyline(2, pts, &d_.normal);
}

// A snap mode that a line does not offer adds no points and is not an error.
Zcad::ErrorStatus ZcDbLine::subGetOsnapPoints(ZcDb::OsnapMode mode, ZcGsMarker, const ZcGePoint3d&, const ZcGePoint3d&,
                                              const ZcGeMatrix3d&, ZcGePoint3dArray& snaps, ZcDbIntArray&) const {
  if (mode == ZcDb::kOsModeEnd) {
    addSnap(snaps, d_.start);
    addSnap(snaps, d_.end);
  } else if (mode == ZcDb::kOsModeMid) {
    addSnap(snaps, d_.start + (d_.end - d_.start) * 0.5);
  }
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbLine::dwgOutFields(ZcDbDwgFiler* filer) const {
  return dwgOutEntity<ZcDbCurve>(*this, filer, d_);
}

Zcad::ErrorStatus ZcDbLine::dwgInFields(ZcDbDwgFiler* filer) {
  return dwgInEntity<ZcDbCurve>(*this, filer, d_);
}

Zcad::ErrorStatus ZcDbLine::dxfOutFields(ZcDbDxfFiler* filer) const {
  Zcad::ErrorStatus es = dxfOutBegin<ZcDbCurve>(*this, filer, L"AcDbLine");
  if (es != Zcad::eOk) return es;
  filer->writeDouble(39, d_.thickness);
  // The end points are written in world coordinates, without the conversion that a circle's centre
  // goes through.
  filer->writePoint3d(10, d_.start);
  filer->writePoint3d(11, d_.end);
  filer->writeVector3d(210, d_.normal);
  return filer->filerStatus();
}

Zcad::ErrorStatus ZcDbLine::dxfInFields(ZcDbDxfFiler* filer) {
  Zcad::ErrorStatus es = dxfInBegin<ZcDbCurve>(*this, filer, L"AcDbLine");
  if (es != Zcad::eOk) return es;
  // Items may come in any order. An absent one leaves its field as it was, and codes not listed
  // are passed over.
  forEachItem(filer, [&](const ZcDbDxfItem& item) {
    switch (item.code) {
      case 10: d_.start = readPointOr(item, d_.start); break;
      case 11: d_.end = readPointOr(item, d_.end); break;
      case 39: d_.thickness = readRealOr(item, d_.thickness); break;
      case 210: readNormal(item, d_.normal); break;
      default: break;
    }
  });
  return Zcad::eOk;
}

ZcRxObject* ZcDbLine::clone() const { return cloneByFiling(*this); }

// ============================================================= ZcDbPolyline

ZCRX_DEFINE_MEMBERS_CONS(ZcDbPolyline, ZcDbCurve, "AcDbPolyline", "LWPOLYLINE")

template <typename Io>
void ZcDbPolyline::Vertex::file(Io& io) {
  // These calls fix the layout of one vertex in the filed data; the list of vertices is filed
  // through them.
  io(point);
  io(bulge);
  io(startWidth);
  io(endWidth);
  io(id);
}

template <typename Io>
void ZcDbPolyline::Data::file(Io& io) {
  // As for the line, this order is the layout of the filed data.
  io(vertices);
  io(closed);
  io(plinegen);
  io(elevation);
  io(thickness);
  io(normal);
}

namespace {

// Widths are corrected rather than refused: a negative, infinite or undefined one becomes 0.
double widthOrDefault(double w) { return isFinite(w) && w > 0.0 ? w : 0.0; }

// The arc of a bulged segment: its centre (2D, OCS), radius, start angle and
// signed sweep. False for a straight segment.
bool bulgeArc(const ZcGePoint2d& p0, const ZcGePoint2d& p1, double bulge, ZcGePoint2d& center, double& radius,
              double& a0, double& sweep) {
  double chord = p0.distanceTo(p1);
  // Without a bulge the segment is straight, and without a chord the arc would have no direction;
  // either would also lead to a division by zero below.
  if (!isFinite(bulge) || std::fabs(bulge) < 1e-12 || chord < 1e-12) return false;
  ZcGeVector2d along = (p1 - p0) / chord;
  ZcGeVector2d left = along.perpVector();
  // The bulge is the tangent of a quarter of the sweep. From (0,0) to (2,0) a bulge of 1 gives
  // offset 0, hence centre (1,0), radius 1 and half a turn; a bulge of 0.41421 gives offset 1,
  // centre (1,1) and a quarter turn. Beyond 1 the offset changes sign and the centre crosses the
  // chord, as the arc exceeds half a turn.
  double offset = chord * 0.5 * (1.0 - bulge * bulge) / (2.0 * bulge);
  center = p0 + (p1 - p0) * 0.5 + left * offset;
  radius = center.distanceTo(p0);
  a0 = std::atan2(p0.y - center.y, p0.x - center.x);
  // Carries the sign of the bulge: positive runs counterclockwise from p0 to p1, negative
  // clockwise.
  sweep = 4.0 * std::atan(bulge);
  return true;
}

}  // namespace

// The number merely reserves room, capped at 65536 so that a huge value does not claim memory. The
// new polyline has no vertices yet.
ZcDbPolyline::ZcDbPolyline(unsigned int numVerts) { d_.vertices.reserve(std::min(numVerts, 1u << 16)); }

unsigned int ZcDbPolyline::numVerts() const {
  assertReadEnabled();
  return static_cast<unsigned int>(d_.vertices.size());
}

// Inserts before the given index; an index equal to the number of vertices appends. The bulge and
// widths belong to the segment that starts at this vertex.
Zcad::ErrorStatus ZcDbPolyline::addVertexAt(unsigned int index, const ZcGePoint2d& point, double bulge,
                                            double startWidth, double endWidth, Adesk::Int32 vertexIdentifier) {
  assertWriteEnabled();
  if (index > d_.vertices.size()) return Zcad::eInvalidIndex;
  // A bad point or bulge is refused, whereas bad widths are replaced by 0 below.
  if (!isFinite(point) || !isFinite(bulge)) return Zcad::eInvalidInput;
  Vertex v{point, bulge, widthOrDefault(startWidth), widthOrDefault(endWidth), vertexIdentifier};
  d_.vertices.insert(d_.vertices.begin() + index, v);
  return Zcad::eOk;
}

// The vertices behind it move down by one index, so callers that remember indices must adjust
// them.
Zcad::ErrorStatus ZcDbPolyline::removeVertexAt(unsigned int index) {
  assertWriteEnabled();
  if (index >= d_.vertices.size()) return Zcad::eInvalidIndex;
  d_.vertices.erase(d_.vertices.begin() + index);
  return Zcad::eOk;
}

// Gives the point as stored, in the plane's own coordinates; the overload for 3D points converts
// to world coordinates.
Zcad::ErrorStatus ZcDbPolyline::getPointAt(unsigned int index, ZcGePoint2d& point) const {
  assertReadEnabled();
  if (index >= d_.vertices.size()) return Zcad::eInvalidIndex;
  point = d_.vertices[index].point;
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::getPointAt(unsigned int index, ZcGePoint3d& point) const {
  assertReadEnabled();
  if (index >= d_.vertices.size()) return Zcad::eInvalidIndex;
  const ZcGePoint2d& p = d_.vertices[index].point;
  // The stored point has no z of its own; the elevation along the normal supplies it.
  point = zchost::ocsToWorld(d_.normal, ZcGePoint3d(p.x, p.y, d_.elevation));
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::setPointAt(unsigned int index, const ZcGePoint2d& point) {
  assertWriteEnabled();
  if (index >= d_.vertices.size()) return Zcad::eInvalidIndex;
  if (!isFinite(point)) return Zcad::eInvalidInput;
  d_.vertices[index].point = point;
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const {
  assertReadEnabled();
  if (index >= d_.vertices.size()) return Zcad::eInvalidIndex;
  bulge = d_.vertices[index].bulge;
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::setBulgeAt(unsigned int index, double bulge) {
  assertWriteEnabled();
  if (index >= d_.vertices.size()) return Zcad::eInvalidIndex;
  // The bulge may be of any finite size: as the tangent of a quarter of the sweep it grows without
  // limit towards a full turn.
  if (!isFinite(bulge)) return Zcad::eInvalidInput;
  d_.vertices[index].bulge = bulge;
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const {
  assertReadEnabled();
  if (index >= d_.vertices.size()) return Zcad::eInvalidIndex;
  startWidth = d_.vertices[index].startWidth;
  endWidth = d_.vertices[index].endWidth;
  return Zcad::eOk;
}

// Unusable widths are stored as 0 and the call still succeeds; an index out of range is the one
// error reported.
Zcad::ErrorStatus ZcDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth) {
  assertWriteEnabled();
  if (index >= d_.vertices.size()) return Zcad::eInvalidIndex;
  d_.vertices[index].startWidth = widthOrDefault(startWidth);
  d_.vertices[index].endWidth = widthOrDefault(endWidth);
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::getVertexIdentifierAt(unsigned int index, Adesk::Int32& id) const {
  assertReadEnabled();
  if (index >= d_.vertices.size()) return Zcad::eInvalidIndex;
  id = d_.vertices[index].id;
  return Zcad::eOk;
}

bool ZcDbPolyline::isClosed() const { assertReadEnabled(); return d_.closed; }
// Closing adds no vertex: the drawing and snap code run an extra segment from the last vertex back
// to the first.
void ZcDbPolyline::setClosed(bool closed) { assertWriteEnabled(); d_.closed = closed; }
ZcGeVector3d ZcDbPolyline::normal() const { assertReadEnabled(); return d_.normal; }
Zcad::ErrorStatus ZcDbPolyline::setNormal(const ZcGeVector3d& normal) {
  assertWriteEnabled();
  return setNormalField(d_.normal, normal);
}
double ZcDbPolyline::elevation() const { assertReadEnabled(); return d_.elevation; }
// The status of a refused elevation is lost here, as the method returns nothing.
void ZcDbPolyline::setElevation(double elevation) { assertWriteEnabled(); setRealField(d_.elevation, elevation); }
double ZcDbPolyline::thickness() const { assertReadEnabled(); return d_.thickness; }
Zcad::ErrorStatus ZcDbPolyline::setThickness(double thickness) {
  assertWriteEnabled();
  return setRealField(d_.thickness, thickness);
}

// An empty polyline has no start, and is reported as such before getPointAt() could complain of
// the index.
Zcad::ErrorStatus ZcDbPolyline::getStartPoint(ZcGePoint3d& point) const {
  return d_.vertices.empty() ? Zcad::eInvalidInput : getPointAt(0, point);
}

Zcad::ErrorStatus ZcDbPolyline::getEndPoint(ZcGePoint3d& point) const {
  if (d_.vertices.empty()) return Zcad::eInvalidInput;
  // A closed polyline ends where it starts, at vertex 0. The test for emptiness above keeps size()
  // - 1 from wrapping around.
  return getPointAt(d_.closed ? 0u : static_cast<unsigned int>(d_.vertices.size() - 1), point);
}

// Collects the outline in the plane's own coordinates, turns arcs into chords on the way, and
// converts all points to world coordinates in one go at the end.
bool ZcDbPolyline::subWorldDraw(ZcGiWorldDraw* wd) {
  const std::size_t n = d_.vertices.size();
  if (n == 0) return true;
  std::vector<ZcGePoint3d> pts;
  const ZcGeVector3d ax = ZcGeVector3d::kXAxis, ay = ZcGeVector3d::kYAxis;
  auto ocs = [&](const ZcGePoint2d& p) { return ZcGePoint3d(p.x, p.y, d_.elevation); };
  pts.push_back(ocs(d_.vertices[0].point));
  // Three vertices make two segments when open and three when closed.
  const std::size_t segments = d_.closed ? n : n - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const Vertex& v = d_.vertices[i];
    // The remainder leads the last segment of a closed polyline back to vertex 0.
    const ZcGePoint2d& next = d_.vertices[(i + 1) % n].point;
    ZcGePoint2d c;
    double r, a0, sweep;
    // A bulged segment adds its sampled points, without the first, which the previous step has put
    // in the list already. A straight one adds its end point.
    if (bulgeArc(v.point, next, v.bulge, c, r, a0, sweep))
      sampleArc(ocs(c), ax, ay, r, a0, sweep, true, pts);
    else
      pts.push_back(ocs(next));
  }
  if (n == 1) pts.push_back(pts.front());  // a single vertex shows as a dot
  for (ZcGePoint3d& p : pts) p = zchost::ocsToWorld(d_.normal, p);
  return drawPolyline(wd, pts, &d_.normal);
}

Zcad::ErrorStatus ZcDbPolyline::subGetOsnapPoints(ZcDb::OsnapMode mode, ZcGsMarker, const ZcGePoint3d&,
                                                  const ZcGePoint3d&, const ZcGeMatrix3d&, ZcGePoint3dArray& snaps,
                                                  ZcDbIntArray&) const {
  const std::size_t n = d_.vertices.size();
  auto world = [&](const ZcGePoint2d& p) { return zchost::ocsToWorld(d_.normal, ZcGePoint3d(p.x, p.y, d_.elevation)); };
  if (mode == ZcDb::kOsModeEnd) {
    // Each vertex counts as an end point, not just the first and the last.
    for (const Vertex& v : d_.vertices) addSnap(snaps, world(v.point));
  } else if (mode == ZcDb::kOsModeMid && n > 1) {
    const std::size_t segments = d_.closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
      const ZcGePoint2d& p0 = d_.vertices[i].point;
      const ZcGePoint2d& p1 = d_.vertices[(i + 1) % n].point;
      ZcGePoint2d mid = p0 + (p1 - p0) * 0.5;
      double chord = p0.distanceTo(p1);
      // The middle of an arc lies half of bulge times chord away from the middle of the chord, to
      // the right for a positive bulge. From (0,0) to (2,0) with bulge 1 that moves (1,0) to
      // (1,-1); a straight segment does not move.
      if (chord > 1e-12) mid -= (p1 - p0).perpVector() / chord * (d_.vertices[i].bulge * chord * 0.5);
      addSnap(snaps, world(mid));
    }
  }
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::dwgOutFields(ZcDbDwgFiler* filer) const {
  return dwgOutEntity<ZcDbCurve>(*this, filer, d_);
}

Zcad::ErrorStatus ZcDbPolyline::dwgInFields(ZcDbDwgFiler* filer) {
  return dwgInEntity<ZcDbCurve>(*this, filer, d_);
}

Zcad::ErrorStatus ZcDbPolyline::dxfOutFields(ZcDbDxfFiler* filer) const {
  Zcad::ErrorStatus es = dxfOutBegin<ZcDbCurve>(*this, filer, L"AcDbPolyline");
  if (es != Zcad::eOk) return es;
  filer->writeInt32(90, static_cast<Adesk::Int32>(d_.vertices.size()));
  // The flags share one number: 1 for closed and 128 for plinegen, so both together are written as
  // 129.
  filer->writeInt16(70, static_cast<Adesk::Int16>((d_.closed ? 1 : 0) | (d_.plinegen ? 128 : 0)));
  filer->writeDouble(38, d_.elevation);
  filer->writeDouble(39, d_.thickness);
  for (const Vertex& v : d_.vertices) {
    // The point comes first in its group, because the reader starts a new vertex at each 10 and
    // gives the codes that follow to that vertex.
    filer->writePoint2d(10, v.point);
    filer->writeDouble(40, v.startWidth);
    filer->writeDouble(41, v.endWidth);
    filer->writeDouble(42, v.bulge);
    // Zero is what the reader gives a new vertex anyway, so it is not written.
    if (v.id != 0) filer->writeInt32(91, v.id);
  }
  filer->writeVector3d(210, d_.normal);
  return filer->filerStatus();
}

Zcad::ErrorStatus ZcDbPolyline::dxfInFields(ZcDbDxfFiler* filer) {
  Zcad::ErrorStatus es = dxfInBegin<ZcDbCurve>(*this, filer, L"AcDbPolyline");
  if (es != Zcad::eOk) return es;
  // Read into a copy that starts from the present values, so that items missing from the data,
  // such as the elevation, keep theirs.
  Data read = d_;
  // The vertices of the file replace the current ones; the count (90) is
  // only a hint, the vertices are what the 10 groups give.
  read.vertices.clear();
  // Applies to the vertices read after it; a vertex's own 40 and 41 items override it.
  double constantWidth = 0.0;
  forEachItem(filer, [&](const ZcDbDxfItem& item) {
    long long flags = 0;
    switch (item.code) {
      case 70:
        if (itemInt(item, flags)) {
          read.closed = (flags & 1) != 0;
          read.plinegen = (flags & 128) != 0;
        }
        break;
      case 43: constantWidth = widthOrDefault(readRealOr(item, 0.0)); break;
      case 38: read.elevation = readRealOr(item, read.elevation); break;
      case 39: read.thickness = readRealOr(item, read.thickness); break;
      case 10: {
        ZcGePoint3d p;
        // The z coordinate is not used: the height of the whole polyline comes from item 38.
        if (itemPoint(item, p) && isFinite(p))
          read.vertices.push_back(Vertex{ZcGePoint2d(p.x, p.y), 0.0, constantWidth, constantWidth, 0});
        break;
      }
      case 40:
        // An item of this kind ahead of the first vertex has nothing to belong to and is dropped;
        // the same goes for 41, 42 and 91.
        if (!read.vertices.empty()) read.vertices.back().startWidth = widthOrDefault(readRealOr(item, 0.0));
        break;
      case 41: if (!read.vertices.empty()) read.vertices.back().endWidth = widthOrDefault(readRealOr(item, 0.0)); break;
      case 42: if (!read.vertices.empty()) read.vertices.back().bulge = readRealOr(item, 0.0); break;
      case 91:
        if (!read.vertices.empty() && itemInt(item, flags)) read.vertices.back().id = static_cast<Adesk::Int32>(flags);
        break;
      case 210: readNormal(item, read.normal); break;
      default: break;
    }
  });
  // The polyline changes in this one step, after all items have been read.
  d_ = std::move(read);
  return Zcad::eOk;
}

ZcRxObject* ZcDbPolyline::clone() const { return cloneByFiling(*this); }

// ============================================================= ZcDbCircle

ZCRX_DEFINE_MEMBERS_CONS(ZcDbCircle, ZcDbCurve, "AcDbCircle", "CIRCLE")

template <typename Io>
void ZcDbCircle::Data::file(Io& io) {
  // The order of the filed fields. The centre is filed here in world coordinates, unlike in DXF.
  io(center);
  io(radius);
  io(normal);
  io(thickness);
}

namespace {
// A radius of zero is allowed. A refused value leaves the field as it was, which the constructor
// and the DXF reader rely on.
Zcad::ErrorStatus setRadiusField(double& field, double r) {
  if (!isFinite(r) || r < 0.0) return Zcad::eInvalidInput;
  field = r;
  return Zcad::eOk;
}
}  // namespace

// The fields are set one by one, so a negative radius leaves the default radius while centre and
// normal are still taken over.
ZcDbCircle::ZcDbCircle(const ZcGePoint3d& center, const ZcGeVector3d& normal, double radius) {
  setPointField(d_.center, center);
  setNormalField(d_.normal, normal);
  setRadiusField(d_.radius, radius);
}

ZcGePoint3d ZcDbCircle::center() const { assertReadEnabled(); return d_.center; }
double ZcDbCircle::radius() const { assertReadEnabled(); return d_.radius; }
ZcGeVector3d ZcDbCircle::normal() const { assertReadEnabled(); return d_.normal; }
double ZcDbCircle::thickness() const { assertReadEnabled(); return d_.thickness; }
Zcad::ErrorStatus ZcDbCircle::setCenter(const ZcGePoint3d& center) {
  assertWriteEnabled();
  return setPointField(d_.center, center);
}
Zcad::ErrorStatus ZcDbCircle::setRadius(double radius) {
  assertWriteEnabled();
  return setRadiusField(d_.radius, radius);
}
Zcad::ErrorStatus ZcDbCircle::setNormal(const ZcGeVector3d& normal) {
  assertWriteEnabled();
  return setNormalField(d_.normal, normal);
}
Zcad::ErrorStatus ZcDbCircle::setThickness(double thickness) {
  assertWriteEnabled();
  return setRealField(d_.thickness, thickness);
}

bool ZcDbCircle::subWorldDraw(ZcGiWorldDraw* wd) { return wd->geometry().circle(d_.center, d_.radius, d_.normal); }

Zcad::ErrorStatus ZcDbCircle::subGetOsnapPoints(ZcDb::OsnapMode mode, ZcGsMarker, const ZcGePoint3d&,
                                                const ZcGePoint3d&, const ZcGeMatrix3d&, ZcGePoint3dArray& snaps,
                                                ZcDbIntArray&) const {
  if (mode == ZcDb::kOsModeCen) {
    addSnap(snaps, d_.center);
  } else if (mode == ZcDb::kOsModeQuad) {
    ZcGeVector3d ax, ay;
    zchost::ocsAxes(d_.normal, ax, ay);
    // The quadrant points lie on the axes derived from the normal: radius 2 about the origin with
    // normal z gives (2,0,0), (0,2,0), (-2,0,0) and (0,-2,0).
    for (const ZcGeVector3d& v : {ax, ay, -ax, -ay}) addSnap(snaps, d_.center + v * d_.radius);
  }
  return Zcad::eOk;
}

// Writes the items that circles and arcs have in common, without the subclass marker, which each
// of them writes beforehand.
void ZcDbCircle::writeCircleDxf(ZcDbDxfFiler* filer) const {
  filer->writeDouble(39, d_.thickness);
  // DXF states the centre in the coordinate system of the normal: with the normal (0,0,-1) the x
  // axis is turned round, and the centre (5,0,0) is written as (-5,0,0).
  filer->writePoint3d(10, zchost::worldToOcs(d_.normal, d_.center));
  filer->writeDouble(40, d_.radius);
  filer->writeVector3d(210, d_.normal);
}

// The counterpart of writeCircleDxf(), used by arcs as well. It works on a copy and gives no
// status, so callers that can still fail afterwards must keep the old data themselves.
void ZcDbCircle::readCircleDxf(ZcDbDxfFiler* filer) {
  Data read = d_;
  // The present centre in filed form, for data that brings no centre of its own.
  ZcGePoint3d ocsCenter = zchost::worldToOcs(d_.normal, d_.center);
  forEachItem(filer, [&](const ZcDbDxfItem& item) {
    switch (item.code) {
      case 10: ocsCenter = readPointOr(item, ocsCenter); break;
      case 39: read.thickness = readRealOr(item, read.thickness); break;
      // The status is ignored, so a negative radius in the data leaves the present one.
      case 40: setRadiusField(read.radius, readRealOr(item, read.radius)); break;
      case 210: readNormal(item, read.normal); break;
      default: break;
    }
  });
  // The centre is filed in the coordinate system of the normal, which may
  // come after it.
  read.center = zchost::ocsToWorld(read.normal, ocsCenter);
  d_ = read;
}

Zcad::ErrorStatus ZcDbCircle::dwgOutFields(ZcDbDwgFiler* filer) const {
  return dwgOutEntity<ZcDbCurve>(*this, filer, d_);
}

Zcad::ErrorStatus ZcDbCircle::dwgInFields(ZcDbDwgFiler* filer) {
  return dwgInEntity<ZcDbCurve>(*this, filer, d_);
}

Zcad::ErrorStatus ZcDbCircle::dxfOutFields(ZcDbDxfFiler* filer) const {
  Zcad::ErrorStatus es = dxfOutBegin<ZcDbCurve>(*this, filer, L"AcDbCircle");
  if (es != Zcad::eOk) return es;
  writeCircleDxf(filer);
  return filer->filerStatus();
}

Zcad::ErrorStatus ZcDbCircle::dxfInFields(ZcDbDxfFiler* filer) {
  Zcad::ErrorStatus es = dxfInBegin<ZcDbCurve>(*this, filer, L"AcDbCircle");
  if (es != Zcad::eOk) return es;
  readCircleDxf(filer);
  return Zcad::eOk;
}

ZcRxObject* ZcDbCircle::clone() const { return cloneByFiling(*this); }

// ============================================================= ZcDbArc

ZCRX_DEFINE_MEMBERS_CONS(ZcDbArc, ZcDbCircle, "AcDbArc", "ARC")

ZcDbArc::ZcDbArc(const ZcGePoint3d& center, double radius, double startAngle, double endAngle)
    : ZcDbArc(center, ZcGeVector3d::kZAxis, radius, startAngle, endAngle) {}

// The stored angles are brought into the range from 0 to below 2 pi, which sweepAngle() depends
// on.
ZcDbArc::ZcDbArc(const ZcGePoint3d& center, const ZcGeVector3d& normal, double radius, double startAngle,
                 double endAngle)
    : ZcDbCircle(center, normal, radius), start_(normalizeAngle(startAngle)), end_(normalizeAngle(endAngle)) {}

double ZcDbArc::startAngle() const { assertReadEnabled(); return start_; }
double ZcDbArc::endAngle() const { assertReadEnabled(); return end_; }

Zcad::ErrorStatus ZcDbArc::setStartAngle(double angle) {
  assertWriteEnabled();
  // Has to be tested here, because normalizeAngle() would quietly turn such an angle into 0.
  if (!isFinite(angle)) return Zcad::eInvalidInput;
  start_ = normalizeAngle(angle);
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbArc::setEndAngle(double angle) {
  assertWriteEnabled();
  if (!isFinite(angle)) return Zcad::eInvalidInput;
  end_ = normalizeAngle(angle);
  return Zcad::eOk;
}

// Arcs run counterclockwise, so the result lies above 0 and at most at 2 pi. From 350 to 10
// degrees the difference is -340 and the sweep 20 degrees; equal angles mean a full turn.
double ZcDbArc::sweepAngle() const {
  double sweep = end_ - start_;
  if (sweep <= 0.0) sweep += kTwoPi;
  return sweep;
}

// Angles count from the x axis that ocsAxes() derives from the normal, counterclockwise as seen
// against the normal.
ZcGePoint3d ZcDbArc::pointAtAngle(double angle) const {
  ZcGeVector3d ax, ay;
  zchost::ocsAxes(circleData().normal, ax, ay);
  return circleData().center + (ax * std::cos(angle) + ay * std::sin(angle)) * circleData().radius;
}

Zcad::ErrorStatus ZcDbArc::getStartParam(double& param) const { param = start_; return Zcad::eOk; }
// An arc's parameter is its angle. The end parameter can exceed a full turn, so that it is larger
// than the start: from 350 to 10 degrees it stands for 370 degrees.
Zcad::ErrorStatus ZcDbArc::getEndParam(double& param) const { param = start_ + sweepAngle(); return Zcad::eOk; }
Zcad::ErrorStatus ZcDbArc::getStartPoint(ZcGePoint3d& point) const { point = pointAtAngle(start_); return Zcad::eOk; }
Zcad::ErrorStatus ZcDbArc::getEndPoint(ZcGePoint3d& point) const { point = pointAtAngle(end_); return Zcad::eOk; }

Zcad::ErrorStatus ZcDbArc::getPointAtParam(double param, ZcGePoint3d& point) const {
  // The parameter has to lie between the two limits as they stand: for an arc from 350 to 10
  // degrees, 370 degrees is accepted and 10 degrees is refused, though both name the same point.
  if (!isFinite(param) || param < start_ - 1e-9 || param > start_ + sweepAngle() + 1e-9) return Zcad::eInvalidInput;
  point = pointAtAngle(param);
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbArc::getDistAtParam(double param, double& dist) const {
  if (!isFinite(param) || param < start_ - 1e-9 || param > start_ + sweepAngle() + 1e-9) return Zcad::eInvalidInput;
  // The length of the arc so far: the angle passed in radians times the radius. The clamp removes
  // what the slack above let through.
  dist = std::clamp(param - start_, 0.0, sweepAngle()) * circleData().radius;
  return Zcad::eOk;
}

bool ZcDbArc::subWorldDraw(ZcGiWorldDraw* wd) {
  ZcGeVector3d ax, ay;
  zchost::ocsAxes(circleData().normal, ax, ay);
  // A unit vector from the centre to the start; together with the positive sweep it tells the
  // drawing call which part of the circle to show.
  ZcGeVector3d startVector = ax * std::cos(start_) + ay * std::sin(start_);
  return wd->geometry().circularArc(circleData().center, circleData().radius, circleData().normal, startVector,
                                    sweepAngle(), kZcGiArcSimple);
}

Zcad::ErrorStatus ZcDbArc::subGetOsnapPoints(ZcDb::OsnapMode mode, ZcGsMarker, const ZcGePoint3d&, const ZcGePoint3d&,
                                             const ZcGeMatrix3d&, ZcGePoint3dArray& snaps, ZcDbIntArray&) const {
  if (mode == ZcDb::kOsModeEnd) {
    addSnap(snaps, pointAtAngle(start_));
    addSnap(snaps, pointAtAngle(end_));
  } else if (mode == ZcDb::kOsModeMid) {
    // Half the sweep is added to the start, because the average of both angles can fall on the
    // wrong side: for 350 and 10 degrees it would be 180 instead of 0.
    addSnap(snaps, pointAtAngle(start_ + sweepAngle() * 0.5));
  } else if (mode == ZcDb::kOsModeCen) {
    addSnap(snaps, circleData().center);
  }
  return Zcad::eOk;
}

// The circle's fields come first and the two angles after them, in the order in which
// dwgInFields() takes them back.
Zcad::ErrorStatus ZcDbArc::dwgOutFields(ZcDbDwgFiler* filer) const {
  assertReadEnabled();
  Zcad::ErrorStatus es = ZcDbCircle::dwgOutFields(filer);
  if (es != Zcad::eOk) return es;
  filer->writeDouble(start_);
  filer->writeDouble(end_);
  return filer->filerStatus();
}

Zcad::ErrorStatus ZcDbArc::dwgInFields(ZcDbDwgFiler* filer) {
  assertWriteEnabled();
  // Kept because the circle's part is replaced before the angles are read; if they fail, it is put
  // back so that the arc does not end up with a new circle and old angles.
  const Data before = circleData();
  Zcad::ErrorStatus es = ZcDbCircle::dwgInFields(filer);
  if (es != Zcad::eOk) return es;
  double a = start_, b = end_;
  filer->readDouble(&a);
  filer->readDouble(&b);
  es = filer->filerStatus();
  if (es != Zcad::eOk) {
    circleData() = before;
    return es;
  }
  // Both angles are taken over once both have been read, and normalised, since the data may hold
  // any value.
  start_ = normalizeAngle(a);
  end_ = normalizeAngle(b);
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbArc::dxfOutFields(ZcDbDxfFiler* filer) const {
  // An arc is filed as a circle section followed by one of its own, so this begins with the
  // circle's marker and its items.
  Zcad::ErrorStatus es = dxfOutBegin<ZcDbCurve>(*this, filer, L"AcDbCircle");
  if (es != Zcad::eOk) return es;
  writeCircleDxf(filer);
  filer->writeString(ZcDb::kDxfSubclass, L"AcDbArc");
  // DXF holds angles in degrees, while the object keeps radians.
  filer->writeDouble(50, dxfDegrees(start_));
  filer->writeDouble(51, dxfDegrees(end_));
  return filer->filerStatus();
}

Zcad::ErrorStatus ZcDbArc::dxfInFields(ZcDbDxfFiler* filer) {
  Zcad::ErrorStatus es = dxfInBegin<ZcDbCurve>(*this, filer, L"AcDbCircle");
  if (es != Zcad::eOk) return es;
  const Data before = circleData();
  readCircleDxf(filer);
  // The circle section has been taken over by this point, so it is undone when the arc's own
  // section does not follow.
  if (!filer->atSubclassData(L"AcDbArc")) {
    circleData() = before;
    return Zcad::eBadDxfSequence;
  }
  // The present angles in degrees, which are the values kept when item 50 or 51 is missing.
  double a = start_ * kRadToDeg, b = end_ * kRadToDeg;
  forEachItem(filer, [&](const ZcDbDxfItem& item) {
    if (item.code == 50) a = readRealOr(item, a);
    if (item.code == 51) b = readRealOr(item, b);
  });
  start_ = normalizeAngle(a * kDegToRad);
  end_ = normalizeAngle(b * kDegToRad);
  return Zcad::eOk;
}

ZcRxObject* ZcDbArc::clone() const { return cloneByFiling(*this); }

// ============================================================= ZcDbEllipse

ZCRX_DEFINE_MEMBERS_CONS(ZcDbEllipse, ZcDbCurve, "AcDbEllipse", "ELLIPSE")

template <typename Io>
void ZcDbEllipse::Data::file(Io& io) {
  // Centre, normal, major axis, ratio and the two angles are filed in this order, which data
  // already written depends on.
  io(center);
  io(normal);
  io(majorAxis);
  io(ratio);
  io(startAngle);
  io(endAngle);
}

namespace {

// An end angle is kept in (0, 2 pi] so that a full ellipse ends at 2 pi.
double normalizeEndAngle(double angle) {
  // 2 pi is first reduced to 0 and then raised to 2 pi again. An end angle given as 0 also becomes
  // 2 pi, so the angles 0 and 0 describe the full ellipse.
  double a = normalizeAngle(angle);
  return a <= 0.0 ? kTwoPi : a;
}

// The small excess over 1 admits a ratio that rounding has pushed past it; whoever stores the
// ratio cuts it back to 1.
bool validRatio(double ratio) { return isFinite(ratio) && ratio > 0.0 && ratio <= 1.0 + 1e-12; }

}  // namespace

// What the other methods take for granted: a unit normal, a major axis of some length
// perpendicular to it, and a ratio above 0 and up to 1. The test for the right angle scales with
// the axis, so large ellipses are not refused for rounding. The angles are not looked at here.
bool ZcDbEllipse::Data::valid() const {
  double major = majorAxis.length();
  return isFinite(center) && isFinite(majorAxis) && major > 1e-12 && std::fabs(normal.length() - 1.0) < 1e-9 &&
         std::fabs(normal.dotProduct(majorAxis)) <= 1e-6 * major && validRatio(ratio);
}

// Arguments that set() refuses leave the default ellipse.
ZcDbEllipse::ZcDbEllipse(const ZcGePoint3d& center, const ZcGeVector3d& unitNormal, const ZcGeVector3d& majorAxis,
                         double radiusRatio, double startAngle, double endAngle) {
  set(center, unitNormal, majorAxis, radiusRatio, startAngle, endAngle);
}

Zcad::ErrorStatus ZcDbEllipse::set(const ZcGePoint3d& center, const ZcGeVector3d& unitNormal,
                                   const ZcGeVector3d& majorAxis, double radiusRatio, double startAngle,
                                   double endAngle) {
  assertWriteEnabled();
  // Built apart from the present data, so that a refusal changes nothing.
  Data next;
  next.center = center;
  // Needs the full name, because the parameter hides the helper of the same name.
  if (!zchost::ents::unitNormal(unitNormal, next.normal)) return Zcad::eInvalidInput;
  next.majorAxis = majorAxis;
  next.ratio = std::min(radiusRatio, 1.0);
  // The ratio as given is tested too: one of 1.5 has been cut to 1 in the new data and would pass
  // unnoticed there.
  if (!next.valid() || !validRatio(radiusRatio) || !isFinite(startAngle) || !isFinite(endAngle))
    return Zcad::eInvalidInput;
  next.startAngle = normalizeAngle(startAngle);
  next.endAngle = normalizeEndAngle(endAngle);
  d_ = next;
  return Zcad::eOk;
}

ZcGePoint3d ZcDbEllipse::center() const { assertReadEnabled(); return d_.center; }
Zcad::ErrorStatus ZcDbEllipse::setCenter(const ZcGePoint3d& center) {
  assertWriteEnabled();
  return setPointField(d_.center, center);
}
ZcGeVector3d ZcDbEllipse::normal() const { assertReadEnabled(); return d_.normal; }
ZcGeVector3d ZcDbEllipse::majorAxis() const { assertReadEnabled(); return d_.majorAxis; }
// Not stored but derived: with normal z, major axis (4,0,0) and ratio 0.5 it is (0,2,0).
ZcGeVector3d ZcDbEllipse::minorAxis() const {
  assertReadEnabled();
  return d_.normal.crossProduct(d_.majorAxis) * d_.ratio;
}
double ZcDbEllipse::radiusRatio() const { assertReadEnabled(); return d_.ratio; }
double ZcDbEllipse::majorRadius() const { assertReadEnabled(); return d_.majorAxis.length(); }
double ZcDbEllipse::minorRadius() const { assertReadEnabled(); return d_.majorAxis.length() * d_.ratio; }
double ZcDbEllipse::startAngle() const { assertReadEnabled(); return d_.startAngle; }
double ZcDbEllipse::endAngle() const { assertReadEnabled(); return d_.endAngle; }

// Changes the minor radius and leaves the major axis alone.
Zcad::ErrorStatus ZcDbEllipse::setRadiusRatio(double ratio) {
  assertWriteEnabled();
  if (!validRatio(ratio)) return Zcad::eInvalidInput;
  d_.ratio = std::min(ratio, 1.0);
  return Zcad::eOk;
}

// Keeps the minor radius and adapts the ratio: with radii 4 and 2, a new major radius of 5 makes
// the ratio 0.4. One below 2 is refused, as the major axis would no longer be the longer one.
Zcad::ErrorStatus ZcDbEllipse::setMajorRadius(double radius) {
  assertWriteEnabled();
  const double major = d_.majorAxis.length();
  const double minor = major * d_.ratio;
  if (!isFinite(radius) || radius <= 0.0 || radius < minor) return Zcad::eInvalidInput;
  // Scales the axis and so keeps its direction.
  d_.majorAxis = d_.majorAxis * (radius / major);
  d_.ratio = std::min(minor / radius, 1.0);
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbEllipse::setMinorRadius(double radius) {
  assertWriteEnabled();
  const double major = d_.majorAxis.length();
  // Equal radii are allowed and make a circle; a larger minor radius would need a ratio above 1.
  if (!isFinite(radius) || radius <= 0.0 || radius > major) return Zcad::eInvalidInput;
  d_.ratio = std::min(radius / major, 1.0);
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbEllipse::setStartAngle(double angle) {
  assertWriteEnabled();
  if (!isFinite(angle)) return Zcad::eInvalidInput;
  d_.startAngle = normalizeAngle(angle);
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbEllipse::setEndAngle(double angle) {
  assertWriteEnabled();
  if (!isFinite(angle)) return Zcad::eInvalidInput;
  // The end angle has its own range, above 0 and up to 2 pi, so setting 0 stores 2 pi.
  d_.endAngle = normalizeEndAngle(angle);
  return Zcad::eOk;
}

// Turns the angle seen from the centre into the ellipse's parameter. They agree on the axes and
// differ between them: with ratio 0.5, an angle of 45 degrees has parameter 63.43 degrees, whose
// tangent is 1 / 0.5.
double ZcDbEllipse::paramAtAngle(double angle) const {
  // Keeps whole turns so that 2 pi stays 2 pi.
  double turns = std::floor(angle / kTwoPi);
  double a = angle - turns * kTwoPi;
  double t = std::atan2(std::sin(a), d_.ratio * std::cos(a));
  // atan2 answers between -pi and pi, while the parameter is wanted from 0 upwards.
  if (t < 0.0) t += kTwoPi;
  if (a >= kPi && t < kPi * 0.5) t += kTwoPi;  // rounding at a full turn
  return t + turns * kTwoPi;
}

// The inverse of paramAtAngle(): with ratio 0.5, parameter 63.43 degrees leads back to 45. Both
// depend on the ratio stored at the time of the call.
double ZcDbEllipse::angleAtParam(double param) const {
  double turns = std::floor(param / kTwoPi);
  double t = param - turns * kTwoPi;
  double a = std::atan2(d_.ratio * std::sin(t), std::cos(t));
  if (a < 0.0) a += kTwoPi;
  // An angle just short of a full turn can round to 0; this lifts it back so that it does not drop
  // by a whole turn.
  if (t >= kPi && a < kPi * 0.5) a += kTwoPi;
  return a + turns * kTwoPi;
}

bool ZcDbEllipse::isClosed() const {
  assertReadEnabled();
  // Two forms count as closed: a span of one full turn, such as 0 to 2 pi, and equal angles, such
  // as 90 and 90 degrees.
  return std::fabs(d_.endAngle - d_.startAngle - kTwoPi) < 1e-12 || d_.endAngle == d_.startAngle;
}

// The end parameter is kept above the start parameter, so that the difference is a positive sweep:
// from 270 to 90 degrees the result stands for 450 degrees.
double ZcDbEllipse::endParam() const {
  double t0 = paramAtAngle(d_.startAngle);
  double t1 = paramAtAngle(d_.endAngle);
  if (t1 <= t0) t1 += kTwoPi;
  return t1;
}

// Takes a parameter, not an angle: callers holding an angle convert it with paramAtAngle() first.
// With major axis (4,0,0), normal z and ratio 0.5, parameter pi/2 gives the centre plus (0,2,0).
ZcGePoint3d ZcDbEllipse::pointAt(double param) const {
  ZcGeVector3d minor = d_.normal.crossProduct(d_.majorAxis) * d_.ratio;
  return d_.center + d_.majorAxis * std::cos(param) + minor * std::sin(param);
}

Zcad::ErrorStatus ZcDbEllipse::getStartPoint(ZcGePoint3d& point) const {
  point = pointAt(paramAtAngle(d_.startAngle));
  return Zcad::eOk;
}
Zcad::ErrorStatus ZcDbEllipse::getEndPoint(ZcGePoint3d& point) const { point = pointAt(endParam()); return Zcad::eOk; }
Zcad::ErrorStatus ZcDbEllipse::getStartParam(double& param) const {
  param = paramAtAngle(d_.startAngle);
  return Zcad::eOk;
}
Zcad::ErrorStatus ZcDbEllipse::getEndParam(double& param) const { param = endParam(); return Zcad::eOk; }

Zcad::ErrorStatus ZcDbEllipse::getPointAtParam(double param, ZcGePoint3d& point) const {
  // Like an arc's, the parameters run on past a full turn when the curve crosses its starting
  // axis.
  if (!isFinite(param) || param < paramAtAngle(d_.startAngle) - 1e-9 || param > endParam() + 1e-9)
    return Zcad::eInvalidInput;
  point = pointAt(param);
  return Zcad::eOk;
}

bool ZcDbEllipse::subWorldDraw(ZcGiWorldDraw* wd) {
  const double t0 = paramAtAngle(d_.startAngle);
  const double sweep = endParam() - t0;
  const int n = chordCount(sweep);
  // One point more than chords; chordCount() gives at most 64.
  ZcGePoint3d pts[65];
  // Equal steps of the parameter, which set the points closer together where the ellipse bends
  // most.
  for (int i = 0; i <= n; ++i) pts[i] = pointAt(t0 + sweep * i / n);
  return wd->geometry().polyline(static_cast<Adesk::UInt32>(n + 1), pts, &d_.normal);
}

Zcad::ErrorStatus ZcDbEllipse::subGetOsnapPoints(ZcDb::OsnapMode mode, ZcGsMarker, const ZcGePoint3d&,
                                                 const ZcGePoint3d&, const ZcGeMatrix3d&, ZcGePoint3dArray& snaps,
                                                 ZcDbIntArray&) const {
  // A closed ellipse offers its centre but no end points.
  if (mode == ZcDb::kOsModeCen) {
    addSnap(snaps, d_.center);
  } else if (mode == ZcDb::kOsModeEnd && !isClosed()) {
    addSnap(snaps, pointAt(paramAtAngle(d_.startAngle)));
    addSnap(snaps, pointAt(endParam()));
  }
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbEllipse::dwgOutFields(ZcDbDwgFiler* filer) const {
  return dwgOutEntity<ZcDbCurve>(*this, filer, d_);
}

Zcad::ErrorStatus ZcDbEllipse::dwgInFields(ZcDbDwgFiler* filer) {
  // Checks and tidies the data just read: what does not describe an ellipse is turned down, and
  // the angles are brought into the same ranges as in set().
  return dwgInEntity<ZcDbCurve>(*this, filer, d_, [](Data& read) {
    if (!read.valid()) return false;
    read.startAngle = normalizeAngle(read.startAngle);
    read.endAngle = normalizeEndAngle(read.endAngle);
    return true;
  });
}

Zcad::ErrorStatus ZcDbEllipse::dxfOutFields(ZcDbDxfFiler* filer) const {
  Zcad::ErrorStatus es = dxfOutBegin<ZcDbCurve>(*this, filer, L"AcDbEllipse");
  if (es != Zcad::eOk) return es;
  filer->writePoint3d(10, d_.center);
  // The major axis is a vector from the centre. Adding it to the origin merely gives it the type
  // of a point; it is not the position of the axis end.
  filer->writePoint3d(11, ZcGePoint3d::kOrigin + d_.majorAxis);
  filer->writeVector3d(210, d_.normal);
  filer->writeDouble(40, d_.ratio);
  // DXF stores parameters rather than angles. A full ellipse keeps 2 pi as its end, because
  // paramAtAngle() preserves whole turns.
  filer->writeDouble(41, paramAtAngle(d_.startAngle));
  filer->writeDouble(42, paramAtAngle(d_.endAngle));
  return filer->filerStatus();
}

Zcad::ErrorStatus ZcDbEllipse::dxfInFields(ZcDbDxfFiler* filer) {
  Zcad::ErrorStatus es = dxfInBegin<ZcDbCurve>(*this, filer, L"AcDbEllipse");
  if (es != Zcad::eOk) return es;
  Data read = d_;
  // Converted with the present ratio, as the values to keep when the data has no 41 or 42.
  double t0 = paramAtAngle(d_.startAngle), t1 = paramAtAngle(d_.endAngle);
  forEachItem(filer, [&](const ZcDbDxfItem& item) {
    ZcGePoint3d p;
    switch (item.code) {
      case 10: read.center = readPointOr(item, read.center); break;
      case 11: if (itemPoint(item, p) && isFinite(p)) read.majorAxis = p.asVector(); break;
      case 210: readNormal(item, read.normal); break;
      // Taken over unchecked; valid() below judges the ratio along with the rest.
      case 40: read.ratio = readRealOr(item, read.ratio); break;
      case 41: t0 = readRealOr(item, t0); break;
      case 42: t1 = readRealOr(item, t1); break;
      default: break;
    }
  });
  // Returns before the ellipse's own data has been touched.
  if (!read.valid()) return Zcad::eInvalidInput;
  read.ratio = std::min(read.ratio, 1.0);
  // The angles follow from the parameters with the ratio just read.
  d_ = read;
  // angleAtParam() uses the ratio in d_, so the new data has to be assigned before this line; with
  // the former ratio the ends would land elsewhere on the curve.
  d_.startAngle = normalizeAngle(angleAtParam(t0));
  d_.endAngle = normalizeEndAngle(angleAtParam(t1));
  return Zcad::eOk;
}

ZcRxObject* ZcDbEllipse::clone() const { return cloneByFiling(*this); }
