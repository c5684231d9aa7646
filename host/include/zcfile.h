// The platform's files: the binary file object, the text file, the file
// search, the archive and the file error, over the POSIX file system.
//
// Paths are mapped as zccrt.h describes (backslashes become '/', existing
// components are found without regard to letter case). Share modes are
// honoured between the files this process has open: a file opened with
// shareExclusive (or shareCompat) keeps every other open out, shareDenyWrite
// keeps writers out, and an open that asks for more than the share modes of
// the files already open fails with CFileException::sharingViolation. Like
// Windows, removing or renaming a file that is open fails.
//
// Errors are raised as the platform does it: a pointer to a new
// CFileException, which the catcher releases with Delete():
//   try { CFile::Remove(path); } catch (CFileException* e) { e->Delete(); }
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zccrt.h"
#include "zcstring.h"
#include "zcwin.h"

// The platform's exception base.
class CException {
 public:
  virtual ~CException() = default;
  // Frees an exception raised with new (every exception of these classes).
  void Delete() { delete this; }
  // The message in the buffer (at most maxLength - 1 characters).
  virtual BOOL GetErrorMessage(wchar_t* buffer, UINT maxLength, UINT* helpContext = nullptr) const;
  virtual CString message() const { return L"unknown error"; }

 protected:
  CException() = default;
};

class CFileException : public CException {
 public:
  enum Cause {
    none = 0, genericException, fileNotFound, badPath, tooManyOpenFiles, accessDenied, invalidFile,
    removeCurrentDir, directoryFull, badSeek, hardIO, sharingViolation, lockViolation, diskFull, endOfFile,
  };
  explicit CFileException(int cause = none, LONG osError = -1, const wchar_t* fileName = nullptr)
      : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}
  CString message() const override;

  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;
};

// Raises a new CFileException.
[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, const wchar_t* fileName = nullptr);

// The platform's time: seconds since 1 January 1970 UTC.
using __time64_t = std::int64_t;
class CTime {
 public:
  CTime() = default;
  CTime(__time64_t time) : time_(time) {}
  __time64_t GetTime() const { return time_; }
  static CTime GetCurrentTime();
  friend bool operator==(const CTime& a, const CTime& b) { return a.time_ == b.time_; }
  friend bool operator!=(const CTime& a, const CTime& b) { return a.time_ != b.time_; }
  friend bool operator<(const CTime& a, const CTime& b) { return a.time_ < b.time_; }

 private:
  __time64_t time_ = 0;
};

constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x02;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

struct CFileStatus {
  CTime m_ctime;
  CTime m_mtime;
  CTime m_atime;
  std::uint64_t m_size = 0;
  BYTE m_attribute = 0;
  CString m_szFullName;
};

class CFile {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
    osNoBuffer = 0x10000,
    osWriteThrough = 0x20000,
    osRandomAccess = 0x40000,
    osSequentialScan = 0x80000,
    // Text files only: the text is UTF-16LE (the ccs=UNICODE rules of
    // zccrt.h); without it the platform's narrow text.
    typeUnicode = 0x100000,
  };
  enum SeekPosition { begin = 0, current = 1, end = 2 };
  static constexpr std::intptr_t hFileNull = -1;

  CFile() = default;
  // Opens at once; raises CFileException on failure.
  CFile(const wchar_t* fileName, UINT openFlags);
  virtual ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // False (and the cause in error, when given) on failure.
  virtual BOOL Open(const wchar_t* fileName, UINT openFlags, CFileException* error = nullptr);
  // Closes an open file; nothing for a closed one.
  virtual void Close();
  // Closes without raising anything.
  virtual void Abort();
  virtual UINT Read(void* buffer, UINT count);
  virtual void Write(const void* buffer, UINT count);
  virtual std::uint64_t Seek(std::int64_t offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  std::uint64_t SeekToEnd() { return Seek(0, end); }
  virtual std::uint64_t GetPosition() const;
  virtual std::uint64_t GetLength() const;
  virtual void SetLength(std::uint64_t newLength);
  virtual void Flush();

  // The name queries work on the path given to Open (or SetFilePath).
  virtual CString GetFileName() const;
  virtual CString GetFileTitle() const;
  virtual CString GetFilePath() const { return m_strFileName; }
  virtual void SetFilePath(const wchar_t* newName) { m_strFileName = newName; }

  BOOL GetStatus(CFileStatus& status) const;
  static BOOL GetStatus(const wchar_t* fileName, CFileStatus& status);
  static void Rename(const wchar_t* oldName, const wchar_t* newName);
  static void Remove(const wchar_t* fileName);

  bool IsOpen() const { return m_hFile != hFileNull; }

  std::intptr_t m_hFile = hFileNull;

 protected:
  void requireOpen() const;
  CString m_strFileName;
  std::uint64_t token_ = 0;
  bool writeThrough_ = false;
};

