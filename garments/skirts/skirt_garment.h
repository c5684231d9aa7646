// What the skirts share of the garment pattern (core/garment.h): the family
// base BaseSkirt, the sketch base BaseSkirt_sketch and the drawing tables of
// a skirt drafted as a front and a back panel on one grid.
//
// A skirt is written as any garment, with BaseSkirt as its family:
//
//   VELMORA_GARMENT_MEASUREMENTS(Skirt_Demo_Measurements, L"Skirt-Demo")
//   class Skirt_Demo_calculator : public BaseSkirt_calculator { ... };
//   class Skirt_Demo_sketch : public SkirtSketch<Skirt_Demo_calculator> { ... };
//   class Skirt_Demo : public SkirtGarment<Skirt_Demo, Skirt_Demo_calculator, Skirt_Demo_sketch> {
//     VELMORA_GARMENT(Skirt_Demo)
//   };
//
// The family files its part as BaseSkirt (marker "BaseSkirt", then the
// garment's own DWG version), lists the base point unless the garment lists
// keys, offers no snap point and drags the whole grid by any grip.
//
// A skirt drafted as a front and a back panel on one grid gives its drawing
// as tables instead: its sketch derives from TwoPanelSkirtSketch (below) and
// defines `static const TwoPanelSkirtDrawing& drawing()` (the construction
// lines, each panel's dart legs, outline and curves, the labels).
//
// A value the construction derives and keeps in the measurement set is stored
// with storeDerivedMeasurement (base_skirt.h), which overwrites the value of
// the previous run and keeps nothing while the set is empty.
#pragma once

#include <span>

#include "base_skirt.h"
#include "baseskirt_calculator.h"
#include "garment.h"

// The entity of a skirt: a garment of the skirt family.
template <class C, class Calculator, class Sketch>
using SkirtGarment = Garment<C, BaseSkirt, Calculator, Sketch>;

// The sketch of a skirt: the skirt sketch base with the garment's own calculator.
template <class Calculator>
using SkirtSketch = GarmentSketch<BaseSkirt_sketch, Calculator>;

// One panel of a two-panel skirt's drawing: its dart legs, then its outline
// lines, then its curves.
struct SkirtPanelDrawing {
  std::span<const SkirtLine> dart;
  std::span<const SkirtLine> outline;
  std::span<const SkirtArc> curves = {};
};

// The drawing of a skirt drafted as a front and a back panel on one grid.
struct TwoPanelSkirtDrawing {
  std::span<const SkirtLine> construction;  // layer 1
  SkirtPanelDrawing front;                  // layer 2
  SkirtPanelDrawing back;                   // layer 3
  std::span<const wchar_t* const> labels;   // drawPointNames, in this order
};

// The sketch of a two-panel skirt, drawn from the garment's tables (CRTP):
// Sketch declares `static const TwoPanelSkirtDrawing& drawing();`. Layer 1
// draws the construction lines; layers 2 and 3 their panel, the dart legs
// first (drawLayer2Extra / drawLayer3Extra, through the sketch base), then
// the outline and the curves; drawPointNames labels the listed points.
template <class Sketch, class Calculator>
class TwoPanelSkirtSketch : public SkirtSketch<Calculator> {
 public:
  using GarmentSketch<BaseSkirt_sketch, Calculator>::GarmentSketch;

  void drawLayer1() override { this->drawLinesBetween(Sketch::drawing().construction); }
  void drawLayer2() override {
    BaseSkirt_sketch::drawLayer2();
    drawOutline(Sketch::drawing().front);
  }
  void drawLayer2Extra() override { this->drawLinesBetween(Sketch::drawing().front.dart); }
  void drawLayer3() override {
    BaseSkirt_sketch::drawLayer3();
    drawOutline(Sketch::drawing().back);
  }
  void drawLayer3Extra() override { this->drawLinesBetween(Sketch::drawing().back.dart); }
  void drawPointNames() override { this->drawPointNamesOf(Sketch::drawing().labels); }

 private:
  void drawOutline(const SkirtPanelDrawing& panel) {
    this->drawLinesBetween(panel.outline);
    this->drawArcsLeaving(panel.curves);
  }
};
