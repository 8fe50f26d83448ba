// The window tree: parents, z-order queries, reparenting, and the per-window attributes
// (styles, user data, enabled state, text).

#include <algorithm>
#include <cstdint>

#include "platform/Platform.h"
#include "vcl/Messages.h"
#include "windowing/WindowTable.h"

namespace vcl::win32::wm {
namespace {

// Answers questions about window relations and changes a window's parent or attributes, working on
// the records that LookUp finds for a handle. Parent links serve the upward walks, while the
// sibling lists, topmost first, give the z-order. SetParent relinks the tree and has to hide,
// unlink, relink and show in that order. Styles and user data are written straight to the record,
// but text travels as messages, so the window procedure decides what is stored and returned.
constexpr Integer kWndProcIndex = -4;  // GWLP_WNDPROC
constexpr UINT kOwnerCmd = 4;          // GW_OWNER

// Climbs parent links only, so owners do not count. SetParent keeps the climb finite by refusing
// links that would form a cycle.
bool IsDescendantOrSelf(HWND ancestor, HWND hwnd) {
  const Window* w = LookUp(hwnd);
  while (w != nullptr) {
    if (w->handle == ancestor) return true;
    w = w->parent != nullptr ? LookUp(w->parent) : nullptr;
  }
  return false;
}

}  // namespace
}  // namespace vcl::win32::wm

