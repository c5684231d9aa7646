// The platform's file, text file, file search and archive.
#include "zcfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>

#include "zcfiles_detail.h"

using zchost::files::OpenError;

namespace {

// Provides Windows-style file, text file, folder search, archive and folder calls on top of POSIX.
// Wide path names go through zchost::diskPath before they reach the system, and opening goes
// through zchost::files, which applies share modes. CFile works directly on a descriptor,
// CStdioFile on a stream whose descriptor it mirrors in m_hFile, and CArchive buffers UTF-16LE
// text over a CFile it does not close. CFileFind takes its whole listing in FindFile and then
// steps through that snapshot. The classes report failures through FALSE or a thrown
// CFileException pointer, while the free functions at the end use SetLastError or a returned code.
constexpr LONG kErrorSharingViolation = 32;
constexpr LONG kErrorTooManyOpenFiles = 4;

// The two halves of one failure: the CFileException cause that callers test and the Windows error
// number that goes with it.
struct CauseOf {
  int cause;
  LONG osError;
};

// The switch has no default, so a compiler that checks enum switches can point out a newly added
// OpenError. kOther leaves the switch and shares the generic result after it.
CauseOf causeOf(OpenError error) {
  switch (error) {
    case OpenError::kNone: return {CFileException::none, ERROR_SUCCESS};
    case OpenError::kNotFound: return {CFileException::fileNotFound, ERROR_FILE_NOT_FOUND};
    case OpenError::kPathNotFound: return {CFileException::badPath, ERROR_PATH_NOT_FOUND};
    case OpenError::kAccessDenied: return {CFileException::accessDenied, ERROR_ACCESS_DENIED};
    case OpenError::kSharing: return {CFileException::sharingViolation, kErrorSharingViolation};
    case OpenError::kTooManyOpen: return {CFileException::tooManyOpenFiles, kErrorTooManyOpenFiles};
    case OpenError::kOther: break;
  }
  return {CFileException::genericException, ERROR_INVALID_FUNCTION};
}

// Fills in the caller's exception object without throwing. A null error means the caller only
// wants the FALSE result, so nothing is recorded.
void setError(CFileException* error, OpenError e, const wchar_t* fileName) {
  if (!error) return;
  const CauseOf c = causeOf(e);
  error->m_cause = c.cause;
  error->m_lOsError = c.osError;
  error->m_strFileName = fileName;
}

// Share modes as (others may read, others may write).
std::pair<bool, bool> shareOf(UINT flags) {
  // Masks out the share bits first, because the same flags word also carries access, create and
  // text mode bits. An unlisted combination gets the strictest answer, no sharing at all.
  switch (flags & 0x70) {
    case CFile::shareDenyWrite: return {true, false};
    case CFile::shareDenyRead: return {false, true};
    case CFile::shareDenyNone: return {true, true};
    default: return {false, false};  // shareCompat, shareExclusive
  }
}

// Accepts both separators, even mixed in one path. For "C:\work/plan.txt" the last separators are
// at 2 and 7, so the name starts at 8. With no separator both searches give -1 and Mid(0) returns
// the whole text.
CString fileNamePart(const CString& path) {
  const int slash = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
  return path.Mid(slash + 1);
}

// Cuts at the last dot only: "a.tar.gz" gives "a.tar", and ".profile" gives an empty title. The
// two dot folders are returned whole, since cutting would turn ".." into ".".
CString titleOfName(const CString& name) {
  if (name == L"." || name == L"..") return name;
  const int dot = name.ReverseFind(L'.');
  return dot < 0 ? name : name.Left(dot);
}

// Keeps whole seconds; the nanosecond part is dropped.
CTime timeOf(const struct timespec& ts) { return CTime(static_cast<__time64_t>(ts.tv_sec)); }

// Combines what stat already found with two lookups by path: whether this process may write there,
// and the absolute name. The stat data and disk must therefore describe the same file.
void fillStatus(const struct stat& st, const std::string& disk, CFileStatus& status) {
  status.m_ctime = timeOf(st.st_ctim);
  status.m_mtime = timeOf(st.st_mtim);
  status.m_atime = timeOf(st.st_atim);
  status.m_size = static_cast<std::uint64_t>(st.st_size);
  status.m_attribute = 0;
  if (S_ISDIR(st.st_mode)) status.m_attribute |= FILE_ATTRIBUTE_DIRECTORY;
  if (::access(disk.c_str(), W_OK) != 0) status.m_attribute |= FILE_ATTRIBUTE_READONLY;
  // realpath allocates the result, so it is freed below. It returns null when the path cannot be
  // resolved, and then the path as given is used; free accepts that null.
  char* full = ::realpath(disk.c_str(), nullptr);
  status.m_szFullName = CString(zchost::fromUtf8(full ? full : disk.c_str()));
  std::free(full);
}

}  // namespace

// ------------------------------------------------------------ exceptions

