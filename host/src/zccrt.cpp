// The runtime library's wide text streams, the shared table of open files
// and the path mapping.
#include "zccrt.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "zcfiles_detail.h"

namespace zchost {

// ------------------------------------------------------------ paths

std::string diskPathAsWritten(std::wstring_view path) {
  std::wstring p(path);
  for (wchar_t& c : p) {
    if (c == L'\\') c = L'/';
  }
  return toUtf8(p);
}

namespace {

bool entryExists(const std::string& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0;
}

// The entry of the folder whose name equals name without regard to case; the
// smallest such name when there are several.
std::optional<std::string> findNoCase(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return std::nullopt;
  const CString wanted(fromUtf8(name));
  std::optional<std::string> best;
  while (dirent* e = ::readdir(dir)) {
    const std::string entry = e->d_name;
    if (entry == "." || entry == "..") continue;
    if (wanted.CompareNoCase(CString(fromUtf8(entry))) == 0 && (!best || entry < *best)) best = entry;
  }
  ::closedir(dir);
  return best;
}

}  // namespace

namespace {

// Windows drops trailing dots and blanks of every name ("." and ".." stay).
std::wstring withoutTrailingDots(std::wstring_view path) {
  std::wstring out;
  out.reserve(path.size());
  std::size_t pos = 0;
  while (pos <= path.size()) {
    std::size_t end = path.find_first_of(L"\\/", pos);
    if (end == std::wstring_view::npos) end = path.size();
    std::wstring_view name = path.substr(pos, end - pos);
    if (name.find_first_not_of(L'.') != std::wstring_view::npos) {
      while (!name.empty() && (name.back() == L'.' || name.back() == L' ')) name.remove_suffix(1);
    }
    out.append(name);
    if (end < path.size()) out += path[end];
    pos = end + 1;
  }
  return out;
}

}  // namespace

std::string diskPath(std::wstring_view path) {
  const std::string p = diskPathAsWritten(withoutTrailingDots(path));
  if (p.empty() || entryExists(p)) return p;
  // Walk the components; the first one that is missing under any spelling
  // ends the lookup, and the rest is kept as written (a file to be created).
  std::string result;
  std::size_t pos = 0;
  while (pos < p.size()) {
    if (p[pos] == '/') {
      result += '/';
      ++pos;
      continue;
    }
    const std::size_t end = std::min(p.find('/', pos), p.size());
    const std::string component = p.substr(pos, end - pos);
    const std::string candidate = result + component;
    if (component == "." || component == ".." || entryExists(candidate)) {
      result = candidate;
    } else if (auto found = findNoCase(result, component)) {
      result += *found;
    } else {
      return result + p.substr(pos);
    }
    pos = end;
  }
  return result;
}

// ------------------------------------------------------------ encodings

std::string_view byteOrderMark(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kUtf8: return "\xEF\xBB\xBF";
    case TextEncoding::kUtf16le: return "\xFF\xFE";
    case TextEncoding::kNarrow: break;
  }
  return "";
}

TextEncoding detectEncoding(std::string_view bytes, std::size_t* bomLength) {
  std::size_t bom = 0;
  TextEncoding found;
  if (bytes.substr(0, 3) == byteOrderMark(TextEncoding::kUtf8)) {
    found = TextEncoding::kUtf8;
    bom = 3;
  } else if (bytes.substr(0, 2) == byteOrderMark(TextEncoding::kUtf16le)) {
    found = TextEncoding::kUtf16le;
    bom = 2;
  } else {
    found = bytes.find('\0') != std::string_view::npos ? TextEncoding::kUtf16le : TextEncoding::kUtf8;
  }
  if (bomLength) *bomLength = bom;
  return found;
}

std::wstring decodeText(std::string_view bytes, TextEncoding encoding) {
  if (encoding != TextEncoding::kUtf16le) return fromUtf8(bytes);
  std::wstring out;
  out.reserve(bytes.size() / 2 + 1);
  const std::size_t units = bytes.size() / 2;
  auto unitAt = [&](std::size_t i) {
    return static_cast<unsigned>(static_cast<unsigned char>(bytes[2 * i])) |
           (static_cast<unsigned>(static_cast<unsigned char>(bytes[2 * i + 1])) << 8);
  };
  for (std::size_t i = 0; i < units; ++i) {
    const unsigned u = unitAt(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units && unitAt(i + 1) >= 0xDC00 && unitAt(i + 1) <= 0xDFFF) {
      out += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      out += L'\xFFFD';
    } else {
      out += static_cast<wchar_t>(u);
    }
  }
  if (bytes.size() % 2) out += L'\xFFFD';
  return out;
}

