// Named values of a grid: the measurement set (name -> real) and the shared
// name map both it and the named points (named_points.h) are built on.
//
// Names are case-sensitive host strings compared code unit by code unit, the
// order of CString's operator< ("Z" < "a", "ob" < "ob."). Both maps hand out
// their entries in that order.
#pragma once

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zcstring.h"

// True when a sorts before b in code-unit order; the same order as
// CString's operator<, written out so that the name maps compare inline.
inline bool nameLess(std::wstring_view s, std::wstring_view t) {
  const std::size_t n = s.size() < t.size() ? s.size() : t.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (s[i] != t[i]) return s[i] < t[i];
  }
  return s.size() < t.size();
}
inline bool nameLess(const CString& a, const CString& b) { return nameLess(std::wstring_view(a.str()), b.str()); }

// True when both names hold the same code units.
inline bool nameEqual(std::wstring_view s, std::wstring_view t) {
  if (s.size() != t.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != t[i]) return false;
  }
  return true;
}
inline bool nameEqual(const CString& a, const CString& b) { return nameEqual(std::wstring_view(a.str()), b.str()); }

// The hash of a name in the name maps: FNV-1a over the code units.
inline constexpr std::uint64_t kNameHashStart = 14695981039346656037ull;
inline std::uint64_t nameHashStep(std::uint64_t hash, wchar_t unit) {
  return (hash ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(unit))) * 1099511628211ull;
}
inline std::uint64_t nameHash(std::wstring_view name) {
  std::uint64_t hash = kNameHashStart;
  for (wchar_t unit : name) hash = nameHashStep(hash, unit);
  return hash;
}

// A name as the lookups take it: the code units of a CString, a standard
// wide string or a null-terminated wide text (null is the empty name),
// looked at where they are, never copied into a string of their own, with
// their hash (a null-terminated text is measured and hashed in one pass). It
// lives as long as the expression that passes it.
class GridName {
 public:
  GridName(const CString& name) : GridName(std::wstring_view(name.str())) {}
  GridName(const std::wstring& name) : GridName(std::wstring_view(name)) {}
  GridName(std::wstring_view name) : view_(name), hash_(nameHash(name)) {}
  GridName(const wchar_t* name) {
    const wchar_t* end = name;
    if (end) {
      for (; *end; ++end) hash_ = nameHashStep(hash_, *end);
    }
    view_ = std::wstring_view(name, static_cast<std::size_t>(end - name));
  }

  std::wstring_view view() const { return view_; }
  std::uint64_t hash() const { return hash_; }
  // The name as a string of its own (for the operations that take one).
  CString toString() const { return CString(view_); }

 private:
  std::wstring_view view_;
  std::uint64_t hash_ = kNameHashStart;
};

// A map from name to value that keeps its names in code-unit order.
//
// A garment calculation stores a few dozen names and looks each one up
// several times, so lookups go through a small open-addressing hash index
// over the entries (kept in insertion order); a separate index of entry
// positions, sorted by name, serves ordered traversal. It is sorted when a
// traversal first needs it after a change, since a calculation stores every
// name before anything walks them. Entries are never removed one by one,
// only all at once by clear().
//
// Clearing keeps the storage: the entries' names stay allocated behind the
// live ones, and a map refilled with the same names in the same order (a
// recalculation) writes each name over its own old copy, so it allocates
// nothing. Copies copy the live entries only.
template <typename Value>
class NameMap {
 public:
  using Entry = std::pair<CString, Value>;

  // Traversal in name order.
  class const_iterator {
   public:
    using value_type = Entry;
    using reference = const Entry&;
    using pointer = const Entry*;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::forward_iterator_tag;

    const_iterator() = default;
    reference operator*() const { return (*entries_)[*position_]; }
    pointer operator->() const { return &(*entries_)[*position_]; }
    const_iterator& operator++() { ++position_; return *this; }
    const_iterator operator++(int) { const_iterator old = *this; ++position_; return old; }
    bool operator==(const const_iterator& other) const { return position_ == other.position_; }
    bool operator!=(const const_iterator& other) const { return position_ != other.position_; }

   private:
    friend class NameMap;
    const_iterator(const std::vector<Entry>* entries, const std::uint32_t* position)
        : entries_(entries), position_(position) {}
    const std::vector<Entry>* entries_ = nullptr;
    const std::uint32_t* position_ = nullptr;
  };

