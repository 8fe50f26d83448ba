// Colour helpers for pixel checks on captured windows and on the real screen.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "vcl/Graphics.h"
#include "vcl/Testing.h"

namespace test_pixels {

// The RGB value a colour is drawn with, as captures and TBitmap::GetPixel report it.
inline vcl::TColor Rgb(vcl::TColor color) { return static_cast<vcl::TColor>(vcl::ColorToRGB(color)); }

// Pixels of `area` that show text in `ink` over `background`: smoothed glyph edges blend the
// two, so a pixel counts when it lies on the way from the background to the ink colour, at
// least half way.
inline vcl::Integer InkPixels(const vcl::testing::Image& shot, const vcl::TRect& area, vcl::TColor ink,
                              vcl::TColor background) {
  const vcl::COLORREF c = vcl::ColorToRGB(ink), b = vcl::ColorToRGB(background);
  vcl::Integer count = 0;
  for (vcl::Integer y = area.Top; y < area.Bottom; ++y) {
    for (vcl::Integer x = area.Left; x < area.Right; ++x) {
      const auto p = static_cast<vcl::COLORREF>(shot.Pixel(x, y));
      double lo = 2, hi = -2;
      bool onTheWay = true;
      for (int shift = 0; shift < 24; shift += 8) {
        const int pc = static_cast<int>((p >> shift) & 0xFF), bc = static_cast<int>((b >> shift) & 0xFF);
        const int cc = static_cast<int>((c >> shift) & 0xFF);
        if (cc == bc) {
          onTheWay = onTheWay && std::abs(pc - bc) <= 8;
          continue;
        }
        const double a = static_cast<double>(pc - bc) / (cc - bc);
        lo = std::min(lo, a);
        hi = std::max(hi, a);
      }
      if (onTheWay && hi - lo <= 0.15 && lo >= 0.5) ++count;
    }
  }
  return count;
}

}  // namespace test_pixels
