// BitBlt: copies between DCs and within one bitmap, source cut to its surface, recording.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "GdiFixture.h"
#include "vcl/Windows.h"

namespace vcl {
namespace {

using namespace gdi_test;

// A distinct colour for every pixel, so any misplaced copy shows.
COLORREF Marker(Integer x, Integer y) {
  return RGB(static_cast<BYTE>(x * 7), static_cast<BYTE>(y * 11), 200);
}

void PaintMarkers(Canvas& c) {
  for (Integer y = 0; y < c.Height(); ++y)
    for (Integer x = 0; x < c.Width(); ++x) SetPixel(c.dc(), x, y, Marker(x, y));
}

TEST(GdiBlit, OverlappingCopyWithinOneBitmapReadsTheOldPicture) {
  struct Case {
    const char* name;
    Integer dx, dy;  // destination minus source
  };
  for (Case c : {Case{"right", 3, 0}, Case{"left", -3, 0}, Case{"down", 0, 2}, Case{"up-left", -2, -2}}) {
    SCOPED_TRACE(c.name);
    Canvas canvas(20, 12);
    PaintMarkers(canvas);
    // Copy the area (4, 3)-(14, 9) by (dx, dy).
    ASSERT_TRUE(BitBlt(canvas.dc(), 4 + c.dx, 3 + c.dy, 10, 6, canvas.dc(), 4, 3, SRCCOPY));
    for (Integer y = 0; y < 12; ++y) {
      for (Integer x = 0; x < 20; ++x) {
        bool inTarget = x >= 4 + c.dx && x < 14 + c.dx && y >= 3 + c.dy && y < 9 + c.dy;
        COLORREF expected = inTarget ? Marker(x - c.dx, y - c.dy) : Marker(x, y);
        ASSERT_EQ(canvas.Pixel(x, y), expected) << "(" << x << ", " << y << ")";
      }
    }
  }
}

TEST(GdiBlit, SourceIsCutToItsSurface) {
  Canvas source(10, 10), target(30, 30);
  PaintMarkers(source);
  // Asks for 20 x 20 from (-5, -5): only the source's own 10 x 10 pixels arrive, where they
  // would have landed.
  ASSERT_TRUE(BitBlt(target.dc(), 2, 3, 20, 20, source.dc(), -5, -5, SRCCOPY));
  EXPECT_EQ(target.InkBounds(kWhite), (TRect{7, 8, 17, 18}));
  EXPECT_EQ(target.Pixel(7, 8), Marker(0, 0));
  EXPECT_EQ(target.Pixel(16, 17), Marker(9, 9));
}

TEST(GdiBlit, TargetClipAndFillRops) {
  Canvas source(10, 10, kRed), target(10, 10);
  IntersectClipRect(target.dc(), 0, 0, 5, 10);
  BitBlt(target.dc(), 0, 0, 10, 10, source.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(target.Count(kRed), 50);
  EXPECT_EQ(target.InkBounds(kWhite), (TRect{0, 0, 5, 10}));
  SelectClipRgn(target.dc(), nullptr);
  EXPECT_TRUE(BitBlt(target.dc(), 8, 0, 2, 10, nullptr, 0, 0, BLACKNESS));
  EXPECT_EQ(target.Count(kBlack), 20);
  EXPECT_TRUE(BitBlt(target.dc(), 0, 0, 3, 10, nullptr, 0, 0, WHITENESS));
  EXPECT_EQ(target.Count(kRed), 20);
  EXPECT_FALSE(BitBlt(target.dc(), 0, 0, 3, 3, nullptr, 0, 0, SRCCOPY));
}

TEST(GdiBlit, RowsOfEveryWidthArriveWholeAtAnyAlignment) {
  // Narrow rows and wide ones take different copies; wide ones write the ends of a row apart
  // from its aligned middle, and whole rows of two images as wide as each other are one block.
  // Random pixels, so a row shifted by any amount shows.
  std::mt19937 random(5);
  for (Integer width : {37, 511, 512, 513, 700, 1029}) {
    Canvas source(width, 3);
    BITMAP bm{};
    GetObjectA(GetCurrentObject(source.dc(), OBJ_BITMAP), sizeof bm, &bm);
    for (Integer y = 0; y < 3; ++y) {
      auto* row =
          reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(bm.bmBits) + y * bm.bmWidthBytes);
      for (Integer x = 0; x < width; ++x) row[x] = random() & 0xFFFFFF;
    }
    struct Place {
      Integer at, margin;  // where the rows land, and how much wider the target is
    };
    for (Place place : {Place{0, 10}, Place{1, 10}, Place{5, 10}, Place{7, 10}, Place{0, 0}}) {
      const Integer at = place.at;
      SCOPED_TRACE(testing::Message() << "width " << width << " at " << at << " margin " << place.margin);
      Canvas target(width + place.margin, 5);
      ASSERT_TRUE(BitBlt(target.dc(), at, 1, width, 3, source.dc(), 0, 0, SRCCOPY));
      Integer wrong = 0;
      for (Integer y = 0; y < 5; ++y) {
        for (Integer x = 0; x < width + place.margin; ++x) {
          const bool inside = y >= 1 && y < 4 && x >= at && x < at + width;
          const std::uint32_t want = inside ? source.Raw(x - at, y - 1) : 0xFFFFFF;
          if (target.Raw(x, y) != want && wrong++ < 3)
            ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << target.Raw(x, y);
        }
      }
      EXPECT_EQ(wrong, 0);
    }
  }
}

// Rows are copied with the source read in aligned blocks shifted into place, so every offset
// of the source against the target's 32-byte boundaries (8 pixels) takes its own path; strides
// that differ by whole blocks take one path for all rows, others one per row.
TEST(GdiBlit, RowsArriveWholeFromAnySourceOffset) {
  std::mt19937 random(11);
  for (Integer width : {8, 9, 15, 16, 17, 31, 33, 40, 41, 64, 150, 517}) {
    Canvas source(width + 8, 4);
    BITMAP bm{};
    GetObjectA(GetCurrentObject(source.dc(), OBJ_BITMAP), sizeof bm, &bm);
    for (Integer y = 0; y < 4; ++y) {
      auto* row =
          reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(bm.bmBits) + y * bm.bmWidthBytes);
      for (Integer x = 0; x < width + 8; ++x) row[x] = random() & 0xFFFFFF;
    }
    for (Integer margin : {8, 10, 16}) {
      Canvas target(width + margin, 5);
      for (Integer sx = 0; sx < 8; ++sx) {
        for (Integer at = 0; at < margin && at < 8; ++at) {
          SCOPED_TRACE(testing::Message()
                       << "width " << width << " margin " << margin << " from " << sx << " at " << at);
          target.Clear(kWhite);
          ASSERT_TRUE(BitBlt(target.dc(), at, 1, width, 3, source.dc(), sx, 1, SRCCOPY));
          Integer wrong = 0;
          for (Integer y = 0; y < 5; ++y) {
            for (Integer x = 0; x < width + margin; ++x) {
              const bool inside = y >= 1 && y < 4 && x >= at && x < at + width;
              const std::uint32_t want = inside ? source.Raw(x - at + sx, y) : 0xFFFFFF;
              if (target.Raw(x, y) != want && wrong++ < 3)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << target.Raw(x, y);
            }
          }
          ASSERT_EQ(wrong, 0);
        }
      }
    }
  }
}

TEST(GdiBlit, RecorderSeesEveryBlitAndFillAsPassed) {
  std::vector<TGdiCall> calls;
  SetGdiRecorder([&](const TGdiCall& call) { calls.push_back(call); });
  Canvas a(4, 4), b(4, 4);  // the fixture's clearing fills are recorded too
  calls.clear();
  HDC stale = CreateCompatibleDC(nullptr);
  DeleteDC(stale);
  BitBlt(a.dc(), 1, 2, -3, 4, b.dc(), 5, 6, SRCCOPY);  // draws nothing, still recorded
  BitBlt(stale, 0, 0, 1, 1, b.dc(), 0, 0, SRCCOPY);
  TRect inverted{3, 3, 1, 1};
  FillRect(a.dc(), &inverted, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  SetGdiRecorder(nullptr);
  FillRect(a.dc(), &inverted, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));

  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].Op, TGdiCall::kBitBlt);
  EXPECT_EQ(calls[0].DC, a.dc());
  EXPECT_EQ(calls[0].Dst, (TRect{1, 2, -2, 6}));
  EXPECT_EQ(calls[0].SrcDC, b.dc());
  EXPECT_EQ(calls[0].Src, Point(5, 6));
  EXPECT_EQ(calls[1].DC, stale);
  EXPECT_EQ(calls[2].Op, TGdiCall::kFillRect);
  EXPECT_EQ(calls[2].Dst, inverted);
}

}  // namespace
}  // namespace vcl
