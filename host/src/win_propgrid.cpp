// The property-grid model: see win_propgrid.h.
#include "win_propgrid.h"

#include <algorithm>
#include <atomic>

namespace {

// The run-time class of the object base (the base of CWnd's).
struct ObjectProbe : CObject {};
const CRuntimeClass* objectClass() {
  static const ObjectProbe probe;
  // The qualified call bypasses virtual dispatch, so the answer is CObject's own class record,
  // whatever the probe's type might override.
  return probe.CObject::GetRuntimeClass();
}

// Source of window handles. They are plain numbers, not addresses of anything: the first is
// 0x10000, the next 0x10004. Starting above zero keeps them distinct from "no window", and the
// atomic lets windows be created on several threads.
std::atomic<ULONG_PTR> nextWindow{0x10000};

void deleteAll(std::vector<CMFCPropertyGridProperty*>& list) {
  std::vector<CMFCPropertyGridProperty*> doomed;
  // The list is emptied before the first delete, so code that runs during a destructor and looks
  // at it finds no freed pointers.
  doomed.swap(list);
  for (CMFCPropertyGridProperty* p : doomed) delete p;
}

// Both tests are needed: a top-level property of a grid has a list but no parent, and an item in a
// group not yet added to a grid has a parent but no list.
bool isOwned(const CMFCPropertyGridProperty* p) { return p->GetParent() || p->GetOwnerList(); }

}  // namespace

// ---------------------------------------------------------------------------
// CWnd

const CRuntimeClass* CWnd::runtimeClassStatic() {
  // Built once, on the first call, so its address stays the same for the whole run. Naming the
  // base here builds the base's record first and links the two.
  static const CRuntimeClass cls{"CWnd", static_cast<int>(sizeof(CWnd)), objectClass()};
  return &cls;
}
const CRuntimeClass* CWnd::GetRuntimeClass() const { return runtimeClassStatic(); }

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
  // The entry with message 0 ends the table, and the null in the map below ends the chain of base
  // maps.
  static const AFX_MSGMAP_ENTRY entries[] = {{WM_DESTROY}, {0}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}
const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

// Walks from the most derived map to the base maps. For a grid the first map is empty, so
// WM_DESTROY is found in the second, that of CWnd. The depth limit of 64 ends the walk even if the
// links form a loop.
bool CWnd::handlesMessage(UINT message) const {
  int depth = 0;
  for (const AFX_MSGMAP* map = GetMessageMap(); map && depth < 64; ++depth) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->nMessage; ++e) {
      if (e->nMessage == message) return true;
    }
    map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr;
  }
  return false;
}

BOOL CWnd::createWindow() {
  // A window that exists must be destroyed before another can be created; the refusal keeps the
  // present handle.
  if (m_hWnd) return FALSE;
  m_hWnd = reinterpret_cast<HWND>(nextWindow.fetch_add(4));
  return TRUE;
}

BOOL CWnd::DestroyWindow() {
  // A second destroy returns FALSE. The number is not handed out again, since the counter only
  // moves forward.
  if (!m_hWnd) return FALSE;
  m_hWnd = nullptr;
  return TRUE;
}

// ---------------------------------------------------------------------------
// CMFCPropertyGridProperty

const CRuntimeClass* CMFCPropertyGridProperty::runtimeClassStatic() {
  static const CRuntimeClass cls{"CMFCPropertyGridProperty", static_cast<int>(sizeof(CMFCPropertyGridProperty)),
                                 objectClass()};
  return &cls;
}
const CRuntimeClass* CMFCPropertyGridProperty::GetRuntimeClass() const { return runtimeClassStatic(); }

// A group starts with an empty value, and m_bGroup marks it as a property that may hold sub-items.
CMFCPropertyGridProperty::CMFCPropertyGridProperty(const CString& groupName, DWORD_PTR data, BOOL valueList)
    : m_strName(groupName), m_dwData(data), m_bGroup(TRUE), m_bIsValueList(valueList) {}

// The value is stored twice. SetValue changes only m_varValue, so m_varValueOrig keeps the
// starting value. The type of this first value also decides what SetValue will accept later.
CMFCPropertyGridProperty::CMFCPropertyGridProperty(const CString& name, const COleVariant& value,
                                                   LPCWSTR description, DWORD_PTR data, LPCWSTR editMask,
                                                   LPCWSTR editTemplate, LPCWSTR validChars)
    : m_strName(name),
      m_strDescr(description),
      m_strEditMask(editMask),
      m_strEditTempl(editTemplate),
      m_strValidChars(validChars),
      m_varValue(value),
      m_varValueOrig(value),
      m_dwData(data) {}