BOOL CException::GetErrorMessage(wchar_t* buffer, UINT maxLength, UINT* helpContext) const {
  // Cleared before the buffer is checked, so the caller gets a defined value even when the call
  // returns FALSE.
  if (helpContext) *helpContext = 0;
  if (!buffer || maxLength == 0) return FALSE;
  const CString text = message();
  // One place is kept for the terminator: with maxLength 5 and a text of 10 characters, 4 are
  // copied and buffer[4] ends the string.
  const std::size_t n = std::min<std::size_t>(text.GetLength(), maxLength - 1);
  std::wmemcpy(buffer, text.GetString(), n);
  buffer[n] = L'\0';
  return TRUE;
}

// m_cause is used directly as an index, so the order of the texts must follow the numbering of the
// cause constants. A cause outside the table gets the generic text. The file name is put in front
// when there is one.
CString CFileException::message() const {
  static const wchar_t* const kTexts[] = {
      L"no error", L"an unspecified error occurred", L"was not found", L"contains an invalid path",
      L"could not be opened because there are too many open files", L"access was denied", L"is not a valid file",
      L"the current folder cannot be removed", L"the folder is full", L"the position could not be set",
      L"a hardware input/output error occurred", L"a sharing violation occurred", L"a locking violation occurred",
      L"the disk is full", L"the end of the file was reached",
  };
  const int n = static_cast<int>(sizeof kTexts / sizeof kTexts[0]);
  const wchar_t* text = m_cause >= 0 && m_cause < n ? kTexts[m_cause] : kTexts[genericException];
  return m_strFileName.IsEmpty() ? CString(text) : m_strFileName + L": " + text;
}

// Throws a pointer to a heap object, so whoever catches it must call Delete on it. It never
// returns, and callers depend on that: the code after such a call assumes that the check has
// passed.
void AfxThrowFileException(int cause, LONG osError, const wchar_t* fileName) {
  throw new CFileException(cause, osError, fileName);
}

CTime CTime::GetCurrentTime() { return CTime(static_cast<__time64_t>(std::time(nullptr))); }

// ------------------------------------------------------------ CFile

CFile::CFile(const wchar_t* fileName, UINT openFlags) {
  // A constructor cannot return FALSE, so the details Open leaves in a local exception are thrown
  // again as a heap object.
  CFileException error;
  if (!Open(fileName, openFlags, &error)) AfxThrowFileException(error.m_cause, error.m_lOsError, fileName);
}

// Closes a file that is still open. For a CStdioFile its own destructor has run first and reset
// m_hFile, so this Abort finds nothing and the descriptor is not closed twice.
CFile::~CFile() { Abort(); }

// Closes whatever this object had open before trying the new name, so a failed Open leaves it
// closed rather than on the old file.
BOOL CFile::Open(const wchar_t* fileName, UINT openFlags, CFileException* error) {
  Abort();
  m_strFileName = fileName;
  if (!fileName || !*fileName) {
    setError(error, OpenError::kPathNotFound, fileName);
    return FALSE;
  }
  zchost::files::OpenRequest request;
  // The low two bits hold a single access value, not independent flags, so they are compared as a
  // whole.
  const UINT access = openFlags & 3;
  request.read = access == modeRead || access == modeReadWrite;
  request.write = access == modeWrite || access == modeReadWrite;
  request.create = (openFlags & modeCreate) != 0;
  // Existing contents are discarded only when modeCreate is given without modeNoTruncate;
  // modeNoTruncate alone has no effect.
  request.truncate = request.create && !(openFlags & modeNoTruncate);
  std::tie(request.shareRead, request.shareWrite) = shareOf(openFlags);
  zchost::files::OpenFile opened;
  const OpenError e = zchost::files::openShared(zchost::diskPath(fileName), request, opened);
  if (e != OpenError::kNone) {
    setError(error, e, fileName);
    return FALSE;
  }
  m_hFile = opened.fd;
  // The token must be kept along with the descriptor, because Abort needs both to undo the shared
  // open.
  token_ = opened.token;
  writeThrough_ = (openFlags & osWriteThrough) != 0;
  return TRUE;
}

// Unlike Abort, this also forgets the name, so GetFileName is empty afterwards.
void CFile::Close() {
  Abort();
  m_strFileName.Empty();
}

// May be called repeatedly: the null handle test makes later calls do nothing. The handle and
// token are rebuilt into an OpenFile because closeShared takes the pair, and a plain close would
// bypass it.
void CFile::Abort() {
  if (m_hFile == hFileNull) return;
  zchost::files::OpenFile opened{static_cast<int>(m_hFile), token_};
  zchost::files::closeShared(opened);
  m_hFile = hFileNull;
  token_ = 0;
}

// Guard for the methods that need a descriptor. It throws instead of returning a status, so they
// can use m_hFile straight after it.
void CFile::requireOpen() const {
  if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
}

