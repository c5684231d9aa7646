// Shared by the text streams and the platform files: opening a file with a
// Windows share mode over the table of files open in this process.
#pragma once

#include <cstdint>
#include <string>

#include "zccrt.h"

namespace zchost::files {

enum class OpenError { kNone, kNotFound, kPathNotFound, kAccessDenied, kSharing, kTooManyOpen, kOther };

struct OpenRequest {
  bool read = true;
  bool write = false;
  bool create = false;    // create the file when it is missing
  bool truncate = false;  // empty it (only after the share check passed)
  bool append = false;    // every write goes to the end
  // What others may do while this one is open.
  bool shareRead = true;
  bool shareWrite = true;
};

struct OpenFile {
  int fd = -1;
  std::uint64_t token = 0;  // the entry in the table of open files
};

// Opens the disk path (already mapped). A folder cannot be opened as a file
// (kAccessDenied). On a share conflict nothing is changed on the disk.
OpenError openShared(const std::string& diskPath, const OpenRequest& request, OpenFile& out);
// Closes the descriptor and takes the entry out of the table.
void closeShared(OpenFile& file);
// True when some open handle of this process refers to the file. Windows
// refuses to remove or rename such a file; so do the stand-ins.
bool isOpenInProcess(const std::string& diskPath);
// Reads the whole file; false when it cannot be read.
bool readWholeFile(const std::string& diskPath, std::string& bytes);
// Writes all bytes to the descriptor; false on a write error.
bool writeAll(int fd, const void* data, std::size_t size);
// The parent folder of a disk path exists.
bool parentFolderExists(const std::string& diskPath);

// Opens a runtime-library stream with the share modes given (_wfopen lets
// others read and write); the reason of a failure goes to error.
ZcWFile* openStream(const wchar_t* path, const wchar_t* mode, bool shareRead, bool shareWrite, OpenError* error);
// Reading positions of a stream, in characters of its decoded text.
std::size_t streamLength(const ZcWFile* stream);
std::size_t streamPosition(const ZcWFile* stream);
void setStreamPosition(ZcWFile* stream, std::size_t position);
int streamDescriptor(const ZcWFile* stream);

}  // namespace zchost::files
