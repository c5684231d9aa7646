// The host's fit-point spline: the interpolating cubic, its measurement and
// its point queries (the parameterisation is described in zcdbents.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "zcdbents.h"
#include "zcdbents_detail.h"
#include "zcgi.h"

using namespace zchost::ents;

namespace {

// Samples per cubic for drawing and for the first guess of a closest point.
constexpr int kSamplesPerSegment = 16;
// Iteration bounds of the solvers.
constexpr int kMaxNewton = 60;
// A point this close to the curve is on it.
constexpr double kOnCurve = 1e-6;

// Nodes and weights of the 8-point Gauss-Legendre rule on [-1, 1].
constexpr std::array<double, 8> kGaussX = {-0.9602898564975363, -0.7966664774136267, -0.5255324099163290,
                                           -0.1834346424956498, 0.1834346424956498,  0.5255324099163290,
                                           0.7966664774136267,  0.9602898564975363};
constexpr std::array<double, 8> kGaussW = {0.1012285362903763, 0.2223810344533745, 0.3137066458778873,
                                           0.3626837833783620, 0.3626837833783620, 0.3137066458778873,
                                           0.2223810344533745, 0.1012285362903763};

}  // namespace

// One cubic per pair of consecutive distinct fit points:
// p(u) = a + b u + c u^2 + d u^3 with u = t - knots[i] in [0, h_i].
struct ZcDbSpline::Curve {
  struct Segment {
    ZcGePoint3d a;
    ZcGeVector3d b, c, d;
    double h = 0.0;
  };
  std::vector<double> knots;     // parameter at each distinct fit point
  std::vector<Segment> segments;
  std::vector<double> lengths;   // arc length from the start at each knot
  ZcGePoint3d first;             // the only point when there are no segments
  std::vector<ZcGePoint3d> drawn;  // the polyline the spline draws; sampled at its first draw

  double endParam() const { return knots.back(); }
  double totalLength() const { return lengths.back(); }
  double paramTol() const { return 1e-9 * std::max(1.0, endParam()); }

  std::size_t segmentAt(double t) const {
    auto it = std::upper_bound(knots.begin(), knots.end(), t);
    std::size_t i = it == knots.begin() ? 0 : static_cast<std::size_t>(it - knots.begin()) - 1;
    return std::min(i, segments.size() - 1);
  }
  static ZcGePoint3d point(const Segment& s, double u) { return s.a + s.b * u + s.c * (u * u) + s.d * (u * u * u); }
  static ZcGeVector3d deriv(const Segment& s, double u) { return s.b + s.c * (2.0 * u) + s.d * (3.0 * u * u); }
  static ZcGeVector3d deriv2(const Segment& s, double u) { return s.c * 2.0 + s.d * (6.0 * u); }

  // Arc length of a segment from 0 to u: the 8-point rule on each half.
  static double length(const Segment& s, double u) {
    double sum = 0.0;
    const double half = u * 0.5;
    for (int piece = 0; piece < 2; ++piece) {
      const double mid = half * (piece + 0.5);
      for (std::size_t k = 0; k < kGaussX.size(); ++k)
        sum += kGaussW[k] * deriv(s, mid + kGaussX[k] * half * 0.5).length();
    }
    return sum * half * 0.5;
  }

  // Clamps a parameter in range (within the tolerance); false when outside.
  bool clampParam(double& t) const {
    if (!isFinite(t) || t < -paramTol() || t > endParam() + paramTol()) return false;
    t = std::clamp(t, 0.0, endParam());
    return true;
  }

  ZcGePoint3d pointAt(double t) const {
    if (segments.empty()) return first;
    std::size_t i = segmentAt(t);
    return point(segments[i], t - knots[i]);
  }

