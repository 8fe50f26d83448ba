// A flat deck's frame beside its page: the page reaches past the client area, yet a child is
// clipped to its parent's client area, so the frame's outer ring shows there too.
#include "RenderFixture.h"

namespace groupdeck::render_test {

using namespace vcl;

namespace {

struct BesidePageCase {
  TGroupPosition position;
  TPoint pixel;  // window coordinates of the 150 x 300 deck, on ring 0 next to the page
  const char* where;
};

void PrintTo(const BesidePageCase& c, std::ostream* os) { *os << c.where; }

class FlatFrameBesidePageTest : public DeckOnForm, public ::testing::WithParamInterface<BesidePageCase> {};

TEST_P(FlatFrameBesidePageTest, OuterRingShowsTheHighlightWhileHot) {
  const BesidePageCase& c = GetParam();
  deck->SetBorderStyle(bsSingle);
  deck->SetFlat(true);
  deck->SetGroupPosition(c.position);
  AddGroups(3);
  // The page of the active group covers the pixel's row (vertical) or column (horizontal).
  const TRect page = deck->GetPageRect();
  ASSERT_FALSE(IsRectEmpty(&page));
  if (c.position == tgVertical) {
    ASSERT_GE(c.pixel.Y - 1, page.Top);
    ASSERT_LT(c.pixel.Y - 1, page.Bottom);
  } else {
    ASSERT_GE(c.pixel.X - 1, page.Left);
    ASSERT_LT(c.pixel.X - 1, page.Right);
  }
  deck->SetFocus();
  ASSERT_TRUE(deck->Focused());
  EXPECT_EQ(Shot().Pixel(c.pixel.X, c.pixel.Y), Rgb(clBtnHighlight)) << c.where;
}

INSTANTIATE_TEST_SUITE_P(BothPositions, FlatFrameBesidePageTest,
                         ::testing::Values(BesidePageCase{tgVertical, {149, 150}, "right column"},
                                           BesidePageCase{tgHorizontal, {75, 299}, "bottom row"}));

}  // namespace
}  // namespace groupdeck::render_test
