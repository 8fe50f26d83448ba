// Whole-file reads and replace-by-rename writes for the picture formats.
#include <cstring>
#include <fstream>
#include <iterator>

#include "graphics/ImageFiles.h"
#include "vcl/Graphics.h"
#include "vcl/SysUtils.h"

namespace vcl::graphics {

namespace {

[[noreturn]] void CannotCreate(const String& path, int error) {
  throw EInvalidGraphic("Cannot create file " + path + ": " + ReplaceFileError(error));
}

}  // namespace

void WriteFileReplacing(const String& path, const Bytes& data) {
  // Zero means success; any other result is the error code that CannotCreate turns into the
  // exception's text.
  if (const int error = ReplaceFileContents(path, data.data(), data.size())) CannotCreate(path, error);
}

Bytes ReadFileBytes(const String& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EInvalidGraphic("Cannot open file " + path);
  // The iterators take the raw bytes, so no whitespace is skipped, and an empty file gives an
  // empty vector. The extra parentheses keep this line from being parsed as a function
  // declaration.
  Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw EInvalidGraphic("Cannot read file " + path);
  return data;
}

}  // namespace vcl::graphics