namespace vcl {

BOOL IsChild(HWND parent, HWND hwnd) {
  const Window* w = LookUp(hwnd);
  if (w == nullptr || LookUp(parent) == nullptr || w->parent == nullptr) return FALSE;
  // Starting at the parent keeps a window from being its own child. With C inside B inside A,
  // IsChild(A, C) tests B, then A and succeeds, while IsChild(C, C) tests B and A and fails.
  return wm::IsDescendantOrSelf(parent, w->parent) ? TRUE : FALSE;
}

HWND GetParent(HWND hwnd) {
  const Window* w = LookUp(hwnd);
  if (w == nullptr) return nullptr;
  if (w->parent != nullptr) return w->parent;
  return (w->style & WS_POPUP) ? w->owner : nullptr;
}

HWND SetParent(HWND hwnd, HWND newParent) {
  Window* w = LookUp(hwnd);
  if (w == nullptr || w->desktop || w->destroying) return nullptr;
  if (newParent != nullptr) {
    Window* p = LookUp(newParent);
    if (p == nullptr || p->destroying) return nullptr;
    if (p->desktop) newParent = nullptr;
  }
  // A window cannot become a child of itself or of its own descendant.
  if (newParent != nullptr && wm::IsDescendantOrSelf(hwnd, newParent)) return nullptr;
  HWND oldParent = w->parent;
  // The desktop stands in for a missing parent, since a null result means failure.
  HWND result = oldParent != nullptr ? oldParent : GetDesktopWindow();
  if (oldParent == newParent) return result;

  // Off the old parent's surface, relinked on top of the new parent's children, then back on.
  bool shown = wm::HasStyle(*w, WS_VISIBLE);
  // Hidden while the parent link is still the old one, because SetShown takes the area to expose
  // from it.
  wm::SetShown(hwnd, false);
  w = LookUp(hwnd);
  if (w == nullptr) return nullptr;
  bool wasTopLevel = wm::IsTopLevel(*w);
  // Must run before the parent changes, as SiblingList picks the list from w->parent.
  if (std::vector<HWND>* siblings = wm::SiblingList(*w)) std::erase(*siblings, hwnd);
  if (wasTopLevel) wm::ReleaseSurface(hwnd);
  w->parent = newParent;
  w->owner = nullptr;
  wm::TreeChanged();
  std::vector<HWND>* siblings = wm::SiblingList(*w);
  siblings->insert(siblings->begin(), hwnd);
  // ResizeSurface ignores child windows, so this waits for the new parent link. The rectangle
  // keeps its numbers: a child at (10, 10) becomes a top-level window at screen (10, 10).
  if (newParent == nullptr) wm::ResizeSurface(hwnd);
  if (shown) wm::SetShown(hwnd, true);
  return result;
}

HWND GetWindow(HWND hwnd, UINT cmd) {
  const Window* w = LookUp(hwnd);
  if (w == nullptr) return nullptr;
  if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (cmd == wm::kOwnerCmd) return w->parent == nullptr ? w->owner : nullptr;
  const std::vector<HWND>* siblings = wm::SiblingList(*w);
  if (siblings == nullptr || siblings->empty()) return nullptr;
  auto it = std::find(siblings->begin(), siblings->end(), hwnd);
  switch (cmd) {
    case GW_HWNDFIRST:
      return siblings->front();
    case GW_HWNDLAST:
      return siblings->back();
    // Lists run from top to bottom: with A, B, C the next of B is C below it and the previous is
    // A.
    case GW_HWNDNEXT:
      return (it == siblings->end() || it + 1 == siblings->end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV:
      return (it == siblings->end() || it == siblings->begin()) ? nullptr : *(it - 1);
    default:
      return nullptr;
  }
}

std::intptr_t GetWindowLongPtrA(HWND hwnd, Integer index) {
  const Window* w = LookUp(hwnd);
  if (w == nullptr) return 0;
  switch (index) {
    case GWL_STYLE:
      return static_cast<std::intptr_t>(w->style);
    case GWL_EXSTYLE:
      return static_cast<std::intptr_t>(w->exStyle);
    case GWLP_USERDATA:
      return w->userData;
    case wm::kWndProcIndex:
      return reinterpret_cast<std::intptr_t>(w->proc);
    default:
      return 0;
  }
}

std::intptr_t SetWindowLongPtrA(HWND hwnd, Integer index, std::intptr_t value) {
  Window* w = LookUp(hwnd);
  if (w == nullptr) return 0;
  std::intptr_t old = GetWindowLongPtrA(hwnd, index);
  switch (index) {
    case GWL_STYLE:
      // Like the classic call: the bits change, nothing is moved or repainted.
      w->style = static_cast<DWORD>(value);
      wm::TreeChanged();  // WS_CLIPCHILDREN and visibility bits change where DCs draw
      break;
    case GWL_EXSTYLE:
      w->exStyle = static_cast<DWORD>(value);
      break;
    case GWLP_USERDATA:
      w->userData = value;
      break;
    case wm::kWndProcIndex:
      if (value == 0) return 0;
      w->proc = reinterpret_cast<WNDPROC>(value);
      break;
    default:
      return 0;
  }
  return old;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = LookUp(hwnd);
  if (w == nullptr) return FALSE;
  bool wasDisabled = wm::HasStyle(*w, WS_DISABLED);
  if (wasDisabled == !enable) return wasDisabled ? TRUE : FALSE;
  if (enable) {
    w->style &= ~WS_DISABLED;
  } else {
    w->style |= WS_DISABLED;
  }
  // The style is already updated, so a WM_ENABLE handler sees the new state. `w` is not used
  // afterwards because the handler may destroy the window.
  SendMessageA(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
  const Window* w = LookUp(hwnd);
  return w != nullptr && !wm::HasStyle(*w, WS_DISABLED) ? TRUE : FALSE;
}

BOOL SetWindowTextA(HWND hwnd, const char* text) {
  if (LookUp(hwnd) == nullptr) return FALSE;
  return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0 ? TRUE : FALSE;
}

Integer GetWindowTextA(HWND hwnd, char* buffer, Integer size) {
  if (LookUp(hwnd) == nullptr || buffer == nullptr || size <= 0) return 0;
  // Leaves an empty string if the window procedure writes nothing.
  buffer[0] = '\0';
  LRESULT n = SendMessageA(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer));
  // The count is whatever the window procedure replied, so it is bounded: with size 10, a reply of
  // 50 becomes 9 and -1 becomes 0.
  return static_cast<Integer>(std::clamp<LRESULT>(n, 0, size - 1));
}

}  // namespace vcl
