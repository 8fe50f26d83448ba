#include "gdi/GdiRows.h"

#include <cstring>
#include <cwchar>

#include "gdi/GdiSimd.h"

namespace vcl::win32 {
namespace {

// Without AVX2, rows at least this wide (2 KB) take memcpy: pixman's blit trails a plain copy
// once rows no longer fit the core's caches.
constexpr int kWideRowPixels = 512;
// The fewest pixels (32 bytes) the AVX2 row copy takes.
constexpr int kAvx2RowPixels = 8;

using RowCopy = void (*)(std::uint32_t* to, const std::uint32_t* from, std::size_t count);

void MemcpyRow(std::uint32_t* to, const std::uint32_t* from, std::size_t count) {
  std::memcpy(to, from, count * 4);
}

#if defined(__x86_64__)
// One unaligned 32-byte block.
__attribute__((target("avx2"))) inline void CopyBlock(char* d, const char* s) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s)));
}

// The bytes from `x` to the end (32 or more in the row) as unaligned 32-byte blocks, the last
// one ending at the end.
__attribute__((target("avx2"))) inline void CopyRest(char* d, const char* s, std::size_t x,
                                                     std::size_t bytes) {
  for (; x + 32 <= bytes; x += 32) CopyBlock(d + x, s + x);
  if (x < bytes) CopyBlock(d + bytes - 32, s + bytes - 32);
}

// `bytes` (32 or more) as unaligned 32-byte stores, four at a time, the last one ending at the
// end: every row of a box takes the same path, which keeps the branches predictable.
__attribute__((target("avx2"))) void CopyAvx2(char* d, const char* s, std::size_t bytes) {
  std::size_t x = 0;
  for (; x + 128 <= bytes; x += 128) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x + 32));
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x + 64));
    const __m256i e = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x + 96));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), a);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x + 32), b);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x + 64), c);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x + 96), e);
  }
  CopyRest(d, s, x, bytes);
}

// A narrow row (at least 32 bytes).
void PlainAvx2Row(std::uint32_t* to, const std::uint32_t* from, std::size_t count) {
  CopyAvx2(reinterpret_cast<char*>(to), reinterpret_cast<const char*>(from), count * 4);
}

// A wide row (at least 64 bytes): its first 32 bytes unaligned, the rest from the destination's
// next 32-byte boundary on, where no store straddles two cache lines (which costs two).
__attribute__((target("avx2"))) void AlignedAvx2Row(std::uint32_t* to, const std::uint32_t* from,
                                                    std::size_t count) {
  auto* d = reinterpret_cast<char*>(to);
  const auto* s = reinterpret_cast<const char*>(from);
  CopyBlock(d, s);
  const std::size_t skip = 32 - (reinterpret_cast<std::uintptr_t>(d) & 31);
  CopyAvx2(d + skip, s + skip, count * 4 - skip);
}

__attribute__((target("avx2"))) inline __m256i Load(const char* p) {
  return _mm256_load_si256(reinterpret_cast<const __m256i*>(p));
}
__attribute__((target("avx2"))) inline void Store(char* p, __m256i v) {
  _mm256_store_si256(reinterpret_cast<__m256i*>(p), v);
}

// The bytes of a row from `x` on, where the destination is on a 32-byte boundary and the source
// K pixels past one: aligned loads of the source shifted together into aligned stores, so that
// neither a load nor a store crosses a cache line. Stops before a load would pass the row's
// end; returns where it stopped.
template <int K>
__attribute__((target("avx2,avx512f,avx512vl"))) inline std::size_t ShiftedRun(char* d, const char* s,
                                                                               std::size_t x,
                                                                               std::size_t bytes) {
  const char* a = s + x - 4 * K;
  if constexpr (K == 0) {
    for (; x + 128 <= bytes; x += 128, a += 128) {
      const __m256i b0 = Load(a), b1 = Load(a + 32), b2 = Load(a + 64), b3 = Load(a + 96);
      Store(d + x, b0);
      Store(d + x + 32, b1);
      Store(d + x + 64, b2);
      Store(d + x + 96, b3);
    }
    for (; x + 32 <= bytes; x += 32, a += 32) Store(d + x, Load(a));
  } else {
    if (x + 64 - 4 * K > bytes) return x;  // not even one shifted block: its first load would pass the end
    __m256i lo = Load(a);
    for (; x + 160 - 4 * K <= bytes; x += 128, a += 128) {
      const __m256i b1 = Load(a + 32), b2 = Load(a + 64), b3 = Load(a + 96), b4 = Load(a + 128);
      Store(d + x, _mm256_alignr_epi32(b1, lo, K));
      Store(d + x + 32, _mm256_alignr_epi32(b2, b1, K));
      Store(d + x + 64, _mm256_alignr_epi32(b3, b2, K));
      Store(d + x + 96, _mm256_alignr_epi32(b4, b3, K));
      lo = b4;
    }
    for (; x + 64 - 4 * K <= bytes; x += 32, a += 32) {
      const __m256i hi = Load(a + 32);
      Store(d + x, _mm256_alignr_epi32(hi, lo, K));
      lo = hi;
    }
  }
  return x;
}