std::string encodeText(std::wstring_view text, TextEncoding encoding) {
  if (encoding != TextEncoding::kUtf16le) return toUtf8(text);
  std::string out;
  out.reserve(text.size() * 2);
  auto put = [&](unsigned u) {
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>((u >> 8) & 0xFF);
  };
  forEachUtf16Unit(text, put);
  return out;
}

// ------------------------------------------------------------ open files

namespace files {
namespace {

struct Entry {
  dev_t dev;
  ino_t ino;
  bool read, write, shareRead, shareWrite;
};

std::mutex& tableMutex() {
  static std::mutex m;
  return m;
}
std::map<std::uint64_t, Entry>& table() {
  static auto* t = new std::map<std::uint64_t, Entry>();
  return *t;
}

bool conflicts(const Entry& a, const Entry& b) {
  return (a.read && !b.shareRead) || (a.write && !b.shareWrite) || (b.read && !a.shareRead) ||
         (b.write && !a.shareWrite);
}

OpenError errorOf(int err, const std::string& path) {
  switch (err) {
    case ENOENT: return parentFolderExists(path) ? OpenError::kNotFound : OpenError::kPathNotFound;
    case ENOTDIR: return OpenError::kPathNotFound;
    case EACCES: case EPERM: case EISDIR: case EROFS: return OpenError::kAccessDenied;
    case EMFILE: case ENFILE: return OpenError::kTooManyOpen;
    default: return OpenError::kOther;
  }
}

}  // namespace

bool parentFolderExists(const std::string& diskPath) {
  const std::size_t slash = diskPath.find_last_of('/');
  if (slash == std::string::npos) return true;
  const std::string parent = slash == 0 ? "/" : diskPath.substr(0, slash);
  struct stat st;
  return ::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

OpenError openShared(const std::string& diskPath, const OpenRequest& request, OpenFile& out) {
  out = OpenFile{};
  if (diskPath.empty()) return OpenError::kNotFound;
  int flags = O_CLOEXEC;
  flags |= request.read && request.write ? O_RDWR : request.write ? O_WRONLY : O_RDONLY;
  if (request.create) flags |= O_CREAT;
  if (request.append) flags |= O_APPEND;
  const int fd = ::open(diskPath.c_str(), flags, 0666);
  if (fd < 0) return errorOf(errno, diskPath);
  struct stat st;
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return OpenError::kAccessDenied;
  }
  const Entry entry{st.st_dev, st.st_ino, request.read, request.write, request.shareRead, request.shareWrite};
  std::uint64_t token = 0;
  {
    std::lock_guard<std::mutex> lock(tableMutex());
    for (const auto& [t, other] : table()) {
      if (other.dev == entry.dev && other.ino == entry.ino && conflicts(entry, other)) {
        ::close(fd);
        return OpenError::kSharing;
      }
    }
    static std::uint64_t next = 0;
    token = ++next;
    table().emplace(token, entry);
  }
  if (request.truncate && ::ftruncate(fd, 0) != 0) {
    const int err = errno;
    OpenFile opened{fd, token};
    closeShared(opened);
    return errorOf(err, diskPath);
  }
  out = OpenFile{fd, token};
  return OpenError::kNone;
}

void closeShared(OpenFile& file) {
  if (file.fd >= 0) ::close(file.fd);
  if (file.token) {
    std::lock_guard<std::mutex> lock(tableMutex());
    table().erase(file.token);
  }
  file = OpenFile{};
}

bool isOpenInProcess(const std::string& diskPath) {
  struct stat st;
  if (::stat(diskPath.c_str(), &st) != 0) return false;
  std::lock_guard<std::mutex> lock(tableMutex());
  for (const auto& [t, e] : table()) {
    if (e.dev == st.st_dev && e.ino == st.st_ino) return true;
  }
  return false;
}

bool readWholeFile(const std::string& diskPath, std::string& bytes) {
  bytes.clear();
  const int fd = ::open(diskPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return false;
  }
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

bool writeAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace files
}  // namespace zchost

// ------------------------------------------------------------ text streams

struct ZcWFile {
  zchost::files::OpenFile file;
  bool canRead = false;
  bool canWrite = false;
  bool textMode = true;
  bool needsMark = false;  // a byte-order mark is due before the first text of a new file
  bool eof = false;
  bool error = false;
  zchost::TextEncoding encoding = zchost::TextEncoding::kNarrow;
  std::wstring content;  // what there is to read, line ends already converted
  std::size_t pos = 0;
};

namespace {

struct ParsedMode {
  char base = 0;  // 'r', 'w' or 'a'
  bool plus = false;
  bool binary = false;
  std::optional<zchost::TextEncoding> ccs;
};

std::wstring trimmed(std::wstring_view s) {
  const auto first = s.find_first_not_of(L" \t");
  if (first == std::wstring_view::npos) return L"";
  const auto last = s.find_last_not_of(L" \t");
  return std::wstring(s.substr(first, last - first + 1));
}

std::optional<ParsedMode> parseMode(const wchar_t* mode) {
  if (!mode) return std::nullopt;
  const std::wstring_view m(mode);
  const std::size_t comma = m.find(L',');
  const std::wstring head = trimmed(m.substr(0, comma));
  if (head.empty()) return std::nullopt;
  ParsedMode parsed;
  parsed.base = static_cast<char>(head[0]);
  if (parsed.base != 'r' && parsed.base != 'w' && parsed.base != 'a') return std::nullopt;
  for (std::size_t i = 1; i < head.size(); ++i) {
    switch (head[i]) {
      case L'+': parsed.plus = true; break;
      case L'b': parsed.binary = true; break;
      case L't': parsed.binary = false; break;
      // Commit, caching and temporary-file hints change nothing here.
      case L'c': case L'n': case L'N': case L'S': case L'R': case L'T': case L'D': case L'x': break;
      default: return std::nullopt;
    }
  }
  if (comma != std::wstring_view::npos) {
    const std::wstring tail = trimmed(m.substr(comma + 1));
    const std::size_t eq = tail.find(L'=');
    if (eq == std::wstring::npos || CString(trimmed(std::wstring_view(tail).substr(0, eq))).CompareNoCase(L"ccs") != 0)
      return std::nullopt;
    const CString value(trimmed(std::wstring_view(tail).substr(eq + 1)));
    if (value.CompareNoCase(L"UNICODE") == 0 || value.CompareNoCase(L"UTF-16LE") == 0) {
      parsed.ccs = zchost::TextEncoding::kUtf16le;
    } else if (value.CompareNoCase(L"UTF-8") == 0) {
      parsed.ccs = zchost::TextEncoding::kUtf8;
    } else {
      return std::nullopt;
    }
  }
  return parsed;
}

std::wstring withoutCarriageReturns(std::wstring text) {
  std::wstring out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') continue;
    out += text[i];
  }
  return out;
}

// The encoding of existing content under a stream's rules; the mark's
// length to skip when decoding.
zchost::TextEncoding encodingOfContent(const ParsedMode& parsed, std::string_view bytes, std::size_t& bom) {
  bom = 0;
  if (!parsed.ccs) return zchost::TextEncoding::kNarrow;
  const zchost::TextEncoding found = zchost::detectEncoding(bytes, &bom);
  // A UTF-8 stream reads a file without a mark as UTF-8.
  if (*parsed.ccs == zchost::TextEncoding::kUtf8 && bom == 0) return zchost::TextEncoding::kUtf8;
  return found;
}

}  // namespace

