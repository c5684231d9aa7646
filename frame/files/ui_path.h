// Paths: a path value written with "/" separators (UI_Path), and free
// functions that take backslash paths apart and normalise them.
#pragma once

#include "zcstring.h"

// The module-wide separators.
inline constexpr const wchar_t* kSlash = L"/";
inline constexpr const wchar_t* kBackslash = L"\\";
inline constexpr const wchar_t* kDoubleBackslash = L"\\\\";
inline constexpr const wchar_t* kDot = L".";

class UI_Path {
 public:
  // Stores the path with its separators converted: each pair of
  // backslashes becomes one "/", then each remaining backslash does.
  explicit UI_Path(const ZcString& text = ZcString());
  virtual ~UI_Path();

  // Converts the stored path again.
  void normalise();
  // The last non-empty component; "" when there is none.
  ZcString fileName() const;
  // The last non-empty "."-piece of fileName (the whole name when it has no ".").
  ZcString extension() const;
  // The first (length of fileName - 1 - length of extension) characters of
  // fileName; "" when that count is negative.
  ZcString title() const;
  // The path without its fileName, so a file path keeps its final "/"; a
  // path that ends in "/" without that "/".
  ZcString folder() const;
  // The path with "\" separators.
  ZcString windowsPath() const;
  // Equal without regard to letter case.
  bool equals(const UI_Path& other) const;

  ZcString path;
};

// Everything before the last backslash; "" when there is none.
CString folderOfPath(CString path);
// The part after the last backslash, cut before its own last "."; "" when
// the path has no backslash.
CString titleOfPath(CString path);
// Everything after the last "." of the whole path; "" when there is none.
CString extensionOfPath(CString path);
void splitPath(CString path, CString& folder, CString& title, CString& extension);
// A path ending in ".." loses that component and the one before it; a path
// ending in backslashes loses them. The root stays: leading separators
// ("\\server\share", "\folder") and a drive root ("C:\") are kept, and the
// parent of a root is the root itself. A relative ".." with nothing before
// it stays as it is.
CString normalisePath(CString path);
