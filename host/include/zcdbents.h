// The host's concrete drawing entities: curves (line, light polyline, arc,
// circle, ellipse, fit-point spline), texts, points and the aligned
// dimension.
//
// Common rules of these classes:
//  - Setters check their input and return Zcad::eInvalidInput (changing
//    nothing) for values the host refuses: a zero normal, a negative or
//    non-finite radius or height, ...
//  - Angles are radians. Stored angles are brought into [0, 2 pi).
//  - Coordinates are world coordinates unless a member says otherwise. A
//    planar entity's own coordinate system (OCS) follows from its normal by
//    the arbitrary-axis rule (zchost::ocsAxes).
//  - DXF filing writes the standard group codes of the entity type with the
//    DXF subclass markers; readers skip codes they do not know, keep the
//    current value of a field whose code is missing and return
//    Zcad::eBadDxfSequence when a subclass marker is not the expected one.
//    DWG readers leave the entity's own fields as they were unless they
//    read them whole.
//  - clone() gives a new entity with the same fields that belongs to no
//    database.
#pragma once

#include <vector>

#include "zcdb.h"

namespace zchost {
// The axes of the coordinate system of a planar entity with that normal
// (the arbitrary-axis rule): the x axis is Wy x N when |Nx| and |Ny| are both
// below 1/64, else Wz x N; the y axis is N x xAxis. Both are unit vectors.
void ocsAxes(const ZcGeVector3d& normal, ZcGeVector3d& xAxis, ZcGeVector3d& yAxis);
// A point given in the coordinate system of the normal, in world
// coordinates, and back.
ZcGePoint3d ocsToWorld(const ZcGeVector3d& normal, const ZcGePoint3d& p);
ZcGePoint3d worldToOcs(const ZcGeVector3d& normal, const ZcGePoint3d& p);
}  // namespace zchost

// The members every concrete entity below overrides: its DWG and DXF
// filing and cloning, and its world drawing and snap points.
#define ZCDB_ENTITY_FILING_MEMBERS                                            \
  Zcad::ErrorStatus dwgInFields(ZcDbDwgFiler* filer) override;                \
  Zcad::ErrorStatus dwgOutFields(ZcDbDwgFiler* filer) const override;         \
  Zcad::ErrorStatus dxfInFields(ZcDbDxfFiler* filer) override;                \
  Zcad::ErrorStatus dxfOutFields(ZcDbDxfFiler* filer) const override;         \
  ZcRxObject* clone() const override;

#define ZCDB_ENTITY_DRAWING_MEMBERS                                                                            \
  bool subWorldDraw(ZcGiWorldDraw* wd) override;                                                               \
  Zcad::ErrorStatus subGetOsnapPoints(ZcDb::OsnapMode mode, ZcGsMarker, const ZcGePoint3d&, const ZcGePoint3d&, \
                                      const ZcGeMatrix3d&, ZcGePoint3dArray& snapPoints, ZcDbIntArray&) const override;

// The curves. The curve queries are answered by the classes that can; the
// others return Zcad::eNotApplicable.
class ZcDbCurve : public ZcDbEntity {
  ZCRX_DECLARE_MEMBERS(ZcDbCurve)
 public:
  virtual Zcad::ErrorStatus getStartParam(double& param) const { return Zcad::eNotApplicable; }
  virtual Zcad::ErrorStatus getEndParam(double& param) const { return Zcad::eNotApplicable; }
  virtual Zcad::ErrorStatus getStartPoint(ZcGePoint3d& point) const { return Zcad::eNotApplicable; }
  virtual Zcad::ErrorStatus getEndPoint(ZcGePoint3d& point) const { return Zcad::eNotApplicable; }
  virtual Zcad::ErrorStatus getPointAtParam(double param, ZcGePoint3d& point) const { return Zcad::eNotApplicable; }
  virtual Zcad::ErrorStatus getParamAtPoint(const ZcGePoint3d& point, double& param) const {
    return Zcad::eNotApplicable;
  }
  virtual Zcad::ErrorStatus getDistAtParam(double param, double& dist) const { return Zcad::eNotApplicable; }
  virtual Zcad::ErrorStatus getPointAtDist(double dist, ZcGePoint3d& point) const { return Zcad::eNotApplicable; }
  virtual Zcad::ErrorStatus getParamAtDist(double dist, double& param) const { return Zcad::eNotApplicable; }
  virtual Zcad::ErrorStatus getFirstDeriv(double param, ZcGeVector3d& deriv) const { return Zcad::eNotApplicable; }
  virtual Zcad::ErrorStatus getFirstDeriv(const ZcGePoint3d& point, ZcGeVector3d& deriv) const {
    return Zcad::eNotApplicable;
  }
  virtual Zcad::ErrorStatus getClosestPointTo(const ZcGePoint3d& givenPoint, ZcGePoint3d& pointOnCurve,
                                              bool extend = false) const {
    return Zcad::eNotApplicable;
  }
  virtual bool isClosed() const { return false; }

