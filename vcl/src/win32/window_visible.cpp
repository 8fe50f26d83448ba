// Which pixels of its top-level surface a window may draw on, and which pixels a change of
// the window tree hands to which window. Siblings above always clip (whatever
// WS_CLIPSIBLINGS says, as on the classic desktop with overlapping windows); children clip
// only a parent with WS_CLIPCHILDREN.

#include <cstdint>
#include <map>
#include <vector>

#include "win32/Internal.h"
#include "win32/window_table.h"

namespace vcl::win32::wm {
namespace {

// A window without a surface gets an empty rectangle, which makes VisibleRegion come out empty
// too.
TRect SurfaceBounds(const Window& top) {
  if (top.surface == nullptr) return TRect{};
  return TRect{0, 0, pixman_image_get_width(top.surface), pixman_image_get_height(top.surface)};
}

// A child's rect is relative to its parent's client area, so the parent's client origin on the
// surface turns it into surface coordinates.
TRect ChildSurfaceRect(const Window& child, TPoint parentClientOrigin) {
  return MoveRect(child.rect, parentClientOrigin);
}

}  // namespace

// Starts from the window's whole or client rectangle in surface coordinates, then cuts away what
// covers it. A limit, also in surface coordinates, saves work when only part matters.
Region VisibleRegion(const Window& w, bool client, bool excludeChildren, const TRect* limit) {
  Region out;
  if (w.desktop || !ShownOnScreen(w)) return out;
  const Window* top = TopLevelWindow(w);
  // Subtracting the rectangle's own corner makes it land exactly on the surface origin: Left = 4
  // with an origin of 104 is moved by 100.
  TRect area = client ? MoveRect(w.client, SubPoints(ClientSurfaceOrigin(w), {w.client.Left, w.client.Top}))
                      : MoveRect(w.rect, SubPoints(WindowSurfaceOrigin(w), {w.rect.Left, w.rect.Top}));
  area = IntersectRects(area, SurfaceBounds(*top));
  if (limit != nullptr) area = IntersectRects(area, *limit);
  if (RectEmpty(area)) return out;
  out.UnionRect(area);

  if (excludeChildren) {
    TPoint origin = ClientSurfaceOrigin(w);
    for (HWND h : w.children) {
      const Window* c = LookUp(h);
      if (c != nullptr && HasStyle(*c, WS_VISIBLE)) {
        TRect r = IntersectRects(ChildSurfaceRect(*c, origin), area);
        if (!RectEmpty(r)) out.SubtractRect(r);
      }
    }
  }

  // Each ancestor clips to its client area; its children above the path cover it.
  const Window* cur = &w;
  // Climbs one parent per turn, so a window is also cut by whatever covers its ancestors. It stops
  // early once nothing is left.
  while (cur->parent != nullptr && !out.Empty()) {
    const Window* p = LookUp(cur->parent);
    if (p == nullptr) break;
    TPoint origin = ClientSurfaceOrigin(*p);
    out.IntersectRect(MoveRect(TRect{0, 0, p->client.Width(), p->client.Height()}, origin));
    for (HWND h : p->children) {
      // The children are listed topmost first, so those after cur lie below it and hide nothing.
      if (h == cur->handle) break;
      const Window* s = LookUp(h);
      if (s != nullptr && HasStyle(*s, WS_VISIBLE)) {
        TRect r = IntersectRects(ChildSurfaceRect(*s, origin), area);
        if (!RectEmpty(r)) out.SubtractRect(r);
      }
    }
    cur = p;
  }
  return out;
}

// ---- Exposure -------------------------------------------------------------------------------

Exposure::Exposure(HWND root, const TRect& damageSurface) : root_(root), damage_(damageSurface) {
  // The first snapshot is taken on construction, so an Exposure must be created before the tree
  // changes and committed afterwards.
  before_ = Snapshot();
}

// Records, for each window under the root, its origins and the pixels it owns inside the damage.
// Hidden windows are listed with empty regions, so everything counts as new once they are shown.
std::vector<Exposure::Owned> Exposure::Snapshot() const {
  std::vector<Owned> out;
  if (RectEmpty(damage_)) return out;
  for (HWND h : Subtree(root_)) {
    const Window* w = LookUp(h);
    if (w == nullptr) continue;
    Owned o{h, WindowSurfaceOrigin(*w), ClientSurfaceOrigin(*w), Region(), Region()};
    if (ShownOnScreen(*w)) {
      // Children are cut out here whatever WS_CLIPCHILDREN says, so that a pixel goes to the child
      // covering it and not to the parent as well.
      o.client = VisibleRegion(*w, true, true, &damage_);
      o.frame = VisibleRegion(*w, false, true, &damage_);
      // The second region covers the whole window, so taking the client part away leaves just the
      // non-client pixels.
      o.frame.Subtract(o.client);
    }
    out.push_back(std::move(o));
  }
  return out;
}

void Exposure::Commit() {
  TreeChanged();
  std::vector<Owned> after = Snapshot();
  std::map<HWND, const Owned*> old;
  // The map points into before_, which must stay unchanged while it is in use.
  for (const Owned& o : before_) old[o.hwnd] = &o;
  for (Owned& now : after) {
    auto it = old.find(now.hwnd);
    const Owned* was = it != old.end() ? it->second : nullptr;
    Region client = now.client;
    Region frame = now.frame;
    // A window that is new or has moved gets all its visible pixels repainted. For one that
    // stayed, only the gain counts: if 0..60 was visible and now 0..100 is, 60..100 is left.
    if (was != nullptr && was->windowOrigin == now.windowOrigin) {
      // Pixels that stayed in place keep their content.
      frame.Subtract(was->frame);
      // The client area can shift inside a window that stayed put, so its origin is compared
      // separately.
      if (was->clientOrigin == now.clientOrigin) client.Subtract(was->client);
    }
    Window* w = LookUp(now.hwnd);
    if (w == nullptr) continue;
    if (!frame.Empty()) {
      // The frame needs only a flag, while client pixels are collected as a region.
      w->ncPending = true;
      MarkPaintPending();
    }
    if (!client.Empty()) {
      // The update region is kept in client coordinates, so the surface origin is taken off.
      // Widening to 64 bits first keeps the negation from overflowing.
      client.Translate(-std::int64_t{now.clientOrigin.X}, -std::int64_t{now.clientOrigin.Y});
      w->update.Union(client);
      w->erasePending = true;
      MarkPaintPending();
    }
  }
}

}  // namespace vcl::win32::wm

