// Keys reach the focused control as real input does: Tab and Shift+Tab walk the tab order,
// Enter and Escape press the default and cancel buttons, and the focused control shows it.
#include "ControlsFixture.h"

namespace vcl::ctltest {
namespace {

class KeysTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ShowForm();
  }
  void Pump() { Application->ProcessMessages(); }
  // Which of `controls` has the focus, as its index; -1 for none of them.
  template <class C>
  int FocusedIndex(const std::vector<C*>& controls) const {
    for (size_t i = 0; i < controls.size(); ++i) {
      if (controls[i]->Focused()) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(KeysTest, KeyEventsReachTheFocusedControlInOrderWithTheShiftState) {
  auto* edit = Add<TEdit>(FForm, Bounds(10, 10, 100, 21));
  auto* other = Add<TEdit>(FForm, Bounds(10, 40, 100, 21));
  std::vector<std::string> log;
  edit->SetOnKeyDown([&](TObject*, Word& key, TShiftState shift) {
    log.push_back("down " + std::to_string(key) + (shift.Contains(ssShift) ? " shift" : ""));
  });
  edit->SetOnKeyPress([&](TObject*, TKeyChar& key) { log.push_back("press " + std::to_string(key)); });
  edit->SetOnKeyUp([&](TObject*, Word& key, TShiftState shift) {
    log.push_back("up " + std::to_string(key) + (shift.Contains(ssShift) ? " shift" : ""));
  });
  other->SetOnKeyDown([&](TObject*, Word&, TShiftState) { log.push_back("other"); });
  edit->SetFocus();

  testing::PostKeyDown(FForm, 'B', TShiftState{ssShift});
  testing::PostText(FForm, "Б");
  testing::PostKeyUp(FForm, 'B', TShiftState());
  Pump();
  // Shift's own press and release come first and last; the letter's press sees Shift held.
  EXPECT_EQ(log,
            (std::vector<std::string>{"down 16 shift", "down 66 shift", "up 16", "press 1041", "up 66"}));
  EXPECT_EQ(edit->GetText(), "Б");
}

TEST_F(KeysTest, KeysQueuedBehindATabGoToTheNewlyFocusedControl) {
  auto* first = Add<TEdit>(FForm, Bounds(10, 10, 100, 21));
  auto* second = Add<TEdit>(FForm, Bounds(10, 40, 100, 21));
  first->SetFocus();
  testing::PostText(FForm, "a");
  testing::PostKey(FForm, VK_TAB);
  testing::PostText(FForm, "b");
  Pump();
  EXPECT_EQ(first->GetText(), "a");
  EXPECT_EQ(second->GetText(), "b");  // and no tab character typed anywhere
  EXPECT_TRUE(second->Focused());
}

TEST_F(KeysTest, TabAndShiftTabWalkTheTabOrderAmongTabStops) {
  // Created in one order, tab order set to another; one is no tab stop, one disabled, one
  // hidden, and one sits on a panel (traversal goes into it).
  auto* panel = Add<TPanel>(FForm, Bounds(150, 10, 120, 150));
  std::vector<TWinControl*> c = {
      Add<TEdit>(FForm, Bounds(10, 10, 100, 21)),  Add<TButton>(FForm, Bounds(10, 40, 75, 25)),
      Add<TEdit>(FForm, Bounds(10, 70, 100, 21)),  Add<TButton>(FForm, Bounds(10, 100, 75, 25)),
      Add<TEdit>(FForm, Bounds(10, 130, 100, 21)), Add<TEdit>(panel, Bounds(5, 5, 100, 21)),
  };
  panel->SetTabOrder(0);  // the panel itself is no tab stop, but its edit is one
  c[2]->SetTabOrder(1);
  c[0]->SetTabOrder(2);
  c[1]->SetTabStop(false);
  c[3]->SetEnabled(false);
  c[4]->Hide();
  Pump();

  struct Step {
    TShiftState shift;
    int focused;
  };
  const std::vector<Step> steps = {
      {{}, 5},        {{}, 2},        {{}, 0},        {{}, 5},  // wraps to the start
      {{ssShift}, 0}, {{ssShift}, 2}, {{ssShift}, 5}, {{ssShift}, 0},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    testing::PostKey(FForm, VK_TAB, steps[i].shift);
    Pump();
    EXPECT_EQ(FocusedIndex(c), steps[i].focused) << "step " << i;
  }
  EXPECT_EQ(FForm->GetActiveControl(), c[0]);
}

TEST_F(KeysTest, FocusRectanglesShowOnTheFocusedButtonAndEditBox) {
  auto* button = Add<TButton>(FForm, Bounds(10, 10, 75, 25));
  auto* edit = Add<TEdit>(FForm, Bounds(10, 50, 100, 21));
  button->SetCaption("OK");
  const TColor dot = ColorToRGB(clWindowText);
  auto shotOf = [&](TWinControl* c) {
    Pump();
    return testing::Capture(c);
  };
  // Button: dots from (4, 4) on the face, every other pixel.
  EXPECT_EQ(shotOf(button).Pixel(4, 4), ColorToRGB(clBtnFace));
  button->SetFocus();
  testing::Image b = shotOf(button);
  EXPECT_EQ(b.Pixel(4, 4), dot);
  EXPECT_EQ(b.Pixel(5, 4), ColorToRGB(clBtnFace));
  EXPECT_EQ(b.Pixel(6, 4), dot);
  EXPECT_EQ(b.Pixel(70, 20), dot);  // bottom right corner of the dotted frame
  EXPECT_EQ(b.Pixel(4, 12), dot);

  // Edit: dots just inside the sunken edge, white otherwise.
  EXPECT_EQ(shotOf(edit).Pixel(2, 2), ColorToRGB(clWindow));
  testing::PostKey(FForm, VK_TAB);
  testing::Image e = shotOf(edit);
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(e.Pixel(2, 2), dot);
  EXPECT_EQ(e.Pixel(3, 2), ColorToRGB(clWindow));
  EXPECT_EQ(e.Pixel(96, 18), dot);  // the bottom edge, on the dots of the top left corner
  // and the button lost its dots
  EXPECT_EQ(shotOf(button).Pixel(4, 4), ColorToRGB(clBtnFace));
}

TEST_F(KeysTest, EnterAndEscapePressTheDefaultAndCancelButtons) {
  auto* edit = Add<TEdit>(FForm, Bounds(10, 10, 100, 21));
  auto* ok = Add<TButton>(FForm, Bounds(10, 40, 75, 25));
  auto* cancel = Add<TButton>(FForm, Bounds(90, 40, 75, 25));
  auto* other = Add<TButton>(FForm, Bounds(170, 40, 75, 25));
  ok->SetDefault(true);
  cancel->SetCancel(true);
  std::vector<std::string> clicks;
  ok->SetOnClick([&](TObject*) { clicks.push_back("ok"); });
  cancel->SetOnClick([&](TObject*) { clicks.push_back("cancel"); });
  other->SetOnClick([&](TObject*) { clicks.push_back("other"); });

  struct Case {
    TWinControl* focus;
    Word key;
    std::vector<std::string> clicks;
  };
  const std::vector<Case> cases = {
      {edit, VK_RETURN, {"ok"}},      {edit, VK_ESCAPE, {"cancel"}},
      {other, VK_RETURN, {"other"}},  // a focused button takes Enter itself
      {other, VK_ESCAPE, {"cancel"}}, {other, VK_SPACE, {"other"}},
      {edit, VK_SPACE, {}},
  };
  for (const Case& c : cases) {
    clicks.clear();
    c.focus->SetFocus();
    testing::PostKey(FForm, c.key);
    Pump();
    EXPECT_EQ(clicks, c.clicks) << "key " << c.key;
  }
  // A disabled default button is not pressed.
  ok->SetEnabled(false);
  clicks.clear();
  edit->SetFocus();
  testing::PostKey(FForm, VK_RETURN);
  Pump();
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(edit->GetText(), "");  // nor is a line break typed
}

TEST_F(KeysTest, InTheDesignerTheKeysGoToTheDesignerAndNotToTheControl) {
  struct Hook : TFormDesignHook {
    std::vector<UINT> seen;
    bool IsDesignMsg(TControl*, TMessage& m) override {
      seen.push_back(m.Msg);
      return true;
    }
  } hook;
  auto* edit = Add<TEdit>(FForm, Bounds(10, 10, 100, 21));
  edit->SetFocus();
  FForm->SetDesigner(&hook);
  FForm->SetDesigning(true);
  testing::PostText(FForm, "x");
  testing::PostMouseDown(FForm, mbLeft, 20, 20);
  testing::PostMouseUp(FForm, mbLeft, 20, 20);
  Pump();
  FForm->SetDesigner(nullptr);
  EXPECT_EQ(edit->GetText(), "");
  EXPECT_EQ(hook.seen, (std::vector<UINT>{WM_CHAR, WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

}  // namespace
}  // namespace vcl::ctltest
