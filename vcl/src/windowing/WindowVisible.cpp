// Which pixels of its top-level surface a window may draw on, and which pixels a change of
// the window tree hands to which window. Siblings above always clip (whatever
// WS_CLIPSIBLINGS says, as on the classic desktop with overlapping windows); children clip
// only a parent with WS_CLIPCHILDREN.

#include <cstdint>
#include <map>
#include <vector>

#include "gdi/GdiWindowDc.h"
#include "platform/Platform.h"
#include "windowing/WindowTable.h"

namespace vcl::win32::wm {
namespace {

TRect SurfaceBounds(const Window& top) {
  if (top.surface == nullptr) return TRect{};
  return TRect{0, 0, pixman_image_get_width(top.surface), pixman_image_get_height(top.surface)};
}

TRect ChildSurfaceRect(const Window& child, TPoint parentClientOrigin) {
  return MoveRect(child.rect, parentClientOrigin);
}

// The window's client area in surface coordinates.
TRect ClientSurfaceRect(const Window& w) {
  return MoveRect(TRect{0, 0, w.client.Width(), w.client.Height()}, ClientSurfaceOrigin(w));
}

// What of `w`'s window (or client) rectangle is left by `parentClip`, the part of its parent's
// client area that shows (nullptr for a top-level window: its surface), and by the shown
// siblings above it; less its shown children when `excludeChildren`.
Region ComputeVisibleRegion(const Window& w, bool client, bool excludeChildren, const Region* parentClip) {
  Region out;
  TRect area = client ? ClientSurfaceRect(w)
                      : MoveRect(w.rect, SubPoints(WindowSurfaceOrigin(w), {w.rect.Left, w.rect.Top}));
  if (parentClip == nullptr) {
    area = IntersectRects(area, SurfaceBounds(w));
    if (RectEmpty(area)) return out;
    out.UnionRect(area);
  } else {
    out = *parentClip;
    out.IntersectRect(area);
    if (out.Empty()) return out;
    if (const Window* p = LookUp(w.parent)) {
      const TPoint origin = ClientSurfaceOrigin(*p);
      for (HWND h : ShownChildren(*p)) {
        if (h == w.handle) break;
        const Window* s = LookUp(h);
        if (s == nullptr) continue;
        TRect r = IntersectRects(ChildSurfaceRect(*s, origin), area);
        if (!RectEmpty(r)) out.SubtractRect(r);
      }
    }
  }
  if (excludeChildren && !out.Empty()) {
    TPoint origin = ClientSurfaceOrigin(w);
    const TRect inside = IntersectRects(area, ClientSurfaceRect(w));
    for (HWND h : ShownChildren(w)) {
      const Window* c = LookUp(h);
      if (c == nullptr) continue;
      TRect r = IntersectRects(ChildSurfaceRect(*c, origin), inside);
      if (!RectEmpty(r)) out.SubtractRect(r);
    }
  }
  return out;
}

// The part of the parent's client area that shows, for a child of a shown window; nullptr for a
// top-level window.
const Region* ParentClip(const Window& w);

// What of a shown window's client area shows, children not taken off: the clip its children
// start from. The ancestors' clips are made on the way, from the top down, without recursion.
const Region& ClientClip(const Window& w) {
  ClipCache& kept = CacheOf(w);
  if (kept.regionValid[1][0]) return kept.regions[1][0];
  std::vector<const Window*> missing{&w};  // nearest first
  for (const Window* cur = &w; !IsTopLevel(*cur);) {
    const Window* parent = LookUp(cur->parent);
    if (parent == nullptr || CacheOf(*parent).regionValid[1][0]) break;
    missing.push_back(parent);
    cur = parent;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    ClipCache& c = CacheOf(**it);
    c.regions[1][0] = ComputeVisibleRegion(**it, true, false, ParentClip(**it));
    c.regionValid[1][0] = true;
  }
  return kept.regions[1][0];
}

const Region* ParentClip(const Window& w) {
  static const Region kNothing;
  if (IsTopLevel(w)) return nullptr;
  const Window* parent = LookUp(w.parent);
  return parent != nullptr ? &ClientClip(*parent) : &kNothing;
}

}  // namespace

ClipCache& CacheOf(const Window& w) {
  if (!w.clip) w.clip = std::make_unique<ClipCache>();
  ClipCache& c = *w.clip;
  if (c.generation != WindowTreeGeneration()) {
    c.generation = WindowTreeGeneration();
    c.placeValid = false;
    c.childrenValid = false;
    c.regionValid[0][0] = c.regionValid[0][1] = c.regionValid[1][0] = c.regionValid[1][1] = false;
  }
  return c;
}

const std::vector<HWND>& ShownChildren(const Window& w) {
  ClipCache& c = CacheOf(w);
  if (!c.childrenValid) {
    c.shownChildren.clear();
    for (HWND h : w.children) {
      const Window* child = LookUp(h);
      if (child != nullptr && HasStyle(*child, WS_VISIBLE)) c.shownChildren.push_back(h);
    }
    c.childrenValid = true;
  }
  return c.shownChildren;
}

Region VisibleRegion(const Window& w, bool client, bool excludeChildren, const TRect* limit) {
  if (w.desktop || !ShownOnScreen(w)) return Region();
  ClipCache& c = CacheOf(w);
  if (client && !excludeChildren) {
    ClientClip(w);
  } else if (!c.regionValid[client][excludeChildren]) {
    c.regions[client][excludeChildren] = ComputeVisibleRegion(w, client, excludeChildren, ParentClip(w));
    c.regionValid[client][excludeChildren] = true;
  }
  Region out = c.regions[client][excludeChildren];
  if (limit != nullptr) out.IntersectRect(*limit);
  return out;
}

// ---- Exposure -------------------------------------------------------------------------------

Exposure::Exposure(HWND root, const TRect& damageSurface) : FRoot(root), FDamage(damageSurface) {
  FBefore = Snapshot();
}

// Hidden windows own nothing on the surface, so only the shown part of the tree is walked, and
// of that only what meets the damage.
std::vector<Exposure::Owned> Exposure::Snapshot() const {
  std::vector<Owned> out;
  if (RectEmpty(FDamage)) return out;
  const Window* root = LookUp(FRoot);
  if (root == nullptr || !ShownOnScreen(*root)) return out;
  std::vector<HWND> stack{FRoot};
  while (!stack.empty()) {
    HWND h = stack.back();
    stack.pop_back();
    const Window* w = LookUp(h);
    if (w == nullptr) continue;
    // A window (and so its subtree, clipped to it) outside the damage owns nothing there.
    const TPoint corner = WindowSurfaceOrigin(*w);
    if (RectEmpty(IntersectRects(MoveRect(w->rect, SubPoints(corner, {w->rect.Left, w->rect.Top})), FDamage)))
      continue;
    Owned o{h, corner, ClientSurfaceOrigin(*w), Region(), Region()};
    o.client = VisibleRegion(*w, true, true, &FDamage);
    o.frame = VisibleRegion(*w, false, true, &FDamage);
    o.frame.Subtract(o.client);
    out.push_back(std::move(o));
    const std::vector<HWND>& shown = ShownChildren(*w);
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) stack.push_back(*it);
  }
  return out;
}

