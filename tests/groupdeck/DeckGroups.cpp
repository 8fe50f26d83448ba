// Adding, removing and exchanging groups, and the page each leaves active and shown.
#include <functional>

#include "DeckFixture.h"

namespace groupdeck::test {

using namespace vcl;

namespace {

using Names = std::vector<std::string>;

// Starts from a deck without groups; each test adds its own.
class GroupList : public ShownDeck {
 protected:
  // Groups captioned X, Y, Z with the given one active.
  void MakeXYZ(Integer active) {
    AddGroups(3);
    const char* names[] = {"X", "Y", "Z"};
    for (Integer i = 0; i < 3; ++i) deck->GetGroup(i)->SetCaption(names[i]);
    deck->SetActiveGroupIndex(active);
    // Forgets the event of the activation just made, so tests count only what they do themselves.
    Settle();
  }
  // Finds a page by caption, because its index changes as groups are removed or exchanged. Answers
  // null when no caption matches, and the first page when several do.
  TDeckPage* Page(const char* caption) const {
    for (Integer i = 0; i < deck->GetGroupCount(); ++i)
      if (deck->GetGroup(i)->GetCaption() == caption) return deck->GetGroup(i);
    return nullptr;
  }
};

// The first group becomes active without an event and without a slide, and the deck is repainted
// before AddGroup returns, as no messages are processed here. The second group leaves activation
// and shown page as they were.
TEST_F(GroupList, AddGroupActivatesOnlyTheFirst) {
  const Integer before = Paints();
  EXPECT_EQ(deck->AddGroup(), 0);
  TDeckPage* first = deck->GetGroup(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetCaption(), "Group1");
  EXPECT_EQ(first->GetOwner(), deck);
  EXPECT_EQ(first->GetParent(), deck);
  EXPECT_EQ(deck->GetActiveGroupIndex(), 0);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(TGroupDeckTesting::PrevGroupIndex(deck), -1);
  EXPECT_EQ(VisiblePages(), std::vector<Integer>{0});
  EXPECT_GT(Paints(), before);

  EXPECT_EQ(deck->AddGroup(), 1);
  EXPECT_EQ(deck->GetGroup(1)->GetCaption(), "Group2");
  EXPECT_EQ(deck->GetActiveGroupIndex(), 0);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(VisiblePages(), std::vector<Integer>{0});
}

// The number in a new caption is the group count after the addition, not a running number. With
// one of three groups deleted, the next is the third again, so "Group3" appears twice.
TEST_F(GroupList, CaptionsCountTheGroupsPresent) {
  AddGroups(3);
  deck->DeleteGroup(deck->GetGroup(0));
  deck->AddGroup();
  EXPECT_EQ(Captions(), (Names{"Group2", "Group3", "Group3"}));
}

TEST_F(GroupList, GetGroupAnswersNoneOutsideTheList) {
  AddGroups(2);
  EXPECT_EQ(deck->GetGroup(-1), nullptr);
  EXPECT_EQ(deck->GetGroup(2), nullptr);
  EXPECT_EQ(deck->GetGroup(1)->GetCaption(), "Group2");
  EXPECT_EQ(deck->GetGroupCount(), 2);
}

struct DeleteCase {
  const char* name;
  Integer active;
  const char* removed;
  const char* disabled;  // a page disabled before the removal, or null
  Names left;
  Integer activeAfter;
  Integer events;
};

// The new active index follows from the removed position, not from what was active before, and is
// limited to the last group left. Removing X at 0 activates 0 even though 2 was active; removing Z
// at 2 leaves two groups, so 1 becomes active. If the page now at that place is disabled, the
// index becomes -1 and no event fires.
TEST_F(GroupList, DeleteGroupActivatesByTheRemovedPosition) {
  const std::vector<DeleteCase> cases = {
      {"first while the last is active", 2, "X", nullptr, {"Y", "Z"}, 0, 1},
      {"the last while the middle is active", 1, "Z", nullptr, {"X", "Y"}, 1, 1},
      {"the middle while the first is active", 0, "Y", nullptr, {"X", "Z"}, 1, 1},
      {"the active last group", 2, "Z", nullptr, {"X", "Y"}, 1, 1},
      {"one whose successor is disabled", 0, "X", "Y", {"Y", "Z"}, -1, 0},
  };
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    MakeXYZ(c.active);
    if (c.disabled != nullptr) Page(c.disabled)->SetEnabled(false);
    Settle();
    FreeWatcher watcher;
    TDeckPage* removed = Page(c.removed);
    watcher.Watch(removed);
    deck->DeleteGroup(removed);
    // The page is gone by now. The watcher only looks up its address, so the pointer is not
    // followed.
    EXPECT_TRUE(watcher.Freed(removed));
    EXPECT_EQ(Captions(), c.left);
    EXPECT_EQ(deck->GetActiveGroupIndex(), c.activeAfter);
    EXPECT_EQ(changes, c.events);
    if (c.events > 0) {  // no slide
      EXPECT_EQ(prevAtChange.front(), -1);
    }
    // The active page is the one shown, at once.
    if (c.activeAfter >= 0) {
      EXPECT_EQ(VisiblePages(), std::vector<Integer>{c.activeAfter});
    } else {
      EXPECT_TRUE(VisiblePages().empty());
    }
  }
}

// Going from the last group to none is silent: the index drops to -1 with no event and no repaint
// during the call.
TEST_F(GroupList, DeletingTheOnlyGroupLeavesNothingActive) {
  AddGroups(1);
  const Integer before = Paints();
  deck->DeleteGroup(deck->GetGroup(0));
  EXPECT_EQ(deck->GetGroupCount(), 0);
  EXPECT_EQ(deck->GetActiveGroupIndex(), -1);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(Paints(), before);
}

TEST_F(GroupList, DeletingAPageOfAnotherDeckFreesNothing) {
  MakeXYZ(1);
  auto* other = new TGroupDeck(form);
  other->SetParent(form);
  other->AddGroup();
  TDeckPage* foreign = other->GetGroup(0);
  FreeWatcher watcher;
  watcher.Watch(foreign);
  // The cast gives both list elements the same type, which the braced list needs. Neither page is
  // in this deck, so both are reported as index -1, before anything is freed or changed.
  for (TDeckPage* page : {foreign, static_cast<TDeckPage*>(nullptr)}) {
    SCOPED_TRACE(page == nullptr ? "no page" : "a foreign page");
    try {
      deck->DeleteGroup(page);
      ADD_FAILURE() << "no exception";
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), "List index out of bounds (-1)");
    }
  }
  EXPECT_FALSE(watcher.Freed(foreign));
  EXPECT_EQ(other->GetGroup(0), foreign);
  EXPECT_EQ(foreign->GetCaption(), "Group1");
  EXPECT_EQ(Captions(), (Names{"X", "Y", "Z"}));
  EXPECT_EQ(deck->GetActiveGroupIndex(), 1);
  EXPECT_EQ(changes, 0);
}

