// Pen geometry: dash patterns and the pixels of outlines and lines, produced as boxes in device
// coordinates and limited to a window of interest, so huge shapes cost only what is visible.
#pragma once

#include <pixman.h>

#include <cstdint>
#include <vector>

#include "vcl/Windows.h"

namespace vcl::win32 {

// Whether pixel `index` (counted from the start of a line or outline) of a pen style is drawn.
bool PenPixelOn(Integer style, std::int64_t index);

// Boxes of a one-pixel styled outline on the outermost pixels of `rect` (normalised,
// non-empty), walked clockwise from the top-left corner with one continuous pattern.
void StyledOutline(const TRect& rect, Integer style, const pixman_box32_t& window,
                   std::vector<pixman_box32_t>& out);

// Boxes of a line from `from` to `to`, end point excluded (Bresenham with midpoint rounding),
// each pixel stamped as a width x width square.
void LinePixels(TPoint from, TPoint to, Integer style, Integer width, const pixman_box32_t& window,
                std::vector<pixman_box32_t>& out);

}  // namespace vcl::win32
