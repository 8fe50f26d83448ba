// Coordinates: where a window lies on its top-level surface and on the screen, the frame that
// WM_NCCALCSIZE gives it, and the public rectangle and point conversions.

#include <cstdint>
#include <optional>
#include <vector>

#include "vcl/Messages.h"
#include "windowing/WindowTable.h"

namespace vcl::win32::wm {
namespace {

constexpr Integer kScreenWidth = 1920;
constexpr Integer kScreenHeight = 1080;

TPoint Corner(const TRect& r) { return TPoint{r.Left, r.Top}; }
std::uint64_t gOriginDerivations = 0;

struct Place {
  TPoint window, client;  // origins on the surface
  bool shown = false;     // the window and all its ancestors have WS_VISIBLE
  HWND topLevel = nullptr;
};

const ClipCache* KeptPlace(const Window& w) {
  if (!w.clip) return nullptr;
  const ClipCache& c = CacheOf(w);
  return c.placeValid ? &c : nullptr;
}

Place PlaceFromKept(const ClipCache& c) { return Place{c.windowOrigin, c.clientOrigin, true, c.topLevel}; }

// `w`'s place from its parent's (nullptr: `w` is a top-level window, or its parent is gone),
// kept when `w` is shown on screen.
Place DerivePlace(const Window& w, const Place* parent) {
  Place p;
  if (parent != nullptr) {
    ++gOriginDerivations;
    p.window = AddPoints(parent->client, Corner(w.rect));
    p.shown = parent->shown && HasStyle(w, WS_VISIBLE);
    p.topLevel = parent->topLevel;
  } else {
    p.shown = IsTopLevel(w) && HasStyle(w, WS_VISIBLE);
    p.topLevel = w.handle;
  }
  p.client = AddPoints(p.window, SubPoints(Corner(w.client), Corner(w.rect)));
  if (p.shown) {
    ClipCache& c = CacheOf(w);
    c.placeValid = true;
    c.windowOrigin = p.window;
    c.clientOrigin = p.client;
    c.topLevel = p.topLevel;
  }
  return p;
}

// Walks up to the nearest window whose place is kept (or to the top), then derives the places
// on the way back down. Iterative: nesting has no limit here.
Place PlaceOf(const Window& w) {
  if (const ClipCache* kept = KeptPlace(w)) return PlaceFromKept(*kept);
  std::vector<const Window*> path{&w};
  std::optional<Place> above;
  for (const Window* cur = &w; !IsTopLevel(*cur);) {
    const Window* parent = LookUp(cur->parent);
    if (parent == nullptr) break;
    if (const ClipCache* kept = KeptPlace(*parent)) {
      above = PlaceFromKept(*kept);
      break;
    }
    path.push_back(parent);
    cur = parent;
  }
  Place place;
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    place = DerivePlace(**it, above ? &*above : nullptr);
    above = place;
  }
  return place;
}

}  // namespace

std::uint64_t OriginDerivations() { return gOriginDerivations; }

TPoint WindowSurfaceOrigin(const Window& w) { return PlaceOf(w).window; }

TPoint ClientSurfaceOrigin(const Window& w) { return PlaceOf(w).client; }

TPoint WindowScreenOrigin(const Window& w) {
  const Window* top = TopLevelWindow(w);
  return AddPoints(Corner(top->rect), WindowSurfaceOrigin(w));
}

TPoint ClientScreenOrigin(const Window& w) {
  const Window* top = TopLevelWindow(w);
  return AddPoints(Corner(top->rect), ClientSurfaceOrigin(w));
}

bool ShownOnScreen(const Window& w) { return PlaceOf(w).shown; }

const Window* TopLevelWindow(const Window& w) {
  if (const ClipCache* kept = KeptPlace(w)) {
    if (const Window* top = LookUp(kept->topLevel)) return top;
  }
  const Window* cur = &w;
  while (cur->parent != nullptr) {
    const Window* p = LookUp(cur->parent);
    if (p == nullptr) break;
    cur = p;
  }
  return cur;
}

