// Drawing back-ends of a grid sketch. One drawing routine of a garment serves
// both the display of a grid (Grid_sketch_wordlDraw, drawing into the host's
// world draw during a regeneration) and its explode (Grid_sketch_entity,
// creating database entities and appending them to the explode array).
//
// Both back-ends build each figure as the same host database entity and
// differ only in what they do with it: the entity back-end gives it the
// module's default colour and appends it; the world-draw back-end lets it draw
// itself into the world draw and deletes it at once. Polylines and arcs of the
// world draw go straight to the world draw's geometry.
//
// A figure whose input is not made of finite numbers, or which degenerates
// (an arc whose points are coincident, a circle or ellipse without a positive
// radius, a spline with fewer than two distinct fit points), is not drawn and
// the operation answers false. An arc whose three points lie on one line is
// drawn as the straight chord from start to end (a two-point polyline) when
// its middle point lies between its ends, and not at all otherwise; it
// answers false either way: the arc itself was not drawn.
#pragma once

#include <span>

#include "zccolor.h"
#include "zcdb.h"
#include "zcge.h"
#include "zcgearrays.h"
#include "zcgi.h"
#include "zcstring.h"

// The colour every entity of an explode carries: one colour of the module,
// default-constructed when the module loads.
const ZcCmColor& sketchDefaultColor();

class Grid_sketch_context {
 public:
  Grid_sketch_context() = default;
  Grid_sketch_context(const Grid_sketch_context&) = delete;
  Grid_sketch_context& operator=(const Grid_sketch_context&) = delete;

  // The virtual operations, in their fixed order.
  virtual ~Grid_sketch_context();
  // The open polyline through the points (only x and y of each point are used,
  // elevation 0, normal Z). The result carries no meaning for the sketch.
  virtual bool polyline(ZcGePoint3dArray& points) = 0;
  // A multiline text attached at its bottom left at the location.
  virtual bool text(ZcString contents, const ZcGePoint3d& location, int height) = 0;
  // Builds an entity colour of that index and hands it to setColor.
  virtual void setColorIndex(Adesk::UInt16 index);
  virtual void setColor(const ZcCmEntityColor& colour) = 0;
  // The circular arc from start through middle to end; whether it drew.
  virtual bool arc(const ZcGePoint3d& start, const ZcGePoint3d& middle, const ZcGePoint3d& end) = 0;
  // The spline through the fit points with the two end tangents (order 4, fit
  // tolerance 0); the array is released at the end. A fit point that repeats
  // the one kept before it (within the host's point tolerance, as the host's
  // spline takes them as one) is left out; fewer than two distinct points
  // draw nothing. A zero tangent leaves its end free.
  virtual bool spline(ZcGePoint3dArray fitPoints, const ZcGeVector3d& startTangent, const ZcGeVector3d& endTangent) = 0;
  // The elliptical arc about the centre in the XY plane, from the start to
  // the end angle (counter-clockwise from X): majorRadius is its radius
  // along X, minorRadius the one along Y. When the one along Y is the larger,
  // the same figure is drawn with the axes swapped (the host's ellipse then
  // runs its major axis along Y), so every ellipse handed on has a radius
  // ratio in (0, 1]. A zero, negative or non-finite radius draws nothing.
  virtual bool ellipticalArc(const ZcGePoint3d& centre, double startAngle, double endAngle, double minorRadius,
                             double majorRadius) = 0;
  virtual bool ellipse(const ZcGePoint3d& centre, const ZcGeVector3d& normal, const ZcGeVector3d& majorAxis,
                       double radiusRatio, double startAngle, double endAngle) = 0;
  virtual bool circle(const ZcGePoint3d& centre, double radius) = 0;
};

// The figures both back-ends build alike (CRTP; no virtual operation of its
// own): a text, spline, elliptical arc, ellipse or circle is built as a host
// entity in the back-end's entity colour (Backend::entityColour(), null for
// none) and handed to Backend::deliver, which draws or keeps it.
template <class Backend>
class Grid_sketch_builtFigures : public Grid_sketch_context {
 public:
  bool text(ZcString contents, const ZcGePoint3d& location, int height) override;
  bool spline(ZcGePoint3dArray fitPoints, const ZcGeVector3d& startTangent, const ZcGeVector3d& endTangent) override;
  bool ellipticalArc(const ZcGePoint3d& centre, double startAngle, double endAngle, double minorRadius,
                     double majorRadius) override;
  bool ellipse(const ZcGePoint3d& centre, const ZcGeVector3d& normal, const ZcGeVector3d& majorAxis,
               double radiusRatio, double startAngle, double endAngle) override;
  bool circle(const ZcGePoint3d& centre, double radius) override;

