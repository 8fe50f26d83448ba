// Reads parts of the X server's screen over a connection of its own: a round trip of about a
// millisecond, quick enough to see the single frames of an animation (a screenshot tool is not).
#pragma once

#include <vcl/Testing.h>

#include <string>

namespace e2e {

class ScreenReader {
 public:
  explicit ScreenReader(const std::string& display);
  ~ScreenReader();
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;

  bool Connected() const { return FDisplay != nullptr; }
  // The screen's pixels inside `area` (root coordinates) as 0x00BBGGRR; false when the server
  // refuses (the area leaves the screen).
  bool Read(const vcl::TRect& area, vcl::testing::Image& image);

 private:
  void* FDisplay;  // Display*, kept out of this header: Xlib's macros clash with test code
};

}  // namespace e2e
