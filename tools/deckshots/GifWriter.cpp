/*
 * Turns equally sized frames into one looping GIF. BuildPalette first scans every pixel of all
 * frames and maps each colour to a palette entry, so the write loop only looks indexes up. Output
 * goes to a temporary file in the order the format needs: version, screen with the shared palette,
 * loop extension, then a delay block and pixel lines per frame. Errors are thrown, and GifCloser
 * cleans up until the file is closed.
 */
#include "GifWriter.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace deckshots {
namespace {

constexpr std::size_t kMaxColors = 256;

int Channel(std::uint32_t bgr, int shift) { return static_cast<int>((bgr >> shift) & 0xFF); }

// Squared distance is enough for comparing, so no root is taken; the largest value, 3 * 255 * 255
// = 195075, fits an int.
int Distance(std::uint32_t a, std::uint32_t b) {
  int dr = Channel(a, 0) - Channel(b, 0), dg = Channel(a, 8) - Channel(b, 8),
      db = Channel(a, 16) - Channel(b, 16);
  return dr * dr + dg * dg + db * db;
}

struct Palette {
  std::vector<std::uint32_t> colors;                     // 0x00BBGGRR
  std::unordered_map<std::uint32_t, GifByteType> index;  // every colour of the frames
};

Palette BuildPalette(const std::vector<GifFrame>& frames) {
  std::map<std::uint32_t, std::size_t> counts;
  for (const GifFrame& f : frames) {
    for (std::uint32_t px : f.image.Pixels) ++counts[px & 0xFFFFFF];
  }
  std::vector<std::pair<std::size_t, std::uint32_t>> byCount;
  for (auto [color, count] : counts) byCount.emplace_back(count, color);
  // Most frequent first; equal counts fall back to the larger colour value, so the same frames
  // give the same palette.
  std::sort(byCount.begin(), byCount.end(), std::greater<>());
  Palette p;
  for (std::size_t i = 0; i < byCount.size() && i < kMaxColors; ++i) p.colors.push_back(byCount[i].second);
  // A colour that made it into the palette finds itself at distance 0; the others get the nearest
  // entry, the earlier one on a tie.
  for (auto [color, count] : counts) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < p.colors.size(); ++i) {
      if (Distance(p.colors[i], color) < Distance(p.colors[best], color)) best = i;
    }
    p.index[color] = static_cast<GifByteType>(best);
  }
  // giflib wants a power of two entries.
  while (p.colors.size() < 2 || (p.colors.size() & (p.colors.size() - 1)) != 0) p.colors.push_back(0);
  return p;
}

// Closes a file given up half-way and removes it, so no partial GIF is left behind.
struct GifCloser {
  GifFileType* gif;
  std::string path;
  ~GifCloser() {
    // A null gif disarms the cleanup, either because the open failed or because WriteGif has
    // closed the file itself.
    if (gif == nullptr) return;
    EGifCloseFile(gif, nullptr);
    std::remove(path.c_str());
  }
};

void Check(int result, GifFileType* gif, const char* what) {
  if (result != GIF_OK)
    throw std::runtime_error(std::string("GIF: ") + what + ": " + GifErrorString(gif->Error));
}

void WriteLoopExtension(GifFileType* gif) {
  Check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE), gif, "loop extension");
  Check(EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0"), gif, "loop extension");
  // The last two bytes are the loop count; zero repeats without end.
  const unsigned char forever[3] = {1, 0, 0};
  Check(EGifPutExtensionBlock(gif, 3, forever), gif, "loop extension");
  Check(EGifPutExtensionTrailer(gif), gif, "loop extension");
}

}  // namespace

void WriteGif(const std::vector<GifFrame>& frames, const std::string& path) {
  if (frames.empty()) throw std::runtime_error("GIF: no frames for " + path);
  const int width = frames[0].image.Width, height = frames[0].image.Height;
  for (const GifFrame& f : frames) {
    if (f.image.Width != width || f.image.Height != height || width <= 0 || height <= 0)
      throw std::runtime_error("GIF: frames of different or empty sizes for " + path);
  }
  Palette palette = BuildPalette(frames);
  std::vector<GifColorType> entries;
  for (std::uint32_t c : palette.colors) {
    entries.push_back(GifColorType{static_cast<GifByteType>(Channel(c, 0)),
                                   static_cast<GifByteType>(Channel(c, 8)),
                                   static_cast<GifByteType>(Channel(c, 16))});
  }

  const std::string temp = path + ".tmp";
  int error = 0;
  GifCloser file{EGifOpenFileName(temp.c_str(), false, &error), temp};
  if (file.gif == nullptr)
    throw std::runtime_error("GIF: cannot create " + temp + ": " + GifErrorString(error));
  GifFileType* gif = file.gif;
  // Must precede the screen descriptor, because the header with the version is written along with
  // it.
  EGifSetGifVersion(gif, true);
  ColorMapObject* map = GifMakeMapObject(static_cast<int>(entries.size()), entries.data());
  if (map == nullptr) throw std::runtime_error("GIF: out of memory");
  // The result is checked only after the map is freed, since Check may throw and would leak it.
  // giflib keeps its own copy.
  int screen = EGifPutScreenDesc(gif, width, height, 8, 0, map);
  GifFreeMapObject(map);
  Check(screen, gif, "screen");
  WriteLoopExtension(gif);

  std::vector<GifPixelType> line(static_cast<std::size_t>(width));
  for (const GifFrame& f : frames) {
    GraphicsControlBlock gcb{};
    // Nothing needs clearing between frames: each one is opaque and covers the whole screen.
    gcb.DisposalMode = DISPOSE_DO_NOT;
    gcb.DelayTime = f.delayCs;
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType ext[4];
    std::size_t n = EGifGCBToExtension(&gcb, ext);
    Check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), ext), gif, "frame delay");
    Check(EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr), gif, "frame");
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x)
        line[x] = palette.index.at(f.image.Pixels[std::size_t(y) * width + x] & 0xFFFFFF);
      Check(EGifPutLine(gif, line.data(), width), gif, "pixels");
    }
  }
  int closeError = 0;
  int closed = EGifCloseFile(gif, &closeError);
  // Closing has released gif even on failure, so the guard is disarmed before anything can throw.
  // From here on the temporary file is removed by hand.
  file.gif = nullptr;
  if (closed != GIF_OK) {
    std::remove(temp.c_str());
    throw std::runtime_error("GIF: cannot finish " + temp + ": " + GifErrorString(closeError));
  }
  // Until this step whatever was at path stays untouched.
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    throw std::runtime_error("GIF: cannot rename " + temp + " to " + path);
  }
}

}  // namespace deckshots