  // The closest point: the best sample of each segment refined by Newton's
  // method on (p(u) - q) . p'(u) = 0.
  double closestParam(const ZcGePoint3d& q) const {
    if (segments.empty()) return 0.0;
    double bestT = 0.0, bestD = q.distanceTo(first);
    for (std::size_t i = 0; i < segments.size(); ++i) {
      const Segment& s = segments[i];
      double u = 0.0, d = q.distanceTo(s.a);
      for (int j = 1; j <= kSamplesPerSegment; ++j) {
        double uj = s.h * j / kSamplesPerSegment;
        double dj = q.distanceTo(point(s, uj));
        if (dj < d) { d = dj; u = uj; }
      }
      for (int it = 0; it < kMaxNewton; ++it) {
        ZcGeVector3d r = point(s, u) - q, d1 = deriv(s, u);
        double g = r.dotProduct(d1), gp = d1.dotProduct(d1) + r.dotProduct(deriv2(s, u));
        if (!(gp > 1e-300)) break;
        double next = std::clamp(u - g / gp, 0.0, s.h);
        double dn = q.distanceTo(point(s, next));
        if (!(dn <= d)) break;  // no progress (or NaN): keep the best so far
        bool done = std::fabs(next - u) <= 1e-15 * (1.0 + s.h);
        u = next;
        d = dn;
        if (done) break;
      }
      if (d < bestD) { bestD = d; bestT = knots[i] + u; }
    }
    return bestT;
  }

  // The curve as a clamped cubic B-spline (ZcDbSpline::getNurbsData). The
  // knots are 0 three times, the parameter of each distinct fit point, and
  // the end parameter three times; control point i is the blossom, at the
  // knots i+1, i+2 and i+3, of a cubic whose span it shapes (the one
  // starting at knot i+1, or the nearest there is), which the C2 cubics
  // share.
  void nurbs(ZcGePoint3dArray& controlPoints, ZcGeDoubleArray& frame) const {
    controlPoints.setLogicalLength(0);
    frame.setLogicalLength(0);
    if (segments.empty()) {
      for (int i = 0; i < 4; ++i) controlPoints.append(first);
      for (double k : {0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0}) frame.append(k);
      return;
    }
    for (int i = 0; i < 3; ++i) frame.append(0.0);
    for (double k : knots) frame.append(k);
    for (int i = 0; i < 3; ++i) frame.append(endParam());
    for (std::size_t i = 0; i < segments.size() + 3; ++i) {
      const std::size_t j = std::min(i > 2 ? i - 2 : 0, segments.size() - 1);
      const Segment& s = segments[j];
      const double u1 = frame[static_cast<int>(i) + 1] - knots[j];
      const double u2 = frame[static_cast<int>(i) + 2] - knots[j];
      const double u3 = frame[static_cast<int>(i) + 3] - knots[j];
      controlPoints.append(s.a + s.b * ((u1 + u2 + u3) / 3.0) + s.c * ((u1 * u2 + u1 * u3 + u2 * u3) / 3.0) +
                           s.d * (u1 * u2 * u3));
    }
  }

  // The parameter at an arc length in [0, total].
  double paramAtDist(double dist) const {
    auto it = std::upper_bound(lengths.begin(), lengths.end(), dist);
    std::size_t i = it == lengths.begin() ? 0 : static_cast<std::size_t>(it - lengths.begin()) - 1;
    i = std::min(i, segments.size() - 1);
    const Segment& s = segments[i];
    const double want = dist - lengths[i];
    const double segLen = lengths[i + 1] - lengths[i];
    if (!(segLen > 0.0)) return knots[i];
    double lo = 0.0, hi = s.h;
    double u = std::clamp(want / segLen * s.h, 0.0, s.h);
    const double tol = 1e-13 * (1.0 + totalLength());
    for (int iter = 0; iter < kMaxNewton; ++iter) {
      double f = length(s, u) - want;
      if (std::fabs(f) <= tol) break;
      if (f < 0.0) lo = u; else hi = u;
      if (hi - lo <= 1e-15 * (1.0 + s.h)) break;
      double speed = deriv(s, u).length();
      double next = speed > 1e-300 ? u - f / speed : -1.0;
      u = (next > lo && next < hi) ? next : 0.5 * (lo + hi);  // Newton inside the bracket, else bisection
    }
    return knots[i] + u;
  }
};

