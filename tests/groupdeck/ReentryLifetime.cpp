// Re-entry and lifetime: handlers and queued input that run in the middle of an activation or a
// slide, and decks, pages and forms that go away while the deck is still at work. Each case
// must end without touching freed memory (the sanitizer build checks that) and, where the deck
// survives, with a consistent deck: no slide pending and only the active page shown.
#include <vcl/StdCtrls.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "DeckFixture.h"
#include "RenderFixture.h"

namespace groupdeck::test {

using namespace vcl;

namespace {

using render_test::ProbeDeck;

// A shown form with a deck of three groups at (8, 8), 200 x 200, and a button beside it at
// (250, 20), 80 x 30.
struct World {
  // These pointers are not cleared when a handler deletes what they point to. From then on they
  // serve only as keys for the watcher's Freed.
  FreeWatcher watcher;
  TForm* form = nullptr;
  ProbeDeck* deck = nullptr;
  TButton* button = nullptr;
  // Counts the calls of the handler set through OnChange. It is kept outside the deck, so it can
  // still be read once the deck is gone.
  Integer changes = 0;

  explicit World(TGroupPosition position) {
    form = new TForm(nullptr);
    form->SetBounds(0, 0, 400, 400);
    form->Show();
    deck = new ProbeDeck(form);
    deck->SetParent(form);
    deck->SetBounds(8, 8, 200, 200);
    deck->SetGroupPosition(position);
    for (Integer i = 0; i < 3; ++i) deck->AddGroup();
    button = new TButton(form);
    button->SetParent(form);
    button->SetBounds(250, 20, 80, 30);
    watcher.Watch(form);
    watcher.Watch(deck);
    // Handles what the set-up left in the queue, so a scenario starts with only its own input
    // waiting.
    Application->ProcessMessages();
  }
  ~World() {
    // Waiting messages are handled before the form is looked at, because one of them may free it,
    // as a Release does. A form still alive is then deleted together with the deck and button it
    // owns, and the second pass handles whatever the deletion left queued.
    Application->ProcessMessages();
    if (!watcher.Freed(form)) delete form;
    Application->ProcessMessages();
  }
  bool FormFreed() const { return watcher.Freed(form); }
  bool DeckFreed() const { return watcher.Freed(deck); }

