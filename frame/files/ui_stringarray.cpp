/*
 * Searches, edits, joins and splits arrays of strings, by linear scans apart from the sort. Both
 * array classes join through one template, joinRange; the filter and the splitter add to the
 * caller's array without emptying it.
 */
#include "ui_stringarray.h"

#include <algorithm>

namespace {

template <typename Range>
CString joinRange(const Range& items, const CString& separator) {
  CString out;
  bool first = true;
  for (const CString& item : items) {
    // A flag rather than a test for empty text decides on the separator, so empty items keep their
    // place: "" and "a" joined with "," give ",a".
    if (!first) out += separator;
    out += item;
    first = false;
  }
  return out;
}

}  // namespace

UI_StringArray::~UI_StringArray() = default;

std::intptr_t UI_StringArray::indexOfNoCase(CString text) const {
  for (std::intptr_t i = 0; i < GetSize(); ++i) {
    if (GetAt(i).CompareNoCase(text) == 0) return i;
  }
  return -1;
}

void UI_StringArray::sort() {
  std::sort(begin(), end(), [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
}

void UI_StringArray::filterContaining(CString text, CStringArray& out) const {
  for (const CString& item : *this) {
    if (item.str().find(text.str()) != std::wstring::npos) out.Add(item);
  }
}

void UI_StringArray::removeDuplicates() {
  for (std::intptr_t i = 0; i < GetSize(); ++i) {
    // Going down from the end means that RemoveAt shifts only elements already compared with item
    // i, so none is skipped.
    for (std::intptr_t j = GetSize() - 1; j > i; --j) {
      if (GetAt(j).Compare(GetAt(i)) == 0) RemoveAt(j);
    }
  }
}

void UI_StringArray::removeAt(std::intptr_t index) {
  if (index >= 0 && index < GetSize()) RemoveAt(index);
}

CString UI_StringArray::last() const { return IsEmpty() ? CString() : GetAt(GetUpperBound()); }

void UI_StringArray::appendToEach(CString text) {
  for (CString& item : *this) item += text;
}

CString UI_StringArray::join(CString separator) const { return joinRange(*this, separator); }

void UI_StringArray::splitInto(CString text, CString separators, CStringArray& out) {
  int position = 0;
  // Each token moves the position forward; at the end it becomes -1. There
  // are never more tokens than characters.
  for (int guard = 0; position >= 0 && position < text.GetLength() && guard <= text.GetLength(); ++guard) {
    // Tokenize skips leading separators and moves position past the token: "a;;b" gives "a" and
    // "b". Separators left over at the end yield an empty token, which is dropped.
    CString token = text.Tokenize(separators, position);
    if (!token.IsEmpty()) out.Add(token);
  }
}

std::ptrdiff_t StringList::indexOf(CString text) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].Compare(text) == 0) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

CString StringList::join(CString separator) const { return joinRange(items_, separator); }
