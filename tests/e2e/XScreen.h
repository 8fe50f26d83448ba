// The real X screen and pointer, through the X tools: screenshots with xwd, windows, pointer
// moves and clicks with xdotool (XTest input, which the server delivers like a real mouse's).
#pragma once

#include <vcl/Testing.h>

#include <string>

namespace e2e {

using vcl::TPoint;
using vcl::TRect;

// Every pixel of the server's screen, as 0x00BBGGRR like the platform's captures.
bool Screenshot(vcl::testing::Image& screen, std::string& error);

// The part of `image` inside `area`, with (0, 0) at the area's corner; empty when `area` does
// not lie wholly inside the image.
vcl::testing::Image Crop(const vcl::testing::Image& image, const TRect& area);

// A top-level X window and where the server has it, in root coordinates.
struct XWindow {
  std::string id;
  TRect bounds;
};

// The window titled exactly `title`; false while there is none.
bool FindWindow(const std::string& title, XWindow& window, std::string& error);

// `p` is in the window's coordinates: (0, 0) is its top left pixel.
bool MovePointer(const XWindow& window, TPoint p, std::string& error);
bool MovePointerOnScreen(TPoint p, std::string& error);
// Moves there, then presses and releases X button `button` (1 left, 2 middle, 3 right).
bool Click(const XWindow& window, TPoint p, int button, std::string& error);

}  // namespace e2e
