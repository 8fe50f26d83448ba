// Replace-by-rename writes: every file the library saves (pictures, form files) goes this way.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "vcl/SysUtils.h"

namespace vcl {

namespace {

// Opens a new file named `path` + ".tmp-XXXXXXXX" beside the target, never an existing one.
int CreateTemporary(const String& path, String& tempPath) {
  thread_local std::mt19937 random{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".tmp-%08X", static_cast<unsigned>(random()));
    tempPath = path + suffix;
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a name already taken is worth another try; other errors go back at once with errno set.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int fd, const unsigned char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    // A signal may interrupt the write before any byte is taken; a short write just advances done
    // and goes on.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

// Returns 0 or an errno value; until the rename succeeds the old file stays as it was.
int ReplaceFileContents(const String& path, const void* data, std::size_t size) {
  String tempPath;
  const int fd = CreateTemporary(path, tempPath);
  if (fd < 0) return errno;
  // The data is flushed to disk before the rename gives it the final name.
  bool ok = WriteAll(fd, static_cast<const unsigned char*>(data), size) && ::fsync(fd) == 0;
  // Saved now because close and unlink may overwrite errno.
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(tempPath.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (ok) return 0;
  ::unlink(tempPath.c_str());
  // A write that returns 0 sets no errno, so EIO stands in.
  return error != 0 ? error : EIO;
}

}  // namespace vcl
