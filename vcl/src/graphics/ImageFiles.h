// Picture file formats and the file access of TBitmap.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/BitmapPixels.h"

namespace vcl::graphics {

using Bytes = std::vector<std::uint8_t>;

// A 24-bit bottom-up BMP (BITMAPFILEHEADER + BITMAPINFOHEADER, rows padded to 4 bytes).
Bytes EncodeBmp(const PixelImage& image);
// Reads a 1-, 4-, 8-bit (indexed; 4 and 8 also run-length encoded), 16-bit (5-5-5, or bit fields),
// 24- or 32-bit BMP, bottom-up or top-down. False for any other file, for a truncated or
// inconsistent one, and for a run-length one larger than a window surface; `image` is then
// untouched.
bool DecodeBmp(const Bytes& data, PixelImage& image);
// The run-length encoded pixels from `at` (BmpRle.cpp): `bits` 8 or 4, bottom row first.
bool DecodeBmpRle(const Bytes& data, std::size_t at, Integer width, Integer height, unsigned bits,
                  const std::vector<std::uint32_t>& palette, PixelImage& image);

// Reads any PNG libpng reads; `transparent` (when given) gets, per pixel, whether it is less than
// half opaque. False for bytes that are not a PNG; `image` is then untouched.
bool DecodePng(const Bytes& data, PixelImage& image, std::vector<bool>* transparent);
bool IsPng(const Bytes& data);

// An 8-bit RGB PNG. Raises EInvalidGraphic when libpng refuses the image.
Bytes EncodePng(const PixelImage& image);

// Writes `data` to a new file beside `path` and renames it into place, so that `path` has
// either its old content or the new one, never a part. Raises EInvalidGraphic on failure,
// after removing the temporary file.
void WriteFileReplacing(const String& path, const Bytes& data);
// The whole content of a file; raises EInvalidGraphic when it cannot be read.
Bytes ReadFileBytes(const String& path);

}  // namespace vcl::graphics
