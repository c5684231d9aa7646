// The bell skirt: half of a flared skirt cut in four gores (wedges). The grid
// runs from the waist line down to a hip line an eighth of the body height
// below it; the side seam and two dart lines divide the half skirt into four
// wedges, and below the hip line each wedge seam swings out about its hip
// point so that it gains the length "dk2" along the hem. Wedges 1 and 2 are
// the front (layer 2), wedges 3 and 4 the back (layer 3); wedges 2 and 4 have
// colours of their own.
#pragma once

#include <span>

#include "grid_calculator.h"
#include "measurements.h"
#include "skirt_garment.h"
#include "zccolor.h"

// The settings-file section of the bell skirt.
inline constexpr const wchar_t* kSkirtBellSection = L"Skirt-Bell";

// Default colour indices of the two wedge colours.
inline constexpr Adesk::UInt16 kBellWedge2ColorIndex = 11;
inline constexpr Adesk::UInt16 kBellWedge4ColorIndex = 140;

// The default set: "_dt1" to "_dt4" built in at 10.0 each, then every other
// key of the settings section. The built-in values win over the section's.
class Skirt_Bell_Measurements : public Measurements {
 public:
  Skirt_Bell_Measurements();
  ~Skirt_Bell_Measurements() override;
};

class Skirt_Bell_calculator : public GridCalculator {
 public:
  ~Skirt_Bell_calculator() override;
  // The named points from the back waist point "Ty" (the base point).
  void calculate() override;

  // The proportions of the construction (absent keys read 0.0).
  double hipDepth() const;          // an eighth of "ZW"
  double baseLength() const;        // three eighths of "ZW"
  double skirtLength() const;       // "dk1" + baseLength
  double wedgeLength() const;       // below the hip line
  double halfHipWidth() const;
  double backHipWidth() const;
  double halfBackHipWidth() const;
  double frontHipWidth();           // distance "B" - "Bx"
  double waistIntake() const;
  double sideIntake() const;
  double dartIntake() const;
  double frontDartIntake() const;
  double backDartIntake() const;
  double frontDartLength() const;
  double backDartLength() const;
  // The side seam's waist point: left of "Ty" by backHipWidth, raised by "_dt3".
  ZcGePoint3d raisedSidePoint() const;
  // The flare angle (radians): the angle of a circular arc of radius
  // wedgeLength and length "dk2"; 0 when the wedge has no length (0 or not
  // finite), where no arc exists, and when the angle is not finite (a wedge
  // too short for its widening).
  double flareAngle() const;
};

class Skirt_Bell_sketch : public SkirtSketch<Skirt_Bell_calculator> {
 public:
  // Both start with the bell's own colours: layer 2 index 21, layer 3 index
  // 152, the wedge colours 11 and 140 (layer 1 keeps the base's 0). The
  // entity's colours replace them before every world draw.
  explicit Skirt_Bell_sketch(ZcDbVoidPtrArray& entitySet);
  explicit Skirt_Bell_sketch(ZcGiWorldDraw* worldDraw);
  ~Skirt_Bell_sketch() override;

  // The waist, hip and hem lines, the side intake and the four vertical lines.
  void drawLayer1() override;
  // The front: wedge 1 in the layer colour, wedge 2 in the wedge-2 colour.
  void drawLayer2() override;
  // The back: wedge 3 in the layer colour, wedge 4 in the wedge-4 colour.
  void drawLayer3() override;
  void drawPointNames() override;

  // ---- virtual operations added after the sketch base's; order frozen -----
  virtual ZcCmColor wedge2Color();
  virtual ZcCmColor wedge4Color();
  // ---- end of the added virtual operations --------------------------------

  // The entity sets both colours before each world draw.
  void setWedge2Color(const ZcCmColor& colour) { wedge2Color_ = colour; }
  void setWedge4Color(const ZcCmColor& colour) { wedge4Color_ = colour; }

  // Each wedge's closed outline in the current colour.
  void drawWedge1();
  void drawWedge2();
  void drawWedge3();
  void drawWedge4();

 private:
  void setDefaultColors();
  // Switches the back-end to the colour's index.
  void useColor(const ZcCmColor& colour);

  ZcCmColor wedge2Color_;
  ZcCmColor wedge4Color_;
};

// The entity: registered as "Skirt_Bell" (DXF "SKIRTBELL", ProgID
// "Bell_Skirt.Entity"). Besides the three layer colours it has a colour for
// wedge 2 (default index 11) and one for wedge 4 (default index 140); they
// are not filed, so a skirt read from a drawing starts with the defaults.
class Skirt_Bell : public SkirtGarment<Skirt_Bell, Skirt_Bell_calculator, Skirt_Bell_sketch> {
  VELMORA_GARMENT(Skirt_Bell)

 public:
  Skirt_Bell();
  ~Skirt_Bell() override;

  // ---- virtual operations added after the entity base's own thirteen ------
  // THEIR ORDER IS FROZEN: the bell skirt's COM wrapper calls them by their
  // position after every virtual operation of the entity base (whose own
  // operations end with setLayer3Color). Never insert, remove or reorder one,
  // nor declare another virtual operation of this class before them.
  virtual ZcCmColor wedge2Color() const;
  virtual void setWedge2Color(ZcCmColor colour);
  virtual ZcCmColor wedge4Color() const;
  virtual void setWedge4Color(ZcCmColor colour);
  // ---- end of the frozen operations ---------------------------------------

  // Hands the sketch the two wedge colours before a world draw (besides the
  // flags and layer colours every skirt hands over).
  void prepareSketch(Skirt_Bell_sketch& sketch) const;

 private:
  ZcCmColor wedge2Color_;
  ZcCmColor wedge4Color_;
};

ZcRxObject* makeSkirtBell();
