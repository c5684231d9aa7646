// Reading regular files, and replacing them through a temporary file in
// their folder.
#include "zcsafefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace zchost {

std::string fileErrorText(int error) {
  switch (error) {
    case kNotRegularFile: return "not a regular file (a FIFO, a device or a socket)";
    case kDanglingLink: return "a symbolic link to a file that does not exist";
    case kNameHoldsNul: return "the name holds a NUL character";
    case EISDIR: return "a folder, not a file";
    default: return std::strerror(error);
  }
}

namespace {

bool holdsNul(const std::string& path) { return path.find('\0') != std::string::npos; }

// Why a file of this kind is neither read nor replaced; 0 for a regular file.
int kindError(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return 0;
  return S_ISDIR(st.st_mode) ? EISDIR : kNotRegularFile;
}

// The file a path stands for: a symbolic link is followed (so that the
// link stays and its target gets the new content); a path that does not
// exist yet stands for itself. exists tells whether the file is there (st
// is then its status). A failure when the path names anything but a
// regular file, a link to one, or nothing.
int targetOf(const std::string& path, std::string& target, struct stat& st, bool& exists) {
  exists = false;
  target = path;
  if (path.empty()) return ENOENT;
  if (holdsNul(path)) return kNameHoldsNul;
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
  if (S_ISLNK(st.st_mode)) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return errno == ENOENT ? kDanglingLink : errno;
    target = real;
    std::free(real);
    if (::stat(target.c_str(), &st) != 0) return errno;
  }
  if (const int error = kindError(st)) return error;
  exists = true;
  return 0;
}

// The name for a temporary file beside the target: "<name>.<pid>.<n>.tmp",
// the name's start kept only as far as the whole fits in maxName bytes (cut
// between the characters of UTF-8 text).
std::string temporaryName(const std::string& name, std::size_t maxName, unsigned n) {
  const std::string suffix = "." + std::to_string(::getpid()) + "." + std::to_string(n) + ".tmp";
  std::size_t keep = name.size();
  if (keep + suffix.size() > maxName) keep = maxName > suffix.size() ? maxName - suffix.size() : 0;
  while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  return name.substr(0, keep) + suffix;
}

