// TCanvas on a borrowed memory DC: object selection and hand-back, fills, frames, lines, text,
// pixels and copies.
#include <gtest/gtest.h>

#include <memory>

#include "GraphicsFixture.h"

namespace vcl {
namespace {

using graphics_test::Rgb;

// A 40 x 20 memory DC, white, that the canvas borrows as a control's canvas borrows a window DC.
class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Counted before anything is created, so that TearDown can require an exact return to this
    // state.
    FBefore = GetGdiCounts();
    FDc = CreateCompatibleDC(nullptr);
    FBitmap = CreateCompatibleBitmap(FDc, 40, 20);
    FOldBitmap = SelectObject(FDc, FBitmap);
    const TRect all = Rect(0, 0, 40, 20);
    FillRect(FDc, &all, GetStockObject(WHITE_BRUSH));
    // The DC's own objects have to be noted before the canvas gets the DC, since the canvas
    // selects its font, pen and brush into it. The fill above takes its brush as an argument and
    // selects nothing.
    FOriginalFont = GetCurrentObject(FDc, OBJ_FONT);
    FOriginalPen = GetCurrentObject(FDc, OBJ_PEN);
    FOriginalBrush = GetCurrentObject(FDc, OBJ_BRUSH);
    FCanvas = std::make_unique<TCanvas>();
    FCanvas->SetHandle(FDc);
  }
  void TearDown() override {
    // The canvas goes first, while the DC still exists, because its destructor selects the
    // original objects back into it. Tests that have already reset it are fine: resetting an empty
    // unique_ptr does nothing.
    FCanvas.reset();
    // A bitmap should not be deleted while it is selected into a DC, so the old one is put back
    // first.
    SelectObject(FDc, FOldBitmap);
    DeleteObject(FBitmap);
    DeleteDC(FDc);
    // Holds for every test of this fixture: a font, pen or brush that the canvas fails to delete
    // makes the test fail here.
    EXPECT_EQ(GetGdiCounts(), FBefore);
  }

  // Compares the handles themselves, so an equal-looking replacement would not pass.
  void ExpectOriginalsSelected() {
    EXPECT_EQ(GetCurrentObject(FDc, OBJ_FONT), FOriginalFont);
    EXPECT_EQ(GetCurrentObject(FDc, OBJ_PEN), FOriginalPen);
    EXPECT_EQ(GetCurrentObject(FDc, OBJ_BRUSH), FOriginalBrush);
  }

  // Reads through GDI and not through the canvas, so a drawing check does not depend on
  // TCanvas::GetPixel. The result is a resolved colour: plain constants such as clRed compare
  // directly, system colours need Rgb.
  TColor Pixel(Integer x, Integer y) { return static_cast<TColor>(GetPixel(FDc, x, y)); }

  TGdiCounts FBefore;
  // Owned by the fixture; the canvas only borrows it and must leave it alive.
  HDC FDc = nullptr;
  HBITMAP FBitmap = nullptr;
  HGDIOBJ FOldBitmap = nullptr, FOriginalFont = nullptr, FOriginalPen = nullptr, FOriginalBrush = nullptr;
  std::unique_ptr<TCanvas> FCanvas;
};

TEST_F(CanvasTest, HandleSelectsTheCanvasObjects) {
  // GetHandle does more than return the borrowed DC: after it, the canvas's font, pen and brush
  // are the selected ones.
  EXPECT_EQ(FCanvas->GetHandle(), FDc);
  EXPECT_EQ(GetCurrentObject(FDc, OBJ_FONT), FCanvas->GetFont()->GetHandle());
  EXPECT_EQ(GetCurrentObject(FDc, OBJ_PEN), FCanvas->GetPen()->GetHandle());
  EXPECT_EQ(GetCurrentObject(FDc, OBJ_BRUSH), FCanvas->GetBrush()->GetHandle());
}

TEST_F(CanvasTest, LettingGoOfTheDcPutsItsOwnObjectsBack) {
  // Uses the pen, the brush and the font before letting go, so all three have to be handed back.
  FCanvas->Rectangle(2, 2, 10, 10);
  FCanvas->TextOut(12, 2, "Ag");
  FCanvas->SetHandle(nullptr);
  ExpectOriginalsSelected();
  EXPECT_FALSE(FCanvas->HandleAllocated());
}