// A property owns its sub-items, so deleting a group deletes the whole tree below it. The
// destructor does not unlink the property from its own parent or grid; remove it through
// RemoveSubItem or DeleteProperty, which do.
CMFCPropertyGridProperty::~CMFCPropertyGridProperty() { deleteAll(m_lstSubItems); }

void CMFCPropertyGridProperty::SetName(LPCWSTR name, BOOL redraw) {
  m_strName = name;
  if (redraw) Redraw();
}

void CMFCPropertyGridProperty::SetValue(const COleVariant& value) {
  // The type is fixed once there is a value: a VT_I4 property silently ignores a VT_BSTR. An empty
  // property takes any type, and that type then becomes fixed.
  if (m_varValue.vt != VT_EMPTY && m_varValue.vt != value.vt) return;
  m_varValue = value;
  Redraw();
}

CString CMFCPropertyGridProperty::FormatProperty() {
  const COleVariant& v = m_varValue;
  CString text;
  // The type tag decides which field is read. A VT_R8 of 1.5 gives "1.500000", as %lf prints six
  // decimals, and a VT_BOOL gives "True" for any nonzero value. The casts make each argument the
  // type its format expects.
  switch (v.vt) {
    case VT_BSTR: return v.text();
    case VT_R8: text.Format(L"%lf", v.dblVal); break;
    case VT_R4: text.Format(L"%f", static_cast<double>(v.fltVal)); break;
    case VT_I2: text.Format(L"%d", static_cast<int>(v.iVal)); break;
    case VT_I4: text.Format(L"%d", static_cast<int>(v.lVal)); break;
    case VT_INT: text.Format(L"%d", v.intVal); break;
    case VT_UI1: text.Format(L"%u", static_cast<unsigned>(v.bVal)); break;
    case VT_UI2: text.Format(L"%u", static_cast<unsigned>(v.uiVal)); break;
    case VT_UI4: text.Format(L"%u", static_cast<unsigned>(v.ulVal)); break;
    case VT_UINT: text.Format(L"%u", v.uintVal); break;
    case VT_BOOL: text = v.boolVal ? L"True" : L"False"; break;
    // Other types, VT_EMPTY among them, show as empty text; a group without a value ends here.
    default: break;
  }
  return text;
}

BOOL CMFCPropertyGridProperty::Enable(BOOL enable) {
  // The earlier state is returned so that a caller can put it back.
  BOOL was = m_bEnabled;
  m_bEnabled = enable;
  return was;
}

BOOL CMFCPropertyGridProperty::AddOption(LPCWSTR option, BOOL insertUnique) {
  CString text(option);
  // Duplicates are refused only when the caller asks for it; otherwise the same text can stand in
  // the list twice.
  if (insertUnique && std::find(m_lstOptions.begin(), m_lstOptions.end(), text) != m_lstOptions.end()) return FALSE;
  m_lstOptions.push_back(text);
  return TRUE;
}

LPCWSTR CMFCPropertyGridProperty::GetOption(int index) const {
  if (index < 0 || index >= GetOptionCount()) return nullptr;
  // The text still belongs to the option, so the caller must not free it.
  return m_lstOptions[static_cast<std::size_t>(index)].GetString();
}

// Carries the grid down through the whole subtree, so that items at every depth name the same
// owner. DeleteProperty and editValue compare that owner and would refuse nested items without
// this.
void CMFCPropertyGridProperty::setOwnerList(CMFCPropertyGridCtrl* list) {
  m_pWndList = list;
  for (CMFCPropertyGridProperty* item : m_lstSubItems) item->setOwnerList(list);
}

BOOL CMFCPropertyGridProperty::AddSubItem(CMFCPropertyGridProperty* item) {
  // An item has one owner at most, since two would both delete it. After a refusal the caller
  // still owns the item; after a success the group does.
  if (!item || !IsGroup() || item == this || isOwned(item)) return FALSE;
  // Refuse a parent of this property (that would make a cycle).
  for (const CMFCPropertyGridProperty* up = this; up; up = up->m_pParent) {
    if (up == item) return FALSE;
  }
  item->m_pParent = this;
  // If this group is in no grid yet, the list is null here, and AddProperty passes the real one
  // down later.
  item->setOwnerList(m_pWndList);
  m_lstSubItems.push_back(item);
  return TRUE;
}

CMFCPropertyGridProperty* CMFCPropertyGridProperty::GetSubItem(int index) const {
  if (index < 0 || index >= GetSubItemsCount()) return nullptr;
  return m_lstSubItems[static_cast<std::size_t>(index)];
}

