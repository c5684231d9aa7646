// The host's growable array.
#pragma once

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <vector>

template <typename T>
class ZcArray {
 public:
  ZcArray() = default;
  explicit ZcArray(int physicalLength, int growLength = 8) { items_.reserve(physicalLength > 0 ? physicalLength : 0); (void)growLength; }
  ZcArray(std::initializer_list<T> init) : items_(init) {}

  int length() const { return static_cast<int>(items_.size()); }
  int logicalLength() const { return length(); }
  int physicalLength() const { return static_cast<int>(items_.capacity()); }
  bool isEmpty() const { return items_.empty(); }

  int append(const T& value) { items_.push_back(value); return length() - 1; }
  ZcArray& append(const ZcArray& other) { items_.insert(items_.end(), other.items_.begin(), other.items_.end()); return *this; }
  // An index beyond either end inserts at that end.
  ZcArray& insertAt(int index, const T& value) {
    items_.insert(items_.begin() + std::clamp(index, 0, length()), value);
    return *this;
  }
  // Removing at an index that is not in the array (or from an empty one) changes nothing.
  ZcArray& removeAt(int index) {
    if (index >= 0 && index < length()) items_.erase(items_.begin() + index);
    return *this;
  }
  ZcArray& removeFirst() { return removeAt(0); }
  ZcArray& removeLast() { return removeAt(length() - 1); }
  ZcArray& removeAll() { items_.clear(); return *this; }
  ZcArray& setLogicalLength(int n) { items_.resize(n > 0 ? n : 0); return *this; }
  // Sets the capacity. A negative one, or the current one, changes nothing;
  // otherwise the array keeps its first min(length, n) elements in storage
  // for n.
  ZcArray& setPhysicalLength(int n) {
    if (n < 0 || n == physicalLength()) return *this;
    if (n < length()) items_.erase(items_.begin() + n, items_.end());
    std::vector<T> fresh;
    fresh.reserve(n);
    for (T& item : items_) fresh.push_back(std::move(item));
    items_.swap(fresh);
    return *this;
  }
  bool remove(const T& value) {
    auto it = std::find(items_.begin(), items_.end(), value);
    if (it == items_.end()) return false;
    items_.erase(it);
    return true;
  }
  bool contains(const T& value) const { return std::find(items_.begin(), items_.end(), value) != items_.end(); }
  int find(const T& value) const {
    auto it = std::find(items_.begin(), items_.end(), value);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
  }

  T& operator[](int i) { assert(i >= 0 && i < length()); return items_[i]; }
  const T& operator[](int i) const { assert(i >= 0 && i < length()); return items_[i]; }
  T& at(int i) { return items_.at(i); }
  const T& at(int i) const { return items_.at(i); }
  T& first() { return items_.front(); }
  const T& first() const { return items_.front(); }
  T& last() { return items_.back(); }
  const T& last() const { return items_.back(); }
  const T* asArrayPtr() const { return items_.data(); }
  T* asArrayPtr() { return items_.data(); }

  bool operator==(const ZcArray& other) const { return items_ == other.items_; }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<T> items_;
};
