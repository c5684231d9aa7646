// Text files: a file object that opens a file in one of three modes and
// reports locked or uncreatable files in message boxes (UI_TextFile), free
// functions that read and write whole files of lines, and folder creation.
//
// The module's text files are UTF-16 little-endian with a byte-order mark,
// each line ended by a carriage return and line feed: writeLines writes them
// and readLines reads them (and UTF-8 files with or without a mark).
// readExistingLines and the appenders open files in the platform's default
// text mode instead: narrow text, no byte-order mark looked at or written,
// line ends turned as in any text mode. Lines appended to a UTF-16 file are
// therefore narrow text, and readExistingLines gives the lines of narrow
// files only.
#pragma once

#include "zccollections.h"
#include "zcfile.h"
#include "zcstring.h"

enum TextFileMode { Read = 0, Rewrite = 1, Append = 2 };

// The message texts after the path, shown in a box with the caption "!".
inline constexpr const wchar_t* kLockedMessage = L" is locked.";
inline constexpr const wchar_t* kNotCreatedMessage = L" can not be created ";
// Shows path + suffix in a modal box with the caption "!" and an OK button.
void showFileMessage(const CString& path, const wchar_t* suffix);

class UI_TextFile {
 public:
  explicit UI_TextFile(const ZcString& path = ZcString()) : path(path) {}

  // The file search finds at least one entry (a folder, or a wildcard match).
  bool exists() const;
  // -2 when it exists (left unchanged) or cannot be created (with the box
  // " can not be created "); 0 after creating an empty file.
  int create();
  // Opens file for reading, rewriting (emptied, created when missing) or
  // appending (created when missing, positioned at the end); false with
  // the box " is locked." when it cannot be opened.
  bool open(int mode);
  // Another program (or another open here) keeps readers or writers out, or
  // the file is missing. Leaves file as it is.
  bool isLocked() const;
  // Appends the lines, without their line ends; false (out untouched) when
  // the file cannot be opened.
  bool readLines(CStringArray& out) const;
  // false when the file does not exist; otherwise appends its lines as
  // readLines does, read in the platform's default text mode (narrow text,
  // no byte-order mark looked at). A file that exists but cannot be opened
  // (a folder, say) raises the platform's CFileException.
  bool readExistingLines(CStringArray& out) const;
  // Creates or empties the file and writes each line followed by a line
  // end: 1, or -1 when the file cannot be opened or written.
  int writeLines(const CStringArray& lines) const;
  int writeLine(const CString& text) const;
  // Deletes the file; failures are ignored.
  void remove() const;

  ZcString path;
  CFile file;
};

// The lines of a text file (the rules above); false when it cannot be opened.
bool readTextLines(const CString& path, CStringArray& out);
// Adds the lines at the end of the file (created when missing) in the
// platform's default text mode; false with the box " is locked." when it
// cannot be opened, false without a box when writing fails.
bool appendTextLines(const CString& path, const CStringArray& lines);

// Lines of a file written with the platform's archive (UTF-16LE, no mark).
bool readArchiveLines(const CString& path, CStringArray& out);
// false when the file cannot be opened or written.
bool writeArchiveLines(const CStringArray& lines, const CString& path);

// Makes sure the folder holding path exists (for a path ending in "/" or
// "\", the path's own last folder), creating missing levels from the top.
bool ensureFolderOf(const CString& path);
// Creates the folder and every missing folder above it; true.
bool createFolderTree(const CString& path);
