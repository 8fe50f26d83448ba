// Coverage of text runs drawn again and again (captions, labels), kept per font and glyph run.
#pragma once

#include <vector>

#include "gdi/GdiFont.h"
#include "gdi/GdiPainter.h"

namespace vcl::win32 {

struct KeptRun {
  CoverageMask mask;  // the whole run, as RenderCoverage gives it without a window
  InkedBlock inked;   // the mask laid over the colour it was last drawn over
};

// The kept run for `text` in `font` with `underlines`, made on first use; nullptr for runs too
// large to keep. Valid until the next call.
KeptRun* KeptCoverage(Font& font, const ShapedText& text, const std::vector<TextSpan>& underlines);

}  // namespace vcl::win32
