// Mouse input through the message loop: enter and leave as the control under the mouse
// changes, mouse events with their positions, clicks, and capture.
#include "ControlsFixture.h"

namespace vcl::ctltest {
namespace {

// Queues mouse messages for a form holding two side-by-side probes and checks what each control
// receives. A posted message takes effect once Application->ProcessMessages runs, so the checks
// come after a pump. Positions are posted in the form's client coordinates, while handlers get
// them relative to their own control. Message counts add up within a test, so a later expected
// count includes the earlier moves.
class MouseTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ShowForm();
    // FA spans (10, 10) to (110, 90) and FB (150, 10) to (250, 90). Points with y = 150, used
    // below, lie under both and hit the bare form.
    FA = Add<Probe>(FForm, Bounds(10, 10, 100, 80));
    FB = Add<Probe>(FForm, Bounds(150, 10, 100, 80));
    Application->ProcessMessages();
  }
  void Move(Integer x, Integer y) {
    testing::PostMouseMove(FForm, x, y);
    Application->ProcessMessages();
  }
  Probe* FA = nullptr;
  Probe* FB = nullptr;
};

TEST_F(MouseTest, EnterAndLeaveFollowTheControlUnderTheMouse) {
  Move(20, 20);
  EXPECT_EQ(FA->Count(CM_MOUSEENTER), 1);
  EXPECT_EQ(FForm->GetMouseControl(), FA);

  Move(30, 30);  // still on a: nothing new
  Move(160, 20);
  EXPECT_EQ(FA->Count(CM_MOUSEENTER), 1);
  EXPECT_EQ(FA->Count(CM_MOUSELEAVE), 1);
  EXPECT_EQ(FB->Count(CM_MOUSEENTER), 1);

  Move(130, 150);  // the form itself
  EXPECT_EQ(FB->Count(CM_MOUSELEAVE), 1);
  EXPECT_EQ(FForm->GetMouseControl(), FForm);

  Move(170, 20);
  // Leaving the window enters no other control: b gets its second leave and the mouse control
  // becomes null, not the form as at (130, 150).
  testing::PostMouseLeave(FForm);
  Application->ProcessMessages();
  EXPECT_EQ(FB->Count(CM_MOUSEENTER), 2);
  EXPECT_EQ(FB->Count(CM_MOUSELEAVE), 2);
  EXPECT_EQ(FForm->GetMouseControl(), nullptr);
}

TEST_F(MouseTest, FreeingTheControlUnderTheMouseForgetsIt) {
  Move(20, 20);
  ASSERT_EQ(FForm->GetMouseControl(), FA);
  // a is freed while still recorded as the control under the mouse. The record has to go with it,
  // or the next move would send a leave message to a dead object.
  delete FA;
  FA = nullptr;
  EXPECT_EQ(Application->GetMouseControl(), nullptr);
  Move(160, 20);
  EXPECT_EQ(FB->Count(CM_MOUSEENTER), 1);
}

TEST_F(MouseTest, MouseEventsCarryClientPositions) {
  std::vector<std::string> events;
  FA->SetOnMouseDown([&](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y) {
    events.push_back("down " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y) +
                     (sh.Contains(ssLeft) ? " left" : ""));
  });
  FA->SetOnMouseMove([&](TObject*, TShiftState, Integer x, Integer y) {
    events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  });
  FA->SetOnMouseUp([&](TObject*, TMouseButton b, TShiftState, Integer x, Integer y) {
    events.push_back("up " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
  });
  FA->SetOnClick([&](TObject* s) { events.push_back(s == FA ? "click" : "click from elsewhere"); });

  Move(30, 25);
  testing::PostMouseDown(FForm, mbLeft, 30, 25);
  testing::PostMouseUp(FForm, mbLeft, 30, 25);
  Application->ProcessMessages();
  Move(35, 27);

  // The form's (30, 25) is a's (20, 15), since a starts at (10, 10). The click fires before the up
  // event, and the 0 is mbLeft's value.
  EXPECT_EQ(events, (std::vector<std::string>{"move 20,15", "down 0 20,15 left", "click", "up 0 20,15",
                                              "move 25,17"}));
}

