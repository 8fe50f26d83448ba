// The BMP file format: writing 24-bit bottom-up files; reading indexed, 16-, 24- and 32-bit ones
// (the run-length encoded ones in BmpRle.cpp).
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "graphics/ImageFiles.h"
#include "vcl/Graphics.h"

namespace vcl::graphics {

namespace {

// Translates between BMP bytes and PixelImage. EncodeBmp writes a single layout with a 54-byte
// header; DecodeBmp validates the header, bit masks and colour table in file order, moving
// headersEnd past each part so that the pixel offset can be checked against it. Run-length data
// then goes to DecodeBmpRle, while other layouts are unpacked here into a local picture. Sizes are
// computed in 64 bits and compared with the data before pixels are read.
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;
// 96 / 0.0254 is 3779.5, rounded up.
constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 dpi

// Low byte first whatever the host's byte order. No bounds check: the caller provides the room.
void Put16(Bytes& out, std::size_t at, std::uint32_t v) {
  out[at] = static_cast<std::uint8_t>(v);
  out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(Bytes& out, std::size_t at, std::uint32_t v) {
  Put16(out, at, v & 0xFFFFu);
  Put16(out, at + 2, v >> 16);
}

// Reads without a bounds check, so callers compare the offset with the data size first.
std::uint32_t Get16(const Bytes& in, std::size_t at) {
  return static_cast<std::uint32_t>(in[at]) | (static_cast<std::uint32_t>(in[at + 1]) << 8);
}

std::uint32_t Get32(const Bytes& in, std::size_t at) { return Get16(in, at) | (Get16(in, at + 2) << 16); }

// Height needs the sign: 0xFFFFFFFE reads as -2, two rows stored top first.
std::int32_t GetSigned32(const Bytes& in, std::size_t at) { return static_cast<std::int32_t>(Get32(in, at)); }

// One colour of a 16-bit pixel: where its bits are, brought to 0..255.
struct Channel {
  // `max` is the channel's largest value once shifted down; 0 marks an empty mask. The mask 0x03E0
  // gives shift 5 and max 31.
  std::uint32_t mask = 0, shift = 0, max = 0;
  static Channel Of(std::uint32_t mask) {
    Channel c;
    c.mask = mask & 0xFFFFu;
    // Without this return the loop below would never find a set bit.
    if (c.mask == 0) return c;
    while (((c.mask >> c.shift) & 1u) == 0) ++c.shift;
    c.max = c.mask >> c.shift;
    return c;
  }
  // True for an unbroken run of ones, where max + 1 is a power of two. Mask 0x0500 gives max 5,
  // and 5 & 6 is 4, so it is refused.
  bool Contiguous() const { return max != 0 && (max & (max + 1)) == 0; }
  // Scales with rounding: 16 of 31 becomes (4080 + 15) / 31 = 132. An empty mask would divide by
  // zero, so masks from a file must pass Contiguous first.
  std::uint32_t Of16(std::uint32_t pixel) const { return (((pixel & mask) >> shift) * 255 + max / 2) / max; }
};

}  // namespace

Bytes EncodeBmp(const PixelImage& image) {
  const auto width = static_cast<std::uint64_t>(image.Width);
  const auto height = static_cast<std::uint64_t>(image.Height);
  // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, stored as 16.
  const std::uint64_t rowSize = (width * 3 + 3) & ~std::uint64_t{3};
  const std::uint64_t imageSize = rowSize * height;
  const std::uint64_t fileSize = kFileHeaderSize + kInfoHeaderSize + imageSize;
  // The header's size field has 32 bits.
  if (fileSize > std::numeric_limits<std::uint32_t>::max())
    throw EInvalidGraphic("Bitmap is too large for a BMP file");

  // The zero fill also supplies the row padding and the header fields not set below.
  Bytes out(static_cast<std::size_t>(fileSize), 0);
  out[0] = 'B';
  out[1] = 'M';
  Put32(out, 2, static_cast<std::uint32_t>(fileSize));
  Put32(out, 10, kFileHeaderSize + kInfoHeaderSize);
  Put32(out, 14, kInfoHeaderSize);
  Put32(out, 18, static_cast<std::uint32_t>(image.Width));
  Put32(out, 22, static_cast<std::uint32_t>(image.Height));  // positive: bottom row first
  Put16(out, 26, 1);                                         // planes
  Put16(out, 28, 24);                                        // bits per pixel
  Put32(out, 30, kBiRgb);
  Put32(out, 34, static_cast<std::uint32_t>(imageSize));
  Put32(out, 38, kPixelsPerMetre);
  Put32(out, 42, kPixelsPerMetre);

  for (std::uint64_t y = 0; y < height; ++y) {
    // Computed afresh for each row, which skips the padding. The top row goes last: with height 2
    // and rows of 4 bytes it starts at 58.
    std::size_t at = static_cast<std::size_t>(kFileHeaderSize + kInfoHeaderSize + (height - 1 - y) * rowSize);
    const std::uint32_t* row = image.Pixels.data() + y * width;
    for (std::uint64_t x = 0; x < width; ++x) {
      const std::uint32_t p = row[x];  // 0x00BBGGRR; the file stores blue, green, red
      out[at++] = static_cast<std::uint8_t>(p >> 16);
      out[at++] = static_cast<std::uint8_t>(p >> 8);
      out[at++] = static_cast<std::uint8_t>(p);
    }
  }
  return out;
}

bool DecodeBmp(const Bytes& data, PixelImage& image) {
  const std::uint64_t size = data.size();
  // With 54 bytes present, the fixed header fields read below are in range, the last ending at
  // byte 49.
  if (size < kFileHeaderSize + kInfoHeaderSize || data[0] != 'B' || data[1] != 'M') return false;
  const std::uint32_t pixelOffset = Get32(data, 10);
  const std::uint32_t headerSize = Get32(data, 14);
  // BITMAPINFOHEADER and its V2..V5 extensions; the old core header has no room for 32 bits.
  if (headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 && headerSize != 124)
    return false;
  if (kFileHeaderSize + std::uint64_t{headerSize} > size) return false;

  const std::int32_t width = GetSigned32(data, 18);
  const std::int32_t height = GetSigned32(data, 22);  // negative: top row first
  const std::uint32_t planes = Get16(data, 26);
  const std::uint32_t bitsPerPixel = Get16(data, 28);
  const std::uint32_t compression = Get32(data, 30);
  const bool indexed = bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8;
  if (planes != 1 || (!indexed && bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32))
    return false;
  if (width <= 0 || height == 0) return false;

  std::uint64_t headersEnd = kFileHeaderSize + std::uint64_t{headerSize};
  // These masks stand for 16-bit pixels without bit fields; the branch below replaces them with
  // the file's own.
  Channel red = Channel::Of(0x7C00u), green = Channel::Of(0x03E0u), blue = Channel::Of(0x001Fu);  // 5-5-5
  const bool runLength = compression == kBiRle8 || compression == kBiRle4;
  if (compression == kBiBitfields) {
    const std::size_t masks = kFileHeaderSize + kInfoHeaderSize;  // after or inside the header
    if (masks + 12 > size) return false;
    if (bitsPerPixel == 16) {
      red = Channel::Of(Get32(data, masks));
      green = Channel::Of(Get32(data, masks + 4));
      blue = Channel::Of(Get32(data, masks + 8));
      if (!red.Contiguous() || !green.Contiguous() || !blue.Contiguous()) return false;
    } else if (bitsPerPixel != 32 || Get32(data, masks) != 0x00FF0000u ||
               Get32(data, masks + 4) != 0x0000FF00u || Get32(data, masks + 8) != 0x000000FFu) {
      // Only the plain layout (blue in the low byte) that 32-bit writers use with bit fields.
      return false;
    }
    // Longer headers already contain the masks, so only the 40-byte one grows by three 4-byte
    // masks.
    if (headerSize == kInfoHeaderSize) headersEnd += 12;
  } else if (runLength) {
    // Run-length pictures are stored bottom-up only, 8 bits for RLE8 and 4 for RLE4.
    if (bitsPerPixel != (compression == kBiRle8 ? 8u : 4u) || height < 0) return false;
  } else if (compression != kBiRgb) {
    return false;
  }
  // The colour table of an indexed bitmap follows the header: blue, green, red, unused.
  std::vector<std::uint32_t> palette;
  if (indexed) {
    const std::uint32_t used = Get32(data, 46);
    // Zero means a full table, and a larger count than the index can address is cut to that: 4
    // bits with 0 gives 16 entries, 8 bits with 300 gives 256.
    const std::uint64_t count = used == 0 || used > (1u << bitsPerPixel) ? (1u << bitsPerPixel) : used;
    if (headersEnd + count * 4 > size) return false;
    for (std::uint64_t i = 0; i < count; ++i) {
      const std::size_t at = static_cast<std::size_t>(headersEnd + i * 4);
      palette.push_back(static_cast<std::uint32_t>(data[at + 2]) |
                        (static_cast<std::uint32_t>(data[at + 1]) << 8) |
                        (static_cast<std::uint32_t>(data[at]) << 16));
    }
    headersEnd += count * 4;
  }

  if (runLength) {
    // Packed rows have no fixed length, so this path leaves before the row size check, and
    // DecodeBmpRle watches the end of the data itself. Height is positive by now.
    if (pixelOffset < headersEnd || pixelOffset > size) return false;
    return DecodeBmpRle(data, pixelOffset, width, height, bitsPerPixel, palette, image);
  }
  const bool topDown = height < 0;
  // Negated in 64 bits because the lowest 32-bit height has no positive counterpart in 32 bits;
  // its 2147483648 rows are refused below.
  const std::uint64_t rows = topDown ? std::uint64_t{0} - static_cast<std::uint64_t>(Int64{height})
                                     : static_cast<std::uint64_t>(height);
  if (rows > static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) return false;
  // Whole 32-bit words per row: 9 pixels of 4 bits are 36 bits, so two words or 8 bytes.
  const std::uint64_t rowSize = ((static_cast<std::uint64_t>(width) * bitsPerPixel + 31) / 32) * 4;
  if (pixelOffset < headersEnd || pixelOffset > size) return false;
  const std::uint64_t available = size - pixelOffset;
  // Dividing avoids an overflowing product, and rowSize is at least 4 here. Passing also limits
  // the allocation below to eight pixels per byte present.
  if (rowSize > available || rows > available / rowSize) return false;  // truncated

  PixelImage decoded;
  decoded.Width = width;
  decoded.Height = static_cast<Integer>(rows);
  decoded.Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows));
  const std::uint64_t bytesPerPixel = bitsPerPixel / 8;
  for (std::uint64_t y = 0; y < rows; ++y) {
    const std::uint64_t fileRow = topDown ? y : rows - 1 - y;
    std::size_t at = static_cast<std::size_t>(pixelOffset + fileRow * rowSize);
    std::uint32_t* row = decoded.Pixels.data() + y * static_cast<std::uint64_t>(width);
    if (indexed) {
      // Pixels packed from the high bits of each byte; an index past the table is black.
      const std::uint32_t mask = (1u << bitsPerPixel) - 1;
      for (std::int32_t x = 0; x < width; ++x) {
        const std::uint64_t bit = static_cast<std::uint64_t>(x) * bitsPerPixel;
        const std::uint32_t byte = data[at + static_cast<std::size_t>(bit / 8)];
        // For 4 bits, x = 2 starts at bit 8 and shifts byte 1 down by 4, taking its high half; x =
        // 3 shifts by 0 and takes the low half.
        const std::uint32_t index = (byte >> (8 - bitsPerPixel - bit % 8)) & mask;
        row[x] = index < palette.size() ? palette[index] : 0;
      }
      continue;
    }
    if (bitsPerPixel == 16) {
      for (std::int32_t x = 0; x < width; ++x, at += 2) {
        const std::uint32_t p = Get16(data, at);
        row[x] = red.Of16(p) | (green.Of16(p) << 8) | (blue.Of16(p) << 16);
      }
      continue;
    }
    // Steps 3 or 4 bytes; the fourth byte of a 32-bit pixel is ignored.
    for (std::int32_t x = 0; x < width; ++x, at += bytesPerPixel) {
      row[x] = static_cast<std::uint32_t>(data[at + 2]) | (static_cast<std::uint32_t>(data[at + 1]) << 8) |
               (static_cast<std::uint32_t>(data[at]) << 16);
    }
  }
  // Assigned only now, so a refused file leaves the caller's image as it was.
  image = std::move(decoded);
  return true;
}

}  // namespace vcl::graphics
