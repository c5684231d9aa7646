// The garment pattern, written once for every garment of every family.
//
// A garment is four classes named from one stem: its measurement set, its
// calculator, its sketch and its entity. With this header a garment's own
// code is only its names, its keys in filing order, its construction and its
// drawing. A complete minimal garment (stem Demo_Garment, family BaseTrousers):
//
//   // demo_garment.h
//   #include "garment.h"
//   #include "base_trousers.h"
//
//   VELMORA_GARMENT_MEASUREMENTS(Demo_Garment_Measurements, L"Demo-Garment")  // the defaults of its section
//
//   class Demo_Garment_calculator : public GridCalculator {
//    public:
//     void calculate() override;                                   // the construction
//   };
//
//   class Demo_Garment_sketch : public GarmentSketch<DynamicGrid_sketch, Demo_Garment_calculator> {
//    public:
//     using GarmentSketch::GarmentSketch;                          // both back-ends, own calculator
//     void drawLayer1() override;                                  // the drawing
//   };
//
//   class Demo_Garment
//       : public Garment<Demo_Garment, BaseTrousers, Demo_Garment_calculator, Demo_Garment_sketch> {
//     VELMORA_GARMENT(Demo_Garment)
//   };
//   ZcRxObject* makeDemoGarment();
//
//   // demo_garment.cpp
//   namespace { const wchar_t* const kKeys[] = {L"ot", L"ob.", L"_dt1"}; }  // filing order
//   VELMORA_GARMENT_DEFINE(Demo_Garment, L"Demo_Garment", L"DEMOGARMENT", L"Demo_Garment.Entity", makeDemoGarment,
//                          {.keys = kKeys, .defaults = &garmentDefaults<Demo_Garment_Measurements>,
//                           .nameString = L"DemoGarment", .listedKeys = kKeys})
//   void Demo_Garment_calculator::calculate() { clearPoints(); setPoint(L"T", basePoint()); ... }
//   void Demo_Garment_sketch::drawLayer1() { drawLineBetween(L"T", L"D"); ... }
//
// The family base F (BaseSkirt, BaseTrousers, Blouse) is a grid class with a
// constructor taking the garment's calculator (the entity owns it from then
// on) and two class-level choices every garment of the family shares:
//   static constexpr const wchar_t* kFamilyName;  // registered name, the parent literal of its garments
//   static constexpr bool kGarmentDwgVersion;     // DWG: each garment files its own version real
// F's filing operations file the family's part of every garment's data; its
// world draw runs first (false: nothing more is drawn); its listing is the
// garment's when the garment lists no key.
//
// What the pattern gives every garment C (nothing else needs writing):
// - the pseudo-constructor make<C> (a default C on the host heap; null on failure);
// - desc, isA, cast, both rxInit forms, lookupComClassId and subGetClassID,
//   registered under the given name with the family as parent;
// - the default constructor: the family base built with a fresh calculator
//   of the garment (so the entity never holds a second one; ownership passes
//   to the entity base once), then the name string; the measurement set
//   starts empty, so a new garment draws nothing until measurements are set
//   or read;
// - filing: the family's part, then (where the family says so) the garment's
//   own DWG version 1.0 (a newer one is refused with 301), then one real per
//   key (in DXF one group 40 item per key). The DWG reader starts from the
//   garment's default set; the DXF reader from the default set or, where the
//   garment says so, from the calculator's current set. Each key is
//   overwritten with the value read (in DXF only from a real-valued item; any
//   other item is given back and the key keeps its starting value), the
//   result becomes the calculator's set and the construction recalculates.
//   The DWG writer answers the first failure, the family part's or the reals';
// - the world draw and the explode through a fresh sketch, which gets the
//   layer flags and colours and the measurement set and base point (the
//   entity never changes by drawing);
// - the listing: the family's, or with .listedKeys the host's listing
//   followed by "\n%s: %0.2f" per listed key (labelled by .listedLabels where
//   given);
// - the family's snap, grip drag, explode status and setMeasurement unless
//   the garment overrides them.
//
// Optional parts of a garment:
// - a constructor from another grid entity and an assignment: write them in
//   the class with copyGrid and assignGrid (below), e.g.
//     explicit Demo_Garment(const DynamicGridEnt& source) { copyGrid(source); }
//     Demo_Garment(const Demo_Garment& source) : Demo_Garment(static_cast<const DynamicGridEnt&>(source)) {}
//     Demo_Garment& operator=(const DynamicGridEnt& source) { assignGrid(source); return *this; }
//     Demo_Garment& operator=(const Demo_Garment& source) { assignGrid(source); return *this; }
//   or, where they are just these four, VELMORA_GARMENT_COPYABLE(Demo_Garment)
//   in the class body (a garment without them cannot be copied: the copy of
//   the entity base would hold no calculator);
// - a name string of its own member: leave .nameString null and set the
//   member in the garment's constructors;
// - something more to hand the sketch before a draw (a fourth layer's
//   colour, extra colours): declare `void prepareSketch(Sketch&) const`
//   PUBLIC in the garment, it hides the empty one here;
// - a measurement set with built-in values: write the class by hand (its
//   constructor adds its values, then addAll(sectionDefaults(L"...")));
//   a garment without defaults leaves .defaults null (readers start empty).
//
// The template adds no virtual operation: a garment's own virtual operations
// (the COM server calls them by position) follow those of DynamicGridEnt.
#pragma once

