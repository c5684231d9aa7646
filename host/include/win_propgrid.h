// The platform's property-grid control as a model without a window: a grid
// owns a list of properties; a property has a name, a value (an automation
// variant), a description, a data word, an option list, sub-items and the
// enabled, visible and editable states. The file property picks its value
// with the scripted file dialog or folder browser (win_dialogs.h). Shaped
// like the platform's classes; drawing and keyboard editing are left out.
#pragma once

#include <functional>
#include <vector>

#include "win_dialogs.h"
#include "win_variant.h"
#include "zccollections.h"
#include "zcwin.h"

// ---------------------------------------------------------------------------
// Run-time class information and message maps of window classes.

#ifndef RUNTIME_CLASS
#define RUNTIME_CLASS(class_name) (class_name::runtimeClassStatic())
#endif
#ifndef DECLARE_DYNAMIC
#define DECLARE_DYNAMIC(class_name)                     \
 public:                                                \
  static const CRuntimeClass* runtimeClassStatic();     \
  const CRuntimeClass* GetRuntimeClass() const override;
#endif
#ifndef IMPLEMENT_DYNAMIC
#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                               \
  const CRuntimeClass* class_name::runtimeClassStatic() {                                            \
    static const CRuntimeClass cls{#class_name, static_cast<int>(sizeof(class_name)),                \
                                   RUNTIME_CLASS(base_class_name)};                                  \
    return &cls;                                                                                     \
  }                                                                                                  \
  const CRuntimeClass* class_name::GetRuntimeClass() const { return class_name::runtimeClassStatic(); }
#endif

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // 0 ends the entries
};
struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

#ifndef DECLARE_MESSAGE_MAP
#define DECLARE_MESSAGE_MAP()                   \
 public:                                        \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                       \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                  \
    using TheBaseClass [[maybe_unused]] = baseClass;                                 \
    static const AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                                         \
  {0}};                                                                           \
  static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, &entries[0]}; \
  return &map;                                                                    \
  }
#endif

constexpr UINT WM_DESTROY = 0x0002;

// A window: here only the handle's life (Create / DestroyWindow).
class CWnd : public CObject {
 public:
  CWnd() = default;
  ~CWnd() override = default;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  static const CRuntimeClass* runtimeClassStatic();
  const CRuntimeClass* GetRuntimeClass() const override;
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
  // Whether the class or one of its bases maps the message.
  bool handlesMessage(UINT message) const;

  HWND GetSafeHwnd() const { return m_hWnd; }
  // Destroys the window; FALSE when there is none.
  virtual BOOL DestroyWindow();
  void RedrawWindow() {}

  HWND m_hWnd = nullptr;

 protected:
  // Gives the object a window handle of its own.
  BOOL createWindow();
};

struct CPoint : POINT {
  CPoint(LONG px = 0, LONG py = 0) : POINT{px, py} {}
};

class CMFCPropertyGridCtrl;

class CMFCPropertyGridProperty : public CObject {
 public:
  // A group (or, with valueList, a value made of its sub-items).
  CMFCPropertyGridProperty(const CString& groupName, DWORD_PTR data = 0, BOOL valueList = FALSE);
  CMFCPropertyGridProperty(const CString& name, const COleVariant& value, LPCWSTR description = nullptr,
                           DWORD_PTR data = 0, LPCWSTR editMask = nullptr, LPCWSTR editTemplate = nullptr,
                           LPCWSTR validChars = nullptr);
  // Deletes the sub-items.
  ~CMFCPropertyGridProperty() override;
  CMFCPropertyGridProperty(const CMFCPropertyGridProperty&) = delete;
  CMFCPropertyGridProperty& operator=(const CMFCPropertyGridProperty&) = delete;

  static const CRuntimeClass* runtimeClassStatic();
  const CRuntimeClass* GetRuntimeClass() const override;

  LPCWSTR GetName() const { return m_strName.GetString(); }
  void SetName(LPCWSTR name, BOOL redraw = TRUE);
  const CString& GetDescription() const { return m_strDescr; }
  void SetDescription(const CString& description) { m_strDescr = description; }
  DWORD_PTR GetData() const { return m_dwData; }
  void SetData(DWORD_PTR data) { m_dwData = data; }

