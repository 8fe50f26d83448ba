// What a screen reader is told of a deck: headers as expandable buttons that control their
// pages, pages labelled by their headers, the headers' action as the same activation as a click,
// and describing that draws, paints and changes nothing.
#include <vcl/Accessibility.h>
#include <vcl/StdCtrls.h>

#include "DeckFixture.h"

namespace groupdeck::test {

using namespace vcl;

namespace {

// Each call of Describe fills a fresh description, so a test that changes the deck must describe
// it again to see the effect.
class DeckAccessible : public ShownDeck {
 protected:
  TAccessibleDescription Describe(TControl* control) {
    TAccessibleDescription d;
    control->DescribeAccessible(d);
    return d;
  }
  // Groups "One", "Two" (active), "Three" (disabled), keyboard use on.
  void MakeThree() {
    // Leaves one header in each state the tests need: enabled but closed, open, and disabled.
    // Disabling "Three" does not move the activation, because "Two" is the active group.
    AddGroups(3);
    const char* names[] = {"One", "Two", "Three"};
    for (Integer i = 0; i < 3; ++i) deck->GetGroup(i)->SetCaption(names[i]);
    deck->SetActiveGroupIndex(1);
    deck->GetGroup(2)->SetEnabled(false);
    deck->SetKeyboardNavigation(true);
    Settle();
  }
};

TEST_F(DeckAccessible, EachHeaderIsAnExpandableButtonBeforeThePageItControls) {
  MakeThree();
  const TAccessibleDescription d = Describe(deck);
  ASSERT_EQ(d.Parts.size(), 3u);
  // A reference pairs a control with a part index, and -1 means the control itself. So {deck, 1}
  // is the header "Two" and {deck->GetGroup(1), -1} is the page that must follow it.
  const std::vector<TAccessibleRef> order = {{deck, 0}, {deck->GetGroup(0), -1},
                                             {deck, 1}, {deck->GetGroup(1), -1},
                                             {deck, 2}, {deck->GetGroup(2), -1}};
  EXPECT_EQ(d.Children, order);
  struct Expect {
    const char* name;
    bool expanded, sensitive;
  };
  // The disabled "Three" loses both sensitive and enabled, but the loop still expects it to be
  // focusable and showing like the others.
  const Expect expect[] = {{"One", false, true}, {"Two", true, true}, {"Three", false, false}};
  for (Integer i = 0; i < 3; ++i) {
    SCOPED_TRACE(expect[i].name);
    const TAccessibleElement& header = d.Parts[static_cast<std::size_t>(i)];
    EXPECT_EQ(header.Role, arPushButton);
    EXPECT_EQ(header.Name, expect[i].name);
    EXPECT_TRUE(header.States.Contains(asExpandable));
    EXPECT_EQ(header.States.Contains(asExpanded), expect[i].expanded);
    EXPECT_EQ(header.States.Contains(asCollapsed), !expect[i].expanded);
    EXPECT_EQ(header.States.Contains(asSensitive), expect[i].sensitive);
    EXPECT_EQ(header.States.Contains(asEnabled), expect[i].sensitive);
    EXPECT_TRUE(header.States.Contains(asFocusable));
    EXPECT_TRUE(header.States.Contains(asShowing));
    EXPECT_EQ(header.Bounds, deck->GetGroupRect(i));
    EXPECT_EQ(header.ActionName, "click");
    // The links must agree in both directions: header 1 points to the page of group 1, and that
    // page points back to part 1 of the deck. The vectors compare in order, so the controller
    // relation has to come before the label.
    const std::vector<TAccessibleRelation> relations = {{arelControllerFor, {deck->GetGroup(i), -1}},
                                                        {arelLabelFor, {deck->GetGroup(i), -1}}};
    EXPECT_EQ(header.Relations, relations);

    const TAccessibleDescription page = Describe(deck->GetGroup(i));
    EXPECT_EQ(page.Role, arPanel);
    EXPECT_EQ(page.Name, expect[i].name);
    EXPECT_EQ(page.States.Contains(asShowing), expect[i].expanded) << "only the open page shows";
    const std::vector<TAccessibleRelation> back = {{arelLabelledBy, {deck, i}},
                                                   {arelControlledBy, {deck, i}}};
    EXPECT_EQ(page.Relations, back);
  }
}

TEST_F(DeckAccessible, TheFocusedHeaderIsFocusedOnlyWhileTheDeckHasTheFocus) {
  MakeThree();
  // Part 1 is the active group's header; being active must not make it report the focus.
  EXPECT_FALSE(Describe(deck).Parts[1].States.Contains(asFocused));
  deck->SetFocus();
  Settle();
  const TAccessibleDescription d = Describe(deck);
  for (Integer i = 0; i < 3; ++i)
    EXPECT_EQ(d.Parts[static_cast<std::size_t>(i)].States.Contains(asFocused),
              i == deck->GetFocusedGroupIndex())
        << i;
  // Without this check the loop above would also pass with a focused index of -1, when no header
  // is focused at all.
  EXPECT_GE(deck->GetFocusedGroupIndex(), 0);
  deck->SetKeyboardNavigation(false);
  for (const TAccessibleElement& header : Describe(deck).Parts)
    EXPECT_FALSE(header.States.Contains(asFocusable));
}

// Adds the sources of the name from the weakest to the strongest, so each step shows that the new
// one wins over those already set: name, then caption, then label.
TEST_F(DeckAccessible, TheDeckIsNamedByItsCaptionItsLabelOrElseItsName) {
  AddGroups(1);
  deck->SetName("Sidebar");
  deck->SetCaption("");
  EXPECT_EQ(Describe(deck).Name, "Sidebar");
  deck->SetCaption("Mail");
  EXPECT_EQ(Describe(deck).Name, "Mail");
  auto* label = new TLabel(form);
  label->SetParent(form);
  label->SetCaption("Folders");
  SetAccessibleLabel(deck, label);
  EXPECT_EQ(Describe(deck).Name, "Folders");
  // The caption is still set, so the name falls back to "Mail" and not to "Sidebar".
  delete label;
  EXPECT_EQ(Describe(deck).Name, "Mail") << "the link ends with the label";
}

// "Two" is active at the start, so the action of part 0 is a real change of group, with one event
// and a slide, while part 2 belongs to the disabled group.
TEST_F(DeckAccessible, AHeadersActionActivatesItsGroupAsAClickDoes) {
  MakeThree();
  const Integer paintsBefore = Paints();
  // The temporary description lives until the end of the full expression, so the action runs
  // before the element that holds it is destroyed.
  Describe(deck).Parts[0].Action();
  EXPECT_EQ(deck->GetActiveGroupIndex(), 0);
  EXPECT_EQ(changes, 1);
  EXPECT_GT(Paints(), paintsBefore) << "the slide painted";
  EXPECT_EQ(VisiblePages(), std::vector<Integer>{0});
  Settle();
  Describe(deck).Parts[2].Action();
  EXPECT_EQ(deck->GetActiveGroupIndex(), 0) << "a disabled group's header opens nothing";
  EXPECT_EQ(changes, 0);
}

TEST_F(DeckAccessible, DescribingDrawsPaintsAndChangesNothing) {
  MakeThree();
  const vcl::testing::Image before = vcl::testing::Capture(form);
  // Read after the capture, and compared before the second capture, so that nothing a capture
  // might paint enters the count.
  const Integer paints = Paints();
  std::vector<std::string> gdi;
  // The hook is set only around the two descriptions, so drawing by the captures or by message
  // handling is not recorded in gdi.
  SetGdiFaultHook([&](const char* operation) { gdi.push_back(operation); });
  for (TControl* c : {static_cast<TControl*>(deck), static_cast<TControl*>(deck->GetGroup(1))}) Describe(c);
  SetGdiFaultHook({});
  // Gives a repaint that describing might have requested the chance to run; otherwise the
  // unchanged paint count would prove only that nothing was painted at once.
  Application->ProcessMessages();
  EXPECT_EQ(gdi, std::vector<std::string>{});
  EXPECT_EQ(Paints(), paints);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(vcl::testing::Capture(form).Pixels == before.Pixels);
}

}  // namespace

}  // namespace groupdeck::test
