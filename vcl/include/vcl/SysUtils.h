// Exceptions and string helpers.
#pragma once

#include <cstddef>
#include <exception>

#include "vcl/System.h"

namespace vcl {

class Exception : public std::exception {
 public:
  explicit Exception(String message) : FMessage(std::move(message)) {}
  const String& Message() const { return FMessage; }
  void SetMessage(String message) { FMessage = std::move(message); }
  const char* what() const noexcept override { return FMessage.c_str(); }

 private:
  String FMessage;
};

class EConvertError : public Exception {
 public:
  using Exception::Exception;
};
class EOutOfResources : public Exception {
 public:
  using Exception::Exception;
};
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};
class EInvalidArgument : public Exception {
 public:
  using Exception::Exception;
};

String IntToStr(Int64 value);
Integer StrToInt(const String& text);  // raises EConvertError "'x' is not a valid integer value"
String UpperCase(const String& text);  // ASCII only
String LowerCase(const String& text);
bool SameText(const String& a, const String& b);  // ASCII case-insensitive
String Format(const char* fmt, ...);              // printf-style

// Writes `size` bytes to a new, unnamed file beside `path` (a named one where the file system has
// no unnamed files), flushes it to disk, names it and renames it into place, so `path` holds
// either its old content or the new one, never a part, and no part is left under any name. A
// symbolic link is written through (its target is replaced, the link stays); the file keeps its
// mode and, where the process may give it, its owner. A file with other hard links is refused
// (EMLINK): a save would leave them with the old contents. Returns 0, or the errno of the step
// that failed after removing what it made.
int ReplaceFileContents(const String& path, const void* data, std::size_t size);
// The reason for a ReplaceFileContents error, for messages ("No space left on device", ...).
String ReplaceFileError(int error);

}  // namespace vcl
