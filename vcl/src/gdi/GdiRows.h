// Row primitives of 32-bit surfaces: copying a box of pixels, filling a run with one value,
// laying an opaque colour through coverage bytes. Each picks the fastest form the processor has.
#pragma once

#include <pixman.h>

#include <cstddef>
#include <cstdint>

namespace vcl::win32 {

// Copies a box of 32-bit pixels from (sx, sy) of `src` to `dstBox` of `dst` (two distinct
// blocks of pixels, strides in pixels; the caller has checked both boxes lie inside).
void CopyRows(const std::uint32_t* src, std::ptrdiff_t srcStride, int sx, int sy, std::uint32_t* dst,
              std::ptrdiff_t dstStride, const pixman_box32_t& dstBox);

// `count` copies of one pixel value.
void FillRun(std::uint32_t* row, std::uint32_t pixel, std::size_t count);

// A row of `count` pixels `d` under coverage bytes `m`, in the opaque `ink`: pixman's OVER of a
// solid colour through an 8-bit mask, byte for byte (the fourth byte too).
void BlendRow(std::uint32_t ink, const std::uint8_t* m, std::uint32_t* d, int count);

}  // namespace vcl::win32
