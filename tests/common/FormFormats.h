// The two form-file formats converted in memory, for tests of every area.
#pragma once

#include <string>

#include "vcl/Streams.h"

namespace form_formats {

inline std::string ToBinary(const std::string& text) {
  vcl::TStringStream in(text);
  vcl::TMemoryStream out;
  vcl::ObjectTextToBinary(in, out);
  return out.Data();
}

inline std::string ToText(const std::string& binary) {
  vcl::TStringStream in(binary);
  vcl::TMemoryStream out;
  vcl::ObjectBinaryToText(in, out);
  return out.Data();
}

}  // namespace form_formats