UINT CFile::Read(void* buffer, UINT count) {
  requireOpen();
  if (count == 0) return 0;
  if (!buffer) AfxThrowFileException(CFileException::genericException, ERROR_INVALID_PARAMETER, m_strFileName);
  // read may deliver less than was asked for, so the loop goes on until count is reached or the
  // file ends. A result below count therefore means end of file, not an error.
  UINT total = 0;
  char* p = static_cast<char*>(buffer);
  while (total < count) {
    const ssize_t n = ::read(static_cast<int>(m_hFile), p + total, count - total);
    // A signal interrupted the call before any data arrived, so the same read is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // requireOpen has passed, so EBADF here points to a descriptor not opened for reading, which
      // is reported as denied access. Other errors count as hardware failures. Bytes already
      // placed in the buffer are not reported.
      AfxThrowFileException(errno == EBADF ? CFileException::accessDenied : CFileException::hardIO,
                            errno == EBADF ? ERROR_ACCESS_DENIED : ERROR_INVALID_FUNCTION, m_strFileName);
    }
    if (n == 0) break;
    total += static_cast<UINT>(n);
  }
  return total;
}

void CFile::Write(const void* buffer, UINT count) {
  requireOpen();
  if (count == 0) return;
  if (!buffer) AfxThrowFileException(CFileException::genericException, ERROR_INVALID_PARAMETER, m_strFileName);
  if (!zchost::files::writeAll(static_cast<int>(m_hFile), buffer, count)) {
    // errno must be read before any other call can change it. EBADF means the file was not opened
    // for writing, and ENOSPC that the disk is full.
    const int cause = errno == EBADF ? CFileException::accessDenied
                      : errno == ENOSPC ? CFileException::diskFull
                                        : CFileException::hardIO;
    AfxThrowFileException(cause, ERROR_ACCESS_DENIED, m_strFileName);
  }
  // With osWriteThrough each non-empty write waits for fsync, so many small writes are costly.
  if (writeThrough_) ::fsync(static_cast<int>(m_hFile));
}

std::uint64_t CFile::Seek(std::int64_t offset, UINT from) {
  requireOpen();
  // Translates the origin explicitly instead of relying on equal numbers; an unknown origin
  // becomes -1 and is rejected before lseek sees it.
  const int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : from == end ? SEEK_END : -1;
  if (whence < 0) AfxThrowFileException(CFileException::badSeek, ERROR_INVALID_PARAMETER, m_strFileName);
  const off_t pos = ::lseek(static_cast<int>(m_hFile), static_cast<off_t>(offset), whence);
  if (pos < 0) AfxThrowFileException(CFileException::badSeek, ERROR_INVALID_PARAMETER, m_strFileName);
  return static_cast<std::uint64_t>(pos);
}

// A seek by zero from the current place reports the position without moving it. A failure is
// reported as 0, which looks the same as the start of the file.
std::uint64_t CFile::GetPosition() const {
  requireOpen();
  const off_t pos = ::lseek(static_cast<int>(m_hFile), 0, SEEK_CUR);
  return pos < 0 ? 0 : static_cast<std::uint64_t>(pos);
}

std::uint64_t CFile::GetLength() const {
  requireOpen();
  struct stat st;
  if (::fstat(static_cast<int>(m_hFile), &st) != 0) return 0;
  return static_cast<std::uint64_t>(st.st_size);
}

void CFile::SetLength(std::uint64_t newLength) {
  requireOpen();
  // The limit is tested before the cast, since a larger value would turn negative as off_t.
  // ftruncate cuts or extends with zero bytes and leaves the file position where it was.
  if (newLength > static_cast<std::uint64_t>(LLONG_MAX) ||
      ::ftruncate(static_cast<int>(m_hFile), static_cast<off_t>(newLength)) != 0) {
    AfxThrowFileException(CFileException::accessDenied, ERROR_ACCESS_DENIED, m_strFileName);
  }
}

// Does nothing on a closed file, where Read, Write and Seek would throw.
void CFile::Flush() {
  if (m_hFile != hFileNull) ::fsync(static_cast<int>(m_hFile));
}

CString CFile::GetFileName() const { return fileNamePart(m_strFileName); }

CString CFile::GetFileTitle() const { return titleOfName(GetFileName()); }

// Size and times come from the open descriptor, while the read-only attribute and the full name
// are looked up through m_strFileName.
BOOL CFile::GetStatus(CFileStatus& status) const {
  if (m_hFile == hFileNull) return FALSE;
  struct stat st;
  if (::fstat(static_cast<int>(m_hFile), &st) != 0) return FALSE;
  fillStatus(st, zchost::diskPath(m_strFileName.str()), status);
  return TRUE;
}

// Works by name without opening the file. stat follows symbolic links, so a link reports its
// target and a dangling link gives FALSE.
BOOL CFile::GetStatus(const wchar_t* fileName, CFileStatus& status) {
  if (!fileName || !*fileName) return FALSE;
  const std::string disk = zchost::diskPath(fileName);
  struct stat st;
  if (::stat(disk.c_str(), &st) != 0) return FALSE;
  fillStatus(st, disk, status);
  return TRUE;
}