  // A DXF subclass marker "AcDbCurve" (written by some programs) is accepted and skipped.
  Zcad::ErrorStatus dxfInFields(ZcDbDxfFiler* filer) override;
};

// ------------------------------------------------------------- line

class ZcDbLine : public ZcDbCurve {
  ZCRX_DECLARE_MEMBERS(ZcDbLine)
 public:
  ZcDbLine() = default;
  ZcDbLine(const ZcGePoint3d& start, const ZcGePoint3d& end);

  ZcGePoint3d startPoint() const;
  Zcad::ErrorStatus setStartPoint(const ZcGePoint3d& point);
  ZcGePoint3d endPoint() const;
  Zcad::ErrorStatus setEndPoint(const ZcGePoint3d& point);
  ZcGeVector3d normal() const;
  Zcad::ErrorStatus setNormal(const ZcGeVector3d& normal);
  double thickness() const;
  Zcad::ErrorStatus setThickness(double thickness);

  // Parameter 0 at the start, the length at the end.
  Zcad::ErrorStatus getStartParam(double& param) const override;
  Zcad::ErrorStatus getEndParam(double& param) const override;
  Zcad::ErrorStatus getStartPoint(ZcGePoint3d& point) const override;
  Zcad::ErrorStatus getEndPoint(ZcGePoint3d& point) const override;
  Zcad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Zcad::ErrorStatus getPointAtParam(double param, ZcGePoint3d& point) const override;

  ZCDB_ENTITY_FILING_MEMBERS
  bool isPlanar() const override { return true; }

  struct Data {
    ZcGePoint3d start, end;
    ZcGeVector3d normal = ZcGeVector3d::kZAxis;
    double thickness = 0.0;
    template <typename Io> void file(Io& io);
  };

 protected:
  ZCDB_ENTITY_DRAWING_MEMBERS

 private:
  Data d_;
};

// ------------------------------------------------------------- polyline

// The light-weight polyline: 2D vertices in the plane of its normal at its
// elevation (OCS coordinates), each with a bulge (the tangent of a quarter
// of the included angle of the arc to the next vertex; positive is
// counter-clockwise) and a start and end width. A width given as negative
// means the default width 0.
class ZcDbPolyline : public ZcDbCurve {
  ZCRX_DECLARE_MEMBERS(ZcDbPolyline)
 public:
  // numVerts only reserves room; the polyline starts without vertices.
  explicit ZcDbPolyline(unsigned int numVerts = 0);

