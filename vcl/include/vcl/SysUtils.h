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

// Writes `size` bytes to a new file beside `path` (never an existing one), flushes it to disk and
// renames it into place, so `path` holds either its old content or the new one, never a part.
// Returns 0, or the errno of the step that failed after removing the temporary file.
int ReplaceFileContents(const String& path, const void* data, std::size_t size);

}  // namespace vcl
