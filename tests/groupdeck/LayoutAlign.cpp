// The layout applied to a shown deck: the active page fills the space between the stacks, and
// a change of size lays the groups out again and repaints.
#include "DeckFixture.h"

namespace groupdeck::test {

using namespace vcl;

namespace {

class PageAlignment : public ShownDeck {};

struct AlignCase {
  const char* name;
  TGroupPosition position;
  TBorderStyle border;
  bool flat;
  TRect page;  // three 17-pixel headers, the second active
};

TEST_F(PageAlignment, TheActivePageFillsThePageRectangle) {
  const AlignCase cases[] = {
      {"vertical", tgVertical, bsNone, false, {0, 34, 150, 283}},
      {"horizontal", tgHorizontal, bsNone, false, {34, 0, 133, 300}},
      {"vertical, single border", tgVertical, bsSingle, false, {0, 34, 148, 281}},
      {"horizontal, single border", tgHorizontal, bsSingle, false, {34, 0, 131, 298}},
      {"vertical, flat", tgVertical, bsNone, true, {1, 35, 149, 282}},
      {"horizontal, flat", tgHorizontal, bsNone, true, {35, 1, 132, 299}},
  };
  for (const AlignCase& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    AddGroups(3);
    deck->SetGroupHeight(17);
    deck->SetGroupPosition(c.position);
    if (c.flat) {
      deck->SetFlat(true);
    } else {
      deck->SetBorderStyle(c.border);
    }
    deck->SetActiveGroupIndex(1);
    Settle();
    deck->RebuildGroups();
    ASSERT_EQ(VisiblePages(), std::vector<Integer>{1});
    EXPECT_EQ(deck->GetPageRect(), c.page);
    EXPECT_EQ(deck->GetGroup(1)->GetBoundsRect(), c.page);
  }
}

// The panel's bevels and border width do not move the page off the page rectangle.
TEST_F(PageAlignment, PanelBevelsDoNotInsetThePage) {
  AddGroups(2);
  deck->SetBevelOuter(bvRaised);
  deck->SetBorderWidth(5);
  deck->RebuildGroups();
  EXPECT_EQ(deck->GetGroup(0)->GetBoundsRect(), deck->GetPageRect());
}

TEST_F(PageAlignment, RealignPlacesThePagesNotTheGivenRectangle) {
  AddGroups(2);
  deck->SetActiveGroupIndex(1);
  Settle();
  deck->GetGroup(1)->SetBounds(0, 0, 10, 10);
  deck->Realign();
  EXPECT_EQ(deck->GetGroup(1)->GetBoundsRect(), deck->GetPageRect());
}

TEST_F(PageAlignment, ResizingRebuildsAndRepaints) {
  AddGroups(3);
  deck->GetGroup(2)->SetVisible(true);  // out of line with the active index
  Settle();
  const Integer before = Paints();
  deck->SetBounds(8, 8, 180, 240);
  EXPECT_GT(Paints(), before);
  EXPECT_EQ(VisiblePages(), std::vector<Integer>{0});
  EXPECT_EQ(deck->GetGroup(0)->GetBoundsRect(), deck->GetPageRect());
  EXPECT_EQ(deck->GetPageRect().Right, 180);
}

TEST_F(PageAlignment, APaintFixesTheAutomaticThickness) {
  AddGroups(2);
  const Integer measured = deck->GetFontHeight(deck->GetGroupFont()) + 4;
  ASSERT_EQ(TGroupDeckTesting::StoredGroupHeight(deck), measured);
  ASSERT_EQ(TGroupDeckTesting::CachedPaintRect(deck), deck->GetPaintRect());
  // A later font change leaves the thickness as the paint fixed it...
  TFont big;
  big.SetHeight(30);
  deck->SetGroupFont(&big);
  EXPECT_EQ(deck->GetGroupHeight(), measured);
  // ...until 0 asks for the automatic thickness again and the repaint measures anew.
  deck->SetGroupHeight(0);
  EXPECT_EQ(TGroupDeckTesting::StoredGroupHeight(deck), 34);
}

}  // namespace
}  // namespace groupdeck::test