namespace {

// Moves a file to another file system: a copy, then the original removed.
bool moveAcross(const std::string& from, const std::string& to) {
  std::string bytes;
  // The whole file is held in memory during the copy, so its size matters here.
  if (!zchost::files::readWholeFile(from, bytes)) return false;
  // O_EXCL makes the open fail if the target has appeared since the caller looked, so an existing
  // file is not overwritten.
  const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written = zchost::files::writeAll(fd, bytes.data(), bytes.size());
  ::close(fd);
  // When the write fails or the original cannot be removed, the copy is deleted, so a failed move
  // does not leave two files.
  if (!written || ::unlink(from.c_str()) != 0) {
    ::unlink(to.c_str());
    return false;
  }
  return true;
}

}  // namespace

// Renames a file or folder and throws on failure. The checks run in a fixed order, source, target,
// target folder, open files, and that order decides which cause is reported when several apply.
void CFile::Rename(const wchar_t* oldName, const wchar_t* newName) {
  if (!oldName || !newName || !*oldName || !*newName) {
    AfxThrowFileException(CFileException::badPath, ERROR_PATH_NOT_FOUND, oldName);
  }
  const std::string from = zchost::diskPath(oldName);
  const std::string to = zchost::diskPath(newName);
  struct stat st;
  // lstat looks at the link itself, so a symbolic link can be renamed even if its target is gone.
  // A missing source is split into a missing file and a missing folder.
  if (::lstat(from.c_str(), &st) != 0) {
    const bool folder = zchost::files::parentFolderExists(from);
    AfxThrowFileException(folder ? CFileException::fileNotFound : CFileException::badPath,
                          folder ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND, oldName);
  }
  // Saved now because the next lstat reuses st for the target.
  const bool isFolder = S_ISDIR(st.st_mode);
  // Windows does not replace an existing target.
  if (::lstat(to.c_str(), &st) == 0) AfxThrowFileException(CFileException::accessDenied, ERROR_ALREADY_EXISTS, oldName);
  if (!zchost::files::parentFolderExists(to)) AfxThrowFileException(CFileException::badPath, ERROR_PATH_NOT_FOUND, newName);
  // POSIX would rename an open file without complaint. This check supplies the Windows refusal,
  // for files open in this process.
  if (zchost::files::isOpenInProcess(from)) {
    AfxThrowFileException(CFileException::sharingViolation, kErrorSharingViolation, oldName);
  }
  if (::rename(from.c_str(), to.c_str()) == 0) return;
  // rename cannot cross file systems and says so with EXDEV. Only then is copying tried, and not
  // for folders, since moveAcross handles a single file.
  if (errno == EXDEV && !isFolder && moveAcross(from, to)) return;
  AfxThrowFileException(CFileException::accessDenied, ERROR_ACCESS_DENIED, oldName);
}

// Deletes one file or link and throws on failure. Folders are refused, and so is a file this
// process has open, which unlink alone would remove while it is in use.
void CFile::Remove(const wchar_t* fileName) {
  if (!fileName || !*fileName) AfxThrowFileException(CFileException::badPath, ERROR_PATH_NOT_FOUND, fileName);
  const std::string disk = zchost::diskPath(fileName);
  struct stat st;
  if (::lstat(disk.c_str(), &st) != 0) {
    const bool folder = zchost::files::parentFolderExists(disk);
    AfxThrowFileException(folder ? CFileException::fileNotFound : CFileException::badPath,
                          folder ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND, fileName);
  }
  if (S_ISDIR(st.st_mode)) AfxThrowFileException(CFileException::accessDenied, ERROR_ACCESS_DENIED, fileName);
  if (zchost::files::isOpenInProcess(disk)) {
    AfxThrowFileException(CFileException::sharingViolation, kErrorSharingViolation, fileName);
  }
  if (::unlink(disk.c_str()) != 0) AfxThrowFileException(CFileException::accessDenied, ERROR_ACCESS_DENIED, fileName);
}

// ------------------------------------------------------------ CStdioFile

CStdioFile::CStdioFile(const wchar_t* fileName, UINT openFlags) {
  CFileException error;
  if (!Open(fileName, openFlags, &error)) AfxThrowFileException(error.m_cause, error.m_lOsError, fileName);
}

// Must close the stream here, before the base destructor runs: the stream owns the descriptor that
// m_hFile only mirrors.
CStdioFile::~CStdioFile() { Abort(); }