  unsigned int numVerts() const;
  // Inserts a vertex before index (index = numVerts appends); an index past
  // the end is Zcad::eInvalidIndex.
  Zcad::ErrorStatus addVertexAt(unsigned int index, const ZcGePoint2d& point, double bulge = 0.0,
                                double startWidth = -1.0, double endWidth = -1.0, Adesk::Int32 vertexIdentifier = 0);
  Zcad::ErrorStatus removeVertexAt(unsigned int index);
  Zcad::ErrorStatus getPointAt(unsigned int index, ZcGePoint2d& point) const;
  // The vertex in world coordinates (OCS point at the elevation).
  Zcad::ErrorStatus getPointAt(unsigned int index, ZcGePoint3d& point) const;
  Zcad::ErrorStatus setPointAt(unsigned int index, const ZcGePoint2d& point);
  Zcad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
  Zcad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
  Zcad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
  Zcad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);
  Zcad::ErrorStatus getVertexIdentifierAt(unsigned int index, Adesk::Int32& id) const;

  bool isClosed() const override;
  void setClosed(bool closed);
  ZcGeVector3d normal() const;
  Zcad::ErrorStatus setNormal(const ZcGeVector3d& normal);
  double elevation() const;
  void setElevation(double elevation);
  double thickness() const;
  Zcad::ErrorStatus setThickness(double thickness);

  Zcad::ErrorStatus getStartPoint(ZcGePoint3d& point) const override;
  Zcad::ErrorStatus getEndPoint(ZcGePoint3d& point) const override;

  ZCDB_ENTITY_FILING_MEMBERS
  bool isPlanar() const override { return true; }

  struct Vertex {
    ZcGePoint2d point;
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
    Adesk::Int32 id = 0;
    template <typename Io> void file(Io& io);
  };
  struct Data {
    std::vector<Vertex> vertices;
    bool closed = false;
    bool plinegen = false;
    double elevation = 0.0;
    double thickness = 0.0;
    ZcGeVector3d normal = ZcGeVector3d::kZAxis;
    template <typename Io> void file(Io& io);
  };

 protected:
  // One polyline of every vertex (arcs of bulged segments sampled), closed
  // by repeating the first vertex.
  ZCDB_ENTITY_DRAWING_MEMBERS

 private:
  Data d_;
};

// ------------------------------------------------------------- circle and arc

// The centre is in world coordinates; the circle lies in the plane of its
// normal.
class ZcDbCircle : public ZcDbCurve {
  ZCRX_DECLARE_MEMBERS(ZcDbCircle)
 public:
  // Centre at the origin, radius 0, normal Z.
  ZcDbCircle() = default;
  // A negative or non-finite radius is taken as 0, a zero normal as Z.
  ZcDbCircle(const ZcGePoint3d& center, const ZcGeVector3d& normal, double radius);

  ZcGePoint3d center() const;
  Zcad::ErrorStatus setCenter(const ZcGePoint3d& center);
  double radius() const;
  // A radius that is negative or not finite is refused.
  Zcad::ErrorStatus setRadius(double radius);
  ZcGeVector3d normal() const;
  Zcad::ErrorStatus setNormal(const ZcGeVector3d& normal);
  double thickness() const;
  Zcad::ErrorStatus setThickness(double thickness);
  bool isClosed() const override { return true; }

  ZCDB_ENTITY_FILING_MEMBERS
  bool isPlanar() const override { return true; }

  struct Data {
    ZcGePoint3d center;
    double radius = 0.0;
    ZcGeVector3d normal = ZcGeVector3d::kZAxis;
    double thickness = 0.0;
    template <typename Io> void file(Io& io);
  };

 protected:
  ZCDB_ENTITY_DRAWING_MEMBERS
  // The circle's data, for the arc that extends it.
  Data& circleData() { return d_; }
  const Data& circleData() const { return d_; }
  // The circle's DXF fields after its subclass marker.
  void readCircleDxf(ZcDbDxfFiler* filer);
  void writeCircleDxf(ZcDbDxfFiler* filer) const;

 private:
  Data d_;
};

// The arc runs counter-clockwise about its normal from its start angle to its
// end angle, both measured in its coordinate system (OCS) from its x axis and
// kept in [0, 2 pi). Equal angles make a full turn. DXF files the angles in
// degrees.
class ZcDbArc : public ZcDbCircle {
  ZCRX_DECLARE_MEMBERS(ZcDbArc)
 public:
  ZcDbArc() = default;
  ZcDbArc(const ZcGePoint3d& center, double radius, double startAngle, double endAngle);
  ZcDbArc(const ZcGePoint3d& center, const ZcGeVector3d& normal, double radius, double startAngle, double endAngle);

  double startAngle() const;
  Zcad::ErrorStatus setStartAngle(double angle);
  double endAngle() const;
  Zcad::ErrorStatus setEndAngle(double angle);
  // The swept angle, in (0, 2 pi].
  double sweepAngle() const;
  bool isClosed() const override { return false; }

