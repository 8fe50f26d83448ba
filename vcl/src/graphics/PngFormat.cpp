// The PNG file format, written through libpng's simplified interface: it reports errors in
// its result instead of a longjmp through our frames.
#include <png.h>

#include <algorithm>
#include <iterator>
#include <utility>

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

bool IsPng(const Bytes& data) {
  static const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return data.size() >= 8 && std::equal(std::begin(signature), std::end(signature), data.begin());
}

bool DecodePng(const Bytes& data, PixelImage& image, std::vector<bool>* transparent) {
  if (!IsPng(data)) return false;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&png, data.data(), data.size()) == 0) return false;
  png.format = PNG_FORMAT_RGBA;
  // The size comes from the file: a picture larger than a window surface is refused before any
  // memory is taken for it.
  const auto side = static_cast<png_uint_32>(kMaxSurfaceSide);
  if (png.width == 0 || png.height == 0 || png.width > side || png.height > side) {
    png_image_free(&png);
    return false;
  }
  Bytes rgba(PNG_IMAGE_SIZE(png));
  if (png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr) == 0) {
    png_image_free(&png);
    return false;
  }
  PixelImage decoded;
  decoded.Width = static_cast<Integer>(png.width);
  decoded.Height = static_cast<Integer>(png.height);
  const std::size_t count = static_cast<std::size_t>(png.width) * png.height;
  decoded.Pixels.resize(count);
  std::vector<bool> clear(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* p = rgba.data() + i * 4;
    decoded.Pixels[i] = p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16);
    clear[i] = p[3] < 128;
  }
  image = std::move(decoded);
  if (transparent != nullptr) *transparent = std::move(clear);
  return true;
}

}  // namespace vcl::graphics
