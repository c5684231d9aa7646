// The skirt garment pattern, written once for every skirt.
//
// A skirt garment is four classes named from one stem: its measurement set,
// its calculator, its sketch and its entity. With this header a garment's own
// code is only its names, its keys in filing order, its construction and its
// drawing. A complete minimal garment (stem Skirt_Demo):
//
//   // demo_skirt.h
//   #include "skirt_garment.h"
//
//   VELMORA_SKIRT_MEASUREMENTS(Skirt_Demo_Measurements, L"Skirt-Demo")  // the defaults of its section
//
//   class Skirt_Demo_calculator : public BaseSkirt_calculator {   // or GridCalculator
//    public:
//     void calculate() override;                                  // the construction
//   };
//
//   class Skirt_Demo_sketch : public SkirtSketch<Skirt_Demo_calculator> {
//    public:
//     using SkirtSketch::SkirtSketch;                             // both back-ends, own calculator
//     void drawLayer1() override;                                 // the drawing (and drawLayer2Extra, ...)
//   };
//
//   class Skirt_Demo : public SkirtGarment<Skirt_Demo, Skirt_Demo_calculator, Skirt_Demo_sketch> {
//     VELMORA_SKIRT_GARMENT(Skirt_Demo)
//   };
//   ZcRxObject* makeSkirtDemo();
//
//   // demo_skirt.cpp
//   namespace { const wchar_t* const kKeys[] = {L"ot", L"ob", L"TD"}; }  // filing order
//   VELMORA_SKIRT_GARMENT_DEFINE(Skirt_Demo, L"Skirt_Demo", L"SKIRTDEMO", L"Skirt_Demo.Entity", makeSkirtDemo,
//                                {.keys = kKeys, .defaults = &garmentDefaults<Skirt_Demo_Measurements>,
//                                 .nameString = L"Skirt_Demo"})
//   void Skirt_Demo_calculator::calculate() { clearPoints(); setPoint(L"T", basePoint()); ... }
//   void Skirt_Demo_sketch::drawLayer1() { drawLineBetween(L"T", L"D"); ... }
//
// What the pattern gives every garment C (nothing else needs writing):
// - the pseudo-constructor make<C> (a default C on the host heap; null on failure);
// - desc, isA, cast, both rxInit forms, lookupComClassId and subGetClassID,
//   registered under the given name with the parent "BaseSkirt";
// - the default constructor: a fresh calculator of the garment, owned by the
//   entity, and the name string; the measurement set starts empty, so a new
//   garment draws nothing until measurements are set or read;
// - filing: the skirt family's part (BaseSkirt), then in DWG the garment's
//   own version 1.0 (a newer one is refused with 301) and one real per key,
//   in DXF one group 40 item per key. Reading starts from the garment's
//   default set, overwrites each key with the value read (in DXF only from a
//   real-valued item; any other item is given back and the key keeps its
//   default), makes the result the calculator's set and recalculates;
// - the world draw and the explode through a fresh sketch, which gets the
//   layer flags and colours and copies of the measurement set and base point
//   (the entity never changes by drawing);
// - the listing: BaseSkirt's base-point line, or with .listedKeys the host's
//   listing followed by "\n%s: %0.2f" per listed key;
// - BaseSkirt's snap (none), grip drag (moves the whole grid), explode status
//   and setMeasurement.
//
// A skirt drafted as a front and a back panel on one grid gives its drawing
// as tables instead: its sketch derives from TwoPanelSkirtSketch (below) and
// defines `static const TwoPanelSkirtDrawing& drawing()` (the construction
// lines, each panel's dart legs, outline and curves, the labels).
//
// Optional parts of a garment:
// - a constructor from another grid entity and an assignment: write them in
//   the class with copyGrid and assignGrid (below), e.g.
//     explicit Skirt_Demo(const DynamicGridEnt& source) { copyGrid(source); }
//     Skirt_Demo(const Skirt_Demo& source) : Skirt_Demo(static_cast<const DynamicGridEnt&>(source)) {}
//     Skirt_Demo& operator=(const DynamicGridEnt& source) { assignGrid(source); return *this; }
//     Skirt_Demo& operator=(const Skirt_Demo& source) { assignGrid(source); return *this; }
//   (BaseSkirt's own copy operations are deleted: a copy must say how it gets
//   its calculator; a garment without them cannot be copied by accident);
// - values the construction derives and keeps in the measurement set: store
//   them with storeDerivedMeasurement (base_skirt.h), which overwrites the
//   value of the previous run and keeps nothing while the set is empty;
// - a name string of its own member: leave .nameString null and set the
//   member in the garment's constructors;
// - something more to hand the sketch before a world draw (extra colours):
//   declare `void prepareSketch(Sketch&) const` PUBLIC in the garment, it
//   hides the empty one here;
// - a measurement set with built-in values: write the class by hand (its
//   constructor adds its values, then addAll(sectionDefaults(L"...")));
//   a garment without defaults leaves .defaults null (readers start empty).
//
// The template adds no virtual operation: a garment's own virtual operations
// (the COM server calls them by position) follow those of DynamicGridEnt.
#pragma once

