// Mouse routing: hit testing down the tree, HTTRANSPARENT, disabled windows, capture and the
// cursor position.

#include <vector>

#include "WindowFixture.h"

namespace vcl::wmtest {
namespace {

using win32::InjectPointer;
using win32::PointerKind;

// Queues pointer events with InjectPointer, lets Drain dispatch them, and compares the mouse
// messages that arrive with an expected list. Injected points are relative to the top-level
// window, while the expected ones are in the receiver's client coordinates. The receiver is chosen
// when a message leaves the queue, so capture or a destroyed window affects events injected
// earlier. Tests that read the log drain and clear it after creating their windows, which keeps
// creation and painting out of the result.
struct MouseAt {
  HWND hwnd;
  UINT msg;
  WPARAM keys;
  WORD x, y;
  // Lets EXPECT_EQ compare whole vectors of these.
  bool operator==(const MouseAt&) const = default;
};

class WindowInput : public WindowTest {
 protected:
  // Takes messages for all windows, so one delivered to the wrong window makes the comparison
  // fail. Non-client mouse messages aren't in the list, so a hit on a frame adds nothing.
  static std::vector<MouseAt> MouseMessages() {
    std::vector<MouseAt> out;
    for (const Recorded& r : Messages({WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN,
                                       WM_RBUTTONUP, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MOUSELEAVE})) {
      auto l = static_cast<std::uintptr_t>(r.lParam);
      // The halves stay unsigned: a coordinate of -5 reads as 0xFFFB.
      out.push_back({r.hwnd, r.msg, r.wParam, LOWORD(l), HIWORD(l)});
    }
    return out;
  }

  // Has the signature of a Handler and can be passed to On. It answers only the hit test; other
  // messages take the default path.
  static std::optional<LRESULT> Transparent(HWND, UINT msg, WPARAM, LPARAM) {
    if (msg == WM_NCHITTEST) return HTTRANSPARENT;
    return std::nullopt;
  }
};

TEST_F(WindowInput, TheDeepestWindowGetsTheMessageInItsClientCoordinates) {
  HWND top = Create(kTop, Rect(100, 100, 300, 300));
  HWND panel = Create(kChild | WS_BORDER, Rect(10, 10, 110, 110), top);
  HWND button = Create(kChild, Rect(20, 20, 50, 40), panel);
  Drain();
  log().clear();
  InjectPointer(top, PointerKind::Move, 0, {35, 35});  // in button: 35 - 10 - 1 - 20
  InjectPointer(top, PointerKind::Down, 0, {15, 15});  // in panel's client area
  InjectPointer(top, PointerKind::Up, 0, {150, 150});  // in top
  InjectPointer(top, PointerKind::Down, 1, {35, 35});
  Drain();
  // The third field is the button state after the event: a press includes its own button, while a
  // release no longer does.
  const std::vector<MouseAt> expected = {
      {button, WM_MOUSEMOVE, 0, 4, 4},
      {panel, WM_LBUTTONDOWN, MK_LBUTTON, 4, 4},
      {top, WM_LBUTTONUP, 0, 150, 150},
      {button, WM_RBUTTONDOWN, MK_RBUTTON, 4, 4},
  };
  EXPECT_EQ(MouseMessages(), expected);
  ASSERT_FALSE(Messages({WM_NCHITTEST}, button).empty());
  // The top window is at 100, so the injected 35 becomes 135 on the screen.
  Recorded hit = Messages({WM_NCHITTEST}, button)[0];
  EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(hit.lParam)), 135) << "WM_NCHITTEST takes screen coordinates";
  TPoint cursor;
  GetCursorPos(&cursor);
  EXPECT_EQ(cursor, (TPoint{135, 135}));
  EXPECT_EQ(WindowFromPoint({135, 135}), button);
  // Ends the right button's press, so that it isn't left held.
  InjectPointer(top, PointerKind::Up, 1, {35, 35});
  Drain();
}

TEST_F(WindowInput, TransparentWindowsHandThePointToTheWindowBeneath) {
  HWND top = Create(kTop, Rect(0, 0, 200, 200));
  HWND deck = Create(kChild, Rect(10, 10, 110, 110), top);
  HWND beneath = Create(kChild, Rect(50, 50, 100, 100), deck);
  HWND page = Create(kChild, Rect(0, 0, 100, 100), deck);  // above `beneath`
  HWND onPage = Create(kChild, Rect(0, 0, 10, 10), page);
  On(page, &WindowInput::Transparent);
  Drain();
  log().clear();
  InjectPointer(top, PointerKind::Move, 0, {30, 30});  // page only: the deck gets it
  InjectPointer(top, PointerKind::Move, 0, {70, 70});  // page over `beneath`: the sibling gets it
  InjectPointer(top, PointerKind::Move, 0, {15, 15});  // a control on the page is hit as usual
  Drain();
  // The deck starts at 10, so the points become 30 - 10 = 20, 70 - 10 - 50 = 10 for the sibling,
  // and 15 - 10 = 5 for the control.
  const std::vector<MouseAt> expected = {
      {deck, WM_MOUSEMOVE, 0, 20, 20},
      {beneath, WM_MOUSEMOVE, 0, 10, 10},
      {onPage, WM_MOUSEMOVE, 0, 5, 5},
  };
  EXPECT_EQ(MouseMessages(), expected);
  // The sibling starts at 60 on the screen, so under the page there is only the deck here.
  EXPECT_EQ(WindowFromPoint({40, 40}), deck);
}

