// Text drawn through its short paths (a paragraph taken whole as its line, glyphs kept per
// face and size) matches the same text drawn the long way, pixel for pixel.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "GdiFixture.h"
#include "vcl/Windows.h"

namespace vcl {
namespace {

using namespace gdi_test;

constexpr Integer kWidth = 160, kHeight = 40;

HFONT MakeFont(LONG height, bool underline) {
  LOGFONTA lf{};
  lf.lfHeight = height;
  lf.lfWeight = FW_NORMAL;
  lf.lfUnderline = underline ? 1 : 0;
  std::strcpy(lf.lfFaceName, "MS Sans Serif");
  return CreateFontIndirectA(&lf);
}

// Draws `text` into a fresh canvas with `font`; the caller owns the canvas.
void DrawInto(Canvas& canvas, HFONT font, const std::string& text, TRect rect, UINT format) {
  SetBkMode(canvas.dc(), TRANSPARENT);
  HGDIOBJ old = SelectObject(canvas.dc(), font);
  DrawTextExA(canvas.dc(), text.data(), static_cast<Integer>(text.size()), &rect, format, nullptr);
  SelectObject(canvas.dc(), old);
}

// The text's extent with `font`: its width and the cell's height.
TSize Extent(HFONT font, const std::string& text) {
  Canvas canvas(1, 1);
  HGDIOBJ old = SelectObject(canvas.dc(), font);
  TSize size;
  GetTextExtentPoint32A(canvas.dc(), text.data(), static_cast<Integer>(text.size()), &size);
  SelectObject(canvas.dc(), old);
  return size;
}

// Pixels of rows [top, bottom) that differ between two canvases of one size.
Integer DifferentPixels(const Canvas& a, const Canvas& b, Integer top, Integer bottom) {
  Integer n = 0;
  for (Integer y = top; y < bottom; ++y)
    for (Integer x = 0; x < a.Width(); ++x) n += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
  return n;
}

// A word drawn alone (its paragraph taken whole) and as the first of two wrapped lines (its
// glyphs copied one by one) draws the same first line, prefixes and underlines included.
TEST(GdiTextPaths, WholeParagraphDrawsAsAWrappedLineOfIt) {
  struct Case {
    const char* word;
    bool underlinedFont;
  };
  for (const Case& c : {Case{"Group1", false}, Case{"&File", false}, Case{"R&&D&x", false},
                        Case{"Tab\tbed", false}, Case{"&Under", true}}) {
    SCOPED_TRACE(c.word);
    HFONT font = MakeFont(-11, c.underlinedFont);
    const std::string word = c.word, tail = "Wwwwwwwwww";
    // Wide enough for the word, not for the word and the tail.
    const TRect rect{3, 2, 3 + Extent(font, word + "xx").cx, kHeight};
    ASSERT_LT(Extent(font, "xx").cx, Extent(font, " " + tail).cx);
    const Integer lineBottom = rect.Top + Extent(font, word).cy;
    Canvas alone(kWidth, kHeight), wrapped(kWidth, kHeight);
    for (UINT extra : {UINT{0}, UINT{DT_EXPANDTABS}}) {
      alone.Clear(kWhite);
      wrapped.Clear(kWhite);
      DrawInto(alone, font, word, rect, DT_WORDBREAK | extra);
      DrawInto(wrapped, font, word + " " + tail, rect, DT_WORDBREAK | extra);
      ASSERT_GT(alone.InkBounds(kWhite).Right, rect.Left) << "nothing drawn";
      EXPECT_EQ(DifferentPixels(alone, wrapped, 0, lineBottom), 0);
      // The tail went to the second line.
      EXPECT_GT(wrapped.InkBounds(TRect{0, lineBottom, kWidth, kHeight}, kWhite).Bottom, lineBottom);
    }
    DeleteObject(font);
  }
}

// Glyphs are kept per face and pixel size: text at one size, then another, then the first
// again draws as it did the first time, and the two sizes differ.
TEST(GdiTextPaths, KeptGlyphsBelongToTheirSize) {
  auto draw = [](Canvas& canvas, LONG height) {
    HFONT font = MakeFont(height, false);
    DrawInto(canvas, font, "Group1 ygW", TRect{2, 2, kWidth, kHeight}, DT_SINGLELINE);
    DeleteObject(font);
  };
  Canvas first(kWidth, kHeight), other(kWidth, kHeight), again(kWidth, kHeight);
  draw(first, -11);
  draw(other, -17);
  draw(again, -11);
  EXPECT_EQ(DifferentPixels(first, again, 0, kHeight), 0);
  const TRect small = first.InkBounds(kWhite), large = other.InkBounds(kWhite);
  EXPECT_GT(large.Bottom - large.Top, small.Bottom - small.Top);
  EXPECT_GT(large.Right - large.Left, small.Right - small.Left);
}

}  // namespace
}  // namespace vcl