TEST_F(CanvasTest, DestructorPutsTheOriginalsBack) {
  FCanvas->FillRect(Rect(0, 0, 5, 5));
  FCanvas.reset();
  ExpectOriginalsSelected();
}

TEST_F(CanvasTest, ChangedObjectsAreReselectedAndNeverLeaked) {
  // Creates the canvas's three objects before the count; without it the first round would look
  // like a leak.
  FCanvas->GetHandle();
  const TGdiCounts bound = GetGdiCounts();
  for (int i = 0; i < 100; ++i) {
    // Heights run from -10 to -14 and the two colours change with i, so the handles from the round
    // before go out of date.
    FCanvas->GetFont()->SetHeight(-10 - i % 5);
    FCanvas->GetPen()->SetColor(i);
    FCanvas->GetBrush()->SetColor(0x10000 * i);
    // Brings the DC up to date with the changed objects. The replaced ones must be deselected and
    // deleted on the way, or the count below would grow.
    FCanvas->GetHandle();
  }
  EXPECT_EQ(GetGdiCounts(), bound);
  EXPECT_EQ(GetCurrentObject(FDc, OBJ_FONT), FCanvas->GetFont()->GetHandle());
  EXPECT_EQ(GetCurrentObject(FDc, OBJ_BRUSH), FCanvas->GetBrush()->GetHandle());
  FCanvas->SetHandle(nullptr);
  ExpectOriginalsSelected();
}

TEST_F(CanvasTest, RawDrawingOnTheHandleUsesTheCurrentFontColourAndBrush) {
  // The DC is bound before the changes, so the colours read below can only come from the later
  // GetHandle calls.
  FCanvas->GetHandle();
  FCanvas->GetFont()->SetColor(clRed);
  FCanvas->GetBrush()->SetColor(clBlue);
  // Code that draws with raw GDI calls has to fetch the handle again after changing the font or
  // brush; text colour, background colour and background mode are checked after such a fetch.
  HDC dc = FCanvas->GetHandle();
  EXPECT_EQ(GetTextColor(dc), ColorToRGB(clRed));
  EXPECT_EQ(GetBkColor(dc), ColorToRGB(clBlue));
  FCanvas->GetBrush()->SetStyle(bsClear);
  EXPECT_EQ(GetBkMode(FCanvas->GetHandle()), TRANSPARENT);
}

TEST_F(CanvasTest, ClearBrushFillsNothingUntilAColourIsGiven) {
  FCanvas->GetBrush()->SetStyle(bsClear);
  FCanvas->FillRect(Rect(0, 0, 10, 10));
  EXPECT_EQ(Pixel(5, 5), clWhite);
  // Giving a colour ends the clear style, so the same FillRect now paints.
  FCanvas->GetBrush()->SetColor(clRed);
  EXPECT_EQ(FCanvas->GetBrush()->GetStyle(), bsSolid);
  FCanvas->FillRect(Rect(0, 0, 10, 10));
  EXPECT_EQ(Pixel(5, 5), clRed);
  EXPECT_EQ(Pixel(9, 9), clRed);
  EXPECT_EQ(Pixel(10, 10), clWhite);  // right and bottom are exclusive
}

TEST_F(CanvasTest, SystemColoursAreResolvedForFills) {
  FCanvas->GetBrush()->SetColor(clBtnShadow);
  FCanvas->FillRect(Rect(0, 0, 4, 4));
  EXPECT_EQ(Pixel(1, 1), Rgb(clBtnShadow));
}

TEST_F(CanvasTest, FrameRectDrawsOnlyTheOutline) {
  FCanvas->GetBrush()->SetColor(clBlue);
  // The outline takes the brush's colour, not the pen's, which is still the default. It is one
  // pixel wide and runs from 2 to 7, as 8 is exclusive.
  FCanvas->FrameRect(Rect(2, 2, 8, 8));
  EXPECT_EQ(Pixel(2, 2), clBlue);
  EXPECT_EQ(Pixel(7, 7), clBlue);
  EXPECT_EQ(Pixel(5, 2), clBlue);
  EXPECT_EQ(Pixel(5, 5), clWhite);
  EXPECT_EQ(Pixel(8, 8), clWhite);
}

