// Handle checking, object accounting, selection rules and the fault hook.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "GdiFixture.h"
#include "vcl/Windows.h"

namespace vcl {
namespace {

using namespace gdi_test;

// The tests call the GDI functions on handles they make themselves and judge them by return
// values, by pixels read back, and by the per-kind totals from GetGdiCounts. Those totals are
// shared by all code in the process, so a test compares them with a snapshot of its own rather
// than with zero. An object has to be selected out of its DC before DeleteObject accepts it, which
// is why the old handle is kept and put back before cleanup. The fault hook is global too, so the
// test that installs it also removes it.
TEST(GdiObjects, StaleForeignAndNullHandlesFailCleanly) {
  HBRUSH brush = CreateSolidBrush(kRed);
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_TRUE(DeleteObject(brush));
  ASSERT_TRUE(DeleteDC(dc));
  // A fresh object may reuse the slot; the old handles must still not reach it.
  HBRUSH fresh = CreateSolidBrush(kBlue);
  HDC freshDC = CreateCompatibleDC(nullptr);
  EXPECT_NE(fresh, brush);
  EXPECT_NE(freshDC, dc);

  int local = 0;
  // Four ways to be wrong: a deleted handle, null, a small integer, and the address of a live
  // variable that is readable memory but no GDI object.
  const std::vector<HGDIOBJ> bad = {brush, nullptr, reinterpret_cast<HGDIOBJ>(std::intptr_t{1}),
                                    reinterpret_cast<HGDIOBJ>(&local)};
  TRect r{0, 0, 1, 1};
  for (HGDIOBJ h : bad) {
    EXPECT_FALSE(DeleteObject(h));
    // A size of 0 with no buffer asks a live object for its description size, so 0 here means the
    // handle itself was refused.
    EXPECT_EQ(GetObjectA(h, 0, nullptr), 0);
    // freshDC is live, so the null result can only come from h; likewise fresh is a live brush in
    // the FillRect call below.
    EXPECT_EQ(SelectObject(freshDC, h), nullptr);
    HDC badDC = reinterpret_cast<HDC>(h);
    EXPECT_EQ(FillRect(badDC, &r, fresh), 0);
    EXPECT_FALSE(Rectangle(badDC, 0, 0, 2, 2));
    EXPECT_FALSE(TextOutA(badDC, 0, 0, "x", 1));
    EXPECT_EQ(SetTextColor(badDC, 0), CLR_INVALID);
    EXPECT_EQ(GetClipBox(badDC, &r), ERROR);
    EXPECT_FALSE(DeleteDC(badDC));
    EXPECT_EQ(ReleaseDC(nullptr, badDC), 0);
  }
  // (1 is not in this list: as a brush it is the classic COLOR_SCROLLBAR + 1.)
  EXPECT_EQ(FillRect(freshDC, &r, brush), 0);
  EXPECT_EQ(FillRect(freshDC, &r, reinterpret_cast<HBRUSH>(&local)), 0);
  // Handles of one kind are not accepted as another.
  EXPECT_FALSE(DeleteDC(reinterpret_cast<HDC>(fresh)));
  // A DC is released through DeleteDC only; DeleteObject has to refuse it even though the handle
  // is live.
  EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(freshDC)));
  EXPECT_EQ(SelectObject(freshDC, reinterpret_cast<HGDIOBJ>(freshDC)), nullptr);
  DeleteObject(fresh);
  DeleteDC(freshDC);
}

TEST(GdiObjects, CountsReturnToBaselineAndLeaveStockOut) {
  const TGdiCounts before = GetGdiCounts();
  // Both are fetched after the snapshot, so a stock object or system brush created on first use
  // would show up if it were counted.
  GetStockObject(WHITE_BRUSH);
  GetSysColorBrush(COLOR_BTNFACE);
  EXPECT_EQ(GetGdiCounts(), before);

  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
  HRGN rgn = CreateRectRgn(0, 0, 4, 4);
  HPEN pen = CreatePen(PS_DASH, 1, 0);
  HBRUSH brush = CreateSolidBrush(0);
  const ScopedObject font = TestFont("MS Sans Serif", -11);
  TGdiCounts during = GetGdiCounts();
  // The screen DC and the memory DC both count, while the memory DC's own default bitmap does not,
  // hence only one more bitmap below.
  EXPECT_EQ(during.DCs, before.DCs + 2);
  EXPECT_EQ(during.Bitmaps, before.Bitmaps + 1);
  EXPECT_EQ(during.Regions, before.Regions + 1);
  EXPECT_EQ(during.Pens, before.Pens + 1);
  EXPECT_EQ(during.Brushes, before.Brushes + 1);
  EXPECT_EQ(during.Fonts, before.Fonts + 1);

  // Using them creates nothing that stays behind.
  HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
  HGDIOBJ oldFont = SelectObject(memory, font.Get());
  SelectClipRgn(memory, rgn);
  TextOutA(memory, 0, 0, "abc", 3);
  TRect r{0, 0, 8, 8};
  // The ellipsis flag sends the text through the measuring path as well as the drawing path.
  DrawTextA(memory, "abc", -1, &r, DT_END_ELLIPSIS | DT_SINGLELINE);
  SelectObject(memory, oldFont);
  SelectObject(memory, oldBitmap);
  // Selecting, clipping and drawing must leave no extra region, font or bitmap; a counted copy of
  // rgn held by the DC would already break this.
  EXPECT_EQ(GetGdiCounts(), during);

  // The DC from GetDC goes back with ReleaseDC and the created one with DeleteDC, before the
  // objects are deleted.
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
  EXPECT_TRUE(DeleteDC(memory));
  for (HGDIOBJ h : {static_cast<HGDIOBJ>(bitmap), rgn, pen, brush}) EXPECT_TRUE(DeleteObject(h));
  TGdiCounts after = GetGdiCounts();
  after.Fonts -= 1;  // the scoped font is still alive
  EXPECT_EQ(after, before);
}