  NameMap() = default;
  NameMap(const NameMap& other) { copyFrom(other); }
  NameMap& operator=(const NameMap& other) {
    if (this != &other) copyFrom(other);
    return *this;
  }
  NameMap(NameMap&& other) noexcept
      : entries_(std::move(other.entries_)), count_(other.count_), order_(std::move(other.order_)),
        ordered_(other.ordered_), slots_(std::move(other.slots_)) {
    other.forget();
  }
  NameMap& operator=(NameMap&& other) noexcept {
    if (this != &other) {
      entries_ = std::move(other.entries_);
      count_ = other.count_;
      order_ = std::move(other.order_);
      ordered_ = other.ordered_;
      slots_ = std::move(other.slots_);
      other.forget();
    }
    return *this;
  }
  ~NameMap() = default;

  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }
  const_iterator begin() const {
    sortOrder();
    return {&entries_, order_.data()};
  }
  const_iterator end() const {
    sortOrder();
    return {&entries_, order_.data() + order_.size()};
  }

  // The value stored under the name; null when the name is absent.
  const Value* find(const GridName& name) const {
    const long index = indexOf(name.view(), name.hash());
    return index >= 0 ? &entries_[static_cast<std::size_t>(index)].second : nullptr;
  }
  Value* find(const GridName& name) {
    const long index = indexOf(name.view(), name.hash());
    return index >= 0 ? &entries_[static_cast<std::size_t>(index)].second : nullptr;
  }
  bool contains(const GridName& name) const { return find(name) != nullptr; }

  // Adds the pair when the name is absent; a name already present keeps its
  // value. True when the pair was added.
  bool insert(const GridName& name, const Value& value) {
    const long index = indexOf(name.view(), name.hash());
    if (index >= 0) return false;
    add(name.view(), value, name.hash(), index);
    return true;
  }

  // Adds the pair, or gives a name already present the new value.
  void assign(const GridName& name, const Value& value) {
    const long index = indexOf(name.view(), name.hash());
    if (index >= 0) {
      entries_[static_cast<std::size_t>(index)].second = value;
      return;
    }
    add(name.view(), value, name.hash(), index);
  }

  // Removes every entry. The hash index keeps its size and the entries their
  // names' storage, so that a set refilled with the same names (a
  // recalculation) never grows or allocates again.
  void clear() {
    if (count_ == 0) return;
    count_ = 0;
    order_.clear();
    ordered_ = true;
    std::fill(slots_.begin(), slots_.end(), Slot{});
  }

 private:
  struct Slot {
    std::uint32_t hash = 0;  // low half of the name's hash
    std::int32_t entry = -1;  // -1: free
  };

  // The entry index of the name, or -1 - (the free slot where it would go).
  long indexOf(std::wstring_view name, std::uint64_t hash) const {
    if (slots_.empty()) return -1;
    const std::size_t mask = slots_.size() - 1;
    const auto low = static_cast<std::uint32_t>(hash);
    std::size_t slot = static_cast<std::size_t>(hash ^ (hash >> 32)) & mask;
    // The table is never more than half full, so a free slot ends every
    // probe sequence; the count bounds it all the same.
    for (std::size_t probes = 0; probes < slots_.size(); ++probes, slot = (slot + 1) & mask) {
      const Slot& s = slots_[slot];
      if (s.entry < 0) return -1 - static_cast<long>(slot);
      if (s.hash != low) continue;
      const CString& held = entries_[static_cast<std::size_t>(s.entry)].first;
      if (nameEqual(std::wstring_view(held.str()), name)) return s.entry;
    }
    return -1 - static_cast<long>(slots_.size());  // not reached: the table always has free slots
  }

  // Writes the name into the entry's name, in the storage the entry has.
  static void setName(CString& entryName, std::wstring_view name) {
    if (nameEqual(std::wstring_view(entryName.str()), name)) return;
    wchar_t* units = entryName.GetBufferSetLength(static_cast<int>(name.size()));
    std::copy(name.begin(), name.end(), units);
  }

  // Adds an absent name; `missing` is what indexOf answered for it.
  void add(std::wstring_view name, const Value& value, std::uint64_t hash, long missing) {
    if ((count_ + 1) * 2 > slots_.size()) {
      rehash(slots_.empty() ? 64 : slots_.size() * 2);
      missing = indexOf(name, hash);  // the free slot in the new table
    }
    const long free = missing;
    const auto entry = static_cast<std::uint32_t>(count_);
    slots_[static_cast<std::size_t>(-1 - free)] =
        Slot{static_cast<std::uint32_t>(hash), static_cast<std::int32_t>(entry)};
    ordered_ = false;
    if (count_ < entries_.size()) {
      Entry& spare = entries_[count_];
      setName(spare.first, name);
      spare.second = value;
    } else {
      // A grid's sets hold a dozen to a few dozen names: room for the first
      // sixteen at once, then twice as much.
      if (entries_.capacity() == 0) entries_.reserve(16);
      entries_.emplace_back(CString(name), value);
    }
    ++count_;
  }

  void rehash(std::size_t slotCount) {
    slots_.assign(slotCount, Slot{});
    const std::size_t mask = slotCount - 1;
    for (std::size_t i = 0; i < count_; ++i) {
      const std::uint64_t hash = nameHash(entries_[i].first.str());
      std::size_t slot = static_cast<std::size_t>(hash ^ (hash >> 32)) & mask;
      // The new table is at most half full: a free slot comes before the bound.
      for (std::size_t probes = 0; probes < slotCount && slots_[slot].entry >= 0; ++probes) slot = (slot + 1) & mask;
      slots_[slot] = Slot{static_cast<std::uint32_t>(hash), static_cast<std::int32_t>(i)};
    }
  }

  // The positions of the live entries in name order (the names are unique).
  void sortOrder() const {
    if (ordered_) return;
    order_.resize(count_);
    for (std::size_t i = 0; i < count_; ++i) order_[i] = static_cast<std::uint32_t>(i);
    std::sort(order_.begin(), order_.end(), [this](std::uint32_t a, std::uint32_t b) {
      return nameLess(std::wstring_view(entries_[a].first.str()), std::wstring_view(entries_[b].first.str()));
    });
    ordered_ = true;
  }

  // The live entries of other (at the same places, so the indexes hold),
  // written into the storage this map has.
  void copyFrom(const NameMap& other) {
    if (entries_.capacity() < other.count_) entries_.reserve(other.count_);
    for (std::size_t i = 0; i < other.count_; ++i) {
      if (i < entries_.size()) {
        setName(entries_[i].first, std::wstring_view(other.entries_[i].first.str()));
        entries_[i].second = other.entries_[i].second;
      } else {
        entries_.push_back(other.entries_[i]);
      }
    }
    count_ = other.count_;
    order_ = other.order_;
    ordered_ = other.ordered_;
    slots_ = other.slots_;
  }

  // After a move: empty, with no storage.
  void forget() {
    entries_.clear();
    count_ = 0;
    order_.clear();
    ordered_ = true;
    slots_.clear();
  }

  std::vector<Entry> entries_;                // [0, count_) live, in insertion order; then spare ones
  std::size_t count_ = 0;                     // live entries
  mutable std::vector<std::uint32_t> order_;  // live entry positions in name order, when ordered_
  mutable bool ordered_ = true;
  std::vector<Slot> slots_;                   // hash index; empty or a power of two, at most half full
};

