// Files the user names: reading one, and writing one the user keeps (a
// drawing, a picture, the registry file) so that a failure never destroys
// what was there before.
//
// Only regular files are read or replaced. A FIFO (whose opening waits for
// a writer), a device (which may never end, or is the system's own), a
// socket or a folder is refused and left as it is, and so is a symbolic
// link to one of them or to nothing. A name with a NUL in it is refused too:
// the system would take the name only up to the NUL, another file. Reading
// takes no more than the file held when it was opened.
//
// The new content goes to a temporary file in the target's own folder; the
// temporary file is flushed to the disk and renamed over the target only
// when all of it was written. On any failure (a full disk, a file-size
// limit, a folder that cannot be written) the temporary file is removed and
// the target keeps its old content byte for byte. A target that exists
// keeps its permission bits; a symbolic link keeps pointing where it did,
// at the new content. A target the process may not write (a read-only
// file) is refused as opening it for writing would be. The temporary file
// is named after the target, "<name>.<process>.<n>.tmp", with the start of
// the name shortened where the whole would be longer than a name may be:
// any target whose name fits can be saved.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace zchost {

// The failures below are errno values (ENOENT when the folder does not
// exist, EISDIR for a folder, EACCES, EFBIG or ENOSPC when the bytes do not
// fit, ...) or one of these.
constexpr int kNotRegularFile = 0x10001;  // a FIFO, a device or a socket
constexpr int kDanglingLink = 0x10002;    // a symbolic link to nothing
constexpr int kNameHoldsNul = 0x10003;    // a name with a NUL character in it

// A failure as a message says it ("not a regular file (a FIFO, a device or
// a socket)", or the system's text of an errno value).
std::string fileErrorText(int error);

// Where a streamed replacement writes: the bytes go to the temporary file
// in large pieces; after a failure the rest is dropped (and the
// replacement fails).
class FileSink {
 public:
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;
  void write(std::string_view bytes);
  void put(char c) {
    if (buffer_.size() >= kBufferBytes) flush();
    buffer_ += c;
  }

 private:
  friend int replaceFileWith(const std::string&, const std::function<void(FileSink&)>&);
  static constexpr std::size_t kBufferBytes = 1 << 16;
  explicit FileSink(int fd);
  void flush();
  int fd_;
  int error_ = 0;
  std::string buffer_;
};

// Replaces the file at the disk path (no path mapping) by what produce
// writes to the sink, never holding the whole content in memory. 0 on
// success, otherwise the failure.
int replaceFileWith(const std::string& path, const std::function<void(FileSink&)>& produce);
// The same with the bytes at hand.
int replaceFileContents(const std::string& path, std::string_view bytes);

// A regular file opened for reading (see above): a stream of at most the
// bytes the file held when it was opened. When it cannot be opened the
// stream is failed from the start and error() says why.
class RegularFileStream : public std::istream {
 public:
  explicit RegularFileStream(const std::string& path);
  ~RegularFileStream() override;
  // 0 while all is well; why the file could not be opened, or the errno
  // of a read that failed (the stream then ends there).
  int error() const;

 private:
  class Buffer;
  std::unique_ptr<Buffer> buffer_;
};

}  // namespace zchost