namespace {

// The working storage of fitting, kept from spline to spline so
// that fitting the same number of points again allocates nothing.
struct FitScratch {
  std::vector<ZcGePoint3d> points;  // the distinct fit points
  std::vector<double> h, y;
  std::vector<double> a, b, c, r, x;
};

// Entities are fitted and drawn on the host's thread only.
FitScratch& fitScratch() {
  static FitScratch scratch;
  return scratch;
}

// Second derivatives at the knots of one coordinate (a tridiagonal system,
// diagonally dominant), into scratch.x. slope0/slope1 are the end
// derivatives when clamped.
const std::vector<double>& moments(const std::vector<double>& h, const std::vector<double>& y, bool clamped0,
                                   double slope0, bool clamped1, double slope1, FitScratch& scratch) {
  const std::size_t m = y.size();
  std::vector<double>& a = scratch.a;
  std::vector<double>& b = scratch.b;
  std::vector<double>& c = scratch.c;
  std::vector<double>& r = scratch.r;
  a.assign(m, 0.0);
  b.assign(m, 1.0);
  c.assign(m, 0.0);
  r.assign(m, 0.0);
  if (clamped0) {
    b[0] = 2.0 * h[0];
    c[0] = h[0];
    r[0] = 6.0 * ((y[1] - y[0]) / h[0] - slope0);
  }
  for (std::size_t i = 1; i + 1 < m; ++i) {
    a[i] = h[i - 1];
    b[i] = 2.0 * (h[i - 1] + h[i]);
    c[i] = h[i];
    r[i] = 6.0 * ((y[i + 1] - y[i]) / h[i] - (y[i] - y[i - 1]) / h[i - 1]);
  }
  if (clamped1) {
    a[m - 1] = h[m - 2];
    b[m - 1] = 2.0 * h[m - 2];
    r[m - 1] = 6.0 * (slope1 - (y[m - 1] - y[m - 2]) / h[m - 2]);
  }
  for (std::size_t i = 1; i < m; ++i) {
    double w = a[i] / b[i - 1];
    b[i] -= w * c[i - 1];
    r[i] -= w * r[i - 1];
  }
  std::vector<double>& x = scratch.x;
  x.resize(m);
  x[m - 1] = r[m - 1] / b[m - 1];
  for (std::size_t i = m - 1; i-- > 0;) x[i] = (r[i] - c[i] * x[i + 1]) / b[i];
  return x;
}

}  // namespace

// ============================================================= ZcDbSpline

ZCRX_DEFINE_MEMBERS_CONS(ZcDbSpline, ZcDbCurve, "AcDbSpline", "SPLINE")

template <typename Io>
void ZcDbSpline::Data::file(Io& io) {
  io(fitPoints);
  io(startTangent);
  io(endTangent);
  io(fitTolerance);
}

ZcDbSpline::ZcDbSpline(const ZcGePoint3dArray& fitPoints, const ZcGeVector3d& startTangent,
                       const ZcGeVector3d& endTangent, int /*order*/, double fitTolerance) {
  setFitData(fitPoints, startTangent, endTangent, fitTolerance);
}

ZcDbSpline::~ZcDbSpline() = default;

void ZcDbSpline::rebuild() {
  // The curve is built again in the storage of the one before (or of the
  // one set aside when the fit data last made none).
  std::unique_ptr<Curve> curve = curve_ ? std::move(curve_) : std::move(spareCurve_);
  bool fits = !d_.fitPoints.empty();
  for (const ZcGePoint3d& p : d_.fitPoints)
    if (!isFinite(p)) fits = false;
  if (!fits) {
    spareCurve_ = std::move(curve);
    return;
  }
  if (!curve) curve = std::make_unique<Curve>();
  curve->knots.clear();
  curve->segments.clear();
  curve->lengths.clear();
  curve->drawn.clear();
  FitScratch& scratch = fitScratch();
  std::vector<ZcGePoint3d>& q = scratch.points;
  q.clear();
  for (const ZcGePoint3d& p : d_.fitPoints)
    if (q.empty() || !q.back().isEqualTo(p)) q.push_back(p);
  curve->first = q.front();
  curve->knots.push_back(0.0);
  curve->lengths.push_back(0.0);
  const std::size_t m = q.size();
  if (m >= 2) {
    std::vector<double>& h = scratch.h;
    h.resize(m - 1);
    for (std::size_t i = 0; i + 1 < m; ++i) {
      h[i] = q[i].distanceTo(q[i + 1]);
      curve->knots.push_back(curve->knots.back() + h[i]);
    }
    ZcGeVector3d t0, t1;
    const bool clamped0 = unitNormal(d_.startTangent, t0);
    const bool clamped1 = unitNormal(d_.endTangent, t1);
    curve->segments.resize(m - 1);
    std::vector<double>& y = scratch.y;
    y.resize(m);
    for (int k = 0; k < 3; ++k) {
      for (std::size_t i = 0; i < m; ++i) y[i] = q[i][k];
      const std::vector<double>& mo = moments(h, y, clamped0, t0[k], clamped1, t1[k], scratch);
      for (std::size_t i = 0; i + 1 < m; ++i) {
        Curve::Segment& s = curve->segments[i];
        s.h = h[i];
        s.a[k] = y[i];
        s.b[k] = (y[i + 1] - y[i]) / h[i] - h[i] * (2.0 * mo[i] + mo[i + 1]) / 6.0;
        s.c[k] = mo[i] * 0.5;
        s.d[k] = (mo[i + 1] - mo[i]) / (6.0 * h[i]);
      }
    }
    for (const Curve::Segment& s : curve->segments)
      curve->lengths.push_back(curve->lengths.back() + Curve::length(s, s.h));
  }
  curve_ = std::move(curve);
}