// Turns the open flags into a stream mode string. modeCreate with modeWrite gives "wt", and adding
// typeUnicode makes it "wt, ccs=UNICODE". Without truncation, write access becomes an append mode,
// which keeps the existing contents.
BOOL CStdioFile::Open(const wchar_t* fileName, UINT openFlags, CFileException* error) {
  Abort();
  m_strFileName = fileName;
  if (!fileName || !*fileName) {
    setError(error, OpenError::kPathNotFound, fileName);
    return FALSE;
  }
  const UINT access = openFlags & 3;
  const bool create = (openFlags & modeCreate) != 0;
  const bool truncate = create && !(openFlags & modeNoTruncate);
  std::wstring mode;
  if (access == modeRead) {
    mode = L"r";
  } else if (truncate) {
    mode = access == modeWrite ? L"w" : L"w+";
  } else {
    // Adding to a file: it must exist unless modeCreate allows creating it.
    if (!create) {
      struct stat st;
      // The append modes would create a missing file, so existence has to be checked first when
      // modeCreate is absent.
      if (::stat(zchost::diskPath(fileName).c_str(), &st) != 0) {
        setError(error, zchost::files::parentFolderExists(zchost::diskPath(fileName)) ? OpenError::kNotFound
                                                                                      : OpenError::kPathNotFound,
                 fileName);
        return FALSE;
      }
    }
    mode = access == modeWrite ? L"a" : L"a+";
  }
  mode += (openFlags & typeBinary) ? L"b" : L"t";
  if (openFlags & typeUnicode) mode += L", ccs=UNICODE";
  const auto [shareRead, shareWrite] = shareOf(openFlags);
  OpenError failure = OpenError::kNone;
  ZcWFile* stream = zchost::files::openStream(fileName, mode.c_str(), shareRead, shareWrite, &failure);
  if (!stream) {
    setError(error, failure, fileName);
    return FALSE;
  }
  m_pStream = stream;
  // Marks the stream as opened here, so that Abort closes it; a stream without this mark is only
  // let go.
  owns_ = true;
  // A borrowed copy that lets the inherited descriptor methods work. token_ stays 0 because
  // closing is the stream's task, not closeShared's.
  m_hFile = zchost::files::streamDescriptor(stream);
  return TRUE;
}

// Closes an owned stream and resets the base members too. A handle left behind would make
// CFile::Abort close a descriptor number that may already belong to another file.
void CStdioFile::Abort() {
  if (m_pStream && owns_) fclose(m_pStream);
  m_pStream = nullptr;
  owns_ = false;
  // The stream closed the descriptor and its entry in the table.
  m_hFile = hFileNull;
  token_ = 0;
}

void CStdioFile::Close() {
  Abort();
  m_strFileName.Empty();
}

// At the end of the input the line is emptied, so a caller never sees the previous line again
// together with FALSE.
BOOL CStdioFile::ReadString(CString& line) {
  std::wstring text;
  if (!zchost::readStreamLine(m_pStream, text)) {
    line.Empty();
    return FALSE;
  }
  line = CString(std::move(text));
  return TRUE;
}

wchar_t* CStdioFile::ReadString(wchar_t* buffer, UINT maxCount) {
  // The count is limited before the cast, because a value above INT_MAX would become negative.
  return fgetws(buffer, static_cast<int>(std::min<UINT>(maxCount, INT_MAX)), m_pStream);
}

// Writes the text as given and adds no line end; a null text counts as empty. A closed stream
// throws.
void CStdioFile::WriteString(const wchar_t* text) {
  if (!m_pStream) AfxThrowFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
  if (fputws(text ? text : L"", m_pStream) != 0) {
    AfxThrowFileException(CFileException::diskFull, ERROR_ACCESS_DENIED, m_strFileName);
  }
}

std::uint64_t CStdioFile::Seek(std::int64_t offset, UINT from) {
  if (!m_pStream) AfxThrowFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
  const auto length = static_cast<std::int64_t>(zchost::files::streamLength(m_pStream));
  const auto here = static_cast<std::int64_t>(zchost::files::streamPosition(m_pStream));
  // Any origin other than begin and current takes the length as base here; the next test rejects
  // those beyond end, before anything moves. With length 100, an offset of -10 from end gives
  // target 90, and -101 is refused as negative.
  const std::int64_t base = from == begin ? 0 : from == current ? here : length;
  const std::int64_t target = base + offset;
  if (from > end || target < 0) AfxThrowFileException(CFileException::badSeek, ERROR_INVALID_PARAMETER, m_strFileName);
  zchost::files::setStreamPosition(m_pStream, static_cast<std::size_t>(target));
  return zchost::files::streamPosition(m_pStream);
}

// Asks the system for the size in bytes. No descriptor or a failed fstat gives 0 instead of an
// exception.
std::uint64_t CStdioFile::GetLength() const {
  struct stat st;
  const int fd = zchost::files::streamDescriptor(m_pStream);
  if (fd < 0 || ::fstat(fd, &st) != 0) return 0;
  return static_cast<std::uint64_t>(st.st_size);
}

std::uint64_t CStdioFile::GetPosition() const { return zchost::files::streamPosition(m_pStream); }

// ------------------------------------------------------------ CFileFind

