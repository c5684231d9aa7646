// The platform's file dialog without a window: each DoModal takes the next
// scripted answer (a path, or cancel) and records what the dialog was set
// up with, so tests can check the filter, the default extension and the
// starting folder. The same answers serve the shell's folder browser.
#pragma once

#include <vector>

#include "win_shell.h"
#include "zcwin.h"

class CWnd;

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_EXPLORER = 0x00080000;

// The part of the Windows dialog record the plug-in sets.
struct OPENFILENAMEW {
  DWORD lStructSize = 0;
  HWND hwndOwner = nullptr;
  LPCWSTR lpstrFilter = nullptr;  // description/pattern pairs separated by zeros
  LPCWSTR lpstrInitialDir = nullptr;
  LPCWSTR lpstrTitle = nullptr;
  DWORD Flags = 0;
  LPCWSTR lpstrDefExt = nullptr;
};

class CFileDialog {
 public:
  // filter is the platform's form: "description|pattern|...||".
  explicit CFileDialog(BOOL openFileDialog, LPCWSTR defaultExtension = nullptr, LPCWSTR fileName = nullptr,
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCWSTR filter = nullptr,
                       CWnd* parent = nullptr, DWORD size = 0, BOOL vistaStyle = TRUE);
  virtual ~CFileDialog() = default;
  CFileDialog(const CFileDialog&) = delete;
  CFileDialog& operator=(const CFileDialog&) = delete;

  // IDOK with the scripted path, IDCANCEL for a scripted cancel or when no
  // answer is scripted. A chosen name without an extension gets the
  // default extension (without its leading "."), as the dialog adds it.
  virtual INT_PTR DoModal();
  CString GetPathName() const { return pathName_; }
  CString GetFileName() const;
  CString GetFileExt() const;
  CString GetFileTitle() const;
  CString GetFolderPath() const;
  BOOL IsOpenDialog() const { return open_; }

  // The record; lpstrInitialDir may be set before DoModal.
  OPENFILENAMEW m_ofn;

 private:
  BOOL open_;
  CString defaultExtension_;
  CString fileName_;
  CString filter_;  // as given
  std::wstring filterZeros_;
  CString pathName_;
  bool vista_ = true;
  bool owner_ = false;
};

namespace zchost {
// Scripted answers of the file dialogs and the folder browser, taken in order.
void pushFileDialogAnswer(const wchar_t* path);
void pushDialogCancel();
// A folder-browser answer with no file-system path (a virtual folder).
void pushVirtualFolderAnswer(const wchar_t* displayName);
void clearDialogAnswers();
std::size_t pendingDialogAnswers();

// What a dialog was shown with.
struct FileDialogRecord {
  bool open = false;
  CString defaultExtension;
  CString fileName;
  DWORD flags = 0;
  CString filter;       // as given to the dialog
  CString initialDir;   // "" when none was set
  bool hasInitialDir = false;
  bool vistaStyle = false;
  bool hasOwner = false;
};
struct FolderBrowserRecord {
  CString title;
  UINT flags = 0;
  bool hasOwner = false;
  bool hasRoot = false;
  bool hasCallback = false;
};
std::vector<FileDialogRecord> fileDialogRecords();
std::vector<FolderBrowserRecord> folderBrowserRecords();
// Clears the records of both.
void clearDialogRecords();
void recordFolderBrowser(const FolderBrowserRecord& record);

// The answer queue (for the shell's folder browser).
struct DialogAnswer {
  enum Kind { kCancel, kPath, kVirtual } kind = kCancel;
  CString text;
};
bool takeDialogAnswer(DialogAnswer& answer);
}  // namespace zchost
