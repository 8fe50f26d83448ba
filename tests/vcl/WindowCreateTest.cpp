// Creation and geometry messages: their order, the frame that WM_NCCALCSIZE gives, and what
// moving and sizing send.

#include <vector>

#include "WindowFixture.h"

namespace vcl::wmtest {
namespace {

using WindowCreate = WindowTest;

// The tests create windows through the fixture, whose shared window procedure logs each message,
// then compare the filtered log or the answers of geometry calls with literal numbers. A handler
// given to On can only act once the handle exists, so tests that must answer creation messages
// register a class with its own procedure. The log is one static list for all windows, and
// clearing it just before an action limits it to what that action sends. Rect takes left, top,
// right and bottom, while CreateWindowExA, MoveWindow and SetWindowPos take a width and a height.
TEST_F(WindowCreate, SendsTheClassicSequence) {
  HWND top = Create(kTop, Rect(0, 0, 300, 300));
  log().clear();
  // Calls the API directly because the fixture's Create passes an empty caption. TearDown
  // therefore doesn't know this window, and the test destroys it itself.
  HWND child = CreateWindowExA(0, kPlainClass, "caption", kChild | WS_BORDER, 10, 20, 40, 30, top, nullptr,
                               nullptr, nullptr);
  ASSERT_NE(child, nullptr);
  // MessageIds filters the log but keeps its order, so other messages may come in between without
  // failing this check.
  EXPECT_EQ(MessageIds({WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}, child),
            (std::vector<UINT>{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}));
  EXPECT_EQ(Messages({WM_NCCALCSIZE}, child)[0].wParam, static_cast<WPARAM>(TRUE));
  // The low half of lParam is the client width and the high half its height: 40 - 2 = 38 and 30 -
  // 2 = 28.
  Recorded size = Messages({WM_SIZE}, child)[0];
  EXPECT_EQ(size.wParam, SIZE_RESTORED);
  EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(size.lParam)), 38);  // the border takes 1 on each side
  EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(size.lParam)), 28);
  Recorded move = Messages({WM_MOVE}, child)[0];
  EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(move.lParam)), 11);  // client origin in parent coordinates
  EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(move.lParam)), 21);
  char text[16];
  // The returned count leaves out the terminating zero, hence 7 for "caption".
  EXPECT_EQ(GetWindowTextA(child, text, sizeof text), 7);
  EXPECT_STREQ(text, "caption");
  DestroyWindow(child);
}

TEST_F(WindowCreate, CreateParamsReachNcCreateAndCreate) {
  HWND top = Create(kTop, Rect(0, 0, 300, 300));
  int param = 7;
  // Windows of this test get their handler from the first message on, through a class proc.
  static void* seen[2];
  // Static because a lambda that serves as a window procedure can't capture. It is assigned
  // separately below, since an initializer would run only the first time the test runs.
  static HWND expectParent;
  expectParent = top;
  WNDCLASSA wc;
  wc.lpszClassName = "WmTestParams";
  wc.lpfnWndProc = [](HWND h, UINT msg, WPARAM w, LPARAM l) -> LRESULT {
    if (msg == WM_NCCREATE || msg == WM_CREATE) {
      auto* cs = reinterpret_cast<const CREATESTRUCTA*>(l);
      // The comparison serves as the index: WM_NCCREATE fills seen[0] and WM_CREATE fills seen[1].
      seen[msg == WM_CREATE] = cs->lpCreateParams;
      EXPECT_EQ(cs->hwndParent, expectParent);
      EXPECT_EQ(cs->cx, 40);
      EXPECT_EQ(cs->y, 20);
    }
    // Creation goes on only if WM_NCCREATE is answered with a nonzero value, which the default
    // procedure supplies.
    return DefWindowProcA(h, msg, w, l);
  };
  RegisterClassA(&wc);
  HWND child = CreateWindowExA(0, "WmTestParams", "", kChild, 10, 20, 40, 30, top, nullptr, nullptr, &param);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(seen[0], &param);
  EXPECT_EQ(seen[1], &param);
  DestroyWindow(child);
}

TEST_F(WindowCreate, RefusedCreationLeavesNoWindow) {
  static int destroyed;
  destroyed = 0;
  WNDCLASSA wc;
  wc.lpszClassName = "WmTestRefuseCreate";
  wc.lpfnWndProc = [](HWND h, UINT msg, WPARAM w, LPARAM l) -> LRESULT {
    // Answering -1 to WM_CREATE makes the system destroy the window, which by then exists, so
    // WM_DESTROY still arrives.
    if (msg == WM_CREATE) return -1;
    if (msg == WM_DESTROY) ++destroyed;
    return DefWindowProcA(h, msg, w, l);
  };
  RegisterClassA(&wc);
  wc.lpszClassName = "WmTestRefuseNcCreate";
  wc.lpfnWndProc = [](HWND h, UINT msg, WPARAM w, LPARAM l) -> LRESULT {
    // FALSE for WM_NCCREATE stops creation a step earlier, before WM_CREATE is sent.
    return msg == WM_NCCREATE ? FALSE : DefWindowProcA(h, msg, w, l);
  };
  RegisterClassA(&wc);
  EXPECT_EQ(
      CreateWindowExA(0, "WmTestRefuseCreate", "", kTop, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr),
      nullptr);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(
      CreateWindowExA(0, "WmTestRefuseNcCreate", "", kTop, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr),
      nullptr);
}

