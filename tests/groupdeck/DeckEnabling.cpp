// Moving the activation off a disabled page, showing exactly the active page, and requests to
// show a control.
#include <functional>

#include "DeckFixture.h"

namespace groupdeck::test {

using namespace vcl;

namespace {

class PageEnabling : public ShownDeck {
 protected:
  // Groups W, X, Y, Z with X active.
  void MakeWXYZ() {
    AddGroups(4);
    deck->SetActiveGroupIndex(1);
    Settle();
  }
  TDeckPage* Group(Integer i) const { return deck->GetGroup(i); }
};

// RebuildGroups and ShowControl on the same four groups.
class PageShowing : public PageEnabling {};

struct DisableCase {
  const char* name;
  std::vector<Integer> alsoDisabled;  // disabled before the active page
  bool designing;
  Integer activeAfter;
  Integer events;
};

TEST_F(PageEnabling, DisablingTheActivePageMovesToTheNearestEnabled) {
  const std::vector<DisableCase> cases = {
      {"forward, skipping a disabled group", {2}, false, 3, 1},
      {"backward when nothing after is enabled", {2, 3}, false, 0, 1},
      {"nowhere when no group is enabled", {0, 2, 3}, false, 1, 0},
      {"the same in the designer", {2}, true, 3, 1},
  };
  for (const DisableCase& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    MakeWXYZ();
    for (Integer i : c.alsoDisabled) Group(i)->SetEnabled(false);
    if (c.designing) deck->SetDesigning(true);
    Settle();
    EXPECT_EQ(deck->GetActiveGroupIndex(), 1);
    Group(1)->SetEnabled(false);
    EXPECT_EQ(deck->GetActiveGroupIndex(), c.activeAfter);
    EXPECT_EQ(changes, c.events);
    if (c.events > 0) {  // an ordinary change, with a slide
      EXPECT_EQ(prevAtChange.front(), 1);
    }
  }
}

TEST_F(PageEnabling, OtherChangesMoveNothingAndRepaintNothing) {
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"enabling the active page", [this] { Group(1)->SetEnabled(true); }},
      {"disabling another page", [this] { Group(3)->SetEnabled(false); }},
      {"enabling another page", [this] { Group(3)->SetEnabled(true); }},
      {"disabling the active page while it loads",
       [this] {
         Group(1)->SetLoading(true);
         Group(1)->SetEnabled(false);
         Group(1)->SetLoading(false);
       }},
  };
  MakeWXYZ();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Integer before = Paints();
    c.change();
    EXPECT_EQ(deck->GetActiveGroupIndex(), 1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Paints(), before);
  }
}

TEST_F(PageEnabling, SetEnabledPageIgnoresPagesThatAreNotActive) {
  MakeWXYZ();
  Group(1)->SetLoading(true);
  Group(1)->SetEnabled(false);  // no move yet: the page is loading
  Group(1)->SetLoading(false);
  deck->SetEnabledPage(Group(2));
  deck->SetEnabledPage(nullptr);
  EXPECT_EQ(deck->GetActiveGroupIndex(), 1);
  deck->SetEnabledPage(Group(1));
  EXPECT_EQ(deck->GetActiveGroupIndex(), 2);
}

TEST_F(PageShowing, RebuildGroupsShowsExactlyTheActivePageInFront) {
  MakeWXYZ();
  auto* stranger = new TPanel(form);  // a child of the deck that is not a group
  stranger->SetParent(deck);
  for (Integer i = 0; i < 4; ++i) Group(i)->SetVisible(true);
  Group(1)->SendToBack();
  Settle();
  deck->RebuildGroups();
  EXPECT_EQ(VisiblePages(), std::vector<Integer>{1});
  EXPECT_EQ(FrontChild(), Group(1));
  EXPECT_TRUE(stranger->GetVisible());
}

TEST_F(PageShowing, RebuildGroupsHidesEveryPageWhenNoneIsActive) {
  MakeWXYZ();
  deck->SetLoading(true);
  deck->SetActiveGroupIndex(-1);
  deck->SetLoading(false);
  deck->RebuildGroups();
  EXPECT_TRUE(VisiblePages().empty());
}

// A parent that records the show requests that reach it.
class RecordingParent : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  void ShowControl(TControl* control) override { requests.push_back(control); }
  std::vector<TControl*> requests;
};

TEST_F(PageShowing, ShowControlActivatesAPageAndPassesOthersUp) {
  auto* holder = new RecordingParent(form);
  holder->SetParent(form);
  holder->SetBounds(180, 8, 200, 320);
  deck->SetParent(holder);
  deck->SetBounds(0, 0, 150, 300);
  MakeWXYZ();

  deck->ShowControl(Group(2));
  EXPECT_EQ(deck->GetActiveGroupIndex(), 2);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(holder->requests.empty());

  auto* foreign = new TPanel(form);
  deck->ShowControl(foreign);
  EXPECT_EQ(deck->GetActiveGroupIndex(), 2);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(holder->requests.empty());

  // At run time a disabled page is refused and the request goes no further.
  holder->requests.clear();
  Group(3)->SetEnabled(false);
  deck->ShowControl(Group(3));
  EXPECT_EQ(deck->GetActiveGroupIndex(), 2);
  EXPECT_TRUE(holder->requests.empty());
}

TEST_F(PageShowing, ShowingAControlOnAPageActivatesThatPage) {
  MakeWXYZ();
  auto* edit = new TPanel(form);
  edit->SetParent(Group(3));
  edit->Show();
  EXPECT_EQ(deck->GetActiveGroupIndex(), 3);
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace groupdeck::test
