// Update regions and the painting order: WM_PAINT only when idle, UpdateWindow at once,
// accumulation and validation, and what showing, hiding, moving and sizing invalidate.

#include <vector>

#include "WindowFixture.h"

namespace vcl::wmtest {
namespace {

// Drives update regions through the Win32 window calls and reads back either what is still owed or
// what was delivered. Most tests drain the queue first, so that the paints owed for creation are
// gone before the change under test. After the change, GetUpdateRect and GetUpdateRgn show the
// pending area, while a further Drain dispatches the waiting paints and Messages reads the log of
// who received them. GetUpdateRect with a null rectangle serves as a plain yes/no question.
// Handlers set with On return nullopt for messages they do not answer themselves.
class WindowPaint : public WindowTest {
 protected:
  // The yes/no result is dropped, so this suits places where some region is expected; where none
  // should be pending, the tests call GetUpdateRect with a null rectangle instead. FALSE keeps the
  // query from erasing the background.
  TRect UpdateRect(HWND h) {
    TRect r;
    GetUpdateRect(h, &r, FALSE);
    return r;
  }
};

TEST_F(WindowPaint, PostedMessagesComeBeforeThePaintThatWaits) {
  // There is no Drain here on purpose: the paint owed for creation is already pending when WM_USER
  // is posted, and must still come out second.
  HWND top = Create(kTop, Rect(0, 0, 50, 50));
  PostMessageA(top, WM_USER, 0, 0);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_USER);
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_PAINT);
  EXPECT_EQ(m.hwnd, top);
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE)) << "WM_PAINT stays until the window is validated";
  EXPECT_EQ(m.message, WM_PAINT);
  // Taking WM_PAINT off with PM_REMOVE did not clear the update region. Only the dispatch lets the
  // window validate itself, and only then does the queue run empty.
  DispatchMessageA(&m);
  EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(WindowPaint, FiltersApplyToPostedAndPaintMessages) {
  HWND a = Create(kTop, Rect(0, 0, 50, 50));
  HWND b = Create(kTop, Rect(0, 0, 50, 50));
  // Without this, the creation paint of b would pass the filter for b and the second PeekMessageA
  // below would find something.
  Drain();
  PostMessageA(a, WM_USER + 1, 0, 0);
  PostMessageA(b, WM_USER + 2, 0, 0);
  InvalidateRect(a, nullptr, FALSE);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, b, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_USER + 2);
  EXPECT_FALSE(PeekMessageA(&m, b, 0, 0, PM_REMOVE));
  // The message range lets the paint for a overtake WM_USER + 1, which was posted earlier and
  // stays queued until the unfiltered peek.
  ASSERT_TRUE(PeekMessageA(&m, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE));
  EXPECT_EQ(m.hwnd, a);
  DispatchMessageA(&m);
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_USER + 1);
}

TEST_F(WindowPaint, WmQuitIsNeverFilteredOut) {
  HWND a = Create(kTop, Rect(0, 0, 50, 50));
  PostQuitMessage(3);
  MSG m;
  // Neither filter fits: the quit request belongs to no window, and WM_QUIT lies outside the range
  // WM_USER to WM_USER. It is delivered all the same, so that a loop peeking with a narrow filter
  // can still end.
  ASSERT_TRUE(PeekMessageA(&m, a, WM_USER, WM_USER, PM_REMOVE));
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wParam, 3u);
}