TEST_F(CanvasTest, RectangleUsesPenOutlineAndBrushInside) {
  FCanvas->GetPen()->SetColor(clRed);
  FCanvas->GetBrush()->SetColor(clLime);
  // The outline lies inside the rectangle: with right = 10 its right edge is column 9, and (10,
  // 10) stays white.
  FCanvas->Rectangle(2, 2, 10, 10);
  EXPECT_EQ(Pixel(2, 2), clRed);
  EXPECT_EQ(Pixel(9, 5), clRed);
  EXPECT_EQ(Pixel(5, 5), clLime);
  EXPECT_EQ(Pixel(10, 10), clWhite);

  FCanvas->GetPen()->SetStyle(psClear);
  FCanvas->GetBrush()->SetStyle(bsClear);
  // Drawn beside the first rectangle, over pixels that are still white from SetUp.
  FCanvas->Rectangle(12, 2, 20, 10);  // neither outline nor fill
  EXPECT_EQ(Pixel(12, 2), clWhite);
  EXPECT_EQ(Pixel(15, 5), clWhite);
}

TEST_F(CanvasTest, LinesMoveThePen) {
  FCanvas->GetPen()->SetColor(clBlue);
  FCanvas->MoveTo(0, 3);
  FCanvas->LineTo(10, 3);
  // The pen moves to the end point itself, though GDI does not paint that pixel: the line covers
  // columns 0 to 9.
  EXPECT_EQ(FCanvas->GetPenPos(), Point(10, 3));
  EXPECT_EQ(Pixel(0, 3), clBlue);
  EXPECT_EQ(Pixel(9, 3), clBlue);
  EXPECT_EQ(Pixel(5, 4), clWhite);
}

TEST_F(CanvasTest, TextOutWithClearBrushKeepsTheBackground) {
  FCanvas->GetFont()->SetColor(clRed);
  FCanvas->GetBrush()->SetStyle(bsClear);
  FCanvas->TextOut(1, 1, "W");
  EXPECT_EQ(GetBkMode(FDc), TRANSPARENT);
  EXPECT_EQ(GetTextColor(FDc), ColorToRGB(clRed));
  // Measured with the same font as the drawing, so it gives both the new pen position and the area
  // to search.
  const TSize extent = FCanvas->TextExtent("W");
  EXPECT_GT(extent.cx, 0);
  EXPECT_GT(extent.cy, 0);
  // TextOut leaves the pen at the right end of the text, on the same y.
  EXPECT_EQ(FCanvas->GetPenPos(), Point(1 + extent.cx, 1));
  bool ink = false, other = false;
  for (Integer y = 1; y < 1 + extent.cy; ++y) {
    for (Integer x = 1; x < 1 + extent.cx; ++x) {
      const TColor c = Pixel(x, y);
      ink = ink || c == clRed;
      // Smoothed glyph edges blend red with white, and both have a red part of 0xFF, so each blend
      // keeps it. A smaller red part means that some other colour was painted.
      other = other || (c != clWhite && GetRValue(static_cast<COLORREF>(c)) < 0xFF);
    }
  }
  EXPECT_TRUE(ink);     // the glyph in the font colour
  EXPECT_FALSE(other);  // only white, red and their blends: no background was painted
}

TEST_F(CanvasTest, TextOutWithSolidBrushPaintsTheCellBackground) {
  FCanvas->GetBrush()->SetColor(clYellow);
  FCanvas->TextOut(0, 0, "i");
  EXPECT_EQ(GetBkMode(FDc), OPAQUE);
  EXPECT_EQ(GetBkColor(FDc), ColorToRGB(clYellow));
  const TSize extent = FCanvas->TextExtent("i");
  // The lowest left pixel of the cell, which the "i" leaves free, shows the background; the first
  // column past the cell does not.
  EXPECT_EQ(Pixel(0, extent.cy - 1), clYellow);
  EXPECT_EQ(Pixel(extent.cx, 0), clWhite);
}

TEST_F(CanvasTest, TextSizesGrowWithTheText) {
  // Compares sizes with each other and names no pixel count, so the result does not hang on the
  // metrics of one font.
  EXPECT_GT(FCanvas->TextWidth("WW"), FCanvas->TextWidth("W"));
  EXPECT_EQ(FCanvas->TextHeight("W"), FCanvas->TextExtent("W").cy);
  EXPECT_EQ(FCanvas->TextWidth(""), 0);
}

