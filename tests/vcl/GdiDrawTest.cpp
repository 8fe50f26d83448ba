// Fills, frames, rectangles, lines and pixels on a memory DC.
#include <gtest/gtest.h>

#include <cstdint>

#include "GdiFixture.h"
#include "vcl/Windows.h"

namespace vcl {
namespace {

using namespace gdi_test;

class GdiDraw : public ::testing::Test {
 protected:
  Canvas canvas{24, 20};
  HBRUSH red = CreateSolidBrush(kRed);
  ~GdiDraw() override { DeleteObject(red); }
};

TEST_F(GdiDraw, FillRectIsHalfOpenAndIgnoresInvertedRectangles) {
  TRect r{2, 3, 5, 7};
  EXPECT_NE(FillRect(canvas.dc(), &r, red), 0);
  EXPECT_EQ(canvas.InkBounds(kWhite), r);
  EXPECT_EQ(canvas.Count(kRed), 3 * 4);

  canvas.Clear(kWhite);
  for (TRect bad : {TRect{10, 3, 5, 7}, TRect{2, 9, 5, 7}, TRect{4, 4, 4, 9}}) {
    EXPECT_NE(FillRect(canvas.dc(), &bad, red), 0) << Describe(bad);
  }
  EXPECT_EQ(canvas.Count(kWhite), 24 * 20);

  // A rectangle reaching past the bitmap fills what lies on it.
  TRect huge{-1000000000, 18, 2000000000, 2000000000};
  FillRect(canvas.dc(), &huge, red);
  EXPECT_EQ(canvas.Count(kRed), 24 * 2);
}

TEST_F(GdiDraw, FillRectBrushKinds) {
  TRect r{0, 0, 4, 4};
  FillRect(canvas.dc(), &r, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
  EXPECT_EQ(canvas.Count(kWhite), 24 * 20);

  // Navy must land in the blue channel of the x8r8g8b8 pixel.
  FillRect(canvas.dc(), &r, GetSysColorBrush(COLOR_HIGHLIGHT));
  EXPECT_EQ(canvas.Raw(0, 0), 0x000080u);
  EXPECT_EQ(canvas.Pixel(3, 3), GetSysColor(COLOR_HIGHLIGHT));

  // The classic "COLOR_xxx + 1" value stands for that system colour's brush.
  TRect s{10, 0, 12, 2};
  FillRect(canvas.dc(), &s, reinterpret_cast<HBRUSH>(std::intptr_t{COLOR_BTNSHADOW + 1}));
  EXPECT_EQ(canvas.Pixel(10, 0), RGB(128, 128, 128));

  EXPECT_EQ(FillRect(canvas.dc(), &r, nullptr), 0);
  EXPECT_EQ(FillRect(canvas.dc(), nullptr, red), 0);
}

TEST_F(GdiDraw, FrameRectDrawsOnePixelInsideTheRectangle) {
  TRect r{3, 4, 9, 10};
  EXPECT_NE(FrameRect(canvas.dc(), &r, red), 0);
  EXPECT_EQ(canvas.InkBounds(kWhite), r);
  EXPECT_EQ(canvas.Count(kRed), 2 * 6 + 2 * 4);
  EXPECT_EQ(canvas.Count(TRect{4, 5, 8, 9}, kWhite), 16);  // interior untouched
  EXPECT_EQ(canvas.Pixel(8, 9), kRed);                     // last pixel inside
  EXPECT_EQ(canvas.Pixel(9, 9), kWhite);

  canvas.Clear(kWhite);
  TRect inverted{9, 4, 3, 10};
  FrameRect(canvas.dc(), &inverted, red);
  EXPECT_EQ(canvas.Count(kRed), 0);
}

TEST_F(GdiDraw, RectangleWithDashedPenAndClearBrush) {
  HPEN dash = CreatePen(PS_DASH, 1, kBlue);
  HGDIOBJ oldPen = SelectObject(canvas.dc(), dash);
  HGDIOBJ oldBrush = SelectObject(canvas.dc(), GetStockObject(NULL_BRUSH));
  ASSERT_TRUE(Rectangle(canvas.dc(), 1, 1, 21, 11));
  // Six on, two off, running clockwise from the top-left corner.
  for (Integer x = 1; x <= 6; ++x) EXPECT_EQ(canvas.Pixel(x, 1), kBlue) << x;
  EXPECT_EQ(canvas.Pixel(7, 1), kWhite);
  EXPECT_EQ(canvas.Pixel(8, 1), kWhite);
  EXPECT_EQ(canvas.Pixel(9, 1), kBlue);
  // The top row holds 19 pixels (x 1..19), so the right column at x = 20 starts at index 19:
  // 19 mod 8 = 3, inside a dash; index 22 (y = 4) is the first gap.
  EXPECT_EQ(canvas.Pixel(20, 1), kBlue);
  EXPECT_EQ(canvas.Pixel(20, 3), kBlue);
  EXPECT_EQ(canvas.Pixel(20, 4), kWhite);
  EXPECT_EQ(canvas.Pixel(20, 5), kWhite);
  EXPECT_EQ(canvas.Pixel(20, 6), kBlue);
  // Right and bottom are exclusive; the clear brush leaves the inside alone.
  EXPECT_EQ(canvas.InkBounds(kWhite), (TRect{1, 1, 21, 11}));
  EXPECT_EQ(canvas.Count(TRect{2, 2, 20, 10}, kWhite), 18 * 8);
  EXPECT_GT(canvas.Count(TRect{1, 10, 21, 11}, kBlue), 0);
  EXPECT_GT(canvas.Count(TRect{1, 10, 21, 11}, kWhite), 0);

  SelectObject(canvas.dc(), oldPen);
  SelectObject(canvas.dc(), oldBrush);
  DeleteObject(dash);
}

TEST_F(GdiDraw, RectangleOutlineAndFill) {
  HGDIOBJ oldBrush = SelectObject(canvas.dc(), red);
  ASSERT_TRUE(Rectangle(canvas.dc(), 2, 2, 8, 6));  // default pen: black, solid
  EXPECT_EQ(canvas.Count(kBlack), 2 * 6 + 2 * 2);
  EXPECT_EQ(canvas.Count(kRed), 4 * 2);
  EXPECT_EQ(canvas.InkBounds(kWhite), (TRect{2, 2, 8, 6}));

  // A null pen: the classic fill stops one pixel short on the right and bottom.
  canvas.Clear(kWhite);
  HGDIOBJ oldPen = SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
  Rectangle(canvas.dc(), 2, 2, 8, 6);
  EXPECT_EQ(canvas.InkBounds(kWhite), (TRect{2, 2, 7, 5}));
  EXPECT_EQ(canvas.Count(kRed), 5 * 3);
  SelectObject(canvas.dc(), oldPen);
  SelectObject(canvas.dc(), oldBrush);
}

TEST_F(GdiDraw, LinesExcludeTheirEndPoint) {
  MoveToEx(canvas.dc(), 2, 5, nullptr);
  LineTo(canvas.dc(), 10, 5);
  EXPECT_EQ(canvas.InkBounds(kWhite), (TRect{2, 5, 10, 6}));
  LineTo(canvas.dc(), 10, 15);  // continues from the current position
  EXPECT_EQ(canvas.InkBounds(kWhite), (TRect{2, 5, 11, 15}));
  EXPECT_EQ(canvas.Pixel(10, 5), kBlack);
  EXPECT_EQ(canvas.Pixel(10, 15), kWhite);

  // A diagonal: one pixel per column, moving down monotonically, from the start to the end.
  canvas.Clear(kWhite);
  MoveToEx(canvas.dc(), 0, 0, nullptr);
  LineTo(canvas.dc(), 16, 6);
  EXPECT_EQ(canvas.Count(kBlack), 16);
  EXPECT_EQ(canvas.Pixel(0, 0), kBlack);
  Integer lastY = 0;
  for (Integer x = 0; x < 16; ++x) {
    TRect column = canvas.InkBounds(TRect{x, 0, x + 1, 20}, kWhite);
    EXPECT_EQ(column.Height(), 1) << x;
    EXPECT_GE(column.Top, lastY);
    EXPECT_LE(column.Top, lastY + 1);
    lastY = column.Top;
  }
  EXPECT_EQ(lastY, 6);  // at x = 15 the exact y is 5.625, nearest row 6
  TPoint previous;
  MoveToEx(canvas.dc(), 1, 2, &previous);
  EXPECT_EQ(previous, Point(16, 6));
}

TEST_F(GdiDraw, PixelsRoundTripAndStayInside) {
  EXPECT_EQ(SetPixel(canvas.dc(), 3, 4, RGB(1, 2, 3)), RGB(1, 2, 3));
  EXPECT_EQ(canvas.Raw(3, 4), 0x010203u);
  EXPECT_EQ(GetPixel(canvas.dc(), 3, 4), RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(canvas.dc(), 24, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(canvas.dc(), -1, 0), CLR_INVALID);
  EXPECT_EQ(SetPixel(canvas.dc(), 0, 20, kRed), CLR_INVALID);
  EXPECT_EQ(canvas.Count(kRed), 0);
}

TEST_F(GdiDraw, PatBltRops) {
  SelectObject(canvas.dc(), red);
  EXPECT_TRUE(PatBlt(canvas.dc(), 1, 1, 3, 2, PATCOPY));
  EXPECT_TRUE(PatBlt(canvas.dc(), 10, 10, -4, -3, BLACKNESS));  // reaches back to (6, 7)
  EXPECT_EQ(canvas.InkBounds(TRect{0, 0, 5, 5}, kWhite), (TRect{1, 1, 4, 3}));
  EXPECT_EQ(canvas.InkBounds(TRect{5, 5, 24, 20}, kWhite), (TRect{6, 7, 10, 10}));
  EXPECT_EQ(canvas.Count(kBlack), 12);
  EXPECT_FALSE(PatBlt(canvas.dc(), 0, 0, 5, 5, 0x00550009));  // DSTINVERT: not supported
  SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH));
}

}  // namespace
}  // namespace vcl