TEST_F(WindowPaint, GetMessageReturnsFalseOnWmQuit) {
  HWND a = Create(kTop, Rect(0, 0, 50, 50));
  Drain();
  PostMessageA(a, WM_USER, 0, 0);
  PostQuitMessage(0);
  MSG m;
  EXPECT_TRUE(GetMessageA(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, WM_USER);
  // The message posted before the quit request comes out first. For WM_QUIT the call returns false
  // but still fills in m, which is how a loop can read the exit code.
  EXPECT_FALSE(GetMessageA(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, WM_QUIT);
}

TEST_F(WindowPaint, UpdateWindowPaintsAtOnceAndOnlyThatWindow) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  HWND child = Create(kChild, Rect(0, 0, 50, 50), top);
  Drain();
  log().clear();
  InvalidateRect(top, nullptr, TRUE);  // no WS_CLIPCHILDREN: the child is invalidated too
  // UpdateWindow sends WM_PAINT straight to top without going through the queue. The child keeps
  // its own update region, which the later Drain serves; the count for top must then still be 1.
  EXPECT_TRUE(UpdateWindow(top));
  EXPECT_EQ(Messages({WM_PAINT}, top).size(), 1u);
  EXPECT_TRUE(Messages({WM_PAINT}, child).empty());
  EXPECT_FALSE(GetUpdateRect(top, nullptr, FALSE));
  Drain();
  EXPECT_EQ(Messages({WM_PAINT}, child).size(), 1u);
  EXPECT_EQ(Messages({WM_PAINT}, top).size(), 1u);
}

TEST_F(WindowPaint, RedrawWindowUpdateNowWithAllChildrenPaintsTheSubtree) {
  // WS_CLIPCHILDREN stops an ordinary invalidation of the parent from reaching the child, so the
  // child's messages here come from RDW_ALLCHILDREN.
  HWND top = Create(kTop | WS_CLIPCHILDREN, Rect(0, 0, 100, 100));
  HWND child = Create(kChild | WS_BORDER, Rect(0, 0, 50, 50), top);
  Drain();
  log().clear();
  RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  EXPECT_EQ(MessageIds({WM_NCPAINT, WM_PAINT}, top), (std::vector<UINT>{WM_NCPAINT, WM_PAINT}));
  EXPECT_EQ(MessageIds({WM_NCPAINT, WM_PAINT}, child), (std::vector<UINT>{WM_NCPAINT, WM_PAINT}));
  MSG m;
  // RDW_UPDATENOW delivered the messages before RedrawWindow returned, so no paint is left for the
  // loop.
  EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));
}

TEST_F(WindowPaint, ParentsPaintBeforeChildrenAndFramesBeforeClients) {
  // Created without WS_VISIBLE, so showing it is what makes the whole tree due for painting at
  // once, and the log holds one complete pass.
  HWND top = Create(WS_POPUP, Rect(0, 0, 100, 100));
  HWND lower = Create(kChild | WS_BORDER, Rect(0, 0, 50, 50), top);
  HWND upper = Create(kChild, Rect(50, 0, 100, 50), top);
  HWND inner = Create(kChild, Rect(0, 0, 10, 10), lower);
  log().clear();
  ShowWindow(top, SW_SHOW);
  Drain();
  std::vector<std::pair<HWND, UINT>> order;
  for (const Recorded& r : Messages({WM_NCPAINT, WM_PAINT})) order.emplace_back(r.hwnd, r.msg);
  // The walk goes from parent to children, topmost sibling first: upper was created after lower
  // and so lies above it, and inner follows its own parent. Only lower has a border, hence the
  // single WM_NCPAINT, just ahead of its WM_PAINT.
  const std::vector<std::pair<HWND, UINT>> expected = {
      {top, WM_PAINT}, {upper, WM_PAINT}, {lower, WM_NCPAINT}, {lower, WM_PAINT}, {inner, WM_PAINT}};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(Messages({WM_NCPAINT}, lower)[0].wParam, 1u) << "1 names the whole frame";
}