TEST(GdiObjects, SelectedObjectsAreNotDeleted) {
  Canvas canvas(4, 4);
  HBRUSH brush = CreateSolidBrush(kRed);
  HPEN pen = CreatePen(PS_SOLID, 1, kBlue);
  EXPECT_EQ(SelectObject(canvas.dc(), brush), GetStockObject(WHITE_BRUSH));  // the DC's initial brush
  EXPECT_EQ(SelectObject(canvas.dc(), pen), GetStockObject(BLACK_PEN));
  // Deletion is refused while the DC holds the object; the same call succeeds further down once
  // the stock object is back in its place.
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_TRUE(Rectangle(canvas.dc(), 0, 0, 4, 4));  // both still work
  // The one-pixel pen takes the border of the 4 x 4 rectangle, so (0, 0) is blue and the brush
  // fills the 2 x 2 inside, starting at (1, 1).
  EXPECT_EQ(canvas.Pixel(0, 0), kBlue);
  EXPECT_EQ(canvas.Pixel(1, 1), kRed);
  EXPECT_EQ(SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH)), brush);
  SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_TRUE(DeleteObject(pen));
  // Stock objects survive any attempt.
  DeleteObject(GetStockObject(BLACK_BRUSH));
  DeleteObject(GetSysColorBrush(COLOR_WINDOW));
  // The delete attempts are not judged by their result but by the object still reporting its size.
  EXPECT_EQ(GetObjectA(GetStockObject(BLACK_BRUSH), 0, nullptr), static_cast<Integer>(sizeof(LOGBRUSH)));
  EXPECT_EQ(GetObjectA(GetSysColorBrush(COLOR_WINDOW), 0, nullptr), static_cast<Integer>(sizeof(LOGBRUSH)));
}

TEST(GdiObjects, BitmapsBelongToOneDCAtATime) {
  HDC a = CreateCompatibleDC(nullptr), b = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(a, 6, 5);
  HGDIOBJ stock = SelectObject(a, bitmap);
  ASSERT_NE(stock, nullptr);
  // The refused selection returns null and must leave b's current bitmap alone.
  EXPECT_EQ(SelectObject(b, bitmap), nullptr);
  // Both DCs hold the same default bitmap handle, so the one-DC rule applies to created bitmaps
  // and not to this one.
  EXPECT_EQ(GetCurrentObject(b, OBJ_BITMAP), stock);  // b keeps its 1 x 1 default
  BITMAP bm;
  ASSERT_EQ(GetObjectA(bitmap, sizeof bm, &bm), static_cast<Integer>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 6);
  EXPECT_EQ(bm.bmHeight, 5);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  EXPECT_EQ(GetPixel(a, 5, 4), kBlack);  // new bitmaps are black
  // Columns run from 0 to 5 in a bitmap 6 wide, so x = 6 is the first one outside.
  EXPECT_EQ(GetPixel(a, 6, 4), CLR_INVALID);
  EXPECT_EQ(SelectObject(a, stock), bitmap);
  EXPECT_EQ(SelectObject(b, bitmap), stock);
  SelectObject(b, stock);
  DeleteObject(bitmap);
  DeleteDC(a);
  DeleteDC(b);
}

