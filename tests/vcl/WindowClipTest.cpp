// Where a window's DCs may draw on the shared top-level surface: clipped by ancestors, by
// siblings above, and by children under WS_CLIPCHILDREN; and what the default procedure draws.

#include "WindowFixture.h"

namespace vcl::wmtest {
namespace {

// The tests fill rectangles through the DCs of nested windows and read pixels back from the
// surface that the top-level window shares with its descendants. The colours differ, so a pixel
// tells which fill reached it last. Rectangles are relative to the parent's client area, while
// SurfacePixel counts from the top-level corner, so expected points are sums of offsets. Windows
// are usually drained before filling, so that their pending paints cannot overwrite the fills.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

using WindowClip = WindowTest;

TEST_F(WindowClip, AParentFillSparesVisibleChildrenOnlyUnderClipChildren) {
  for (DWORD clip : {WS_CLIPCHILDREN, DWORD{0}}) {
    SCOPED_TRACE(clip ? "WS_CLIPCHILDREN" : "no WS_CLIPCHILDREN");
    HWND top = Create(kTop, Rect(0, 0, 100, 100));
    HWND parent = Create(kChild | clip, Rect(10, 10, 90, 90), top);
    HWND child = Create(kChild, Rect(20, 20, 40, 40), parent);
    // Without WS_VISIBLE; it covers 60 to 70 on the surface, where the parent's red is expected in
    // both rounds.
    HWND hidden = Create(WS_CHILD, Rect(50, 50, 60, 60), parent);
    Drain();
    // The child is filled first, so its blue survives only if the parent's later fill is clipped
    // around it.
    Fill(child, Rect(0, 0, 20, 20), kBlue);
    Fill(parent, Rect(0, 0, 80, 80), kRed);
    EXPECT_EQ(SurfacePixel(top, 35, 35), clip ? kBlue : kRed);  // the child, at 10 + 20 + 5
    EXPECT_EQ(SurfacePixel(top, 65, 65), kRed) << "a hidden child clips nothing";
    EXPECT_EQ(SurfacePixel(top, 15, 15), kRed);
    (void)hidden;
    DestroyWindow(top);
  }
}

// A DC taken before a change of the window tree draws where the tree is now: a paint that
// hides a child mid-paint must be able to draw where the child was, and a moved window's DC
// moves with it.
TEST_F(WindowClip, ADCFollowsChangesMadeAfterItWasTaken) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  HWND parent = Create(kChild | WS_CLIPCHILDREN, Rect(10, 10, 90, 90), top);
  HWND child = Create(kChild, Rect(20, 20, 40, 40), parent);
  Drain();
  // This one DC is used through the hide and the move below; taking a new one would defeat the
  // test.
  HDC dc = GetDC(parent);
  TRect all = Rect(0, 0, 80, 80);
  HBRUSH red = CreateSolidBrush(kRed);
  HBRUSH blue = CreateSolidBrush(kBlue);
  FillRect(dc, &all, red);
  EXPECT_NE(SurfacePixel(top, 35, 35), kRed) << "the visible child is clipped out";
  ShowWindow(child, SW_HIDE);
  FillRect(dc, &all, blue);
  EXPECT_EQ(SurfacePixel(top, 35, 35), kBlue) << "the hidden child's place is drawable at once";
  // SWP_NOSIZE makes the zero sizes ignored: the parent just moves from 10, 10 to 0, 0.
  SetWindowPos(parent, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  TRect corner = Rect(0, 0, 5, 5);
  FillRect(dc, &corner, red);
  // This point lay outside the parent before the move, so the red can come only from the DC's new
  // origin.
  EXPECT_EQ(SurfacePixel(top, 2, 2), kRed) << "the DC's origin moved with its window";
  ReleaseDC(parent, dc);
  DestroyWindow(child);
  TRect one = Rect(0, 0, 1, 1);
  HDC stale = GetDC(child);
  EXPECT_EQ(stale, nullptr);
  // Taken while the parent still exists, unlike the call above on a window already destroyed,
  // which gives null.
  HDC kept = GetDC(parent);
  DestroyWindow(parent);
  EXPECT_NE(FillRect(kept, &one, red), 0) << "a destroyed window's DC is still a DC that draws nothing";
  // The window is gone, so the DC is released without naming one.
  ReleaseDC(nullptr, kept);
  DeleteObject(red);
  DeleteObject(blue);
}

TEST_F(WindowClip, SiblingsAboveClipAtEveryLevel) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  HWND lowerPanel = Create(kChild, Rect(0, 0, 60, 60), top);
  HWND deep = Create(kChild, Rect(0, 0, 60, 60), lowerPanel);
  // Created after lowerPanel and so above it; the two overlap from 40 to 60.
  HWND upperPanel = Create(kChild, Rect(40, 40, 100, 100), top);
  Drain();
  // The upper panel is filled first; if clipping failed, the red or green fills that follow would
  // show at 50, 50.
  Fill(upperPanel, Rect(0, 0, 60, 60), kBlue);
  Fill(deep, Rect(0, 0, 60, 60), kRed);
  EXPECT_EQ(SurfacePixel(top, 50, 50), kBlue) << "the parent's sibling above covers the grandchild";
  EXPECT_EQ(SurfacePixel(top, 30, 30), kRed);
  Fill(lowerPanel, Rect(0, 0, 60, 60), kGreen);
  EXPECT_EQ(SurfacePixel(top, 30, 30), kGreen) << "no WS_CLIPCHILDREN: the panel paints over its child";
  EXPECT_EQ(SurfacePixel(top, 50, 50), kBlue);
}

TEST_F(WindowClip, ChildrenAreClippedToTheParentClientArea) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  HWND panel = Create(kChild | WS_BORDER, Rect(10, 10, 50, 50), top);
  // Larger than the panel on every side. Its corner falls at 11 - 10 = 1 on the surface, outside
  // the panel itself.
  HWND wide = Create(kChild, Rect(-10, -10, 100, 100), panel);
  Drain();
  Fill(top, Rect(0, 0, 100, 100), kGreen);
  Fill(wide, Rect(-100, -100, 200, 200), kRed);
  EXPECT_EQ(SurfacePixel(top, 11, 11), kRed);
  EXPECT_EQ(SurfacePixel(top, 10, 10), kGreen) << "the panel's border is outside its client area";
  // The right border column: the panel spans 10 to 50 with the end excluded, so its client area is
  // 11 to 49.
  EXPECT_EQ(SurfacePixel(top, 49, 30), kGreen);
  // In the child's own coordinates the box runs from 11 - 1 = 10 to 49 - 1 = 48.
  EXPECT_EQ(ClipBox(wide, false), Rect(10, 10, 48, 48))
      << "the panel client area, seen from the corner at 1, 1";
}