  // Queues a click on the button; it is handled by the next message processing.
  void QueueButtonClick() {
    // (290, 35) is the middle of the button: 250 + 80 / 2 and 20 + 30 / 2.
    vcl::testing::PostMouseMove(form, 290, 35);
    vcl::testing::PostMouseDown(form, mbLeft, 290, 35);
    vcl::testing::PostMouseUp(form, mbLeft, 290, 35);
  }
  // Form client coordinates of the middle of header `index` as the deck draws it now.
  TPoint HeaderCentre(Integer index) {
    // The rectangle is relative to the deck, so the deck's origin (8, 8) is added: a header from 0
    // to 200 across gives X = 8 + 100 = 108. The point is fixed when it is taken and does not
    // follow the header if a slide moves it later.
    const TRect g = deck->GetGroupRect(index);
    return Point(8 + (g.Left + g.Right) / 2, 8 + (g.Top + g.Bottom) / 2);
  }
  void QueueClick(TPoint at) {
    vcl::testing::PostMouseMove(form, at.X, at.Y);
    vcl::testing::PostMouseDown(form, mbLeft, at.X, at.Y);
    vcl::testing::PostMouseUp(form, mbLeft, at.X, at.Y);
  }
  void OnChange(std::function<void()> handler) {
    // The count goes up before the handler runs, so a call that ends up freeing the deck or the
    // form is counted too.
    deck->SetOnChangeActiveGroup(TNotifyEvent([this, handler](TObject*) {
      ++changes;
      handler();
    }));
  }
};

// kDeckFreed also requires that the form and its button live on, and kDeckConsistent that the deck
// does; Check tests each of these.
enum class Outcome { kFormFreed, kDeckFreed, kDeckConsistent };

struct Scenario {
  std::string name;
  TGroupPosition position;
  std::function<void(World&)> run;
  Outcome outcome;
  // The mark cannot be -1, since that is the active index an empty deck reports.
  Integer active = -2;  // the active index a surviving deck ends with; -2: not checked
};

// GoogleTest prints the parameter of a failing case through this overload, which it finds in the
// namespace of Scenario.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

// Runs every handler once; later calls (from nested activations) do nothing.
std::function<void()> Once(std::function<void()> f) {
  // std::function copies its target, so the flag is shared: whichever copy runs first switches off
  // all the others.
  auto done = std::make_shared<bool>(false);
  return [f, done] {
    // The flag is set before f is called. If it were set afterwards, an activation made by f would
    // raise the change event and enter f a second time.
    if (*done) return;
    *done = true;
    f();
  };
}

// Slides from `from` to `to` with a click on the button queued: the slide's message
// processing runs the button's `onClick`.
void ClickButtonDuringSlide(World& w, Integer from, Integer to, std::function<void()> onClick) {
  // The starting group is activated before the click is queued; otherwise the messages handled by
  // this first slide could use up the click before the slide under test begins.
  w.deck->SetActiveGroupIndex(from);
  w.button->SetOnClick(TNotifyEvent([onClick](TObject*) { onClick(); }));
  w.QueueButtonClick();
  w.deck->SetActiveGroupIndex(to);
}

// Each entry runs in a World of its own, so the order of the entries does not matter. Entries
// without a last value leave the final active index open and are checked for consistency only.
const Scenario kScenarios[] = {
    {"change handler frees the form", tgVertical,
     [](World& w) {
       // The form owns the deck, so this deletes the deck while its SetActiveGroupIndex is still
       // on the stack. After the handler returns, that call may not read any member.
       w.OnChange([&w] { delete w.form; });
       w.deck->SetActiveGroupIndex(2);
     },
     Outcome::kFormFreed},
    {"change handler releases the form", tgVertical,
     [](World& w) {
       w.OnChange([&w] { w.form->Release(); });
       w.deck->DeleteGroup(w.deck->GetGroup(0));  // activates without a slide: no messages run
       EXPECT_FALSE(w.FormFreed()) << "Release frees only once the handlers have returned";
       // The page after the deleted one has moved down to index 0 and is active. Both checks come
       // before ProcessMessages, which carries out the release.
       EXPECT_EQ(w.deck->GetActiveGroupIndex(), 0);
       Application->ProcessMessages();
     },
     Outcome::kFormFreed},
    {"button frees the form during a vertical slide", tgVertical,
     [](World& w) { ClickButtonDuringSlide(w, 0, 2, [&w] { delete w.form; }); }, Outcome::kFormFreed},
    {"button frees the form during a horizontal slide", tgHorizontal,
     [](World& w) { ClickButtonDuringSlide(w, 0, 2, [&w] { delete w.form; }); }, Outcome::kFormFreed},
    {"button frees the form during a backward horizontal slide", tgHorizontal,
     [](World& w) { ClickButtonDuringSlide(w, 2, 0, [&w] { delete w.form; }); }, Outcome::kFormFreed},
    {"button frees only the deck during a horizontal slide", tgHorizontal,
     [](World& w) { ClickButtonDuringSlide(w, 0, 1, [&w] { delete w.deck; }); }, Outcome::kDeckFreed},
    {"button releases the form during a slide", tgHorizontal,
     [](World& w) {
       ClickButtonDuringSlide(w, 0, 2, [&w] { w.form->Release(); });
       Application->ProcessMessages();
     },
     Outcome::kFormFreed},
    {"change handler activates another group", tgVertical,
     [](World& w) {
       // The inner call activates 1 while the outer call for 2 is still running. The inner one
       // wins: the outer call must not put 2 back when it resumes, hence the expected index 1.
       w.OnChange(Once([&w] { w.deck->SetActiveGroupIndex(1); }));
       w.deck->SetActiveGroupIndex(2);
     },
     Outcome::kDeckConsistent, 1},
    {"change handler adds a group", tgHorizontal,
     [](World& w) {
       // The list grows from 3 to 4 while the activation is in progress, so a count or page
       // reference taken before the event may be out of date after it. The new page must not take
       // the activation away from index 2.
       w.OnChange(Once([&w] { w.deck->AddGroup(); }));
       w.deck->SetActiveGroupIndex(2);
       EXPECT_EQ(w.deck->GetGroupCount(), 4);
     },
     Outcome::kDeckConsistent, 2},
    {"change handler deletes the group being left", tgVertical,
     [](World& w) {
       // Group 0 is the page the slide starts from. Deleting it shifts the others down, the target
       // from 2 to 1, so both indices the activation was working with are stale when the handler
       // returns.
       w.OnChange(Once([&w] { w.deck->DeleteGroup(w.deck->GetGroup(0)); }));
       w.deck->SetActiveGroupIndex(2);
       EXPECT_EQ(w.deck->GetGroupCount(), 2);
     },
     Outcome::kDeckConsistent},
    {"change handler moves groups", tgHorizontal,
     [](World& w) {
       // Moving group 0 to the end gives the target, index 1, a new position in mid-activation.
       // Only consistency is required afterwards, not a particular index.
       w.OnChange(Once([&w] { w.deck->MoveGroup(0, 2); }));
       w.deck->SetActiveGroupIndex(1);
     },
     Outcome::kDeckConsistent},
    {"change handler frees the deck inside DeleteGroup", tgVertical,
     [](World& w) {
       // Once is not needed here, as the deck that would raise a second event no longer exists.
       // Deleting the active page activates its successor, and that event destroys the deck under
       // DeleteGroup.
       w.OnChange([&w] { delete w.deck; });
       w.deck->DeleteGroup(w.deck->GetGroup(0));
     },
     Outcome::kDeckFreed},
    {"change handler frees the deck inside MoveGroup", tgVertical,
     [](World& w) {
       // Moving the active page from 0 to 1 raises the change event as well, so MoveGroup too must
       // return without touching its object.
       w.OnChange([&w] { delete w.deck; });
       w.deck->MoveGroup(0, 1);
     },
     Outcome::kDeckFreed},
    {"click on a header during a vertical slide", tgVertical,
     [](World& w) {
       // The click is queued first, so it is handled by the messages the slide processes, and it
       // may ask for another activation while one is under way.
       w.QueueClick(w.HeaderCentre(1));
       w.deck->SetActiveGroupIndex(2);
     },
     Outcome::kDeckConsistent},
    {"clicks and moves during a horizontal slide", tgHorizontal,
     [](World& w) {
       // Both points are taken before anything is queued, while the headers are at rest. The
       // sequence then changes the header under the mouse between two clicks and ends with the
       // mouse leaving the form.
       const TPoint h1 = w.HeaderCentre(1), h0 = w.HeaderCentre(0);
       w.QueueClick(h1);
       vcl::testing::PostMouseMove(w.form, h0.X, h0.Y);
       w.QueueClick(h0);
       vcl::testing::PostMouseLeave(w.form);
       w.deck->SetActiveGroupIndex(2);
     },
     Outcome::kDeckConsistent},
    {"deck destroyed with a slide pending", tgVertical,
     [](World& w) {
       // The pending state is set directly, so the destructor meets it without a slide running on
       // the stack.
       TGroupDeckTesting::SetPendingSlide(w.deck, 1);
       delete w.deck;
     },
     Outcome::kDeckFreed},
    {"deck destroyed while hot", tgVertical,
     [](World& w) {
       const TPoint h1 = w.HeaderCentre(1);
       vcl::testing::PostMouseMove(w.form, h1.X, h1.Y);
       Application->ProcessMessages();
       EXPECT_EQ(w.deck->GetHotGroupIndex(), 1);
       delete w.deck;
       // The mouse leaves the place where the deck was. Check handles this message, and the form
       // must by then have forgotten the hot control that no longer exists.
       vcl::testing::PostMouseMove(w.form, 300, 300);
     },
     Outcome::kDeckFreed},
    {"deck destroyed while it holds the mouse capture", tgHorizontal,
     [](World& w) {
       w.deck->SetFlat(true);
       vcl::testing::PostMouseMove(w.form, 100, 100);
       vcl::testing::PostMouseDown(w.form, mbLeft, 100, 100);
       Application->ProcessMessages();
       // Confirms that the press really gave the deck the capture; without it the deletion below
       // would prove nothing.
       EXPECT_EQ(TControl::GetCaptureControl(), w.deck);
       delete w.deck;
       // With a capture these messages would go to the captured control. They are queued after the
       // deletion, so they arrive when the deck must no longer be registered as that control.
       vcl::testing::PostMouseMove(w.form, 120, 100);
       vcl::testing::PostMouseUp(w.form, mbLeft, 120, 100);
     },
     Outcome::kDeckFreed},
    {"OnEnter frees the form as a flat deck takes the focus", tgVertical,
     [](World& w) {
       w.deck->SetFlat(true);
       w.deck->SetOnEnter(TNotifyEvent([&w](TObject*) { delete w.form; }));
       // The focus change calls OnEnter from inside SetFocus, so the form and the deck are gone
       // before SetFocus returns.
       w.deck->SetFocus();
     },
     Outcome::kFormFreed},
    {"OnEnter frees the form as a click on a keyboard deck's header takes the focus", tgVertical,
     [](World& w) {
       w.deck->SetKeyboardNavigation(true);
       w.deck->SetOnEnter(TNotifyEvent([&w](TObject*) { delete w.form; }));
       const TPoint h1 = w.HeaderCentre(1);
       // Only the press is queued. Check's message processing delivers it, and the form is deleted
       // while the deck's mouse handling is still on the stack.
       vcl::testing::PostMouseDown(w.form, mbLeft, h1.X, h1.Y);
     },
     Outcome::kFormFreed},
    {"OnExit frees the deck as a flat deck loses the focus", tgHorizontal,
     [](World& w) {
       w.deck->SetFlat(true);
       w.deck->SetFocus();
       // The handler is set after the deck has taken the focus, so it is the move to the button
       // that triggers it. The form has to finish that focus change without the control that lost
       // it.
       w.deck->SetOnExit(TNotifyEvent([&w](TObject*) { delete w.deck; }));
       w.button->SetFocus();
     },
     Outcome::kDeckFreed},
    {"a page's OnResize frees the form as the deck is resized", tgVertical,
     [](World& w) {
       w.deck->GetGroup(0)->SetOnResize(TNotifyEvent([&w](TObject*) { delete w.form; }));
       // Both sizes change, from 200 x 200 to 180 x 220. The page is resized from within the
       // deck's own layout, which has to stop once the event has freed the form.
       w.deck->SetBounds(8, 8, 180, 220);
     },
     Outcome::kFormFreed},
    {"a page's OnResize frees the deck as a group is added", tgHorizontal,
     [](World& w) {
       // Another header leaves less room for the page, so AddGroup resizes page 0 and the deck
       // vanishes before AddGroup can return its index.
       w.deck->GetGroup(0)->SetOnResize(TNotifyEvent([&w](TObject*) { delete w.deck; }));
       w.deck->AddGroup();
     },
     Outcome::kDeckFreed},
    {"form destroyed while a flat deck is hot", tgHorizontal,
     [](World& w) {
       w.deck->SetFlat(true);
       const TPoint h2 = w.HeaderCentre(2);
       vcl::testing::PostMouseMove(w.form, h2.X, h2.Y);
       Application->ProcessMessages();
       delete w.form;
     },
     Outcome::kFormFreed},
};

void Check(const Scenario& s, World& w);

class ReentryTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(ReentryTest, EndsWithoutTouchingWhatWasFreed) {
  const Scenario& s = GetParam();
  const TGdiCounts before = render_test::SettledGdiCounts();
  {
    World w(s.position);
    // The checks sit in a function of their own because a failed ASSERT returns only from Check.
    // The World is still torn down here, and the GDI counts are compared after that.
    Check(s, w);
  }
  EXPECT_EQ(render_test::SettledGdiCounts(), before) << "GDI objects left behind";
}

void Check(const Scenario& s, World& w) {
  s.run(w);
  // Some scenarios end with input still queued, and for them the interesting part happens here.
  Application->ProcessMessages();
  switch (s.outcome) {
    case Outcome::kFormFreed:
      EXPECT_TRUE(w.FormFreed());
      break;
    case Outcome::kDeckFreed:
      EXPECT_TRUE(w.DeckFreed());
      EXPECT_FALSE(w.FormFreed());
      // A destroyed deck must also have left the form's list of controls.
      EXPECT_EQ(w.form->GetControlCount(), 1);  // the button
      break;
    case Outcome::kDeckConsistent: {
      ASSERT_FALSE(w.DeckFreed());
      TCustomGroupDeck* d = w.deck;
      // -1 means that no slide is pending.
      EXPECT_EQ(TGroupDeckTesting::PrevGroupIndex(d), -1);
      if (s.active != -2) {
        EXPECT_EQ(d->GetActiveGroupIndex(), s.active);
      }
      const Integer active = d->GetActiveGroupIndex();
      ASSERT_GE(active, 0);
      ASSERT_LT(active, d->GetGroupCount());
      // Whatever ran in between, a repaint shows exactly the active page.
      d->Repaint();
      for (Integer i = 0; i < d->GetGroupCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d->GetGroup(i)->GetVisible(), i == active);
      }
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ReentryTest, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                           std::string name;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "a page's OnResize" becomes "a_page_s_OnResize". The cast
                           // is needed because isalnum is undefined for negative values.
                           for (char c : info.param.name)
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

// A page freed directly leaves the list as DeleteGroup of that page would: the group that took
// its place (or the new last one) becomes active and is shown, and the deck goes on working.
struct FreedPageCase {
  Integer freed;
  Integer activeBefore;
  Integer countAfter;
  Integer activeAfter;
};

class FreedPageTest : public ::testing::TestWithParam<FreedPageCase> {};

TEST_P(FreedPageTest, LeavesTheGroupListLikeDeleteGroup) {
  const FreedPageCase c = GetParam();
  World w(tgVertical);
  w.deck->SetActiveGroupIndex(c.activeBefore);
  // Lets the activation settle, so the page is freed with no input or slide outstanding.
  Application->ProcessMessages();
  TDeckPage* page = w.deck->GetGroup(c.freed);
  w.changes = 0;
  // The handler is installed only now, so the activation above is not counted.
  w.OnChange([] {});
  delete page;
  EXPECT_EQ(w.deck->GetGroupCount(), c.countAfter);
  EXPECT_EQ(w.deck->GetActiveGroupIndex(), c.activeAfter);
  // One event is expected even where the freed page was not the active one, as in the case {1, 0,
  // 2, 1}.
  EXPECT_EQ(w.changes, c.countAfter > 0 ? 1 : 0);
  for (Integer i = 0; i < w.deck->GetGroupCount(); ++i) {
    SCOPED_TRACE(i);
    // The old address is only compared, to show that the list has dropped it.
    EXPECT_NE(w.deck->GetGroup(i), page);
    EXPECT_EQ(w.deck->GetGroup(i)->GetVisible(), i == c.activeAfter);
  }
  // The operations that read the list afterwards.
  w.deck->SetActiveGroupIndex(0);
  w.deck->AddGroup();
  w.deck->Repaint();
  EXPECT_EQ(w.deck->GetGroupCount(), c.countAfter + 1);
  // The caption follows the count, not a running number: with two pages left the new one is
  // "Group3", even if the page first given that caption is still there.
  EXPECT_EQ(w.deck->GetGroup(c.countAfter)->GetCaption(), "Group" + IntToStr(c.countAfter + 1));
}

// The freed position decides, not the page active before. In {0, 2, 2, 0} the last page was
// active, yet activation goes to index 0. In {1, 0, 2, 1} it leaves page 0, although that page
// still exists.
INSTANTIATE_TEST_SUITE_P(Cases, FreedPageTest,
                         ::testing::Values(FreedPageCase{1, 1, 2, 1},  // the next group takes its place
                                           FreedPageCase{2, 2, 2, 1},  // the last: the new last one
                                           FreedPageCase{0, 2, 2, 0},  // by position, as DeleteGroup
                                           FreedPageCase{1, 0, 2, 1}));

TEST(FreedPage, TheOnlyPageLeavesAnEmptyDeck) {
  World w(tgHorizontal);
  // Index 0 is deleted twice because the remaining pages move down each time; one of the three is
  // left.
  for (Integer i = 0; i < 2; ++i) w.deck->DeleteGroup(w.deck->GetGroup(0));
  delete w.deck->GetGroup(0);
  EXPECT_EQ(w.deck->GetGroupCount(), 0);
  EXPECT_EQ(w.deck->GetActiveGroupIndex(), -1);
  w.deck->Repaint();
  // The first page added to an empty deck becomes active by itself, without a call to
  // SetActiveGroupIndex.
  EXPECT_EQ(w.deck->AddGroup(), 0);
  EXPECT_EQ(w.deck->GetActiveGroupIndex(), 0);
}

}  // namespace
}  // namespace groupdeck::test
