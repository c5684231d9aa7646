// Property-grid controls: a grid window, a property that shows real numbers
// with a fixed number of decimals, a file property that shows the picked
// file's title and keeps its full path, a drop-down property filled from a
// list of texts, and helpers that address a grid's properties by index.
#pragma once

#include "win_propgrid.h"
#include "zccollections.h"
#include "zcstring.h"

class UI_PropertiesGrid : public CMFCPropertyGridCtrl {
  DECLARE_DYNAMIC(UI_PropertiesGrid)

 public:
  // Destroys the window through the base window class, then removes every
  // property; returns what the window's destruction returned.
  BOOL DestroyWindow() override;
  void OnPropertyChanged(CMFCPropertyGridProperty* property) const override;

  DECLARE_MESSAGE_MAP()
};

class UI_PropertiesProperty : public CMFCPropertyGridProperty {
 public:
  UI_PropertiesProperty(const CString& groupName, DWORD_PTR data = 0, BOOL valueList = FALSE);
  UI_PropertiesProperty(const CString& name, const COleVariant& value);

  // A real value with precision decimals ("%0.<precision>f"); any other
  // value as the base formats it.
  CString FormatProperty() override;
  virtual void setPrecision(int n);
  int precision() const { return precision_; }

 private:
  int precision_ = 2;
};

// A new text property (owned by the caller until it is added to a grid).
UI_PropertiesProperty* makeTextProperty(const CString& name, const CString& text);

class UI_PropertiesFileProperty : public CMFCPropertyGridFileProperty {
 public:
  // A folder picker.
  UI_PropertiesFileProperty(const CString& name, const CString& folder, DWORD_PTR data = 0,
                            LPCWSTR description = nullptr);
  // A file picker.
  UI_PropertiesFileProperty(const CString& name, BOOL openFileDialog, const CString& fileName,
                            LPCWSTR defaultExtension = nullptr, DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                            LPCWSTR filter = nullptr, LPCWSTR description = nullptr, DWORD_PTR data = 0);

  // Runs the platform's dialog; a pick is then shown by setFilePath. A
  // cancelled dialog changes nothing.
  void OnClickButton(CPoint point) override;
  // The description becomes the path and the value the file's title; an
  // empty path only clears the description.
  virtual void setFilePath(CString path);
  void setFileFilter(const CString& filter) { m_strFilter = filter; }
};

class Combo_Property : public CMFCPropertyGridProperty {
 public:
  Combo_Property(const CString& name, const CStringArray& options, const COleVariant& value,
                 LPCWSTR description = nullptr, DWORD_PTR data = 0, LPCWSTR editMask = nullptr,
                 LPCWSTR editTemplate = nullptr, LPCWSTR validChars = nullptr);
  // Replaces the options (kept unique, in order); the value can then only
  // be chosen from them, not typed.
  virtual void setOptions(const CStringArray& options);
};

// Helpers on the grid's top-level property at an index; an index without a
// property changes nothing.
void setPropertyName(CMFCPropertyGridCtrl& grid, int index, CString name);
void setPropertyDescription(CMFCPropertyGridCtrl& grid, int index, CString text);
void setPropertyValue(CMFCPropertyGridCtrl& grid, int index, CString text);
// Only for a file property; any other property is left alone.
void setPropertyFilter(CMFCPropertyGridCtrl& grid, int index, CString filter);
// Adds a colour property (two palette columns) showing colour; index gets
// its place in the grid (-1 when it could not be added).
void addColorProperty(CMFCPropertyGridCtrl& grid, int& index, CString name, COLORREF colour);

// Removes and deletes every sub-item of the property.
void removeAllSubItems(CMFCPropertyGridProperty* property);
// The index of the last option whose text equals the value's text exactly; -1.
int selectedOptionIndex(CMFCPropertyGridProperty* property);