namespace zchost {

namespace {

// '*' any run, '?' one character; both texts already folded to lower case.
bool globMatch(const std::wstring& name, const std::wstring& pattern) {
  // Greedy matching with one fallback: starP is the last star seen and starN the place in the name
  // where its run currently ends. Earlier stars need not be revisited, so there is no recursion.
  std::size_t n = 0, p = 0, starP = std::wstring::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == L'?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == L'*') {
      // The star first stands for nothing; its run grows only when a later character fails to
      // match.
      starP = p++;
      starN = n;
    } else if (starP != std::wstring::npos) {
      // Lets the last star take one more character and retries what follows it. With "a*b" and
      // "abcb", the first b matches too early, so the star takes "b" and then "bc", and the final
      // b ends both texts.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == L'*') ++p;
  // Trailing stars were skipped above, as they may match nothing; anything else left in the
  // pattern means no match.
  return p == pattern.size();
}

}  // namespace

// Compares without regard to case by lowering local copies. "*.*" is settled first because it must
// also accept names without a dot.
bool fileNameMatches(const CString& name, const CString& pattern) {
  CString n(name), p(pattern);
  n.MakeLower();
  p.MakeLower();
  if (p == L"*.*") return true;
  if (globMatch(n.str(), p.str())) return true;
  // "name.*" also matches the name without any extension.
  if (p.GetLength() >= 2 && p.Right(2) == L".*" && n.Find(L'.') < 0) return globMatch(n.str(), p.Left(p.GetLength() - 2).str());
  return false;
}

}  // namespace zchost

// Reads all matches at once, so later changes on the disk do not show in the results. It stops
// before the first entry: FindNextFile must be called before the getters return anything.
BOOL CFileFind::FindFile(const wchar_t* name, DWORD) {
  Close();
  const CString text(name ? name : L"*.*");
  // Splits folder and pattern at the last separator of either kind. "C:\plans\*.txt" has it at 8,
  // which gives the folder "C:\plans" and the pattern "*.txt".
  const int sep = std::max(text.ReverseFind(L'\\'), text.ReverseFind(L'/'));
  const CString pattern = text.Mid(sep + 1);
  std::string folderDisk;
  if (sep < 0) {
    char* cwd = ::getcwd(nullptr, 0);
    root_ = CString(zchost::fromUtf8(cwd ? cwd : "."));
    std::free(cwd);
    separator_ = L'/';
    folderDisk = ".";
  } else {
    // The caller's own separator is kept, so GetFilePath returns paths in the style they were
    // asked for.
    separator_ = text[sep];
    // A separator at position 0 is the root folder itself. Taking the text before it would leave
    // an empty folder name.
    root_ = sep == 0 ? text.Left(1) : text.Left(sep);
    folderDisk = sep == 0 ? std::string("/") : zchost::diskPath(text.Left(sep).str());
  }
  if (pattern.IsEmpty()) return FALSE;

  auto describe = [](const std::string& disk, const CString& entryName) {
    Found f;
    f.name = entryName;
    struct stat st;
    // stat describes the target of a link; lstat is the fallback for a dangling link, so it is
    // still listed. If both fail, the entry keeps its name and default values.
    if (::stat(disk.c_str(), &st) != 0 && ::lstat(disk.c_str(), &st) != 0) return f;
    if (S_ISDIR(st.st_mode)) f.attributes |= FILE_ATTRIBUTE_DIRECTORY;
    if (::access(disk.c_str(), W_OK) != 0) f.attributes |= FILE_ATTRIBUTE_READONLY;
    // NORMAL is set only when no other attribute applies.
    if (f.attributes == 0) f.attributes = FILE_ATTRIBUTE_NORMAL;
    f.size = S_ISDIR(st.st_mode) ? 0 : static_cast<std::uint64_t>(st.st_size);
    f.mtime = static_cast<__time64_t>(st.st_mtim.tv_sec);
    return f;
  };

  // Without wildcards the entry is looked up directly, so the folder need not be listed.
  if (pattern.FindOneOf(L"*?") < 0) {
    // One entry, found under the spelling it has on the disk.
    const std::string disk = zchost::diskPath(text.str());
    struct stat st;
    if (::lstat(disk.c_str(), &st) != 0) return FALSE;
    const std::size_t slash = disk.find_last_of('/');
    const CString onDisk(zchost::fromUtf8(slash == std::string::npos ? disk : disk.substr(slash + 1)));
    // "." and ".." are kept as typed so that IsDots recognizes them.
    found_.push_back(describe(disk, pattern == L"." || pattern == L".." ? pattern : onDisk));
    return TRUE;
  }

  DIR* dir = ::opendir(folderDisk.c_str());
  if (!dir) return FALSE;
  while (dirent* e = ::readdir(dir)) {
    const CString entryName(zchost::fromUtf8(e->d_name));
    if (!zchost::fileNameMatches(entryName, pattern)) continue;
    // The root already ends in a slash, so adding another would give "//name".
    const std::string disk = folderDisk == "/" ? "/" + std::string(e->d_name) : folderDisk + "/" + e->d_name;
    found_.push_back(describe(disk, entryName));
  }
  ::closedir(dir);
  // readdir has no defined order, so the entries are sorted: dot folders first, then names without
  // regard to case. Names differing only in case are ordered by exact comparison, which keeps the
  // result stable between runs.
  auto rank = [](const Found& f) { return f.name == L"." ? 0 : f.name == L".." ? 1 : 2; };
  std::sort(found_.begin(), found_.end(), [&](const Found& a, const Found& b) {
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    const int c = a.name.CompareNoCase(b.name);
    return c != 0 ? c < 0 : a.name < b.name;
  });
  return found_.empty() ? FALSE : TRUE;
}

