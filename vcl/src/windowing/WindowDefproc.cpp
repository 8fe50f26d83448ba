// The default window procedure: frames, hit testing, background, text and closing.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/Platform.h"
#include "vcl/Messages.h"
#include "windowing/WindowTable.h"

namespace vcl::win32::wm {
namespace {

// Class backgrounds may name a system colour as COLOR_x + 1, as on the classic desktop.
HBRUSH ResolveBrush(HBRUSH brush) {
  // A value from 1 to COLOR_INFOBK + 1 is an encoded colour index, not a handle: 6 gives
  // GetSysColorBrush(5), the COLOR_WINDOW brush. Null is 0, falls outside the range and comes back
  // as null, which WM_ERASEBKGND takes as no background.
  auto v = reinterpret_cast<std::uintptr_t>(brush);
  if (v >= 1 && v <= static_cast<std::uintptr_t>(COLOR_INFOBK) + 1) {
    return GetSysColorBrush(static_cast<Integer>(v - 1));
  }
  return brush;
}

LRESULT CalcSize(const Window& w, LPARAM lParam) {
  if (lParam == 0) return 0;
  // With wParam TRUE lParam is NCCALCSIZE_PARAMS, whose first member is the rectangle.
  auto* r = reinterpret_cast<TRect*>(lParam);
  // The same width decides here how much room the frame gets and in PaintFrame whether one is
  // drawn, so both must keep using DefaultFrameWidth.
  Integer f = DefaultFrameWidth(w);
  if (f > 0) {
    *r = TRect{SaturateInteger(std::int64_t{r->Left} + f), SaturateInteger(std::int64_t{r->Top} + f),
               SaturateInteger(std::int64_t{r->Right} - f), SaturateInteger(std::int64_t{r->Bottom} - f)};
    // A window narrower than both frame sides would come out inverted. With a frame of 3, Left 10
    // and Right 14 become 13 and 11, and Right is then raised to 13 for an empty client area.
    if (r->Right < r->Left) r->Right = r->Left;
    if (r->Bottom < r->Top) r->Bottom = r->Top;
  }
  return 0;
}

LRESULT HitTest(const Window& w, LPARAM lParam) {
  // The halves are signed 16-bit values, since screen points may be negative: a low word of 0xFFF6
  // means x = -10.
  auto x = static_cast<Smallint>(LOWORD(static_cast<std::uintptr_t>(lParam)));
  auto y = static_cast<Smallint>(HIWORD(static_cast<std::uintptr_t>(lParam)));
  TPoint p{x, y};
  TPoint windowOrigin = WindowScreenOrigin(w);
  TRect window = MoveRect(TRect{0, 0, w.rect.Width(), w.rect.Height()}, windowOrigin);
  TPoint clientOrigin = ClientScreenOrigin(w);
  TRect client = MoveRect(TRect{0, 0, w.client.Width(), w.client.Height()}, clientOrigin);
  // The client area lies inside the window rectangle, so it must be tested first or HTBORDER would
  // hide it.
  if (PtInRect(&client, p)) return HTCLIENT;
  if (PtInRect(&window, p)) return HTBORDER;
  return HTNOWHERE;
}

void PaintFrame(HWND hwnd, const Window& w) {
  Integer f = DefaultFrameWidth(w);
  if (f == 0) return;
  TRect r{0, 0, w.rect.Width(), w.rect.Height()};
  bool border = (w.style & WS_CAPTION) == WS_BORDER;
  bool clientEdge = (w.exStyle & WS_EX_CLIENTEDGE) != 0;
  HDC dc = GetWindowDC(hwnd);
  if (dc == nullptr) return;
  if (border) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    // The sunken edge goes inside the one-pixel border, which adds up to the width of 3 that
    // DefaultFrameWidth reports for both styles.
    r = TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  }
  if (clientEdge) DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT);
  ReleaseDC(hwnd, dc);
}

LRESULT CopyText(const Window& w, WPARAM size, LPARAM lParam) {
  auto* buffer = reinterpret_cast<char*>(lParam);
  // A size of 0 must stop here, because size - 1 is unsigned and would wrap to a huge count.
  if (buffer == nullptr || size == 0) return 0;
  // One byte is kept for the terminator: "Hello" with size 4 is stored as "Hel" and returns 3.
  std::size_t n = std::min<std::size_t>(w.text.size(), size - 1);
  std::memcpy(buffer, w.text.data(), n);
  buffer[n] = '\0';
  return static_cast<LRESULT>(n);
}

}  // namespace
}  // namespace vcl::win32::wm

namespace vcl {

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = LookUp(hwnd);
  if (w == nullptr) return 0;
  switch (msg) {
    case WM_NCCREATE: {
      auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      if (cs != nullptr && cs->lpszName != nullptr) w->text = cs->lpszName;
      return TRUE;
    }
    case WM_NCCALCSIZE:
      return wm::CalcSize(*w, lParam);
    case WM_NCHITTEST:
      return wm::HitTest(*w, lParam);
    case WM_NCPAINT:
      wm::PaintFrame(hwnd, *w);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // BeginPaint clears the update region and sends WM_ERASEBKGND, so a window that paints
      // nothing itself still gets its background and stops being asked.
      if (BeginPaint(hwnd, &ps) != nullptr) EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: {
      HBRUSH brush = w->cls != nullptr ? wm::ResolveBrush(w->cls->background) : nullptr;
      auto dc = reinterpret_cast<HDC>(wParam);
      // Returning 0 tells BeginPaint that nothing was erased, and it then reports fErase as TRUE
      // to the painter.
      if (brush == nullptr || dc == nullptr) return 0;
      TRect r{0, 0, w->client.Width(), w->client.Height()};
      FillRect(dc, &r, brush);
      return 1;
    }
    case WM_CLOSE:
      // The window may be gone after this call, so w must not be used again.
      DestroyWindow(hwnd);
      return 0;
    case WM_SETTEXT: {
      auto* text = reinterpret_cast<const char*>(lParam);
      w->text = text != nullptr ? text : "";
      // A shown window's title on the display follows (a designer's mark while modified).
      if (wm::IsTopLevel(*w) && IsWindowVisible(hwnd)) win32::CurrentBackend().TitleChanged(hwnd);
      return TRUE;
    }
    case WM_GETTEXT:
      return wm::CopyText(*w, wParam, lParam);
    case WM_GETTEXTLENGTH:
      // The length leaves out the terminator; a WM_GETTEXT buffer needs one byte more.
      return static_cast<LRESULT>(w->text.size());
    case WM_MOUSEACTIVATE:
      return 1;  // MA_ACTIVATE
    default:
      return 0;
  }
}

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return proc != nullptr ? proc(hwnd, msg, wParam, lParam) : 0;
}

}  // namespace vcl
