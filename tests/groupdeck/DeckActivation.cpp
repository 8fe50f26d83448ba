// Requests to activate a group: accepted, corrected to group 0, or refused; the event, the
// pending slide and the repaint that go with each.
#include <functional>
#include <stdexcept>

#include "DeckFixture.h"

namespace groupdeck::test {

using namespace vcl;

namespace {

class ActiveGroup : public ShownDeck {
 protected:
  void SetUp() override {
    ShownDeck::SetUp();
    AddGroups(3);  // group 0 active
  }
};

struct ActivationCase {
  const char* name;
  std::function<void(TCustomGroupDeck*)> arrange;
  Integer request;
  Integer active;
  Integer events;
  Integer prevAtEvent;  // FPrevGroupIndex when the event fired; a slide runs when it differs
  bool repaints;
};

// Each request is made with group 0 active among three groups. An index outside 0 to 2 is
// corrected to 0 and still counts as a change: request 7 ends on group 0 with one event and a
// repaint, while request 0 does nothing at all. A disabled group is refused at run time but
// accepted in the designer.
TEST_F(ActiveGroup, RequestsFromGroupZero) {
  auto none = [](TCustomGroupDeck*) {};
  auto disableOne = [](TCustomGroupDeck* d) { d->GetGroup(1)->SetEnabled(false); };
  auto designDisabledOne = [](TCustomGroupDeck* d) {
    d->GetGroup(1)->SetEnabled(false);
    d->SetDesigning(true);
  };
  const std::vector<ActivationCase> cases = {
      {"the active group again", none, 0, 0, 0, 0, false},
      {"another group", none, 2, 2, 1, 0, true},
      {"past the last group", none, 7, 0, 1, 0, true},
      {"minus one", none, -1, 0, 1, 0, true},
      {"the group count", none, 3, 0, 1, 0, true},
      {"a disabled group at run time", disableOne, 1, 0, 0, 0, false},
      {"a disabled group in the designer", designDisabledOne, 1, 1, 1, 0, true},
  };
  for (const ActivationCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Restart calls the overridden SetUp, so every case begins with three new groups.
    Restart();
    c.arrange(deck);
    // Drains the paints and events that arranging the case caused, so that the counts below belong
    // to the request alone.
    Settle();
    const Integer before = Paints();
    deck->SetActiveGroupIndex(c.request);
    EXPECT_EQ(deck->GetActiveGroupIndex(), c.active);
    EXPECT_EQ(changes, c.events);
    if (c.events > 0) {
      EXPECT_EQ(prevAtChange.front(), c.prevAtEvent);
    }
    EXPECT_EQ(Paints() > before, c.repaints);
  }
}

// The handler sees 0 as the previous index, and after the call it is -1 again: the slide has been
// used up inside the call, with no message processing in between.
TEST_F(ActiveGroup, TheSlideHasRunWhenTheCallReturns) {
  deck->SetActiveGroupIndex(2);
  EXPECT_EQ(prevAtChange, std::vector<Integer>{0});
  EXPECT_EQ(TGroupDeckTesting::PrevGroupIndex(deck), -1);
  EXPECT_EQ(VisiblePages(), std::vector<Integer>{2});
}

// The correction to 0 applies even when there is no group 0 to activate.
TEST(ActivationWithoutGroups, OutOfRangeRequestLeavesIndexZero) {
  TGroupDeck deck(nullptr);
  deck.SetActiveGroupIndex(3);
  EXPECT_EQ(deck.GetActiveGroupIndex(), 0);
  EXPECT_EQ(deck.GetGroupCount(), 0);
}

TEST_F(ActiveGroup, WhileLoadingTheIndexIsStoredUnchecked) {
  deck->GetGroup(1)->SetEnabled(false);
  Settle();
  const Integer before = Paints();
  deck->SetLoading(true);
  deck->SetActiveGroupIndex(7);
  EXPECT_EQ(deck->GetActiveGroupIndex(), 7);
  deck->SetActiveGroupIndex(1);  // disabled, but not refused while loading
  EXPECT_EQ(deck->GetActiveGroupIndex(), 1);
  // Ending the load fires no event and paints nothing for the indexes stored meanwhile.
  deck->SetLoading(false);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(TGroupDeckTesting::PrevGroupIndex(deck), -1);
  EXPECT_EQ(Paints(), before);
}

TEST_F(ActiveGroup, AFailingHandlerIsReportedUnderTheGuardsMessage) {
  struct Case {
    const char* name;
    std::function<void()> fail;
  };
  for (const Case& c : {Case{"a standard exception", [] { throw std::runtime_error("handler broke"); }},
                        Case{"a package exception", [] { throw EdeckException("Error GetGroupAtPos"); }},
                        Case{"a foreign object", [] { throw 42; }}}) {
    SCOPED_TRACE(c.name);
    // The target must differ from the active group, or no event would fire and the handler would
    // never run. As each failed call keeps its index, the three passes go from 0 to 2, 2 to 1 and
    // 1 to 2.
    const Integer target = deck->GetActiveGroupIndex() == 2 ? 1 : 2;
    deck->SetOnChangeActiveGroup(TNotifyEvent([&](TObject*) { c.fail(); }));
    try {
      deck->SetActiveGroupIndex(target);
      ADD_FAILURE() << "no exception";
    } catch (const EdeckException& e) {
      EXPECT_EQ(e.Message(), "Error SetActiveGroupIndex");
    }
    // What was stored before the failure stays stored.
    EXPECT_EQ(deck->GetActiveGroupIndex(), target);
  }
}

}  // namespace
}  // namespace groupdeck::test
