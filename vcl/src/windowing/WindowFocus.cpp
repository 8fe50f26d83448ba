// Keyboard focus and the active top-level window.

#include "platform/Platform.h"
#include "vcl/Messages.h"
#include "windowing/WindowTable.h"

namespace vcl::win32::wm {
namespace {

constexpr WPARAM kInactive = 0;  // WA_INACTIVE
constexpr WPARAM kActive = 1;    // WA_ACTIVE

HWND focusWindow = nullptr;
HWND activeWindow = nullptr;

}  // namespace

void ForgetFocus(HWND hwnd) {
  if (focusWindow == hwnd) focusWindow = nullptr;
  if (activeWindow == hwnd) activeWindow = nullptr;
}

}  // namespace vcl::win32::wm

namespace vcl {

HWND GetFocus() {
  if (LookUp(wm::focusWindow) == nullptr) wm::focusWindow = nullptr;
  return wm::focusWindow;
}

HWND SetFocus(HWND hwnd) {
  HWND old = GetFocus();
  if (hwnd != nullptr) {
    const Window* w = LookUp(hwnd);
    if (w == nullptr || w->desktop) return nullptr;
    if (hwnd == old) return old;
    HWND top = win32::TopLevelOf(hwnd);
    if (top != GetActiveWindow()) SetActiveWindow(top);
    if (LookUp(hwnd) == nullptr) return nullptr;
  } else if (old == nullptr) {
    return nullptr;
  }
  // The focus has moved when WM_KILLFOCUS arrives: a handler that asks GetFocus (a control
  // redrawing its focus look) sees that it lost it.
  wm::focusWindow = hwnd;
  if (old != nullptr) SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  // The old window's handler may have moved the focus itself or destroyed the new window.
  if (hwnd == nullptr || GetFocus() != hwnd) return old;
  SendMessageA(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  return old;
}

HWND GetActiveWindow() {
  if (LookUp(wm::activeWindow) == nullptr) wm::activeWindow = nullptr;
  return wm::activeWindow;
}

HWND SetActiveWindow(HWND hwnd) {
  HWND old = GetActiveWindow();
  if (hwnd != nullptr) {
    const Window* w = LookUp(hwnd);
    if (w == nullptr || w->desktop) return nullptr;
    hwnd = win32::TopLevelOf(hwnd);
  }
  if (hwnd == old) return old;
  wm::activeWindow = hwnd;
  if (old != nullptr) {
    SendMessageA(old, WM_ACTIVATE, wm::kInactive, reinterpret_cast<LPARAM>(hwnd));
  }
  if (hwnd != nullptr && LookUp(hwnd) != nullptr && wm::activeWindow == hwnd) {
    SendMessageA(hwnd, WM_ACTIVATE, wm::kActive, reinterpret_cast<LPARAM>(old));
    if (wm::activeWindow == hwnd && IsWindowVisible(hwnd)) win32::CurrentBackend().Activated(hwnd);
  }
  return old;
}

}  // namespace vcl
