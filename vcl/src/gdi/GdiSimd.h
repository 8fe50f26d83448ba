// The vector instructions of the GDI's row work: SSE2 wherever the compiler targets it, AVX2 in
// functions built for it (target("avx2")) and taken only when the processor has it.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace vcl::win32 {

// Asked of the processor once per process.
inline bool HasAvx2() {
#if defined(__x86_64__)
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
#else
  return false;
#endif
}

}  // namespace vcl::win32
