// The host's graphics interface: the world draw handed to an entity's
// drawing, its geometry and its sub-entity traits.
#pragma once

#include "zccolor.h"
#include "zcge.h"
#include "zcgearrays.h"
#include "zcstring.h"

class ZcDbObjectId;

enum ZcGiRegenType {
  eZcGiRegenTypeInvalid = 0,
  kZcGiStandardDisplay = 2,
  kZcGiHideOrShadeCommand = 3,
  kZcGiRenderCommand = 4,
  kZcGiForExplode = 5,
  kZcGiSaveWorldDrawForProxy = 6,
};

enum ZcGiArcType { kZcGiArcSimple = 0, kZcGiArcSector = 1, kZcGiArcChord = 2 };
enum ZcGiFillType { kZcGiFillAlways = 1, kZcGiFillNever = 2 };

// The traits that apply to what is drawn next. The order of the setters is
// part of the interface.
class ZcGiSubEntityTraits {
 public:
  virtual ~ZcGiSubEntityTraits() = default;
  virtual void setColor(Adesk::UInt16 colorIndex) = 0;
  virtual void setTrueColor(const ZcCmEntityColor& color) = 0;
  virtual void setLayer(const ZcDbObjectId& layerId) = 0;
  virtual void setLineType(const ZcDbObjectId& linetypeId) = 0;
  virtual void setSelectionMarker(Adesk::GsMarker marker) = 0;
  virtual void setFillType(ZcGiFillType fillType) = 0;
  virtual void setLineWeight(int lineWeight) = 0;
  virtual void setLineTypeScale(double scale = 1.0) = 0;
  virtual void setThickness(double thickness) = 0;

  virtual Adesk::UInt16 color() const = 0;
  virtual ZcCmEntityColor trueColor() const = 0;
  virtual ZcGiFillType fillType() const = 0;
};

// The primitives an entity draws with.
class ZcGiWorldGeometry {
 public:
  virtual ~ZcGiWorldGeometry() = default;
  virtual bool polyline(Adesk::UInt32 nbPoints, const ZcGePoint3d* pVertexList, const ZcGeVector3d* pNormal = nullptr,
                        Adesk::GsMarker lBaseSubEntMarker = -1) const = 0;
  virtual bool circle(const ZcGePoint3d& center, double radius, const ZcGeVector3d& normal) const = 0;
  // The arc from start through point to end.
  virtual bool circularArc(const ZcGePoint3d& start, const ZcGePoint3d& point, const ZcGePoint3d& end,
                           ZcGiArcType arcType = kZcGiArcSimple) const = 0;
  // The arc about center from center + radius * startVector, sweeping
  // counter-clockwise about normal.
  virtual bool circularArc(const ZcGePoint3d& center, double radius, const ZcGeVector3d& normal,
                           const ZcGeVector3d& startVector, double sweepAngle,
                           ZcGiArcType arcType = kZcGiArcSimple) const = 0;
  virtual bool text(const ZcGePoint3d& position, const ZcGeVector3d& normal, const ZcGeVector3d& direction,
                    double height, double width, double oblique, const wchar_t* pMsg) const = 0;
};

class ZcGiWorldDraw {
 public:
  virtual ~ZcGiWorldDraw() = default;
  virtual ZcGiRegenType regenType() const = 0;
  virtual bool regenAbort() const { return false; }
  virtual ZcGiSubEntityTraits& subEntityTraits() const = 0;
  virtual ZcGiWorldGeometry& geometry() const = 0;
  virtual bool isDragging() const { return false; }
  virtual double deviation(int type, const ZcGePoint3d& point) const { return 0.0; }
};

class ZcGiViewportDraw {
 public:
  virtual ~ZcGiViewportDraw() = default;
};

// ------------------------------------------------------------- recording

// One primitive as the recording world draw received it, with the colour
// and fill that were current.
struct ZcGiRecordedPrimitive {
  enum class Kind { kPolyline, kCircle, kArc3Points, kArcCenter, kText };
  Kind kind = Kind::kPolyline;
  ZcGePoint3dArray points;  // polyline vertices; arc start, point, end; circle/arc centre; text position
  ZcGeVector3d normal = ZcGeVector3d::kZAxis;
  ZcGeVector3d vector;      // arc start vector; text direction
  double radius = 0.0;      // circle/arc radius
  double sweep = 0.0;       // centre-form arc sweep
  double height = 0.0;      // text height
  ZcString text;
  ZcGiArcType arcType = kZcGiArcSimple;
  Adesk::GsMarker marker = -1;
  ZcCmEntityColor color;
  ZcGiFillType fillType = kZcGiFillAlways;
};

