// Palette bitmaps: 4-bit device-independent bitmaps as a bitmap resource stores them.
#include "packages/ByteReader.h"

namespace vcl {

namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBiRgb = 0;
// Bounding both sides keeps the pixel count to at most 65536, so the Integer arithmetic on sizes
// and indices below cannot overflow.
constexpr Integer kMaxSide = 256;

}  // namespace

TPaletteBitmap ParsePaletteBitmap(const std::vector<Byte>& data) {
  packages::ByteReader in(data.data(), data.size(), "palette bitmap");
  const auto headerSize = in.U32("header size");
  if (headerSize != kInfoHeaderSize) in.Fail("unsupported header size " + std::to_string(headerSize));
  // Width and height are signed in the header; the sign of the height carries the row order.
  const auto width = static_cast<std::int32_t>(in.U32("width"));
  const auto rawHeight = static_cast<std::int32_t>(in.U32("height"));
  // Fields whose result is dropped are still read, to move the cursor to the next one.
  in.U16("planes");
  const auto bits = in.U16("bits per pixel");
  const auto compression = in.U32("compression");
  in.U32("image size");
  in.U32("horizontal resolution");
  in.U32("vertical resolution");
  const auto colorsUsed = in.U32("colours used");
  in.U32("important colours");

  // A negative height stores the top row first; the most negative value has no positive.
  const bool topDown = rawHeight < 0;
  if (rawHeight == INT32_MIN) in.Fail("bad height");
  const Integer height = topDown ? -rawHeight : rawHeight;
  if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide)
    in.Fail("size " + std::to_string(width) + " x " + std::to_string(rawHeight) +
            " is not 1 to 256 pixels a side");
  if (bits != 4) in.Fail("unsupported depth: " + std::to_string(bits) + " bits per pixel (4 expected)");
  if (compression != kBiRgb) in.Fail("compressed bitmaps are not supported");
  if (colorsUsed > 16) in.Fail(std::to_string(colorsUsed) + " colours do not fit 4 bits per pixel");

  TPaletteBitmap b;
  b.Width = width;
  b.Height = height;
  b.BitsPerPixel = bits;
  // A count of zero stands for the full table of 16 colours.
  const unsigned colors = colorsUsed == 0 ? 16 : colorsUsed;
  for (unsigned i = 0; i < colors; ++i) {
    const Integer blue = in.U8("colour table");
    const Integer green = in.U8("colour table");
    const Integer red = in.U8("colour table");
    in.U8("colour table");
    // Entries are stored blue, green, red and an ignored byte, and packed with red lowest: blue
    // 0x10, green 0x20, red 0x30 become 0x102030.
    b.Colors.push_back(red | (green << 8) | (blue << 16));
  }

  // Rows are padded to whole 4-byte units: 9 pixels need 36 bits, (36 + 31) / 32 = 2 units, so 8
  // bytes.
  const auto rowBytes = static_cast<std::size_t>(((width * 4 + 31) / 32) * 4);
  b.Indices.assign(static_cast<std::size_t>(width * height), 0);
  for (Integer row = 0; row < height; ++row) {
    const String bytes = in.Text(rowBytes, "pixels");
    // Indices always run from the top row down. In a bottom-up bitmap of height 3, stored row 0
    // lands at y = 2.
    const Integer y = topDown ? row : height - 1 - row;
    for (Integer x = 0; x < width; ++x) {
      const auto byte = static_cast<Byte>(bytes[static_cast<std::size_t>(x / 2)]);
      // Two pixels share a byte, the left one in the high half: x = 5 is the low half of byte 2.
      const Byte index = (x % 2 == 0) ? (byte >> 4) : (byte & 0x0F);
      // Ensures each stored index has an entry in Colors, which may hold fewer than 16.
      if (index >= colors)
        in.Fail("pixel " + std::to_string(x) + "," + std::to_string(y) + " uses colour " +
                std::to_string(index) + " of " + std::to_string(colors));
      b.Indices[static_cast<std::size_t>(y * width + x)] = index;
    }
  }
  in.ExpectEnd();
  return b;
}

}  // namespace vcl
