// A bitmap's bytes in memory and in form files: loading BMP or PNG bytes, and Glyph.Data (a
// 4-byte size, then a BMP file) read and given back unchanged while the pixels are.
#include <cstring>

#include "graphics/ImageFiles.h"
#include "vcl/Graphics.h"

namespace vcl {

namespace graphics {

namespace {

// Moves a bitmap's pixels between the GDI and byte strings. SetData checks the size prefix, hands
// the rest to LoadFromBytes, then keeps both the string and the pixels read back. GetData compares
// the current pixels with the kept ones and either returns the kept string or encodes a new BMP.
Bytes ToBytes(const String& s) { return Bytes(s.begin(), s.end()); }

// Little-endian, so bytes 36 01 00 00 (hex) give 310. Each char goes through uint8_t first, or a
// signed one from 0x80 up would smear ones over the higher bytes. The caller makes sure of four
// bytes.
std::uint32_t SizePrefix(const String& data) {
  return static_cast<std::uint8_t>(data[0]) |
         (static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[1])) << 8) |
         (static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[2])) << 16) |
         (static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[3])) << 24);
}

// The prefix counts the file alone, not its own four bytes, which is what SetData checks.
String WithSizePrefix(const Bytes& file) {
  String out(4, '\0');
  const auto size = static_cast<std::uint32_t>(file.size());
  for (int i = 0; i < 4; ++i) out[static_cast<size_t>(i)] = static_cast<char>((size >> (8 * i)) & 0xFF);
  out.append(file.begin(), file.end());
  return out;
}

}  // namespace

const TPropList* BitmapProps() {
  static const TPropList list = [] {
    TPropInfo data = StrProp("Data", 0, &TBitmap::GetData, &TBitmap::SetData);
    data.Type = TypeInfoBinary();
    // An empty bitmap gives empty data, so it is not stored.
    data.StoredWhen([](TObject* o) { return !static_cast<TBitmap*>(o)->GetData().empty(); });
    return MakePropList(nullptr, {data});
  }();
  return &list;
}

std::vector<std::uint32_t> CurrentPixels(const TBitmap& bitmap) {
  if (bitmap.Empty()) return {};
  return ReadPixels(const_cast<TBitmap&>(bitmap)).Pixels;
}

}  // namespace graphics

void TBitmap::LoadFromBytes(const String& bytes) {
  const graphics::Bytes data = graphics::ToBytes(bytes);
  graphics::PixelImage image;
  std::vector<bool> transparent;
  // DecodeBmp fills `image` only on success, so the PNG attempt starts from an untouched one.
  if (!graphics::DecodeBmp(data, image) && !graphics::DecodePng(data, image, &transparent))
    throw EInvalidGraphic("Bitmap image is not valid");
  Adopt(graphics::CreateBitmapFromPixels(image), image.Width, image.Height);
  // Must follow Adopt, which clears FTransparent.
  FTransparent = std::move(transparent);
}

std::vector<TColor> TBitmap::GetPixels() const {
  if (Empty()) return {};
  const graphics::PixelImage image = graphics::ReadPixels(const_cast<TBitmap&>(*this));
  return std::vector<TColor>(image.Pixels.begin(), image.Pixels.end());
}

bool TBitmap::IsTransparentAt(Integer x, Integer y) const {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return true;
  if (FTransparent.empty()) return false;
  // One entry per pixel, row by row: x 3, y 2 at width 10 is entry 23.
  return FTransparent[static_cast<size_t>(y) * static_cast<size_t>(FWidth) + static_cast<size_t>(x)];
}

String TBitmap::GetData() const {
  if (Empty()) return {};
  const std::vector<std::uint32_t> pixels = graphics::CurrentPixels(*this);
  if (!FKeptData.empty() && pixels == FKeptPixels) return FKeptData;
  return graphics::WithSizePrefix(graphics::EncodeBmp(graphics::ReadPixels(const_cast<TBitmap&>(*this))));
}

void TBitmap::SetData(const String& data) {
  if (data.empty()) {
    Adopt(nullptr, 0, 0);
    FKeptData.clear();
    FKeptPixels.clear();
    return;
  }
  // The size first, then the file; a size that does not match is refused rather than guessed.
  if (data.size() < 4 || graphics::SizePrefix(data) != data.size() - 4)
    throw EInvalidGraphic("Bitmap data is not valid");
  // Throws on bad bytes before the kept pair changes.
  LoadFromBytes(data.substr(4));
  FKeptData = data;
  FKeptPixels = graphics::CurrentPixels(*this);
}

}  // namespace vcl
