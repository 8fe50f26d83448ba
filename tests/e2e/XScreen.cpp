// Screenshots from xwd dumps, and windows and pointer input through xdotool.
#include "XScreen.h"

#include <bit>
#include <cstdint>
#include <sstream>

#include "XSession.h"

namespace e2e {
namespace {

// xwd writes its header fields as big-endian 32-bit words.
constexpr size_t kHeaderWords = 25;
constexpr size_t kColorEntrySize = 12;
// Indices of 32-bit words, not byte offsets: word i starts at byte 4 * i, so kWidth is read from
// byte 16. The numbers skipped are words the decoder does not use.
enum HeaderField : size_t {
  kHeaderSize = 0,
  kFileVersion = 1,
  kPixmapFormat = 2,
  kWidth = 4,
  kHeight = 5,
  kByteOrder = 7,
  kBitsPerPixel = 11,
  kBytesPerLine = 12,
  kVisualClass = 13,
  kRedMask = 14,
  kGreenMask = 15,
  kBlueMask = 16,
  kColorCount = 19,
};
constexpr std::uint32_t kZPixmap = 2;
constexpr std::uint32_t kTrueColor = 4, kDirectColor = 5;
constexpr std::uint32_t kMsbFirst = 1;

std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// One colour channel of a pixel, scaled to 8 bits.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
  // Without this return the shift below would be by 32, the full width of the type, which is
  // undefined.
  if (mask == 0) return 0;
  const std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
  const std::uint32_t max = mask >> std::countr_zero(mask);
  return value * 255 / max;
}

// Runs a tool and turns a nonzero status into a message. The message quotes the first two
// arguments, so `args` needs at least two entries; `out` is written only on success.
bool RunTool(const std::vector<std::string>& args, std::string& out, std::string& error) {
  const RunResult r = Run(args);
  if (r.status == 0) {
    out = r.out;
    return true;
  }
  error = args[0] + " " + args[1] + " failed (status " + std::to_string(r.status) + "): " + r.err;
  return false;
}

bool RunTool(const std::vector<std::string>& args, std::string& error) {
  std::string ignored;
  return RunTool(args, ignored, error);
}

// Decodes an xwd dump of a true-colour screen.
bool DecodeXwd(const std::string& data, vcl::testing::Image& image, std::string& error) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  // Must come before the header is read: the loop below takes 100 bytes from the data.
  if (data.size() < kHeaderWords * 4) {
    error = "xwd: short header";
    return false;
  }
  std::uint32_t h[kHeaderWords];
  for (size_t i = 0; i < kHeaderWords; ++i) h[i] = BigEndian32(bytes + 4 * i);
  const std::uint32_t bytesPerPixel = h[kBitsPerPixel] / 8;
  // The remainder is tested as well because the division truncates: 30 bits per pixel would
  // otherwise pass as 3 bytes.
  if (h[kFileVersion] != 7 || h[kPixmapFormat] != kZPixmap ||
      (h[kVisualClass] != kTrueColor && h[kVisualClass] != kDirectColor) ||
      (bytesPerPixel != 3 && bytesPerPixel != 4) || h[kBitsPerPixel] % 8 != 0) {
    error = "xwd: not a true-colour ZPixmap of 24 or 32 bits per pixel";
    return false;
  }
  const std::uint64_t width = h[kWidth], height = h[kHeight], stride = h[kBytesPerLine];
  // The pixels follow the header and the colour table. The header's length is taken from the dump
  // since the window's name follows the fixed words: 107 bytes and 256 colours put the first pixel
  // at 107 + 3072 = 3179.
  const std::uint64_t pixels =
      std::uint64_t{h[kHeaderSize]} + std::uint64_t{h[kColorCount]} * kColorEntrySize;
  // Keeps every read in the loops below inside the data. A row may be longer than its pixels, as
  // padding allows: 3 pixels of 3 bytes take 9 bytes but may have a stride of 12. The sums are
  // 64-bit, so large header values cannot wrap around and pass.
  if (width > 16384 || height > 16384 || stride < width * bytesPerPixel ||
      pixels + stride * height > data.size()) {
    error = "xwd: sizes do not fit the data";
    return false;
  }
  image.Width = static_cast<vcl::Integer>(width);
  image.Height = static_cast<vcl::Integer>(height);
  image.Pixels.assign(width * height, 0);
  const bool msbFirst = h[kByteOrder] == kMsbFirst;
  for (std::uint64_t y = 0; y < height; ++y) {
    const unsigned char* row = bytes + pixels + y * stride;
    for (std::uint64_t x = 0; x < width; ++x) {
      const unsigned char* p = row + x * bytesPerPixel;
      std::uint32_t v = 0;
      for (std::uint32_t i = 0; i < bytesPerPixel; ++i) {
        // For 4 bytes the shifts run 24, 16, 8, 0 when the most significant byte comes first, and
        // 0, 8, 16, 24 otherwise.
        const std::uint32_t shift = 8 * (msbFirst ? bytesPerPixel - 1 - i : i);
        v |= std::uint32_t{p[i]} << shift;
      }
      // Red goes into the lowest byte, giving 0x00BBGGRR whatever the order of the server's masks.
      image.Pixels[y * width + x] =
          Channel(v, h[kRedMask]) | (Channel(v, h[kGreenMask]) << 8) | (Channel(v, h[kBlueMask]) << 16);
    }
  }
  return true;
}

}  // namespace