TEST_F(WindowCreate, TheDefaultFrameDependsOnTheStyle) {
  struct Case {
    const char* name;
    DWORD style;
    DWORD exStyle;
    TRect client;  // expected GetClientRect
    TPoint clientOrigin;
  };
  // The window is 40 by 30 at (10, 20). A border of 1 leaves 38 by 28 from (11, 21); a client edge
  // of 2 leaves 36 by 26 from (12, 22).
  const Case cases[] = {
      {"no frame", kChild, 0, Rect(0, 0, 40, 30), {10, 20}},
      {"WS_BORDER", kChild | WS_BORDER, 0, Rect(0, 0, 38, 28), {11, 21}},
      {"WS_EX_CLIENTEDGE", kChild, WS_EX_CLIENTEDGE, Rect(0, 0, 36, 26), {12, 22}},
  };
  // With this frameless parent at the screen's origin, parent and screen coordinates are the same,
  // so one set of numbers serves both.
  HWND top = Create(kTop, Rect(0, 0, 300, 300));
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    HWND w = Create(tc.style, Rect(10, 20, 50, 50), top, kPlainClass, tc.exStyle);
    TRect client, window;
    GetClientRect(w, &client);
    GetWindowRect(w, &window);
    TPoint origin{0, 0};
    ClientToScreen(w, &origin);
    EXPECT_EQ(client, tc.client);
    EXPECT_EQ(window, Rect(10, 20, 50, 50));
    EXPECT_EQ(origin, tc.clientOrigin);
    DestroyWindow(w);
  }
}

TEST_F(WindowCreate, AProcedureShapesTheFrameAndFrameChangedAsksAgain) {
  HWND top = Create(kTop, Rect(0, 0, 300, 300));
  HWND w = Create(kChild, Rect(0, 0, 100, 80), top);
  // The handler captures this by reference, so assigning it later changes the frame without
  // installing a new handler.
  bool flat = true;
  On(w, [&](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
    if (msg != WM_NCCALCSIZE) return std::nullopt;
    // The default runs first to turn rgrc[0] from the window rectangle into the default client
    // rectangle, which is then shrunk by 1 on each side.
    DefWindowProcA(h, msg, wp, lp);
    auto* params = reinterpret_cast<NCCALCSIZE_PARAMS*>(lp);
    if (flat) InflateRect(&params->rgrc[0], -1, -1);
    return 0;
  });
  TRect client;
  GetClientRect(w, &client);
  EXPECT_EQ(client, Rect(0, 0, 100, 80)) << "nothing recomputes the frame by itself";
  // Position, size and order are all left alone; SWP_FRAMECHANGED alone makes WM_NCCALCSIZE go
  // out.
  SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  GetClientRect(w, &client);
  EXPECT_EQ(client, Rect(0, 0, 98, 78));
  flat = false;
  log().clear();
  SetWindowPos(w, nullptr, 0, 0, 120, 80, SWP_NOMOVE | SWP_NOZORDER);
  GetClientRect(w, &client);
  EXPECT_EQ(client, Rect(0, 0, 120, 80)) << "a change of size computes the frame anew";
  // WM_MOVE is expected although the window stays put: its client origin goes back from (1, 1) to
  // (0, 0) once the handler stops shrinking.
  EXPECT_EQ(MessageIds({WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}, w),
            (std::vector<UINT>{WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}));
}

TEST_F(WindowCreate, AnUnreasonableClientRectangleIsKeptInsideTheWindow) {
  HWND top = Create(kTop, Rect(0, 0, 300, 300));
  HWND w = Create(kChild, Rect(10, 10, 60, 60), top);
  On(w, [](HWND, UINT msg, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
    if (msg != WM_NCCALCSIZE) return std::nullopt;
    // The bottom, -7, lies above the top, 5, so the rectangle is empty. The width must then be 0
    // as well, although -1000 to 5000 spans the whole window.
    reinterpret_cast<NCCALCSIZE_PARAMS*>(lp)->rgrc[0] = Rect(-1000, 5, 5000, -7);
    return 0;
  });
  SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  TRect client;
  GetClientRect(w, &client);
  EXPECT_EQ(client.Width(), 0);
  EXPECT_EQ(client.Height(), 0);
}

