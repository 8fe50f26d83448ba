// Whole-file reads and replace-by-rename writes for the picture formats.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

#include "graphics/ImageFiles.h"
#include "vcl/Graphics.h"

namespace vcl::graphics {

namespace {

[[noreturn]] void CannotCreate(const String& path, int error) {
  throw EInvalidGraphic("Cannot create file " + path + ": " + std::strerror(error));
}

// Opens a new file named `path` + ".tmp-XXXXXXXX" beside the target, never an existing one.
int CreateTemporary(const String& path, String& tempPath) {
  thread_local std::mt19937 random{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".tmp-%08X", static_cast<unsigned>(random()));
    tempPath = path + suffix;
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) CannotCreate(path, errno);
  }
  CannotCreate(path, EEXIST);
}

bool WriteAll(int fd, const Bytes& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

void WriteFileReplacing(const String& path, const Bytes& data) {
  String tempPath;
  const int fd = CreateTemporary(path, tempPath);
  bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(tempPath.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(tempPath.c_str());
    CannotCreate(path, error);
  }
}

Bytes ReadFileBytes(const String& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EInvalidGraphic("Cannot open file " + path);
  Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw EInvalidGraphic("Cannot read file " + path);
  return data;
}

}  // namespace vcl::graphics