#include <span>
#include <utility>

#include "dynamic_grid.h"
#include "garment_filing.h"
#include "grid_calculator.h"
#include "grid_class.h"
#include "grid_sketch.h"
#include "measurements.h"
#include "zcdb.h"

// What each garment gives of itself.
struct GarmentTraits {
  // The measurement keys in filing order (one list for all four filing operations).
  std::span<const wchar_t* const> keys;
  // The starting set of the readers (the garment's measurement-set class,
  // through garmentDefaults); null: the readers start from an empty set.
  Measurements (*defaults)() = nullptr;
  // Set as the entity base's name string by the constructors; null keeps the
  // entity base's default (a garment with a name member of its own).
  const wchar_t* nameString = nullptr;
  // The garment's own listing, in this order; empty: the family's listing.
  std::span<const wchar_t* const> listedKeys = {};
  // The label printed for each listed key, in the same order; empty: the keys.
  std::span<const wchar_t* const> listedLabels = {};
  // Where the DXF reader starts: the default set, or the calculator's current set.
  GarmentFiling::Start dxfStart = GarmentFiling::Start::kDefaults;
};

// The sketch of a garment: both back-end constructors of the family's sketch
// base, each installing a fresh calculator of the garment owned by the sketch.
template <class SketchBase, class Calculator>
class GarmentSketch : public SketchBase {
 public:
  explicit GarmentSketch(ZcDbVoidPtrArray& entitySet) : SketchBase(entitySet) {
    this->template installCalculator<Calculator>();
  }
  explicit GarmentSketch(ZcGiWorldDraw* worldDraw) : SketchBase(worldDraw) {
    this->template installCalculator<Calculator>();
  }
  ~GarmentSketch() override = default;

  // The sketch's own calculator, as the garment's class.
  Calculator* garmentCalculator() const { return static_cast<Calculator*>(this->calculator()); }
};

// The entity of a garment C of the family Family (CRTP): C declares
// VELMORA_GARMENT(C) in its body and VELMORA_GARMENT_DEFINE in its .cpp file.
template <class C, class Family, class Calculator, class Sketch>
class Garment : public Family {
 public:
  using GarmentFamily = Family;
  using GarmentCalculator = Calculator;
  using GarmentSketch = Sketch;

  // The family base with a fresh calculator of the garment (made by
  // GridCalculator::create, so that it takes the fast paths its class
  // allows), then the name string.
  Garment() : Family(GridCalculator::create<Calculator>()) { applyNameString(); }
  ~Garment() override = default;

  // The keys in filing order.
  static std::span<const wchar_t* const> filingKeys() { return C::garment().keys; }
  // The starting set of the DWG reader (the defaults of the garment's section).
  static Measurements defaultMeasurements() {
    const auto defaults = C::garment().defaults;
    return defaults ? defaults() : Measurements();
  }

  Zcad::ErrorStatus dwgInFields(ZcDbDwgFiler* filer) override {
    return filing().template dwgIn<Family>(*this, filer);
  }
  Zcad::ErrorStatus dwgOutFields(ZcDbDwgFiler* filer) const override {
    return filing().template dwgOut<Family>(*this, filer);
  }
  Zcad::ErrorStatus dxfInFields(ZcDbDxfFiler* filer) override {
    return filing().template dxfIn<Family>(*this, filer);
  }
  Zcad::ErrorStatus dxfOutFields(ZcDbDxfFiler* filer) const override {
    return filing().template dxfOut<Family>(*this, filer);
  }

  // The hook for what else a garment hands its sketch before a draw.
  void prepareSketch(Sketch&) const {}

