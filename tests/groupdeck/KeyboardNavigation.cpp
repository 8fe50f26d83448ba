// The deck used from the keyboard: the focused header moved by real key messages, activation by
// Enter and Space, the focus taken by Tab and by clicks, and the property that turns it on.
#include <vcl/StdCtrls.h>

#include <set>

#include "RenderFixture.h"

namespace groupdeck::render_test {

using namespace vcl;

namespace {

// Keys are posted to the form rather than handed to the deck, so the tests cover which control a
// key ends up at as well as what the deck does with it. The counter records activations through
// the deck's own event, so a key that should change nothing can be told from one that activates a
// group.
class KeyboardDeck : public DeckOnForm {
 protected:
  void SetUp() override {
    DeckOnForm::SetUp();
    deck->SetScrollSpeed(50);
    deck->SetOnChangeActiveGroup(TNotifyEvent([this](TObject*) { ++changes; }));
  }
  // A fresh form and deck, for cases that compare two runs.
  void Restart() {
    // The counter survives a restart while form and deck are replaced, so callers zero changes
    // themselves and read the header rectangles again.
    TearDown();
    SetUp();
  }
  void Press(Word key) {
    vcl::testing::PostKey(form, key);
    // Posting only queues the key; running the queue here lets the expectations after a press see
    // its effect.
    Application->ProcessMessages();
  }
  void PressAll(const std::vector<Word>& keys) {
    // Each key is handled before the next is posted, so in Down, Down, Enter the Enter acts on the
    // header the second Down reached.
    for (Word key : keys) Press(key);
  }
  Integer changes = 0;
};

struct KeyCase {
  const char* name;
  TGroupPosition position;
  Integer groups;
  // Indexes of the groups disabled once the active one is set, before the deck takes the focus.
  std::set<Integer> disabled;
  Integer active;  // before the deck takes the focus
  std::vector<Word> keys;
  Integer focused;  // afterwards
  Integer activeAfter;
};

// GoogleTest finds this by name when it prints a parameter; without it a failing case would show
// up as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeySequence : public KeyboardDeck, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeySequence, MovesTheFocusedHeaderAndActivatesItsGroup) {
  const KeyCase& c = GetParam();
  deck->SetGroupPosition(c.position);
  AddGroups(c.groups);
  deck->SetActiveGroupIndex(c.active);
  for (Integer i : c.disabled) deck->GetGroup(i)->SetEnabled(false);
  deck->SetKeyboardNavigation(true);
  deck->SetFocus();
  Application->ProcessMessages();
  // Making c.active the active group may already have raised the event, so counting starts only
  // here.
  changes = 0;
  ASSERT_TRUE(deck->Focused());
  EXPECT_EQ(deck->GetFocusedGroupIndex(), c.active);  // the focus starts on the active header

