// Released window and screen DCs are handed out again: the next GetDC must start as a new DC
// does, draw where its own window is now, and leave the old handle dead.
#include <cstring>

#include "WindowFixture.h"

namespace vcl::wmtest {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

using DcReuse = WindowTest;

// Changes everything a caller can change on a DC and releases it with its objects selected.
void SpoilAndRelease(HWND hwnd, HDC dc, HPEN pen, HBRUSH brush, HFONT font) {
  SetTextColor(dc, kRed);
  SetBkColor(dc, kBlue);
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, 2 | 8);  // right, bottom
  MoveToEx(dc, 7, 9, nullptr);
  SelectObject(dc, pen);
  SelectObject(dc, brush);
  SelectObject(dc, font);
  IntersectClipRect(dc, 1, 1, 3, 3);
  ASSERT_EQ(ReleaseDC(hwnd, dc), 1);
}

TEST_F(DcReuse, TheNextDCStartsAsANewOne) {
  HWND top = Create(kTop, Rect(0, 0, 60, 40));
  HWND child = Create(kChild | WS_BORDER, Rect(10, 10, 50, 30), top);
  Drain();
  struct Opener {
    const char* name;
    HWND hwnd;
    HDC (*open)(HWND);
  };
  const Opener openers[] = {{"GetDC of a window", child, &GetDC},
                            {"GetWindowDC of a window", child, &GetWindowDC},
                            {"GetDC of the screen", nullptr, &GetDC}};
  for (const Opener& o : openers) {
    SCOPED_TRACE(o.name);
    TRect fullClip;
    HDC fresh = o.open(o.hwnd);
    ASSERT_NE(GetClipBox(fresh, &fullClip), ERROR);
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    HBRUSH brush = CreateSolidBrush(kRed);
    LOGFONTA lf;
    lf.lfHeight = -20;
    lf.lfWeight = FW_BOLD;
    std::strcpy(lf.lfFaceName, "Arial");
    HFONT font = CreateFontIndirectA(&lf);
    SpoilAndRelease(o.hwnd, fresh, pen, brush, font);
    // Released means deselected: the caller's objects can go.
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(font));

    HDC again = o.open(o.hwnd);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, fresh);
    EXPECT_EQ(GetTextColor(again), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(again), RGB(255, 255, 255));
    EXPECT_EQ(GetBkMode(again), OPAQUE);
    EXPECT_EQ(SetTextAlign(again, TA_LEFT | TA_TOP), static_cast<UINT>(TA_LEFT | TA_TOP));
    TPoint at{-1, -1};
    MoveToEx(again, 0, 0, &at);
    EXPECT_EQ(at, (TPoint{0, 0}));
    EXPECT_EQ(GetCurrentObject(again, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(again, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(again, OBJ_FONT), GetStockObject(DEFAULT_GUI_FONT));
    TRect clip;
    GetClipBox(again, &clip);
    EXPECT_EQ(clip, fullClip);

    // The released handle stays dead although its DC lives on under the new one.
    const TRect one = Rect(0, 0, 1, 1);
    EXPECT_EQ(FillRect(fresh, &one, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
    EXPECT_EQ(ReleaseDC(o.hwnd, fresh), 0);
    EXPECT_EQ(ReleaseDC(o.hwnd, again), 1);
  }
}

// Each DC draws where its window is when it is taken: after a move, for another window, for
// the client area after the whole window, and for a window made after one was destroyed.
TEST_F(DcReuse, TheNextDCDrawsWhereItsWindowIsNow) {
  HWND top = Create(kTop, Rect(0, 0, 60, 40), nullptr, kWhiteClass);
  HWND a = Create(kChild | WS_BORDER, Rect(0, 0, 10, 10), top, kWhiteClass);
  HWND b = Create(kChild, Rect(40, 20, 50, 30), top, kWhiteClass);
  Drain();
  const TRect dot = Rect(1, 1, 2, 2);
  auto paintDot = [&](HWND hwnd, bool window, COLORREF color) {
    HDC dc = window ? GetWindowDC(hwnd) : GetDC(hwnd);
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &dot, brush);
    DeleteObject(brush);
    ReleaseDC(hwnd, dc);
  };
  paintDot(a, true, kRed);  // a's corner, inside its border
  EXPECT_EQ(SurfacePixel(top, 1, 1), kRed);
  paintDot(a, false, kBlue);  // the client area starts one pixel in
  EXPECT_EQ(SurfacePixel(top, 2, 2), kBlue);
  paintDot(b, false, kRed);
  EXPECT_EQ(SurfacePixel(top, 41, 21), kRed);
  SetWindowPos(a, nullptr, 20, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  Drain();
  paintDot(a, false, kBlue);
  EXPECT_EQ(SurfacePixel(top, 22, 2), kBlue);
  ReleaseDC(a, GetDC(a));
  DestroyWindow(a);
  EXPECT_EQ(GetDC(a), nullptr) << "no DC for a window that is gone";
  HWND c = Create(kChild, Rect(0, 30, 10, 40), top, kWhiteClass);
  Drain();
  paintDot(c, false, kRed);
  EXPECT_EQ(SurfacePixel(top, 1, 31), kRed);
  // A hidden window's DC draws nothing, also when the DC before it could draw.
  paintDot(c, false, kBlue);
  ShowWindow(c, SW_HIDE);
  HDC hidden = GetDC(c);
  TRect clip;
  EXPECT_EQ(GetClipBox(hidden, &clip), NULLREGION);
  ReleaseDC(c, hidden);
}

}  // namespace
}  // namespace vcl::wmtest