TEST_F(CanvasTest, TextRectClipsToTheRectangle) {
  FCanvas->GetFont()->SetColor(clRed);
  FCanvas->GetBrush()->SetColor(clYellow);
  // The rectangle covers columns 10 to 13 and rows 2 to 11, while the text starts two pixels
  // further left.
  FCanvas->TextRect(Rect(10, 2, 14, 12), 8, 2, "WWWW");
  EXPECT_EQ(Pixel(9, 5), clWhite);   // text started left of the rectangle: cut there
  EXPECT_EQ(Pixel(14, 5), clWhite);  // and at the right edge
  bool yellow = false;
  // Looks along the last row. One yellow pixel of the four is enough, since glyphs may cover the
  // others.
  for (Integer x = 10; x < 14; ++x) yellow = yellow || Pixel(x, 11) == clYellow;
  EXPECT_TRUE(yellow);  // the opaque brush fills the rectangle
}

TEST_F(CanvasTest, PixelsRoundTrip) {
  FCanvas->SetPixel(3, 4, clBtnFace);
  // A system colour goes in and its resolved value comes out, so the round trip is exact only for
  // plain RGB values.
  EXPECT_EQ(FCanvas->GetPixel(3, 4), Rgb(clBtnFace));
  // Three different bytes, so swapped colour channels would show.
  FCanvas->SetPixel(5, 6, 0x123456);
  EXPECT_EQ(FCanvas->GetPixel(5, 6), 0x123456);
}

TEST_F(CanvasTest, DrawCopiesABitmapAtAnOffset) {
  TBitmap bitmap;
  graphics_test::Fill(bitmap, 3, 2, clGreen);
  bitmap.GetCanvas()->SetPixel(2, 1, clRed);
  // The 3 x 2 bitmap covers columns 5 to 7 and rows 6 to 7; its pixel (2, 1) lands on (7, 7). The
  // two white checks lie just past its right and bottom edges.
  FCanvas->Draw(5, 6, &bitmap);
  EXPECT_EQ(Pixel(5, 6), clGreen);
  EXPECT_EQ(Pixel(7, 7), clRed);
  EXPECT_EQ(Pixel(8, 7), clWhite);
  EXPECT_EQ(Pixel(5, 8), clWhite);
  FCanvas->Draw(0, 0, nullptr);  // nothing to draw
  EXPECT_EQ(Pixel(0, 0), clWhite);
}

TEST_F(CanvasTest, CopyRectCopiesBetweenCanvases) {
  TBitmap source;
  graphics_test::Fill(source, 10, 10, clNavy);
  source.GetCanvas()->SetPixel(4, 4, clRed);
  // Both rectangles are 3 x 3, so nothing is scaled: source pixel (4, 4) is one right and one down
  // from (3, 3) and lands on (21, 1).
  FCanvas->CopyRect(Rect(20, 0, 23, 3), source.GetCanvas(), Rect(3, 3, 6, 6));
  EXPECT_EQ(Pixel(20, 0), clNavy);
  EXPECT_EQ(Pixel(21, 1), clRed);
  EXPECT_EQ(Pixel(23, 1), clWhite);
  // Unlike Draw with a null bitmap, a null source canvas is an error.
  EXPECT_THROW(FCanvas->CopyRect(Rect(0, 0, 1, 1), nullptr, Rect(0, 0, 1, 1)), EInvalidArgument);
}

TEST(GraphicsCanvas, CanvasWithoutADcRefusesToDraw) {
  TCanvas canvas;
  EXPECT_FALSE(canvas.HandleAllocated());
  // A canvas that was never given a DC raises rather than returning null, and drawing calls raise
  // the same exception.
  EXPECT_THROW(canvas.GetHandle(), EInvalidOperation);
  EXPECT_THROW(canvas.FillRect(Rect(0, 0, 1, 1)), EInvalidOperation);
}

TEST(GraphicsCanvas, SetFontCopiesTheAttributes) {
  TCanvas canvas;
  TFont font;
  font.SetName("Arial");
  font.SetColor(clRed);
  canvas.SetFont(&font);
  // The canvas keeps its own font object and takes over the attributes only, so the caller's font
  // may be changed or destroyed afterwards.
  EXPECT_NE(canvas.GetFont(), &font);
  EXPECT_TRUE(canvas.GetFont()->Equals(font));
}

}  // namespace
}  // namespace vcl