 private:
  Backend& backend() { return static_cast<Backend&>(*this); }
};

// Draws into the host's world draw (not owned).
class Grid_sketch_wordlDraw : public Grid_sketch_builtFigures<Grid_sketch_wordlDraw> {
 public:
  explicit Grid_sketch_wordlDraw(ZcGiWorldDraw* worldDraw) : worldDraw_(worldDraw) {}
  ~Grid_sketch_wordlDraw() override;

  bool polyline(ZcGePoint3dArray& points) override;
  // The colour becomes the true colour of the world draw's sub-entity traits:
  // everything drawn afterwards takes it.
  void setColor(const ZcCmEntityColor& colour) override;
  bool arc(const ZcGePoint3d& start, const ZcGePoint3d& middle, const ZcGePoint3d& end) override;
  // The kept spline of the curve (spline_cache.h) draws itself; only when
  // none can be kept is a spline built for the draw and deleted.
  bool spline(ZcGePoint3dArray fitPoints, const ZcGeVector3d& startTangent, const ZcGeVector3d& endTangent) override;
  // The same for fit points where the caller has them.
  bool drawSpline(std::span<const ZcGePoint3d> fitPoints, const ZcGeVector3d& startTangent,
                  const ZcGeVector3d& endTangent);
  // The figures the built entity would draw, drawn by a kept entity shaped
  // as that one would be.
  bool ellipticalArc(const ZcGePoint3d& centre, double startAngle, double endAngle, double minorRadius,
                     double majorRadius) override;
  bool ellipse(const ZcGePoint3d& centre, const ZcGeVector3d& normal, const ZcGeVector3d& majorAxis,
               double radiusRatio, double startAngle, double endAngle) override;
  bool circle(const ZcGePoint3d& centre, double radius) override;
  // polyline for points where the caller has them.
  bool drawPolyline(const ZcGePoint3d* points, std::size_t count);

  ZcGiWorldDraw* worldDraw() const { return worldDraw_; }

 private:
  friend class Grid_sketch_builtFigures<Grid_sketch_wordlDraw>;
  // The entities take the colour of the world draw's traits.
  static const ZcCmColor* entityColour() { return nullptr; }
  // Lets the temporary entity draw itself, then deletes it; null draws nothing.
  bool deliver(ZcDbEntity* entity);
  // Lets the kept entity draw itself.
  bool drawKept(ZcDbEntity& entity);

  ZcGiWorldDraw* worldDraw_;
};

// Creates host database entities and appends them to the explode array (not
// owned); every appended entity belongs to the array's owner.
class Grid_sketch_entity : public Grid_sketch_builtFigures<Grid_sketch_entity> {
 public:
  explicit Grid_sketch_entity(ZcDbVoidPtrArray& entitySet) : entitySet_(entitySet) {}
  ~Grid_sketch_entity() override;

  bool polyline(ZcGePoint3dArray& points) override;
  // Does nothing: the entities of an explode keep the default colour.
  void setColor(const ZcCmEntityColor& colour) override;
  bool arc(const ZcGePoint3d& start, const ZcGePoint3d& middle, const ZcGePoint3d& end) override;
  // A copy of the module's default colour.
  virtual ZcCmColor defaultColor();

  ZcDbVoidPtrArray& entitySet() const { return entitySet_; }

 private:
  friend class Grid_sketch_builtFigures<Grid_sketch_entity>;
  // Every entity carries the module's default colour.
  static const ZcCmColor* entityColour() { return &sketchDefaultColor(); }
  // Appends the entity; null appends nothing and answers false.
  bool deliver(ZcDbEntity* entity);

  ZcDbVoidPtrArray& entitySet_;
};

extern template class Grid_sketch_builtFigures<Grid_sketch_wordlDraw>;
extern template class Grid_sketch_builtFigures<Grid_sketch_entity>;
