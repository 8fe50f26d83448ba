// Boxes and regions of the GDI sources, with coordinates clamped for pixman (ClampCoord).
#pragma once

#include <pixman.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "vcl/Saturate.h"
#include "vcl/Windows.h"

namespace vcl::win32 {

// A half-open rectangle offset by (dx, dy) and clamped for pixman. Inverted rectangles stay
// inverted, so callers can still reject them.
inline pixman_box32_t ToBox(const TRect& r, std::int64_t dx = 0, std::int64_t dy = 0) {
  return pixman_box32_t{ClampCoord(std::int64_t{r.Left} + dx), ClampCoord(std::int64_t{r.Top} + dy),
                        ClampCoord(std::int64_t{r.Right} + dx), ClampCoord(std::int64_t{r.Bottom} + dy)};
}

inline bool BoxEmpty(const pixman_box32_t& b) { return b.x2 <= b.x1 || b.y2 <= b.y1; }

inline TRect ToRect(const pixman_box32_t& b) { return TRect{b.x1, b.y1, b.x2, b.y2}; }

// The common part of two boxes; empty (or inverted) when they do not meet.
inline pixman_box32_t IntersectBoxes(const pixman_box32_t& a, const pixman_box32_t& b) {
  return pixman_box32_t{std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2),
                        std::min(a.y2, b.y2)};
}

// Initialises `region` to the box, or empty when the box is empty or inverted.
inline void InitRegionFromBox(pixman_region32_t* region, const pixman_box32_t& b) {
  if (BoxEmpty(b)) {
    pixman_region32_init(region);
  } else {
    pixman_region32_init_rect(region, b.x1, b.y1, static_cast<unsigned>(b.x2 - b.x1),
                              static_cast<unsigned>(b.y2 - b.y1));
  }
}

// Moves `from`'s boxes into `to` (finalised first) without copying them: a pixman region is its
// extents and a pointer to its boxes, so the struct can change hands. `from` is left empty.
inline void MoveRegion(pixman_region32_t* to, pixman_region32_t* from) {
  pixman_region32_fini(to);
  *to = *from;
  pixman_region32_init(from);
}

// NULLREGION, SIMPLEREGION or COMPLEXREGION for a region.
inline Integer RegionKind(const pixman_region32_t* region) {
  int n = pixman_region32_n_rects(const_cast<pixman_region32_t*>(region));
  return n == 0 ? NULLREGION : (n == 1 ? SIMPLEREGION : COMPLEXREGION);
}

// Moves a region by a wide offset, clamped like every other coordinate.
inline void TranslateRegion(pixman_region32_t* region, std::int64_t dx, std::int64_t dy) {
  pixman_region32_translate(region, ClampCoord(dx), ClampCoord(dy));
}

// Cuts `region` to `other` moved by (dx, dy), leaving `other` as it was (a clip kept in device
// coordinates applied to surface coordinates, say).
inline void IntersectMovedRegion(pixman_region32_t* region, const pixman_region32_t* other, std::int64_t dx,
                                 std::int64_t dy) {
  pixman_region32_t moved;
  pixman_region32_init(&moved);
  pixman_region32_copy(&moved, const_cast<pixman_region32_t*>(other));
  TranslateRegion(&moved, dx, dy);
  pixman_region32_intersect(region, region, &moved);
  pixman_region32_fini(&moved);
}

}  // namespace vcl::win32