// A row of at least 32 bytes whose source lies K pixels past a 32-byte boundary where the
// destination's lies on one: the ends unaligned, the middle shifted.
template <int K>
__attribute__((target("avx2,avx512f,avx512vl"))) inline void ShiftedRow(char* d, const char* s,
                                                                        std::size_t bytes) {
  CopyBlock(d, s);
  std::size_t x = 32 - (reinterpret_cast<std::uintptr_t>(d) & 31);
  // The source's first aligned block must not start before the row: one more unaligned store
  // first (a short row is left to the unaligned stores below).
  if (x < 4 * K && x + 32 <= bytes) {
    CopyBlock(d + x, s + x);
    x += 32;
  }
  if (x >= 4 * K) x = ShiftedRun<K>(d, s, x, bytes);
  CopyRest(d, s, x, bytes);
}

// How many pixels the source of a row lies past a 32-byte boundary where its destination's
// first boundary is.
inline int ShiftOf(const char* d, const char* s) {
  const std::size_t x = 32 - (reinterpret_cast<std::uintptr_t>(d) & 31);
  return static_cast<int>((reinterpret_cast<std::uintptr_t>(s + x) & 31) / 4);
}

// Rows that all have the shift K: one loop without a choice per row.
template <int K>
__attribute__((target("avx2,avx512f,avx512vl"))) void RowsOfShift(char* d, std::ptrdiff_t dStride,
                                                                  const char* s, std::ptrdiff_t sStride,
                                                                  std::size_t bytes, int rows) {
  for (int y = 0; y < rows; ++y, d += dStride, s += sStride) ShiftedRow<K>(d, s, bytes);
}

using ShiftedRows = void (*)(char*, std::ptrdiff_t, const char*, std::ptrdiff_t, std::size_t, int);
constexpr ShiftedRows kRowsOfShift[8] = {&RowsOfShift<0>, &RowsOfShift<1>, &RowsOfShift<2>, &RowsOfShift<3>,
                                         &RowsOfShift<4>, &RowsOfShift<5>, &RowsOfShift<6>, &RowsOfShift<7>};

// Every row of a box (rows of at least 8 pixels). When the two strides differ by whole 32-byte
// blocks every row has the first row's shift (a picture as wide as a deck on its form: 600 and
// 664 bytes, say); otherwise each row is sent to the loop of its own.
void CopyShiftedRows(std::uint32_t* to, std::ptrdiff_t toStride, const std::uint32_t* from,
                     std::ptrdiff_t fromStride, std::size_t count, int rows) {
  auto* d = reinterpret_cast<char*>(to);
  const auto* s = reinterpret_cast<const char*>(from);
  const std::ptrdiff_t dStride = toStride * 4, sStride = fromStride * 4;
  if ((dStride - sStride) % 32 == 0) {
    kRowsOfShift[ShiftOf(d, s)](d, dStride, s, sStride, count * 4, rows);
    return;
  }
  for (int y = 0; y < rows; ++y, d += dStride, s += sStride)
    kRowsOfShift[ShiftOf(d, s)](d, 0, s, 0, count * 4, 1);
}
#endif

bool HasAvx512vl() {
#if defined(__x86_64__)
  static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl");
  return has;
#else
  return false;
#endif
}

}  // namespace

void CopyRows(const std::uint32_t* src, std::ptrdiff_t srcStride, int sx, int sy, std::uint32_t* dst,
              std::ptrdiff_t dstStride, const pixman_box32_t& dstBox) {
  const int width = dstBox.x2 - dstBox.x1, height = dstBox.y2 - dstBox.y1;
  const std::uint32_t* from = src + std::ptrdiff_t{sy} * srcStride + sx;
  std::uint32_t* to = dst + std::ptrdiff_t{dstBox.y1} * dstStride + dstBox.x1;
  const auto count = static_cast<std::size_t>(width);
  if (width == srcStride && width == dstStride) {
    // Whole rows of both images: the box is one run of memory on either side.
    std::memcpy(to, from, count * static_cast<std::size_t>(height) * 4);
    return;
  }
  RowCopy copy = &MemcpyRow;
#if defined(__x86_64__)
  if (HasAvx512vl() && width >= kAvx2RowPixels) {
    CopyShiftedRows(to, dstStride, from, srcStride, count, height);
    return;
  }
  if (HasAvx2() && width >= kAvx2RowPixels) copy = width < kWideRowPixels ? &PlainAvx2Row : &AlignedAvx2Row;
#endif
  // Else narrow rows take pixman's blit (its vector row loop, without a composite's set-up).
  if (copy == &MemcpyRow && width < kWideRowPixels &&
      pixman_blt(const_cast<std::uint32_t*>(src), dst, static_cast<int>(srcStride),
                 static_cast<int>(dstStride), 32, 32, sx, sy, dstBox.x1, dstBox.y1, width, height)) {
    return;
  }
  for (int y = 0; y < height; ++y, from += srcStride, to += dstStride) copy(to, from, count);
}

// Short runs (a header's rows) as plain vector stores, which start faster than the string
// instructions a long memset uses.
void FillRun(std::uint32_t* row, std::uint32_t pixel, std::size_t count) {
  std::size_t x = 0;
#if defined(__SSE2__)
  if (count < 2048) {
    const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
    for (; x + 16 <= count; x += 16) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), four);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x + 4), four);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x + 8), four);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x + 12), four);
    }
    for (; x + 4 <= count; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), four);
    for (; x < count; ++x) row[x] = pixel;
    return;
  }
#endif
  static_assert(sizeof(wchar_t) == 4, "long runs are stored as runs of 32-bit wide characters");
  if (count >= 8) {
    std::wmemset(reinterpret_cast<wchar_t*>(row), static_cast<wchar_t>(pixel), count);
    return;
  }
  for (; x < count; ++x) row[x] = pixel;
}

}  // namespace vcl::win32
