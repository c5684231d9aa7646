// One file or folder on disk, addressed by a path with backslash
// separators: its name parts, checks, reading, appending, moving, deleting
// and listing; and free functions that list the entries of a folder.
#pragma once

#include "zccollections.h"
#include "zcfile.h"
#include "zcstring.h"

class CImage;

class UI_FileEntry {
 public:
  // No path.
  UI_FileEntry();
  // path = normalisePath(text); the file object's own path is the text.
  explicit UI_FileEntry(const CString& text);
  // folder (with a backslash added when it does not end in one; an empty
  // folder adds nothing) + name + extension (taken as it is, with its own
  // "." when one is wanted), normalised; the file object's path is the same.
  UI_FileEntry(const CString& name, const CString& folder, const CString& extension);

  CString path() const { return path_; }
  // The text after the last "." of the file object's file name; "".
  CString extension() const;
  // The file object's file name without its final "." and extension.
  CString title() const;
  bool hasExtension() const { return !extension().IsEmpty(); }
  bool hasNoExtension() const { return extension().IsEmpty(); }
  // path itself without an extension; otherwise the full path of the first
  // entry the file search finds for path (path itself when it finds none).
  CString fullPath() const;
  bool exists() const;
  // As UI_TextFile's readers, on path.
  bool readExistingLines(CStringArray& out) const;
  bool readLines(CStringArray& out) const;
  // Adds the lines at the end of the file in the platform's default text
  // mode (narrow text, no byte-order mark looked at or written); a missing
  // file is created, an empty array does nothing. A file that cannot be
  // opened shows " is locked."; false then, and when writing fails.
  bool appendLine(const CString& text);
  bool appendLines(const CStringArray& lines);
  // The last modification (seconds since 1970, UTC); 0 when unknown.
  __time64_t modificationTime() const;
  // Renames the file to folder\title.extension; false when that fails. The
  // entry keeps its old path.
  bool moveToFolder(const CString& folder) const;
  void remove() const;
  // Another program (or another open here) keeps readers or writers out, or
  // the file is missing.
  bool isLocked() const;
  // Titles of the files in the folder path (all, or those ending in suffix).
  void listAllFiles(CStringArray& out) const;
  void listFiles(const CString& suffix, CStringArray& out) const;
  // Names of the sub-folders of the folder path, without "." and "..".
  void listFolders(CStringArray& out) const;

  // The file object whose path the name queries read.
  CFile& file() { return file_; }

  // The file dialog, the folder browser and the shell's icon of the entry
  // (defined with the dialogs, in ui/dialogs.cpp).
  bool chooseFile(const CString& extension, bool open, const CString& initialPath);
  bool browseForFolder();
  bool drawIcon(CImage& image) const;

 private:
  CFile file_;
  ZcString path_;
};

// Titles of the files the pattern finds (no folders, no "", "." or "..").
void listFileTitles(const CString& pattern, CStringArray& out);
// Names of everything folder\pattern finds, folders and dots included.
void listFileNames(const CString& folder, const CString& pattern, CStringArray& out);
// Full paths of everything folder\pattern finds, then the same for each
// sub-folder, depth first. Folders nested deeper than a fixed limit (a
// link back to a folder above would make the tree endless) are not entered.
void findFilesRecursive(const CString& folder, const CString& pattern, CStringArray& out);