namespace zchost::files {

ZcWFile* openStream(const wchar_t* path, const wchar_t* mode, bool shareRead, bool shareWrite, OpenError* error) {
  OpenError ignored;
  OpenError& failure = error ? *error : ignored;
  failure = OpenError::kNone;
  const auto parsed = parseMode(mode);
  if (!path || !*path || !parsed) {
    failure = OpenError::kOther;
    errno = EINVAL;
    return nullptr;
  }
  const std::string disk = diskPath(path);
  OpenRequest request;
  request.read = parsed->base == 'r' || parsed->plus;
  request.write = parsed->base != 'r' || parsed->plus;
  request.create = parsed->base != 'r';
  request.truncate = parsed->base == 'w';
  request.append = parsed->base == 'a';
  request.shareRead = shareRead;
  request.shareWrite = shareWrite;
  auto stream = std::make_unique<ZcWFile>();
  failure = openShared(disk, request, stream->file);
  if (failure != OpenError::kNone) {
    errno = failure == OpenError::kNotFound || failure == OpenError::kPathNotFound ? ENOENT : EACCES;
    return nullptr;
  }
  stream->canRead = request.read;
  stream->canWrite = request.write;
  stream->textMode = !parsed->binary;
  std::string bytes;
  if (parsed->base != 'w') readWholeFile(disk, bytes);
  if (bytes.empty()) {
    // A new or empty file: written in the encoding asked for, with its mark.
    stream->encoding = parsed->ccs.value_or(TextEncoding::kNarrow);
    stream->needsMark = parsed->ccs.has_value();
  } else {
    std::size_t bom = 0;
    stream->encoding = encodingOfContent(*parsed, bytes, bom);
    if (stream->canRead) {
      stream->content = decodeText(std::string_view(bytes).substr(bom), stream->encoding);
      if (stream->textMode) stream->content = withoutCarriageReturns(std::move(stream->content));
    }
  }
  return stream.release();
}

std::size_t streamLength(const ZcWFile* stream) { return stream ? stream->content.size() : 0; }
std::size_t streamPosition(const ZcWFile* stream) { return stream ? stream->pos : 0; }
void setStreamPosition(ZcWFile* stream, std::size_t position) {
  if (!stream) return;
  stream->pos = std::min(position, stream->content.size());
  stream->eof = false;
}
int streamDescriptor(const ZcWFile* stream) { return stream ? stream->file.fd : -1; }

}  // namespace zchost::files

