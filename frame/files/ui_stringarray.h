// String arrays with search, sort, filter, join and split operations: the
// platform's string array (UI_StringArray) and a plain sequence of strings
// (StringList). Text arguments are taken by value.
#pragma once

#include <cstddef>
#include <vector>

#include "zccollections.h"
#include "zcstring.h"

class UI_StringArray : public CStringArray {
 public:
  UI_StringArray() = default;
  UI_StringArray(const UI_StringArray&) = default;
  UI_StringArray& operator=(const UI_StringArray&) = default;
  ~UI_StringArray() override;

  // The first element equal to the text without regard to letter case; -1.
  std::intptr_t indexOfNoCase(CString text) const;
  // Ascending by 16-bit code units, case-sensitive.
  void sort();
  // Appends to out every element that contains the text (case-sensitive).
  void filterContaining(CString text, CStringArray& out) const;
  // Keeps the first of equal elements; the rest keep their order.
  void removeDuplicates();
  // An index outside the array changes nothing.
  void removeAt(std::intptr_t index);
  // The last element; "" for an empty array.
  CString last() const;
  void appendToEach(CString text);
  CString join(CString separator) const;
  // Appends every non-empty token of text, tokens ending at any character
  // of separators.
  static void splitInto(CString text, CString separators, CStringArray& out);
};

class StringList {
 public:
  StringList() = default;
  StringList(std::initializer_list<CString> items) : items_(items) {}

  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void append(const CString& text) { items_.push_back(text); }
  void clear() { items_.clear(); }
  CString& operator[](std::size_t index) { return items_.at(index); }
  const CString& operator[](std::size_t index) const { return items_.at(index); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // A copy of the element; std::out_of_range for an index not below size.
  CString at(std::size_t index) const { return items_.at(index); }
  // The first element exactly equal to the text, or -1.
  std::ptrdiff_t indexOf(CString text) const;
  bool contains(CString text) const { return indexOf(text) >= 0; }
  CString join(CString separator) const;

 private:
  std::vector<CString> items_;
};
