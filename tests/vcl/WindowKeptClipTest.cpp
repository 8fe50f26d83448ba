// Clip lists kept per window until the tree changes: what changes below a hidden window must
// show once it is shown, and blits land pixel for pixel in a clip of several rectangles.
#include <functional>
#include <utility>
#include <vector>

#include "WindowFixture.h"

namespace vcl::wmtest {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

using KeptClip = WindowTest;
// Makes a child of the parent under test.
using Make = std::function<HWND(DWORD style, TRect rect)>;

// Top (0, 0)-(100, 100) at screen (0, 0); parent at (10, 10) with WS_CLIPCHILDREN; the child
// ends up at parent client (40, 40)-(60, 60), i.e. surface (50, 50)-(70, 70).
TEST_F(KeptClip, ChangesBelowAHiddenParentShowWhenItShows) {
  struct Case {
    const char* name;
    std::function<HWND(const Make& make)> change;  // returns the child, made or changed
  };
  const Case cases[] = {
      {"moved",
       [](const Make& make) {
         HWND child = make(kChild, Rect(0, 0, 20, 20));
         SetWindowPos(child, nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
         return child;
       }},
      {"shown",
       [](const Make& make) {
         HWND child = make(WS_CHILD, Rect(40, 40, 60, 60));
         ShowWindow(child, SW_SHOW);
         return child;
       }},
      {"created", [](const Make& make) { return make(kChild, Rect(40, 40, 60, 60)); }},
      {"resized",
       [](const Make& make) {
         HWND child = make(kChild, Rect(40, 40, 45, 45));
         SetWindowPos(child, nullptr, 0, 0, 20, 20, SWP_NOMOVE | SWP_NOZORDER);
         return child;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND top = Create(kTop, Rect(0, 0, 100, 100));
    HWND parent = Create(kChild | WS_CLIPCHILDREN, Rect(10, 10, 90, 90), top);
    Drain();
    HDC early = GetDC(parent);  // taken while everything was shown, used after the changes
    ShowWindow(parent, SW_HIDE);
    HWND child = c.change([&](DWORD style, TRect r) { return Create(style, r, parent); });
    ShowWindow(parent, SW_SHOW);
    Drain();
    Fill(child, Rect(0, 0, 20, 20), kBlue);
    HBRUSH red = CreateSolidBrush(kRed);
    const TRect all = Rect(0, 0, 80, 80);
    FillRect(early, &all, red);
    DeleteObject(red);
    ReleaseDC(parent, early);
    EXPECT_EQ(SurfacePixel(top, 55, 55), kBlue) << "the child clips its parent where it is now";
    EXPECT_EQ(SurfacePixel(top, 20, 20), kRed);
    EXPECT_EQ(WindowFromPoint(TPoint{55, 55}), child);
    EXPECT_EQ(WindowFromPoint(TPoint{20, 20}), parent);
    DestroyWindow(top);
  }
}

// A distinct colour for every pixel, so any misplaced row shows.
COLORREF Marker(Integer x, Integer y) { return RGB(static_cast<BYTE>(x * 3), static_cast<BYTE>(y * 5), 77); }

// The parent's client is split around a child into four clip rectangles; the source is cut
// on the left or the right.
TEST_F(KeptClip, BlitFromABitmapLandsInEveryClipRectangle) {
  for (Integer srcX : {0, -5, 7}) {
    SCOPED_TRACE(srcX);
    HWND top = Create(kTop, Rect(0, 0, 80, 60));
    HWND parent = Create(kChild | WS_CLIPCHILDREN, Rect(0, 0, 60, 40), top);
    HWND child = Create(kChild, Rect(20, 10, 40, 30), parent);
    Drain();
    Fill(parent, Rect(0, 0, 60, 40), kRed);
    Fill(child, Rect(0, 0, 20, 20), kBlue);
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(memory, 60, 40);
    HGDIOBJ old = SelectObject(memory, bitmap);
    for (Integer y = 0; y < 40; ++y)
      for (Integer x = 0; x < 60; ++x) SetPixel(memory, x, y, Marker(x, y));
    HDC dc = GetDC(parent);
    ASSERT_TRUE(BitBlt(dc, 0, 0, 60, 40, memory, srcX, 0, SRCCOPY));
    ReleaseDC(parent, dc);
    for (Integer y = 0; y < 40; ++y) {
      for (Integer x = 0; x < 60; ++x) {
        const bool inChild = x >= 20 && x < 40 && y >= 10 && y < 30;
        const bool fromSource = x + srcX >= 0 && x + srcX < 60;
        const COLORREF expected = inChild ? kBlue : (fromSource ? Marker(x + srcX, y) : kRed);
        ASSERT_EQ(SurfacePixel(top, x, y), expected) << "(" << x << ", " << y << ")";
      }
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    DestroyWindow(top);
  }
}

// A window DC keeps the window whose surface its drawing is reported for until the tree changes:
// after a move to another top-level window, or the loss of the surface, the same DC reports for
// the window it is on now, or not at all.
TEST_F(KeptClip, DrawingIsReportedForTheSurfaceTheWindowIsOnNow) {
  HWND first = Create(kTop, Rect(0, 0, 100, 100));
  HWND second = Create(kTop, Rect(200, 0, 300, 100));
  HWND child = Create(kChild, Rect(10, 20, 40, 50), first);
  Drain();
  std::vector<std::pair<HWND, TRect>> reports;
  win32::SetDamageRecorder([&](HWND top, const TRect& r) { reports.emplace_back(top, r); });
  HDC dc = GetDC(child);
  HBRUSH red = CreateSolidBrush(kRed);
  auto draw = [&] {
    reports.clear();
    const TRect box = Rect(1, 2, 6, 7);
    FillRect(dc, &box, red);
    return reports;
  };
  using Reports = std::vector<std::pair<HWND, TRect>>;
  EXPECT_EQ(draw(), (Reports{{first, Rect(11, 22, 16, 27)}}));
  SetParent(child, second);
  EXPECT_EQ(draw(), (Reports{{second, Rect(11, 22, 16, 27)}}));
  EXPECT_EQ(SurfacePixel(second, 11, 22), kRed);
  SetWindowPos(second, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER);  // no surface left
  EXPECT_EQ(draw(), Reports{});
  SetWindowPos(second, nullptr, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(draw(), (Reports{{second, Rect(11, 22, 16, 27)}}));
  DestroyWindow(second);  // the child goes with it
  EXPECT_EQ(draw(), Reports{});
  win32::SetDamageRecorder(nullptr);
  DeleteObject(red);
  ReleaseDC(child, dc);
  DestroyWindow(first);
}

}  // namespace
}  // namespace vcl::wmtest