  // Parameters are the angles (the end parameter is the start + the sweep).
  Zcad::ErrorStatus getStartParam(double& param) const override;
  Zcad::ErrorStatus getEndParam(double& param) const override;
  Zcad::ErrorStatus getStartPoint(ZcGePoint3d& point) const override;
  Zcad::ErrorStatus getEndPoint(ZcGePoint3d& point) const override;
  Zcad::ErrorStatus getPointAtParam(double param, ZcGePoint3d& point) const override;
  Zcad::ErrorStatus getDistAtParam(double param, double& dist) const override;

  ZCDB_ENTITY_FILING_MEMBERS

 protected:
  // The centre-form arc of the world draw's geometry.
  ZCDB_ENTITY_DRAWING_MEMBERS

 private:
  ZcGePoint3d pointAtAngle(double angle) const;
  double start_ = 0.0;
  double end_ = 0.0;
};

// ------------------------------------------------------------- ellipse

// The ellipse (or elliptical arc) about its centre in the plane of its unit
// normal. The major axis is a vector from the centre to the end of the major
// diameter; the minor axis is normal x majorAxis times the radius ratio
// (minor radius / major radius, in (0, 1]).
//
// The start and end angles are the angles at the centre, from the major axis
// counter-clockwise about the normal, of the directions of the two end
// points (not the ellipse parameters: the point of angle a has the parameter
// atan2(sin a, ratio cos a)). The start angle is kept in [0, 2 pi), the end
// angle in (0, 2 pi], so the full ellipse is 0 to 2 pi. DXF files the
// parameters (41, 42).
//
// setMinorRadius refuses a radius greater than the major radius, and
// setMajorRadius one smaller than the minor radius (both Zcad::eInvalidInput,
// nothing changed): the radius ratio never leaves (0, 1].
class ZcDbEllipse : public ZcDbCurve {
  ZCRX_DECLARE_MEMBERS(ZcDbEllipse)
 public:
  // The unit circle about the origin.
  ZcDbEllipse() = default;
  // Input that set() refuses leaves the unit circle.
  ZcDbEllipse(const ZcGePoint3d& center, const ZcGeVector3d& unitNormal, const ZcGeVector3d& majorAxis,
              double radiusRatio, double startAngle = 0.0, double endAngle = 6.283185307179586);

  // Refuses (Zcad::eInvalidInput, nothing changed) a zero normal or major
  // axis, a major axis not perpendicular to the normal, and a ratio outside
  // (0, 1].
  Zcad::ErrorStatus set(const ZcGePoint3d& center, const ZcGeVector3d& unitNormal, const ZcGeVector3d& majorAxis,
                        double radiusRatio, double startAngle = 0.0, double endAngle = 6.283185307179586);

  ZcGePoint3d center() const;
  Zcad::ErrorStatus setCenter(const ZcGePoint3d& center);
  ZcGeVector3d normal() const;
  ZcGeVector3d majorAxis() const;
  ZcGeVector3d minorAxis() const;
  double radiusRatio() const;
  Zcad::ErrorStatus setRadiusRatio(double ratio);
  double majorRadius() const;
  double minorRadius() const;
  // Keeps the minor radius (so the ratio changes).
  Zcad::ErrorStatus setMajorRadius(double radius);
  // Keeps the major radius (so the ratio changes).
  Zcad::ErrorStatus setMinorRadius(double radius);
  double startAngle() const;
  Zcad::ErrorStatus setStartAngle(double angle);
  double endAngle() const;
  Zcad::ErrorStatus setEndAngle(double angle);
  // The parameter of a point at that angle from the major axis.
  double paramAtAngle(double angle) const;
  double angleAtParam(double param) const;
  bool isClosed() const override;

  Zcad::ErrorStatus getStartPoint(ZcGePoint3d& point) const override;
  Zcad::ErrorStatus getEndPoint(ZcGePoint3d& point) const override;
  // Parameters are the ellipse's own (the end parameter above the start).
  Zcad::ErrorStatus getStartParam(double& param) const override;
  Zcad::ErrorStatus getEndParam(double& param) const override;
  Zcad::ErrorStatus getPointAtParam(double param, ZcGePoint3d& point) const override;

  ZCDB_ENTITY_FILING_MEMBERS
  bool isPlanar() const override { return true; }

