// Bitmap pixels as plain 0x00BBGGRR values, through the GDI's pixel storage.
#include "graphics/BitmapPixels.h"

#include <pixman.h>

#include "platform/Platform.h"

namespace vcl::graphics {

namespace {

// Converts between the GDI's pixel storage and 0x00BBGGRR values. ReadPixels sizes the result,
// lets ReadImage copy whole rows from the pixman image, and falls back to the canvas pixel by
// pixel when that returns false; CreateBitmapFromPixels goes the other way. The swap serves both
// directions because it undoes itself: 0x112233 becomes 0x332211 and back.
constexpr std::uint32_t SwapRedBlue(std::uint32_t p) {
  return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
}

// Reads an image of a layout we know; false for any other.
bool ReadImage(pixman_image_t* image, PixelImage& out) {
  const pixman_format_code_t format = pixman_image_get_format(image);
  // Pixman names channels from the high bits down, so r8g8b8 has red in bits 16 to 23 and needs
  // the swap, while b8g8r8 already matches.
  const bool rgbOrder = format == PIXMAN_x8r8g8b8 || format == PIXMAN_a8r8g8b8;
  const bool bgrOrder = format == PIXMAN_x8b8g8r8 || format == PIXMAN_a8b8g8r8;
  if (!rgbOrder && !bgrOrder) return false;
  // The output was sized from the bitmap, so an image of another size would put the loops below
  // out of bounds.
  if (pixman_image_get_width(image) != out.Width || pixman_image_get_height(image) != out.Height)
    return false;
  const auto* base = reinterpret_cast<const std::uint8_t*>(pixman_image_get_data(image));
  const auto stride = static_cast<std::size_t>(pixman_image_get_stride(image));
  for (Integer y = 0; y < out.Height; ++y) {
    // The stride is in bytes and may exceed four times the width, hence the step on a byte
    // pointer.
    const auto* row = reinterpret_cast<const std::uint32_t*>(base + static_cast<std::size_t>(y) * stride);
    std::uint32_t* dst =
        out.Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.Width);
    for (Integer x = 0; x < out.Width; ++x) {
      const std::uint32_t p = row[x];
      // Clears the alpha or unused byte, so equal colours compare equal.
      dst[x] = (rgbOrder ? SwapRedBlue(p) : p) & 0xFFFFFFu;
    }
  }
  return true;
}

}  // namespace

PixelImage ReadPixels(TBitmap& bitmap) {
  PixelImage out;
  if (bitmap.Empty()) return out;
  out.Width = bitmap.GetWidth();
  out.Height = bitmap.GetHeight();
  out.Pixels.assign(static_cast<std::size_t>(out.Width) * static_cast<std::size_t>(out.Height), 0);
  pixman_image_t* image = win32::BitmapImage(bitmap.GetHandle());
  if (image != nullptr && ReadImage(image, out)) return out;
  // Slow but independent of the storage layout.
  TCanvas* canvas = bitmap.GetCanvas();
  for (Integer y = 0; y < out.Height; ++y) {
    for (Integer x = 0; x < out.Width; ++x) {
      out.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.Width) +
                 static_cast<std::size_t>(x)] =
          static_cast<std::uint32_t>(canvas->GetPixel(x, y)) & 0xFFFFFFu;
    }
  }
  return out;
}

HBITMAP CreateBitmapFromPixels(const PixelImage& image) {
  // CreateBitmap takes 32-bit x8r8g8b8 rows, top row first.
  std::vector<std::uint32_t> bits(image.Pixels.size());
  // `bits` has as many entries as Pixels, which must therefore number Width times Height.
  for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = SwapRedBlue(image.Pixels[i] & 0xFFFFFFu);
  HBITMAP handle = CreateBitmap(image.Width, image.Height, 1, 32, bits.data());
  if (handle == nullptr) throw EOutOfResources("Out of system resources");
  return handle;
}

}  // namespace vcl::graphics
