// Saturating rectangle helpers and a value type around pixman_region32_t for the window
// manager. Private to vcl/src/windowing.
#pragma once

#include <pixman.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "gdi/GdiGeometry.h"
#include "vcl/Saturate.h"
#include "vcl/Windows.h"

namespace vcl::win32::wm {

// Computes unions, intersections and differences of areas, either as single rectangles or as sets
// of boxes held by pixman. The free functions treat a rectangle without width or height as
// nothing. Region owns one pixman region from constructor to destructor; its rectangle methods
// clamp the input through Box, wrap it in a temporary Region and pass that to the region-to-region
// call. An empty argument therefore leaves a union or difference unchanged but clears an
// intersection.
inline bool RectEmpty(const TRect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

inline TRect IntersectRects(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  return RectEmpty(r) ? TRect{} : r;
}

// Gives the bounding box, which can cover pixels in neither input: 0..10 and 20..30 across give
// 0..30. Empty inputs are skipped first, or a zero rectangle would stretch the result to the
// origin.
inline TRect UnionRects(const TRect& a, const TRect& b) {
  if (RectEmpty(a)) return b;
  if (RectEmpty(b)) return a;
  return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
               std::max(a.Bottom, b.Bottom)};
}

// A pixman region with value semantics. Empty rectangles add nothing.
class Region {
 public:
  Region() { pixman_region32_init(&FR); }
  explicit Region(const TRect& rect) {
    pixman_region32_init(&FR);
    UnionRect(rect);
  }
  explicit Region(const pixman_region32_t* src) {
    pixman_region32_init(&FR);
    if (src != nullptr) pixman_region32_copy(&FR, const_cast<pixman_region32_t*>(src));
  }
  // The declared copy members and destructor suppress implicit moves, so std::move on a Region
  // still copies the boxes; MoveInto avoids that.
  Region(const Region& other) : Region(&other.FR) {}
  Region& operator=(const Region& other) {
    if (this != &other) pixman_region32_copy(&FR, const_cast<pixman_region32_t*>(&other.FR));
    return *this;
  }
  ~Region() { pixman_region32_fini(&FR); }

  pixman_region32_t* Raw() { return &FR; }
  // Hands the boxes over to `to` (finalised first) without copying them; this region is left
  // empty.
  void MoveInto(pixman_region32_t* to) { MoveRegion(to, &FR); }
  const pixman_region32_t* Raw() const { return &FR; }

  bool Empty() const { return !pixman_region32_not_empty(const_cast<pixman_region32_t*>(&FR)); }
  void Clear() { pixman_region32_clear(&FR); }
  TRect Bounds() const {
    if (Empty()) return TRect{};
    const pixman_box32_t* b = pixman_region32_extents(const_cast<pixman_region32_t*>(&FR));
    return TRect{b->x1, b->y1, b->x2, b->y2};
  }

  void Union(const Region& o) { pixman_region32_union(&FR, &FR, const_cast<pixman_region32_t*>(&o.FR)); }
  void Intersect(const Region& o) {
    pixman_region32_intersect(&FR, &FR, const_cast<pixman_region32_t*>(&o.FR));
  }
  void Subtract(const Region& o) {
    pixman_region32_subtract(&FR, &FR, const_cast<pixman_region32_t*>(&o.FR));
  }
  void UnionRect(const TRect& rect) {
    pixman_box32_t box = Box(rect);
    // Tested after clamping, so a rectangle wholly beyond the coordinate limit has collapsed to
    // zero width or height and is dropped too.
    if (box.x2 <= box.x1 || box.y2 <= box.y1) return;
    Region add;
    pixman_region32_init_rects(&add.FR, &box, 1);
    Union(add);
  }
  void IntersectRect(const TRect& rect) {
    pixman_box32_t box = Box(rect);
    if (box.x2 <= box.x1 || box.y2 <= box.y1) {
      Clear();
      return;
    }
    Region mask;
    pixman_region32_init_rects(&mask.FR, &box, 1);
    Intersect(mask);
  }
  void SubtractRect(const TRect& rect) {
    pixman_box32_t box = Box(rect);
    if (box.x2 <= box.x1 || box.y2 <= box.y1) return;
    Region cut;
    pixman_region32_init_rects(&cut.FR, &box, 1);
    Subtract(cut);
  }
  // Moves every box, clamping to the coordinate limit instead of overflowing.
  void Translate(std::int64_t dx, std::int64_t dy) {
    if (dx == 0 && dy == 0) return;
    int n = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&FR, &n);
    // Built aside because `boxes` points into FR, which must stay unchanged while it is read. The
    // sums are 64-bit: a box 10..20 moved by -5 becomes 5..15, and one pushed past the limit
    // shrinks or vanishes.
    Region moved;
    for (int i = 0; i < n; ++i) {
      moved.UnionRect(TRect{ClampCoord(boxes[i].x1 + dx), ClampCoord(boxes[i].y1 + dy),
                            ClampCoord(boxes[i].x2 + dx), ClampCoord(boxes[i].y2 + dy)});
    }
    *this = moved;
  }
  void Translate(TPoint by) { Translate(by.X, by.Y); }

 private:
  static pixman_box32_t Box(const TRect& r) {
    return pixman_box32_t{ClampCoord(r.Left), ClampCoord(r.Top), ClampCoord(r.Right), ClampCoord(r.Bottom)};
  }
  pixman_region32_t FR;
};

}  // namespace vcl::win32::wm