struct MoveCase {
  const char* name;
  Integer index1, index2;
  const char* disabled;
  Names order;
  Integer activeAfter;
  Integer events;
};

// The two groups swap places and those between stay put, so 0 and 2 turn X, Y, Z into Z, Y, X. The
// active number stays 1, whichever page now stands there: swapping 1 and 2 makes Z active. The
// event fires even when a group is exchanged with itself. With Z disabled, the same swap leaves -1
// and no event.
TEST_F(GroupList, MoveGroupExchangesAndKeepsTheActiveNumber) {
  const std::vector<MoveCase> cases = {
      {"active with its successor", 1, 2, nullptr, {"X", "Z", "Y"}, 1, 1},
      {"the two others", 0, 2, nullptr, {"Z", "Y", "X"}, 1, 1},
      {"a group with itself", 1, 1, nullptr, {"X", "Y", "Z"}, 1, 1},
      {"a disabled group into the active place", 1, 2, "Z", {"X", "Z", "Y"}, -1, 0},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    MakeXYZ(1);
    if (c.disabled != nullptr) Page(c.disabled)->SetEnabled(false);
    Settle();
    deck->MoveGroup(c.index1, c.index2);
    EXPECT_EQ(Captions(), c.order);
    EXPECT_EQ(deck->GetActiveGroupIndex(), c.activeAfter);
    EXPECT_EQ(changes, c.events);
    if (c.events > 0) {
      EXPECT_EQ(prevAtChange.front(), -1);
    }
    if (c.activeAfter >= 0) {
      EXPECT_EQ(VisiblePages(), std::vector<Integer>{c.activeAfter});
    } else {
      EXPECT_TRUE(VisiblePages().empty());
    }
  }
}