 protected:
  bool subWorldDraw(ZcGiWorldDraw* worldDraw) override {
    if (!Family::subWorldDraw(worldDraw)) return false;
    Sketch sketch(worldDraw);
    static_cast<const C&>(*this).prepareSketch(sketch);
    this->drawThroughSketch(sketch);
    return true;
  }

  Zcad::ErrorStatus subExplode(ZcDbVoidPtrArray& entitySet) const override {
    this->assertReadEnabled();
    Sketch sketch(entitySet);
    static_cast<const C&>(*this).prepareSketch(sketch);
    this->drawThroughSketch(sketch);
    return Zcad::eOk;
  }

  void subList() const override {
    const GarmentTraits& traits = C::garment();
    if (traits.listedKeys.empty()) {
      Family::subList();
      return;
    }
    this->assertReadEnabled();
    ZcDbEntity::subList();
    listMeasurements(*this, traits.listedKeys, traits.listedLabels);
  }

  // The constructor from another grid entity (for a garment that has one):
  // the source's measurement set (and, unless told otherwise, its base point)
  // into this fresh garment; the calculator gets the entity's base point and
  // the named points are recalculated from them. Flags and colours keep their
  // defaults.
  void copyGrid(const DynamicGridEnt& source, bool withBasePoint = true) {
    const ZcGePoint3d base = withBasePoint ? source.DynamicGrid::basePoint() : DynamicGrid::basePoint();
    if (GridCalculator* calc = this->calculator()) calc->setMeasurements(garmentfiling::measurementsOf(source));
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
    this->setCalculator(GridCalculator::create<Calculator>());
    this->calculator()->setMeasurements(std::move(set));
    DynamicGrid::setBasePoint(DynamicGrid::basePoint());
    this->recordGraphicsModified();
  }

 private:
  void applyNameString() {
    if (const wchar_t* name = C::garment().nameString) this->setName(name);
  }

  static const GarmentFiling& filing() {
    static const GarmentFiling garmentFiling{C::garment().keys, C::garment().defaults, Family::kGarmentDwgVersion,
                                             C::garment().dxfStart};
    return garmentFiling;
  }
};

// A garment's measurement set: the defaults of its settings-file section.
#define VELMORA_GARMENT_MEASUREMENTS(CLASS, SECTION)             \
  class CLASS : public Measurements {                            \
   public:                                                       \
    static constexpr const wchar_t* kSection = SECTION;          \
    CLASS() { addAll(sectionDefaults(kSection)); }               \
    ~CLASS() override = default;                                 \
  };

// In the body of the garment's entity class: the class-level members of a
// grid class and the garment's traits. Leaves the access public.
#define VELMORA_GARMENT(CLASS) \
  VELMORA_GRID_CLASS(CLASS)    \
  static const GarmentTraits& garment();

// In the garment's .cpp file: its identity (registered name, DXF name, ProgID
// as wide literals), its pseudo-constructor (a name declared in the header)
// and its traits as a braced GarmentTraits initializer. The parent is the
// garment's family.
#define VELMORA_GARMENT_DEFINE(CLASS, NAME, DXFNAME, PROGID, CONSTRUCTOR, ...)                         \
  VELMORA_GRID_CLASS_DEFINE(CLASS, CLASS::GarmentFamily, CLASS::GarmentFamily::kFamilyName, NAME, DXFNAME, \
                            PROGID, &CONSTRUCTOR)                                                       \
  ZcRxObject* CONSTRUCTOR() { return makeGridEntity<CLASS>(); }                                         \
  const GarmentTraits& CLASS::garment() {                                                               \
    static const GarmentTraits traits __VA_ARGS__;                                                      \
    return traits;                                                                                      \
  }

// In the body of a garment's entity class (public): the constructor from
// another grid entity and the assignments, each with the pattern's copyGrid
// and assignGrid (see above).
#define VELMORA_GARMENT_COPYABLE(CLASS)                                            \
  explicit CLASS(const DynamicGridEnt& source) { this->copyGrid(source); }         \
  CLASS(const CLASS& source) : CLASS(static_cast<const DynamicGridEnt&>(source)) {} \
  CLASS& operator=(const DynamicGridEnt& source) {                                 \
    this->assignGrid(source);                                                      \
    return *this;                                                                  \
  }                                                                                \
  CLASS& operator=(const CLASS& source) {                                          \
    this->assignGrid(source);                                                      \
    return *this;                                                                  \
  }
