// Values of the form-file tree: positions, integer narrowing and the string encodings.
#include <algorithm>
#include <cstdint>

#include "formfiles/FormTree.h"
#include "text/TextEncoding.h"

namespace vcl::formfiles {

String FilePos::Describe() const {
  if (Column == 0) return "byte " + IntToStr(Line);
  return "line " + IntToStr(Line) + ", column " + IntToStr(Column);
}

bool IsStringType(TValueType type) {
  return type == vaString || type == vaLString || type == vaWString || type == vaUTF8String;
}

bool IsIntegerType(TValueType type) {
  return type == vaInt8 || type == vaInt16 || type == vaInt32 || type == vaInt64;
}

bool IsFloatType(TValueType type) {
  return type == vaExtended || type == vaSingle || type == vaDouble || type == vaDate || type == vaCurrency;
}

TValueType IntegerTag(Int64 value) {
  if (value >= -128 && value <= 127) return vaInt8;
  if (value >= -32768 && value <= 32767) return vaInt16;
  if (value >= INT32_MIN && value <= INT32_MAX) return vaInt32;
  return vaInt64;
}

FormValue MakeInt(Int64 value) {
  FormValue v;
  v.Type = IntegerTag(value);
  v.Int = value;
  return v;
}

namespace {

void AppendUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

std::u16string Utf8ToUtf16(const std::string& utf8) {
  std::u16string out;
  for (char32_t cp : text::DecodeText(utf8.data(), utf8.size())) {
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::string Utf16ToUtf8(const std::u16string& wide) {
  std::string out;
  out.reserve(wide.size());
  for (size_t i = 0; i < wide.size(); ++i) {
    char32_t cp = wide[i];
    const bool high = cp >= 0xD800 && cp <= 0xDBFF;
    if (high && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;  // a lone surrogate has no UTF-8 form
    }
    AppendUtf8(cp, out);
  }
  return out;
}

String StringValueUtf8(const FormValue& value) {
  switch (value.Type) {
    case vaWString:
      return Utf16ToUtf8(value.Wide);
    case vaUTF8String:
      return value.Bytes;
    default: {
      std::string out;
      for (char32_t cp : text::DecodeText(value.Bytes.data(), value.Bytes.size())) AppendUtf8(cp, out);
      return out;
    }
  }
}

FormValue MakeStringValue(const String& utf8) {
  FormValue v;
  const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; });
  if (ascii) {
    v.Type = utf8.size() <= 255 ? vaString : vaLString;
    v.Bytes = utf8;
  } else {
    v.Type = vaWString;
    v.Wide = Utf8ToUtf16(utf8);
  }
  return v;
}

}  // namespace vcl::formfiles
