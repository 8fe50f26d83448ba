// Mouse input: pointer events from the backends and tests, their routing (capture, then the
// WM_NCHITTEST chain down the window tree), the cursor position and mouse capture.

#include <cstdint>
#include <vector>

#include "platform/Platform.h"
#include "vcl/Messages.h"
#include "windowing/WindowTable.h"

namespace vcl::win32::wm {
namespace {

// Where the cursor is said to be while it is over none of our windows.
constexpr TPoint kOffScreen{-32000, -32000};

TPoint cursor = kOffScreen;
WPARAM buttonsHeld = 0;
HWND captureWindow = nullptr;

LPARAM PackPoint(TPoint p) { return MAKELPARAM(static_cast<WORD>(p.X), static_cast<WORD>(p.Y)); }

TRect ScreenRect(const Window& w, bool client) {
  const TRect& r = client ? w.client : w.rect;
  TPoint origin = client ? ClientScreenOrigin(w) : WindowScreenOrigin(w);
  return MoveRect(TRect{0, 0, r.Width(), r.Height()}, origin);
}

// The window under `screen` inside `hwnd`, deepest first; nullptr when `hwnd` and everything
// in it pass the point on (HTTRANSPARENT) or do not contain it. A disabled window ends the
// search: it and its children take no input, and the caller drops the event.
HWND HitWindow(HWND hwnd, TPoint screen, LRESULT* hit) {
  const Window* w = LookUp(hwnd);
  if (w == nullptr || !HasStyle(*w, WS_VISIBLE)) return nullptr;
  const TRect frame = ScreenRect(*w, false), client = ScreenRect(*w, true);
  if (!PtInRect(&frame, screen)) return nullptr;
  if (HasStyle(*w, WS_DISABLED)) {
    *hit = HTERROR;
    return hwnd;
  }
  if (PtInRect(&client, screen)) {
    std::vector<HWND> children = ShownChildren(*w);  // procedures may change the tree meanwhile
    for (HWND child : children) {
      if (HWND found = HitWindow(child, screen, hit)) return found;
    }
  }
  if (LookUp(hwnd) == nullptr) return nullptr;
  LRESULT answer = SendMessageA(hwnd, WM_NCHITTEST, 0, PackPoint(screen));
  if (LookUp(hwnd) == nullptr || answer == HTTRANSPARENT) return nullptr;
  *hit = answer;
  return hwnd;
}

UINT ButtonMessage(int button, bool down) {
  switch (button) {
    case 0:
      return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case 1:
      return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case 2:
      return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    default:
      return 0;
  }
}

WPARAM ButtonBit(int button) {
  switch (button) {
    case 0:
      return MK_LBUTTON;
    case 1:
      return MK_RBUTTON;
    case 2:
      return MK_MBUTTON;
    default:
      return 0;
  }
}

// WM_NCMOUSEMOVE, WM_NCLBUTTONDOWN, WM_NCLBUTTONUP at the menu bar, with the screen point.
bool NonClientMessage(const PointerEvent& ev, HWND target, MSG* out) {
  UINT message = 0;
  if (ev.message == WM_MOUSEMOVE) message = WM_NCMOUSEMOVE;
  if (ev.message == WM_LBUTTONDOWN) message = WM_NCLBUTTONDOWN;
  if (ev.message == WM_LBUTTONUP) message = WM_NCLBUTTONUP;
  if (message == 0) return false;
  out->hwnd = target;
  out->message = message;
  out->wParam = static_cast<WPARAM>(HTMENU);
  out->lParam = PackPoint(ev.screen);
  return true;
}

}  // namespace

bool RoutePointerEvent(const PointerEvent& ev, MSG* out) {
  if (ev.message == WM_MOUSELEAVE) {
    if (LookUp(ev.topLevel) == nullptr) return false;
    out->hwnd = ev.topLevel;
    out->message = WM_MOUSELEAVE;
    out->wParam = 0;
    out->lParam = 0;
    return true;
  }
  HWND target = GetCapture();
  if (target == nullptr) {
    LRESULT hit = HTNOWHERE;
    target = HitWindow(ev.topLevel, ev.screen, &hit);
    // A window's menu bar gets the non-client mouse messages; the frame and other non-client
    // answers none, disabled windows none.
    if (target != nullptr && hit == HTMENU) return NonClientMessage(ev, target, out);
    if (target == nullptr || hit != HTCLIENT) return false;
  }
  const Window* w = LookUp(target);
  if (w == nullptr) return false;
  TPoint client = SubPoints(ev.screen, ClientScreenOrigin(*w));
  out->hwnd = target;
  out->message = ev.message;
  out->wParam = ev.keys;
  out->lParam = PackPoint(client);
  return true;
}

TPoint CurrentCursorPos() { return cursor; }

void ForgetCapture(HWND hwnd) {
  if (captureWindow == hwnd) captureWindow = nullptr;
}

}  // namespace vcl::win32::wm

