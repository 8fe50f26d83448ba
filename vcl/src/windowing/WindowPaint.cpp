// Update regions and painting: invalidation, validation, the order in which windows are
// painted, and BeginPaint/EndPaint.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "gdi/GdiWindowDc.h"
#include "vcl/Messages.h"
#include "windowing/WindowTable.h"

namespace vcl::win32::wm {
namespace {

// False once a search found nothing to paint; set again by every invalidation, so the idle
// queue does not walk the whole window tree on each PeekMessageA.
bool paintMaybePending = false;

struct PaintDC {
  HDC dc;
  HWND hwnd;
};
// DCs handed out by BeginPaint; EndPaint takes them back even if the window died meanwhile.
std::vector<PaintDC>& PaintDCs() {
  // The list is allocated once and never deleted, so it stays usable while static objects are
  // destroyed at exit.
  static auto* dcs = new std::vector<PaintDC>;
  return *dcs;
}

TRect ClientBounds(const Window& w) { return TRect{0, 0, w.client.Width(), w.client.Height()}; }

// Frame and client area are tracked apart, and either one alone is enough to need painting.
bool NeedsPaint(const Window& w) { return w.ncPending || !w.update.Empty(); }

// The region a RedrawWindow-style call names, in client coordinates.
bool RegionArgument(const Window& w, const TRect* rect, HRGN rgn, Region& out) {
  // A region takes precedence over a rectangle, and with neither the whole client area is meant.
  // Nothing is clipped here; AddUpdate does that.
  if (rgn != nullptr) {
    pixman_region32_t* data = RegionData(rgn);
    if (data == nullptr) return false;
    out = Region(data);
  } else if (rect != nullptr) {
    out = Region(*rect);
  } else {
    out = Region(ClientBounds(w));
  }
  return true;
}

// Removes an area from what waits to be painted. A null region means everything and also drops the
// pending erase; a partial one leaves the erase pending for what remains.
void Validate(HWND hwnd, const Region* clientRegion, bool frame, bool allChildren) {
  Window* w = LookUp(hwnd);
  if (w == nullptr) return;
  if (clientRegion == nullptr) {
    w->update.Clear();
    w->erasePending = false;
  } else {
    w->update.Subtract(*clientRegion);
  }
  if (frame) w->ncPending = false;
  // SendPendingPaint compares this counter before and after WM_PAINT to learn whether the
  // procedure validated anything, so each validation has to change it.
  ++w->paintSerial;
  if (!allChildren) return;
  for (HWND h : w->children) {
    const Window* c = LookUp(h);
    if (c == nullptr) continue;
    if (clientRegion == nullptr) {
      Validate(h, nullptr, frame, true);
      continue;
    }
    Region part = *clientRegion;
    // Moves the area from this window's client coordinates to the child's: with the child's client
    // Left at 10, x = 15 becomes 5.
    part.Translate(-std::int64_t{c->client.Left}, -std::int64_t{c->client.Top});
    Validate(h, &part, frame, true);
  }
}

// Sends what `hwnd` waits for: WM_NCPAINT (whole frame), then WM_PAINT.
void SendPendingPaint(HWND hwnd) {
  Window* w = LookUp(hwnd);
  if (w == nullptr || !ShownOnScreen(*w)) return;
  if (w->ncPending) {
    // Cleared before sending, so a frame invalidated by the handler itself stays pending instead
    // of being lost.
    w->ncPending = false;
    SendMessageA(hwnd, WM_NCPAINT, 1, 0);
    w = LookUp(hwnd);
    if (w == nullptr) return;
  }
  if (w->update.Empty()) return;
  // Comparing the update region would not do: a handler may paint and then invalidate again, and
  // that new request must survive. The counter shows that BeginPaint or a validation ran.
  unsigned serial = w->paintSerial;
  SendMessageA(hwnd, WM_PAINT, 0, 0);
  w = LookUp(hwnd);
  // A procedure that ignores WM_PAINT would otherwise be asked again forever.
  if (w != nullptr && w->paintSerial == serial) Validate(hwnd, nullptr, false, false);
}

void PaintNow(HWND hwnd, bool children) {
  SendPendingPaint(hwnd);
  if (!children) return;
  Window* w = LookUp(hwnd);
  if (w == nullptr || !ShownOnScreen(*w)) return;  // nothing below a hidden window paints
  // Works on a copy, because paint handlers may create, destroy or reorder children during the
  // loop.
  std::vector<HWND> kids = ShownChildren(*w);
  for (HWND h : kids) PaintNow(h, true);
}

std::vector<HWND> RedrawTargets(HWND hwnd) {
  if (hwnd != nullptr) return {hwnd};
  return TopLevelOrder();
}

}  // namespace

// Whoever sets ncPending or adds to an update region must also call this, or NextWindowToPaint may
// return early without looking at the window.
void MarkPaintPending() { paintMaybePending = true; }

// Adds an area to the window and passes it down to the shown children it touches. Hidden windows
// collect nothing, and the area is cut to the client bounds first, so the recursion ends once
// nothing is left.
void AddUpdate(HWND hwnd, const Region& clientRegion, bool erase, bool allChildren) {
  Window* w = LookUp(hwnd);
  if (w == nullptr || w->desktop || !ShownOnScreen(*w)) return;
  Region r = clientRegion;
  r.IntersectRect(ClientBounds(*w));
  if (r.Empty()) return;
  w->update.Union(r);
  if (erase) w->erasePending = true;
  MarkPaintPending();
  // Without WS_CLIPCHILDREN the parent's painting may cover its children, so they must be
  // repainted too. With it they are left alone unless the caller asks for all children.
  if (HasStyle(*w, WS_CLIPCHILDREN) && !allChildren) return;
  // Child rectangles are in this window's client coordinates already.
  for (HWND h : ShownChildren(*w)) {  // sends nothing, so the list stays as it is
    Window* c = LookUp(h);
    if (c == nullptr) continue;
    Region part = r;
    part.IntersectRect(c->rect);
    if (part.Empty()) continue;
    // Splits the child's share into frame and client. Horizontally, for a child at 10 to 50 with
    // client 11 to 49 and an invalid area 0 to 20, the share is 10 to 20: the strip 10 to 11 marks
    // the frame, and 11 to 20 becomes 0 to 9 in the child's coordinates.
    Region frame = part;
    frame.SubtractRect(c->client);
    if (!frame.Empty()) c->ncPending = true;
    part.IntersectRect(c->client);
    part.Translate(-std::int64_t{c->client.Left}, -std::int64_t{c->client.Top});
    AddUpdate(h, part, erase, allChildren);
  }
}

HWND NextWindowToPaint(HWND filter) {
  // A filter checks that one window only, not its children, and leaves the pending flag untouched.
  if (filter != nullptr) {
    const Window* w = LookUp(filter);
    return w != nullptr && ShownOnScreen(*w) && NeedsPaint(*w) ? filter : nullptr;
  }
  if (!paintMaybePending) return nullptr;
  // Filled in reverse so that the first window in order is popped first. The walk visits a parent
  // before its children and finishes its subtree before the next sibling.
  std::vector<HWND> stack(TopLevelOrder().rbegin(), TopLevelOrder().rend());
  while (!stack.empty()) {
    HWND h = stack.back();
    stack.pop_back();
    const Window* w = LookUp(h);
    // Skipping a hidden window also skips everything below it, as its children are never pushed.
    if (w == nullptr || !HasStyle(*w, WS_VISIBLE)) continue;
    if (NeedsPaint(*w)) return h;
    const std::vector<HWND>& shown = ShownChildren(*w);
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) stack.push_back(*it);
  }
  // Reached only after a full walk found nothing; returning a window earlier keeps the flag set
  // for the next search.
  paintMaybePending = false;
  return nullptr;
}