// Dumps the root window, so no window has to be picked with the pointer; the dump arrives on the
// tool's standard output and is decoded from memory.
bool Screenshot(vcl::testing::Image& screen, std::string& error) {
  const RunResult r = Run({"xwd", "-root", "-silent"});
  if (r.status != 0) {
    error = "xwd failed (status " + std::to_string(r.status) + "): " + r.err;
    return false;
  }
  return DecodeXwd(r.out, screen, error);
}

vcl::testing::Image Crop(const vcl::testing::Image& image, const TRect& area) {
  vcl::testing::Image part;
  // Right and Bottom are exclusive, so an area ending exactly at the image's width or height is
  // accepted.
  if (area.Left < 0 || area.Top < 0 || area.Right > image.Width || area.Bottom > image.Height ||
      area.Left >= area.Right || area.Top >= area.Bottom) {
    return part;
  }
  part.Width = area.Right - area.Left;
  part.Height = area.Bottom - area.Top;
  part.Pixels.reserve(static_cast<size_t>(part.Width) * static_cast<size_t>(part.Height));
  for (vcl::Integer y = area.Top; y < area.Bottom; ++y) {
    const auto row = image.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.Width;
    part.Pixels.insert(part.Pixels.end(), row + area.Left, row + area.Right);
  }
  return part;
}

// Asks xdotool for the window's id, then for its geometry, and fills `window` only when both
// succeeded. The title becomes part of a regular expression, anchored so that a longer title
// containing it does not match; characters special to such expressions act as a pattern.
bool FindWindow(const std::string& title, XWindow& window, std::string& error) {
  std::string ids;
  if (!RunTool({"xdotool", "search", "--name", "^" + title + "$"}, ids, error)) return false;
  std::istringstream lines(ids);
  std::string id;
  // When several windows match, the first id listed is taken.
  if (!std::getline(lines, id) || id.empty()) {
    error = "no window titled " + title;
    return false;
  }
  std::string shell;
  if (!RunTool({"xdotool", "getwindowgeometry", "--shell", id}, shell, error)) return false;
  // Lines of NAME=value: WINDOW, X, Y, WIDTH, HEIGHT, SCREEN.
  std::istringstream fields(shell);
  std::string line;
  // Width and height start out invalid, so output that lacks either one is caught after the loop.
  long x = -1, y = -1, w = -1, h = -1;
  while (std::getline(fields, line)) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string name = line.substr(0, eq);
    const long value = std::strtol(line.c_str() + eq + 1, nullptr, 10);
    if (name == "X") x = value;
    if (name == "Y") y = value;
    if (name == "WIDTH") w = value;
    if (name == "HEIGHT") h = value;
  }
  if (w <= 0 || h <= 0) {
    error = "unreadable geometry: " + shell;
    return false;
  }
  window.id = id;
  // Right and bottom lie one past the last pixel: X 100 with a width of 300 gives 400.
  window.bounds = TRect{static_cast<vcl::Integer>(x), static_cast<vcl::Integer>(y),
                        static_cast<vcl::Integer>(x + w), static_cast<vcl::Integer>(y + h)};
  return true;
}

bool MovePointer(const XWindow& window, TPoint p, std::string& error) {
  return RunTool({"xdotool", "mousemove", "--window", window.id, std::to_string(p.X), std::to_string(p.Y)},
                 error);
}

bool MovePointerOnScreen(TPoint p, std::string& error) {
  return RunTool({"xdotool", "mousemove", std::to_string(p.X), std::to_string(p.Y)}, error);
}

// One xdotool run carries out both commands in order, so the pointer is already at `p` when the
// button goes down.
bool Click(const XWindow& window, TPoint p, int button, std::string& error) {
  return RunTool({"xdotool", "mousemove", "--window", window.id, std::to_string(p.X), std::to_string(p.Y),
                  "click", std::to_string(button)},
                 error);
}

}  // namespace e2e
