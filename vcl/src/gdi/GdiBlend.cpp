// Text ink laid through coverage bytes: pixman's OVER of a solid colour through an 8-bit mask,
// with the widest vectors the processor has.
#include <cstring>

#include "gdi/GdiRows.h"
#include "gdi/GdiSimd.h"

namespace vcl::win32 {
namespace {

// One pixel of an opaque colour laid over `dst` at coverage m (1..254), pixman's arithmetic:
// each of the four bytes is ink * m + dst * (255 - m), each product divided by 255 rounding to
// nearest (the two never sum past 255).
inline std::uint32_t BlendOver(std::uint32_t ink, unsigned m, std::uint32_t dst) {
  // Two bytes at a time, in the even bytes of a word.
  auto times = [](std::uint32_t pair, unsigned a) {
    std::uint32_t t = pair * a + 0x00800080u;
    return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  };
  const std::uint32_t rb = times(ink & 0x00FF00FFu, m) + times(dst & 0x00FF00FFu, 255 - m);
  const std::uint32_t ag = times((ink >> 8) & 0x00FF00FFu, m) + times((dst >> 8) & 0x00FF00FFu, 255 - m);
  return rb | (ag << 8);
}

#if defined(__x86_64__)
// v * a / 255 rounded to nearest in each 16-bit lane, as the SSE2 loop's `times`.
__attribute__((target("avx2"))) inline __m256i Times(__m256i v, __m256i a) {
  return _mm256_mulhi_epu16(_mm256_adds_epu16(_mm256_mullo_epi16(v, a), _mm256_set1_epi16(0x0080)),
                            _mm256_set1_epi16(0x0101));
}

// Eight pixels at a time from `x` on, the SSE2 loop's products in both 128-bit halves (each half
// holds four pixels, so the unpacks work within halves as there); returns where it stopped.
__attribute__((target("avx2"))) int BlendEights(std::uint32_t ink, const std::uint8_t* m, std::uint32_t* d,
                                                int x, int count) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i all = _mm256_set1_epi16(0x00FF);
  const __m128i inkWide = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(ink)), _mm_setzero_si128());
  const __m256i ink2 = _mm256_broadcastsi128_si256(_mm_unpacklo_epi64(inkWide, inkWide));
  const __m256i ink8 = _mm256_set1_epi32(static_cast<int>(ink));
  for (; x + 8 <= count; x += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, m + x, 8);
    if (eight == 0) continue;
    if (eight == ~std::uint64_t{0}) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), ink8);
      continue;
    }
    // Each coverage byte in both 16-bit halves of its pixel's 32-bit lane, then spread over the
    // pixel's four channels as the unpacks of the pixels lay them out.
    const __m256i cover = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(m + x)));
    const __m256i cover32 = _mm256_or_si256(cover, _mm256_slli_epi32(cover, 16));
    const __m256i coverLo = _mm256_unpacklo_epi32(cover32, cover32),
                  coverHi = _mm256_unpackhi_epi32(cover32, cover32);
    const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
    const __m256i dstLo = _mm256_unpacklo_epi8(dst, zero), dstHi = _mm256_unpackhi_epi8(dst, zero);
    const __m256i lo = _mm256_add_epi16(Times(ink2, coverLo), Times(dstLo, _mm256_sub_epi16(all, coverLo)));
    const __m256i hi = _mm256_add_epi16(Times(ink2, coverHi), Times(dstHi, _mm256_sub_epi16(all, coverHi)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), _mm256_packus_epi16(lo, hi));
  }
  return x;
}
#endif

}  // namespace

// Eight at a time with AVX2 and four with SSE2 where the mask is partial (the same products, as
// pixman's own SSE2 does them), whole runs of 0 and 255 at once, the rest one by one.
void BlendRow(std::uint32_t ink, const std::uint8_t* m, std::uint32_t* d, int count) {
  int x = 0;
#if defined(__x86_64__)
  if (count >= 8 && HasAvx2()) x = BlendEights(ink, m, d, x, count);
#endif
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i half = _mm_set1_epi16(0x0080), oneOhOne = _mm_set1_epi16(0x0101);
  const __m128i all = _mm_set1_epi16(0x00FF);
  const __m128i inkWide = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(ink)), zero);
  const __m128i ink2 = _mm_unpacklo_epi64(inkWide, inkWide);  // two pixels, 16 bits a byte
  const __m128i ink4 = _mm_set1_epi32(static_cast<int>(ink));
  auto times = [&](__m128i v, __m128i a) {
    return _mm_mulhi_epu16(_mm_adds_epu16(_mm_mullo_epi16(v, a), half), oneOhOne);
  };
  for (; x + 4 <= count; x += 4) {
    std::uint32_t four;
    std::memcpy(&four, m + x, 4);
    if (four == 0) continue;
    if (four == 0xFFFFFFFFu) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), ink4);
      continue;
    }
    // Each coverage byte spread over its pixel's four 16-bit lanes.
    const __m128i cover = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
    const __m128i cover32 = _mm_unpacklo_epi16(cover, cover);  // m0 m0 m1 m1 m2 m2 m3 m3
    const __m128i coverLo = _mm_unpacklo_epi32(cover32, cover32),
                  coverHi = _mm_unpackhi_epi32(cover32, cover32);
    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
    const __m128i dstLo = _mm_unpacklo_epi8(dst, zero), dstHi = _mm_unpackhi_epi8(dst, zero);
    const __m128i lo = _mm_add_epi16(times(ink2, coverLo), times(dstLo, _mm_sub_epi16(all, coverLo)));
    const __m128i hi = _mm_add_epi16(times(ink2, coverHi), times(dstHi, _mm_sub_epi16(all, coverHi)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; x < count; ++x) {
    if (m[x] == 0) continue;
    d[x] = m[x] == 0xFF ? ink : BlendOver(ink, m[x], d[x]);
  }
}

}  // namespace vcl::win32