#include <span>
#include <utility>

#include "base_skirt.h"
#include "baseskirt_calculator.h"
#include "dynamic_grid.h"
#include "garment_filing.h"
#include "grid_calculator.h"
#include "grid_class.h"
#include "grid_sketch.h"
#include "measurements.h"
#include "zcdb.h"

// What each skirt garment gives of itself.
struct SkirtGarmentTraits {
  // The measurement keys in filing order (one list for all four filing operations).
  std::span<const wchar_t* const> keys;
  // The starting set of both readers (the garment's measurement-set class,
  // through garmentDefaults); null: the readers start from an empty set.
  Measurements (*defaults)() = nullptr;
  // Set as the entity base's name string by the constructors; null keeps the
  // entity base's default (a garment with a name member of its own).
  const wchar_t* nameString = nullptr;
  // The garment's own listing, in this order; empty: BaseSkirt's base-point line.
  std::span<const wchar_t* const> listedKeys = {};
  // DWG: the garment writes (and checks) its own version before the keys.
  bool ownDwgVersion = true;
};

// The sketch of a skirt garment: both back-end constructors of the sketch
// base, each installing a fresh calculator of the garment owned by the sketch.
template <class Calculator>
class SkirtSketch : public BaseSkirt_sketch {
 public:
  explicit SkirtSketch(ZcDbVoidPtrArray& entitySet) : BaseSkirt_sketch(entitySet) { installCalculator<Calculator>(); }
  explicit SkirtSketch(ZcGiWorldDraw* worldDraw) : BaseSkirt_sketch(worldDraw) { installCalculator<Calculator>(); }
  ~SkirtSketch() override = default;

  // The sketch's own calculator, as the garment's class.
  Calculator* garmentCalculator() const { return static_cast<Calculator*>(calculator()); }
};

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
  using SkirtSketch<Calculator>::SkirtSketch;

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

// The entity of a skirt garment C (CRTP): C declares VELMORA_SKIRT_GARMENT(C)
// in its body and VELMORA_SKIRT_GARMENT_DEFINE in its .cpp file.
template <class C, class Calculator, class Sketch>
class SkirtGarment : public BaseSkirt {
 public:
  using GarmentCalculator = Calculator;
  using GarmentSketch = Sketch;

  // G2: a fresh calculator of the garment, then the name string.
  SkirtGarment() : BaseSkirt(new Calculator()) { applyNameString(); }
  ~SkirtGarment() override = default;

  // The keys in filing order.
  static std::span<const wchar_t* const> filingKeys() { return C::garment().keys; }
  // The starting set of the readers (the defaults of the garment's section).
  static Measurements defaultMeasurements() {
    const auto defaults = C::garment().defaults;
    return defaults ? defaults() : Measurements();
  }

  Zcad::ErrorStatus dwgInFields(ZcDbDwgFiler* filer) override {
    return filing().template dwgIn<BaseSkirt>(*this, filer);
  }
  Zcad::ErrorStatus dwgOutFields(ZcDbDwgFiler* filer) const override {
    return filing().template dwgOut<BaseSkirt>(*this, filer);
  }
  Zcad::ErrorStatus dxfInFields(ZcDbDxfFiler* filer) override {
    return filing().template dxfIn<BaseSkirt>(*this, filer);
  }
  Zcad::ErrorStatus dxfOutFields(ZcDbDxfFiler* filer) const override {
    return filing().template dxfOut<BaseSkirt>(*this, filer);
  }

