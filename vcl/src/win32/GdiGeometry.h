// Wide, saturating coordinate arithmetic shared by the GDI sources. Coordinates handed to
// pixman are kept well inside its 32-bit range so that its own width and height computations
// cannot overflow.
#pragma once

#include <pixman.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "vcl/Windows.h"

namespace vcl::win32 {

// Far beyond any surface, yet small enough that x2 - x1 of two clamped values fits in int32.
constexpr std::int64_t kCoordLimit = std::int64_t{1} << 28;

constexpr std::int32_t ClampCoord(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -kCoordLimit, kCoordLimit));
}

// A half-open rectangle offset by (dx, dy) and clamped for pixman. Inverted rectangles stay
// inverted, so callers can still reject them.
inline pixman_box32_t ToBox(const TRect& r, std::int64_t dx = 0, std::int64_t dy = 0) {
  return pixman_box32_t{ClampCoord(std::int64_t{r.Left} + dx), ClampCoord(std::int64_t{r.Top} + dy),
                        ClampCoord(std::int64_t{r.Right} + dx), ClampCoord(std::int64_t{r.Bottom} + dy)};
}

inline bool BoxEmpty(const pixman_box32_t& b) { return b.x2 <= b.x1 || b.y2 <= b.y1; }

inline TRect ToRect(const pixman_box32_t& b) { return TRect{b.x1, b.y1, b.x2, b.y2}; }

// Initialises `region` to the box, or empty when the box is empty or inverted.
inline void InitRegionFromBox(pixman_region32_t* region, const pixman_box32_t& b) {
  if (BoxEmpty(b)) {
    pixman_region32_init(region);
  } else {
    pixman_region32_init_rect(region, b.x1, b.y1, static_cast<unsigned>(b.x2 - b.x1),
                              static_cast<unsigned>(b.y2 - b.y1));
  }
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

}  // namespace vcl::win32
