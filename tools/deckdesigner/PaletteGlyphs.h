// The palette's pictures of the platform's own controls (a package brings bitmaps for its own
// classes): each drawn with the canvas in a box of 24 x 24 pixels, in the system's colours, as a
// small likeness of the control.
#pragma once

#include <vcl/Graphics.h>

namespace deckdesigner {

// Draws the picture of the class `className` with its top left corner at (left, top); false,
// drawing nothing, for a class without one.
bool DrawStandardGlyph(vcl::TCanvas* canvas, const vcl::String& className, vcl::Integer left,
                       vcl::Integer top);

}  // namespace deckdesigner
