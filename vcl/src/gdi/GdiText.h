// Drawing shaped text on a DC: cell placement, turning, background and compositing.
#pragma once

#include <pixman.h>

#include <vector>

#include "gdi/GdiFont.h"
#include "gdi/GdiPainter.h"

namespace vcl::win32 {

// Draws `text` with its cell's top-left corner (in text space) at device point `at`, in the
// DC's text colour, filling the cell with the background colour first in OPAQUE mode. With a
// turned font the baseline runs down the screen and the cell lies to the left of `at`.
// `extraClip` (device coordinates, may be null) narrows the DC's clip.
void DrawShapedText(SurfacePainter& painter, Font& font, const ShapedText& text, TPoint at,
                    const std::vector<TextSpan>& underlines, const pixman_region32_t* extraClip);

}  // namespace vcl::win32