namespace vcl::win32 {

using namespace wm;

void InjectPointer(HWND topLevel, PointerKind kind, int button, TPoint clientPos) {
  const Window* w = LookUp(topLevel);
  if (w == nullptr || w->desktop) return;
  PointerEvent ev;
  ev.topLevel = TopLevelWindow(*w)->handle;
  ev.screen = AddPoints(ClientScreenOrigin(*w), clientPos);
  switch (kind) {
    case PointerKind::Move:
      ev.message = WM_MOUSEMOVE;
      break;
    case PointerKind::Down:
    case PointerKind::Up:
      ev.message = ButtonMessage(button, kind == PointerKind::Down);
      if (ev.message == 0) return;
      if (kind == PointerKind::Down) {
        buttonsHeld |= ButtonBit(button);
      } else {
        buttonsHeld &= ~ButtonBit(button);
      }
      break;
    case PointerKind::Leave:
      ev.message = WM_MOUSELEAVE;
      ev.screen = kOffScreen;
      break;
  }
  cursor = ev.screen;
  ev.keys = buttonsHeld;
  PostPointerEvent(ev);
}

}  // namespace vcl::win32

namespace vcl {

HWND WindowFromPoint(TPoint screenPt) {
  std::vector<HWND> tops = wm::TopLevelOrder();
  for (HWND top : tops) {
    LRESULT hit = HTNOWHERE;
    if (HWND found = wm::HitWindow(top, screenPt, &hit)) return found;
  }
  return nullptr;
}

HWND ChildWindowFromPoint(HWND parent, TPoint clientPt) {
  const Window* w = LookUp(parent);
  if (w == nullptr) return nullptr;
  const TRect area{0, 0, w->client.Width(), w->client.Height()};
  if (!PtInRect(&area, clientPt)) return nullptr;
  for (HWND h : w->children) {
    const Window* c = LookUp(h);
    if (c != nullptr && PtInRect(&c->rect, clientPt)) return h;
  }
  return parent;
}

HWND GetCapture() {
  if (LookUp(wm::captureWindow) == nullptr) wm::captureWindow = nullptr;
  return wm::captureWindow;
}

HWND SetCapture(HWND hwnd) {
  HWND old = GetCapture();
  if (hwnd == nullptr) {
    ReleaseCapture();
    return old;
  }
  const Window* w = LookUp(hwnd);
  if (w == nullptr || w->desktop) return nullptr;
  if (hwnd == old) return old;
  wm::captureWindow = hwnd;
  if (old != nullptr) SendMessageA(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return old;
}

BOOL ReleaseCapture() {
  HWND old = GetCapture();
  wm::captureWindow = nullptr;
  if (old != nullptr) SendMessageA(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

BOOL GetCursorPos(TPoint* pt) {
  if (pt == nullptr) return FALSE;
  *pt = wm::cursor;
  return TRUE;
}

}  // namespace vcl