// A world draw that records what it receives, so that a test (or the host's
// display) can see it. Traits persist between primitives, as in a real
// regeneration.
//
// Emptying the recorder keeps the storage of what it held: the next pass
// records into it, primitive by primitive in the same order, so that drawing
// the same figures again allocates nothing.
class ZcGiRecordingWorldDraw : public ZcGiWorldDraw, private ZcGiSubEntityTraits, private ZcGiWorldGeometry {
 public:
  explicit ZcGiRecordingWorldDraw(ZcGiRegenType type = kZcGiStandardDisplay) : regenType_(type) {}

  ZcGiRegenType regenType() const override { return regenType_; }
  void setRegenType(ZcGiRegenType type) { regenType_ = type; }
  ZcGiSubEntityTraits& subEntityTraits() const override { return const_cast<ZcGiRecordingWorldDraw&>(*this); }
  ZcGiWorldGeometry& geometry() const override { return const_cast<ZcGiRecordingWorldDraw&>(*this); }

  // What was recorded since the last clear, in order.
  const std::vector<ZcGiRecordedPrimitive>& primitives() const {
    if (live_ != primitives_.size()) settle();
    return primitives_;
  }
  // Empties the recorder; the primitives' storage is kept for the next pass.
  void clear();
  // The traits as a new recorder has them, or as another one left them (a
  // display that records entity after entity carries them on).
  void resetTraits();
  void takeTraitsOf(const ZcGiRecordingWorldDraw& other);
  // How many times each traits setter was called, and the last values.
  int fillTypeSets() const { return fillTypeSets_; }
  int trueColorSets() const { return trueColorSets_; }

 private:
  // Traits.
  void setColor(Adesk::UInt16 colorIndex) override { color_.setColorIndex(colorIndex); }
  void setTrueColor(const ZcCmEntityColor& color) override { color_ = color; ++trueColorSets_; }
  void setLayer(const ZcDbObjectId&) override {}
  void setLineType(const ZcDbObjectId&) override {}
  void setSelectionMarker(Adesk::GsMarker marker) override { marker_ = marker; }
  void setFillType(ZcGiFillType fillType) override { fill_ = fillType; ++fillTypeSets_; }
  void setLineWeight(int) override {}
  void setLineTypeScale(double) override {}
  void setThickness(double) override {}
  Adesk::UInt16 color() const override { return color_.colorIndex(); }
  ZcCmEntityColor trueColor() const override { return color_; }
  ZcGiFillType fillType() const override { return fill_; }

  // Geometry.
  bool polyline(Adesk::UInt32 nbPoints, const ZcGePoint3d* pVertexList, const ZcGeVector3d* pNormal,
                Adesk::GsMarker lBaseSubEntMarker) const override;
  bool circle(const ZcGePoint3d& center, double radius, const ZcGeVector3d& normal) const override;
  bool circularArc(const ZcGePoint3d& start, const ZcGePoint3d& point, const ZcGePoint3d& end,
                   ZcGiArcType arcType) const override;
  bool circularArc(const ZcGePoint3d& center, double radius, const ZcGeVector3d& normal,
                   const ZcGeVector3d& startVector, double sweepAngle, ZcGiArcType arcType) const override;
  bool text(const ZcGePoint3d& position, const ZcGeVector3d& normal, const ZcGeVector3d& direction, double height,
            double width, double oblique, const wchar_t* pMsg) const override;

  // A new last primitive of the kind with the current traits, in the storage
  // of the one recorded at that place in the pass before (when there was
  // one). Only a primitive that will be kept is started.
  ZcGiRecordedPrimitive& start(ZcGiRecordedPrimitive::Kind kind) const;

  ZcGiRegenType regenType_;
  ZcCmEntityColor color_;
  ZcGiFillType fill_ = kZcGiFillAlways;
  Adesk::GsMarker marker_ = -1;
  int fillTypeSets_ = 0;
  int trueColorSets_ = 0;
  // Moves the primitives of the passes before that this pass has not drawn
  // over to the spare storage.
  void settle() const;

  // The first live_ are this pass's; the ones after them are the storage of
  // the pass before, drawn over in order by this pass.
  mutable std::vector<ZcGiRecordedPrimitive> primitives_;
  mutable std::size_t live_ = 0;
  // Storage beyond that, the next to use last.
  mutable std::vector<ZcGiRecordedPrimitive> spare_;
};