// The measurement set of a grid: body measurements and design parameters by
// name. An absent name reads as 0.0. Every garment derives a set whose
// constructor loads the garment's defaults.
class Measurements {
 public:
  using const_iterator = NameMap<double>::const_iterator;

  Measurements() = default;
  // A plain set holding a copy of every pair (of any garment's set).
  Measurements(const Measurements& other) = default;
  Measurements& operator=(const Measurements& other) = default;
  Measurements(Measurements&& other) noexcept = default;
  Measurements& operator=(Measurements&& other) noexcept = default;

  // The virtual operations, in their fixed order.
  virtual ~Measurements();
  // Stores the value: inserts the name or overwrites its value.
  virtual void set(const CString& name, double value);

  // The value stored under the name; 0.0 when the name is absent.
  double get(GridName name) const {
    const double* value = values_.find(name);
    return value ? *value : 0.0;
  }
  // Adds the pair when the name is absent; a value already held stays.
  void setValue(GridName name, double value);
  // Inserts the name or overwrites its value, as this class's set does (no
  // derived set's override is reached).
  void store(GridName name, double value) { values_.assign(name, value); }
  // setValue of every pair of other, in name order: only names this set
  // lacks are added. (Into an empty set, other is taken over whole.)
  void addAll(Measurements other);

  bool isEmpty() const { return values_.empty(); }
  bool contains(GridName name) const { return values_.contains(name); }
  // Removes every pair (the storage stays for the next ones); exchanges the
  // pairs, and the storage, with other.
  void clear() { values_.clear(); }
  void swap(Measurements& other) noexcept { std::swap(values_, other.values_); }
  std::size_t size() const { return values_.size(); }
  // The pairs in name order.
  const_iterator begin() const { return values_.begin(); }
  const_iterator end() const { return values_.end(); }

 private:
  NameMap<double> values_;
};