TEST_F(WindowInput, EverythingTransparentMeansNoMessage) {
  // Out of the way of windows that other tests of this program may have left on the screen.
  HWND top = Create(kTop, Rect(1500, 900, 1600, 1000));
  On(top, &WindowInput::Transparent);
  Drain();
  log().clear();
  InjectPointer(top, PointerKind::Move, 0, {30, 30});
  Drain();
  EXPECT_TRUE(MouseMessages().empty());
  EXPECT_EQ(WindowFromPoint({1530, 930}), nullptr);
}

TEST_F(WindowInput, DisabledWindowsAndFramesTakeNoClientInput) {
  HWND top = Create(kTop, Rect(0, 0, 200, 200));
  HWND disabled = Create(kChild, Rect(10, 10, 60, 60), top);
  HWND inside = Create(kChild, Rect(0, 0, 20, 20), disabled);
  HWND framed = Create(kChild | WS_BORDER, Rect(100, 100, 150, 150), top);
  // The result says whether the window was disabled before, so the first call gives FALSE.
  EXPECT_FALSE(EnableWindow(disabled, FALSE));
  EXPECT_TRUE(EnableWindow(disabled, FALSE)) << "reports that it was disabled already";
  EXPECT_FALSE(IsWindowEnabled(disabled));
  // The second call changed nothing and sent no message.
  EXPECT_EQ(Messages({WM_ENABLE}, disabled).size(), 1u);
  Drain();
  log().clear();
  InjectPointer(top, PointerKind::Down, 0, {30, 30});
  InjectPointer(top, PointerKind::Up, 0, {15, 15});      // over a child of the disabled window
  InjectPointer(top, PointerKind::Move, 0, {100, 120});  // on the frame
  Drain();
  // The points over the disabled window aren't handed to its parent either, and the child at (15,
  // 15) gets nothing although it is itself enabled.
  EXPECT_TRUE(MouseMessages().empty());
  (void)inside;
  (void)framed;
  EnableWindow(disabled, TRUE);
  // The inner child ends just before 30, so this point belongs to the enabled window itself.
  InjectPointer(top, PointerKind::Move, 0, {30, 30});
  Drain();
  EXPECT_EQ(MouseMessages(), (std::vector<MouseAt>{{disabled, WM_MOUSEMOVE, 0, 20, 20}}));
}

TEST_F(WindowInput, CaptureGetsPointsLeftOfAndAboveItAsUnsigned16BitHalves) {
  HWND top = Create(kTop, Rect(0, 0, 200, 200));
  HWND target = Create(kChild, Rect(50, 50, 100, 100), top);
  HWND other = Create(kChild, Rect(0, 0, 40, 40), top);
  // Capture taken while the press is handled applies to the moves queued behind it.
  On(target, [](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_LBUTTONDOWN) SetCapture(h);
    return std::nullopt;
  });
  Drain();
  log().clear();
  InjectPointer(top, PointerKind::Down, 0, {60, 60});
  InjectPointer(top, PointerKind::Move, 0, {45, 30});  // over `other`'s row, left of and above target
  InjectPointer(top, PointerKind::Move, 0, {10, 10});  // over `other`
  InjectPointer(top, PointerKind::Up, 0, {300, 300});  // outside the window altogether
  Drain();
  // The target starts at 50: 45 - 50 = -5 is 0xFFFB, 30 - 50 = -20 is 0xFFEC, and 10 - 50 = -40 is
  // 0xFFD8. The release at 300 gives 250, beyond the target's own size.
  const std::vector<MouseAt> expected = {
      {target, WM_LBUTTONDOWN, MK_LBUTTON, 10, 10},
      {target, WM_MOUSEMOVE, MK_LBUTTON, 0xFFFB, 0xFFEC},
      {target, WM_MOUSEMOVE, MK_LBUTTON, 0xFFD8, 0xFFD8},
      {target, WM_LBUTTONUP, 0, 250, 250},
  };
  EXPECT_EQ(MouseMessages(), expected);
  // Letting the button go doesn't end the capture; that takes ReleaseCapture.
  EXPECT_EQ(GetCapture(), target);
  (void)other;
}

