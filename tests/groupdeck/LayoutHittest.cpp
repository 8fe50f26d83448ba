// The header under a point: exactly the header drawn there, or -1.
#include <vector>

#include "DeckFixture.h"
#include "LayoutFixture.h"

namespace groupdeck::test {

using namespace vcl;

namespace {

struct Probe {
  Integer x, y, group;
};

TEST(DeckLayoutHitTest, PointsOnAndBetweenTheHeaders) {
  struct Case {
    const char* name;
    TDeckLayout layout;
    std::vector<Probe> probes;
  };
  const Case cases[] = {
      {"three groups, second active, vertical",
       Layout(3, 1, 17),
       {{10, -1, -1},
        {10, 0, 0},
        {10, 16, 0},
        {10, 17, 1},
        {10, 33, 1},
        {10, 34, -1},
        {10, 282, -1},
        {10, 283, 2},
        {10, 299, 2},
        {10, 300, -1},
        {-1, 20, -1},
        {0, 20, 1},
        {149, 20, 1},
        {150, 20, -1}}},
      {"three groups, second active, horizontal",
       Layout(3, 1, 17, tgHorizontal),
       {{-1, 10, -1},
        {0, 10, 0},
        {16, 10, 0},
        {17, 10, 1},
        {33, 10, 1},
        {34, 10, -1},
        {132, 10, -1},
        {133, 10, 2},
        {149, 10, 2},
        {150, 10, -1},
        {20, -1, -1},
        {20, 0, 1},
        {20, 299, 1},
        {20, 300, -1}}},
      {"four groups, first active: trailing headers hit where drawn",
       Layout(4, 0, 20),
       {{10, 19, 0},
        {10, 20, -1},
        {10, 239, -1},
        {10, 240, 1},
        {10, 259, 1},
        {10, 260, 2},
        {10, 279, 2},
        {10, 280, 3},
        {10, 299, 3},
        {10, 300, -1}}},
      {"none active: all headers trail",
       Layout(3, -1, 17),
       {{10, 0, -1},
        {10, 248, -1},
        {10, 249, 0},
        {10, 265, 0},
        {10, 266, 1},
        {10, 282, 1},
        {10, 283, 2},
        {10, 299, 2}}},
      {"last active: no trailing header",
       Layout(3, 2, 17),
       {{10, 50, 2}, {10, 51, -1}, {10, 283, -1}, {10, 299, -1}}},
      // The trailing header sits 2 pixels before the far edge, where it is drawn; the leading
      // stack stays.
      {"single border, vertical",
       Layout(3, 1, 17, tgVertical, kSingleBorder),
       {{10, 280, -1}, {10, 281, 2}, {10, 297, 2}, {10, 298, -1}, {10, 16, 0}, {10, 17, 1}}},
      {"single border, horizontal",
       Layout(3, 1, 17, tgHorizontal, kSingleBorder),
       {{130, 10, -1}, {131, 10, 2}, {147, 10, 2}, {148, 10, -1}, {16, 10, 0}, {17, 10, 1}}},
      {"flat changes no header",
       Layout(3, 1, 17, tgVertical, kNoBorder, true),
       {{0, 0, 0}, {149, 33, 1}, {10, 34, -1}, {10, 283, 2}}},
      // 300 pixels cannot hold three 120-pixel headers: the trailing one, drawn last, covers part
      // of the second.
      {"overlapping headers", Layout(3, 1, 120), {{10, 179, 1}, {10, 180, 2}, {10, 239, 2}, {10, 240, 2}}},
      // Header 0 covers the control; header 2, drawn after it, reaches up from the bottom edge.
      {"huge thickness", Layout(3, 1, 2'000'000'000), {{10, 0, 2}, {10, 299, 2}, {10, 300, -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Probe& p : c.probes) {
      EXPECT_EQ(c.layout.GroupAtPos(Point(p.x, p.y)), p.group) << "at (" << p.x << ", " << p.y << ")";
    }
  }
}

// Against the plain reading of "the header drawn there": the last header whose rectangle holds
// the point, over every point along the stacks of many layouts (overlapping, gapped, saturated).
TEST(DeckLayoutHitTest, MatchesTheLastHeaderDrawnAtEveryPoint) {
  auto drawnAt = [](const TDeckLayout& layout, TPoint p) {
    const TRect control = Rect(0, 0, layout.Width, layout.Height);
    if (layout.GroupHeight <= 0 || !PtInRect(&control, p)) return -1;
    for (Integer i = layout.GroupCount - 1; i >= 0; --i) {
      const TRect header = layout.GroupRect(i);
      if (PtInRect(&header, p)) return i;
    }
    return -1;
  };
  const TRect paints[] = {kNoBorder, kSingleBorder, Rect(0, 0, 150, 100), Rect(0, 300, 150, 0)};
  for (TGroupPosition position : {tgVertical, tgHorizontal}) {
    for (Integer count : {1, 2, 5, 40}) {
      for (Integer active : {-1, 0, 1, count - 1, count, count + 5}) {
        for (Integer thickness : {1, 7, 17, 120, 2'000'000'000}) {
          for (const TRect& paint : paints) {
            const TDeckLayout layout = Layout(count, active, thickness, position, paint);
            SCOPED_TRACE(::testing::Message()
                         << "position " << static_cast<int>(position) << ", " << count << " groups, active "
                         << active << ", thickness " << thickness << ", paint extent " << paint.Height()
                         << " x " << paint.Width());
            for (Integer along = -2; along <= 302; ++along) {
              for (Integer across : {-1, 0, 75, 149, 150}) {
                const TPoint p = position == tgVertical ? Point(across, along) : Point(along, across);
                ASSERT_EQ(layout.GroupAtPos(p), drawnAt(layout, p)) << "at (" << p.X << ", " << p.Y << ")";
              }
            }
          }
        }
      }
    }
  }
}

TEST(DeckLayoutHitTest, NothingIsHitWithoutHeaders) {
  struct Case {
    const char* name;
    TDeckLayout layout;
  };
  const Case cases[] = {{"no groups", Layout(0, -1, 17)},
                        {"not painted yet", Layout(3, 1, 0)},
                        {"negative", Layout(3, 1, -5)},
                        {"no size", [] {
                           TDeckLayout empty = Layout(3, 1, 17);
                           empty.Width = 0;
                           return empty;
                         }()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Integer y = -2; y <= 302; ++y) {
      for (Integer x : {-1, 0, 10, 149, 150})
        ASSERT_EQ(c.layout.GroupAtPos(Point(x, y)), -1) << x << "," << y;
    }
  }
}

// The deck hit-tests the layout its last paint cached, on its live size.
TEST(DeckHitTest, UsesThePaintTimeThicknessAndRectangle) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 400);
  auto* deck = new TestDeck(&form);
  deck->SetParent(&form);
  deck->SetBounds(8, 8, 150, 300);
  for (Integer i = 0; i < 3; ++i) deck->AddGroup();
  deck->SetActiveGroupIndex(1);
  // Never painted: no thickness is cached yet, so nothing is hit.
  EXPECT_EQ(deck->GetGroupAtPos(Point(10, 5)), -1);
  TGroupDeckTesting::SetPaintCache(deck, 17, Rect(0, 0, 150, 200));
  EXPECT_EQ(deck->GetGroupAtPos(Point(10, 5)), 0);
  EXPECT_EQ(deck->GetGroupAtPos(Point(10, 190)), 2);  // the trailing stack ends where the cache does
  EXPECT_EQ(deck->GetGroupAtPos(Point(10, 290)), -1);
  EXPECT_EQ(deck->GetGroupAtPos(Point(120, 5)), 0);
  deck->SetBounds(8, 8, 100, 300);
  EXPECT_EQ(deck->GetGroupAtPos(Point(120, 5)), -1);  // bounded by the live width
}

}  // namespace
}  // namespace groupdeck::test
