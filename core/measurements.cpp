#include "measurements.h"

Measurements::~Measurements() = default;

void Measurements::set(const CString& name, double value) { values_.assign(name, value); }

void Measurements::setValue(const CString& name, double value) { values_.insert(name, value); }

void Measurements::addAll(Measurements other) {
  for (const auto& [name, value] : other) setValue(name, value);
}
