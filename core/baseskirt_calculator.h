// The calculator base of the skirts drafted from one base construction (the
// Apuzo, Kowalczyk, Muller and Parafianowicz skirts, the circle skirts) and
// of the proxy picture's calculator. It adds nothing to GridCalculator: its
// construction stays to be given by each garment.
#pragma once

#include "grid_calculator.h"

class BaseSkirt_calculator : public GridCalculator {
 public:
  BaseSkirt_calculator() = default;
  ~BaseSkirt_calculator() override = default;
};
