// The Additional and Win32 controls driven as a user drives them: clicks, drags and keys in, state
// and events out, one table per control.
#include "ControlsFixture.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"

namespace vcl::ctltest {
namespace {

// All input is posted to the form in the form's client coordinates, as the mouse would deliver it,
// and the form passes it on to the control concerned. The form must therefore be visible before a
// test begins.
class AdditionalControls : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ShowForm();
  }
  // A press at `from` and a release at `to`, in the control's client coordinates, with moves.
  void Drag(TControl* control, TPoint from, TPoint to) {
    // Going through screen coordinates works for a control at any depth. Both ends are worked out
    // before any message is handled, so a control that moves during the drag does not shift the
    // target.
    const TPoint a = FForm->ScreenToClient(control->ClientToScreen(from));
    const TPoint b = FForm->ScreenToClient(control->ClientToScreen(to));
    testing::PostMouseMove(FForm, a.X, a.Y);
    testing::PostMouseDown(FForm, mbLeft, a.X, a.Y);
    // A stop halfway gives the control a move between the press and the final position, as a real
    // drag would.
    testing::PostMouseMove(FForm, (a.X + b.X) / 2, (a.Y + b.Y) / 2);
    testing::PostMouseMove(FForm, b.X, b.Y);
    testing::PostMouseUp(FForm, mbLeft, b.X, b.Y);
    // Until now the messages were only queued; the control's handlers run inside this call.
    Application->ProcessMessages();
  }
  void ClickAt(TControl* control, TPoint at) { Drag(control, at, at); }
};