Integer DefaultFrameWidth(const Window& w) {
  if (w.desktop) return 0;
  // WS_CAPTION contains the WS_BORDER bit; a captioned top-level window's decorations belong
  // to the display, not to its surface.
  if ((w.style & WS_CAPTION) == WS_BORDER) return (w.exStyle & WS_EX_CLIENTEDGE) ? 3 : 1;
  return (w.exStyle & WS_EX_CLIENTEDGE) ? 2 : 0;
}

bool RecalcClientRect(HWND hwnd, const TRect& oldRect, const TRect& oldClient) {
  Window* w = LookUp(hwnd);
  if (w == nullptr) return false;
  WINDOWPOS pos;
  pos.hwnd = hwnd;
  pos.x = w->rect.Left;
  pos.y = w->rect.Top;
  pos.cx = w->rect.Width();
  pos.cy = w->rect.Height();
  NCCALCSIZE_PARAMS params;
  params.rgrc[0] = w->rect;
  params.rgrc[1] = oldRect;
  params.rgrc[2] = oldClient;
  params.lppos = &pos;
  SendMessageA(hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
  w = LookUp(hwnd);
  if (w == nullptr) return false;
  // A procedure may answer anything: keep the client area inside the window.
  TRect c = IntersectRects(params.rgrc[0], w->rect);
  if (RectEmpty(c)) {
    Integer left = std::clamp(params.rgrc[0].Left, w->rect.Left, w->rect.Right);
    Integer top = std::clamp(params.rgrc[0].Top, w->rect.Top, w->rect.Bottom);
    c = TRect{left, top, left, top};
  }
  w->client = c;
  return true;
}

}  // namespace vcl::win32::wm

namespace vcl {

BOOL GetWindowRect(HWND hwnd, TRect* rect) {
  const Window* w = LookUp(hwnd);
  if (w == nullptr || rect == nullptr) return FALSE;
  *rect = MoveRect(w->rect, SubPoints(wm::WindowScreenOrigin(*w), {w->rect.Left, w->rect.Top}));
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, TRect* rect) {
  const Window* w = LookUp(hwnd);
  if (w == nullptr || rect == nullptr) return FALSE;
  *rect = TRect{0, 0, w->client.Width(), w->client.Height()};
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, TPoint* pt) {
  const Window* w = LookUp(hwnd);
  if (w == nullptr || pt == nullptr) return FALSE;
  *pt = AddPoints(*pt, wm::ClientScreenOrigin(*w));
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, TPoint* pt) {
  const Window* w = LookUp(hwnd);
  if (w == nullptr || pt == nullptr) return FALSE;
  *pt = SubPoints(*pt, wm::ClientScreenOrigin(*w));
  return TRUE;
}

Integer MapWindowPoints(HWND from, HWND to, TPoint* points, UINT count) {
  TPoint fromOrigin, toOrigin;
  if (from != nullptr) {
    const Window* w = LookUp(from);
    if (w == nullptr) return 0;
    fromOrigin = wm::ClientScreenOrigin(*w);
  }
  if (to != nullptr) {
    const Window* w = LookUp(to);
    if (w == nullptr) return 0;
    toOrigin = wm::ClientScreenOrigin(*w);
  }
  TPoint delta = SubPoints(fromOrigin, toOrigin);
  if (points != nullptr) {
    for (UINT i = 0; i < count; ++i) points[i] = AddPoints(points[i], delta);
  }
  return static_cast<Integer>(MAKELPARAM(static_cast<WORD>(delta.X), static_cast<WORD>(delta.Y)));
}

Integer GetSystemMetrics(Integer index) {
  switch (index) {
    case SM_CXSCREEN:
      return wm::kScreenWidth;
    case SM_CYSCREEN:
      return wm::kScreenHeight;
    case SM_CXBORDER:
    case SM_CYBORDER:
      return 1;
    default:
      return 0;
  }
}

}  // namespace vcl