ZcWFile* _wfopen(const wchar_t* path, const wchar_t* mode) {
  return zchost::files::openStream(path, mode, true, true, nullptr);
}

int fclose(ZcWFile* stream) {
  if (!stream) return EOF;
  const bool failed = stream->error;
  zchost::files::closeShared(stream->file);
  delete stream;
  return failed ? EOF : 0;
}

namespace zchost {

bool readStreamLine(ZcWFile* stream, std::wstring& line) {
  line.clear();
  if (!stream || !stream->canRead || stream->pos >= stream->content.size()) {
    if (stream) stream->eof = true;
    return false;
  }
  const std::size_t nl = stream->content.find(L'\n', stream->pos);
  if (nl == std::wstring::npos) {
    line = stream->content.substr(stream->pos);
    stream->pos = stream->content.size();
    stream->eof = true;
  } else {
    line = stream->content.substr(stream->pos, nl - stream->pos);
    stream->pos = nl + 1;
  }
  return true;
}

TextEncoding streamEncoding(const ZcWFile* stream) { return stream ? stream->encoding : TextEncoding::kNarrow; }

}  // namespace zchost

wchar_t* fgetws(wchar_t* buffer, int count, ZcWFile* stream) {
  if (!buffer || count < 1 || !stream || !stream->canRead) return nullptr;
  if (stream->pos >= stream->content.size()) {
    stream->eof = true;
    return nullptr;
  }
  int n = 0;
  while (n < count - 1 && stream->pos < stream->content.size()) {
    const wchar_t c = stream->content[stream->pos++];
    buffer[n++] = c;
    if (c == L'\n') break;
  }
  if (stream->pos >= stream->content.size() && (n == 0 || buffer[n - 1] != L'\n')) stream->eof = true;
  buffer[n] = L'\0';
  return buffer;
}

int fputws(const wchar_t* text, ZcWFile* stream) {
  if (!stream || !text || !stream->canWrite) {
    if (stream) stream->error = true;
    return WEOF;
  }
  std::wstring out(text);
  if (stream->textMode) {
    std::wstring crlf;
    crlf.reserve(out.size() + 8);
    for (wchar_t c : out) {
      if (c == L'\n') crlf += L'\r';
      crlf += c;
    }
    out.swap(crlf);
  }
  std::string bytes;
  if (stream->needsMark) bytes = std::string(zchost::byteOrderMark(stream->encoding));
  bytes += zchost::encodeText(out, stream->encoding);
  // Streams opened for reading and writing add to the end of the file.
  if (stream->canRead) ::lseek(stream->file.fd, 0, SEEK_END);
  if (!zchost::files::writeAll(stream->file.fd, bytes.data(), bytes.size())) {
    stream->error = true;
    return WEOF;
  }
  stream->needsMark = false;
  return 0;
}

int feof(ZcWFile* stream) { return stream && stream->eof ? 1 : 0; }
int ferror(ZcWFile* stream) { return stream && stream->error ? 1 : 0; }
int fflush(ZcWFile* stream) { return stream ? 0 : EOF; }

// ------------------------------------------------------------ files and numbers

int _wremove(const wchar_t* path) {
  if (!path) return -1;
  const std::string disk = zchost::diskPath(path);
  struct stat st;
  if (::lstat(disk.c_str(), &st) != 0 || S_ISDIR(st.st_mode) || zchost::files::isOpenInProcess(disk)) return -1;
  return ::unlink(disk.c_str()) == 0 ? 0 : -1;
}

int _wrename(const wchar_t* oldPath, const wchar_t* newPath) {
  if (!oldPath || !newPath) return -1;
  const std::string from = zchost::diskPath(oldPath);
  const std::string to = zchost::diskPath(newPath);
  struct stat st;
  // Windows does not replace an existing target.
  if (::lstat(from.c_str(), &st) != 0 || ::lstat(to.c_str(), &st) == 0) return -1;
  if (zchost::files::isOpenInProcess(from)) return -1;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : -1;
}

double _wtof(const wchar_t* text) { return zchost::parseReal(text); }

long long _wtoi64(const wchar_t* text) { return zchost::parseInteger(text); }

int _wtoi(const wchar_t* text) {
  const long long v = zchost::parseInteger(text);
  return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}
