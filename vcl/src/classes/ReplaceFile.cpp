// Replace-by-rename writes: every file the library saves (pictures, form files) goes this way.
// The new contents are written where no name can show them half done (an unnamed file, O_TMPFILE),
// given a name only once complete and renamed over the target; so a crash at any point leaves
// the old file or the new one, never a part. Where the file system has no unnamed files, a named
// temporary file beside the target is used, and removed on every failure the process survives.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "vcl/SysUtils.h"

namespace vcl {

namespace {

constexpr int kMaxLinkHops = 40;  // as the kernel allows when it follows links itself

// The file a save replaces: the end of a chain of symbolic links (a link's target keeps the
// link), or `path` itself.
String LinkTarget(const String& path) {
  String target = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    char buffer[4096];
    const ssize_t n = ::readlink(target.c_str(), buffer, sizeof buffer);
    if (n < 0 || static_cast<size_t>(n) >= sizeof buffer) return target;
    String next(buffer, static_cast<size_t>(n));
    if (next.empty() || next[0] != '/') {
      const size_t slash = target.rfind('/');
      if (slash != String::npos) next = target.substr(0, slash + 1) + next;
    }
    target = next;
  }
  return target;
}

// The process's file-creation mask (a new file gets what open(..., 0666) would give it).
mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

String FolderOf(const String& path) {
  const size_t slash = path.rfind('/');
  if (slash == String::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

String TemporaryName(const String& path) {
  thread_local std::mt19937 random{std::random_device{}()};
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, ".tmp-%08X", static_cast<unsigned>(random()));
  return path + suffix;
}

// Opens a new file named `path` + ".tmp-XXXXXXXX" beside the target, never an existing one.
int CreateNamedTemporary(const String& path, mode_t mode, String& tempPath) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = TemporaryName(path);
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Gives the unnamed file `fd` the name `tempPath`, a fresh name beside the target.
bool NameUnnamed(int fd, const String& path, String& tempPath) {
  const String self = "/proc/self/fd/" + IntToStr(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = TemporaryName(path);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, tempPath.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != EEXIST) return false;
  }
  errno = EEXIST;
  return false;
}

bool WriteAll(int fd, const unsigned char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

int ReplaceFileContents(const String& path, const void* data, std::size_t size) {
  const String target = LinkTarget(path);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && S_ISREG(old.st_mode) && old.st_nlink > 1) return EMLINK;  // see ReplaceFileError
  const mode_t mode = exists && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : (0666 & ~CurrentUmask());

  bool unnamed = true;
  int fd = ::open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  String tempPath;
  if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    unnamed = false;
    fd = CreateNamedTemporary(target, 0600, tempPath);
  }
  if (fd < 0) return errno;
  // The new file takes the old one's mode and, where the process may give it, its owner.
  bool ok = ::fchmod(fd, mode) == 0;
  if (ok && exists && S_ISREG(old.st_mode) && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
    if (errno != EPERM) ok = false;
  }
  ok = ok && WriteAll(fd, static_cast<const unsigned char*>(data), size) && ::fsync(fd) == 0;
  if (ok && unnamed) ok = NameUnnamed(fd, target, tempPath);
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(tempPath.c_str(), target.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (ok) return 0;
  if (!tempPath.empty()) ::unlink(tempPath.c_str());
  return error != 0 ? error : EIO;
}

String ReplaceFileError(int error) {
  if (error == EMLINK) return "it has other hard links, which a save would leave with the old contents";
  return std::strerror(error);
}

}  // namespace vcl