  struct Data {
    ZcGePoint3d center;
    ZcGeVector3d normal = ZcGeVector3d::kZAxis;
    ZcGeVector3d majorAxis = ZcGeVector3d::kXAxis;
    double ratio = 1.0;
    double startAngle = 0.0;
    double endAngle = 6.283185307179586;
    template <typename Io> void file(Io& io);
    bool valid() const;
  };

 protected:
  // A polyline of points sampled along the ellipse.
  ZCDB_ENTITY_DRAWING_MEMBERS

 private:
  ZcGePoint3d pointAt(double param) const;
  double endParam() const;
  Data d_;
};

// ------------------------------------------------------------- spline

// The fit-point spline: an interpolating cubic through the fit points.
//
// Parameterisation: the parameter at the first fit point is 0 and grows by
// the chord length (the straight distance) from each fit point to the next,
// so the parameter at the last fit point is the sum of the chord lengths.
// Each coordinate is a C2 cubic spline of the parameter through the fit
// points (one cubic per pair of consecutive fit points). At each end the
// first derivative is the end tangent scaled to unit length (unit speed,
// which matches the chord-length parameter); a zero end tangent makes that
// end natural (second derivative 0). A fit point within the global point
// tolerance (ZcGeContext::gTol) of the one taken before it is kept as given
// but adds nothing to the curve.
//
// The curve is a cubic B-spline (getNurbsData), and the DXF record files it
// so beside the fit data: the knots, the control points and their
// tolerances, as a host writes a SPLINE, so that a reader draws this curve
// without fitting one of its own (a B-spline whose numbers overflow is left
// out: the record holds finite numbers only). Reading takes the fit data and builds the
// curve from it, so a file with fit data only reads as well.
//
// Distances are arc lengths along the curve from the start, by
// Gauss-Legendre quadrature on each cubic. A point-to-curve query takes the
// closest point found by sampling each cubic and refining with a bounded
// Newton iteration.
//
// Errors: Zcad::eInvalidInput for a parameter or a distance outside the
// curve's range by more than a small tolerance (values just outside are
// taken as the end), and for every query on a spline without fit points. A
// spline whose fit points all coincide is a single point: its parameters and
// its length are 0, every point query gives that point and the derivative is
// Zcad::eInvalidInput (there is no direction).
class ZcDbSpline : public ZcDbCurve {
  ZCRX_DECLARE_MEMBERS(ZcDbSpline)
 public:
  ZcDbSpline() = default;
  // Only cubic splines are made: order is taken as 4 whatever it is. A
  // negative fit tolerance is taken as 0.
  ZcDbSpline(const ZcGePoint3dArray& fitPoints, const ZcGeVector3d& startTangent, const ZcGeVector3d& endTangent,
             int order = 4, double fitTolerance = 0.0);
  ~ZcDbSpline() override;

  int numFitPoints() const;
  Zcad::ErrorStatus getFitPointAt(int index, ZcGePoint3d& point) const;
  // Replaces the fit data and builds the curve again.
  Zcad::ErrorStatus setFitData(const ZcGePoint3dArray& fitPoints, const ZcGeVector3d& startTangent,
                               const ZcGeVector3d& endTangent, double fitTolerance = 0.0);
  Zcad::ErrorStatus getFitTangents(ZcGeVector3d& startTangent, ZcGeVector3d& endTangent) const;
  double fitTolerance() const;
  // The curve as a B-spline of degree 3, not rational (no weights), not
  // closed, not periodic: the knots are the parameters of the distinct fit
  // points, the first and the last four times, and the control points those
  // of the cubics, so that the B-spline at a parameter is the curve's point
  // there. A curve that is a single point is four copies of it over the
  // knots 0 0 0 0 1 1 1 1. The tolerances are the global point tolerance.
  // Zcad::eInvalidInput without fit points.
  Zcad::ErrorStatus getNurbsData(int& degree, Adesk::Boolean& rational, Adesk::Boolean& closed,
                                 Adesk::Boolean& periodic, ZcGePoint3dArray& controlPoints, ZcGeDoubleArray& knots,
                                 ZcGeDoubleArray& weights, double& controlPtTol, double& knotTol) const;
  // Exchanges the fit data, and the curve built from it, with other's (the
  // entity properties stay): a store of built curves moves one into another
  // spline's place without building it again.
  void swapCurve(ZcDbSpline& other) noexcept;
  int degree() const { return 3; }
  bool isClosed() const override { return false; }

