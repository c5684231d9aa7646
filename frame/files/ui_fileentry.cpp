/*
 * Keeps two paths per entry: path_, normalised, which the disk operations use, and the path inside
 * file_, which the name queries read. Reading, appending, deleting and the lock check pass path_
 * on to the text-file code. The folder listings share one search loop, forEachFound, and differ in
 * what they keep of each entry; they add to the caller's array without emptying it. The recursive
 * search finds its way down through listFolders.
 */
#include "ui_fileentry.h"

#include "ui_path.h"
#include "ui_textfile.h"

namespace {

// The start folder is depth 0, and a folder at depth 64 is still searched but not descended from,
// so at most 65 levels are visited.
constexpr int kMaxListingDepth = 64;

CString joined(const CString& folder, const CString& name) { return folder + kBackslash + name; }

// Calls visit for every entry the pattern finds, in search order.
template <typename Visit>
void forEachFound(const CString& pattern, Visit visit) {
  CFileFind finder;
  BOOL more = finder.FindFile(pattern);
  while (more) {
    // CFileFind's accessors are valid only after FindNextFile, so it runs before visit. Its result
    // tells whether another entry follows, so the last entry is still visited when more turns
    // FALSE.
    more = finder.FindNextFile();
    visit(finder);
  }
}

void findFilesRecursive(const CString& folder, const CString& pattern, CStringArray& out, int depth) {
  forEachFound(joined(folder, pattern), [&](const CFileFind& f) { out.Add(f.GetFilePath()); });
  if (depth >= kMaxListingDepth) return;
  CStringArray folders;
  UI_FileEntry(folder).listFolders(folders);
  for (const CString& name : folders) {
    // The constructor adds a backslash only where folder lacks one, so "C:\" and "tmp" give
    // "C:\tmp".
    findFilesRecursive(UI_FileEntry(name, folder, CString()).path(), pattern, out, depth + 1);
  }
}

}  // namespace

UI_FileEntry::UI_FileEntry() = default;

UI_FileEntry::UI_FileEntry(const CString& text) : path_(normalisePath(text)) { file_.SetFilePath(text); }

UI_FileEntry::UI_FileEntry(const CString& name, const CString& folder, const CString& extension) {
  CString composed = folder;
  if (!composed.IsEmpty() && composed.Right(1) != kBackslash) composed += kBackslash;
  composed += name;
  composed += extension;
  path_ = normalisePath(composed);
  file_.SetFilePath(path_);
}

CString UI_FileEntry::extension() const {
  const CString name = file_.GetFileName();
  const int dot = name.ReverseFind(L'.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString UI_FileEntry::title() const {
  const CString name = file_.GetFileName();
  const CString ext = extension();
  // The extra 1 is the dot: "plan.dxf" gives 8 - 3 - 1 = 4, so "plan". A name ending in a dot has
  // an empty extension and is returned whole, dot included.
  return ext.IsEmpty() ? name : name.Left(name.GetLength() - ext.GetLength() - 1);
}

CString UI_FileEntry::fullPath() const {
  if (extension().IsEmpty()) return path_;
  CFileFind finder;
  if (!finder.FindFile(path_)) return path_;
  finder.FindNextFile();
  return finder.GetFilePath();
}

bool UI_FileEntry::exists() const {
  CFileFind finder;
  return finder.FindFile(path_) != FALSE;
}

bool UI_FileEntry::readExistingLines(CStringArray& out) const { return UI_TextFile(path_).readExistingLines(out); }

bool UI_FileEntry::readLines(CStringArray& out) const { return readTextLines(path_, out); }

bool UI_FileEntry::appendLine(const CString& text) {
  CStringArray lines;
  lines.Add(text);
  return appendLines(lines);
}

bool UI_FileEntry::appendLines(const CStringArray& lines) { return appendTextLines(path_, lines); }

__time64_t UI_FileEntry::modificationTime() const {
  CFileStatus status;
  return CFile::GetStatus(path_, status) ? status.m_mtime.GetTime() : 0;
}

bool UI_FileEntry::moveToFolder(const CString& folder) const {
  try {
    CFile::Rename(path_, joined(folder, title() + kDot + extension()));
  } catch (CFileException* e) {
    e->Delete();
    return false;
  }
  return true;
}

void UI_FileEntry::remove() const { UI_TextFile(path_).remove(); }

bool UI_FileEntry::isLocked() const { return UI_TextFile(path_).isLocked(); }

void UI_FileEntry::listAllFiles(CStringArray& out) const { listFileTitles(joined(path_, L"*"), out); }

void UI_FileEntry::listFiles(const CString& suffix, CStringArray& out) const {
  listFileTitles(joined(path_, L"*") + suffix, out);
}

void UI_FileEntry::listFolders(CStringArray& out) const {
  forEachFound(joined(path_, L"*"), [&](const CFileFind& f) {
    // The "*" search also returns "." and "..". Letting them through would make findFilesRecursive
    // enter the same folder again and climb to its parent.
    if (f.IsDirectory() && !f.IsDots()) out.Add(f.GetFileName());
  });
}

void listFileTitles(const CString& pattern, CStringArray& out) {
  forEachFound(pattern, [&](const CFileFind& f) {
    const CString title = f.GetFileTitle();
    if (!title.IsEmpty() && title != L"." && title != L".." && !f.IsDirectory()) out.Add(title);
  });
}

void listFileNames(const CString& folder, const CString& pattern, CStringArray& out) {
  forEachFound(joined(folder, pattern), [&](const CFileFind& f) { out.Add(f.GetFileName()); });
}

void findFilesRecursive(const CString& folder, const CString& pattern, CStringArray& out) {
  findFilesRecursive(folder, pattern, out, 0);
}