TEST_F(WindowClip, DCsStartAtTheWindowOrClientCornerOnTheSharedSurface) {
  // Placed away from the screen's origin, so that screen coordinates used by mistake would miss
  // the surface points below.
  HWND top = Create(kTop, Rect(300, 200, 400, 300));
  HWND panel = Create(kChild | WS_BORDER, Rect(10, 20, 60, 70), top);
  HWND inner = Create(kChild, Rect(5, 5, 25, 25), panel);
  Drain();
  Fill(inner, Rect(0, 0, 1, 1), kRed);
  // The last argument makes the fill start at the window's corner, on the border, instead of at
  // the client corner.
  Fill(panel, Rect(0, 0, 1, 1), kBlue, true);
  EXPECT_EQ(SurfacePixel(top, 16, 26), kRed) << "10 + 1 + 5, 20 + 1 + 5: the top-level corner is 0, 0";
  EXPECT_EQ(SurfacePixel(top, 10, 20), kBlue);
  // The box here is the client area's: 50 less one border pixel on each side is 48. So `true`
  // means the client area for ClipBox, but the whole window for Fill.
  EXPECT_EQ(ClipBox(panel, true), Rect(0, 0, 48, 48));
  EXPECT_EQ(win32::TopLevelOf(inner), top);
  // The inner window keeps its own visible style; hiding its parent is enough to empty its box.
  ShowWindow(panel, SW_HIDE);
  EXPECT_EQ(ClipBox(inner, true), TRect{}) << "an invisible ancestor hides everything below";
  DestroyWindow(inner);
  EXPECT_EQ(GetDC(inner), nullptr);
  EXPECT_EQ(win32::TopLevelOf(inner), nullptr);
}

