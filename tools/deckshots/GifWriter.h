// Animated GIFs of captured frames, written with giflib.
#pragma once

#include <vcl/Testing.h>

#include <string>
#include <vector>

namespace deckshots {

struct GifFrame {
  vcl::testing::Image image;
  int delayCs = 2;  // how long the frame shows, in hundredths of a second
};

// Writes the frames (all of one size) as a looping GIF with one palette shared by all frames:
// the colours they use, or the most common 256 with the rest drawn in the nearest of those.
// The file is written beside `path` and renamed into place; throws std::runtime_error.
void WriteGif(const std::vector<GifFrame>& frames, const std::string& path);

}  // namespace deckshots