void DispatchPaint(HWND hwnd) { SendPendingPaint(hwnd); }

}  // namespace vcl::win32::wm

namespace vcl {

using wm::Region;

BOOL InvalidateRect(HWND hwnd, const TRect* rect, BOOL erase) {
  UINT flags = RDW_INVALIDATE | (erase ? RDW_ERASE : 0);
  // A null window means every top-level window with frames and children, and the rectangle is
  // ignored.
  if (hwnd == nullptr) return RedrawWindow(nullptr, nullptr, nullptr, flags | RDW_FRAME | RDW_ALLCHILDREN);
  return RedrawWindow(hwnd, rect, nullptr, flags);
}

BOOL InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
  UINT flags = RDW_INVALIDATE | (erase ? RDW_ERASE : 0);
  if (hwnd == nullptr) return RedrawWindow(nullptr, nullptr, nullptr, flags | RDW_FRAME | RDW_ALLCHILDREN);
  return RedrawWindow(hwnd, nullptr, rgn, flags);
}

BOOL ValidateRect(HWND hwnd, const TRect* rect) {
  if (LookUp(hwnd) == nullptr) return FALSE;
  // Without RDW_FRAME and RDW_ALLCHILDREN, a pending frame and the children's update regions stay
  // as they are.
  return RedrawWindow(hwnd, rect, nullptr, RDW_VALIDATE);
}