Zcad::ErrorStatus ZcDbSpline::setFitData(const ZcGePoint3dArray& fitPoints, const ZcGeVector3d& startTangent,
                                         const ZcGeVector3d& endTangent, double fitTolerance) {
  assertWriteEnabled();
  for (const ZcGePoint3d& p : fitPoints)
    if (!isFinite(p)) return Zcad::eInvalidInput;
  if (!isFinite(startTangent) || !isFinite(endTangent)) return Zcad::eInvalidInput;
  d_.fitPoints.assign(fitPoints.begin(), fitPoints.end());
  d_.startTangent = startTangent;
  d_.endTangent = endTangent;
  d_.fitTolerance = isFinite(fitTolerance) && fitTolerance > 0.0 ? fitTolerance : 0.0;
  rebuild();
  return Zcad::eOk;
}

int ZcDbSpline::numFitPoints() const { assertReadEnabled(); return static_cast<int>(d_.fitPoints.size()); }

Zcad::ErrorStatus ZcDbSpline::getFitPointAt(int index, ZcGePoint3d& point) const {
  assertReadEnabled();
  if (index < 0 || index >= static_cast<int>(d_.fitPoints.size())) return Zcad::eInvalidIndex;
  point = d_.fitPoints[index];
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSpline::getFitTangents(ZcGeVector3d& startTangent, ZcGeVector3d& endTangent) const {
  assertReadEnabled();
  startTangent = d_.startTangent;
  endTangent = d_.endTangent;
  return Zcad::eOk;
}

double ZcDbSpline::fitTolerance() const { assertReadEnabled(); return d_.fitTolerance; }

Zcad::ErrorStatus ZcDbSpline::getNurbsData(int& degree, Adesk::Boolean& rational, Adesk::Boolean& closed,
                                           Adesk::Boolean& periodic, ZcGePoint3dArray& controlPoints,
                                           ZcGeDoubleArray& knots, ZcGeDoubleArray& weights, double& controlPtTol,
                                           double& knotTol) const {
  assertReadEnabled();
  if (!curve_) return Zcad::eInvalidInput;
  degree = 3;
  rational = closed = periodic = false;
  curve_->nurbs(controlPoints, knots);
  weights.setLogicalLength(0);
  controlPtTol = knotTol = ZcGeContext::gTol.equalPoint();
  return Zcad::eOk;
}

void ZcDbSpline::swapCurve(ZcDbSpline& other) noexcept {
  std::swap(d_, other.d_);
  std::swap(curve_, other.curve_);
  std::swap(spareCurve_, other.spareCurve_);
}

Zcad::ErrorStatus ZcDbSpline::getStartParam(double& param) const {
  if (!curve_) return Zcad::eInvalidInput;
  param = 0.0;
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSpline::getEndParam(double& param) const {
  if (!curve_) return Zcad::eInvalidInput;
  param = curve_->endParam();
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSpline::getStartPoint(ZcGePoint3d& point) const {
  if (!curve_) return Zcad::eInvalidInput;
  point = curve_->first;
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSpline::getEndPoint(ZcGePoint3d& point) const {
  if (!curve_) return Zcad::eInvalidInput;
  point = curve_->pointAt(curve_->endParam());
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSpline::getPointAtParam(double param, ZcGePoint3d& point) const {
  if (!curve_ || !curve_->clampParam(param)) return Zcad::eInvalidInput;
  point = curve_->pointAt(param);
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSpline::getParamAtPoint(const ZcGePoint3d& point, double& param) const {
  if (!curve_ || !isFinite(point)) return Zcad::eInvalidInput;
  double t = curve_->closestParam(point);
  if (curve_->pointAt(t).distanceTo(point) > kOnCurve) return Zcad::eInvalidInput;
  param = t;
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSpline::getDistAtParam(double param, double& dist) const {
  if (!curve_ || !curve_->clampParam(param)) return Zcad::eInvalidInput;
  if (curve_->segments.empty()) {
    dist = 0.0;
    return Zcad::eOk;
  }
  std::size_t i = curve_->segmentAt(param);
  dist = curve_->lengths[i] + Curve::length(curve_->segments[i], param - curve_->knots[i]);
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSpline::getParamAtDist(double dist, double& param) const {
  if (!curve_ || !isFinite(dist)) return Zcad::eInvalidInput;
  const double total = curve_->totalLength();
  const double tol = 1e-9 * std::max(1.0, total);
  if (dist < -tol || dist > total + tol) return Zcad::eInvalidInput;
  param = curve_->segments.empty() ? 0.0 : curve_->paramAtDist(std::clamp(dist, 0.0, total));
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSpline::getPointAtDist(double dist, ZcGePoint3d& point) const {
  double param = 0.0;
  const Zcad::ErrorStatus es = getParamAtDist(dist, param);
  if (es != Zcad::eOk) return es;
  point = curve_->segments.empty() ? curve_->first : curve_->pointAt(param);
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSpline::getFirstDeriv(double param, ZcGeVector3d& deriv) const {
  if (!curve_ || curve_->segments.empty() || !curve_->clampParam(param)) return Zcad::eInvalidInput;
  std::size_t i = curve_->segmentAt(param);
  deriv = Curve::deriv(curve_->segments[i], param - curve_->knots[i]);
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSpline::getFirstDeriv(const ZcGePoint3d& point, ZcGeVector3d& deriv) const {
  if (!curve_ || curve_->segments.empty() || !isFinite(point)) return Zcad::eInvalidInput;
  return getFirstDeriv(curve_->closestParam(point), deriv);
}

Zcad::ErrorStatus ZcDbSpline::getClosestPointTo(const ZcGePoint3d& givenPoint, ZcGePoint3d& pointOnCurve,
                                                bool /*extend*/) const {
  if (!curve_ || !isFinite(givenPoint)) return Zcad::eInvalidInput;
  pointOnCurve = curve_->pointAt(curve_->closestParam(givenPoint));
  return Zcad::eOk;
}

bool ZcDbSpline::subWorldDraw(ZcGiWorldDraw* wd) {
  if (!curve_) return true;
  std::vector<ZcGePoint3d>& pts = curve_->drawn;
  if (pts.empty()) {
    pts.assign(1, curve_->first);
    for (const Curve::Segment& s : curve_->segments)
      for (int j = 1; j <= kSamplesPerSegment; ++j) pts.push_back(Curve::point(s, s.h * j / kSamplesPerSegment));
    if (pts.size() == 1) pts.push_back(pts.front());
  }
  return drawPolyline(wd, pts, nullptr);
}

Zcad::ErrorStatus ZcDbSpline::subGetOsnapPoints(ZcDb::OsnapMode mode, ZcGsMarker, const ZcGePoint3d&,
                                                const ZcGePoint3d&, const ZcGeMatrix3d&, ZcGePoint3dArray& snaps,
                                                ZcDbIntArray&) const {
  if (mode == ZcDb::kOsModeEnd && curve_) {
    addSnap(snaps, curve_->first);
    if (!curve_->segments.empty()) addSnap(snaps, curve_->pointAt(curve_->endParam()));
  }
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSpline::dwgOutFields(ZcDbDwgFiler* filer) const {
  return dwgOutEntity<ZcDbCurve>(*this, filer, d_);
}

Zcad::ErrorStatus ZcDbSpline::dwgInFields(ZcDbDwgFiler* filer) {
  assertWriteEnabled();
  Zcad::ErrorStatus es = ZcDbCurve::dwgInFields(filer);
  if (es != Zcad::eOk) return es;
  es = dwgInData(filer, d_);
  rebuild();
  return es;
}

Zcad::ErrorStatus ZcDbSpline::dxfOutFields(ZcDbDxfFiler* filer) const {
  Zcad::ErrorStatus es = dxfOutBegin<ZcDbCurve>(*this, filer, L"AcDbSpline");
  if (es != Zcad::eOk) return es;
  // The fit data, and beside it the B-spline of the curve that the fit data
  // makes (getNurbsData), as a host files a SPLINE: a reader draws this
  // curve without fitting one of its own. A spline without fit points, with
  // more knots than the record counts, or whose B-spline overflows (fit
  // points far out, where the control points are no longer finite) files no
  // B-spline: the record holds finite numbers only. A zero end tangent leaves
  // its end free and is not filed.
  int degree = 3;
  Adesk::Boolean rational = false, closed = false, periodic = false;
  ZcGePoint3dArray controlPoints;
  ZcGeDoubleArray knots, weights;
  double controlPtTol = 0.0, knotTol = 0.0;
  const bool framed = getNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights, controlPtTol,
                                   knotTol) == Zcad::eOk &&
                      knots.length() <= 32767 && std::all_of(knots.begin(), knots.end(), [](double k) { return isFinite(k); }) &&
                      std::all_of(controlPoints.begin(), controlPoints.end(), [](const ZcGePoint3d& p) {
                        return isFinite(p);
                      });
  if (!framed) {
    controlPoints.setLogicalLength(0);
    knots.setLogicalLength(0);
  }
  // A curve in a plane of constant z is planar, its normal the Z axis.
  const bool planar = framed && std::all_of(controlPoints.begin(), controlPoints.end(), [&](const ZcGePoint3d& p) {
                        return p.z == controlPoints.first().z;
                      });
  if (planar) filer->writeVector3d(210, ZcGeVector3d::kZAxis);
  filer->writeInt16(70, planar ? 8 : 0);
  filer->writeInt16(71, static_cast<Adesk::Int16>(degree));
  filer->writeInt16(72, static_cast<Adesk::Int16>(knots.length()));
  filer->writeInt16(73, static_cast<Adesk::Int16>(controlPoints.length()));
  filer->writeInt16(74, static_cast<Adesk::Int16>(std::min<std::size_t>(d_.fitPoints.size(), 32767)));
  if (framed) {
    filer->writeDouble(42, knotTol);
    filer->writeDouble(43, controlPtTol);
  }
  filer->writeDouble(44, d_.fitTolerance);
  if (!d_.startTangent.isZeroLength()) filer->writeVector3d(12, d_.startTangent);
  if (!d_.endTangent.isZeroLength()) filer->writeVector3d(13, d_.endTangent);
  for (double k : knots) filer->writeDouble(40, k);
  for (const ZcGePoint3d& p : controlPoints) filer->writePoint3d(10, p);
  for (const ZcGePoint3d& p : d_.fitPoints) filer->writePoint3d(11, p);
  return filer->filerStatus();
}

Zcad::ErrorStatus ZcDbSpline::dxfInFields(ZcDbDxfFiler* filer) {
  Zcad::ErrorStatus es = dxfInBegin<ZcDbCurve>(*this, filer, L"AcDbSpline");
  if (es != Zcad::eOk) return es;
  // The file's fit data replaces the current one; a missing tangent is a zero
  // one. The curve is built from the fit data: the B-spline filed beside it
  // (knots, control points, their tolerances and the normal) is that
  // curve's, and files without it read alike.
  Data read;
  read.fitTolerance = d_.fitTolerance;
  forEachItem(filer, [&](const ZcDbDxfItem& item) {
    ZcGePoint3d p;
    double v = 0.0;
    switch (item.code) {
      case 11: if (itemPoint(item, p) && isFinite(p)) read.fitPoints.push_back(p); break;
      case 12: if (itemPoint(item, p) && isFinite(p)) read.startTangent = p.asVector(); break;
      case 13: if (itemPoint(item, p) && isFinite(p)) read.endTangent = p.asVector(); break;
      case 44: if (itemReal(item, v) && isFinite(v) && v >= 0.0) read.fitTolerance = v; break;
      default: break;
    }
  });
  d_ = std::move(read);
  rebuild();
  return Zcad::eOk;
}

ZcRxObject* ZcDbSpline::clone() const { return cloneByFiling(*this); }