TEST_F(WindowPaint, UpdateRegionAccumulatesAndValidates) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  Drain();
  EXPECT_FALSE(GetUpdateRect(top, nullptr, FALSE));
  TRect a = Rect(10, 10, 20, 20), b = Rect(30, 5, 40, 15);
  InvalidateRect(top, &a, FALSE);
  InvalidateRect(top, &b, FALSE);
  // The bounding box of both rectangles: left 10 and bottom 20 come from a, top 5 and right 40
  // from b.
  EXPECT_EQ(UpdateRect(top), Rect(10, 5, 40, 20));
  // Validation cuts b out of the region, not out of the box, so what remains is exactly a.
  ValidateRect(top, &b);
  EXPECT_EQ(UpdateRect(top), a);
  TRect outside = Rect(200, 200, 300, 300);
  InvalidateRect(top, &outside, FALSE);
  EXPECT_EQ(UpdateRect(top), a) << "clipped to the client area";
  TRect painted;
  On(top, [&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_PAINT) return std::nullopt;
    PAINTSTRUCT ps;
    BeginPaint(h, &ps);
    // rcPaint has to be read from what BeginPaint filled in, because BeginPaint empties the update
    // region and GetUpdateRect can no longer tell what was owed.
    painted = ps.rcPaint;
    EXPECT_FALSE(GetUpdateRect(h, nullptr, FALSE)) << "BeginPaint validates";
    EndPaint(h, &ps);
    return 0;
  });
  Drain();
  EXPECT_EQ(painted, a);
  ValidateRect(top, nullptr);
  // A null rectangle stands for the whole client area, in InvalidateRect as in ValidateRect.
  InvalidateRect(top, nullptr, FALSE);
  EXPECT_EQ(UpdateRect(top), Rect(0, 0, 100, 100));
  ValidateRect(top, nullptr);
  EXPECT_FALSE(GetUpdateRect(top, nullptr, FALSE));
}

TEST_F(WindowPaint, GetUpdateRgnCopiesTheRegion) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  Drain();
  // GetUpdateRgn fills a region that already exists, so the caller makes an empty one, reuses it
  // for each query and deletes it at the end.
  HRGN rgn = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetUpdateRgn(top, rgn, FALSE), NULLREGION);
  TRect a = Rect(10, 10, 20, 20), b = Rect(30, 30, 40, 40);
  InvalidateRect(top, &a, FALSE);
  EXPECT_EQ(GetUpdateRgn(top, rgn, FALSE), SIMPLEREGION);
  InvalidateRect(top, &b, FALSE);
  EXPECT_EQ(GetUpdateRgn(top, rgn, FALSE), COMPLEXREGION);
  EXPECT_TRUE(PtInRegion(rgn, 35, 35));
  // The point lies between a and b, inside their bounding box but in neither rectangle. It shows
  // that the real shape is copied and not just the box.
  EXPECT_FALSE(PtInRegion(rgn, 25, 25));
  DeleteObject(rgn);
}

TEST_F(WindowPaint, AProcedureThatIgnoresWmPaintIsNotAskedForever) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  // Claims WM_PAINT as handled without calling BeginPaint, so nothing in the handler validates the
  // window.
  On(top, [](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_PAINT) return 0;
    return std::nullopt;
  });
  // A result below the limit passed in shows that the loop ran dry by itself; a window that stayed
  // invalid would produce WM_PAINT again and again.
  EXPECT_LT(Drain(100), 100);
  EXPECT_FALSE(GetUpdateRect(top, nullptr, FALSE));
}

TEST_F(WindowPaint, InvalidatingAParentReachesChildrenUnlessItClipsThem) {
  for (DWORD clip : {DWORD{0}, WS_CLIPCHILDREN}) {
    SCOPED_TRACE(clip ? "WS_CLIPCHILDREN" : "no WS_CLIPCHILDREN");
    HWND top = Create(kTop | clip, Rect(0, 0, 100, 100));
    HWND child = Create(kChild | WS_BORDER, Rect(20, 20, 60, 60), top);
    Drain();
    TRect r = Rect(0, 0, 30, 30);
    InvalidateRect(top, &r, FALSE);
    if (clip) {
      EXPECT_FALSE(GetUpdateRect(child, nullptr, FALSE));
    } else {
      // The child starts at 20 and its border takes one pixel, so its client area begins at 21.
      // The invalid area ends at 30, which leaves 30 - 21 = 9 pixels each way.
      EXPECT_EQ(UpdateRect(child), Rect(0, 0, 9, 9)) << "client coordinates of the child, inside its border";
    }
    DestroyWindow(top);
  }
}

