// Property-grid controls: see propgrid.h.
#include "propgrid.h"

#include "ui_fileentry.h"

namespace {

// The most decimals a real is shown with.
constexpr int kMaxPrecision = 30;

// The text of a property's value as the grid shows it.
CString valueText(CMFCPropertyGridProperty& property) {
  const COleVariant& value = property.GetValue();
  return value.vt == VT_BSTR ? value.text() : property.FormatProperty();
}

}  // namespace

IMPLEMENT_DYNAMIC(UI_PropertiesGrid, CMFCPropertyGridCtrl)

BEGIN_MESSAGE_MAP(UI_PropertiesGrid, CMFCPropertyGridCtrl)
END_MESSAGE_MAP()

BOOL UI_PropertiesGrid::DestroyWindow() {
  BOOL destroyed = CWnd::DestroyWindow();
  RemoveAll();
  return destroyed;
}

void UI_PropertiesGrid::OnPropertyChanged(CMFCPropertyGridProperty* property) const {
  CMFCPropertyGridCtrl::OnPropertyChanged(property);
}

UI_PropertiesProperty::UI_PropertiesProperty(const CString& groupName, DWORD_PTR data, BOOL valueList)
    : CMFCPropertyGridProperty(groupName, data, valueList) {}

UI_PropertiesProperty::UI_PropertiesProperty(const CString& name, const COleVariant& value)
    : CMFCPropertyGridProperty(name, value, L"", 0, nullptr, nullptr, nullptr) {}

CString UI_PropertiesProperty::FormatProperty() {
  if (m_varValue.vt != VT_R8) return CMFCPropertyGridProperty::FormatProperty();
  // The format is built as "%0." + the precision + "f"; a precision out of
  // range would make no valid format, so it is kept within 0..30.
  int digits = precision_ < 0 ? 0 : precision_ > kMaxPrecision ? kMaxPrecision : precision_;
  CString format;
  format.Format(L"%%0.%df", digits);
  CString text;
  text.Format(format, m_varValue.dblVal);
  return text;
}

void UI_PropertiesProperty::setPrecision(int n) { precision_ = n; }

UI_PropertiesProperty* makeTextProperty(const CString& name, const CString& text) {
  return new UI_PropertiesProperty(name, COleVariant(text));
}

UI_PropertiesFileProperty::UI_PropertiesFileProperty(const CString& name, const CString& folder, DWORD_PTR data,
                                                     LPCWSTR description)
    : CMFCPropertyGridFileProperty(name, folder, data, description) {}

UI_PropertiesFileProperty::UI_PropertiesFileProperty(const CString& name, BOOL openFileDialog,
                                                     const CString& fileName, LPCWSTR defaultExtension, DWORD flags,
                                                     LPCWSTR filter, LPCWSTR description, DWORD_PTR data)
    : CMFCPropertyGridFileProperty(name, openFileDialog, fileName, defaultExtension, flags, filter, description,
                                   data) {}

void UI_PropertiesFileProperty::OnClickButton(CPoint point) {
  CString before = m_varValue.text();
  CMFCPropertyGridFileProperty::OnClickButton(point);
  CString after = m_varValue.text();
  // Only a pick changes the value; after a cancel the shown title and the
  // full path in the description stay as they were.
  if (after != before) setFilePath(after);
}

void UI_PropertiesFileProperty::setFilePath(CString path) {
  SetDescription(L"");
  if (path.IsEmpty()) return;
  UI_FileEntry entry(path);
  SetDescription(path);
  SetValue(COleVariant(entry.title()));
}

Combo_Property::Combo_Property(const CString& name, const CStringArray& options, const COleVariant& value,
                               LPCWSTR description, DWORD_PTR data, LPCWSTR editMask, LPCWSTR editTemplate,
                               LPCWSTR validChars)
    : CMFCPropertyGridProperty(name, value, description, data, editMask, editTemplate, validChars) {
  Combo_Property::setOptions(options);
}

void Combo_Property::setOptions(const CStringArray& options) {
  RemoveAllOptions();
  for (const CString& option : options) AddOption(option, TRUE);
  AllowEdit(FALSE);
}

void setPropertyName(CMFCPropertyGridCtrl& grid, int index, CString name) {
  if (CMFCPropertyGridProperty* property = grid.GetProperty(index)) property->SetName(name, TRUE);
}

void setPropertyDescription(CMFCPropertyGridCtrl& grid, int index, CString text) {
  if (CMFCPropertyGridProperty* property = grid.GetProperty(index)) property->SetDescription(text);
}

void setPropertyValue(CMFCPropertyGridCtrl& grid, int index, CString text) {
  if (CMFCPropertyGridProperty* property = grid.GetProperty(index)) property->SetValue(COleVariant(text));
}

void setPropertyFilter(CMFCPropertyGridCtrl& grid, int index, CString filter) {
  if (auto* file = dynamic_cast<UI_PropertiesFileProperty*>(grid.GetProperty(index))) file->setFileFilter(filter);
}

void addColorProperty(CMFCPropertyGridCtrl& grid, int& index, CString name, COLORREF colour) {
  auto* property = new CMFCPropertyGridColorProperty(name, colour, nullptr, nullptr, 0);
  property->SetColumnsNumber(2);
  property->SetColor(colour);
  index = grid.AddProperty(property, TRUE, TRUE);
  if (index < 0) delete property;
}

void removeAllSubItems(CMFCPropertyGridProperty* property) {
  if (!property) return;
  // Each round removes one sub-item, so the count bounds the loop.
  for (int rounds = property->GetSubItemsCount(); rounds > 0 && property->GetSubItemsCount() > 0; --rounds) {
    CMFCPropertyGridProperty* first = property->GetSubItem(0);
    if (!property->RemoveSubItem(first, TRUE)) break;
  }
}

int selectedOptionIndex(CMFCPropertyGridProperty* property) {
  if (!property) return -1;
  CString value = valueText(*property);
  int selected = -1;
  for (int i = 0; i < property->GetOptionCount(); ++i) {
    if (value.Compare(property->GetOption(i)) == 0) selected = i;
  }
  return selected;
}