  const COleVariant& GetValue() const { return m_varValue; }
  // Takes the value when the property holds none yet or one of the same
  // type; a value of another type is refused (the property keeps its own).
  virtual void SetValue(const COleVariant& value);
  const COleVariant& GetOriginalValue() const { return m_varValueOrig; }
  void SetOriginalValue(const COleVariant& value) { m_varValueOrig = value; }
  void ResetOriginalValue() { SetValue(m_varValueOrig); }
  BOOL IsModified() const { return !(m_varValue == m_varValueOrig); }
  // The value as the grid shows it: texts as they are, reals with "%lf",
  // integers with "%d", booleans as "True" / "False".
  virtual CString FormatProperty();
  virtual void OnClickButton(CPoint point) {}

  BOOL IsGroup() const { return m_bGroup; }
  BOOL IsValueList() const { return m_bIsValueList; }
  BOOL IsEnabled() const { return m_bEnabled; }
  BOOL Enable(BOOL enable = TRUE);
  BOOL IsVisible() const { return m_bVisible; }
  void Show(BOOL show = TRUE, BOOL adjustLayout = TRUE) { m_bVisible = show; }
  BOOL IsAllowEdit() const { return m_bAllowEdit; }
  void AllowEdit(BOOL allow = TRUE) { m_bAllowEdit = allow; }
  BOOL IsExpanded() const { return m_bExpanded; }
  void Expand(BOOL expand = TRUE) { m_bExpanded = expand; }
  void Redraw() { ++redraws_; }
  int redrawCount() const { return redraws_; }

  // Options (the drop-down list). With insertUnique an option already
  // present (exact comparison) is not added again (FALSE).
  BOOL AddOption(LPCWSTR option, BOOL insertUnique = TRUE);
  void RemoveAllOptions() { m_lstOptions.clear(); }
  int GetOptionCount() const { return static_cast<int>(m_lstOptions.size()); }
  // Null for an index outside the list.
  LPCWSTR GetOption(int index) const;

  // Sub-items belong to their parent. Only a group takes sub-items; a
  // property that already has an owner is refused.
  BOOL AddSubItem(CMFCPropertyGridProperty* item);
  int GetSubItemsCount() const { return static_cast<int>(m_lstSubItems.size()); }
  CMFCPropertyGridProperty* GetSubItem(int index) const;
  // Removes a direct sub-item (deleting it with deleteItem); item becomes null.
  BOOL RemoveSubItem(CMFCPropertyGridProperty*& item, BOOL deleteItem = TRUE);
  CMFCPropertyGridProperty* FindSubItemByData(DWORD_PTR data) const;
  CMFCPropertyGridProperty* GetParent() const { return m_pParent; }
  CMFCPropertyGridCtrl* GetOwnerList() const { return m_pWndList; }

 protected:
  void setOwnerList(CMFCPropertyGridCtrl* list);
  friend class CMFCPropertyGridCtrl;

  CString m_strName;
  CString m_strDescr;
  CString m_strEditMask;
  CString m_strEditTempl;
  CString m_strValidChars;
  COleVariant m_varValue;
  COleVariant m_varValueOrig;
  DWORD_PTR m_dwData = 0;
  std::vector<CString> m_lstOptions;
  std::vector<CMFCPropertyGridProperty*> m_lstSubItems;
  CMFCPropertyGridProperty* m_pParent = nullptr;
  CMFCPropertyGridCtrl* m_pWndList = nullptr;
  BOOL m_bGroup = FALSE;
  BOOL m_bIsValueList = FALSE;
  BOOL m_bEnabled = TRUE;
  BOOL m_bVisible = TRUE;
  BOOL m_bAllowEdit = TRUE;
  BOOL m_bExpanded = TRUE;
  int redraws_ = 0;
};