// A text file: lines of text over a runtime-library stream (zccrt.h). It
// either opens its own stream (Open, or the path constructor) or wraps one
// the caller opened and closes (the stream constructor).
class CStdioFile : public CFile {
 public:
  CStdioFile() = default;
  explicit CStdioFile(ZcWFile* stream) : m_pStream(stream), owns_(false) {}
  // Opens at once; raises CFileException on failure.
  CStdioFile(const wchar_t* fileName, UINT openFlags);
  ~CStdioFile() override;

  // Flags: modeRead reads; modeWrite or modeReadWrite with modeCreate
  // (without modeNoTruncate) starts an empty file; modeReadWrite with
  // modeNoTruncate reads and adds to the end. typeUnicode chooses the
  // UTF-16LE text rules, typeBinary keeps line ends.
  BOOL Open(const wchar_t* fileName, UINT openFlags, CFileException* error = nullptr) override;
  void Close() override;
  void Abort() override;
  // The next line without its line end; false at the end of the file.
  virtual BOOL ReadString(CString& line);
  // Up to maxCount - 1 characters of the next line, the line feed kept.
  virtual wchar_t* ReadString(wchar_t* buffer, UINT maxCount);
  // Raises CFileException (diskFull) when the text cannot be written.
  virtual void WriteString(const wchar_t* text);
  // Text is always added at the end of the file; these position the
  // reading only.
  std::uint64_t Seek(std::int64_t offset, UINT from) override;
  std::uint64_t GetLength() const override;
  std::uint64_t GetPosition() const override;

  ZcWFile* m_pStream = nullptr;

 private:
  bool owns_ = false;
};

// A search for files by a path whose last component may hold the wildcards
// "*" and "?" (matched without regard to letter case; "*.*" matches every
// name). A last component without wildcards finds that one entry (a file or
// a folder). Entries come in name order, "." and ".." first when the pattern
// matches them.
class CFileFind {
 public:
  CFileFind() = default;
  virtual ~CFileFind() = default;

  // True when at least one entry matches; then FindNextFile steps to it.
  virtual BOOL FindFile(const wchar_t* name = nullptr, DWORD unused = 0);
  // Steps to the next entry; false when the entry it stepped to is the last.
  virtual BOOL FindNextFile();
  void Close();

  CString GetFileName() const;
  CString GetFilePath() const;
  CString GetFileTitle() const;
  CString GetRoot() const { return root_; }
  std::uint64_t GetLength() const;
  BOOL GetLastWriteTime(CTime& time) const;
  BOOL IsDirectory() const { return MatchesMask(FILE_ATTRIBUTE_DIRECTORY); }
  BOOL IsDots() const;
  BOOL IsReadOnly() const { return MatchesMask(FILE_ATTRIBUTE_READONLY); }
  BOOL IsHidden() const { return MatchesMask(FILE_ATTRIBUTE_HIDDEN); }
  BOOL MatchesMask(DWORD mask) const;

 private:
  struct Found {
    CString name;
    DWORD attributes = 0;
    std::uint64_t size = 0;
    __time64_t mtime = 0;
  };
  const Found* current() const;
  std::vector<Found> found_;
  std::ptrdiff_t index_ = -1;
  CString root_;
  wchar_t separator_ = L'\\';
};

namespace zchost {
// The Windows file-name match of one name against one pattern.
bool fileNameMatches(const CString& name, const CString& pattern);
}  // namespace zchost

// The system's folder and file calls. Failures set the last error
// (GetLastError): ERROR_ALREADY_EXISTS, ERROR_PATH_NOT_FOUND,
// ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED or ERROR_DIR_NOT_EMPTY.
BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES security);
BOOL RemoveDirectoryW(LPCWSTR path);
BOOL DeleteFileW(LPCWSTR path);
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFFu;
DWORD GetFileAttributesW(LPCWSTR path);
// The shell's: creates the folder and every missing folder above it.
// ERROR_SUCCESS, ERROR_ALREADY_EXISTS when the folder was there already,
// ERROR_FILE_EXISTS when a file stands in the way, ERROR_PATH_NOT_FOUND.
constexpr LONG ERROR_FILE_EXISTS = 80;
int SHCreateDirectoryExW(HWND owner, LPCWSTR path, const SECURITY_ATTRIBUTES* security);

// Reads or writes strings on an open file. Text is UTF-16LE code units
// without a byte-order mark (one at the start of a file being read is
// skipped); ReadString ends a line at "\n" and drops the "\r" before it.
class CArchive {
 public:
  enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };
  CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return (mode_ & load) != 0; }
  BOOL IsStoring() const { return !IsLoading(); }
  CFile* GetFile() const { return file_; }
  BOOL ReadString(CString& line);
  void WriteString(const wchar_t* text);
  void Flush();
  void Close();

 private:
  bool fill();
  CFile* file_;
  UINT mode_;
  std::size_t bufferSize_;
  std::string buffer_;  // bytes read but not used yet, or bytes to write
  std::size_t used_ = 0;
  bool atStart_ = true;
  bool closed_ = false;
};