TEST(GdiObjects, DegenerateAndHugeBitmaps) {
  // Zero or negative sizes give a 0 x 0 bitmap that can be selected and draws nothing.
  HBITMAP empty = CreateCompatibleBitmap(nullptr, 0, -5);
  ASSERT_NE(empty, nullptr);
  BITMAP bm;
  GetObjectA(empty, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 0);
  EXPECT_EQ(bm.bmHeight, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, empty);
  TRect r{0, 0, 10, 10};
  // Having nothing to paint still counts as success, unlike a bad handle, which gives 0.
  EXPECT_NE(FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
  EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(empty);

  const TGdiCounts before = GetGdiCounts();
  // At 4 bytes a pixel this would need 2^42 bytes, and the next one a row of 8589934588 bytes,
  // beyond 32-bit arithmetic. Both must fail without leaving a counted object.
  EXPECT_EQ(CreateCompatibleBitmap(nullptr, 1 << 20, 1 << 20), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(nullptr, 2147483647, 1), nullptr);
  EXPECT_EQ(CreateBitmap(4, 4, 1, 8, nullptr), nullptr);  // only 32-bit bitmaps exist
  EXPECT_EQ(GetGdiCounts(), before);

  // Values are 0x00RRGGBB with the top row first, so index 2 is pixel (0, 1) and index 3 is (1,
  // 1). COLORREF keeps red in the low byte, so the checks build their colours with RGB.
  const std::uint32_t pixels[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00123456};
  HBITMAP made = CreateBitmap(2, 2, 1, 32, pixels);
  HDC memory = CreateCompatibleDC(nullptr);
  old = SelectObject(memory, made);
  EXPECT_EQ(GetPixel(memory, 0, 0), kRed);
  EXPECT_EQ(GetPixel(memory, 0, 1), kBlue);
  EXPECT_EQ(GetPixel(memory, 1, 1), RGB(0x12, 0x34, 0x56));
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(made);
}

TEST(GdiObjects, DefaultsOfANewDC) {
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(GetTextColor(dc), kBlack);
  EXPECT_EQ(GetBkColor(dc), kWhite);
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  // The setter returns the previous mode, not the new one.
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
  LOGFONTA lf;
  ASSERT_EQ(GetObjectA(GetCurrentObject(dc, OBJ_FONT), sizeof lf, &lf), static_cast<Integer>(sizeof lf));
  EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
  EXPECT_EQ(lf.lfHeight, -11);
  DeleteDC(dc);
}

TEST(GdiObjects, FontKeepsItsDescription) {
  LOGFONTA in;
  in.lfHeight = -13;
  in.lfEscapement = 2700;
  in.lfWeight = 700;
  in.lfItalic = 1;
  in.lfCharSet = RUSSIAN_CHARSET;
  in.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  std::memset(in.lfFaceName, 'x', sizeof in.lfFaceName);  // not terminated: must be cut, not overrun
  const ScopedObject font(CreateFontIndirectA(&in));
  LOGFONTA out;
  ASSERT_EQ(GetObjectA(font.Get(), sizeof out, &out), static_cast<Integer>(sizeof out));
  EXPECT_EQ(out.lfEscapement, 2700);
  EXPECT_EQ(out.lfOutPrecision, OUT_TT_ONLY_PRECIS);
  EXPECT_EQ(out.lfCharSet, RUSSIAN_CHARSET);
  EXPECT_EQ(out.lfWeight, 700);
  // The last place is kept for the terminator, so one x fewer than the array holds survives.
  EXPECT_EQ(std::strlen(out.lfFaceName), static_cast<std::size_t>(LF_FACESIZE - 1));
}

TEST(GdiObjects, FaultHookRunsFirstAndItsExceptionPropagates) {
  // Made before the hook is set, because its constructor clears the bitmap with FillRect and would
  // throw.
  Canvas canvas(4, 4);
  std::vector<std::string> seen;
  // The lambda refers to the local seen, so the hook must be removed before this test returns. The
  // name is stored before the throw, so the failed call is listed too.
  SetGdiFaultHook([&](const char* op) {
    seen.push_back(op);
    if (std::string(op) == "FillRect") throw std::runtime_error("injected");
  });
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  TRect r{0, 0, 4, 4};
  EXPECT_THROW(FillRect(canvas.dc(), &r, black), std::runtime_error);
  EXPECT_EQ(canvas.Count(kWhite), 16);  // nothing was drawn
  // DrawEdge must not report a nested FillRect: that would throw here and add a second entry to
  // the list.
  DrawEdge(canvas.dc(), &r, EDGE_RAISED, BF_RECT);
  BitBlt(canvas.dc(), 0, 0, 1, 1, canvas.dc(), 1, 1, SRCCOPY);
  TextOutA(canvas.dc(), 0, 0, "a", 1);
  DrawTextExA(canvas.dc(), "a", 1, &r, 0, nullptr);
  HDC window = GetWindowDC(nullptr);
  ReleaseDC(nullptr, window);
  SetGdiFaultHook(nullptr);
  // With the hook gone this call neither throws nor adds to seen.
  FillRect(canvas.dc(), &r, black);
  const std::vector<std::string> expected = {"FillRect", "DrawEdge",    "BitBlt",
                                             "TextOutA", "DrawTextExA", "GetWindowDC"};
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace vcl
