// A memory DC drawing into its own bitmap, with pixel readers for the GDI tests. Pixels are
// read from the bitmap's memory, so reading ignores the DC's clip.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "vcl/GdiScopes.h"
#include "vcl/Windows.h"

namespace vcl::gdi_test {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class Canvas {
 public:
  Canvas(Integer width, Integer height, COLORREF background = kWhite)
      : FDc(CreateCompatibleDC(nullptr)),
        FBitmap(CreateCompatibleBitmap(FDc.Get(), width, height)),
        FSelected(FDc.Get(), FBitmap.Get()) {
    Clear(background);
  }

  HDC dc() const { return FDc.Get(); }
  Integer Width() const { return Info().bmWidth; }
  Integer Height() const { return Info().bmHeight; }

  // Fills the whole bitmap (within the DC's current clip).
  void Clear(COLORREF color) {
    const ScopedObject brush(CreateSolidBrush(color));
    TRect all{0, 0, Width(), Height()};
    FillRect(FDc.Get(), &all, brush.Get());
  }

  // The raw x8r8g8b8 value of a pixel.
  std::uint32_t Raw(Integer x, Integer y) const {
    BITMAP bm = Info();
    std::uint32_t value;
    std::memcpy(&value,
                static_cast<const std::uint8_t*>(bm.bmBits) + std::size_t(y) * bm.bmWidthBytes + x * 4, 4);
    return value & 0xFFFFFF;
  }
  COLORREF Pixel(Integer x, Integer y) const {
    std::uint32_t p = Raw(x, y);
    return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
  }
  // Bounding box of the pixels in `area` that differ from `background`; empty if none.
  TRect InkBounds(const TRect& area, COLORREF background) const {
    TRect box{};
    bool any = false;
    for (Integer y = area.Top; y < area.Bottom; ++y) {
      for (Integer x = area.Left; x < area.Right; ++x) {
        if (Pixel(x, y) == background) continue;
        if (!any) box = TRect{x, y, x + 1, y + 1};
        box = TRect{std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                    std::max(box.Bottom, y + 1)};
        any = true;
      }
    }
    return box;
  }
  TRect InkBounds(COLORREF background) const { return InkBounds(TRect{0, 0, Width(), Height()}, background); }
  Integer Count(const TRect& area, COLORREF color) const {
    Integer n = 0;
    for (Integer y = area.Top; y < area.Bottom; ++y)
      for (Integer x = area.Left; x < area.Right; ++x) n += Pixel(x, y) == color ? 1 : 0;
    return n;
  }
  Integer Count(COLORREF color) const { return Count(TRect{0, 0, Width(), Height()}, color); }

 private:
  BITMAP Info() const {
    BITMAP bm;
    GetObjectA(FBitmap.Get(), sizeof bm, &bm);
    return bm;
  }
  // Declared in the order they are made; they are given back in reverse.
  ScopedMemoryDC FDc;
  ScopedObject FBitmap;
  SelectedObject FSelected;
};

// A font for the test's lifetime.
inline ScopedObject TestFont(const char* face, LONG height, LONG escapement = 0, LONG weight = FW_NORMAL) {
  LOGFONTA lf;
  lf.lfHeight = height;
  lf.lfEscapement = escapement;
  lf.lfWeight = weight;
  lf.lfCharSet = DEFAULT_CHARSET;
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return ScopedObject(CreateFontIndirectA(&lf));
}

inline std::string Describe(const TRect& r) {
  return "(" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ", " + std::to_string(r.Right) + ", " +
         std::to_string(r.Bottom) + ")";
}

}  // namespace vcl::gdi_test
