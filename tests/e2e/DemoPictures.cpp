// The differential test's pictures (DemoPictures.h).
#include "DemoPictures.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace e2e {

using vcl::testing::Image;

// The header is text and the rows are raw memory, so exactly one byte, the newline, is taken
// between them; skipping whitespace there would also eat pixel bytes that look like blanks. A file
// shorter than its header promises makes the read fail, and the answer is false.
bool ReadCapture(const std::string& path, Image& image) {
  std::ifstream file(path, std::ios::binary);
  if (!(file >> image.Width >> image.Height) || file.get() != '\n') return false;
  image.Pixels.resize(static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height));
  file.read(reinterpret_cast<char*>(image.Pixels.data()),
            static_cast<std::streamsize>(image.Pixels.size() * sizeof image.Pixels[0]));
  return static_cast<bool>(file);
}

// Words without a comma are skipped. Coordinates may be negative or past the window's edge, as
// RunSeed drops those points itself.
std::vector<TPoint> ParsePoints(const std::string& text) {
  std::vector<TPoint> points;
  std::istringstream words(text);
  for (std::string w; words >> w;) {
    const auto comma = w.find(',');
    if (comma != std::string::npos)
      points.push_back(TPoint{std::stoi(w.substr(0, comma)), std::stoi(w.substr(comma + 1))});
  }
  return points;
}

bool FlatDeck::Covers(vcl::Integer x, vcl::Integer y) const {
  const TPoint p{x, y};
  if (!PtInRect(&window, p)) return false;
  // The frame is tested before the page and headers, so a header reaching into it hides nothing
  // there. For a window 0,0 to 100,100, x = 2 is frame, while x = 3 goes on to the tests below.
  TRect inner = window;
  InflateRect(&inner, -3, -3);
  if (!PtInRect(&inner, p)) return true;  // the frame's rings
  if (PtInRect(&page, p)) return false;
  for (const TRect& h : headers)
    if (PtInRect(&h, p)) return false;
  return true;
}

std::vector<FlatDeck> ParseFlatDecks(const std::string& text) {
  std::vector<FlatDeck> decks;
  std::istringstream list(text);
  for (std::string item; std::getline(list, item, ';');) {
    std::istringstream numbers(item);
    std::vector<TRect> rects;
    for (TRect r; numbers >> r.Left >> r.Top >> r.Right >> r.Bottom;) rects.push_back(r);
    // Each item is a run of four-number rectangles: window, page, then the headers. An item
    // without the first two, such as an empty answer, is no deck.
    if (rects.size() < 2) continue;
    decks.push_back(FlatDeck{rects[0], rects[1], std::vector<TRect>(rects.begin() + 2, rects.end())});
  }
  return decks;
}

std::string Difference(const Image& shown, const Image& expected, const std::vector<FlatDeck>* only) {
  // Must come first, since the loops index both pictures by the expected size.
  if (shown.Width != expected.Width || shown.Height != expected.Height)
    return "the window shows " + std::to_string(shown.Width) + " x " + std::to_string(shown.Height) +
           ", headless " + std::to_string(expected.Width) + " x " + std::to_string(expected.Height);
  long count = 0;
  // Starts inside out so that the first difference sets all four sides. Right and bottom are
  // exclusive: a lone pixel at (5, 7) gives (5, 7) - (6, 8).
  TRect box{expected.Width, expected.Height, 0, 0};
  for (vcl::Integer y = 0; y < expected.Height; ++y)
    for (vcl::Integer x = 0; x < expected.Width; ++x) {
      if (shown.Pixel(x, y) == expected.Pixel(x, y)) continue;
      // A null `only` compares everything, but an empty list covers nothing and so gives "".
      if (only != nullptr &&
          std::none_of(only->begin(), only->end(), [&](const FlatDeck& d) { return d.Covers(x, y); }))
        continue;
      ++count;
      box = TRect{std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                  std::max(box.Bottom, y + 1)};
    }
  if (count == 0) return "";
  return std::to_string(count) + " pixels differ, within (" + std::to_string(box.Left) + ", " +
         std::to_string(box.Top) + ") - (" + std::to_string(box.Right) + ", " + std::to_string(box.Bottom) +
         ")";
}

Image DifferenceImage(const Image& shown, const Image& expected) {
  Image marked = expected;
  // Bounded by both pictures because RunSeed also calls this when the sizes differ.
  for (std::size_t i = 0; i < marked.Pixels.size() && i < shown.Pixels.size(); ++i) {
    const std::uint32_t p = expected.Pixels[i];
    // Each channel is averaged with three parts white (0x2FD is 3 * 255): 0 becomes 191 and 255
    // stays 255. No faded pixel can therefore equal the pure red mark.
    const std::uint32_t faded = (((p & 0xFF) + 0x2FD) / 4) | ((((p >> 8) & 0xFF) + 0x2FD) / 4) << 8 |
                                ((((p >> 16) & 0xFF) + 0x2FD) / 4) << 16;
    marked.Pixels[i] = shown.Pixels[i] == p ? faded : 0x0000FF;
  }
  return marked;
}

}  // namespace e2e
