// The property setters: what each stores, and whether it rebuilds the groups and repaints.
#include <functional>

#include "DeckFixture.h"

namespace groupdeck::test {

using namespace vcl;

namespace {

// Two groups are the minimum here: one that is active and one that a rebuild has to hide.
class DeckSetters : public ShownDeck {
 protected:
  void SetUp() override {
    ShownDeck::SetUp();
    AddGroups(2);
  }
  // A page shown behind the deck's back: the next RebuildGroups hides it again.
  void PlantStrayPage() {
    // Settle belongs to the planting: the test reads Paints() right after this returns, and a
    // paint still due from showing the page would be counted for the setter.
    deck->GetGroup(1)->SetVisible(true);
    Settle();
  }
  // Works only after PlantStrayPage and while group 1 is not the active group, whose page a
  // rebuild would leave visible.
  bool Rebuilt() const { return !deck->GetGroup(1)->GetVisible(); }
};

struct SetterCase {
  const char* name;
  std::function<void(TCustomGroupDeck*)> set;
  bool rebuilds;
  bool repaints;
};

// All cases run in order on one deck, so each starts from what the earlier ones left: from
// "GroupPosition new" on, the deck is horizontal. The "unchanged" cases read the current value
// first and so hold at any place in the list.
TEST_F(DeckSetters, RebuildAndRepaintOnlyWhenTheLayoutChanges) {
  const std::vector<SetterCase> cases = {
      {"GroupHeight unchanged",
       [](TCustomGroupDeck* d) { d->SetGroupHeight(TGroupDeckTesting::StoredGroupHeight(d)); }, false, false},
      {"GroupHeight new",
       [](TCustomGroupDeck* d) { d->SetGroupHeight(TGroupDeckTesting::StoredGroupHeight(d) + 9); }, true,
       true},
      {"GroupPosition unchanged", [](TCustomGroupDeck* d) { d->SetGroupPosition(d->GetGroupPosition()); },
       false, false},
      {"GroupPosition new", [](TCustomGroupDeck* d) { d->SetGroupPosition(tgHorizontal); }, true, true},
      {"GroupJustification unchanged",
       [](TCustomGroupDeck* d) { d->SetGroupJustification(d->GetGroupJustification()); }, false, false},
      {"GroupJustification new", [](TCustomGroupDeck* d) { d->SetGroupJustification(tjCenterText); }, false,
       true},
      {"GroupFont its own font", [](TCustomGroupDeck* d) { d->SetGroupFont(d->GetGroupFont()); }, false,
       true},
      {"GroupFont attribute in place", [](TCustomGroupDeck* d) { d->GetGroupFont()->SetColor(clRed); }, false,
       false},
      {"HotTrack", [](TCustomGroupDeck* d) { d->SetHotTrack(false); }, false, false},
      {"HotTrackColor", [](TCustomGroupDeck* d) { d->SetHotTrackColor(clRed); }, false, false},
      {"ScrollSpeed", [](TCustomGroupDeck* d) { d->SetScrollSpeed(5); }, false, false},
  };
  for (const SetterCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Planted anew for each case, since a rebuild in the case before has hidden the page. The
    // paint count is taken only afterwards.
    PlantStrayPage();
    const Integer before = Paints();
    c.set(deck);
    EXPECT_EQ(Rebuilt(), c.rebuilds);
    EXPECT_EQ(Paints() > before, c.repaints);
  }
}

TEST_F(DeckSetters, StoreWhatTheyAreGiven) {
  deck->SetHotTrack(false);
  deck->SetHotTrackColor(clRed);
  deck->SetGroupJustification(tjRightText);
  deck->SetGroupPosition(tgHorizontal);
  deck->SetGroupHeight(25);
  EXPECT_FALSE(deck->GetHotTrack());
  EXPECT_EQ(deck->GetHotTrackColor(), clRed);
  EXPECT_EQ(deck->GetGroupJustification(), tjRightText);
  EXPECT_EQ(deck->GetGroupPosition(), tgHorizontal);
  EXPECT_EQ(deck->GetGroupHeight(), 25);
}

TEST(ScrollSpeed, KeepsOnlyPositiveValues) {
  struct Case {
    Integer value;
    Integer stored;
  };
  for (const Case& c : {Case{0, 3}, Case{-1, 3}, Case{-100, 3}, Case{5, 5}, Case{1, 1}}) {
    SCOPED_TRACE(c.value);
    TGroupDeck deck(nullptr);
    // Starting from 3 tells a refused value from one that is replaced: after 0 or -100 the speed
    // is still 3, neither 0 nor 1.
    deck.SetScrollSpeed(3);
    deck.SetScrollSpeed(c.value);
    EXPECT_EQ(deck.GetScrollSpeed(), c.stored);
  }
}

TEST_F(DeckSetters, GroupFontIsCopiedIntoTheDeckAndItsPagesFollow) {
  TFont font;
  font.SetName("Arial");
  font.SetHeight(-15);
  font.SetColor(clNavy);
  font.SetStyle({fsBold});
  deck->SetGroupFont(&font);
  // The deck keeps its own font object and copies the attributes, so a caller may pass a font that
  // lives on the stack.
  EXPECT_NE(deck->GetGroupFont(), &font);
  EXPECT_TRUE(deck->GetGroupFont()->Equals(font));
  EXPECT_TRUE(deck->GetFont()->Equals(font));
  // The pages take their font from the deck.
  EXPECT_TRUE(deck->GetGroup(0)->GetFont()->Equals(font));
  // Later changes of the caller's font do not reach the deck.
  font.SetHeight(-30);
  EXPECT_EQ(deck->GetGroupFont()->GetHeight(), -15);
}

// Changing the font object directly bypasses SetGroupFont, which is what copies the attributes
// into the control's Font as well.
TEST_F(DeckSetters, GroupFontChangedInPlaceLeavesTheControlFont) {
  deck->GetGroupFont()->SetColor(clRed);
  EXPECT_EQ(deck->GetGroupFont()->GetColor(), clRed);
  EXPECT_NE(deck->GetFont()->GetColor(), clRed);
}

}  // namespace
}  // namespace groupdeck::test