// Either index can be the bad one, and the message names it. With 1 and 3 the first is valid, yet
// the order stays the same, so nothing is exchanged before both have been checked.
TEST_F(GroupList, MoveGroupWithABadIndexKeepsTheActivation) {
  MakeXYZ(1);
  struct Case {
    Integer index1, index2;
    const char* message;
  };
  for (const Case& c :
       {Case{1, 3, "List index out of bounds (3)"}, Case{-1, 0, "List index out of bounds (-1)"},
        Case{0, 7, "List index out of bounds (7)"}}) {
    SCOPED_TRACE(c.message);
    try {
      deck->MoveGroup(c.index1, c.index2);
      ADD_FAILURE() << "no exception";
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(deck->GetActiveGroupIndex(), 1);
    EXPECT_EQ(Captions(), (Names{"X", "Y", "Z"}));
    EXPECT_EQ(changes, 0);
  }
}

}  // namespace
}  // namespace groupdeck::test

namespace groupdeck::test {
namespace {

// Groups can be set up before the deck is placed on a form: nothing is drawn until it has a
// window, and once placed it paints them like any other deck.
// Each page knows its place and the deck the pages that may show: after the list changes, a
// caption redraws its own header and a rebuild hides every page the application showed.
TEST_F(GroupList, PlacesAndShownPagesStayTrueAsTheListChanges) {
  struct Case {
    const char* name;
    std::vector<Integer> shownByHand;  // before the change
    std::function<void(TestDeck*)> change;
  };
  // The changes cover different ways for a page's place to go stale, including a page deleted
  // directly without DeleteGroup. Take "first deleted": page 2 is shown by hand and moves to place
  // 1, while the removed position makes 0 active, so the rebuild must hide the page at its new
  // place.
  const std::vector<Case> cases = {
      {"moved", {3, 4}, [](TestDeck* d) { d->MoveGroup(0, 3); }},
      {"first deleted", {2}, [](TestDeck* d) { d->DeleteGroup(d->GetGroup(0)); }},
      {"freed directly", {1, 4}, [](TestDeck* d) { delete d->GetGroup(2); }},
      {"shown, hidden, shown again",
       {4},
       [](TestDeck* d) {
         d->GetGroup(4)->SetVisible(false);
         d->GetGroup(4)->SetVisible(true);
         d->AddGroup();
       }},
      {"a shown page deleted", {3}, [](TestDeck* d) { d->DeleteGroup(d->GetGroup(3)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    AddGroups(5);
    deck->SetActiveGroupIndex(1);
    Settle();
    for (Integer i : c.shownByHand) deck->GetGroup(i)->SetVisible(true);
    c.change(deck);
    deck->RebuildGroups();
    Settle();
    // The active index is read after the change, since deleting a group can move it.
    EXPECT_EQ(VisiblePages(), std::vector<Integer>{deck->GetActiveGroupIndex()});
    deck->CacheAsPaint();
    for (Integer i = 0; i < deck->GetGroupCount(); ++i) {
      const TRect header = deck->GetGroupRect(i);
      const Integer x = header.Left + 3, y = header.Top + 3;
      // Fills the header red straight on the window, without the deck knowing. Setting the caption
      // must then redraw this very header; a page with an outdated place would redraw another one
      // and leave the red here.
      HDC dc = GetDC(deck->GetHandle());
      HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
      FillRect(dc, &header, red);
      DeleteObject(red);
      ReleaseDC(deck->GetHandle(), dc);
      deck->GetGroup(i)->SetCaption("Renamed");
      EXPECT_NE(vcl::testing::Capture(deck).Pixel(x, y), clRed) << "header " << i;
    }
  }
}

TEST(UnplacedDeck, TakesGroupsBeforeItHasAParent) {
  auto* form = new TForm(nullptr);
  form->SetBounds(0, 0, 300, 400);
  auto* deck = new TGroupDeck(form);
  EXPECT_EQ(deck->AddGroup(), 0);
  EXPECT_EQ(deck->AddGroup(), 1);
  deck->GetGroup(1)->SetCaption("Later");
  // Adding and captioning groups must not create the window, which cannot exist before the deck
  // has a parent.
  EXPECT_FALSE(deck->HandleAllocated());
  EXPECT_EQ(deck->GetGroup(0)->GetCaption(), "Group1");
  EXPECT_EQ(deck->GetActiveGroupIndex(), 0);
  deck->SetParent(form);
  deck->SetBounds(8, 8, 150, 300);
  form->Show();
  // Lets the pending paint messages arrive before they are counted.
  Application->ProcessMessages();
  EXPECT_GT(vcl::testing::PaintCount(deck), 0);
  delete form;
}

// A null font must end in the package's own exception and not be dereferenced.
TEST(UnplacedDeck, MeasuringNoFontIsAClearError) {
  TGroupDeck deck(nullptr);
  EXPECT_THROW(deck.GetFontHeight(nullptr), EdeckException);
}

}  // namespace
}  // namespace groupdeck::test