TEST_F(WindowClip, GrowingATopLevelWindowKeepsItsPixels) {
  HWND top = Create(kTop, Rect(0, 0, 40, 40));
  Drain();
  Fill(top, Rect(0, 0, 40, 40), kBlue);
  // SWP_NOREDRAW keeps a repaint from covering the old pixels that are checked next.
  SetWindowPos(top, nullptr, 0, 0, 80, 60, SWP_NOZORDER | SWP_NOMOVE | SWP_NOREDRAW);
  EXPECT_EQ(SurfacePixel(top, 39, 39), kBlue);
  EXPECT_EQ(SurfacePixel(top, 79, 59), RGB(0, 0, 0));
  // Column 79 is the last of 80, so 80 is just outside the surface.
  EXPECT_EQ(SurfacePixel(top, 80, 59), CLR_INVALID);
}

TEST_F(WindowClip, BeginPaintDrawsOnlyInTheUpdateRegion) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  Drain();
  Fill(top, Rect(0, 0, 100, 100), kGreen);
  On(top, [](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // An empty result leaves the message to the default handling; 0 below marks WM_PAINT as
    // handled.
    if (msg != WM_PAINT) return std::nullopt;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    TRect all = Rect(0, 0, 100, 100);
    // Fills the whole client area on purpose: the clipping from BeginPaint must cut it down to the
    // invalid square.
    FillRect(dc, &all, GetStockObject(BLACK_BRUSH));
    EndPaint(h, &ps);
    return 0;
  });
  TRect r = Rect(10, 10, 20, 20);
  // FALSE asks for no background erase, so a change outside the square could come only from the
  // handler's fill.
  InvalidateRect(top, &r, FALSE);
  Drain();
  EXPECT_EQ(SurfacePixel(top, 15, 15), RGB(0, 0, 0));
  EXPECT_EQ(SurfacePixel(top, 25, 15), kGreen);
}

TEST_F(WindowClip, TheDefaultProcedureErasesWithTheClassBrushAndFramesTheBorder) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  Drain();
  Fill(top, Rect(0, 0, 100, 100), kGreen);
  HWND w = Create(kChild | WS_BORDER, Rect(10, 10, 50, 50), top, kWhiteClass);
  // The new window gets its first erase and frame here; the test draws nothing in it.
  Drain();
  EXPECT_EQ(SurfacePixel(top, 10, 10), GetSysColor(COLOR_WINDOWFRAME));
  EXPECT_EQ(SurfacePixel(top, 49, 30), GetSysColor(COLOR_WINDOWFRAME));
  EXPECT_EQ(SurfacePixel(top, 11, 11), RGB(255, 255, 255));
  EXPECT_EQ(SurfacePixel(top, 48, 48), RGB(255, 255, 255));
  // One past the window's last pixel at 49, 49, so the parent's green must remain.
  EXPECT_EQ(SurfacePixel(top, 50, 50), kGreen);
  (void)w;
}

TEST_F(WindowClip, AHiddenTopLevelWindowDrawsNothing) {
  // No WS_VISIBLE, so the first fill has an empty clip and leaves the surface black.
  HWND top = Create(WS_POPUP, Rect(0, 0, 20, 20));
  Fill(top, Rect(0, 0, 20, 20), kRed);
  EXPECT_EQ(ClipBox(top, true), TRect{});
  ShowWindow(top, SW_SHOW);
  EXPECT_EQ(SurfacePixel(top, 5, 5), RGB(0, 0, 0)) << "nothing was drawn while hidden";
  Fill(top, Rect(0, 0, 20, 20), kRed);
  EXPECT_EQ(SurfacePixel(top, 5, 5), kRed);
}

}  // namespace
}  // namespace vcl::wmtest
