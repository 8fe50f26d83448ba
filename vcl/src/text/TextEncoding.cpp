/*
 * Turns a byte string into Unicode code points by trying two encodings in turn. DecodeText first
 * gives all the bytes to DecodeUtf8; a single malformed sequence makes it read the whole string
 * again as Windows-1251, so one result never mixes the two. The second pass cannot fail, since
 * each byte maps to one code point.
 */
#include "text/TextEncoding.h"

#include <array>
#include <cstdint>

namespace vcl::text {
namespace {

// Windows-1251, bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F. 0x98 is unassigned.
constexpr std::array<char16_t, 64> kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool DecodeUtf8(const unsigned char* s, std::size_t n, std::u32string& out) {
  // A leading run of ASCII (most captions, all of some) widened in one pass.
  std::size_t i = 0;
  while (i < n && s[i] < 0x80) ++i;
  out.resize(i);
  for (std::size_t k = 0; k < i; ++k) out[k] = s[k];
  while (i < n) {
    unsigned char c = s[i];
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    }
    int extra;
    char32_t cp, min;
    if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07, min = 0x10000;
    } else {
      return false;
    }
    // n - i counts the lead byte too, so a sequence cut short is refused before s[i + k] could
    // read past the end: a final E2 82 leaves 2, which is not more than extra = 2.
    if (n - i <= static_cast<std::size_t>(extra)) return false;
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = s[i + k];
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // C0 80 gives cp = 0, below min = 0x80, so it is refused as overlong.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    out.push_back(cp);
    i += extra + 1;
  }
  return true;
}

}  // namespace

std::u32string DecodeText(const char* bytes, std::size_t length) {
  std::u32string out;
  if (bytes == nullptr || length == 0) return out;
  const auto* s = reinterpret_cast<const unsigned char*>(bytes);
  // Neither pass yields more than one code point per byte, so this capacity serves both.
  out.reserve(length);
  if (DecodeUtf8(s, length, out)) return out;
  // A failed DecodeUtf8 leaves the code points before the bad sequence in out; kept, they would
  // appear twice.
  out.clear();
  for (std::size_t i = 0; i < length; ++i) {
    unsigned char c = s[i];
    if (c < 0x80) {
      out.push_back(c);
    } else if (c < 0xC0) {
      out.push_back(kCp1251High[c - 0x80]);
    } else {
      out.push_back(0x0410 + (c - 0xC0));
    }
  }
  return out;
}

}  // namespace vcl::text
