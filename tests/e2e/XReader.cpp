/*
 * Copies a rectangle of the root window into an image, over an X connection that the constructor
 * opens and the destructor closes. Each read fetches the area as one XImage and rescales every
 * pixel's channels by the masks that came with it.
 */
#include "XReader.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdint>

namespace e2e {
namespace {

// Shifts the field down to bit 0 and stretches it to 0..255: under mask 0xF800 the maximum is 31,
// so 31 gives 255 and 16 gives 131.
std::uint32_t Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  const unsigned long max = mask >> std::countr_zero(mask);
  return static_cast<std::uint32_t>(((pixel & mask) >> std::countr_zero(mask)) * 255 / max);
}

}  // namespace

ScreenReader::ScreenReader(const std::string& display) : FDisplay(XOpenDisplay(display.c_str())) {}

ScreenReader::~ScreenReader() {
  if (FDisplay != nullptr) XCloseDisplay(static_cast<Display*>(FDisplay));
}

bool ScreenReader::Read(const vcl::TRect& area, vcl::testing::Image& out) {
  auto* display = static_cast<Display*>(FDisplay);
  if (display == nullptr || area.Width() <= 0 || area.Height() <= 0) return false;
  XImage* image =
      XGetImage(display, DefaultRootWindow(display), area.Left, area.Top, static_cast<unsigned>(area.Width()),
                static_cast<unsigned>(area.Height()), AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  // The output is first touched here, so a failed read leaves the caller's image as it was.
  out.Width = area.Width();
  out.Height = area.Height();
  out.Pixels.resize(std::size_t(out.Width) * std::size_t(out.Height));
  for (vcl::Integer y = 0; y < out.Height; ++y) {
    for (vcl::Integer x = 0; x < out.Width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      out.Pixels[std::size_t(y) * out.Width + x] = Channel(p, image->red_mask) |
                                                   (Channel(p, image->green_mask) << 8) |
                                                   (Channel(p, image->blue_mask) << 16);
    }
  }
  // Frees the pixel data together with the structure.
  XDestroyImage(image);
  return true;
}

}  // namespace e2e
