// The reference of the inset slide step: the best plain copy of the same rows, measured in the
// same run. The step's rows (a W x (H - 1) blit one row down and the fill of the band it
// uncovers) go from a W-pixel-wide picture onto a deck at (8, 8) of a form 16 pixels wider and
// taller; here a vector row loop copies them with 32-byte stores on the destination's 32-byte
// boundaries, from a source placed at the same offset from a boundary, and stores the band.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "Scene.h"

namespace deckbench {
namespace {

constexpr std::ptrdiff_t kMargin = 8;

struct FreeDeleter {
  void operator()(char* p) const { std::free(p); }
};
using Block = std::unique_ptr<char, FreeDeleter>;

Block Allocate(std::size_t bytes) {
  return Block(static_cast<char*>(std::aligned_alloc(64, (bytes + 64 + 63) / 64 * 64)));
}

#if defined(__x86_64__)
// One row: the first 32 bytes unaligned, then 32-byte stores from the destination's next
// boundary on, four at a time, the last store ending at the row's end.
__attribute__((target("avx2"))) void CopyRow(char* d, const char* s, std::size_t bytes) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s)));
  std::size_t x = 32 - (reinterpret_cast<std::uintptr_t>(d) & 31);
  for (; x + 128 <= bytes; x += 128) {
    const __m256i a = _mm256_load_si256(reinterpret_cast<const __m256i*>(s + x));
    const __m256i b = _mm256_load_si256(reinterpret_cast<const __m256i*>(s + x + 32));
    const __m256i c = _mm256_load_si256(reinterpret_cast<const __m256i*>(s + x + 64));
    const __m256i e = _mm256_load_si256(reinterpret_cast<const __m256i*>(s + x + 96));
    _mm256_store_si256(reinterpret_cast<__m256i*>(d + x), a);
    _mm256_store_si256(reinterpret_cast<__m256i*>(d + x + 32), b);
    _mm256_store_si256(reinterpret_cast<__m256i*>(d + x + 64), c);
    _mm256_store_si256(reinterpret_cast<__m256i*>(d + x + 96), e);
  }
  for (; x + 32 <= bytes; x += 32)
    _mm256_store_si256(reinterpret_cast<__m256i*>(d + x),
                       _mm256_load_si256(reinterpret_cast<const __m256i*>(s + x)));
  if (x < bytes) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + bytes - 32),
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + bytes - 32)));
  }
}

__attribute__((target("avx2"))) void FillRow(char* d, std::uint32_t pixel, std::size_t bytes) {
  const __m256i v = _mm256_set1_epi32(static_cast<int>(pixel));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), v);
  std::size_t x = 32 - (reinterpret_cast<std::uintptr_t>(d) & 31);
  for (; x + 32 <= bytes; x += 32) _mm256_store_si256(reinterpret_cast<__m256i*>(d + x), v);
  if (x < bytes) _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + bytes - 32), v);
}

bool HasAvx2() { return __builtin_cpu_supports("avx2"); }
#else
void CopyRow(char* d, const char* s, std::size_t bytes) { std::memcpy(d, s, bytes); }
void FillRow(char* d, std::uint32_t pixel, std::size_t bytes) {
  for (std::size_t x = 0; x + 4 <= bytes; x += 4) std::memcpy(d + x, &pixel, 4);
}
bool HasAvx2() { return true; }
#endif

void StridedCopy(benchmark::State& state) {
  if (!HasAvx2()) {
    state.SkipWithError("the reference copy needs AVX2");
    return;
  }
  const auto width = static_cast<std::ptrdiff_t>(state.range(0)),
             height = static_cast<std::ptrdiff_t>(state.range(1));
  const std::ptrdiff_t srcStride = width * 4, dstStride = (width + 2 * kMargin) * 4;
  const auto rowBytes = static_cast<std::size_t>(width) * 4;
  Block form = Allocate(static_cast<std::size_t>(dstStride * (height + 2 * kMargin)));
  Block picture = Allocate(static_cast<std::size_t>(srcStride * height) + 64);
  std::memset(form.get(), 0, static_cast<std::size_t>(dstStride * (height + 2 * kMargin)));
  char* deck = form.get() + kMargin * dstStride + kMargin * 4;
  // The source's first row as far past a 32-byte boundary as the row it lands on.
  char* source = picture.get() + (reinterpret_cast<std::uintptr_t>(deck + dstStride) & 31);
  std::memset(source, 1, static_cast<std::size_t>(srcStride * height));
  for (auto _ : state) {
    for (std::ptrdiff_t y = 0; y + 1 < height; ++y)
      CopyRow(deck + (y + 1) * dstStride, source + y * srcStride, rowBytes);
    FillRow(deck, 0xFFC0C0C0u, rowBytes);
    benchmark::DoNotOptimize(deck);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * width * height * 4);
}

BENCHMARK(StridedCopy)->Args({150, 300})->Args({1280, 800})->Args({1920, 1080});

[[maybe_unused]] const bool paired = [] {
  for (const char* size : {"150/300", "1280/800", "1920/1080"})
    PairWithReference(std::string("SlideStep/") + size, std::string("StridedCopy/") + size);
  return true;
}();

}  // namespace
}  // namespace deckbench
