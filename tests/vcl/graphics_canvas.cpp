// TCanvas on a borrowed memory DC: object selection and hand-back, fills, frames, lines, text,
// pixels and copies.
#include <gtest/gtest.h>

#include <memory>

#include "graphics_fixture.h"

namespace vcl {
namespace {

using graphics_test::Rgb;

// A 40 x 20 memory DC, white, that the canvas borrows as a control's canvas borrows a window DC.
class CanvasTest : public ::testing::Test {
 protected:
  // The counts are taken before the DC and bitmap exist, so TearDown compares with a state that
  // holds none of the test's own objects.
  void SetUp() override {
    before_ = GetGdiCounts();
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateCompatibleBitmap(dc_, 40, 20);
    oldBitmap_ = SelectObject(dc_, bitmap_);
    const TRect all = Rect(0, 0, 40, 20);
    FillRect(dc_, &all, GetStockObject(WHITE_BRUSH));
    // Noted before the canvas is given the DC, so these are the handles it has to put back.
    originalFont_ = GetCurrentObject(dc_, OBJ_FONT);
    originalPen_ = GetCurrentObject(dc_, OBJ_PEN);
    originalBrush_ = GetCurrentObject(dc_, OBJ_BRUSH);
    canvas_ = std::make_unique<TCanvas>();
    canvas_->SetHandle(dc_);
  }
  // The canvas goes first, while the DC is still alive, because letting go means selecting the
  // original objects back into it. The bitmap is likewise deselected before it is deleted, and
  // only then can the counts match.
  void TearDown() override {
    canvas_.reset();
    SelectObject(dc_, oldBitmap_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
    EXPECT_EQ(GetGdiCounts(), before_);
  }

  void ExpectOriginalsSelected() {
    EXPECT_EQ(GetCurrentObject(dc_, OBJ_FONT), originalFont_);
    EXPECT_EQ(GetCurrentObject(dc_, OBJ_PEN), originalPen_);
    EXPECT_EQ(GetCurrentObject(dc_, OBJ_BRUSH), originalBrush_);
  }

  // Reads the DC directly rather than through the canvas, so a check does not depend on the canvas
  // code under test.
  TColor Pixel(Integer x, Integer y) { return static_cast<TColor>(GetPixel(dc_, x, y)); }

  TGdiCounts before_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr, originalFont_ = nullptr, originalPen_ = nullptr, originalBrush_ = nullptr;
  std::unique_ptr<TCanvas> canvas_;
};

TEST_F(CanvasTest, HandleSelectsTheCanvasObjects) {
  EXPECT_EQ(canvas_->GetHandle(), dc_);
  EXPECT_EQ(GetCurrentObject(dc_, OBJ_FONT), canvas_->GetFont()->GetHandle());
  EXPECT_EQ(GetCurrentObject(dc_, OBJ_PEN), canvas_->GetPen()->GetHandle());
  EXPECT_EQ(GetCurrentObject(dc_, OBJ_BRUSH), canvas_->GetBrush()->GetHandle());
}

// Shape and text drawing come first so that the pen, brush and font have all been used before the
// hand-back. The DC itself must survive it, since the originals are then read from it.
TEST_F(CanvasTest, LettingGoOfTheDcPutsItsOwnObjectsBack) {
  canvas_->Rectangle(2, 2, 10, 10);
  canvas_->TextOut(12, 2, "Ag");
  canvas_->SetHandle(nullptr);
  ExpectOriginalsSelected();
  EXPECT_FALSE(canvas_->HandleAllocated());
}

TEST_F(CanvasTest, DestructorPutsTheOriginalsBack) {
  canvas_->FillRect(Rect(0, 0, 5, 5));
  // TearDown resets the pointer again, which does nothing on an empty unique_ptr.
  canvas_.reset();
  ExpectOriginalsSelected();
}

TEST_F(CanvasTest, ChangedObjectsAreReselectedAndNeverLeaked) {
  canvas_->GetHandle();
  // Counted after the first GetHandle, so the canvas's own font, pen and brush are already part of
  // the baseline.
  const TGdiCounts bound = GetGdiCounts();
  for (int i = 0; i < 100; ++i) {
    // The heights cycle through -10 to -14, so fonts recur, while pen and brush get a new colour
    // each round: at i = 99 the pen is 0x000063 (red byte) and the brush 0x630000 (blue byte).
    canvas_->GetFont()->SetHeight(-10 - i % 5);
    canvas_->GetPen()->SetColor(i);
    canvas_->GetBrush()->SetColor(0x10000 * i);
    canvas_->GetHandle();
  }
  EXPECT_EQ(GetGdiCounts(), bound);
  EXPECT_EQ(GetCurrentObject(dc_, OBJ_FONT), canvas_->GetFont()->GetHandle());
  EXPECT_EQ(GetCurrentObject(dc_, OBJ_BRUSH), canvas_->GetBrush()->GetHandle());
  canvas_->SetHandle(nullptr);
  ExpectOriginalsSelected();
}

TEST_F(CanvasTest, RawDrawingOnTheHandleUsesTheCurrentFontColourAndBrush) {
  canvas_->GetHandle();
  canvas_->GetFont()->SetColor(clRed);
  canvas_->GetBrush()->SetColor(clBlue);
  // Asked for again after the changes, because the text and background colours are expected on the
  // DC once GetHandle has returned.
  HDC dc = canvas_->GetHandle();
  EXPECT_EQ(GetTextColor(dc), ColorToRGB(clRed));
  EXPECT_EQ(GetBkColor(dc), ColorToRGB(clBlue));
  canvas_->GetBrush()->SetStyle(bsClear);
  EXPECT_EQ(GetBkMode(canvas_->GetHandle()), TRANSPARENT);
}

TEST_F(CanvasTest, ClearBrushFillsNothingUntilAColourIsGiven) {
  canvas_->GetBrush()->SetStyle(bsClear);
  canvas_->FillRect(Rect(0, 0, 10, 10));
  EXPECT_EQ(Pixel(5, 5), clWhite);
  // Giving a colour also turns the clear brush solid again, so the same FillRect that painted
  // nothing above now paints.
  canvas_->GetBrush()->SetColor(clRed);
  EXPECT_EQ(canvas_->GetBrush()->GetStyle(), bsSolid);
  canvas_->FillRect(Rect(0, 0, 10, 10));
  EXPECT_EQ(Pixel(5, 5), clRed);
  EXPECT_EQ(Pixel(9, 9), clRed);
  EXPECT_EQ(Pixel(10, 10), clWhite);  // right and bottom are exclusive
}

TEST_F(CanvasTest, SystemColoursAreResolvedForFills) {
  canvas_->GetBrush()->SetColor(clBtnShadow);
  canvas_->FillRect(Rect(0, 0, 4, 4));
  // The pixel holds a plain RGB value while clBtnShadow names a system colour, so the constant has
  // to be resolved before comparing.
  EXPECT_EQ(Pixel(1, 1), Rgb(clBtnShadow));
}

// The frame takes the brush's colour, not the pen's. With right and bottom exclusive, 2..8 puts
// the far corner at (7, 7), and (5, 5) shows that the inside is left alone.
TEST_F(CanvasTest, FrameRectDrawsOnlyTheOutline) {
  canvas_->GetBrush()->SetColor(clBlue);
  canvas_->FrameRect(Rect(2, 2, 8, 8));
  EXPECT_EQ(Pixel(2, 2), clBlue);
  EXPECT_EQ(Pixel(7, 7), clBlue);
  EXPECT_EQ(Pixel(5, 2), clBlue);
  EXPECT_EQ(Pixel(5, 5), clWhite);
  EXPECT_EQ(Pixel(8, 8), clWhite);
}

TEST_F(CanvasTest, RectangleUsesPenOutlineAndBrushInside) {
  canvas_->GetPen()->SetColor(clRed);
  canvas_->GetBrush()->SetColor(clLime);
  canvas_->Rectangle(2, 2, 10, 10);
  EXPECT_EQ(Pixel(2, 2), clRed);
  // The right edge of 10 is exclusive, so the last outline column is x = 9.
  EXPECT_EQ(Pixel(9, 5), clRed);
  EXPECT_EQ(Pixel(5, 5), clLime);
  EXPECT_EQ(Pixel(10, 10), clWhite);

  // The second rectangle starts at x = 12, clear of the first one, so white pixels there can only
  // mean that nothing was drawn.
  canvas_->GetPen()->SetStyle(psClear);
  canvas_->GetBrush()->SetStyle(bsClear);
  canvas_->Rectangle(12, 2, 20, 10);  // neither outline nor fill
  EXPECT_EQ(Pixel(12, 2), clWhite);
  EXPECT_EQ(Pixel(15, 5), clWhite);
}

// The pen ends at (10, 3), but the last pixel checked is (9, 3): a GDI line leaves out its end
// point.
TEST_F(CanvasTest, LinesMoveThePen) {
  canvas_->GetPen()->SetColor(clBlue);
  canvas_->MoveTo(0, 3);
  canvas_->LineTo(10, 3);
  EXPECT_EQ(canvas_->GetPenPos(), Point(10, 3));
  EXPECT_EQ(Pixel(0, 3), clBlue);
  EXPECT_EQ(Pixel(9, 3), clBlue);
  EXPECT_EQ(Pixel(5, 4), clWhite);
}

TEST_F(CanvasTest, TextOutWithClearBrushKeepsTheBackground) {
  canvas_->GetFont()->SetColor(clRed);
  canvas_->GetBrush()->SetStyle(bsClear);
  canvas_->TextOut(1, 1, "W");
  EXPECT_EQ(GetBkMode(dc_), TRANSPARENT);
  EXPECT_EQ(GetTextColor(dc_), ColorToRGB(clRed));
  const TSize extent = canvas_->TextExtent("W");
  EXPECT_GT(extent.cx, 0);
  EXPECT_GT(extent.cy, 0);
  // Text output moves the pen to the right of the text and keeps its row: from (1, 1) to (1 + cx,
  // 1).
  EXPECT_EQ(canvas_->GetPenPos(), Point(1 + extent.cx, 1));
  bool ink = false, other = false;
  for (Integer y = 1; y < 1 + extent.cy; ++y) {
    for (Integer x = 1; x < 1 + extent.cx; ++x) {
      const TColor c = Pixel(x, y);
      ink = ink || c == clRed;
      // Blending red into white lowers only green and blue, as in (255, 128, 128), so a red
      // channel below 0xFF means some other colour was painted.
      other = other || (c != clWhite && GetRValue(static_cast<COLORREF>(c)) < 0xFF);
    }
  }
  EXPECT_TRUE(ink);     // the glyph in the font colour
  EXPECT_FALSE(other);  // only white, red and their blends: no background was painted
}

TEST_F(CanvasTest, TextOutWithSolidBrushPaintsTheCellBackground) {
  canvas_->GetBrush()->SetColor(clYellow);
  canvas_->TextOut(0, 0, "i");
  EXPECT_EQ(GetBkMode(dc_), OPAQUE);
  EXPECT_EQ(GetBkColor(dc_), ColorToRGB(clYellow));
  const TSize extent = canvas_->TextExtent("i");
  // The bottom row at the left edge of the cell holds no ink of an "i", so it shows the brush
  // colour. The first column past the text's width stays white.
  EXPECT_EQ(Pixel(0, extent.cy - 1), clYellow);
  EXPECT_EQ(Pixel(extent.cx, 0), clWhite);
}

// Actual sizes depend on the font, so only relations are checked, besides the empty string's width
// of zero.
TEST_F(CanvasTest, TextSizesGrowWithTheText) {
  EXPECT_GT(canvas_->TextWidth("WW"), canvas_->TextWidth("W"));
  EXPECT_EQ(canvas_->TextHeight("W"), canvas_->TextExtent("W").cy);
  EXPECT_EQ(canvas_->TextWidth(""), 0);
}

TEST_F(CanvasTest, TextRectClipsToTheRectangle) {
  canvas_->GetFont()->SetColor(clRed);
  canvas_->GetBrush()->SetColor(clYellow);
  // The text starts at x = 8, two pixels left of the rectangle, and four W's are far wider than
  // its four columns, so it overruns both sides.
  canvas_->TextRect(Rect(10, 2, 14, 12), 8, 2, "WWWW");
  EXPECT_EQ(Pixel(9, 5), clWhite);   // text started left of the rectangle: cut there
  EXPECT_EQ(Pixel(14, 5), clWhite);  // and at the right edge
  bool yellow = false;
  // Row 11 is the last one inside, as the bottom of 12 is exclusive. One yellow pixel is enough,
  // since glyphs may cover the others.
  for (Integer x = 10; x < 14; ++x) yellow = yellow || Pixel(x, 11) == clYellow;
  EXPECT_TRUE(yellow);  // the opaque brush fills the rectangle
}

// A system colour reads back as the RGB value it stands for, while a plain value such as 0x123456
// comes back unchanged.
TEST_F(CanvasTest, PixelsRoundTrip) {
  canvas_->SetPixel(3, 4, clBtnFace);
  EXPECT_EQ(canvas_->GetPixel(3, 4), Rgb(clBtnFace));
  canvas_->SetPixel(5, 6, 0x123456);
  EXPECT_EQ(canvas_->GetPixel(5, 6), 0x123456);
}

TEST_F(CanvasTest, DrawCopiesABitmapAtAnOffset) {
  TBitmap bitmap;
  graphics_test::Fill(bitmap, 3, 2, clGreen);
  bitmap.GetCanvas()->SetPixel(2, 1, clRed);
  // The 3 x 2 bitmap covers x 5..7 and y 6..7, so its pixel (2, 1) lands on (7, 7), and (8, 7) and
  // (5, 8) are the first pixels outside.
  canvas_->Draw(5, 6, &bitmap);
  EXPECT_EQ(Pixel(5, 6), clGreen);
  EXPECT_EQ(Pixel(7, 7), clRed);
  EXPECT_EQ(Pixel(8, 7), clWhite);
  EXPECT_EQ(Pixel(5, 8), clWhite);
  canvas_->Draw(0, 0, nullptr);  // nothing to draw
  EXPECT_EQ(Pixel(0, 0), clWhite);
}

TEST_F(CanvasTest, CopyRectCopiesBetweenCanvases) {
  TBitmap source;
  graphics_test::Fill(source, 10, 10, clNavy);
  source.GetCanvas()->SetPixel(4, 4, clRed);
  // Both rectangles are 3 x 3, so nothing is stretched: source (4, 4) is one pixel in from (3, 3)
  // and lands on (21, 1).
  canvas_->CopyRect(Rect(20, 0, 23, 3), source.GetCanvas(), Rect(3, 3, 6, 6));
  EXPECT_EQ(Pixel(20, 0), clNavy);
  EXPECT_EQ(Pixel(21, 1), clRed);
  EXPECT_EQ(Pixel(23, 1), clWhite);
  EXPECT_THROW(canvas_->CopyRect(Rect(0, 0, 1, 1), nullptr, Rect(0, 0, 1, 1)), EInvalidArgument);
}

// Without a DC both the handle and a drawing call raise an exception instead of quietly doing
// nothing.
TEST(GraphicsCanvas, CanvasWithoutADcRefusesToDraw) {
  TCanvas canvas;
  EXPECT_FALSE(canvas.HandleAllocated());
  EXPECT_THROW(canvas.GetHandle(), EInvalidOperation);
  EXPECT_THROW(canvas.FillRect(Rect(0, 0, 1, 1)), EInvalidOperation);
}

TEST(GraphicsCanvas, SetFontCopiesTheAttributes) {
  TCanvas canvas;
  TFont font;
  font.SetName("Arial");
  font.SetColor(clRed);
  canvas.SetFont(&font);
  // The canvas keeps a font object of its own and takes over only the attributes, so the caller's
  // font stays the caller's.
  EXPECT_NE(canvas.GetFont(), &font);
  EXPECT_TRUE(canvas.GetFont()->Equals(font));
}

}  // namespace
}  // namespace vcl
