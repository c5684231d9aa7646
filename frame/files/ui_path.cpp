#include "ui_path.h"

#include <vector>

#include "ui_stringarray.h"

namespace {

// The last non-empty piece of text between separator characters.
ZcString lastPiece(const ZcString& text, const wchar_t* separators) {
  CStringArray pieces;
  UI_StringArray::splitInto(text, separators, pieces);
  return pieces.IsEmpty() ? ZcString() : pieces.GetAt(pieces.GetUpperBound());
}

bool isDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

}  // namespace

UI_Path::UI_Path(const ZcString& text) : path(text) { normalise(); }

UI_Path::~UI_Path() = default;

void UI_Path::normalise() {
  path.Replace(kDoubleBackslash, kSlash);
  path.Replace(kBackslash, kSlash);
}

ZcString UI_Path::fileName() const { return lastPiece(path, kSlash); }

ZcString UI_Path::extension() const { return lastPiece(fileName(), kDot); }

ZcString UI_Path::title() const {
  const int count = fileName().GetLength() - 1 - extension().GetLength();
  return count < 0 ? ZcString() : fileName().Left(count);
}

ZcString UI_Path::folder() const {
  // A path that ends in "/" names a folder: its folder is the path without
  // that "/" (cutting the length of its name would cut into the name).
  if (!path.IsEmpty() && path.Right(1) == kSlash) return path.Left(path.GetLength() - 1);
  return path.Left(path.GetLength() - fileName().GetLength());
}

ZcString UI_Path::windowsPath() const {
  ZcString out(path);
  out.Replace(kSlash, kBackslash);
  return out;
}

bool UI_Path::equals(const UI_Path& other) const { return path.CompareNoCase(other.path) == 0; }

CString folderOfPath(CString path) {
  const int slash = path.ReverseFind(L'\\');
  return slash < 0 ? CString() : path.Left(slash);
}

CString titleOfPath(CString path) {
  const int slash = path.ReverseFind(L'\\');
  if (slash < 0) return CString();
  const CString name = path.Mid(slash + 1);
  const int dot = name.ReverseFind(L'.');
  return dot < 0 ? name : name.Left(dot);
}

CString extensionOfPath(CString path) {
  const int dot = path.ReverseFind(L'.');
  return dot < 0 ? CString() : path.Mid(dot + 1);
}

void splitPath(CString path, CString& folder, CString& title, CString& extension) {
  folder = folderOfPath(path);
  title = titleOfPath(path);
  extension = extensionOfPath(path);
}

CString normalisePath(CString path) {
  // The root: leading backslashes, or a drive with the backslashes after it.
  int rootLength = 0;
  if (path.GetLength() >= 2 && isDriveLetter(path[0]) && path[1] == L':') rootLength = 2;
  while (rootLength < path.GetLength() && path[rootLength] == L'\\') ++rootLength;
  const CString root = path.Left(rootLength);
  const bool rooted = root.Find(L'\\') >= 0;

  if (path.GetLength() >= 2 && path.Right(2) == L"..") {
    CStringArray parts;
    UI_StringArray::splitInto(path.Mid(rootLength), kBackslash, parts);
    if (parts.GetSize() >= 2) {
      parts.RemoveAt(parts.GetSize() - 2, 2);
    } else if (rooted) {
      parts.RemoveAll();  // the parent of a root is the root
    } else {
      return path;  // nothing to go up from
    }
    CString out = root;
    for (std::intptr_t i = 0; i < parts.GetSize(); ++i) {
      if (i > 0) out += kBackslash;
      out += parts[i];
    }
    return out;
  }
  if (!path.IsEmpty() && path.Right(1) == kBackslash) {
    if (path.GetLength() == rootLength) return path;  // nothing but the root
    CString out(path);
    out.TrimRight(L'\\');
    return out;
  }
  return path;
}
