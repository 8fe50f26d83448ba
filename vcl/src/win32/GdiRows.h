// Row primitives of 32-bit surfaces: copying a box of pixels, filling a run with one value,
// laying an opaque colour through coverage bytes. Each picks the fastest form the processor has.
#pragma once

#include <pixman.h>

#include <cstddef>
#include <cstdint>

namespace vcl::win32 {

// Copies a box of 32-bit pixels from (sx, sy) of `src` to `dstBox` of `dst` (two distinct
// images whose pixels are both 32-bit; the caller has checked both boxes lie inside).
void CopyRows(pixman_image_t* src, int sx, int sy, pixman_image_t* dst, const pixman_box32_t& dstBox);

// `count` copies of one pixel value.
void FillRun(std::uint32_t* row, std::uint32_t pixel, std::size_t count);

// A row of `count` pixels `d` under coverage bytes `m`, in the opaque `ink`: pixman's OVER of a
// solid colour through an 8-bit mask, byte for byte (the fourth byte too).
void BlendRow(std::uint32_t ink, const std::uint8_t* m, std::uint32_t* d, int count);

}  // namespace vcl::win32