// Marks first and paints afterwards, so that RDW_UPDATENOW covers what the same call invalidated.
// RDW_INVALIDATE wins over RDW_VALIDATE, and RDW_UPDATENOW over RDW_ERASENOW.
BOOL RedrawWindow(HWND hwnd, const TRect* rect, HRGN rgn, UINT flags) {
  if (hwnd != nullptr && LookUp(hwnd) == nullptr) return FALSE;
  bool allChildren = (flags & RDW_ALLCHILDREN) != 0;
  for (HWND target : wm::RedrawTargets(hwnd)) {
    Window* w = LookUp(target);
    if (w == nullptr) continue;
    Region region;
    if (!wm::RegionArgument(*w, hwnd != nullptr ? rect : nullptr, hwnd != nullptr ? rgn : nullptr, region)) {
      return FALSE;
    }
    bool whole = hwnd == nullptr || (rect == nullptr && rgn == nullptr);
    if (flags & RDW_INVALIDATE) {
      wm::AddUpdate(target, region, (flags & RDW_ERASE) != 0, allChildren);
      // AddUpdate marks only the frames of children, so the target's own frame is marked here,
      // even when its client area is empty.
      if ((flags & RDW_FRAME) && wm::ShownOnScreen(*w)) {
        w->ncPending = true;
        wm::MarkPaintPending();
      }
    } else if (flags & RDW_VALIDATE) {
      wm::Validate(target, whole ? nullptr : &region, (flags & RDW_FRAME) != 0, allChildren);
    }
    if (flags & RDW_UPDATENOW) {
      // Children are painted under the same condition by which AddUpdate passes the area down to
      // them.
      wm::PaintNow(target, allChildren || !wm::HasStyle(*w, WS_CLIPCHILDREN));
    } else if (flags & RDW_ERASENOW) {
      w = LookUp(target);
      if (w != nullptr && w->ncPending && wm::ShownOnScreen(*w)) {
        w->ncPending = false;
        SendMessageA(target, WM_NCPAINT, 1, 0);
      }
    }
  }
  return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
  if (LookUp(hwnd) == nullptr) return FALSE;
  // Paints this window only; children keep their pending updates.
  wm::PaintNow(hwnd, false);
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, TRect* rect, BOOL erase) {
  const Window* w = LookUp(hwnd);
  if (w == nullptr) return FALSE;
  if (rect != nullptr) *rect = w->update.Bounds();
  return w->update.Empty() ? FALSE : TRUE;
}

Integer GetUpdateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
  const Window* w = LookUp(hwnd);
  pixman_region32_t* data = win32::RegionData(rgn);
  if (w == nullptr || data == nullptr) return ERROR;
  // Replaces the contents of the caller's region, which must already exist. The update region
  // stays pending, in client coordinates.
  pixman_region32_copy(data, const_cast<pixman_region32_t*>(w->update.Raw()));
  int n = pixman_region32_n_rects(data);
  return n == 0 ? NULLREGION : (n == 1 ? SIMPLEREGION : COMPLEXREGION);
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  Window* w = LookUp(hwnd);
  if (w == nullptr || ps == nullptr) return nullptr;
  if (w->ncPending && wm::ShownOnScreen(*w)) {
    w->ncPending = false;
    SendMessageA(hwnd, WM_NCPAINT, 1, 0);
    w = LookUp(hwnd);
    if (w == nullptr) return nullptr;
  }
  // The state is taken and cleared before WM_ERASEBKGND goes out, so anything the handler
  // invalidates is kept for the next paint.
  Region update = w->update;
  bool erase = w->erasePending;
  w->update.Clear();
  w->erasePending = false;
  ++w->paintSerial;
  Region clip = update;
  // The DC clips in surface coordinates: with the client origin at (20, 30), an update starting at
  // (0, 0) starts at (20, 30) in the clip. rcPaint keeps the client coordinates.
  clip.Translate(wm::ClientSurfaceOrigin(*w));
  HDC dc = win32::CreateWindowSurfaceDC(hwnd, true, clip.Raw());
  if (dc == nullptr) return nullptr;
  wm::PaintDCs().push_back({dc, hwnd});
  ps->hdc = dc;
  ps->rcPaint = update.Bounds();
  ps->fErase = FALSE;
  if (erase)
    ps->fErase = SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) == 0 ? TRUE : FALSE;
  return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  if (ps == nullptr || ps->hdc == nullptr) return FALSE;
  auto& dcs = wm::PaintDCs();
  // Found by DC alone, so it works without the window. A second EndPaint with the same structure
  // finds no entry and returns FALSE instead of destroying the DC twice.
  auto it = std::find_if(dcs.begin(), dcs.end(), [&](const wm::PaintDC& p) { return p.dc == ps->hdc; });
  if (it == dcs.end()) return FALSE;
  dcs.erase(it);
  win32::DestroyWindowSurfaceDC(ps->hdc);
  return TRUE;
}

}  // namespace vcl
