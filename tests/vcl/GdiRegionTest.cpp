// Regions and the clip of a DC.
#include <gtest/gtest.h>

#include <cstdint>

#include "GdiFixture.h"
#include "vcl/Windows.h"

namespace vcl {
namespace {

using namespace gdi_test;

TEST(GdiRegion, InvertedOrEmptyRectangleGivesEmptyRegion) {
  // The cases are left past right (10 > 0), top past bottom (20 > 10) and zero width (5 = 5). If
  // the edges were swapped into order, the first two would both become (0,10)-(10,20) and hold the
  // probe point (5,15), so the PtInRegion check catches a region that repairs its rectangle.
  for (TRect r : {TRect{10, 10, 0, 20}, TRect{0, 20, 10, 10}, TRect{5, 5, 5, 9}}) {
    HRGN rgn = CreateRectRgnIndirect(&r);
    // Starts as a non-zero box, so the comparison below shows that GetRgnBox really writes zeros
    // for an empty region.
    TRect box{1, 1, 2, 2};
    EXPECT_EQ(GetRgnBox(rgn, &box), NULLREGION) << Describe(r);
    EXPECT_EQ(box, TRect{});
    EXPECT_FALSE(PtInRegion(rgn, 5, 15));
    DeleteObject(rgn);
  }
}

TEST(GdiRegion, CombineModes) {
  // Two overlapping squares: a = (0,0)-(10,10), b = (5,5)-(15,15).
  struct Case {
    Integer mode, kind;
    TRect box;
    // Expected membership of the probe points (7,7), (2,2) and (12,12), in that order.
    bool inOverlap, inAOnly, inBOnly;
  };
  // RGN_OR and RGN_XOR share a kind and a box, so only the point in the overlap tells them apart.
  // RGN_DIFF cuts a corner out of a; the L shape left over still spans a's whole box. RGN_COPY
  // ignores b.
  const Case cases[] = {
      {RGN_AND, SIMPLEREGION, {5, 5, 10, 10}, true, false, false},
      {RGN_OR, COMPLEXREGION, {0, 0, 15, 15}, true, true, true},
      {RGN_XOR, COMPLEXREGION, {0, 0, 15, 15}, false, true, true},
      {RGN_DIFF, COMPLEXREGION, {0, 0, 10, 10}, false, true, false},
      {RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}, true, true, false},
  };
  for (const Case& c : cases) {
    // CombineRgn writes into a region that must already exist, so out starts as an empty one.
    HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(5, 5, 15, 15), out = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(out, a, b, c.mode), c.kind) << "mode " << c.mode;
    TRect box;
    GetRgnBox(out, &box);
    EXPECT_EQ(box, c.box) << "mode " << c.mode;
    EXPECT_EQ(PtInRegion(out, 7, 7) != FALSE, c.inOverlap) << "mode " << c.mode;
    EXPECT_EQ(PtInRegion(out, 2, 2) != FALSE, c.inAOnly) << "mode " << c.mode;
    EXPECT_EQ(PtInRegion(out, 12, 12) != FALSE, c.inBOnly) << "mode " << c.mode;
    DeleteObject(a);
    DeleteObject(b);
    DeleteObject(out);
  }
}

TEST(GdiRegion, CombineIntoAnOperandAndEquality) {
  HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(10, 0, 20, 10), whole = CreateRectRgn(0, 0, 20, 10);
  EXPECT_EQ(CombineRgn(a, a, b, RGN_OR), SIMPLEREGION);  // two halves merge into one rectangle
  EXPECT_TRUE(EqualRgn(a, whole));
  // The merged (0,0)-(20,10) moves by (3,4) to (3,4)-(23,14). Its size still matches whole, but
  // EqualRgn compares position too, so the two are no longer equal.
  EXPECT_EQ(OffsetRgn(a, 3, 4), SIMPLEREGION);
  TRect box;
  GetRgnBox(a, &box);
  EXPECT_EQ(box, (TRect{3, 4, 23, 14}));
  EXPECT_FALSE(EqualRgn(a, whole));

  // Empty results compare equal however they came about.
  HRGN disjoint = CreateRectRgn(100, 100, 110, 110), none = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(CombineRgn(disjoint, disjoint, whole, RGN_AND), NULLREGION);
  EXPECT_TRUE(EqualRgn(disjoint, none));
  // RGN_AND needs two sources, so a null second one is an error; in the next call both sources are
  // valid and the mode 99 is what is refused.
  EXPECT_EQ(CombineRgn(none, whole, nullptr, RGN_AND), ERROR);
  EXPECT_EQ(CombineRgn(none, whole, b, 99), ERROR);
  for (HRGN r : {a, b, whole, disjoint, none}) DeleteObject(r);
}

// FillAll paints the whole 40 x 30 canvas through the current clip, so the number of red pixels
// equals the clip's area.
class GdiClip : public ::testing::Test {
 protected:
  Canvas canvas{40, 30};
  HBRUSH red = CreateSolidBrush(kRed);
  ~GdiClip() override { DeleteObject(red); }
  void FillAll() {
    TRect all{0, 0, 40, 30};
    FillRect(canvas.dc(), &all, red);
  }
};