TEST_F(AdditionalControls, SpeedButtons) {
  // Three buttons side by side; `group` of 0 is three plain buttons.
  const struct {
    const char* name;
    Integer group;
    bool allowAllUp;
    std::vector<int> clicks;  // which button, in order; -1: a press on 0 released outside it
    std::vector<bool> down;
    int events;
  } cases[] = {
      {"a plain button clicks and stays up", 0, false, {0, 0}, {false, false, false}, 2},
      {"a press released outside is no click", 0, false, {-1}, {false, false, false}, 0},
      {"in a group a click puts it down", 1, false, {1}, {false, true, false}, 1},
      {"the next one down brings the other up", 1, false, {1, 2}, {false, false, true}, 2},
      {"the one down stays down without AllowAllUp", 1, false, {1, 1}, {false, true, false}, 2},
      {"with AllowAllUp a second click brings it up", 1, true, {1, 1}, {false, false, false}, 2},
  };
  // Every case gets new buttons, so no Down state or group carries over from the one before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<TSpeedButton*> buttons;
    int events = 0;
    for (int i = 0; i < 3; ++i) {
      // The buttons start at x 10, 40 and 70 and are 25 wide, which leaves gaps of 5, so a click
      // at (10, 10) inside one cannot touch its neighbour.
      auto* b = Add<TSpeedButton>(FForm, Bounds(10 + i * 30, 10, 25, 22));
      b->SetGroupIndex(c.group);
      b->SetAllowAllUp(c.allowAllUp);
      // All three buttons add to the same counter, so the expected number is the total for the
      // case.
      b->SetOnClick([&](TObject*) { ++events; });
      buttons.push_back(b);
    }
    for (int which : c.clicks) {
      if (which < 0) {
        // The button is 22 high, so a release at y 60 is well below it.
        Drag(buttons[0], Point(5, 5), Point(5, 60));
      } else {
        ClickAt(buttons[static_cast<size_t>(which)], Point(10, 10));
      }
    }
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(buttons[static_cast<size_t>(i)]->GetDown(), c.down[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(events, c.events);
    // The buttons must go before the next case, which puts its own in the same places and, in most
    // cases, in the same group.
    for (TSpeedButton* b : buttons) delete b;
  }
}

// The same rule as for clicks, but reached from code: putting one button down brings up the other
// in its group.
TEST_F(AdditionalControls, SpeedButtonSetDownKeepsOneOfAGroupDown) {
  auto* a = Add<TSpeedButton>(FForm, Bounds(10, 10, 25, 22));
  auto* b = Add<TSpeedButton>(FForm, Bounds(40, 10, 25, 22));
  // With group 0 the call has no lasting effect. The same call is made again below, once both
  // buttons are in group 3.
  a->SetDown(true);
  EXPECT_FALSE(a->GetDown()) << "without a group a button cannot stay down";
  a->SetGroupIndex(3);
  b->SetGroupIndex(3);
  a->SetDown(true);
  b->SetDown(true);
  EXPECT_FALSE(a->GetDown());
  EXPECT_TRUE(b->GetDown());
}

TEST_F(AdditionalControls, PageControl) {
  // The inputs are names rather than messages, because the tab positions and the edit exist only
  // once a case has built its page control.
  enum Input { ClickTab2, ClickTab0, CtrlTab, CtrlShiftTab, Right, CtrlTabFromEdit };
  const struct {
    const char* name;
    std::vector<Input> inputs;
    bool refuse;
    Integer active;
    int changes, changings;
  } cases[] = {
      {"a click on a tab shows its page", {ClickTab2}, false, 2, 1, 1},
      {"a click on the active tab changes nothing", {ClickTab0}, false, 0, 0, 0},
      {"Ctrl+Tab goes to the next page", {CtrlTab, CtrlTab}, false, 2, 2, 2},
      {"Ctrl+Tab wraps round", {CtrlTab, CtrlTab, CtrlTab}, false, 0, 3, 3},
      {"Ctrl+Shift+Tab goes back, wrapping", {CtrlShiftTab}, false, 2, 1, 1},
      {"the arrows move while it has the focus", {ClickTab2, Right}, false, 0, 2, 2},
      {"Ctrl+Tab works from a control on a page", {CtrlTabFromEdit}, false, 1, 1, 1},
      {"OnChanging can refuse", {ClickTab2, CtrlTab}, true, 0, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* pages = Add<TPageControl>(FForm, Bounds(10, 10, 260, 150));
    TEdit* edit = nullptr;
    for (const char* caption : {"One", "Two", "Three"}) {
      auto* page = new TTabSheet(FForm);
      page->SetPageControl(pages);
      page->SetCaption(caption);
      // The pointer is null only in the first round, so the edit lands on page One, the page that
      // Ctrl+Tab then leaves.
      if (edit == nullptr) edit = Add<TEdit>(page, Bounds(8, 8, 100, 21));
    }
    ASSERT_EQ(pages->GetActivePageIndex(), 0) << "the first page added is the active one";
    int changes = 0, changings = 0;
    // The handlers are attached after the pages were added, so the first page becoming active is
    // not counted.
    pages->SetOnChange([&](TObject*) { ++changes; });
    // OnChanging is counted even when it refuses. That is why the last case expects two of these
    // and no OnChange: both attempts asked and neither went through.
    pages->SetOnChanging([&](TObject*, bool& allow) {
      ++changings;
      allow = !c.refuse;
    });
    Application->ProcessMessages();
    // The arrow keys act on the tabs only while the page control itself has the focus.
    pages->SetFocus();
    for (Input in : c.inputs) {
      const TRect tab = pages->TabRect(in == ClickTab2 ? 2 : 0);
      switch (in) {
        case ClickTab2:
        case ClickTab0:
          ClickAt(pages, Point((tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2));
          break;
        case CtrlTab:
        case CtrlShiftTab:
          testing::PostKey(FForm, VK_TAB, in == CtrlTab ? TShiftState{ssCtrl} : TShiftState{ssCtrl, ssShift});
          break;
        case Right:
          // In the table this follows a click on the last tab, so moving right wraps round from
          // page 2 to page 0.
          testing::PostKey(FForm, VK_RIGHT);
          break;
        case CtrlTabFromEdit:
          // The key now goes to a control on the page, and the page control has to pick it up from
          // there.
          edit->SetFocus();
          testing::PostKey(FForm, VK_TAB, {ssCtrl});
          break;
      }
      // Each input is handled before the next one is posted, so every step starts from the page
      // the previous one left.
      Application->ProcessMessages();
    }
    EXPECT_EQ(pages->GetActivePageIndex(), c.active);
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(changings, c.changings);
    for (Integer i = 0; i < pages->GetPageCount(); ++i)
      EXPECT_EQ(pages->GetPage(i)->GetVisible(), i == c.active) << "only the active page shows";
    if (c.inputs.back() == CtrlTabFromEdit) {
      EXPECT_TRUE(pages->Focused()) << "the focus leaves the hidden page";
    }
    delete pages;
  }
}

TEST_F(AdditionalControls, PageControlPlacesItsPagesAndForgetsAPageThatGoes) {
  auto* pages = Add<TPageControl>(FForm, Bounds(10, 10, 260, 150));
  auto* first = new TTabSheet(FForm);
  first->SetPageControl(pages);
  auto* second = new TTabSheet(FForm);
  second->SetPageControl(pages);
  // The second page is made active first, because the display rectangle is compared with the
  // bounds of the page that shows.
  pages->SetActivePage(second);
  const TRect display = pages->GetDisplayRect();
  EXPECT_EQ(second->GetBoundsRect(), display);
  EXPECT_GT(display.Top, 10) << "below the tabs";
  // Only the order changes, to second, first. The active page is still the second one, so deleting
  // it below removes the active page and not a hidden one.
  second->SetPageIndex(0);
  std::vector<TComponent*> written;
  pages->GetChildren([&](TComponent* c) { written.push_back(c); }, FForm);
  EXPECT_EQ(written, (std::vector<TComponent*>{second, first})) << "a file holds the pages in page order";
  delete second;
  EXPECT_EQ(pages->GetPageCount(), 1);
  EXPECT_EQ(pages->GetActivePage(), first) << "another page takes the place of the active one that went";
  delete pages;  // the page goes with it, without calling back into it
}

// Five captions do not fit into a width of 150, which brings up the arrows. The test then follows
// the first visible tab as the row is scrolled by mouse and by key.
TEST_F(AdditionalControls, PageControlScrollsATabRowWiderThanItself) {
  auto* pages = Add<TPageControl>(FForm, Bounds(10, 10, 150, 100));
  for (const char* caption : {"General", "Appearance", "Keyboard", "Advanced", "About"}) {
    auto* page = new TTabSheet(FForm);
    page->SetPageControl(pages);
    page->SetCaption(caption);
  }
  Application->ProcessMessages();
  // The arrow rectangles used below mean something only while the row scrolls, so the test stops
  // here if it does not.
  ASSERT_TRUE(pages->IsScrollingTabs());
  EXPECT_EQ(pages->GetFirstVisibleTab(), 0);
  const TRect forward = pages->ScrollButtonRect(true);
  ClickAt(pages, Point((forward.Left + forward.Right) / 2, (forward.Top + forward.Bottom) / 2));
  EXPECT_EQ(pages->GetFirstVisibleTab(), 1) << "the arrow shows the next tab";
  EXPECT_EQ(pages->GetActivePageIndex(), 0) << "and changes no page";
  pages->SetFocus();
  // Four steps from page 0 end on page 4, the last one. Scrolling by arrow had not changed the
  // page, so the count starts at 0.
  for (int i = 0; i < 4; ++i) testing::PostKey(FForm, VK_TAB, {ssCtrl});
  Application->ProcessMessages();
  ASSERT_EQ(pages->GetActivePageIndex(), 4);
  // The tab must end before the backward arrow, as the arrows take up the right end of the row.
  EXPECT_LE(pages->TabRect(4).Right, pages->ScrollButtonRect(false).Left) << "the active tab is kept in view";
  testing::PostKey(FForm, VK_TAB, {ssCtrl});
  Application->ProcessMessages();
  EXPECT_EQ(pages->GetFirstVisibleTab(), 0) << "back to the first tab, back to the start";
  pages->SetWidth(600);
  EXPECT_FALSE(pages->IsScrollingTabs()) << "room for all: no arrows";
  delete pages;
}

TEST_F(AdditionalControls, AltAndTheAcceleratorPressTheControlThatMarksIt) {
  // The edit gets the focus before each case, so an accelerator has to work while another control
  // is receiving the keys.
  auto* edit = Add<TEdit>(FForm, Bounds(10, 120, 100, 21));
  auto* speed = Add<TSpeedButton>(FForm, Bounds(10, 10, 60, 22));
  speed->SetCaption("&Flat");
  // In a group the button stays down after being pressed, which the check of GetDown after the
  // table needs.
  speed->SetGroupIndex(1);
  auto* button = Add<TButton>(FForm, Bounds(80, 10, 75, 25));
  button->SetCaption("&Close");
  auto* pages = Add<TPageControl>(FForm, Bounds(10, 40, 200, 70));
  for (const char* caption : {"&Main", "&View", "A && B"}) {
    auto* page = new TTabSheet(FForm);
    page->SetPageControl(pages);
    page->SetCaption(caption);
  }
  int speedClicks = 0, buttonClicks = 0, changes = 0;
  speed->SetOnClick([&](TObject*) { ++speedClicks; });
  button->SetOnClick([&](TObject*) { ++buttonClicks; });
  pages->SetOnChange([&](TObject*) { ++changes; });
  // The counters are not reset, so each row holds totals so far. Rows that should do nothing
  // repeat the row above, such as 1, 1, 1 for both 'B' and 'Q'.
  const struct {
    const char* name;
    Word key;
    int speed, button, changes;
    Integer page;
  } cases[] = {
      {"Alt+F presses the speed button", 'F', 1, 0, 0, 0},
      {"Alt+C clicks the button", 'C', 1, 1, 0, 0},
      {"Alt+V turns to its tab", 'V', 1, 1, 1, 1},
      {"'&&' marks nothing: Alt+B does nothing", 'B', 1, 1, 1, 1},
      {"a letter nobody marks does nothing", 'Q', 1, 1, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case may have moved the focus, so it is put back each time.
    edit->SetFocus();
    Application->ProcessMessages();
    testing::PostKey(FForm, c.key, {ssAlt});
    Application->ProcessMessages();
    EXPECT_EQ(speedClicks, c.speed);
    EXPECT_EQ(buttonClicks, c.button);
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(pages->GetActivePageIndex(), c.page);
  }
  EXPECT_TRUE(speed->GetDown()) << "pressed by its accelerator, as by a click";
  speed->SetEnabled(false);
  testing::PostKey(FForm, 'F', {ssAlt});
  Application->ProcessMessages();
  EXPECT_EQ(speedClicks, 1) << "a disabled button ignores its accelerator";
}

// Each row is run once for every resize style. A case builds a panel with a splitter beside it,
// holds the drag to look at the state before the release, then lets go and looks again.
TEST_F(AdditionalControls, Splitter) {
  const struct {
    const char* name;
    TAlign align;
    Integer drag;  // along the axis, from the bar's middle
    bool autoSnap;
    // The panel starts at 100, so 40 to the right gives 140. A drag of -200 would go below zero:
    // it stops at a MinSize of 30, or closes to 0 with AutoSnap. A drag of 400 stops at 300 - 30 -
    // 3 = 267, leaving 30 for the rest and 3 for the bar.
    Integer size;  // the neighbour's size after it
    int moved;
  } cases[] = {
      {"dragging right widens the left panel", alLeft, 40, true, 140, 1},
      {"dragging left narrows it", alLeft, -30, true, 70, 1},
      {"without AutoSnap it keeps MinSize", alLeft, -200, false, 30, 1},
      {"with AutoSnap, down to MinSize it closes", alLeft, -200, true, 0, 1},
      {"it leaves MinSize for the rest", alLeft, 400, true, 300 - 30 - 3, 1},
      {"a right panel grows as the bar goes left", alRight, -40, true, 140, 1},
      {"a top panel follows down", alTop, 20, true, 120, 1},
      {"no move, no OnMoved", alLeft, 0, true, 100, 0},
  };
  for (TResizeStyle style : {rsPattern, rsUpdate, rsNone}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (style == rsUpdate ? ", live" : style == rsNone ? ", unseen" : ""));
      auto* panel = Add<TPanel>(FForm, Bounds(0, 0, 100, 100));
      panel->SetAlign(c.align);
      auto* bar = new TSplitter(FForm);
      bar->SetAlign(c.align);
      bar->SetParent(FForm);
      bar->SetResizeStyle(style);
      bar->SetAutoSnap(c.autoSnap);
      // On the form's far side of the panel: the aligning puts it right after the panel.
      if (c.align == alLeft) bar->SetLeft(150);
      // For a right-aligned panel the bar belongs on its left, so it starts from the form's left
      // edge.
      if (c.align == alRight) bar->SetLeft(0);
      if (c.align == alTop) bar->SetBounds(0, 150, 100, 3);
      // If the bar had found no neighbour or another one, the sizes checked below would say
      // nothing about the splitter.
      ASSERT_EQ(bar->FindResizeControl(), panel);
      EXPECT_EQ(bar->GetCursor(), c.align == alTop ? crVSplit : crHSplit) << "the split cursor follows";
      int moved = 0;
      bar->SetOnMoved([&](TObject*) { ++moved; });
      const bool across = c.align == alLeft || c.align == alRight;
      const TPoint middle = Point(bar->GetWidth() / 2, bar->GetHeight() / 2);
      const TPoint to = across ? Point(middle.X + c.drag, middle.Y) : Point(middle.X, middle.Y + c.drag);
      // Held: live, the panel follows; otherwise it waits for the release.
      const TPoint a = FForm->ScreenToClient(bar->ClientToScreen(middle));
      // Both points are fixed before the press. With live resizing the bar moves along with the
      // mouse, and a point converted later would be off by the distance it had already moved.
      const TPoint b = FForm->ScreenToClient(bar->ClientToScreen(to));
      testing::PostMouseMove(FForm, a.X, a.Y);
      testing::PostMouseDown(FForm, mbLeft, a.X, a.Y);
      testing::PostMouseMove(FForm, b.X, b.Y);
      Application->ProcessMessages();
      // A live drag already shows the final size, limits and snapping included, while the other
      // styles leave the panel at 100 until the release.
      EXPECT_EQ(across ? panel->GetWidth() : panel->GetHeight(), style == rsUpdate ? c.size : 100) << "held";
      // The panel and the splitter make two. The pattern style adds a third control for as long as
      // the button is held, even in the case that does not move.
      EXPECT_EQ(FForm->GetControlCount(), style == rsPattern ? 3 : 2) << "the pattern bar while held";
      testing::PostMouseUp(FForm, mbLeft, b.X, b.Y);
      Application->ProcessMessages();
      EXPECT_EQ(across ? panel->GetWidth() : panel->GetHeight(), c.size);
      EXPECT_EQ(moved, c.moved);
      EXPECT_EQ(FForm->GetControlCount(), 2) << "the bar goes with the release";
      // Both must go, since the next case counts the form's controls and expects to find only its
      // own.
      delete bar;
      delete panel;
    }
  }
}

}  // namespace
}  // namespace vcl::ctltest
