// The runtime library's wide-character text streams and number conversions,
// over the POSIX file system.
//
// Paths are written the Windows way; before a path touches the disk every
// backslash becomes '/', trailing dots and blanks of a name are dropped (as
// Windows drops them: "README." is "README"), and a path component that does
// not exist under its own spelling is looked up without regard to letter
// case (as the Windows file systems do).
//
// Text streams (_wfopen) take the Windows mode strings: "r", "w" or "a",
// optionally followed by "+", "t" or "b", and an encoding ", ccs=UNICODE",
// ",ccs=UTF-16LE" or ", ccs=UTF-8" (blanks around the comma and the "="
// allowed). The encodings:
//   - reading with ccs=UNICODE or ccs=UTF-16LE: a UTF-16LE or UTF-8 byte-order
//     mark decides; without one the content is UTF-16LE when it holds a zero
//     byte and UTF-8 otherwise (a file saved by an ordinary text editor);
//   - reading with ccs=UTF-8: a byte-order mark decides, else UTF-8;
//   - no ccs: the platform's narrow text, which here is UTF-8 (no mark is
//     looked at);
//   - writing a new (or emptied) file with a ccs: the mark of that encoding
//     first (UTF-16LE for UNICODE), then the text in it;
//   - appending: text continues in the encoding the file already has (by
//     the reading rules); an empty file is treated as a new one.
// Text mode (the default, or "t") turns "\r\n" into "\n" when reading and
// "\n" into "\r\n" when writing; "b" keeps line ends as they are.
//
// Streams and the platform files of zcfile.h share one table of open files
// with their share modes: a stream opened by _wfopen lets others read and
// write; a file opened with a stricter share mode makes _wfopen fail.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string>
#include <string_view>

#include "zcstring.h"

namespace zchost {

// The file-system form of a Windows-style path (UTF-8, '/' separators,
// names without trailing dots and blanks, letter case of existing
// components as found on the disk).
std::string diskPath(std::wstring_view path);
// The same without the case lookup: only the separators are changed.
std::string diskPathAsWritten(std::wstring_view path);

enum class TextEncoding { kNarrow, kUtf8, kUtf16le };

// The encoding of file content by the reading rules above (for a ccs
// stream); the byte-order mark's length goes to bomLength.
TextEncoding detectEncoding(std::string_view bytes, std::size_t* bomLength = nullptr);
// Decodes bytes (without their byte-order mark) in the encoding. UTF-16
// surrogate pairs become one character; lone surrogates, an odd last byte
// and invalid UTF-8 become U+FFFD.
std::wstring decodeText(std::string_view bytes, TextEncoding encoding);
// Encodes text; characters beyond U+FFFF become surrogate pairs in UTF-16.
std::string encodeText(std::wstring_view text, TextEncoding encoding);
// The UTF-16 units of the text, one by one, to unit: a code point that is
// no character becomes U+FFFD, one outside the basic plane a surrogate pair
// (what encodeText writes for kUtf16le).
template <typename Unit>
void forEachUtf16Unit(std::wstring_view text, Unit unit) {
  for (wchar_t ch : text) {
    const auto c = static_cast<std::uint32_t>(ch);
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      unit(0xFFFDu);
    } else if (c >= 0x10000) {
      unit(0xD800u + ((c - 0x10000) >> 10));
      unit(0xDC00u + ((c - 0x10000) & 0x3FF));
    } else {
      unit(c);
    }
  }
}
// The byte-order mark of an encoding ("" for the narrow text).
std::string_view byteOrderMark(TextEncoding encoding);

}  // namespace zchost

// A wide text stream of the runtime library. Use it through the functions
// below; it is not the C library's FILE.
struct ZcWFile;

// Opens a text stream; null on failure (missing file for "r", a folder that
// does not exist, a share conflict, or a mode string it does not know).
ZcWFile* _wfopen(const wchar_t* path, const wchar_t* mode);
int fclose(ZcWFile* stream);
// Reads up to count - 1 characters, stopping after a line feed (which is
// kept); null at the end of the stream or for count < 1.
wchar_t* fgetws(wchar_t* buffer, int count, ZcWFile* stream);
// Writes the text; 0 on success, WEOF on a write error or a read-only stream.
int fputws(const wchar_t* text, ZcWFile* stream);
int feof(ZcWFile* stream);
int ferror(ZcWFile* stream);
int fflush(ZcWFile* stream);

namespace zchost {
// One line of the stream without its line feed; false at the end of the
// stream. Unlike fgetws it keeps zero characters that the line holds.
bool readStreamLine(ZcWFile* stream, std::wstring& line);
// The encoding a stream reads or writes.
TextEncoding streamEncoding(const ZcWFile* stream);
}  // namespace zchost

// Removes and renames files (0 on success, -1 on failure).
int _wremove(const wchar_t* path);
int _wrename(const wchar_t* oldPath, const wchar_t* newPath);

// Number conversions of the runtime library, independent of the process
// locale: leading blanks are skipped, then the longest number is read (0
// when there is none). _wtoi clamps values outside int to its limits.
double _wtof(const wchar_t* text);
int _wtoi(const wchar_t* text);
long long _wtoi64(const wchar_t* text);
