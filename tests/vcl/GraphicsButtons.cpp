// DrawButtonFace: the interior it returns and the colours of its edges at named pixels.
#include <gtest/gtest.h>
#include <vcl/Buttons.h>

#include "GraphicsFixture.h"

namespace vcl {
namespace {

using graphics_test::Fill;
using graphics_test::Rgb;

// Draws button faces into a small bitmap and checks both the interior rectangle that comes back
// and the colours of single pixels. SetUp paints the bitmap in a colour that none of the expected
// edges has, a test draws through the bitmap's canvas, and a list of NamedPixel rows is then read
// back from the same bitmap. Right and bottom are exclusive throughout, so a 150 x 17 face has its
// last pixel at (149, 16). Each test gets a fresh fixture, so no drawing carries over.
struct NamedPixel {
  const char* name;
  Integer x, y;
  TColor color;
};

// A header-sized button on a magenta bitmap, so that unpainted pixels show.
class ButtonFaceTest : public ::testing::Test {
 protected:
  // Larger than the 150 x 17 face, which leaves unpainted columns and rows where drawing outside
  // the rectangle would show. Fill also leaves the canvas brush in this colour.
  void SetUp() override { Fill(FBitmap, 170, 40, clFuchsia); }
  void ExpectPixels(const std::vector<NamedPixel>& pixels) {
    // Expected colours go through Rgb because system colours such as clBtnFace are identifiers,
    // while the bitmap holds resolved values.
    for (const NamedPixel& p : pixels)
      EXPECT_EQ(FBitmap.GetPixel(p.x, p.y), Rgb(p.color)) << p.name << " (" << p.x << ", " << p.y << ")";
  }
  TCanvas* Canvas() { return FBitmap.GetCanvas(); }
  TBitmap FBitmap;
};

TEST_F(ButtonFaceTest, RaisedFaceOfAHeader) {
  const TRect interior = DrawButtonFace(Canvas(), Rect(0, 0, 150, 17), 1, bsNew, true, false, false);
  // One pixel is lost at the left and top, two at the right and bottom, where the inner shadow
  // lies inside the dark edge: 150 - 2 = 148 and 17 - 2 = 15.
  EXPECT_EQ(interior, Rect(1, 1, 148, 15));
  // The dark edge owns both corners it shares with the highlight, (149, 0) and (0, 16), so the
  // highlight stops one pixel earlier, at 148 and 15.
  ExpectPixels({
      {"outer top-left corner", 0, 0, clBtnHighlight},
      {"outer top", 75, 0, clBtnHighlight},
      {"outer top, last highlight", 148, 0, clBtnHighlight},
      {"outer top-right corner", 149, 0, cl3DDkShadow},
      {"outer left", 0, 8, clBtnHighlight},
      {"outer left, last highlight", 0, 15, clBtnHighlight},
      {"outer bottom-left corner", 0, 16, cl3DDkShadow},
      {"outer bottom", 75, 16, cl3DDkShadow},
      {"outer right", 149, 8, cl3DDkShadow},
      {"outer bottom-right corner", 149, 16, cl3DDkShadow},
      {"inner top-left stays face", 1, 1, clBtnFace},
      {"inner right", 148, 1, clBtnShadow},
      {"inner right, lowest", 148, 15, clBtnShadow},
      {"inner bottom", 1, 15, clBtnShadow},
      {"face", 75, 8, clBtnFace},
      {"face, last pixel", 147, 14, clBtnFace},
      {"outside", 150, 8, clFuchsia},
      {"below", 75, 17, clFuchsia},
  });
}

TEST_F(ButtonFaceTest, AutoDetectDrawsTheNewStyle) {
  const TRect interior = DrawButtonFace(Canvas(), Rect(0, 0, 150, 17), 1, bsAutoDetect, false, false, false);
  // The same interior as for bsNew; the pixels below also tell it from bsWin31, which would have a
  // frame at (0, 0).
  EXPECT_EQ(interior, Rect(1, 1, 148, 15));
  ExpectPixels({{"outer top-left", 0, 0, clBtnHighlight}, {"inner right", 148, 5, clBtnShadow}});
}

TEST_F(ButtonFaceTest, LeavesASolidButtonFaceBrush) {
  // A clear brush paints nothing, so the face can only appear if the call sets the brush itself.
  // It does not restore the clear style afterwards.
  Canvas()->GetBrush()->SetStyle(bsClear);
  DrawButtonFace(Canvas(), Rect(0, 0, 150, 17), 1, bsNew, true, false, false);
  EXPECT_EQ(Canvas()->GetBrush()->GetStyle(), bsSolid);
  EXPECT_EQ(Canvas()->GetBrush()->GetColor(), clBtnFace);
}

TEST_F(ButtonFaceTest, OffsetRectangleDrawsOnlyInsideIt) {
  const TRect interior = DrawButtonFace(Canvas(), Rect(10, 20, 160, 37), 1, bsNew, true, false, false);
  // The insets are those of the face at the origin, shifted by (10, 20): 160 - 2 = 158 and 37 - 2
  // = 35.
  EXPECT_EQ(interior, Rect(11, 21, 158, 35));
  ExpectPixels({
      {"top-left", 10, 20, clBtnHighlight},
      {"bottom-right", 159, 36, cl3DDkShadow},
      {"inner bottom", 11, 35, clBtnShadow},
      {"left of it", 9, 25, clFuchsia},
      {"above it", 50, 19, clFuchsia},
  });
}

TEST_F(ButtonFaceTest, PushedFaceIsSunken) {
  const TRect interior = DrawButtonFace(Canvas(), Rect(0, 0, 150, 17), 1, bsNew, true, true, false);
  // The two-pixel side moves to the left and top when the face is pushed, so the interior shifts
  // by one pixel in both directions and keeps its size of 147 x 14.
  EXPECT_EQ(interior, Rect(2, 2, 149, 16));
  ExpectPixels({
      {"outer top-left", 0, 0, cl3DDkShadow},
      {"outer left", 0, 8, cl3DDkShadow},
      {"outer bottom", 75, 16, clBtnHighlight},
      {"outer right", 149, 8, clBtnHighlight},
      {"inner top", 75, 1, clBtnShadow},
      {"inner left", 1, 8, clBtnShadow},
      {"face", 2, 2, clBtnFace},
      {"face by the bottom-right", 148, 15, clBtnFace},
  });
}

TEST_F(ButtonFaceTest, Win31StyleHasAFrameAroundTheBevel) {
  const TRect interior = DrawButtonFace(Canvas(), Rect(0, 0, 150, 17), 1, bsWin31, false, false, false);
  // The frame and the bevel each take one pixel on all four sides: 0 + 2 = 2, 150 - 2 = 148 and 17
  // - 2 = 15.
  EXPECT_EQ(interior, Rect(2, 2, 148, 15));
  ExpectPixels({
      {"frame", 0, 8, clWindowFrame},
      {"frame bottom", 75, 16, clWindowFrame},
      {"bevel top-left", 1, 1, clBtnHighlight},
      {"bevel bottom-right", 148, 15, clBtnShadow},
      {"face", 75, 8, clBtnFace},
  });
}

TEST_F(ButtonFaceTest, TinyAndInvertedRectanglesStayInsideThemselves) {
  // One pixel, zero width, and right and bottom less than left and top. All three are drawn on one
  // bitmap before any pixel is read.
  for (const TRect& r : {Rect(5, 5, 6, 6), Rect(5, 5, 5, 9), Rect(30, 30, 20, 20)})
    DrawButtonFace(Canvas(), r, 1, bsNew, true, false, false);
  // In a 1 x 1 rectangle every edge falls on the same pixel, and the dark one wins. (5, 6) would
  // also show a left edge drawn for the zero-width rectangle, and (25, 25) lies where the inverted
  // one would be if its corners were swapped.
  ExpectPixels({{"the one pixel", 5, 5, cl3DDkShadow},
                {"beside it", 4, 5, clFuchsia},
                {"below", 5, 6, clFuchsia},
                {"inverted draws nothing", 25, 25, clFuchsia}});
}

TEST_F(ButtonFaceTest, GivesBackWhatItTakes) {
  // Must come before the count, so that what the canvas creates on first use is part of the
  // baseline.
  Canvas()->GetHandle();
  const TGdiCounts before = GetGdiCounts();
  // Alternates raised and pushed faces, so a handle lost in either would add up over the rounds.
  for (int i = 0; i < 20; ++i) DrawButtonFace(Canvas(), Rect(0, 0, 150, 17), 1, bsNew, true, i % 2, false);
  EXPECT_EQ(GetGdiCounts(), before);
}

TEST(GraphicsButtons, NullCanvasRaises) {
  EXPECT_THROW(DrawButtonFace(nullptr, Rect(0, 0, 10, 10), 1, bsNew, true, false, false), EInvalidArgument);
}

}  // namespace
}  // namespace vcl
