// Creating and destroying windows, with the classic message sequences.

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/Platform.h"
#include "vcl/Messages.h"
#include "windowing/WindowTable.h"

namespace vcl::win32::wm {
namespace {

LPARAM PackPoint(TPoint p) { return MAKELPARAM(static_cast<WORD>(p.X), static_cast<WORD>(p.Y)); }

// Unlinks a window whose messages have all been sent and frees its record.
void Unlink(HWND hwnd) {
  Window* w = LookUp(hwnd);
  if (w == nullptr) return;
  if (std::vector<HWND>* siblings = SiblingList(*w)) EraseOnce(*siblings, hwnd);
  TreeChanged();
  ReleaseSurface(hwnd);
  DropPostedMessages(hwnd);
  RemoveWindow(hwnd);
}

// Destroys `hwnd` after its children, deepest first.
void DestroyTree(HWND hwnd) {
  Window* w = LookUp(hwnd);
  if (w == nullptr || w->destroying) return;
  w->destroying = true;
  // A child's WM_DESTROY may destroy or create siblings: take the first child each round.
  for (;;) {
    w = LookUp(hwnd);
    if (w == nullptr) return;
    if (w->children.empty()) break;
    HWND child = w->children.front();
    Window* c = LookUp(child);
    if (c == nullptr || c->destroying) {
      EraseOnce(w->children, child);
      continue;
    }
    DestroyTree(child);
    w = LookUp(hwnd);
    if (w != nullptr) EraseOnce(w->children, child);
  }
  ForgetFocus(hwnd);
  ForgetCapture(hwnd);
  SendMessageA(hwnd, WM_DESTROY, 0, 0);
  SendMessageA(hwnd, WM_NCDESTROY, 0, 0);
  Unlink(hwnd);
}

}  // namespace
}  // namespace vcl::win32::wm

namespace vcl {

HWND CreateWindowExA(DWORD exStyle, const char* className, const char* windowName, DWORD style, Integer x,
                     Integer y, Integer width, Integer height, HWND parent, HMENU menu, HINSTANCE instance,
                     void* param) {
  const wm::WindowClass* cls = wm::FindClass(className);
  if (cls == nullptr) return nullptr;
  Window* p = nullptr;
  if (parent != nullptr) {
    p = LookUp(parent);
    if (p == nullptr || p->destroying) return nullptr;
    if (p->desktop) p = nullptr;  // a child of the desktop is a top-level window
  }
  bool child = (style & WS_CHILD) != 0;
  if (child && p == nullptr) return nullptr;  // a child window needs a parent

  auto w = std::make_unique<Window>();
  w->cls = cls;
  w->proc = cls->proc;
  w->style = style & ~WS_VISIBLE;
  w->exStyle = exStyle;
  w->parent = child ? parent : nullptr;
  w->owner = (!child && p != nullptr) ? parent : nullptr;
  std::int64_t right = std::int64_t{x} + std::max(width, 0);
  std::int64_t bottom = std::int64_t{y} + std::max(height, 0);
  w->rect = TRect{x, y, SaturateInteger(right), SaturateInteger(bottom)};
  w->client = w->rect;
  HWND hwnd = wm::AddWindow(std::move(w));
  if (hwnd == nullptr) return nullptr;
  Window* self = LookUp(hwnd);
  // New windows start at the top of their siblings.
  std::vector<HWND>* siblings = wm::SiblingList(*self);
  siblings->insert(siblings->begin(), hwnd);
  if (!child) wm::ResizeSurface(hwnd);

  CREATESTRUCTA cs;
  cs.lpCreateParams = param;
  cs.hwndParent = parent;
  cs.x = x;
  cs.y = y;
  cs.cx = width;
  cs.cy = height;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = windowName;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;
  if (SendMessageA(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) == 0) {
    if (IsWindow(hwnd)) {
      SendMessageA(hwnd, WM_NCDESTROY, 0, 0);
      wm::Unlink(hwnd);
    }
    return nullptr;
  }
  self = LookUp(hwnd);
  if (self == nullptr) return nullptr;
  TRect rect = self->rect;
  if (!wm::RecalcClientRect(hwnd, rect, rect)) return nullptr;
  if (SendMessageA(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  self = LookUp(hwnd);
  if (self == nullptr) return nullptr;
  TRect client = self->client;
  SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED,
               MAKELPARAM(static_cast<WORD>(client.Width()), static_cast<WORD>(client.Height())));
  SendMessageA(hwnd, WM_MOVE, 0, wm::PackPoint({client.Left, client.Top}));
  if (!IsWindow(hwnd)) return nullptr;
  if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  return IsWindow(hwnd) ? hwnd : nullptr;
}

BOOL DestroyWindow(HWND hwnd) {
  Window* w = LookUp(hwnd);
  if (w == nullptr || w->desktop) return FALSE;
  if (w->destroying) return TRUE;
  // Hidden first, so the parent and siblings repaint what the window covered.
  wm::SetShown(hwnd, false);
  wm::DestroyTree(hwnd);
  return TRUE;
}

}  // namespace vcl
