// Moving, sizing, stacking, showing and hiding windows. Each change records what every
// affected window owned on the surface before (Exposure) and invalidates what it newly shows.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/Platform.h"
#include "vcl/Messages.h"
#include "windowing/WindowTable.h"

namespace vcl::win32::wm {
namespace {

const HWND kTopMost = reinterpret_cast<HWND>(std::intptr_t{-1});
const HWND kNoTopMost = reinterpret_cast<HWND>(std::intptr_t{-2});

LPARAM PackPoint(TPoint p) { return MAKELPARAM(static_cast<WORD>(p.X), static_cast<WORD>(p.Y)); }

// The root whose subtree a change of `w` can affect, and `area` (in w's parent client
// coordinates, or the window's own for a top-level window) in that root's surface coordinates.
HWND ScopeRoot(const Window& w) { return IsTopLevel(w) ? w.handle : w.parent; }

TRect DamageInSurface(const Window& w, const TRect& area) {
  if (IsTopLevel(w)) return MoveRect(area, -std::int64_t{area.Left}, -std::int64_t{area.Top});
  const Window* p = LookUp(w.parent);
  return p != nullptr ? MoveRect(area, ClientSurfaceOrigin(*p)) : TRect{};
}

// A sibling is told by its record (same parent, both child or both top-level), not by a search
// of the list: every live window other than the desktop is in its parent's list.
bool ValidInsertAfter(const Window& w, HWND after) {
  if (after == HWND_TOP || after == HWND_BOTTOM || after == kTopMost || after == kNoTopMost) return true;
  const Window* a = LookUp(after);
  return a != nullptr && !a->desktop && a->parent == w.parent && SiblingList(w) != nullptr;
}

// Moves `w` to `to` (a position in the list without `w`); returns whether the order changed.
bool MoveInList(std::vector<HWND>& siblings, std::vector<HWND>::iterator from, std::size_t to) {
  const auto at = static_cast<std::size_t>(from - siblings.begin());
  if (at == to) return false;
  if (at < to) {
    std::rotate(from, from + 1, siblings.begin() + static_cast<std::ptrdiff_t>(to) + 1);
  } else {
    std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(to), from, from + 1);
  }
  return true;
}

// Returns whether the order changed. A window already in its place costs nothing: new windows
// start on top and are restacked to the top right after.
bool Restack(const Window& w, HWND after) {
  std::vector<HWND>* siblings = SiblingList(w);
  if (siblings == nullptr || after == w.handle || siblings->empty()) return false;
  const bool toTop = after == HWND_TOP || after == kTopMost || after == kNoTopMost;
  if (toTop && siblings->front() == w.handle) return false;
  if (after == HWND_BOTTOM && siblings->back() == w.handle) return false;
  auto self = std::find(siblings->begin(), siblings->end(), w.handle);
  if (self == siblings->end()) return false;
  if (toTop) return MoveInList(*siblings, self, 0);
  if (after == HWND_BOTTOM) return MoveInList(*siblings, self, siblings->size() - 1);
  auto it = std::find(siblings->begin(), siblings->end(), after);
  if (it == siblings->end()) return MoveInList(*siblings, self, 0);
  // The place just below `after` once `w` is out of the list.
  auto index = static_cast<std::size_t>(it - siblings->begin());
  if (self < it) --index;
  return MoveInList(*siblings, self, index + 1);
}

TRect SizedRect(TPoint corner, Integer cx, Integer cy) {
  return TRect{corner.X, corner.Y, SaturateInteger(std::int64_t{corner.X} + std::max(cx, 0)),
               SaturateInteger(std::int64_t{corner.Y} + std::max(cy, 0))};
}

// Whether the window would be on the screen with WS_VISIBLE: a top-level window, or a child of
// a shown window. Changes below a hidden window touch no surface, no DC and no clip cache
// (each is looked at only once the window shows, which bumps the tree generation), so they
// record no exposure and leave the generation alone.
bool ParentShown(const Window& w) {
  if (IsTopLevel(w)) return true;
  const Window* p = LookUp(w.parent);
  return p != nullptr && ShownOnScreen(*p);
}

}  // namespace

void SetShown(HWND hwnd, bool shown) {
  Window* w = LookUp(hwnd);
  if (w == nullptr || w->desktop || HasStyle(*w, WS_VISIBLE) == shown) return;
  std::optional<Exposure> exposure;
  if (ParentShown(*w)) exposure.emplace(ScopeRoot(*w), DamageInSurface(*w, w->rect));
  if (shown) {
    w->style |= WS_VISIBLE;
  } else {
    w->style &= ~WS_VISIBLE;
    w->update.Clear();
    w->ncPending = false;
  }
  if (exposure) exposure->Commit();
  if (IsTopLevel(*w)) CurrentBackend().Shown(hwnd, shown);
}

}  // namespace vcl::win32::wm

