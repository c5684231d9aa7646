// The scripted file dialog and the dialog answer queue: see win_dialogs.h.
#include "win_dialogs.h"

#include <deque>
#include <mutex>

namespace {

struct DialogState {
  std::mutex mutex;
  std::deque<zchost::DialogAnswer> answers;
  std::vector<zchost::FileDialogRecord> fileDialogs;
  std::vector<zchost::FolderBrowserRecord> folderBrowsers;
};

DialogState& state() {
  static DialogState instance;
  return instance;
}

void pushAnswer(zchost::DialogAnswer::Kind kind, const wchar_t* text) {
  DialogState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.answers.push_back(zchost::DialogAnswer{kind, CString(text)});
}

int lastSeparator(const CString& path) {
  return std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
}

}  // namespace

namespace zchost {

void pushFileDialogAnswer(const wchar_t* path) { pushAnswer(DialogAnswer::kPath, path); }
void pushDialogCancel() { pushAnswer(DialogAnswer::kCancel, nullptr); }
void pushVirtualFolderAnswer(const wchar_t* displayName) { pushAnswer(DialogAnswer::kVirtual, displayName); }

void clearDialogAnswers() {
  DialogState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.answers.clear();
}

std::size_t pendingDialogAnswers() {
  DialogState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.answers.size();
}

bool takeDialogAnswer(DialogAnswer& answer) {
  DialogState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.answers.empty()) return false;
  answer = s.answers.front();
  s.answers.pop_front();
  return true;
}

std::vector<FileDialogRecord> fileDialogRecords() {
  DialogState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.fileDialogs;
}

std::vector<FolderBrowserRecord> folderBrowserRecords() {
  DialogState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.folderBrowsers;
}

void recordFolderBrowser(const FolderBrowserRecord& record) {
  DialogState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.folderBrowsers.push_back(record);
}

void clearDialogRecords() {
  DialogState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.fileDialogs.clear();
  s.folderBrowsers.clear();
}

}  // namespace zchost

CFileDialog::CFileDialog(BOOL openFileDialog, LPCWSTR defaultExtension, LPCWSTR fileName, DWORD flags, LPCWSTR filter,
                         CWnd* parent, DWORD size, BOOL vistaStyle)
    : open_(openFileDialog), defaultExtension_(defaultExtension), fileName_(fileName), filter_(filter) {
  // The platform's "|" separated filter becomes the record's zero separated pairs.
  filterZeros_ = filter_.str();
  for (wchar_t& ch : filterZeros_) {
    if (ch == L'|') ch = L'\0';
  }
  m_ofn.lStructSize = size ? size : static_cast<DWORD>(sizeof(OPENFILENAMEW));
  m_ofn.hwndOwner = nullptr;
  m_ofn.lpstrFilter = filter_.IsEmpty() ? nullptr : filterZeros_.c_str();
  m_ofn.lpstrDefExt = defaultExtension_.IsEmpty() ? nullptr : defaultExtension_.GetString();
  m_ofn.Flags = flags | OFN_EXPLORER;
  // There is no window: the owner and the style are only recorded.
  vista_ = vistaStyle != FALSE;
  owner_ = parent != nullptr;
}

INT_PTR CFileDialog::DoModal() {
  zchost::FileDialogRecord record;
  record.open = open_ != FALSE;
  record.defaultExtension = defaultExtension_;
  record.fileName = fileName_;
  record.flags = m_ofn.Flags;
  record.filter = filter_;
  record.hasInitialDir = m_ofn.lpstrInitialDir != nullptr;
  record.initialDir = m_ofn.lpstrInitialDir ? CString(m_ofn.lpstrInitialDir) : CString();
  record.vistaStyle = vista_;
  record.hasOwner = owner_;
  {
    DialogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fileDialogs.push_back(record);
  }
  zchost::DialogAnswer answer;
  if (!zchost::takeDialogAnswer(answer) || answer.kind != zchost::DialogAnswer::kPath) {
    pathName_.Empty();
    return IDCANCEL;
  }
  pathName_ = answer.text;
  // A name typed without an extension gets the default one.
  CString extension = defaultExtension_;
  extension.TrimLeft(L'.');
  CString name = pathName_.Mid(lastSeparator(pathName_) + 1);
  if (!extension.IsEmpty() && !name.IsEmpty() && name.Find(L'.') < 0) pathName_ += L"." + extension;
  return IDOK;
}

CString CFileDialog::GetFileName() const { return pathName_.Mid(lastSeparator(pathName_) + 1); }

CString CFileDialog::GetFileExt() const {
  CString name = GetFileName();
  int dot = name.ReverseFind(L'.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind(L'.');
  return dot < 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFolderPath() const {
  int cut = lastSeparator(pathName_);
  return cut < 0 ? CString() : pathName_.Left(cut);
}