BOOL CMFCPropertyGridProperty::RemoveSubItem(CMFCPropertyGridProperty*& item, BOOL deleteItem) {
  auto it = std::find(m_lstSubItems.begin(), m_lstSubItems.end(), item);
  if (!item || it == m_lstSubItems.end()) return FALSE;
  m_lstSubItems.erase(it);
  if (m_pWndList && m_pWndList->GetCurSel() == item) m_pWndList->SetCurSel(nullptr);
  if (deleteItem) {
    delete item;
  } else {
    // An item that is kept becomes unowned again, together with its subtree, so it can be added
    // elsewhere. Until then the caller has to delete it.
    item->m_pParent = nullptr;
    item->setOwnerList(nullptr);
  }
  // item is the caller's own variable and is cleared in both cases. A caller that keeps the
  // property needs a second pointer to it before the call.
  item = nullptr;
  return TRUE;
}

// Searches depth first: each item is tested before its own sub-items, and its whole subtree before
// the next sibling. With duplicate data the first in that order wins.
CMFCPropertyGridProperty* CMFCPropertyGridProperty::FindSubItemByData(DWORD_PTR data) const {
  for (CMFCPropertyGridProperty* item : m_lstSubItems) {
    if (item->m_dwData == data) return item;
    if (CMFCPropertyGridProperty* found = item->FindSubItemByData(data)) return found;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// CMFCPropertyGridFileProperty

IMPLEMENT_DYNAMIC(CMFCPropertyGridFileProperty, CMFCPropertyGridProperty)

CMFCPropertyGridFileProperty::CMFCPropertyGridFileProperty(const CString& name, const CString& folderName,
                                                           DWORD_PTR data, LPCWSTR description)
    : CMFCPropertyGridProperty(name, COleVariant(folderName), description, data), m_bIsFolder(TRUE) {}

CMFCPropertyGridFileProperty::CMFCPropertyGridFileProperty(const CString& name, BOOL openFileDialog,
                                                           const CString& fileName, LPCWSTR defaultExtension,
                                                           DWORD flags, LPCWSTR filter, LPCWSTR description,
                                                           DWORD_PTR data)
    : CMFCPropertyGridProperty(name, COleVariant(fileName), description, data),
      m_bIsFolder(FALSE),
      m_bOpenFileDialog(openFileDialog),
      m_dwFileOpenFlags(flags),
      m_strDefExt(defaultExtension),
      m_strFilter(filter) {}

// Lets the user pick a folder or a file, stores the path as the new value and tells the grid.
// Cancelling returns before SetValue, so the value stays and no notification goes out.
void CMFCPropertyGridFileProperty::OnClickButton(CPoint point) {
  CString chosen;
  if (m_bIsFolder) {
    BROWSEINFOW info;
    info.lpszTitle = m_strName.GetString();
    PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&info);
    if (!item) return;
    wchar_t path[MAX_PATH];
    BOOL hasPath = SHGetPathFromIDListW(item, path);
    LPMALLOC allocator = nullptr;
    // The item list came from the shell's allocator and has to be freed through it. This is done
    // before hasPath is tested, so a failed conversion does not leak it.
    if (SUCCEEDED(SHGetMalloc(&allocator)) && allocator) {
      allocator->Free(item);
      allocator->Release();
    }
    // Some shell folders are not on disk and have no path to store.
    if (!hasPath) return;
    chosen = path;
  } else {
    // The dialog opens with the current value as its file name. An empty extension or filter is
    // passed as null, meaning that none was given.
    CFileDialog dialog(m_bOpenFileDialog, m_strDefExt.IsEmpty() ? nullptr : m_strDefExt.GetString(),
                       m_varValue.text().GetString(), m_dwFileOpenFlags,
                       m_strFilter.IsEmpty() ? nullptr : m_strFilter.GetString(), nullptr);
    if (dialog.DoModal() != IDOK) return;
    chosen = dialog.GetPathName();
  }
  // The constructors stored a string value, so this string passes the type check in SetValue.
  SetValue(COleVariant(chosen));
  if (m_pWndList) m_pWndList->OnPropertyChanged(this);
}

// ---------------------------------------------------------------------------
// CMFCPropertyGridColorProperty

IMPLEMENT_DYNAMIC(CMFCPropertyGridColorProperty, CMFCPropertyGridProperty)

CMFCPropertyGridColorProperty::CMFCPropertyGridColorProperty(const CString& name, const COLORREF& color,
                                                             void* palette, LPCWSTR description, DWORD_PTR data)
    : CMFCPropertyGridProperty(name, COleVariant(), description, data), m_Color(color) {}

void CMFCPropertyGridColorProperty::SetColor(COLORREF color) {
  // The colour lives in its own field beside the inherited value, which stays empty, so changing
  // it does not go through SetValue and its type check.
  m_Color = color;
  Redraw();
}

CString CMFCPropertyGridColorProperty::FormatProperty() {
  CString text;
  // Written red, green, blue, the reverse of how a COLORREF holds them: RGB(255, 128, 0) is the
  // number 0x0080FF but shows as "FF8000".
  text.Format(L"%02X%02X%02X", static_cast<unsigned>(GetRValue(m_Color)), static_cast<unsigned>(GetGValue(m_Color)),
              static_cast<unsigned>(GetBValue(m_Color)));
  return text;
}

// ---------------------------------------------------------------------------
// CMFCPropertyGridCtrl

const CRuntimeClass* CMFCPropertyGridCtrl::runtimeClassStatic() {
  static const CRuntimeClass cls{"CMFCPropertyGridCtrl", static_cast<int>(sizeof(CMFCPropertyGridCtrl)),
                                 CWnd::runtimeClassStatic()};
  return &cls;
}
const CRuntimeClass* CMFCPropertyGridCtrl::GetRuntimeClass() const { return runtimeClassStatic(); }

const AFX_MSGMAP* CMFCPropertyGridCtrl::GetThisMessageMap() {
  // The grid adds no messages of its own; the link in the map below sends a search on to CWnd's
  // map.
  static const AFX_MSGMAP_ENTRY entries[] = {{0}};
  static const AFX_MSGMAP map = {&CWnd::GetThisMessageMap, &entries[0]};
  return &map;
}
const AFX_MSGMAP* CMFCPropertyGridCtrl::GetMessageMap() const { return GetThisMessageMap(); }

// The grid deletes the properties it still holds, so they must be created with new and not be
// deleted by the caller as well.
CMFCPropertyGridCtrl::~CMFCPropertyGridCtrl() { RemoveAll(); }

BOOL CMFCPropertyGridCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return createWindow(); }