void Exposure::Commit() {
  TreeChanged();
  std::vector<Owned> after = Snapshot();
  std::map<HWND, const Owned*> old;
  for (const Owned& o : FBefore) old[o.hwnd] = &o;
  for (Owned& now : after) {
    auto it = old.find(now.hwnd);
    const Owned* was = it != old.end() ? it->second : nullptr;
    Region client = now.client;
    Region frame = now.frame;
    if (was != nullptr && was->windowOrigin == now.windowOrigin) {
      // Pixels that stayed in place keep their content.
      frame.Subtract(was->frame);
      if (was->clientOrigin == now.clientOrigin) client.Subtract(was->client);
    }
    Window* w = LookUp(now.hwnd);
    if (w == nullptr) continue;
    if (!frame.Empty()) {
      w->ncPending = true;
      MarkPaintPending();
    }
    if (!client.Empty()) {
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

bool QueryWindowSurface(HWND hwnd, bool client, SurfaceTarget& out) {
  pixman_region32_init(&out.visible);
  out.image = nullptr;
  out.origin = TPoint{};
  const Window* w = LookUp(hwnd);
  if (w == nullptr) return false;
  if (w->desktop) return true;
  const Window* top = TopLevelWindow(*w);
  out.image = top->surface;
  out.origin = client ? ClientSurfaceOrigin(*w) : WindowSurfaceOrigin(*w);
  VisibleRegion(*w, client, HasStyle(*w, WS_CLIPCHILDREN)).MoveInto(&out.visible);
  return true;
}

HWND TopLevelOf(HWND hwnd) {
  const Window* w = LookUp(hwnd);
  if (w == nullptr) return nullptr;
  return TopLevelWindow(*w)->handle;
}

HWND DamageTargetOf(HWND hwnd) {
  const Window* w = LookUp(hwnd);
  if (w == nullptr) return nullptr;
  const Window* top = TopLevelWindow(*w);
  if (!IsTopLevel(*top) || top->surface == nullptr || top->desktop) return nullptr;
  return top->handle;
}

namespace {
std::function<void(HWND, const TRect&)>* gDamageRecorder = nullptr;
}

void SetDamageRecorder(std::function<void(HWND, const TRect&)> recorder) {
  delete gDamageRecorder;
  gDamageRecorder = recorder ? new std::function<void(HWND, const TRect&)>(std::move(recorder)) : nullptr;
}

void SurfaceDamaged(HWND topLevel, const TRect& surfaceRect) {
  if (RectEmpty(surfaceRect)) return;
  if (gDamageRecorder != nullptr) (*gDamageRecorder)(topLevel, surfaceRect);
  CurrentBackend().Damaged(topLevel, surfaceRect);
}

}  // namespace vcl::win32