  Zcad::ErrorStatus getStartParam(double& param) const override;
  Zcad::ErrorStatus getEndParam(double& param) const override;
  Zcad::ErrorStatus getStartPoint(ZcGePoint3d& point) const override;
  Zcad::ErrorStatus getEndPoint(ZcGePoint3d& point) const override;
  Zcad::ErrorStatus getPointAtParam(double param, ZcGePoint3d& point) const override;
  // The parameter of a point on the curve (within 1e-6 drawing units);
  // Zcad::eInvalidInput for a point off the curve.
  Zcad::ErrorStatus getParamAtPoint(const ZcGePoint3d& point, double& param) const override;
  Zcad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Zcad::ErrorStatus getPointAtDist(double dist, ZcGePoint3d& point) const override;
  Zcad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  Zcad::ErrorStatus getFirstDeriv(double param, ZcGeVector3d& deriv) const override;
  // The derivative at the point of the curve closest to the given point.
  Zcad::ErrorStatus getFirstDeriv(const ZcGePoint3d& point, ZcGeVector3d& deriv) const override;
  // extend is ignored: the curve is never extended.
  Zcad::ErrorStatus getClosestPointTo(const ZcGePoint3d& givenPoint, ZcGePoint3d& pointOnCurve,
                                      bool extend = false) const override;

  ZCDB_ENTITY_FILING_MEMBERS

  struct Data {
    std::vector<ZcGePoint3d> fitPoints;
    ZcGeVector3d startTangent;
    ZcGeVector3d endTangent;
    double fitTolerance = 0.0;
    template <typename Io> void file(Io& io);
  };
  struct Curve;  // the interpolating cubics, built from the fit data

 protected:
  // A polyline of points sampled along each cubic.
  ZCDB_ENTITY_DRAWING_MEMBERS

 private:
  void rebuild();
  Data d_;
  std::unique_ptr<Curve> curve_;       // null without fit points
  std::unique_ptr<Curve> spareCurve_;  // storage of a curve the fit data no longer makes
};

// ------------------------------------------------------------- texts

// The multiline text. The location is in world coordinates; the attachment
// tells which point of the text's box it is. No text metrics are computed:
// the world drawing puts the text at the location.
class ZcDbMText : public ZcDbEntity {
  ZCRX_DECLARE_MEMBERS(ZcDbMText)
 public:
  enum AttachmentPoint {
    kTopLeft = 1, kTopCenter = 2, kTopRight = 3,
    kMiddleLeft = 4, kMiddleCenter = 5, kMiddleRight = 6,
    kBottomLeft = 7, kBottomCenter = 8, kBottomRight = 9,
  };
  ZcDbMText() = default;

  ZcString contents() const;
  Zcad::ErrorStatus setContents(const wchar_t* text);
  ZcGePoint3d location() const;
  Zcad::ErrorStatus setLocation(const ZcGePoint3d& point);
  double textHeight() const;
  // A height that is not positive (or not finite) is refused.
  Zcad::ErrorStatus setTextHeight(double height);
  AttachmentPoint attachment() const;
  // A value outside 1..9 is refused.
  Zcad::ErrorStatus setAttachment(AttachmentPoint attachment);
  ZcGeVector3d normal() const;
  Zcad::ErrorStatus setNormal(const ZcGeVector3d& normal);
  // The width of the text's box (0: no wrapping).
  double width() const;
  Zcad::ErrorStatus setWidth(double width);
  // In radians, about the normal from the OCS x axis.
  double rotation() const;
  Zcad::ErrorStatus setRotation(double angle);
  // The direction of the text's lines, in world coordinates.
  ZcGeVector3d direction() const;

  ZCDB_ENTITY_FILING_MEMBERS
  bool isPlanar() const override { return true; }

  struct Data {
    ZcString contents;
    ZcGePoint3d location;
    double height = 2.5;
    Adesk::Int16 attachment = kTopLeft;
    ZcGeVector3d normal = ZcGeVector3d::kZAxis;
    double width = 0.0;
    double rotation = 0.0;
    template <typename Io> void file(Io& io);
  };