  PressAll(c.keys);
  EXPECT_EQ(deck->GetFocusedGroupIndex(), c.focused);
  EXPECT_EQ(deck->GetActiveGroupIndex(), c.activeAfter);
  // Activating the group that is already active raises no event: with group 1 active, Enter and
  // then Space on header 1 leave the count at 0.
  EXPECT_EQ(changes, c.activeAfter == c.active ? 0 : 1);
  EXPECT_TRUE(deck->Focused());  // no key here leaves the deck
  // The deck without groups expects -1, which is no index to fetch a group with.
  if (c.activeAfter >= 0) {
    EXPECT_TRUE(deck->GetGroup(c.activeAfter)->GetVisible());
  }
}

const Word kUp = VK_UP, kDown = VK_DOWN, kLeft = VK_LEFT, kRight = VK_RIGHT, kHome = VK_HOME, kEnd = VK_END,
           kEnter = VK_RETURN, kSpace = VK_SPACE;

// In EndAndHomeStopAtEnabledEnds groups 0 and 4 of five are disabled: End goes from 2 to 3, Enter
// activates 3, and Home goes to 1 without activating it, hence focused 1 and active 3.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeySequence,
    ::testing::Values(
        KeyCase{"DownMovesWithoutActivating", tgVertical, 4, {}, 0, {kDown, kDown}, 2, 0},
        KeyCase{"EnterActivatesTheFocusedGroup", tgVertical, 4, {}, 0, {kDown, kDown, kEnter}, 2, 2},
        KeyCase{"SpaceActivatesToo", tgVertical, 4, {}, 3, {kUp, kSpace}, 2, 2},
        KeyCase{"DownSkipsADisabledGroup", tgVertical, 4, {1, 2}, 0, {kDown}, 3, 0},
        KeyCase{"UpSkipsADisabledGroup", tgVertical, 4, {1}, 2, {kUp, kEnter}, 0, 0},
        KeyCase{"EndAndHomeStopAtEnabledEnds", tgVertical, 5, {0, 4}, 2, {kEnd, kEnter, kHome}, 1, 3},
        KeyCase{"NoWrapPastTheLastGroup", tgVertical, 3, {}, 2, {kDown, kDown, kEnter}, 2, 2},
        KeyCase{"NoWrapBeforeTheFirstGroup", tgVertical, 3, {}, 0, {kUp, kHome, kEnter}, 0, 0},
        KeyCase{"NothingEnabledAfterward", tgVertical, 3, {1, 2}, 0, {kDown, kEnd}, 0, 0},
        KeyCase{"VerticalIgnoresLeftAndRight", tgVertical, 3, {}, 0, {kRight, kLeft, kRight}, 0, 0},
        KeyCase{"HorizontalUsesRight", tgHorizontal, 4, {}, 0, {kRight, kRight, kSpace}, 2, 2},
        KeyCase{"HorizontalUsesLeftAndSkips", tgHorizontal, 4, {2}, 3, {kLeft, kEnter}, 1, 1},
        KeyCase{"HorizontalIgnoresUpAndDown", tgHorizontal, 3, {}, 0, {kDown, kDown, kEnter}, 0, 0},
        KeyCase{"EnterOnTheActiveGroupChangesNothing", tgVertical, 3, {}, 1, {kEnter, kSpace}, 1, 1},
        KeyCase{"DeckWithoutGroups", tgVertical, 0, {}, -1, {kDown, kEnd, kHome, kUp, kEnter}, -1, -1}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(KeyboardDeck, FocusedGroupDisabledMeanwhileIsNotActivated) {
  AddGroups(3);
  deck->SetKeyboardNavigation(true);
  deck->SetFocus();
  Press(VK_DOWN);
  // Header 1 stays the focused one although its group is now disabled. Enter must leave group 0
  // active, and the next Down counts from 1 and reaches 2.
  deck->GetGroup(1)->SetEnabled(false);
  changes = 0;
  Press(VK_RETURN);
  EXPECT_EQ(deck->GetActiveGroupIndex(), 0);
  EXPECT_EQ(changes, 0);
  Press(VK_DOWN);  // and the keys go on from where it is
  EXPECT_EQ(deck->GetFocusedGroupIndex(), 2);
}

TEST_F(KeyboardDeck, GroupsDeletedUnderTheFocusedHeaderLeaveTheKeysWorking) {
  AddGroups(4);
  deck->SetKeyboardNavigation(true);
  deck->SetFocus();
  PressAll({VK_END});
  ASSERT_EQ(deck->GetFocusedGroupIndex(), 3);
  // Groups 0 and 1 remain although header 3 was the focused one. The active group 0 is not
  // deleted, so the Enter on header 1 at the end is a real change of group.
  deck->DeleteGroup(deck->GetGroup(3));
  deck->DeleteGroup(deck->GetGroup(2));
  Application->ProcessMessages();
  Press(VK_UP);  // from past the end: the last group there is
  EXPECT_EQ(deck->GetFocusedGroupIndex(), 1);
  Press(VK_RETURN);
  EXPECT_EQ(deck->GetActiveGroupIndex(), 1);
}

TEST_F(KeyboardDeck, KeysActivateExactlyAsAClickDoes) {
  // The same activation, once clicked and once from the keyboard, draws the same copies and
  // fills and fires the same event.
  auto drawn = [&](bool byKeys) {
    Restart();
    AddGroups(4);
    deck->SetKeyboardNavigation(true);
    deck->SetFocus();
    Application->ProcessMessages();
    changes = 0;
    std::vector<TGdiCall> calls;
    {
      // The log covers just the input and the activation it sets off, and its calls are copied out
      // before it goes out of scope.
      GdiLog log;
      if (byKeys) {
        // Two Downs from header 0 reach header 2, the one the click aims at, so both runs slide
        // between the same groups.
        PressAll({VK_DOWN, VK_DOWN});
        Press(VK_RETURN);
      } else {
        const TRect g = deck->GetGroupRect(2);
        Click(mbLeft, 40, (g.Top + g.Bottom) / 2);
      }
      // From the capture that starts the slide on; before it, the click's mouse move and the
      // focus drew headers of their own.
      auto start = std::find_if(log.calls.begin(), log.calls.end(),
                                [](const TGdiCall& c) { return c.Op == TGdiCall::kBitBlt; });
      // If nothing was copied, start is the end of the log and the result is empty, which the
      // check for more than two copies then reports.
      calls.assign(start, log.calls.end());
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(deck->GetActiveGroupIndex(), 2);
    EXPECT_EQ(deck->GetFocusedGroupIndex(), 2);
    return calls;
  };
  const std::vector<TGdiCall> keys = drawn(true);
  const std::vector<TGdiCall> click = drawn(false);
  Integer copies = 0;
  for (const TGdiCall& c : keys) copies += c.Op == TGdiCall::kBitBlt ? 1 : 0;
  EXPECT_GT(copies, 2);  // the capture and the slide's steps
  // The loop indexes both lists by the same i, so a difference in length has to end the test
  // first.
  ASSERT_EQ(keys.size(), click.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(keys[i].Op, click[i].Op) << i;
    EXPECT_EQ(keys[i].Dst, click[i].Dst) << i;
    EXPECT_EQ(keys[i].Src, click[i].Src) << i;
  }
}

TEST_F(KeyboardDeck, TabReachesTheDeckOnlyWhenItIsOn) {
  auto* button = new TButton(form);
  button->SetParent(form);
  button->SetBounds(200, 8, 80, 24);
  // The button comes first in the tab order, so Tab from it moves on to the deck if the deck is a
  // tab stop.
  button->SetTabOrder(0);
  AddGroups(3);
  deck->SetActiveGroupIndex(1);
  // Off runs before on because the checks after the loop need the property on and the deck
  // focused.
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "on" : "off");
    deck->SetKeyboardNavigation(on);
    EXPECT_EQ(deck->GetTabStop(), on);
    button->SetFocus();
    Press(VK_TAB);
    EXPECT_EQ(deck->Focused(), on);
  }
  EXPECT_EQ(deck->GetFocusedGroupIndex(), 1);  // the active group's header
  Press(VK_TAB);
  EXPECT_TRUE(button->Focused());
}

TEST_F(KeyboardDeck, EnterGoesToTheDeckAndEscapeToTheForm) {
  auto* ok = new TButton(form);
  ok->SetParent(form);
  ok->SetBounds(200, 8, 80, 24);
  ok->SetDefault(true);
  auto* cancel = new TButton(form);
  cancel->SetParent(form);
  cancel->SetBounds(200, 40, 80, 24);
  cancel->SetCancel(true);
  std::vector<std::string> clicks;
  ok->SetOnClick(TNotifyEvent([&](TObject*) { clicks.push_back("ok"); }));
  cancel->SetOnClick(TNotifyEvent([&](TObject*) { clicks.push_back("cancel"); }));
  AddGroups(3);
  deck->SetFocus();
  Press(VK_RETURN);  // off: the form's default button
  EXPECT_EQ(clicks, std::vector<std::string>{"ok"});

  clicks.clear();
  deck->SetKeyboardNavigation(true);
  PressAll({VK_DOWN, VK_RETURN, VK_ESCAPE});
  EXPECT_EQ(deck->GetActiveGroupIndex(), 1);
  // The exact match also shows that Enter went to the deck alone: had it reached the default
  // button too, the list would hold ok as well.
  EXPECT_EQ(clicks, std::vector<std::string>{"cancel"});
}

TEST_F(KeyboardDeck, OnKeyDownSeesTheKeysFirstAndMayTakeThem) {
  AddGroups(3);
  deck->SetKeyboardNavigation(true);
  deck->SetFocus();
  std::vector<Word> seen;
  deck->SetOnKeyDown(TKeyEvent([&](TObject*, Word& key, TShiftState) {
    seen.push_back(key);
    // Zeroing the key through the reference takes it away from the deck. Down is left as it is and
    // moves the focused header to 1, while Enter does not activate group 1.
    if (key == VK_RETURN) key = 0;
  }));
  PressAll({VK_DOWN, VK_RETURN});
  EXPECT_EQ(seen, (std::vector<Word>{VK_DOWN, VK_RETURN}));
  EXPECT_EQ(deck->GetFocusedGroupIndex(), 1);
  EXPECT_EQ(deck->GetActiveGroupIndex(), 0);
}

TEST_F(KeyboardDeck, OffTheKeysDoNothing) {
  AddGroups(3);
  deck->SetFocus();
  PressAll({VK_DOWN, VK_END, VK_SPACE});
  EXPECT_EQ(deck->GetActiveGroupIndex(), 0);
  // While the property is off there is no focused header, so the index is -1 and not that of the
  // active group.
  EXPECT_EQ(deck->GetFocusedGroupIndex(), -1);
  EXPECT_EQ(changes, 0);
}

TEST_F(KeyboardDeck, ClickOnAHeaderTakesTheFocusAndMovesTheFocusedHeader) {
  AddGroups(4);
  deck->GetGroup(3)->SetEnabled(false);
  deck->SetKeyboardNavigation(true);
  auto middle = [&](Integer i) {
    const TRect g = deck->GetGroupRect(i);
    return (g.Top + g.Bottom) / 2;
  };
  struct ClickCase {
    const char* what;
    bool focusedBefore;
    Integer y;
    bool focused;
    Integer focusedHeader, active;
  };
  // The rows build on each other: each starts from the active group the one before left. The y
  // values are computed once, with group 0 active, yet stay right: header 0 is at the top in every
  // layout, and header 3 stays at the bottom while group 2 is active.
  const std::vector<ClickCase> cases = {
      {"the page takes no focus", false, 150, false, -1, 0},
      {"a header does", false, middle(2), true, 2, 2},
      {"a disabled header does, on the active header", false, middle(3), true, 2, 2},
      {"a header of the focused deck", true, middle(0), true, 0, 0},
      {"the active header again", true, middle(0), true, 0, 0},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Rows that start unfocused take the focus off the deck here; the others rely on the previous
    // click having left it there, which the assertion checks.
    if (!c.focusedBefore) form->SetFocus();
    ASSERT_EQ(deck->Focused(), c.focusedBefore);
    Click(mbLeft, 40, c.y);
    EXPECT_EQ(deck->Focused(), c.focused);
    if (c.focused) {
      EXPECT_EQ(deck->GetFocusedGroupIndex(), c.focusedHeader);
    }
    EXPECT_EQ(deck->GetActiveGroupIndex(), c.active);
  }
}

TEST(KeyboardProperty, StoredOnlyWhenOnAndSetThroughTheTable) {
  TGroupDeck deck(nullptr);
  const TPropInfo* prop = GetPropList(TGroupDeck::StaticClass())->Find("KeyboardNavigation");
  ASSERT_NE(prop, nullptr);
  EXPECT_FALSE(deck.GetKeyboardNavigation());
  EXPECT_FALSE(deck.GetTabStop());
  // Off is the default and need not be stored; once on, the property has to be, or a reload would
  // lose it.
  EXPECT_FALSE(IsStoredProp(&deck, *prop));
  SetOrdProp(&deck, "KeyboardNavigation", 1);
  EXPECT_TRUE(deck.GetKeyboardNavigation());
  EXPECT_TRUE(deck.GetTabStop());
  EXPECT_TRUE(IsStoredProp(&deck, *prop));
  EXPECT_EQ(GetOrdProp(&deck, "KeyboardNavigation"), 1);
  SetOrdProp(&deck, "KeyboardNavigation", 0);
  EXPECT_FALSE(deck.GetTabStop());
  EXPECT_FALSE(IsStoredProp(&deck, *prop));
}

}  // namespace
}  // namespace groupdeck::render_test