namespace vcl {

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, Integer x, Integer y, Integer cx, Integer cy, UINT flags) {
  Window* w = LookUp(hwnd);
  if (w == nullptr || w->desktop) return FALSE;
  bool restack = (flags & SWP_NOZORDER) == 0;
  if (restack && !wm::ValidInsertAfter(*w, insertAfter)) return FALSE;

  const TRect oldRect = w->rect;
  const TRect oldClient = w->client;
  TPoint corner = (flags & SWP_NOMOVE) ? TPoint{oldRect.Left, oldRect.Top} : TPoint{x, y};
  TRect newRect = (flags & SWP_NOSIZE) ? wm::SizedRect(corner, oldRect.Width(), oldRect.Height())
                                       : wm::SizedRect(corner, cx, cy);
  bool visible = wm::HasStyle(*w, WS_VISIBLE);
  bool show = (flags & SWP_SHOWWINDOW) != 0 && !visible;
  bool hide = (flags & SWP_HIDEWINDOW) != 0 && visible;
  bool frameChanged = (flags & SWP_FRAMECHANGED) != 0;
  bool moved = newRect.Left != oldRect.Left || newRect.Top != oldRect.Top;
  bool widthChanged = newRect.Width() != oldRect.Width();
  bool heightChanged = newRect.Height() != oldRect.Height();

  // A window hidden before and after the change shows nothing and clips nothing.
  const bool onScreen = wm::ShownOnScreen(*w) || (show && wm::ParentShown(*w));
  std::optional<wm::Exposure> exposure;
  if ((flags & SWP_NOREDRAW) == 0 && onScreen) {
    // A top-level window's surface moves with it: only its size matters there.
    TRect area = wm::IsTopLevel(*w)
                     ? wm::UnionRects(wm::DamageInSurface(*w, oldRect), wm::DamageInSurface(*w, newRect))
                     : wm::DamageInSurface(*w, wm::UnionRects(oldRect, newRect));
    exposure.emplace(wm::ScopeRoot(*w), area);
  }

  bool restacked = restack && wm::Restack(*w, insertAfter);
  w->rect = newRect;
  w->client =
      MoveRect(oldClient, std::int64_t{newRect.Left} - oldRect.Left, std::int64_t{newRect.Top} - oldRect.Top);
  // Kept places must not outlive the old rectangle while WM_NCCALCSIZE runs.
  if (onScreen && (moved || widthChanged || heightChanged || restacked)) wm::TreeChanged();
  if (widthChanged || heightChanged || frameChanged) {
    if (!wm::RecalcClientRect(hwnd, oldRect, oldClient)) return FALSE;
    w = LookUp(hwnd);
  }
  if (wm::IsTopLevel(*w) && (widthChanged || heightChanged)) {
    wm::ResizeSurface(hwnd);
    w = LookUp(hwnd);
    if (w == nullptr) return FALSE;
  }
  if (show) w->style |= WS_VISIBLE;
  if (hide) {
    w->style &= ~WS_VISIBLE;
    w->update.Clear();
    w->ncPending = false;
  }
  const bool changed = moved || widthChanged || heightChanged || frameChanged || restacked || show || hide;
  if (exposure) exposure->Commit();
  // Also without redraw: DCs must see the new place and stacking.
  if (changed && onScreen) wm::TreeChanged();

  const TRect newClient = w->client;
  bool redraw = (flags & SWP_NOREDRAW) == 0;
  UINT classStyle = w->cls != nullptr ? w->cls->style : 0;
  if (redraw &&
      ((widthChanged && (classStyle & CS_HREDRAW)) || (heightChanged && (classStyle & CS_VREDRAW)))) {
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
  } else if (redraw && frameChanged && wm::ShownOnScreen(*w)) {
    w->ncPending = true;
    wm::MarkPaintPending();
  }
  if ((show || hide) && wm::IsTopLevel(*w)) win32::CurrentBackend().Shown(hwnd, show);

  if (!changed) return TRUE;
  WINDOWPOS pos;
  pos.hwnd = hwnd;
  pos.hwndInsertAfter = insertAfter;
  pos.x = newRect.Left;
  pos.y = newRect.Top;
  pos.cx = newRect.Width();
  pos.cy = newRect.Height();
  pos.flags = flags;
  SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  if (newClient.Width() != oldClient.Width() || newClient.Height() != oldClient.Height()) {
    SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED,
                 MAKELPARAM(static_cast<WORD>(newClient.Width()), static_cast<WORD>(newClient.Height())));
  }
  if (newClient.Left != oldClient.Left || newClient.Top != oldClient.Top) {
    SendMessageA(hwnd, WM_MOVE, 0, wm::PackPoint({newClient.Left, newClient.Top}));
  }
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, Integer x, Integer y, Integer width, Integer height, BOOL repaint) {
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW);
  return SetWindowPos(hwnd, nullptr, x, y, width, height, flags);
}

BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

BOOL ShowWindow(HWND hwnd, Integer cmd) {
  Window* w = LookUp(hwnd);
  if (w == nullptr || w->desktop) return FALSE;
  bool was = wm::HasStyle(*w, WS_VISIBLE);
  bool want = cmd != SW_HIDE;
  if (was == want) return was ? TRUE : FALSE;
  SendMessageA(hwnd, WM_SHOWWINDOW, want ? TRUE : FALSE, 0);
  wm::SetShown(hwnd, want);
  w = LookUp(hwnd);
  if (w != nullptr && want && wm::IsTopLevel(*w) && cmd != SW_SHOWNOACTIVATE) SetActiveWindow(hwnd);
  return was ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
  const Window* w = LookUp(hwnd);
  return w != nullptr && wm::ShownOnScreen(*w) ? TRUE : FALSE;
}

}  // namespace vcl