// ---- The contract with the GDI and the backends ---------------------------------------------

namespace vcl::win32 {

using namespace wm;

// Fails only for an unknown window. The desktop succeeds with a null image and an empty region, so
// callers must check the image as well.
bool QueryWindowSurface(HWND hwnd, bool client, SurfaceTarget& out) {
  // Initialised before any return, so the caller can release the region whatever the result.
  pixman_region32_init(&out.visible);
  out.image = nullptr;
  out.origin = TPoint{};
  const Window* w = LookUp(hwnd);
  if (w == nullptr) return false;
  if (w->desktop) return true;
  const Window* top = TopLevelWindow(*w);
  out.image = top->surface;
  out.origin = client ? ClientSurfaceOrigin(*w) : WindowSurfaceOrigin(*w);
  Region visible = VisibleRegion(*w, client, HasStyle(*w, WS_CLIPCHILDREN));
  pixman_region32_copy(&out.visible, visible.Raw());
  return true;
}

HWND TopLevelOf(HWND hwnd) {
  const Window* w = LookUp(hwnd);
  if (w == nullptr) return nullptr;
  return TopLevelWindow(*w)->handle;
}

// Ignores anything but a top-level window with a surface, and cuts the rectangle to that surface
// so the backend isn't given an empty or outlying area.
void SurfaceDamaged(HWND topLevel, const TRect& surfaceRect) {
  const Window* w = LookUp(topLevel);
  if (w == nullptr || !IsTopLevel(*w) || w->surface == nullptr || w->desktop) return;
  TRect r = IntersectRects(surfaceRect, SurfaceBounds(*w));
  if (!RectEmpty(r)) CurrentBackend().Damaged(topLevel, r);
}

}  // namespace vcl::win32
