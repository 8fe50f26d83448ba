// String helpers of SysUtils.
#include "vcl/SysUtils.h"

#include <cstdarg>
#include <cstdio>
#include <limits>
#include <vector>

namespace vcl {

namespace {

// Converts integers to and from text, changes and compares case, and builds printf-style strings.
// Case work goes byte by byte through two ASCII-only helpers, so accented or multi-byte characters
// pass unchanged and the locale plays no part. Bad numbers raise EConvertError, while a format
// that fails or yields nothing gives an empty string.
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

String IntToStr(Int64 value) { return std::to_string(value); }

// Accepts what the classic Val does for an Integer: leading blanks, a sign, decimal digits or a
// '$' / "0x" hexadecimal prefix; nothing may follow the digits.
Integer StrToInt(const String& text) {
  auto fail = [&]() -> Integer { throw EConvertError("'" + text + "' is not a valid integer value"); };
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // Nothing is left after the sign or prefix: "", "-", "$" and "0x" all fail here.
  if (i >= text.size()) return fail();
  Int64 value = 0;
  // Digits are gathered without their sign, so the bound lies one above the maximum; otherwise
  // "-2147483648" would be refused.
  const Int64 limit = static_cast<Int64>(std::numeric_limits<Integer>::max()) + 1;  // |INT32_MIN|
  for (; i < text.size(); ++i) {
    const int d = DigitValue(text[i]);
    if (d < 0 || d >= base) return fail();
    value = value * base + d;
    // Testing after each digit keeps value small enough that the next multiplication cannot
    // overflow Int64, however long the text is.
    if (value > limit) return fail();
  }
  if (negative) value = -value;
  // Catches "2147483648" without a minus, which the loop lets through.
  if (value > std::numeric_limits<Integer>::max()) return fail();
  return static_cast<Integer>(value);
}

String UpperCase(const String& text) {
  String result = text;
  for (char& c : result) c = AsciiUpper(c);
  return result;
}

String LowerCase(const String& text) {
  String result = text;
  for (char& c : result) c = AsciiLower(c);
  return result;
}

bool SameText(const String& a, const String& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

String Format(const char* fmt, ...) {
  if (fmt == nullptr) return {};
  va_list args;
  va_start(args, fmt);
  // Measuring consumes an argument list, so it runs on a copy and leaves args unread for the
  // second pass.
  va_list copy;
  va_copy(copy, args);
  const int size = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  String result;
  if (size > 0) {
    std::vector<char> buffer(static_cast<size_t>(size) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), fmt, args);
    result.assign(buffer.data(), static_cast<size_t>(size));
  }
  va_end(args);
  return result;
}

}  // namespace vcl