TEST_F(WindowCreate, MovingSendsOnlyWmMoveAndSizingOnlyWmSize) {
  HWND top = Create(kTop, Rect(0, 0, 300, 300));
  HWND w = Create(kChild, Rect(10, 10, 60, 60), top);
  log().clear();
  // The window is 50 by 50 already, so only its position changes and the frame isn't computed
  // again.
  MoveWindow(w, 20, 30, 50, 50, TRUE);
  EXPECT_EQ(MessageIds({WM_NCCALCSIZE, WM_SIZE, WM_MOVE}, w), (std::vector<UINT>{WM_MOVE}));
  log().clear();
  // Same position, but the width grows from 50 to 70, which needs a new client rectangle before
  // WM_SIZE can report it.
  MoveWindow(w, 20, 30, 70, 50, TRUE);
  EXPECT_EQ(MessageIds({WM_NCCALCSIZE, WM_SIZE, WM_MOVE}, w), (std::vector<UINT>{WM_NCCALCSIZE, WM_SIZE}));
  Recorded size = Messages({WM_SIZE}, w)[0];
  EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(size.lParam)), 70);
  log().clear();
  // Repeating the current geometry must not even send WM_WINDOWPOSCHANGED.
  MoveWindow(w, 20, 30, 70, 50, TRUE);
  EXPECT_TRUE(MessageIds({WM_NCCALCSIZE, WM_SIZE, WM_MOVE, WM_WINDOWPOSCHANGED}, w).empty());
}

TEST_F(WindowCreate, NegativeAndHugeSizesSaturate) {
  HWND top = Create(kTop, Rect(0, 0, 300, 300));
  HWND w = Create(kChild, Rect(0, 0, 10, 10), top);
  // Negative extents count as 0, so the window becomes empty rather than inverted.
  SetWindowPos(w, nullptr, 5, 5, -20, -1, SWP_NOZORDER);
  TRect r;
  GetClientRect(w, &r);
  EXPECT_EQ(r, Rect(0, 0, 0, 0));
  // Left plus width exceeds the largest 32-bit signed value; the right edge must stop at
  // 0x7FFFFFFF instead of wrapping to a negative number.
  SetWindowPos(w, nullptr, 0x7FFFFFF0, 0x7FFFFFF0, 0x7FFFFFFF, 0x7FFFFFFF, SWP_NOZORDER);
  GetWindowRect(w, &r);
  EXPECT_EQ(r.Right, 0x7FFFFFFF);
  // Invalidating and draining takes the extreme rectangle through painting too.
  EXPECT_TRUE(InvalidateRect(w, nullptr, TRUE));
  Drain();
}

TEST_F(WindowCreate, DefaultHitTestTellsClientFromFrame) {
  HWND top = Create(kTop, Rect(100, 100, 300, 300));
  // On the screen this window covers 110 up to but not including 160 on both axes, and its border
  // leaves 111 to 158 for the client area. So 159 is still border and 160 is outside.
  HWND w = Create(kChild | WS_BORDER, Rect(10, 10, 60, 60), top);
  auto hit = [&](Integer x, Integer y) {
    return SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
  };
  EXPECT_EQ(hit(111, 111), HTCLIENT);
  EXPECT_EQ(hit(110, 130), HTBORDER);
  EXPECT_EQ(hit(159, 159), HTBORDER);
  EXPECT_EQ(hit(160, 130), HTNOWHERE);
  EXPECT_EQ(hit(-5, -5), HTNOWHERE);
}

TEST_F(WindowCreate, WindowTextIsTruncatedToTheBuffer) {
  HWND top = Create(kTop, Rect(0, 0, 10, 10));
  EXPECT_TRUE(SetWindowTextA(top, "Groups"));
  // Filled with 'x' so that a missing terminator would show: four bytes hold three characters and
  // the zero.
  char small[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(GetWindowTextA(top, small, sizeof small), 3);
  EXPECT_STREQ(small, "Gro");
  // The stored text keeps its full length; only the copy was cut.
  EXPECT_EQ(SendMessageA(top, WM_GETTEXTLENGTH, 0, 0), 6);
  EXPECT_EQ(GetWindowTextA(top, small, 0), 0);
}

TEST_F(WindowCreate, ShowWindowReportsThePreviousStateAndSendsWmShowWindow) {
  HWND top = Create(WS_POPUP, Rect(0, 0, 10, 10));
  // The result tells whether the window was visible before the call, not whether the call worked.
  EXPECT_FALSE(ShowWindow(top, SW_SHOW));
  EXPECT_TRUE(ShowWindow(top, SW_SHOW));
  EXPECT_TRUE(IsWindowVisible(top));
  EXPECT_TRUE(ShowWindow(top, SW_HIDE));
  EXPECT_FALSE(IsWindowVisible(top));
  // Three calls but two messages, because showing a window that is already visible sends none.
  EXPECT_EQ(Messages({WM_SHOWWINDOW}, top).size(), 2u);
  HWND child = Create(kChild, Rect(0, 0, 5, 5), top);
  EXPECT_FALSE(IsWindowVisible(child)) << "a visible child of a hidden parent is not visible";
}

}  // namespace
}  // namespace vcl::wmtest
