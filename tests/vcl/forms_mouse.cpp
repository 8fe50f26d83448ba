// Mouse input through the message loop: enter and leave as the control under the mouse
// changes, mouse events with their positions, clicks, and capture.
#include "controls_fixture.h"

namespace vcl::ctltest {
namespace {

// Posts mouse input to the form in its client coordinates, runs the message loop and checks which
// control received it and with which position. Probe a covers 10 to 110 across and 10 to 90 down,
// probe b 150 to 250 across, so the numbers in each test decide who is hit. Posting alone does
// nothing: Move pumps the queue itself, while the PostMouse calls need a ProcessMessages after
// them before anything can be checked.
class MouseTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ShowForm();
    a_ = Add<Probe>(form_, Bounds(10, 10, 100, 80));
    b_ = Add<Probe>(form_, Bounds(150, 10, 100, 80));
    Application->ProcessMessages();
  }
  void Move(Integer x, Integer y) {
    testing::PostMouseMove(form_, x, y);
    Application->ProcessMessages();
  }
  Probe* a_ = nullptr;
  Probe* b_ = nullptr;
};

TEST_F(MouseTest, EnterAndLeaveFollowTheControlUnderTheMouse) {
  Move(20, 20);
  EXPECT_EQ(a_->Count(CM_MOUSEENTER), 1);
  EXPECT_EQ(form_->GetMouseControl(), a_);

  Move(30, 30);  // still on a: nothing new
  Move(160, 20);
  EXPECT_EQ(a_->Count(CM_MOUSEENTER), 1);
  EXPECT_EQ(a_->Count(CM_MOUSELEAVE), 1);
  EXPECT_EQ(b_->Count(CM_MOUSEENTER), 1);

  Move(130, 150);  // the form itself
  EXPECT_EQ(b_->Count(CM_MOUSELEAVE), 1);
  EXPECT_EQ(form_->GetMouseControl(), form_);

  Move(170, 20);
  testing::PostMouseLeave(form_);
  Application->ProcessMessages();
  // The second entry comes from moving back from the form to b. The posted leave then ends it
  // without another control taking over.
  EXPECT_EQ(b_->Count(CM_MOUSEENTER), 2);
  EXPECT_EQ(b_->Count(CM_MOUSELEAVE), 2);
  EXPECT_EQ(form_->GetMouseControl(), nullptr);
}

TEST_F(MouseTest, FreeingTheControlUnderTheMouseForgetsIt) {
  Move(20, 20);
  ASSERT_EQ(form_->GetMouseControl(), a_);
  delete a_;
  a_ = nullptr;
  EXPECT_EQ(Application->GetMouseControl(), nullptr);
  // Moving on would normally send a leave to the old control; a has been freed, so the only event
  // left is the entry into b.
  Move(160, 20);
  EXPECT_EQ(b_->Count(CM_MOUSEENTER), 1);
}

TEST_F(MouseTest, MouseEventsCarryClientPositions) {
  std::vector<std::string> events;
  a_->SetOnMouseDown([&](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y) {
    events.push_back("down " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y) +
                     (sh.Contains(ssLeft) ? " left" : ""));
  });
  a_->SetOnMouseMove([&](TObject*, TShiftState, Integer x, Integer y) {
    events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  });
  a_->SetOnMouseUp([&](TObject*, TMouseButton b, TShiftState, Integer x, Integer y) {
    events.push_back("up " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
  });
  a_->SetOnClick([&](TObject* s) { events.push_back(s == a_ ? "click" : "click from elsewhere"); });

  Move(30, 25);
  testing::PostMouseDown(form_, mbLeft, 30, 25);
  testing::PostMouseUp(form_, mbLeft, 30, 25);
  Application->ProcessMessages();
  Move(35, 27);

  // Positions are relative to a, whose corner is at (10, 10): the form's (30, 25) becomes 20,15
  // and (35, 27) becomes 25,17. The click comes between down and up, so an OnClick handler runs
  // before OnMouseUp.
  EXPECT_EQ(events, (std::vector<std::string>{"move 20,15", "down 0 20,15 left", "click", "up 0 20,15",
                                              "move 25,17"}));
}