TEST_F(WindowInput, CaptureChangesAreAnnounced) {
  HWND top = Create(kTop, Rect(0, 0, 200, 200));
  HWND a = Create(kChild, Rect(0, 0, 10, 10), top);
  HWND b = Create(kChild, Rect(20, 0, 30, 10), top);
  log().clear();
  EXPECT_EQ(SetCapture(a), nullptr);
  EXPECT_EQ(SetCapture(b), a);
  EXPECT_EQ(GetCapture(), b);
  EXPECT_TRUE(ReleaseCapture());
  EXPECT_EQ(GetCapture(), nullptr);
  std::vector<std::pair<HWND, LPARAM>> changes;
  for (const Recorded& r : Messages({WM_CAPTURECHANGED})) changes.emplace_back(r.hwnd, r.lParam);
  // The window that loses the capture is told, with the new owner in lParam, or 0 after
  // ReleaseCapture. The first SetCapture took it from nobody and sends nothing.
  EXPECT_EQ(changes, (std::vector<std::pair<HWND, LPARAM>>{{a, reinterpret_cast<LPARAM>(b)}, {b, 0}}));
  SetCapture(a);
  DestroyWindow(a);
  EXPECT_EQ(GetCapture(), nullptr) << "a destroyed window loses the capture";
}

TEST_F(WindowInput, LeavingPostsWmMouseLeaveAndMovesTheCursorOffTheWindows) {
  HWND top = Create(kTop, Rect(0, 0, 200, 200));
  HWND child = Create(kChild, Rect(0, 0, 100, 100), top);
  Drain();
  log().clear();
  InjectPointer(top, PointerKind::Move, 0, {20, 20});
  InjectPointer(top, PointerKind::Leave, 0, {});
  Drain();
  // The move went to the child, but the leave message goes to the top-level window.
  EXPECT_EQ(MouseMessages(),
            (std::vector<MouseAt>{{child, WM_MOUSEMOVE, 0, 20, 20}, {top, WM_MOUSELEAVE, 0, 0, 0}}));
  TPoint cursor;
  GetCursorPos(&cursor);
  EXPECT_EQ(WindowFromPoint(cursor), nullptr);
}

TEST_F(WindowInput, MessagesCarryTheirScreenPositionAndGetMessagePosFollows) {
  HWND top = Create(kTop, Rect(100, 50, 300, 300));
  Drain();
  InjectPointer(top, PointerKind::Move, 0, {7, 9});
  MSG m;
  // Takes the message by hand, because Drain discards the MSG whose position is checked here. The
  // earlier Drain makes the move the next one in the queue.
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_MOUSEMOVE);
  // Screen position: 100 + 7 and 50 + 9.
  EXPECT_EQ(m.pt, (TPoint{107, 59}));
  DWORD pos = GetMessagePos();
  EXPECT_EQ(LOWORD(pos), 107);
  EXPECT_EQ(HIWORD(pos), 59);
}

TEST_F(WindowInput, ChildWindowFromPointLooksOneLevelDown) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  HWND hidden = Create(WS_CHILD, Rect(0, 0, 10, 10), top);
  HWND child = Create(kChild, Rect(20, 20, 60, 60), top);
  Create(kChild, Rect(5, 5, 10, 10), child);
  // Unlike the routing of mouse messages, this call also finds hidden children.
  EXPECT_EQ(ChildWindowFromPoint(top, {5, 5}), hidden);
  EXPECT_EQ(ChildWindowFromPoint(top, {30, 30}), child);
  // Inside the parent but over no child gives the parent itself; outside the parent gives null.
  EXPECT_EQ(ChildWindowFromPoint(top, {90, 90}), top);
  EXPECT_EQ(ChildWindowFromPoint(top, {200, 5}), nullptr);
}

TEST_F(WindowInput, AWindowDestroyedByItsHitTestPassesThePointOn) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  HWND child = Create(kChild, Rect(0, 0, 50, 50), top);
  On(child, [](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // The handle is already dead when this returns and the default procedure gets it, so the
    // search has to go on without that window.
    if (msg == WM_NCHITTEST) DestroyWindow(h);
    return std::nullopt;
  });
  Drain();
  log().clear();
  InjectPointer(top, PointerKind::Move, 0, {10, 10});
  Drain();
  EXPECT_FALSE(IsWindow(child));
  EXPECT_EQ(MouseMessages(), (std::vector<MouseAt>{{top, WM_MOUSEMOVE, 0, 10, 10}}));
}

}  // namespace
}  // namespace vcl::wmtest
