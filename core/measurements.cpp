#include "measurements.h"

Measurements::~Measurements() = default;

void Measurements::set(const CString& name, double value) { values_.assign(name, value); }

double Measurements::get(const CString& name) const {
  const double* value = values_.find(name);
  return value ? *value : 0.0;
}

void Measurements::setValue(const CString& name, double value) { values_.insert(name, value); }

void Measurements::addAll(Measurements other) {
  for (const auto& [name, value] : other) setValue(name, value);
}