TEST_F(WindowPaint, HiddenWindowsAreNotPaintedAndShowingInvalidatesThemWhole) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  // No WS_VISIBLE, so the child starts hidden and the InvalidateRect below leaves it without an
  // update region.
  HWND child = Create(WS_CHILD, Rect(10, 10, 40, 40), top);
  Drain();
  InvalidateRect(child, nullptr, TRUE);
  EXPECT_FALSE(GetUpdateRect(child, nullptr, FALSE));
  ShowWindow(child, SW_SHOW);
  EXPECT_EQ(UpdateRect(child), Rect(0, 0, 30, 30));
  EXPECT_FALSE(GetUpdateRect(top, nullptr, FALSE)) << "the parent loses area, it gains none";
  Drain();
  ShowWindow(child, SW_HIDE);
  // Hiding returns the child's whole area to the parent, in the parent's client coordinates.
  EXPECT_EQ(UpdateRect(top), Rect(10, 10, 40, 40));
}

TEST_F(WindowPaint, HidingUncoversOnlyWhatWasNotCoveredFromAbove) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  HWND lower = Create(kChild, Rect(0, 0, 60, 60), top);
  HWND middle = Create(kChild, Rect(20, 20, 80, 80), top);
  HWND upper = Create(kChild, Rect(50, 50, 90, 90), top);
  Drain();
  // The window being hidden covers 20 to 80, with lower (0 to 60) beneath it and upper (50 to 90)
  // above it. The uncovered area is shared out between lower and the parent, and upper owes
  // nothing because it was in front all along.
  ShowWindow(middle, SW_HIDE);
  // The overlap of 20 to 80 with 0 to 60. Upper still hides the corner from 50 to 60, but a
  // bounding box cannot show that.
  EXPECT_EQ(UpdateRect(lower), Rect(20, 20, 60, 60));
  EXPECT_FALSE(GetUpdateRect(upper, nullptr, FALSE));
  HRGN rgn = CreateRectRgn(0, 0, 0, 0);
  GetUpdateRgn(top, rgn, FALSE);
  // Inside the hidden window only: beyond the right edge of lower at 60 and above the top of upper
  // at 50, so the parent must repaint it.
  EXPECT_TRUE(PtInRegion(rgn, 70, 30));
  EXPECT_FALSE(PtInRegion(rgn, 30, 30)) << "belongs to the lower sibling";
  EXPECT_FALSE(PtInRegion(rgn, 60, 60)) << "still covered by the upper sibling";
  DeleteObject(rgn);
}

TEST_F(WindowPaint, RaisingInvalidatesWhatBecomesVisible) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  HWND lower = Create(kChild, Rect(0, 0, 60, 60), top);
  // Its handle is not needed; it only covers lower from 40 to 60, the part that raising lower
  // brings into view.
  Create(kChild, Rect(40, 40, 100, 100), top);
  Drain();
  BringWindowToTop(lower);
  EXPECT_EQ(UpdateRect(lower), Rect(40, 40, 60, 60));
}

TEST_F(WindowPaint, MovingAChildRepaintsItAndWhatItUncovered) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  HWND child = Create(kChild, Rect(0, 0, 20, 20), top);
  Drain();
  MoveWindow(child, 50, 0, 20, 20, TRUE);
  EXPECT_EQ(UpdateRect(child), Rect(0, 0, 20, 20));
  // The old place (0 to 20) and the new one (50 to 70) do not overlap, so the parent owes the
  // whole old rectangle.
  EXPECT_EQ(UpdateRect(top), Rect(0, 0, 20, 20));
  Drain();
  MoveWindow(child, 60, 0, 20, 20, FALSE);
  EXPECT_FALSE(GetUpdateRect(child, nullptr, FALSE)) << "no redraw asked for";
}