TEST_F(GdiClip, TwoRectangleRegionLimitsDrawing) {
  HRGN left = CreateRectRgn(2, 2, 10, 8), right = CreateRectRgn(20, 10, 30, 20);
  CombineRgn(left, left, right, RGN_OR);
  EXPECT_EQ(SelectClipRgn(canvas.dc(), left), COMPLEXREGION);
  DeleteObject(left);  // the DC keeps its own copy
  DeleteObject(right);
  FillAll();
  // The rectangles are 8 x 6 and 10 x 10, 148 pixels in all. The two counts below add up to the
  // same 148, so no red lies outside them.
  EXPECT_EQ(canvas.Count(kRed), 8 * 6 + 10 * 10);
  EXPECT_EQ(canvas.Count(TRect{2, 2, 10, 8}, kRed), 48);
  EXPECT_EQ(canvas.Count(TRect{20, 10, 30, 20}, kRed), 100);
  TRect box;
  EXPECT_EQ(GetClipBox(canvas.dc(), &box), COMPLEXREGION);
  // The box spans both rectangles and the gap between them, which is why it cannot stand in for
  // the pixel counts.
  EXPECT_EQ(box, (TRect{2, 2, 30, 20}));

  EXPECT_EQ(SelectClipRgn(canvas.dc(), nullptr), SIMPLEREGION);  // back to the whole bitmap
  FillAll();
  EXPECT_EQ(canvas.Count(kRed), 40 * 30);
}

TEST_F(GdiClip, HandleThatIsNoRegionIsAnError) {
  HRGN strip = CreateRectRgn(0, 0, 5, 30);
  SelectClipRgn(canvas.dc(), strip);
  // The value 1 (the "whole frame" marker some callers pass), a brush and a deleted region.
  HRGN deleted = CreateRectRgn(0, 0, 1, 1);
  DeleteObject(deleted);
  for (HRGN bad : {reinterpret_cast<HRGN>(std::intptr_t{1}), static_cast<HRGN>(red), deleted}) {
    EXPECT_EQ(SelectClipRgn(canvas.dc(), bad), ERROR);
  }
  FillAll();  // the earlier clip is still in force
  // 150 red pixels mean the strip still clips; had a failed call dropped the clip, all 1200 would
  // be red.
  EXPECT_EQ(canvas.Count(kRed), 5 * 30);
  EXPECT_EQ(SelectClipRgn(reinterpret_cast<HDC>(std::intptr_t{1}), strip), ERROR);
  // Deleted only here because the call with the bad DC needs a valid region, so that the DC alone
  // causes the error.
  DeleteObject(strip);
}

TEST_F(GdiClip, OffsetClipRgnMovesTheUserClip) {
  HRGN rgn = CreateRectRgn(0, 0, 4, 4);
  SelectClipRgn(canvas.dc(), rgn);
  DeleteObject(rgn);
  EXPECT_EQ(OffsetClipRgn(canvas.dc(), 10, 5), SIMPLEREGION);
  FillAll();
  EXPECT_EQ(canvas.InkBounds(kWhite), (TRect{10, 5, 14, 9}));
  // Moved partly off the bitmap: only the part on it remains drawable.
  EXPECT_EQ(OffsetClipRgn(canvas.dc(), 28, 0), SIMPLEREGION);
  TRect box;
  GetClipBox(canvas.dc(), &box);
  // Offsets add up: the left edge goes from 10 to 38, and the right edge from 14 to 42, which the
  // bitmap cuts to 40. A further 100 leaves nothing on the bitmap.
  EXPECT_EQ(box, (TRect{38, 5, 40, 9}));
  EXPECT_EQ(OffsetClipRgn(canvas.dc(), 100, 0), NULLREGION);
}

TEST_F(GdiClip, IntersectAndExcludeClipRect) {
  EXPECT_EQ(IntersectClipRect(canvas.dc(), 5, 5, 25, 15), SIMPLEREGION);
  // Cuts columns 10 to 14 out of the 20 x 10 clip, leaving two pieces 5 and 10 wide, hence the
  // complex region and 15 * 10 pixels.
  EXPECT_EQ(ExcludeClipRect(canvas.dc(), 10, 0, 15, 30), COMPLEXREGION);
  FillAll();
  EXPECT_EQ(canvas.Count(kRed), (5 + 10) * 10);
  // The four probes sit on the edges: left edges belong to a rectangle and right edges do not, so
  // 10 is excluded, 15 is drawable again and 25 is already outside.
  EXPECT_EQ(canvas.Pixel(9, 10), kRed);
  EXPECT_EQ(canvas.Pixel(10, 10), kWhite);
  EXPECT_EQ(canvas.Pixel(15, 10), kRed);
  EXPECT_EQ(canvas.Pixel(25, 10), kWhite);
}

}  // namespace
}  // namespace vcl
