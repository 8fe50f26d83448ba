// Bitmap creation and the pixel accessor used by the graphics layer.
#include "gdi/GdiBitmap.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace vcl::win32 {
namespace {

// Refuse sizes that could not be allocated sensibly (1 GiB of pixels) instead of letting the
// allocator fail, which a sanitizer build turns into an abort.
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 28;
constexpr Integer kMaxSide = 1 << 16;

HBITMAP MakeBitmap(Integer width, Integer height, const void* bits) {
  if (width <= 0 || height <= 0) {
    // A 0 x 0 bitmap: a valid handle that can be selected and measured, and draws nothing.
    return AddObject(std::make_unique<Bitmap>(nullptr, 0, 0));
  }
  if (width > kMaxSide || height > kMaxSide || std::int64_t{width} * height > kMaxPixels) return nullptr;
  // pixman allocates zeroed memory itself: black, as a new bitmap must be.
  pixman_image_t* image = pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, nullptr, 0);
  if (image == nullptr) return nullptr;
  if (bits != nullptr) {
    auto* dst = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(image));
    int stride = pixman_image_get_stride(image);
    auto* src = static_cast<const std::uint8_t*>(bits);
    std::size_t row = static_cast<std::size_t>(width) * 4;
    for (Integer y = 0; y < height; ++y) std::memcpy(dst + std::size_t(y) * stride, src + y * row, row);
  }
  return AddObject(std::make_unique<Bitmap>(image, width, height));
}

}  // namespace

Bitmap::Bitmap(pixman_image_t* img, Integer w, Integer h)
    : GdiObject(kKind), image(img), width(w), height(h) {}

Bitmap::~Bitmap() {
  if (image != nullptr) pixman_image_unref(image);
}

BITMAP Bitmap::Describe() const {
  BITMAP bm;
  bm.bmWidth = width;
  bm.bmHeight = height;
  bm.bmWidthBytes = image != nullptr ? pixman_image_get_stride(image) : 0;
  bm.bmBits = image != nullptr ? pixman_image_get_data(image) : nullptr;
  return bm;
}

pixman_image_t* BitmapImage(HBITMAP bitmap) {
  Bitmap* bm = Find<Bitmap>(bitmap);
  return bm != nullptr ? bm->image : nullptr;
}

HBITMAP DefaultMemoryBitmap() {
  static HBITMAP stock = [] {
    pixman_image_t* image = pixman_image_create_bits(PIXMAN_x8r8g8b8, 1, 1, nullptr, 0);
    return AddObject(std::make_unique<Bitmap>(image, 1, 1), /*stock=*/true);
  }();
  return stock;
}

}  // namespace vcl::win32

namespace vcl {

using namespace win32;

// `dc` only names the device the bitmap is compatible with; every bitmap here is 32-bit.
HBITMAP CreateCompatibleBitmap(HDC dc, Integer width, Integer height) {
  RunFaultHook("CreateCompatibleBitmap");
  return MakeBitmap(width, height, nullptr);
}

HBITMAP CreateBitmap(Integer width, Integer height, UINT planes, UINT bitsPerPixel, const void* bits) {
  RunFaultHook("CreateBitmap");
  if (planes != 1 || bitsPerPixel != 32) return nullptr;
  return MakeBitmap(width, height, bits);
}

}  // namespace vcl