// Steps forward and tells whether another entry follows, not whether this one is valid. With three
// entries the calls return TRUE, TRUE, FALSE, and the third entry is still to be used after the
// FALSE. A loop must therefore handle the entry before it tests the result. Further calls stay on
// the last entry.
BOOL CFileFind::FindNextFile() {
  if (found_.empty()) return FALSE;
  if (index_ + 1 < static_cast<std::ptrdiff_t>(found_.size())) ++index_;
  return index_ + 1 < static_cast<std::ptrdiff_t>(found_.size()) ? TRUE : FALSE;
}

void CFileFind::Close() {
  found_.clear();
  // -1 means before the first entry, so the first FindNextFile lands on index 0.
  index_ = -1;
  root_.Empty();
}

// Gives null before the first step and after Close; the getters turn that into empty, zero or
// FALSE. The pointer is into found_, so FindFile and Close invalidate it.
const CFileFind::Found* CFileFind::current() const {
  return index_ >= 0 && index_ < static_cast<std::ptrdiff_t>(found_.size()) ? &found_[index_] : nullptr;
}

CString CFileFind::GetFileName() const { return current() ? current()->name : CString(); }

CString CFileFind::GetFilePath() const {
  if (!current()) return CString();
  // root_ keeps its separator only for the root folder, so one is added just when it is absent.
  const bool endsInSeparator = !root_.IsEmpty() && (root_.Right(1) == L"\\" || root_.Right(1) == L"/");
  return endsInSeparator ? root_ + current()->name : root_ + separator_ + current()->name;
}

CString CFileFind::GetFileTitle() const { return current() ? titleOfName(current()->name) : CString(); }

std::uint64_t CFileFind::GetLength() const { return current() ? current()->size : 0; }

BOOL CFileFind::GetLastWriteTime(CTime& time) const {
  if (!current()) return FALSE;
  time = CTime(current()->mtime);
  return TRUE;
}

BOOL CFileFind::IsDots() const {
  return current() && (current()->name == L"." || current()->name == L"..") ? TRUE : FALSE;
}

// TRUE if at least one bit of the mask is set, not necessarily all of them.
BOOL CFileFind::MatchesMask(DWORD mask) const { return current() && (current()->attributes & mask) ? TRUE : FALSE; }

// ------------------------------------------------------------ CArchive

CArchive::CArchive(CFile* file, UINT mode, int bufferSize, void*)
    : file_(file), mode_(mode), bufferSize_(bufferSize > 0 ? static_cast<std::size_t>(bufferSize) : 4096) {}

// Writes what is still buffered, unless already closed or told not to. An exception must not leave
// a destructor, so a write error is dropped here; call Close first to learn of it. The file must
// still exist at this point.
CArchive::~CArchive() {
  if (closed_ || (mode_ & bNoFlushOnDelete)) return;
  try {
    Flush();
  } catch (CException* e) {
    e->Delete();
  }
}

// Drops the consumed bytes, then appends one block, so a byte left from half a character stays in
// front. With a block size of 5, two units use 4 bytes; the fifth moves to the start and the next
// block completes it. Reading ahead leaves the file position beyond the text handed out so far.
bool CArchive::fill() {
  if (!file_ || !file_->IsOpen()) return false;
  if (used_ > 0) {
    buffer_.erase(0, used_);
    used_ = 0;
  }
  std::string chunk(bufferSize_, '\0');
  const UINT n = file_->Read(chunk.data(), static_cast<UINT>(chunk.size()));
  buffer_.append(chunk.data(), n);
  return n > 0;
}

// Collects code units up to a line feed and decodes them together, so a surrogate pair split
// between two blocks stays whole. A last line without a line feed is still returned; FALSE means
// that nothing was left.
BOOL CArchive::ReadString(CString& line) {
  line.Empty();
  if (!IsLoading() || closed_) return FALSE;
  std::string bytes;  // UTF-16LE code units of the line
  bool any = false;
  for (;;) {
    if (buffer_.size() - used_ < 2 && !fill()) break;
    // A block may have brought only one byte. Half a unit cannot be decoded, so reading stops
    // there.
    if (buffer_.size() - used_ < 2) break;
    const auto lo = static_cast<unsigned char>(buffer_[used_]);
    const auto hi = static_cast<unsigned char>(buffer_[used_ + 1]);
    used_ += 2;
    const unsigned unit = lo | (hi << 8);
    const bool first = atStart_;
    atStart_ = false;
    // Only the very first unit of the archive is dropped as a byte order mark; later ones are kept
    // as text. The mark does not count as content, so a file holding nothing else gives FALSE.
    if (first && unit == 0xFEFF) continue;
    // Set before the line feed test, so that an empty line counts as a line.
    any = true;
    if (unit == L'\n') break;
    bytes += static_cast<char>(lo);
    bytes += static_cast<char>(hi);
  }
  if (!any) return FALSE;
  std::wstring text = zchost::decodeText(bytes, zchost::TextEncoding::kUtf16le);
  // Removes one carriage return, so "a\r\n" and "a\n" both give "a".
  if (!text.empty() && text.back() == L'\r') text.pop_back();
  line = CString(std::move(text));
  return TRUE;
}