TEST_F(MouseTest, ReleasingOutsideIsNoClick) {
  Integer clicks = 0;
  a_->SetOnClick([&](TObject*) { ++clicks; });
  testing::PostMouseDown(form_, mbLeft, 30, 25);
  // The point lies below both probes, so the button is released over the form itself.
  testing::PostMouseMove(form_, 200, 150);
  testing::PostMouseUp(form_, mbLeft, 200, 150);
  Application->ProcessMessages();
  EXPECT_EQ(clicks, 0);

  testing::PostMouseDown(form_, mbRight, 30, 25);
  testing::PostMouseUp(form_, mbRight, 30, 25);
  Application->ProcessMessages();
  EXPECT_EQ(clicks, 0);  // only the left button clicks
  EXPECT_EQ(a_->Count(WM_RBUTTONUP), 1);
}

TEST_F(MouseTest, CapturedMovesLeftOfTheClientAreaArriveAsUnsigned16BitHalves) {
  Integer lastX = 0;
  a_->SetOnMouseMove([&](TObject*, TShiftState, Integer x, Integer) { lastX = x; });
  testing::PostMouseDown(form_, mbLeft, 30, 25);
  Application->ProcessMessages();
  // Pressing the button makes a capture the mouse, which is why the next move reaches it although
  // the position lies outside.
  EXPECT_EQ(TControl::GetCaptureControl(), a_);

  Move(5, 25);  // 5 pixels left of a's client area

  const TMessage* move = a_->Last(WM_MOUSEMOVE);
  ASSERT_NE(move, nullptr);
  // The form's x of 5 is 5 - 10 = -5 for a, and as an unsigned 16-bit half that is 65536 - 5 =
  // 0xFFFB. Code that takes the halves with LOWORD must turn them back into signed values.
  EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(move->LParam)), 0xFFFB);
  EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(move->LParam)), 15);
  EXPECT_EQ(lastX, -5);  // the typed record reads the halves signed
  EXPECT_EQ(b_->Count(WM_MOUSEMOVE), 0);

  testing::PostMouseUp(form_, mbLeft, 5, 25);
  Application->ProcessMessages();
  EXPECT_EQ(TControl::GetCaptureControl(), nullptr);
}

TEST_F(MouseTest, ALabelGetsItsClicksThroughItsParent) {
  // The form owns the label, but a is its parent. A label has no window, so the mouse messages
  // arrive at a, which has to pass them on.
  auto* label = new TLabel(form_);
  label->SetParent(a_);
  label->SetAutoSize(false);
  label->SetBounds(10, 10, 40, 20);
  Integer clicks = 0;
  TPoint down{-1, -1};
  label->SetOnClick([&](TObject*) { ++clicks; });
  label->SetOnMouseDown(
      [&](TObject*, TMouseButton, TShiftState, Integer x, Integer y) { down = Point(x, y); });
  Integer parentDowns = 0;
  a_->SetOnMouseDown([&](TObject*, TMouseButton, TShiftState, Integer, Integer) { ++parentDowns; });

  testing::PostMouseDown(form_, mbLeft, 25, 25);  // a's (15, 15), the label's (5, 5)
  testing::PostMouseUp(form_, mbLeft, 25, 25);
  Application->ProcessMessages();

  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(down, Point(5, 5));
  // The press went to the label alone; the parent's own handler does not run as well.
  EXPECT_EQ(parentDowns, 0);
}

TEST_F(MouseTest, AClickHandlerMayFreeItsForm) {
  auto* button = Add<TButton>(form_, Bounds(10, 100, 75, 25));
  button->SetOnClick([&](TObject*) {
    // The form is deleted while the click of a button on it is still being dispatched, so nothing
    // after the handler may touch either. Clearing form_ also lets the check at the end prove that
    // the handler ran.
    delete form_;
    form_ = nullptr;
  });
  testing::PostMouseDown(form_, mbLeft, 20, 110);
  testing::PostMouseUp(form_, mbLeft, 20, 110);
  Application->ProcessMessages();
  EXPECT_EQ(form_, nullptr);
}

}  // namespace
}  // namespace vcl::ctltest
