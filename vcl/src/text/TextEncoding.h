// Text bytes of the *A functions: UTF-8 when the bytes are valid UTF-8, else Windows-1251
// (the code page of the classic form files and captions this library reads).
#pragma once

#include <cstddef>
#include <string>

namespace vcl::text {

std::u32string DecodeText(const char* bytes, std::size_t length);

}  // namespace vcl::text