// Adds neither a line end nor a byte order mark. The text is buffered whole, even beyond
// bufferSize_, and then written in one go, so a write error may surface only in a later call.
void CArchive::WriteString(const wchar_t* text) {
  if (!IsStoring() || closed_ || !text) return;
  buffer_ += zchost::encodeText(text, zchost::TextEncoding::kUtf16le);
  if (buffer_.size() >= bufferSize_) Flush();
}

void CArchive::Flush() {
  if (!IsStoring() || buffer_.empty() || !file_) return;
  // The buffer is emptied before the write. If Write throws, this text is lost, but the destructor
  // will not write it a second time.
  const std::string pending = std::move(buffer_);
  buffer_.clear();
  file_->Write(pending.data(), static_cast<UINT>(pending.size()));
}

void CArchive::Close() {
  if (closed_) return;
  // Flushed before closed_ is set: if the write throws, the archive is not marked closed, though
  // its buffer is already empty. The file itself stays open.
  Flush();
  closed_ = true;
}

// ------------------------------------------------------------ system calls

namespace {

// Sets the error code and returns FALSE in one step, so a failing call can do both in its return
// statement.
BOOL failWith(LONG code) {
  SetLastError(static_cast<DWORD>(code));
  return FALSE;
}

// ENOENT becomes a missing path because mkdir reports it for a missing parent folder. DeleteFileW
// checks for a missing file itself before it gets here. Errors not listed count as denied access.
LONG lastErrorOfErrno(int err) {
  switch (err) {
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOENT: case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    default: return ERROR_ACCESS_DENIED;
  }
}

}  // namespace

// Creates the last level only; missing parents are an error, unlike in SHCreateDirectoryExW. An
// existing file of that name also counts as already existing.
BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES) {
  if (!path || !*path) return failWith(ERROR_PATH_NOT_FOUND);
  const std::string disk = zchost::diskPath(path);
  struct stat st;
  if (::stat(disk.c_str(), &st) == 0) return failWith(ERROR_ALREADY_EXISTS);
  if (::mkdir(disk.c_str(), 0777) != 0) return failWith(lastErrorOfErrno(errno));
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

// rmdir removes only empty folders; one with contents fails with ERROR_DIR_NOT_EMPTY.
BOOL RemoveDirectoryW(LPCWSTR path) {
  if (!path || !*path) return failWith(ERROR_PATH_NOT_FOUND);
  if (::rmdir(zchost::diskPath(path).c_str()) != 0) return failWith(lastErrorOfErrno(errno));
  return TRUE;
}

// Follows the same checks as CFile::Remove but reports through the last error. A file open in this
// process gives access denied here, not a sharing violation.
BOOL DeleteFileW(LPCWSTR path) {
  if (!path || !*path) return failWith(ERROR_PATH_NOT_FOUND);
  const std::string disk = zchost::diskPath(path);
  struct stat st;
  if (::lstat(disk.c_str(), &st) != 0) {
    return failWith(zchost::files::parentFolderExists(disk) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
  }
  if (S_ISDIR(st.st_mode) || zchost::files::isOpenInProcess(disk)) return failWith(ERROR_ACCESS_DENIED);
  if (::unlink(disk.c_str()) != 0) return failWith(lastErrorOfErrno(errno));
  return TRUE;
}

DWORD GetFileAttributesW(LPCWSTR path) {
  CFileStatus status;
  if (!CFile::GetStatus(path, status)) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_FILE_ATTRIBUTES;
  }
  // A plain writable file has no bits set in CFileStatus, so NORMAL is returned in place of 0.
  return status.m_attribute ? status.m_attribute : FILE_ATTRIBUTE_NORMAL;
}

// Returns its error code directly and does not set the last error. If a level fails, the folders
// created before it remain.
int SHCreateDirectoryExW(HWND, LPCWSTR path, const SECURITY_ATTRIBUTES*) {
  if (!path || !*path) return ERROR_PATH_NOT_FOUND;
  const std::string disk = zchost::diskPath(path);
  struct stat st;
  if (::stat(disk.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? ERROR_ALREADY_EXISTS : ERROR_FILE_EXISTS;
  // Every level from the top down; the number of levels bounds the loop.
  for (std::size_t pos = disk.find('/', 1);; pos = disk.find('/', pos + 1)) {
    // The search starts at 1 to pass over a leading slash. "/a/b" gives "/a" and then, when no
    // slash is left and pos is npos, the whole path, after which the loop ends.
    const std::string level = disk.substr(0, pos);
    if (!level.empty() && ::stat(level.c_str(), &st) != 0 && ::mkdir(level.c_str(), 0777) != 0) {
      return lastErrorOfErrno(errno);
    }
    // A file where a folder is needed stops the walk here, before a folder is attempted beneath
    // it.
    if (!level.empty() && ::stat(level.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) return ERROR_PATH_NOT_FOUND;
    if (pos == std::string::npos) break;
  }
  return ERROR_SUCCESS;
}
