// The PNG file format, written through libpng's simplified interface: it reports errors in
// its result instead of a longjmp through our frames.
#include <png.h>

#include "graphics/ImageFiles.h"
#include "vcl/Graphics.h"

namespace vcl::graphics {

Bytes EncodePng(const PixelImage& image) {
  // 8-bit RGB rows, top row first: the byte order of 0x00BBGGRR read as R, G, B.
  Bytes rgb(image.Pixels.size() * 3);
  for (std::size_t i = 0; i < image.Pixels.size(); ++i) {
    const std::uint32_t p = image.Pixels[i];
    rgb[i * 3] = static_cast<std::uint8_t>(p);
    rgb[i * 3 + 1] = static_cast<std::uint8_t>(p >> 8);
    rgb[i * 3 + 2] = static_cast<std::uint8_t>(p >> 16);
  }

  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.Width);
  png.height = static_cast<png_uint_32>(image.Height);
  png.format = PNG_FORMAT_RGB;
  // Room for the worst case, so the image is compressed once.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  Bytes out(size);
  if (png_image_write_to_memory(&png, out.data(), &size, 0, rgb.data(), 0, nullptr) == 0)
    throw EInvalidGraphic(String("Cannot encode PNG: ") + png.message);
  out.resize(size);
  png_image_free(&png);
  return out;
}

}  // namespace vcl::graphics
