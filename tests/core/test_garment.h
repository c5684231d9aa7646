// A garment-neutral grid for the core's tests: a rectangle of width "w" and
// height "h" hanging below the base point, with its diagonal in the front
// layer and a circle of radius "_dt1" about its middle in the back layer.
// It is built the way every garment is: an entity, its measurement set, its
// calculator and its sketch, registered and filed through the shared patterns.
#pragma once

#include <span>

#include "dynamic_grid.h"
#include "garment_filing.h"
#include "grid_calculator.h"
#include "grid_sketch.h"

// The settings-file section of the test garment.
inline constexpr const wchar_t* kTestGarmentSection = L"TestGarment";

// The measurement keys in filing order.
std::span<const wchar_t* const> testGarmentKeys();

class TestGarment_Measurements : public Measurements {
 public:
  TestGarment_Measurements();
  ~TestGarment_Measurements() override;
};

class TestGarment_calculator : public GridCalculator {
 public:
  ~TestGarment_calculator() override;
  // A = base point, B = A + (w, 0), C = A + (w, -h), D = A + (0, -h), M the
  // middle of A and C.
  void calculate() override;
  // How many times the construction ran (all calculators together).
  static int runs;
};

class TestGarment_sketch : public DynamicGrid_sketch {
 public:
  explicit TestGarment_sketch(ZcDbVoidPtrArray& entitySet);
  explicit TestGarment_sketch(ZcGiWorldDraw* worldDraw);
  ~TestGarment_sketch() override;

  // The rectangle A B C D.
  void drawLayer1() override;
  // The diagonal A C.
  void drawLayer2Extra() override;
  // The circle about M.
  void drawLayer3Extra() override;
};

class TestGarment : public DynamicGridEnt {
  VELMORA_GRID_CLASS(TestGarment)

 public:
  TestGarment();
  ~TestGarment() override;

  Zcad::ErrorStatus dwgInFields(ZcDbDwgFiler* filer) override;
  Zcad::ErrorStatus dwgOutFields(ZcDbDwgFiler* filer) const override;
  Zcad::ErrorStatus dxfInFields(ZcDbDxfFiler* filer) override;
  Zcad::ErrorStatus dxfOutFields(ZcDbDxfFiler* filer) const override;

 protected:
  bool subWorldDraw(ZcGiWorldDraw* worldDraw) override;
  Zcad::ErrorStatus subExplode(ZcDbVoidPtrArray& entitySet) const override;
  void subList() const override;
};

ZcRxObject* makeTestGarment();

// Installs the given defaults for the test garment's section while it lives
// (every other section stays empty); the provider installed before comes back.
class TestGarmentDefaults {
 public:
  explicit TestGarmentDefaults(Measurements defaults);
  ~TestGarmentDefaults();
  TestGarmentDefaults(const TestGarmentDefaults&) = delete;
  TestGarmentDefaults& operator=(const TestGarmentDefaults&) = delete;

 private:
  DefaultsProvider previous_;
};
