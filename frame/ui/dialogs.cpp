// File dialogs and shell services: see dialogs.h.
#include "dialogs.h"

#include "ui_path.h"
#include "win_dialogs.h"
#include "win_shell.h"
#include "zcfile.h"

namespace {

constexpr DWORD kOpenFlags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;  // 0x1800
constexpr DWORD kSaveFlags = OFN_OVERWRITEPROMPT;
constexpr int kIconImageSize = 64;

DWORD dialogFlags(bool open) { return open ? kOpenFlags : kSaveFlags; }

// A filter of the platform's form with the extension in both places.
CString filterFor(const wchar_t* format, const CString& extension) {
  CString filter;
  filter.Format(format, extension.GetString(), extension.GetString());
  return filter;
}

}  // namespace

bool chooseFileByExtension(const CString& extension, bool open, CString& path) {
  CString filter = filterFor(L"Pliki (*.%s)|*.%s||", extension);
  // The filter restricts the listing; a name typed without an extension
  // gets the dialog's fixed default ".xxx", not the one asked for.
  CFileDialog dialog(open, L".xxx", L"", dialogFlags(open), filter, nullptr, 0, TRUE);
  CString folder, title, ext;
  splitPath(path, folder, title, ext);
  if (!folder.IsEmpty()) dialog.m_ofn.lpstrInitialDir = folder.GetString();
  if (dialog.DoModal() == IDOK) {
    path = dialog.GetPathName();
    return true;
  }
  path.Empty();
  return false;
}

bool UI_FileEntry::chooseFile(const CString& extension, bool open, const CString& initialPath) {
  CString filter = filterFor(L"Pliki (*.%s)|*%s||", extension);
  CFileDialog dialog(open, extension, L"", dialogFlags(open), filter, nullptr, 0, TRUE);
  UI_FileEntry start(initialPath);
  if (start.exists() && start.hasNoExtension()) dialog.m_ofn.lpstrInitialDir = initialPath.GetString();
  if (dialog.DoModal() == IDOK) {
    path_ = dialog.GetPathName();
    return true;
  }
  path_.Empty();
  return false;
}

bool UI_FileEntry::browseForFolder() {
  BROWSEINFOW info;
  info.hwndOwner = nullptr;
  info.pidlRoot = nullptr;
  info.pszDisplayName = nullptr;
  info.lpszTitle = L"";
  info.ulFlags = 0;
  info.lpfn = nullptr;
  PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&info);
  if (!item) return false;
  wchar_t folder[MAX_PATH] = {};
  BOOL hasPath = SHGetPathFromIDListW(item, folder);
  LPMALLOC allocator = nullptr;
  if (SUCCEEDED(SHGetMalloc(&allocator)) && allocator) {
    allocator->Free(item);
    allocator->Release();
  } else {
    CoTaskMemFree(item);  // the same allocator, reached directly
  }
  // A virtual folder (no file-system path) is no choice for an entry.
  if (!hasPath) return false;
  path_ = folder;
  file_.SetFilePath(folder);
  return true;
}

bool UI_FileEntry::drawIcon(CImage& image) const {
  SHFILEINFOW info;
  CImageList icons;
  icons.Attach(reinterpret_cast<HIMAGELIST>(SHGetFileInfoW(L"C:\\", FILE_ATTRIBUTE_NORMAL, &info, sizeof(info),
                                                           SHGFI_SYSICONINDEX | SHGFI_USEFILEATTRIBUTES)));
  // The index of the entry itself; when the shell cannot look at the path,
  // the index of the first request stays in the record.
  SHGetFileInfoW(path_, 0, &info, sizeof(info), SHGFI_SYSICONINDEX);
  image.Destroy();
  image.CreateEx(kIconImageSize, kIconImageSize, 24, BI_RGB, nullptr, 0);
  CDC* dc = CDC::FromHandle(image.GetDC());
  icons.DrawIndirect(dc, info.iIcon, POINT{0, 0}, SIZE{image.GetWidth(), image.GetHeight()}, POINT{0, 0}, ILD_NORMAL,
                     SRCCOPY, CLR_DEFAULT, CLR_DEFAULT, ILS_NORMAL, 0, CLR_DEFAULT);
  image.ReleaseDC();
  icons.Detach();  // the system list belongs to the shell
  return true;
}

void shellRun(const CString& folder, const CString& file, const CString& parameters) {
  if (file.IsEmpty()) return;
  ShellExecuteW(nullptr, L"open", file, parameters, folder, SW_SHOWNORMAL);
}

void shellOpen(const CString& folder, const CString& file) {
  if (file.IsEmpty()) return;
  ShellExecuteW(nullptr, L"open", file, nullptr, folder, SW_SHOWNORMAL);
}
