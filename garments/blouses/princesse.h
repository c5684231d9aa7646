// The princess-line blouse: the bodice grid "1" to "57" to the left of the
// base point "1" (the back centre line runs down from "1", the front centre
// line from "8" down through "10"), and two pattern figures to the right:
// figure R ("R1" to "R27", "R20p") about "R3", 300 right of the waist point
// "3", and figure S ("S1" to "S32"), whose first fifteen points repeat
// figure R's 500 further right.
//
// Layer 1 holds the construction lines of the bodice and of both figures,
// layer 2 the front, layer 3 the back; the outlines of the two figures are
// drawn after them in colour index 11, whatever the layer flags say.
#pragma once

#include "blouse.h"
#include "garment.h"
#include "top_sketch.h"
#include "zcge.h"
#include "zcgecurves.h"

VELMORA_GARMENT_MEASUREMENTS(Princesse_Measurements, L"Blouse-Princesse")

class Princesse_calculator : public GridCalculator {
 public:
  ~Princesse_calculator() override;
  // The 119 points from the base point in four builds. Nothing without
  // measurements; an exception (an arc whose centre cannot be found) ends
  // the construction with "true" on the command line, the points stored
  // before it kept.
  void calculate() override;

  // 0.16 * ("opx2" + 0.24 * "ZWo"): the depth of the waist point "3".
  double depth1To3() const;
  // 0.22 * "opx2" + 0.135 * "opx2" + 0.22 * "opx".
  double width3To7() const;

  // The quarter turns of the radii at the arcs' joints: the tangent at "17"
  // of the arc "18" - "17", and at "22" of the arcs "21" - "22" and "22" -
  // below "14". The sketch continues its arcs along them.
  ZcGeVector3d tangentArc18To17At17();
  ZcGeVector3d tangentArc21To22At22();
  ZcGeVector3d tangentArc22ToBelow14At22();

 private:
  // The measurements the bodice is drafted from, and depth1To3.
  struct Girths {
    double zwo, opx2, opx, ot, depth;
  };
  Girths girths() const;

  void buildPoints1To32();
  void buildPoints33To57();
  void buildPointsR();
  void buildPointsS();

  // 0.5 * "opx2" * 0.41 * share: the widths of the figures.
  double figureWidth(double share) const;
  // share * (width - 0.5 * "ot").
  double waistShare(double share, double width) const;

  // The centre of the arc that leaves start along the tangent and ends at end.
  static ZcGePoint3d arcCentre(const ZcGePoint3d& start, const ZcGePoint3d& end, const ZcGeVector3d& tangent);
  ZcGePoint3d centreArc18To17();
  ZcGePoint3d centreArc17To15();
  ZcGeCircArc2d circleArc17To15();
  ZcGePoint3d centreArc21To22();
  ZcGePoint3d centreArc22ToBelow14();
  ZcGePoint3d centreArc22ToBelow23();
  ZcGePoint3d centreArc55To53();
  // The circle about centreArc17To15 meets the circle about the centre
  // through "22"; the meeting nearer to "14".
  ZcGePoint3d meetingNear14(const ZcGePoint3d& centre);
  ZcGePoint3d point47();
  ZcGePoint3d point50r();
};

class Princesse_sketch : public TopSketch<Princesse_calculator> {
 public:
  using GarmentSketch::GarmentSketch;
  ~Princesse_sketch() override;

  // The three layers; then, when their drawing went ahead (a back-end and
  // measurements), both figure outlines whatever the layer flags say.
  void draw() override;

  // The bodice's construction lines, then both figures' construction; an
  // exception ends the layer with "true" on the command line.
  void drawLayer1() override;
  // The front.
  void drawLayer2() override;
  // The back; its curves along the calculator's joint tangents end at an
  // exception with "true" on the command line.
  void drawLayer3() override;
  // The bodice's points, then figure R's, then figure S's; draw does not call it.
  void drawPointNames() override;

  void drawFigureRConstruction();
  // In colour index 11; an exception ends it with "true".
  void drawFigureROutline();
  void drawFigureRPointNames();
  void drawFigureSConstruction();
  // In colour index 11; an exception ends it with "true".
  void drawFigureSOutline();
  void drawFigureSPointNames();

 private:
  // The arc from the point of start to the point of end leaving start
  // towards start + direction.
  void drawArcLeaving(const wchar_t* start, const wchar_t* end, const ZcGeVector3d& direction);
};

// Registered as "Princesse" (DXF "PRINCESSE", ProgID "Princesse.Entity"),
// below "Blouse". Its DXF reader starts from its current measurements; its
// listing gives "ZWo", "opx2", "opx", "ot" and "ob".
class Princesse : public Garment<Princesse, Blouse, Princesse_calculator, Princesse_sketch> {
  VELMORA_GARMENT(Princesse)

 public:
  Princesse() = default;
  // A copy, or one made from another grid entity, takes the source's
  // measurement set (and, when constructed, its base point); flags and
  // colours keep their own.
  VELMORA_GARMENT_COPYABLE(Princesse)
};

ZcRxObject* makePrincesse();
