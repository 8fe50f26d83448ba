// BMPs other programs write: run-length encoded 8- and 4-bit ones and 16-bit ones (5-5-5, and
// bit fields), decoded to their pixels, kept byte for byte in form-file data, and refused when
// they are inconsistent or claim a size nothing bounds.
#include <gtest/gtest.h>
#include <vcl/Graphics.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vcl {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put32(Bytes& b, size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A BMP file: headers, then `extra` (a colour table or bit fields), then `pixels`.
String Bmp(std::int32_t width, std::int32_t height, std::uint16_t bits, std::uint32_t compression,
           const Bytes& extra, const Bytes& pixels, std::uint32_t colours = 0) {
  Bytes b(54, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<std::uint32_t>(54 + extra.size() + pixels.size()));
  Put32(b, 10, static_cast<std::uint32_t>(54 + extra.size()));
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<std::uint32_t>(width));
  Put32(b, 22, static_cast<std::uint32_t>(height));
  b[26] = 1;
  b[28] = static_cast<std::uint8_t>(bits);
  Put32(b, 30, compression);
  Put32(b, 34, static_cast<std::uint32_t>(pixels.size()));
  Put32(b, 46, colours);
  b.insert(b.end(), extra.begin(), extra.end());
  b.insert(b.end(), pixels.begin(), pixels.end());
  return String(b.begin(), b.end());
}

// Black, red, lime, blue: blue, green, red, unused each.
const Bytes kPalette = {0, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};

std::vector<std::vector<TColor>> PixelsOf(TBitmap& bitmap) {
  std::vector<std::vector<TColor>> rows(static_cast<size_t>(bitmap.GetHeight()));
  for (Integer y = 0; y < bitmap.GetHeight(); ++y)
    for (Integer x = 0; x < bitmap.GetWidth(); ++x)
      rows[static_cast<size_t>(y)].push_back(bitmap.GetPixel(x, y));
  return rows;
}

TEST(GraphicsBmpEncodings, RunLengthAnd16BitFilesDecodeToTheirPixels) {
  const TColor k = clBlack, r = clRed, g = clLime, b = clBlue;
  const struct {
    const char* name;
    String file;
    std::vector<std::vector<TColor>> rows;  // top row first
  } cases[] = {
      // Bottom row: a run of three red, end of line (the fourth left at the first colour). Then
      // indices as they are (lime, blue, red, padded), a run of one lime, end of line. Then a
      // jump one right, one blue, end of picture.
      {"RLE8",
       Bmp(4, 3, 8, 1, kPalette, {3, 1, 0, 0, 0, 3, 2, 3, 1, 0, 1, 2, 0, 0, 0, 2, 1, 0, 1, 3, 0, 1}, 4),
       {{k, b, k, k}, {g, b, r, g}, {r, r, r, k}}},
      // A run of four taking turns (red, lime), end of line; three indices as they are (blue,
      // red, lime), a run of one blue, end of picture.
      {"RLE4",
       Bmp(4, 2, 4, 2, kPalette, {4, 0x12, 0, 0, 0, 3, 0x31, 0x20, 1, 0x30, 0, 1}, 4),
       {{b, r, g, b}, {r, g, r, g}}},
      // 5-5-5: red, lime; rows of four bytes.
      {"16-bit", Bmp(2, 1, 16, 0, {}, {0x00, 0x7C, 0xE0, 0x03}), {{r, g}}},
      // 5-6-5 bit fields: red, blue, lime, and a grey of the middle of each range.
      {"16-bit fields",
       Bmp(4, 1, 16, 3, {0, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0},
           {0x00, 0xF8, 0x1F, 0x00, 0xE0, 0x07, 0x10, 0x84}),
       {{r, b, g, static_cast<TColor>(0x848284)}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap bitmap;
    bitmap.LoadFromBytes(c.file);
    EXPECT_EQ(PixelsOf(bitmap), c.rows);
    // In a form file's data (its size first) the bytes read come back as they were.
    const std::uint32_t size = static_cast<std::uint32_t>(c.file.size());
    String data(4, '\0');
    for (int i = 0; i < 4; ++i) data[static_cast<size_t>(i)] = static_cast<char>(size >> (8 * i));
    data += c.file;
    TBitmap glyph;
    glyph.SetData(data);
    EXPECT_EQ(glyph.GetData(), data);
  }
}

TEST(GraphicsBmpEncodings, InconsistentOrUnboundedFilesAreRefused) {
  const struct {
    const char* name;
    String file;
  } cases[] = {
      {"wider than a surface", Bmp(kMaxSurfaceSide + 1, 1, 8, 1, kPalette, {0, 1}, 4)},
      {"taller than a surface", Bmp(1, kMaxSurfaceSide + 1, 4, 2, kPalette, {0, 1}, 4)},
      {"top-down run-length", Bmp(2, -2, 8, 1, kPalette, {2, 1, 0, 1}, 4)},
      {"RLE8 of 4 bits", Bmp(2, 2, 4, 1, kPalette, {2, 1, 0, 1}, 4)},
      {"indices past the end", Bmp(4, 1, 8, 1, kPalette, {0, 4, 1, 2}, 4)},
      {"a jump cut short", Bmp(4, 1, 8, 1, kPalette, {0, 2, 1}, 4)},
      {"bit fields with a gap",
       Bmp(1, 1, 16, 3, {0x0F, 0xF0, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0}, {0, 0, 0, 0})},
      {"16-bit pixels cut short", Bmp(4, 1, 16, 0, {}, {0, 0, 0, 0})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap bitmap;
    bitmap.SetSize(2, 2);
    try {
      bitmap.LoadFromBytes(c.file);
      ADD_FAILURE() << "no exception";
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message(), "Bitmap image is not valid");
    }
    EXPECT_EQ(bitmap.GetWidth(), 2);
  }
}

}  // namespace
}  // namespace vcl
