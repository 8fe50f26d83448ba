// Keyboard focus: the order and parameters of WM_KILLFOCUS and WM_SETFOCUS, stale handles,
// re-entrant focus changes, and the active window.

#include <vector>

#include "WindowFixture.h"

namespace vcl::wmtest {
namespace {

using WindowFocus = WindowTest;

// Moves the focus between windows and checks who was told, in which order, and what GetFocus says
// meanwhile. Sequence reduces log records to pairs of window and message, which can be compared as
// vectors; the parameters are then checked by index. WM_KILLFOCUS and WM_SETFOCUS are sent inside
// SetFocus, so a handler runs before that call returns and may itself call SetFocus. Tests set up
// the first focus before clearing the log, which leaves only the change under test.
std::vector<std::pair<HWND, UINT>> Sequence(const std::vector<Recorded>& records) {
  std::vector<std::pair<HWND, UINT>> out;
  for (const Recorded& r : records) out.emplace_back(r.hwnd, r.msg);
  return out;
}

TEST_F(WindowFocus, KillFocusGoesToTheOldWindowFirstAndEachNamesTheOther) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  HWND a = Create(kChild, Rect(0, 0, 10, 10), top);
  HWND b = Create(kChild, Rect(20, 0, 30, 10), top);
  // Starts from no focus, whatever creating the windows did to it, so that the first SetFocus
  // returns null.
  SetFocus(nullptr);
  log().clear();
  EXPECT_EQ(SetFocus(a), nullptr);
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_EQ(GetFocus(), b);
  EXPECT_EQ(SetFocus(b), b) << "no messages when nothing changes";
  EXPECT_EQ(SetFocus(nullptr), b);
  EXPECT_EQ(GetFocus(), nullptr);
  // Not filtered by window, so the messages of both windows stay in one common order.
  std::vector<Recorded> focus = Messages({WM_SETFOCUS, WM_KILLFOCUS});
  const std::vector<std::pair<HWND, UINT>> expected = {
      {a, WM_SETFOCUS}, {a, WM_KILLFOCUS}, {b, WM_SETFOCUS}, {b, WM_KILLFOCUS}};
  ASSERT_EQ(Sequence(focus), expected);
  // wParam names the other side of the change: a gains from none, a loses to b, b gains from a, b
  // loses to none.
  EXPECT_EQ(focus[0].wParam, 0u);
  EXPECT_EQ(focus[1].wParam, reinterpret_cast<WPARAM>(b));
  EXPECT_EQ(focus[2].wParam, reinterpret_cast<WPARAM>(a));
  EXPECT_EQ(focus[3].wParam, 0u);
}

TEST_F(WindowFocus, DuringKillFocusTheNewWindowHasTheFocusAlready) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  HWND a = Create(kChild, Rect(0, 0, 10, 10), top);
  HWND b = Create(kChild, Rect(20, 0, 30, 10), top);
  SetFocus(a);
  HWND seen = nullptr;
  On(a, [&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Reads the focus from inside the message, since after SetFocus returns the order of the steps
    // can't be seen.
    if (msg == WM_KILLFOCUS) seen = GetFocus();
    return std::nullopt;
  });
  SetFocus(b);
  EXPECT_EQ(seen, b);
}

TEST_F(WindowFocus, AStaleHandleChangesNothing) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  HWND a = Create(kChild, Rect(0, 0, 10, 10), top);
  HWND gone = Create(kChild, Rect(20, 0, 30, 10), top);
  DestroyWindow(gone);
  SetFocus(a);
  log().clear();
  // Null alone could also mean that nothing had the focus before, so the next checks confirm that
  // a keeps it and hears nothing.
  EXPECT_EQ(SetFocus(gone), nullptr);
  EXPECT_EQ(GetFocus(), a);
  EXPECT_TRUE(Messages({WM_KILLFOCUS, WM_SETFOCUS}).empty());
}

TEST_F(WindowFocus, DestroyingTheFocusedWindowLeavesNoFocus) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  HWND a = Create(kChild, Rect(0, 0, 10, 10), top);
  SetFocus(a);
  DestroyWindow(a);
  // The focus doesn't pass to the parent.
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(WindowFocus, AKillFocusHandlerMayMoveTheFocusElsewhere) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  HWND a = Create(kChild, Rect(0, 0, 10, 10), top);
  HWND b = Create(kChild, Rect(20, 0, 30, 10), top);
  HWND c = Create(kChild, Rect(40, 0, 50, 10), top);
  SetFocus(a);
  // By the time this runs b holds the focus, so the nested SetFocus(c) takes it from b and doesn't
  // call this handler again.
  On(a, [&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_KILLFOCUS) SetFocus(c);
    return std::nullopt;
  });
  log().clear();
  // The outer call still returns a, the window that had the focus when it began. It must notice
  // that b lost the focus in between and leave out b's WM_SETFOCUS.
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_EQ(GetFocus(), c);
  EXPECT_TRUE(Messages({WM_SETFOCUS}, b).empty());
  std::vector<Recorded> toC = Messages({WM_SETFOCUS}, c);
  ASSERT_EQ(toC.size(), 1u);
  // c is told that it took over from b, although b never received WM_SETFOCUS.
  EXPECT_EQ(toC[0].wParam, reinterpret_cast<WPARAM>(b));
}

TEST_F(WindowFocus, FocusActivatesItsTopLevelWindow) {
  HWND first = Create(kTop, Rect(0, 0, 100, 100));
  HWND second = Create(kTop, Rect(0, 0, 100, 100));
  HWND inFirst = Create(kChild, Rect(0, 0, 10, 10), first);
  EXPECT_EQ(GetActiveWindow(), second) << "showing a top-level window activates it";
  log().clear();
  SetFocus(inFirst);
  EXPECT_EQ(GetActiveWindow(), first);
  std::vector<Recorded> activate = Messages({WM_ACTIVATE});
  // The old window is deactivated before the new one is activated. The low half of wParam carries
  // the new state.
  ASSERT_EQ(Sequence(activate),
            (std::vector<std::pair<HWND, UINT>>{{second, WM_ACTIVATE}, {first, WM_ACTIVATE}}));
  EXPECT_EQ(LOWORD(activate[0].wParam), 0);  // WA_INACTIVE
  EXPECT_EQ(LOWORD(activate[1].wParam), 1);  // WA_ACTIVE
}

}  // namespace
}  // namespace vcl::wmtest
