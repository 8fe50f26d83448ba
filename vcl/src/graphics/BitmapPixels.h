// Moving a bitmap's pixels in and out as plain 0x00BBGGRR values, for the file formats.
#pragma once

#include <cstdint>
#include <vector>

#include "vcl/Graphics.h"

namespace vcl::graphics {

struct PixelImage {
  Integer Width = 0, Height = 0;
  std::vector<std::uint32_t> Pixels;  // 0x00BBGGRR, row by row, top row first
};

// The pixels of `bitmap`, read straight from the GDI's storage, or through its canvas for a
// storage layout this code does not know.
PixelImage ReadPixels(TBitmap& bitmap);

// A new bitmap (owned by the caller) holding `image`; raises EOutOfResources when the GDI
// cannot make one. `image` must not be empty.
HBITMAP CreateBitmapFromPixels(const PixelImage& image);

}  // namespace vcl::graphics