// A property whose button picks a file (with the file dialog) or a folder
// (with the folder browser); the pick becomes the value.
class CMFCPropertyGridFileProperty : public CMFCPropertyGridProperty {
 public:
  // Folder picker.
  CMFCPropertyGridFileProperty(const CString& name, const CString& folderName, DWORD_PTR data = 0,
                               LPCWSTR description = nullptr);
  // File picker.
  CMFCPropertyGridFileProperty(const CString& name, BOOL openFileDialog, const CString& fileName,
                               LPCWSTR defaultExtension = nullptr, DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                               LPCWSTR filter = nullptr, LPCWSTR description = nullptr, DWORD_PTR data = 0);
  static const CRuntimeClass* runtimeClassStatic();
  const CRuntimeClass* GetRuntimeClass() const override;

  // Shows the dialog; on OK the choice becomes the value and the grid is told.
  void OnClickButton(CPoint point) override;

  BOOL isFolder() const { return m_bIsFolder; }
  const CString& filter() const { return m_strFilter; }

 protected:
  BOOL m_bIsFolder;
  BOOL m_bOpenFileDialog = TRUE;
  DWORD m_dwFileOpenFlags = 0;
  CString m_strDefExt;
  CString m_strFilter;
};

// A property that shows and picks a colour.
class CMFCPropertyGridColorProperty : public CMFCPropertyGridProperty {
 public:
  CMFCPropertyGridColorProperty(const CString& name, const COLORREF& color, void* palette = nullptr,
                                LPCWSTR description = nullptr, DWORD_PTR data = 0);
  static const CRuntimeClass* runtimeClassStatic();
  const CRuntimeClass* GetRuntimeClass() const override;

  COLORREF GetColor() const { return m_Color; }
  virtual void SetColor(COLORREF color);
  void SetColumnsNumber(int columns) { m_nColumnsNumber = columns; }
  int columnsNumber() const { return m_nColumnsNumber; }
  void EnableOtherButton(LPCWSTR label, BOOL altColorDialog = TRUE, BOOL enable = TRUE) {}
  void EnableAutomaticButton(LPCWSTR label, COLORREF automatic, BOOL enable = TRUE) {}
  // "RRGGBB" in hexadecimal.
  CString FormatProperty() override;

 protected:
  COLORREF m_Color;
  int m_nColumnsNumber = 5;
};

class CMFCPropertyGridCtrl : public CWnd {
 public:
  CMFCPropertyGridCtrl() = default;
  // Deletes the properties.
  ~CMFCPropertyGridCtrl() override;

  static const CRuntimeClass* runtimeClassStatic();
  const CRuntimeClass* GetRuntimeClass() const override;
  static const AFX_MSGMAP* GetThisMessageMap();
  const AFX_MSGMAP* GetMessageMap() const override;

  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  // Takes the property (which must have no owner yet) and returns its
  // index among the top-level properties; -1 when refused.
  int AddProperty(CMFCPropertyGridProperty* property, BOOL redraw = TRUE, BOOL adjustLayout = TRUE);
  int GetPropertyCount() const { return static_cast<int>(m_lstProps.size()); }
  // Null for an index outside the top-level properties.
  CMFCPropertyGridProperty* GetProperty(int index) const;
  CMFCPropertyGridProperty* FindItemByData(DWORD_PTR data, BOOL searchSubItems = TRUE) const;
  // Removes and deletes a property of the grid at any level; property becomes null.
  BOOL DeleteProperty(CMFCPropertyGridProperty*& property, BOOL redraw = TRUE, BOOL adjustLayout = TRUE);
  // Removes and deletes every property.
  void RemoveAll();
  CMFCPropertyGridProperty* GetCurSel() const { return m_pSel; }
  void SetCurSel(CMFCPropertyGridProperty* property, BOOL redraw = TRUE) { m_pSel = property; }
  void AdjustLayout() {}
  void ExpandAll(BOOL expand = TRUE);

  // Told when the user changed a property's value: tells the listener
  // (the model of the notification to the owner window).
  virtual void OnPropertyChanged(CMFCPropertyGridProperty* property) const;
  // The model of the user editing a value: sets it and notifies.
  void editValue(CMFCPropertyGridProperty* property, const COleVariant& value);
  std::function<void(CMFCPropertyGridProperty*)> changeListener;
  int changeNotifications() const { return notifications_; }

 protected:
  std::vector<CMFCPropertyGridProperty*> m_lstProps;
  CMFCPropertyGridProperty* m_pSel = nullptr;
  mutable int notifications_ = 0;
};
