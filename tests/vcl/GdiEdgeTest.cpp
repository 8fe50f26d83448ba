// DrawEdge rings, their colours, the corner ownership and BF_ADJUST, at named pixels.
#include <gtest/gtest.h>

#include <vector>

#include "GdiFixture.h"
#include "vcl/Windows.h"

namespace vcl {
namespace {

using namespace gdi_test;

// Not a system colour, so untouched pixels are recognisable.
constexpr COLORREF kPaper = RGB(1, 2, 3);
const COLORREF kShadow = GetSysColor(COLOR_BTNSHADOW);        // 808080
const COLORREF kHighlight = GetSysColor(COLOR_BTNHIGHLIGHT);  // FFFFFF
const COLORREF kDark = GetSysColor(COLOR_3DDKSHADOW);         // 000000
const COLORREF kLight = GetSysColor(COLOR_3DLIGHT);           // C0C0C0
const COLORREF kFace = GetSysColor(COLOR_BTNFACE);

struct NamedPixel {
  Integer x, y;
  COLORREF color;
};

struct EdgeCase {
  const char* name;
  UINT edge, flags;
  TRect rect, after;
  std::vector<NamedPixel> pixels;
};

TEST(GdiEdge, RingsAtNamedPixels) {
  const EdgeCase cases[] = {
      {"sunken outer, whole rect",
       BDR_SUNKENOUTER,
       BF_RECT | BF_ADJUST,
       {2, 2, 12, 10},
       {3, 3, 11, 9},
       {{2, 2, kShadow},      // top-left corner: top-left colour
        {10, 2, kShadow},     // the top row reaches Right - 2 ...
        {11, 2, kHighlight},  // ... the top-right corner belongs to the right side
        {2, 8, kShadow},      // the left column reaches Bottom - 2 ...
        {2, 9, kHighlight},   // ... the bottom-left corner belongs to the bottom
        {11, 9, kHighlight},
        {3, 3, kPaper},
        {1, 1, kPaper},
        {12, 10, kPaper}}},
      {"raised, both rings and the middle",
       EDGE_RAISED,
       BF_RECT | BF_ADJUST | BF_MIDDLE,
       {0, 0, 10, 8},
       {2, 2, 8, 6},
       {{0, 0, kLight},
        {8, 0, kLight},
        {9, 0, kDark},
        {0, 6, kLight},
        {0, 7, kDark},
        {9, 7, kDark},
        {1, 1, kHighlight},
        {7, 1, kHighlight},
        {8, 1, kShadow},
        {1, 5, kHighlight},
        {1, 6, kShadow},
        {8, 6, kShadow},
        {2, 2, kFace},
        {7, 5, kFace}}},
      {"sunken, both rings",
       EDGE_SUNKEN,
       BF_RECT | BF_ADJUST,
       {0, 0, 10, 8},
       {2, 2, 8, 6},
       {{0, 0, kShadow}, {9, 0, kHighlight}, {1, 1, kDark}, {8, 1, kLight}, {1, 6, kLight}, {2, 2, kPaper}}},
      {"sunken inner, right and bottom only, no adjust",
       BDR_SUNKENINNER,
       BF_RIGHT | BF_BOTTOM,
       {1, 1, 9, 7},
       {1, 1, 9, 7},
       {{8, 1, kLight}, {8, 6, kLight}, {1, 6, kLight}, {1, 1, kPaper}, {7, 1, kPaper}, {1, 5, kPaper}}},
      {"raised inner, left and top only: they run the full length",
       BDR_RAISEDINNER,
       BF_LEFT | BF_TOP | BF_ADJUST,
       {0, 0, 6, 5},
       {1, 1, 6, 5},
       {{5, 0, kHighlight}, {0, 4, kHighlight}, {5, 4, kPaper}, {1, 1, kPaper}}},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(16, 12, kPaper);
    TRect r = c.rect;
    ASSERT_TRUE(DrawEdge(canvas.dc(), &r, c.edge, c.flags));
    EXPECT_EQ(r, c.after) << Describe(r);
    for (const NamedPixel& p : c.pixels) {
      EXPECT_EQ(canvas.Pixel(p.x, p.y), p.color) << "pixel (" << p.x << ", " << p.y << ")";
    }
    TRect ink = canvas.InkBounds(kPaper), inside;
    EXPECT_TRUE(IntersectRect(&inside, &ink, &c.rect) && inside == ink) << "ink " << Describe(ink);
  }
}

TEST(GdiEdge, FlatFrameOfTheFocusedLook) {
  // A sunken outer ring, the inner left column and top row in face colour, then the inner
  // right and bottom sides in the light colour: every ring pixel gets exactly one colour.
  Canvas canvas(12, 10, kPaper);
  TRect r{0, 0, 12, 10};
  DrawEdge(canvas.dc(), &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  ASSERT_EQ(r, (TRect{1, 1, 11, 9}));
  HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  TRect leftColumn{r.Left, r.Top, r.Left + 1, r.Bottom - 1}, topRow{r.Left, r.Top, r.Right - 1, r.Top + 1};
  FillRect(canvas.dc(), &leftColumn, face);
  FillRect(canvas.dc(), &topRow, face);
  DrawEdge(canvas.dc(), &r, BDR_SUNKENINNER, BF_RIGHT | BF_BOTTOM);
  EXPECT_EQ(r, (TRect{1, 1, 11, 9}));
  EXPECT_EQ(canvas.Count(TRect{1, 1, 11, 9}, kPaper), 8 * 6);  // ring 1 fully drawn, inside untouched
  EXPECT_EQ(canvas.Pixel(10, 1), kLight);
  EXPECT_EQ(canvas.Pixel(1, 8), kLight);
  EXPECT_EQ(canvas.Pixel(1, 7), kFace);
  EXPECT_EQ(canvas.Pixel(0, 9), kHighlight);
  EXPECT_EQ(canvas.Pixel(11, 0), kHighlight);
  EXPECT_EQ(canvas.Pixel(10, 0), kShadow);
}

}  // namespace
}  // namespace vcl