int CMFCPropertyGridCtrl::AddProperty(CMFCPropertyGridProperty* property, BOOL redraw, BOOL adjustLayout) {
  // A null property, or one that is already in a group or grid, is refused with -1 and stays with
  // its present owner.
  if (!property || isOwned(property)) return -1;
  // Also reaches sub-items that were added to the property before it joined the grid.
  property->setOwnerList(this);
  m_lstProps.push_back(property);
  return GetPropertyCount() - 1;
}

CMFCPropertyGridProperty* CMFCPropertyGridCtrl::GetProperty(int index) const {
  if (index < 0 || index >= GetPropertyCount()) return nullptr;
  return m_lstProps[static_cast<std::size_t>(index)];
}

CMFCPropertyGridProperty* CMFCPropertyGridCtrl::FindItemByData(DWORD_PTR data, BOOL searchSubItems) const {
  for (CMFCPropertyGridProperty* p : m_lstProps) {
    if (p->GetData() == data) return p;
    // Without searchSubItems only the top level is compared. With it, each property's subtree is
    // searched before the next top-level property.
    if (searchSubItems) {
      if (CMFCPropertyGridProperty* found = p->FindSubItemByData(data)) return found;
    }
  }
  return nullptr;
}

BOOL CMFCPropertyGridCtrl::DeleteProperty(CMFCPropertyGridProperty*& property, BOOL redraw, BOOL adjustLayout) {
  if (!property || property->GetOwnerList() != this) return FALSE;
  // A nested property is in its parent's list and not in m_lstProps, so the parent has to remove
  // it. The owner test above has already shown that it belongs to this grid.
  if (CMFCPropertyGridProperty* parent = property->GetParent()) return parent->RemoveSubItem(property, TRUE);
  auto it = std::find(m_lstProps.begin(), m_lstProps.end(), property);
  if (it == m_lstProps.end()) return FALSE;
  // Taken out of the list before the delete, so the list does not hold a dead pointer; the
  // caller's own pointer is cleared afterwards.
  m_lstProps.erase(it);
  if (m_pSel == property) m_pSel = nullptr;
  delete property;
  property = nullptr;
  return TRUE;
}

void CMFCPropertyGridCtrl::RemoveAll() {
  // The selection may be any of the properties about to be deleted, so it is dropped first.
  m_pSel = nullptr;
  deleteAll(m_lstProps);
}

void CMFCPropertyGridCtrl::ExpandAll(BOOL expand) {
  for (CMFCPropertyGridProperty* p : m_lstProps) p->Expand(expand);
}

void CMFCPropertyGridCtrl::OnPropertyChanged(CMFCPropertyGridProperty* property) const {
  // Counts every notification, whether or not a listener is set.
  ++notifications_;
  if (changeListener) changeListener(property);
}

void CMFCPropertyGridCtrl::editValue(CMFCPropertyGridProperty* property, const COleVariant& value) {
  if (!property || property->GetOwnerList() != this) return;
  // SetValue only stores and redraws, so the notification has to be sent separately. Code that
  // calls SetValue directly therefore changes a value without reaching the listener.
  property->SetValue(value);
  OnPropertyChanged(property);
}