// Creates a new temporary file in the folder (open as dir), opened for
// write; -1 (errno set) when none can be made.
int createTemporary(int dir, const std::string& name, std::string& temporary) {
  static std::atomic<unsigned> counter{0};
  const long limit = ::fpathconf(dir, _PC_NAME_MAX);
  const std::size_t maxName = limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = temporaryName(name, maxName, counter++);
    const int fd = ::openat(dir, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

// ------------------------------------------------------------ writing

FileSink::FileSink(int fd) : fd_(fd) { buffer_.reserve(kBufferBytes); }

void FileSink::write(std::string_view bytes) {
  if (buffer_.size() + bytes.size() > kBufferBytes) flush();
  if (bytes.size() >= kBufferBytes) {
    if (!error_ && !writeAll(fd_, bytes)) error_ = errno;
    return;
  }
  buffer_.append(bytes);
}

void FileSink::flush() {
  if (!error_ && !writeAll(fd_, buffer_)) error_ = errno;
  buffer_.clear();
}

int replaceFileWith(const std::string& path, const std::function<void(FileSink&)>& produce) {
  std::string target;
  struct stat old;
  bool exists = false;
  if (const int error = targetOf(path, target, old, exists)) return error;
  const std::size_t slash = target.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  if (name.empty()) return EISDIR;
  // Names go relative to the folder, so that only the name itself has to
  // fit the system's limits.
  const int dir = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return errno;
  // The rename below would replace a file the process may not write.
  if (exists && ::faccessat(dir, name.c_str(), W_OK, AT_EACCESS) != 0) {
    const int error = errno;
    ::close(dir);
    return error;
  }
  std::string temporary;
  const int fd = createTemporary(dir, name, temporary);
  if (fd < 0) {
    const int error = errno;
    ::close(dir);
    return error;
  }
  int error = 0;
  if (exists && ::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
  if (!error) {
    FileSink sink(fd);
    try {
      produce(sink);
    } catch (...) {
      ::close(fd);
      ::unlinkat(dir, temporary.c_str(), 0);
      ::close(dir);
      throw;
    }
    sink.flush();
    error = sink.error_;
  }
  if (!error && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && !error) error = errno;
  if (!error && ::renameat(dir, temporary.c_str(), dir, name.c_str()) != 0) error = errno;
  if (error) ::unlinkat(dir, temporary.c_str(), 0);
  ::close(dir);
  if (error) return error;
  // The new name is on the disk once the folder is.
  const int synced = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (synced >= 0) {
    ::fsync(synced);
    ::close(synced);
  }
  return 0;
}

int replaceFileContents(const std::string& path, std::string_view bytes) {
  return replaceFileWith(path, [bytes](FileSink& sink) { sink.write(bytes); });
}

// ------------------------------------------------------------ reading

// Reads the file through a buffer of its own, or straight into the
// reader's memory for large reads; knows its size, so that a reader may
// ask for it by seeking to the end.
class RegularFileStream::Buffer : public std::streambuf {
 public:
  ~Buffer() override {
    if (fd_ >= 0) ::close(fd_);
  }

  int open(const std::string& path) {
    if (path.empty()) return ENOENT;
    if (holdsNul(path)) return kNameHoldsNul;
    // The kind first, so that nothing but a regular file is ever opened (a
    // device may act on being opened); then once more on what was opened.
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
      const int error = errno;
      struct stat link;
      return error == ENOENT && ::lstat(path.c_str(), &link) == 0 ? kDanglingLink : error;
    }
    if (const int error = kindError(st)) return error;
    // Without waiting, should a FIFO have taken the file's place meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = ::fstat(fd, &st) != 0 ? errno : kindError(st);
    if (error) {
      ::close(fd);
      return error;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    size_ = static_cast<std::uint64_t>(st.st_size);
    return 0;
  }

  int error = 0;  // of a read that failed

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    const std::size_t n = readSome(buffer_.get(), kBufferBytes);
    if (n == 0) return traits_type::eof();
    setg(buffer_.get(), buffer_.get(), buffer_.get() + n);
    return traits_type::to_int_type(*gptr());
  }

  std::streamsize xsgetn(char* to, std::streamsize count) override {
    std::streamsize done = std::min<std::streamsize>(egptr() - gptr(), count);
    if (done > 0) {
      std::memcpy(to, gptr(), static_cast<std::size_t>(done));
      setg(eback(), gptr() + done, egptr());
    }
    while (done < count) {
      const std::size_t n = readSome(to + done, static_cast<std::size_t>(count - done));
      if (n == 0) break;
      done += static_cast<std::streamsize>(n);
    }
    return done;
  }

  pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode which) override {
    const off_type here = static_cast<off_type>(offset_) - (egptr() - gptr());
    if (fd_ < 0 || !(which & std::ios_base::in)) return pos_type(off_type(-1));
    if (from == std::ios_base::cur && offset == 0) return pos_type(here);
    const off_type to = from == std::ios_base::beg   ? offset
                        : from == std::ios_base::cur ? here + offset
                                                     : static_cast<off_type>(size_) + offset;
    if (to < 0 || to > static_cast<off_type>(size_) || ::lseek(fd_, to, SEEK_SET) < 0) {
      return pos_type(off_type(-1));
    }
    offset_ = static_cast<std::uint64_t>(to);
    setg(buffer_.get(), buffer_.get(), buffer_.get());
    return pos_type(to);
  }

  pos_type seekpos(pos_type position, std::ios_base::openmode which) override {
    return seekoff(off_type(position), std::ios_base::beg, which);
  }

 private:
  static constexpr std::size_t kBufferBytes = 1 << 16;

  // Up to want bytes, never past the size the file had when opened; 0 at
  // the end (or on a failure, kept in error).
  std::size_t readSome(char* to, std::size_t want) {
    want = static_cast<std::size_t>(std::min<std::uint64_t>(want, size_ - std::min(size_, offset_)));
    while (want > 0 && !error) {
      const ssize_t n = ::read(fd_, to, want);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = errno;
        return 0;
      }
      offset_ += static_cast<std::uint64_t>(n);
      return static_cast<std::size_t>(n);  // 0: the file has become shorter
    }
    return 0;
  }

  int fd_ = -1;
  std::uint64_t size_ = 0;
  std::uint64_t offset_ = 0;  // of the file, where the next read starts
  std::unique_ptr<char[]> buffer_ = std::make_unique<char[]>(kBufferBytes);
};

RegularFileStream::RegularFileStream(const std::string& path)
    : std::istream(nullptr), buffer_(std::make_unique<Buffer>()) {
  const int error = buffer_->open(path);
  rdbuf(buffer_.get());
  if (error) {
    buffer_->error = error;
    setstate(std::ios::failbit);
  }
}

RegularFileStream::~RegularFileStream() = default;

int RegularFileStream::error() const { return buffer_->error; }

}  // namespace zchost
