#include "zccollections.h"

#include <algorithm>
#include <stdexcept>

namespace {
const CRuntimeClass kObjectClass{"CObject", static_cast<int>(sizeof(CObject)), nullptr};
const CRuntimeClass kStringArrayClass{"CStringArray", static_cast<int>(sizeof(CStringArray)), &kObjectClass};
}  // namespace

const CRuntimeClass* CObject::GetRuntimeClass() const { return &kObjectClass; }

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* cls) const {
  for (const CRuntimeClass* c = GetRuntimeClass(); c; c = c->m_pBaseClass) {
    if (c == cls) return true;
  }
  return false;
}

const CRuntimeClass* CStringArray::GetRuntimeClass() const { return &kStringArrayClass; }

void CStringArray::SetSize(std::intptr_t newSize, std::intptr_t) {
  items_.resize(newSize > 0 ? static_cast<std::size_t>(newSize) : 0);
}

void CStringArray::SetAtGrow(std::intptr_t index, const wchar_t* text) {
  if (index < 0) throw std::out_of_range("CStringArray::SetAtGrow");
  if (index >= GetSize()) items_.resize(static_cast<std::size_t>(index) + 1);
  items_[static_cast<std::size_t>(index)] = CString(text);
}

std::intptr_t CStringArray::Append(const CStringArray& other) {
  const std::intptr_t first = GetSize();
  if (&other == this) {
    const std::vector<CString> copy = items_;
    items_.insert(items_.end(), copy.begin(), copy.end());
  } else {
    items_.insert(items_.end(), other.items_.begin(), other.items_.end());
  }
  return first;
}

void CStringArray::InsertAt(std::intptr_t index, const wchar_t* text, std::intptr_t count) {
  if (index < 0 || count < 0) throw std::out_of_range("CStringArray::InsertAt");
  if (index > GetSize()) items_.resize(static_cast<std::size_t>(index));
  items_.insert(items_.begin() + index, static_cast<std::size_t>(count), CString(text));
}

void CStringArray::RemoveAt(std::intptr_t index, std::intptr_t count) {
  if (index < 0 || count < 0 || index + count > GetSize()) throw std::out_of_range("CStringArray::RemoveAt");
  items_.erase(items_.begin() + index, items_.begin() + index + count);
}
