// The run-length encoded BMPs (RLE8 and RLE4): runs of one index (RLE4: two alternating), runs
// of indices as they are, ends of lines, a jump ahead, the end of the picture. Pixels no run
// reaches show the first colour of the table.
#include <utility>

#include "graphics/ImageFiles.h"

namespace vcl::graphics {

bool DecodeBmpRle(const Bytes& data, std::size_t at, Integer width, Integer height, unsigned bits,
                  const std::vector<std::uint32_t>& palette, PixelImage& image) {
  if ((bits != 4 && bits != 8) || width <= 0 || height <= 0) return false;
  // Nothing bounds a run-length picture's size but its header: no more than a window surface.
  if (width > kMaxSurfaceSide || height > kMaxSurfaceSide) return false;
  PixelImage decoded;
  decoded.Width = width;
  decoded.Height = height;
  const std::uint32_t background = palette.empty() ? 0 : palette[0];
  decoded.Pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background);
  auto colour = [&](std::uint32_t index) { return index < palette.size() ? palette[index] : 0u; };
  Integer x = 0, y = 0;  // y counts from the bottom row, as the file stores them
  auto put = [&](std::uint32_t index) {
    if (x < width && y < height) {
      const auto row = static_cast<std::size_t>(height - 1 - y);
      decoded.Pixels[row * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = colour(index);
    }
    ++x;
  };
  const std::size_t size = data.size();
  while (at + 2 <= size && y < height) {
    const std::uint32_t count = data[at], value = data[at + 1];
    at += 2;
    if (count > 0) {  // a run: one index, or (RLE4) two taking turns
      for (std::uint32_t i = 0; i < count; ++i)
        put(bits == 8 ? value : (i % 2 == 0 ? value >> 4 : value & 0x0Fu));
      continue;
    }
    if (value == 0) {  // end of the line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of the picture
      break;
    } else if (value == 2) {  // a jump right and up
      if (at + 2 > size) return false;
      x += data[at];
      y += data[at + 1];
      at += 2;
    } else {  // `value` indices as they are, padded to a 16-bit boundary
      const std::size_t bytes = bits == 8 ? value : (value + 1) / 2;
      if (at + bytes > size) return false;
      for (std::uint32_t i = 0; i < value; ++i) {
        const std::uint32_t byte = data[at + (bits == 8 ? i : i / 2)];
        put(bits == 8 ? byte : (i % 2 == 0 ? byte >> 4 : byte & 0x0Fu));
      }
      at += bytes + (bytes % 2);
    }
  }
  image = std::move(decoded);
  return true;
}

}  // namespace vcl::graphics