TEST_F(WindowPaint, SizingInvalidatesTheNewPartsOrAllWithRedrawClassStyles) {
  struct Case {
    const char* name;
    const char* cls;
    TRect bounds;
    TRect expectChild;  // update rectangle of the child after growing
  };
  // The child starts at 30 by 30. A plain class owes only the added strip, such as x from 30 to 50
  // when widened to 50; with the redraw styles any change of width or height makes the whole
  // client area due.
  const Case cases[] = {
      {"plain class, wider", kPlainClass, Rect(0, 0, 50, 30), Rect(30, 0, 50, 30)},
      {"plain class, taller", kPlainClass, Rect(0, 0, 30, 50), Rect(0, 30, 30, 50)},
      {"CS_HREDRAW|CS_VREDRAW", kRedrawClass, Rect(0, 0, 50, 30), Rect(0, 0, 50, 30)},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    HWND top = Create(kTop, Rect(0, 0, 100, 100));
    HWND child = Create(kChild, Rect(0, 0, 30, 30), top, tc.cls);
    Drain();
    SetWindowPos(child, nullptr, 0, 0, tc.bounds.Width(), tc.bounds.Height(), SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_EQ(UpdateRect(child), tc.expectChild);
    Drain();
    // Each case now shrinks to 20 by 20. The parent's update region reaches to the child's former
    // right edge, which is 50 for the wider cases and 30 for the taller one.
    SetWindowPos(child, nullptr, 0, 0, 20, 20, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_EQ(UpdateRect(top).Right, tc.bounds.Width()) << "shrinking hands the strip back to the parent";
    DestroyWindow(top);
  }
}

TEST_F(WindowPaint, SizingABorderedWindowRepaintsItsFrame) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  HWND child = Create(kChild | WS_BORDER, Rect(0, 0, 30, 30), top);
  Drain();
  log().clear();
  // Only the width changes, from 30 to 25. The right border moves inwards and has to be drawn
  // again, although the client area merely loses pixels.
  SetWindowPos(child, nullptr, 0, 0, 25, 30, SWP_NOZORDER | SWP_NOMOVE);
  Drain();
  EXPECT_EQ(Messages({WM_NCPAINT}, child).size(), 1u);
  EXPECT_TRUE(Messages({WM_PAINT}, child).empty()) << "shrinking exposes no client pixels";
}

TEST_F(WindowPaint, BeginPaintErasesWhenAskedAndReportsIt) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  Drain();
  std::vector<BOOL> erase;
  On(top, [&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_PAINT) return std::nullopt;
    PAINTSTRUCT ps;
    BeginPaint(h, &ps);
    // One entry per paint, so the vector shows both rounds in order: FALSE for the invalidation
    // without erasing, TRUE for the one that asked for it.
    erase.push_back(ps.fErase);
    EndPaint(h, &ps);
    return 0;
  });
  log().clear();
  InvalidateRect(top, nullptr, FALSE);
  Drain();
  EXPECT_TRUE(Messages({WM_ERASEBKGND}, top).empty());
  InvalidateRect(top, nullptr, TRUE);
  Drain();
  ASSERT_EQ(Messages({WM_ERASEBKGND}, top).size(), 1u);
  EXPECT_EQ(erase, (std::vector<BOOL>{FALSE, TRUE})) << "no class brush: the background is left to the paint";
}

TEST_F(WindowPaint, DestroyingItselfWhilePaintingIsSafe) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  On(top, [](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_PAINT) return std::nullopt;
    PAINTSTRUCT ps;
    BeginPaint(h, &ps);
    // The window goes away between BeginPaint and EndPaint, so EndPaint receives a handle that is
    // already stale but still has a DC to release.
    DestroyWindow(h);
    EXPECT_TRUE(EndPaint(h, &ps)) << "the paint DC is given back even so";
    return 0;
  });
  // Taken before Drain, because the paint owed for creation is what runs the handler. An equal DC
  // count afterwards shows that the paint DC was released.
  TGdiCounts before = GetGdiCounts();
  Drain();
  EXPECT_FALSE(IsWindow(top));
  EXPECT_EQ(GetGdiCounts().DCs, before.DCs);
}

}  // namespace
}  // namespace vcl::wmtest
