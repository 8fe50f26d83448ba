// Font metrics through the alias rules, extents, TextOutA (plain and turned) and decoding.
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "GdiFixture.h"
#include "text/TextEncoding.h"
#include "vcl/Windows.h"

namespace vcl {
namespace {

using namespace gdi_test;

class GdiFont : public ::testing::Test {
 protected:
  HDC screen = GetDC(nullptr);
  ~GdiFont() override { ReleaseDC(nullptr, screen); }

  TEXTMETRICA Metrics(HFONT font) {
    HGDIOBJ old = SelectObject(screen, font);
    TEXTMETRICA tm;
    EXPECT_TRUE(GetTextMetricsA(screen, &tm));
    SelectObject(screen, old);
    return tm;
  }
  TSize Extent(HDC dc, const std::string& text) {
    TSize size{-1, -1};
    EXPECT_TRUE(GetTextExtentPointA(dc, text.data(), static_cast<Integer>(text.size()), &size));
    return size;
  }
};

// "MS Sans Serif", "Arial" and "Tahoma" are aliased to Liberation Sans: ascender 1854 and
// descender 434 of 2048 units, each rounded up at the pixel size. At an 11-pixel em that is
// 9.96 -> 10 and 2.33 -> 3 (13; the system default DejaVu Sans would give 14); at 16 pixels
// 14.48 -> 15 and 3.39 -> 4 (19). A positive height asks for the cell: an 11-pixel em gives
// 13, 12 pixels would give 11 + 3 = 14, so 13 selects 11 pixels.
TEST_F(GdiFont, HeightsOfTheAliasedClassicFaces) {
  struct Case {
    const char* face;
    LONG height;
    LONG tmHeight, tmAscent;
  };
  const Case cases[] = {{"MS Sans Serif", -11, 13, 10}, {"Arial", -11, 13, 10},
                        {"Tahoma", -11, 13, 10},        {"MS Sans Serif", -16, 19, 15},
                        {"MS Sans Serif", 13, 13, 10},  {"MS Sans Serif", 0, 13, 10}};
  for (const Case& c : cases) {
    const ScopedObject font = TestFont(c.face, c.height);
    TEXTMETRICA tm = Metrics(font.Get());
    EXPECT_EQ(tm.tmHeight, c.tmHeight) << c.face << " " << c.height;
    EXPECT_EQ(tm.tmAscent, c.tmAscent) << c.face << " " << c.height;
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
  }
  const ScopedObject bold = TestFont("MS Sans Serif", -11, 0, FW_BOLD);
  EXPECT_EQ(Metrics(bold.Get()).tmWeight, FW_BOLD);
  EXPECT_EQ(Metrics(GetStockObject(DEFAULT_GUI_FONT)).tmHeight, 13);
}

TEST_F(GdiFont, ExtentIsTheSumOfAdvancesAlongTheBaseline) {
  const ScopedObject plain = TestFont("MS Sans Serif", -11), turned = TestFont("MS Sans Serif", -11, 2700),
                     bold = TestFont("Arial", -11, 0, FW_BOLD);
  HGDIOBJ old = SelectObject(screen, plain.Get());
  TSize av = Extent(screen, "AV"), a = Extent(screen, "A"), v = Extent(screen, "V");
  EXPECT_EQ(av.cx, a.cx + v.cx);  // no kerning
  EXPECT_EQ(av.cy, 13);
  TSize hello = Extent(screen, "Hello, world");
  EXPECT_GT(hello.cx, 40);
  EXPECT_EQ(Extent(screen, "").cx, 0);
  TSize size;
  EXPECT_FALSE(GetTextExtentPointA(screen, "x", -1, &size));
  EXPECT_TRUE(GetTextExtentPoint32A(screen, "Hello, world", 12, &size));
  EXPECT_EQ(size, hello);

  SelectObject(screen, turned.Get());
  EXPECT_EQ(Extent(screen, "Hello, world"), hello);  // measured along the turned baseline
  SelectObject(screen, bold.Get());
  EXPECT_GT(Extent(screen, "Hello, world").cx, hello.cx);
  SelectObject(screen, old);
}

TEST_F(GdiFont, TextOutFillsTheCellOnlyWhenOpaque) {
  Canvas canvas(80, 30);
  SetTextColor(canvas.dc(), kRed);
  SetBkColor(canvas.dc(), kBlue);
  TSize size = Extent(canvas.dc(), "Hello");
  ASSERT_TRUE(TextOutA(canvas.dc(), 5, 7, "Hello", 5));
  TRect cell{5, 7, 5 + size.cx, 7 + size.cy};
  EXPECT_EQ(canvas.InkBounds(kWhite), cell);
  EXPECT_GT(cell.Width() * cell.Height() - canvas.Count(cell, kBlue), 20);  // the letters

  canvas.Clear(kWhite);
  SetBkMode(canvas.dc(), TRANSPARENT);
  TextOutA(canvas.dc(), 5, 7, "Hello", 5);
  EXPECT_EQ(canvas.Count(kBlue), 0);
  TRect ink = canvas.InkBounds(kWhite), inside;
  EXPECT_TRUE(IntersectRect(&inside, &ink, &cell) && inside == ink) << Describe(ink);

  canvas.Clear(kWhite);
  IntersectClipRect(canvas.dc(), 0, 0, 12, 30);
  TextOutA(canvas.dc(), 5, 7, "Hello", 5);
  EXPECT_LE(canvas.InkBounds(kWhite).Right, 12);
  EXPECT_GT(canvas.InkBounds(kWhite).Width(), 3);
}

TEST_F(GdiFont, TurnedTextRunsDownwardLeftOfItsPoint) {
  const ScopedObject plainFont = TestFont("MS Sans Serif", -11),
                     turnedFont = TestFont("MS Sans Serif", -11, 2700);
  Canvas plain(60, 20), turned(30, 70);
  for (Canvas* c : {&plain, &turned}) {
    SetBkMode(c->dc(), TRANSPARENT);
    SelectObject(c->dc(), c == &plain ? plainFont.Get() : turnedFont.Get());
  }
  const std::string text = "Tiny_g";
  TSize size = Extent(turned.dc(), text);
  const TPoint at{20, 4};
  TextOutA(plain.dc(), 0, 0, text.data(), 6);
  TextOutA(turned.dc(), at.X, at.Y, text.data(), 6);

  TRect ink = turned.InkBounds(kWhite);
  EXPECT_LE(ink.Right, at.X);
  EXPECT_GE(ink.Left, at.X - size.cy);
  EXPECT_GE(ink.Top, at.Y);
  EXPECT_LE(ink.Bottom, at.Y + size.cx);
  EXPECT_GT(ink.Height(), ink.Width());
  // Pixel for pixel the plain rendering turned clockwise: text (x, y) -> (at.x - 1 - y, at.y + x).
  for (Integer y = 0; y < size.cy; ++y) {
    for (Integer x = 0; x < size.cx; ++x) {
      ASSERT_EQ(turned.Pixel(at.X - 1 - y, at.Y + x), plain.Pixel(x, y))
          << "text pixel (" << x << ", " << y << ")";
    }
  }
  // The tops of the letters face the point, the descenders face away: the T's bar lies in the
  // columns next to the point, the g's tail (the last letter, lowest on screen) far from it.
  TEXTMETRICA tm = Metrics(turnedFont.Get());
  auto inkIn = [&](const TRect& area) { return area.Width() * area.Height() - turned.Count(area, kWhite); };
  TRect nearPoint{at.X - 4, at.Y, at.X, at.Y + 4},
      belowBaseline{at.X - size.cy, at.Y, at.X - tm.tmAscent, at.Y + 4};
  EXPECT_GT(inkIn(nearPoint), 0);
  EXPECT_EQ(inkIn(belowBaseline), 0);
  EXPECT_GT(inkIn(TRect{at.X - size.cy, ink.Bottom - 6, at.X - tm.tmAscent, ink.Bottom}), 0);
  for (Canvas* c : {&plain, &turned}) SelectObject(c->dc(), GetStockObject(DEFAULT_GUI_FONT));
}

TEST_F(GdiFont, UnderlineRunsUnderTheWholeText) {
  LOGFONTA lf;
  lf.lfHeight = -11;
  lf.lfUnderline = 1;
  std::strcpy(lf.lfFaceName, "MS Sans Serif");
  const ScopedObject font(CreateFontIndirectA(&lf));
  Canvas canvas(60, 20);
  SetBkMode(canvas.dc(), TRANSPARENT);
  HGDIOBJ old = SelectObject(canvas.dc(), font.Get());
  TSize size = Extent(canvas.dc(), "a b");
  TEXTMETRICA tm;
  GetTextMetricsA(canvas.dc(), &tm);
  TextOutA(canvas.dc(), 2, 1, "a b", 3);
  EXPECT_EQ(canvas.Count(TRect{2, 1 + tm.tmAscent + 1, 2 + size.cx, 2 + tm.tmAscent + 1}, kBlack), size.cx);
  SelectObject(canvas.dc(), old);
}

TEST_F(GdiFont, BytesAreUtf8WhenValidElseWindows1251) {
  using text::DecodeText;
  EXPECT_EQ(DecodeText("\xD0\x9F\xD1\x80\xD0\xB8", 6), std::u32string(U"При"));
  EXPECT_EQ(DecodeText("\xCF\xF0\xE8", 3), std::u32string(U"При"));
  EXPECT_EQ(DecodeText("\xC0\x80", 2), std::u32string(U"А\u0402"));            // overlong UTF-8: not UTF-8
  EXPECT_EQ(DecodeText("\xED\xA0\x80", 3), std::u32string(U"н\u00A0\u0402"));  // a surrogate: not UTF-8

  // Every high byte agrees with the C library's converter.
  iconv_t cd = iconv_open("UTF-32LE", "CP1251");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int b = 0x80; b <= 0xFF; ++b) {
    if (b == 0x98) continue;  // unassigned
    char in[1] = {static_cast<char>(b)};
    char32_t out[2] = {};
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1, outLeft = sizeof out;
    ASSERT_NE(iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft), static_cast<std::size_t>(-1)) << b;
    char lone[2] = {static_cast<char>(b), 'a'};  // never valid UTF-8
    EXPECT_EQ(DecodeText(lone, 2)[0], out[0]) << "byte " << b;
  }
  iconv_close(cd);

  // Both spellings draw the same.
  Canvas utf8(40, 16), cp1251(40, 16);
  TextOutA(utf8.dc(), 0, 0, "\xD0\x9F\xD1\x80\xD0\xB8", 6);
  TextOutA(cp1251.dc(), 0, 0, "\xCF\xF0\xE8", 3);
  EXPECT_EQ(utf8.InkBounds(kWhite), cp1251.InkBounds(kWhite));
  EXPECT_EQ(utf8.Count(kBlack), cp1251.Count(kBlack));
}

}  // namespace
}  // namespace vcl
