#include "measurements.h"

#include <utility>

Measurements::~Measurements() = default;

void Measurements::set(const CString& name, double value) { values_.assign(name, value); }

void Measurements::setValue(GridName name, double value) { values_.insert(name, value); }

void Measurements::addAll(Measurements other) {
  // Every name of other is new to an empty set: the result is other itself.
  if (values_.empty()) {
    values_ = std::move(other.values_);
    return;
  }
  for (const auto& [name, value] : other) setValue(name, value);
}