 protected:
  ZCDB_ENTITY_DRAWING_MEMBERS

 private:
  Data d_;
};

// The single-line text. The position (its first alignment point) is in world
// coordinates; DXF files it in the coordinate system of the normal.
class ZcDbText : public ZcDbEntity {
  ZCRX_DECLARE_MEMBERS(ZcDbText)
 public:
  ZcDbText() = default;
  // A height that is not positive means the default height 2.5.
  ZcDbText(const ZcGePoint3d& position, const wchar_t* text, ZcDbObjectId style = ZcDbObjectId(), double height = 0.0,
           double rotation = 0.0);

  ZcString textString() const;
  Zcad::ErrorStatus setTextString(const wchar_t* text);
  ZcGePoint3d position() const;
  Zcad::ErrorStatus setPosition(const ZcGePoint3d& point);
  double height() const;
  // A height that is not positive (or not finite) is refused.
  Zcad::ErrorStatus setHeight(double height);
  double rotation() const;
  Zcad::ErrorStatus setRotation(double angle);
  ZcGeVector3d normal() const;
  Zcad::ErrorStatus setNormal(const ZcGeVector3d& normal);

  ZCDB_ENTITY_FILING_MEMBERS
  bool isPlanar() const override { return true; }

  struct Data {
    ZcString text;
    ZcGePoint3d position;
    double height = 2.5;
    double rotation = 0.0;
    ZcGeVector3d normal = ZcGeVector3d::kZAxis;
    template <typename Io> void file(Io& io);
  };

 protected:
  ZCDB_ENTITY_DRAWING_MEMBERS

 private:
  Data d_;
};

// ------------------------------------------------------------- point

class ZcDbPoint : public ZcDbEntity {
  ZCRX_DECLARE_MEMBERS(ZcDbPoint)
 public:
  ZcDbPoint() = default;
  explicit ZcDbPoint(const ZcGePoint3d& position);

  ZcGePoint3d position() const;
  Zcad::ErrorStatus setPosition(const ZcGePoint3d& point);

  ZCDB_ENTITY_FILING_MEMBERS

  struct Data {
    ZcGePoint3d position;
    template <typename Io> void file(Io& io);
  };

 protected:
  // A zero-length polyline at the position.
  ZCDB_ENTITY_DRAWING_MEMBERS

 private:
  Data d_;
};

// ------------------------------------------------------------- dimension

// The aligned dimension: it measures the distance between its two
// extension-line points along their direction; its dimension line runs
// through the dimension-line point parallel to that direction. It draws the
// two extension lines, the dimension line and the measurement (four
// decimals, text height 2.5) at the middle of the dimension line.
class ZcDbAlignedDimension : public ZcDbEntity {
  ZCRX_DECLARE_MEMBERS(ZcDbAlignedDimension)
 public:
  ZcDbAlignedDimension() = default;
  ZcDbAlignedDimension(const ZcGePoint3d& xLine1Point, const ZcGePoint3d& xLine2Point,
                       const ZcGePoint3d& dimLinePoint);

  ZcGePoint3d xLine1Point() const;
  Zcad::ErrorStatus setXLine1Point(const ZcGePoint3d& point);
  ZcGePoint3d xLine2Point() const;
  Zcad::ErrorStatus setXLine2Point(const ZcGePoint3d& point);
  ZcGePoint3d dimLinePoint() const;
  Zcad::ErrorStatus setDimLinePoint(const ZcGePoint3d& point);
  ZcGeVector3d normal() const;
  Zcad::ErrorStatus setNormal(const ZcGeVector3d& normal);
  // The distance between the extension-line points.
  Zcad::ErrorStatus measurement(double& value) const;
  double measurement() const;
  // The ends of the dimension line.
  void dimLineEnds(ZcGePoint3d& first, ZcGePoint3d& second) const;

  ZCDB_ENTITY_FILING_MEMBERS

  struct Data {
    ZcGePoint3d xLine1, xLine2, dimLine;
    ZcGeVector3d normal = ZcGeVector3d::kZAxis;
    template <typename Io> void file(Io& io);
  };

 protected:
  ZCDB_ENTITY_DRAWING_MEMBERS

 private:
  Data d_;
};