TEST_F(MouseTest, ReleasingOutsideIsNoClick) {
  Integer clicks = 0;
  FA->SetOnClick([&](TObject*) { ++clicks; });
  // The press captures the mouse, so the release at (200, 150) belongs to a, yet it lies outside a
  // and must not click.
  testing::PostMouseDown(FForm, mbLeft, 30, 25);
  testing::PostMouseMove(FForm, 200, 150);
  testing::PostMouseUp(FForm, mbLeft, 200, 150);
  Application->ProcessMessages();
  EXPECT_EQ(clicks, 0);

  testing::PostMouseDown(FForm, mbRight, 30, 25);
  testing::PostMouseUp(FForm, mbRight, 30, 25);
  Application->ProcessMessages();
  EXPECT_EQ(clicks, 0);  // only the left button clicks
  // The release did reach a, so the zero clicks are not due to lost input.
  EXPECT_EQ(FA->Count(WM_RBUTTONUP), 1);
}

TEST_F(MouseTest, CapturedMovesLeftOfTheClientAreaArriveAsUnsigned16BitHalves) {
  Integer lastX = 0;
  FA->SetOnMouseMove([&](TObject*, TShiftState, Integer x, Integer) { lastX = x; });
  testing::PostMouseDown(FForm, mbLeft, 30, 25);
  Application->ProcessMessages();
  EXPECT_EQ(TControl::GetCaptureControl(), FA);

  // Capture keeps a the receiver although the point is outside it. 5 - 10 gives x = -5, whose low
  // 16 bits are 0xFFFB; read unsigned that would be 65531. 25 - 10 gives y = 15.
  Move(5, 25);  // 5 pixels left of a's client area

  const TMessage* move = FA->Last(WM_MOUSEMOVE);
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(move->LParam)), 0xFFFB);
  EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(move->LParam)), 15);
  EXPECT_EQ(lastX, -5);  // the typed record reads the halves signed
  EXPECT_EQ(FB->Count(WM_MOUSEMOVE), 0);

  testing::PostMouseUp(FForm, mbLeft, 5, 25);
  Application->ProcessMessages();
  EXPECT_EQ(TControl::GetCaptureControl(), nullptr);
}

TEST_F(MouseTest, ALabelGetsItsClicksThroughItsParent) {
  auto* label = new TLabel(FForm);
  label->SetParent(FA);
  // Turned off before the bounds are set, so the label keeps the 40 by 20 area that the click has
  // to hit.
  label->SetAutoSize(false);
  label->SetBounds(10, 10, 40, 20);
  Integer clicks = 0;
  // A position no press inside the label can report, so a handler that never ran shows up.
  TPoint down{-1, -1};
  label->SetOnClick([&](TObject*) { ++clicks; });
  label->SetOnMouseDown(
      [&](TObject*, TMouseButton, TShiftState, Integer x, Integer y) { down = Point(x, y); });
  Integer parentDowns = 0;
  FA->SetOnMouseDown([&](TObject*, TMouseButton, TShiftState, Integer, Integer) { ++parentDowns; });

  testing::PostMouseDown(FForm, mbLeft, 25, 25);  // a's (15, 15), the label's (5, 5)
  testing::PostMouseUp(FForm, mbLeft, 25, 25);
  Application->ProcessMessages();

  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(down, Point(5, 5));
  EXPECT_EQ(parentDowns, 0);
}

TEST_F(MouseTest, AClickHandlerMayFreeItsForm) {
  auto* button = Add<TButton>(FForm, Bounds(10, 100, 75, 25));
  button->SetOnClick([&](TObject*) {
    // The form dies while its button's click is still being dispatched, so the release handling
    // must not touch either afterwards. Nulling FForm lets the final check show that the handler
    // ran.
    delete FForm;
    FForm = nullptr;
  });
  testing::PostMouseDown(FForm, mbLeft, 20, 110);
  testing::PostMouseUp(FForm, mbLeft, 20, 110);
  Application->ProcessMessages();
  EXPECT_EQ(FForm, nullptr);
}

}  // namespace
}  // namespace vcl::ctltest
