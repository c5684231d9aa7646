/*
 * Reads and writes files as arrays of lines, one element per line without its line end. The
 * whole-file functions open and close a file of their own, while UI_TextFile::open leaves its
 * member file open for the caller. Caught CFileException pointers are deleted here and become a
 * return value or are ignored. Missing folders are created from the top down by recursion on the
 * parent path.
 */
#include "ui_textfile.h"

#include "ui_path.h"
#include "zccrt.h"
#include "zcwin.h"

void showFileMessage(const CString& path, const wchar_t* suffix) {
  MessageBoxW(nullptr, (path + suffix).GetString(), L"!", MB_OK);
}

namespace {

void readAll(CStdioFile& text, CStringArray& out) {
  CString line;
  while (text.ReadString(line)) out.Add(line);
}

bool findsEntry(const CString& path) {
  CFileFind finder;
  return finder.FindFile(path) != FALSE;
}

}  // namespace

bool readTextLines(const CString& path, CStringArray& out) {
  ZcWFile* stream = _wfopen(path, L"r, ccs=UNICODE");
  if (!stream) return false;
  {
    // The wrapper built on an open stream does not own it, so fclose below is what closes the
    // file. The inner block ends the wrapper's life before that.
    CStdioFile text(stream);
    readAll(text, out);
  }
  fclose(stream);
  return true;
}

bool appendTextLines(const CString& path, const CStringArray& lines) {
  if (lines.IsEmpty()) return true;
  if (!findsEntry(path)) {
    // The open below has no modeCreate, so a missing file must be made first. A failure here is
    // left for that open to report.
    CFile create;
    if (create.Open(path, CFile::modeCreate | CFile::modeWrite)) create.Close();
  }
  CStdioFile text;
  // No encoding flag: the platform's default text mode.
  if (!text.Open(path, CFile::modeReadWrite | CFile::modeNoTruncate)) {
    showFileMessage(path, kLockedMessage);
    return false;
  }
  try {
    text.SeekToEnd();
    for (const CString& line : lines) text.WriteString(line + L"\n");
  } catch (CFileException* e) {
    e->Delete();
    return false;
  }
  return true;
}

bool UI_TextFile::exists() const { return findsEntry(path); }

int UI_TextFile::create() {
  if (exists()) return -2;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) {
    showFileMessage(path, kNotCreatedMessage);
    return -2;
  }
  file.Close();
  return 0;
}

bool UI_TextFile::open(int mode) {
  const bool found = exists();
  UINT flags = CFile::modeRead;
  if (mode == Rewrite || mode == Append) {
    if (!found) create();
    // Rewrite opens without truncating; SetLength empties the file only once the open has
    // succeeded, so a file that cannot be opened keeps its content. Neither set of flags creates a
    // file, hence create above.
    flags = mode == Rewrite ? CFile::modeWrite : CFile::modeReadWrite | CFile::modeNoTruncate | CFile::osWriteThrough;
  }
  CFileException error;
  if (!file.Open(path, flags, &error)) {
    showFileMessage(path, kLockedMessage);
    return false;
  }
  try {
    if (mode == Append) file.SeekToEnd();
    if (mode == Rewrite) file.SetLength(0);
  } catch (CFileException* e) {
    e->Delete();
    file.Close();
    showFileMessage(path, kLockedMessage);
    return false;
  }
  return true;
}

bool UI_TextFile::isLocked() const {
  // A file object of its own: the check must not close or move file.
  CFile probe;
  // Denying other writers makes the open fail while someone holds the file open for writing, even
  // if plain reading would be allowed.
  if (!probe.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return true;
  probe.Close();
  return false;
}

bool UI_TextFile::readLines(CStringArray& out) const { return readTextLines(path, out); }

bool UI_TextFile::readExistingLines(CStringArray& out) const {
  if (!exists()) return false;
  CStdioFile text(path, CFile::modeRead);  // the platform's default text mode
  readAll(text, out);
  return true;
}

int UI_TextFile::writeLines(const CStringArray& lines) const {
  ZcWFile* stream = _wfopen(path, L"wt,ccs=UNICODE");
  if (!stream) return -1;
  bool written = true;
  {
    CStdioFile text(stream);
    try {
      for (const CString& line : lines) text.WriteString(line + L"\n");
    } catch (CFileException* e) {
      e->Delete();
      written = false;
    }
  }
  // Buffered text may reach the disk only here, so a full disk can show up as a failing fclose
  // after every WriteString succeeded.
  if (fclose(stream) != 0) written = false;
  return written ? 1 : -1;
}

int UI_TextFile::writeLine(const CString& text) const {
  CStringArray lines;
  lines.Add(text);
  return writeLines(lines);
}

void UI_TextFile::remove() const {
  try {
    CFile::Remove(path);
  } catch (CFileException* e) {
    e->Delete();
  }
}

bool readArchiveLines(const CString& path, CStringArray& out) {
  CFile file;
  if (!file.Open(path, CFile::modeRead)) return false;
  try {
    CArchive archive(&file, CArchive::load, 4096);
    CString line;
    while (archive.ReadString(line)) out.Add(line);
    archive.Close();
  } catch (CFileException* e) {
    e->Delete();
    return false;
  }
  file.Close();
  return true;
}

bool writeArchiveLines(const CStringArray& lines, const CString& path) {
  CFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) return false;
  try {
    CArchive archive(&file, CArchive::store, 4096);
    for (const CString& line : lines) archive.WriteString(line + L"\n");
    // Close writes out what is left in the 4096-byte buffer; inside the try, a failure of that
    // last write also returns false.
    archive.Close();
  } catch (CFileException* e) {
    e->Delete();
    return false;
  }
  file.Close();
  return true;
}

namespace {

// Each level up is one call; the levels of a path bound the depth, and so
// does this limit.
constexpr int kMaxFolderDepth = 256;

bool ensureFolderOf(const CString& path, int depth) {
  CString folder = UI_Path(path).folder();
  folder.TrimRight(L'/');
  // A bare file name lies in the current folder, which exists.
  if (folder.IsEmpty() || findsEntry(folder)) return true;
  if (depth >= kMaxFolderDepth) return false;
  // For "C:/a/b/c.txt" folder is "C:/a/b", 6 characters, so its parent "C:/a" is handled first.
  // That has 4 characters and ends the recursion, since only the drive lies above it. The inner
  // result is ignored: CreateDirectoryW fails anyway if the parent is still absent.
  if (folder.GetLength() > 4) ensureFolderOf(folder, depth + 1);
  return CreateDirectoryW(folder, nullptr) != FALSE;
}

}  // namespace

bool ensureFolderOf(const CString& path) { return ensureFolderOf(path, 0); }

bool createFolderTree(const CString& path) {
  SHCreateDirectoryExW(nullptr, path, nullptr);
  return true;
}
