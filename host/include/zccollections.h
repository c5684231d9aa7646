// The platform's object base and its string array.
#pragma once

#include <cstdint>
#include <vector>

#include "zcstring.h"

class CArchive;
class CDumpContext;

// Run-time class information of a platform object.
struct CRuntimeClass {
  const char* m_lpszClassName = nullptr;
  int m_nObjectSize = 0;
  const CRuntimeClass* m_pBaseClass = nullptr;
};

// The platform's object base. Its virtual operations, in this order: the
// run-time class, the destructor, serialisation and the two diagnostics.
class CObject {
 public:
  virtual const CRuntimeClass* GetRuntimeClass() const;
  virtual ~CObject() = default;
  virtual void Serialize(CArchive& archive);
  virtual void AssertValid() const {}
  virtual void Dump(CDumpContext& dc) const {}

  bool IsKindOf(const CRuntimeClass* cls) const;
  bool IsSerializable() const { return false; }

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

// An array of strings indexed from 0. Access outside the array raises
// std::out_of_range (where the platform would assert).
class CStringArray : public CObject {
 public:
  CStringArray() = default;
  CStringArray(const CStringArray&) = default;
  CStringArray& operator=(const CStringArray&) = default;
  ~CStringArray() override = default;
  const CRuntimeClass* GetRuntimeClass() const override;

  std::intptr_t GetSize() const { return static_cast<std::intptr_t>(items_.size()); }
  std::intptr_t GetCount() const { return GetSize(); }
  std::intptr_t GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return items_.empty(); }
  // New elements are empty strings; a negative size empties the array.
  void SetSize(std::intptr_t newSize, std::intptr_t growBy = -1);
  void FreeExtra() { items_.shrink_to_fit(); }
  void RemoveAll() { items_.clear(); }

  const CString& GetAt(std::intptr_t index) const { return items_.at(checked(index)); }
  void SetAt(std::intptr_t index, const wchar_t* text) { items_.at(checked(index)) = CString(text); }
  CString& ElementAt(std::intptr_t index) { return items_.at(checked(index)); }
  const CString& ElementAt(std::intptr_t index) const { return items_.at(checked(index)); }
  CString& operator[](std::intptr_t index) { return ElementAt(index); }
  const CString& operator[](std::intptr_t index) const { return GetAt(index); }
  const CString* GetData() const { return items_.data(); }
  CString* GetData() { return items_.data(); }

  // Grows the array when the index is beyond its end.
  void SetAtGrow(std::intptr_t index, const wchar_t* text);
  std::intptr_t Add(const CString& text) {
    items_.push_back(text);
    return GetSize() - 1;
  }
  std::intptr_t Add(const wchar_t* text) { return Add(CString(text)); }
  std::intptr_t Append(const CStringArray& other);
  void Copy(const CStringArray& other) { items_ = other.items_; }
  // Inserts count copies of the text before the index (at the end when the
  // index is the size; the array grows when it is beyond).
  void InsertAt(std::intptr_t index, const wchar_t* text, std::intptr_t count = 1);
  void RemoveAt(std::intptr_t index, std::intptr_t count = 1);

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  static std::size_t checked(std::intptr_t index) {
    return index < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(index);
  }
  std::vector<CString> items_;
};