  // The hook for what else a garment hands its sketch before a world draw.
  void prepareSketch(Sketch&) const {}

 protected:
  bool subWorldDraw(ZcGiWorldDraw* worldDraw) override {
    if (!DynamicGridEnt::subWorldDraw(worldDraw)) return false;
    Sketch sketch(worldDraw);
    static_cast<const C&>(*this).prepareSketch(sketch);
    drawThroughSketch(sketch);
    return true;
  }

  Zcad::ErrorStatus subExplode(ZcDbVoidPtrArray& entitySet) const override {
    return explodeGarment<Sketch>(entitySet);
  }

  void subList() const override {
    const std::span<const wchar_t* const> listed = C::garment().listedKeys;
    if (listed.empty()) {
      BaseSkirt::subList();
      return;
    }
    assertReadEnabled();
    ZcDbEntity::subList();
    listMeasurements(*this, listed);
  }

  // The constructor from another grid entity (for a garment that has one):
  // the source's measurement set (and, unless told otherwise, its base point)
  // into this fresh garment; the named points are recalculated from them.
  // Flags and colours keep their defaults.
  void copyGrid(const DynamicGridEnt& source, bool withBasePoint = true) {
    const ZcGePoint3d base = withBasePoint ? source.DynamicGrid::basePoint() : DynamicGrid::basePoint();
    if (GridCalculator* calc = calculator()) calc->setMeasurements(garmentfiling::measurementsOf(source));
    DynamicGrid::setBasePoint(base);
  }

  // The assignment from another grid entity (for a garment that has one):
  // nothing for the object itself; otherwise the name string, a fresh
  // calculator in place of the current one (which is deleted) with a copy of
  // the source's measurement set. Base point, flags and colours stay; the
  // new calculator takes the entity's base point and calculates.
  void assignGrid(const DynamicGridEnt& source) {
    if (static_cast<const DynamicGridEnt*>(this) == &source) return;
    applyNameString();
    Measurements set = garmentfiling::measurementsOf(source);
    setCalculator(new Calculator());
    calculator()->setMeasurements(std::move(set));
    DynamicGrid::setBasePoint(DynamicGrid::basePoint());
    recordGraphicsModified();
  }

 private:
  void applyNameString() {
    if (const wchar_t* name = C::garment().nameString) setName(name);
  }

  static const GarmentFiling& filing() {
    static const GarmentFiling garmentFiling{C::garment().keys, C::garment().defaults, C::garment().ownDwgVersion};
    return garmentFiling;
  }
};

// A garment's measurement set: the defaults of its settings-file section.
#define VELMORA_SKIRT_MEASUREMENTS(CLASS, SECTION)               \
  class CLASS : public Measurements {                            \
   public:                                                       \
    static constexpr const wchar_t* kSection = SECTION;          \
    CLASS() { addAll(sectionDefaults(kSection)); }               \
    ~CLASS() override = default;                                 \
  };

// In the body of the garment's entity class: the class-level members of a
// grid class and the garment's traits. Leaves the access public.
#define VELMORA_SKIRT_GARMENT(CLASS) \
  VELMORA_GRID_CLASS(CLASS)          \
  static const SkirtGarmentTraits& garment();

// In the garment's .cpp file: its identity (registered name, DXF name, ProgID
// as wide literals), its pseudo-constructor (a name declared in the header)
// and its traits as a braced SkirtGarmentTraits initializer.
#define VELMORA_SKIRT_GARMENT_DEFINE(CLASS, NAME, DXFNAME, PROGID, CONSTRUCTOR, ...)                \
  VELMORA_GRID_CLASS_DEFINE(CLASS, BaseSkirt, L"BaseSkirt", NAME, DXFNAME, PROGID, &CONSTRUCTOR) \
  ZcRxObject* CONSTRUCTOR() { return makeGridEntity<CLASS>(); }                                   \
  const SkirtGarmentTraits& CLASS::garment() {                                                    \
    static const SkirtGarmentTraits traits __VA_ARGS__;                                           \
    return traits;                                                                                \
  }
