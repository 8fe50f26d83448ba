// Button faces.
#pragma once

#include "vcl/Graphics.h"

namespace vcl {

enum TButtonStyle { bsAutoDetect, bsWin31, bsNew };

// Draws a raised button face filling `client` on `canvas` and returns the rectangle inside its
// bevel. With bevel width 1 and bsNew the face is the classic two-ring raised edge (highlight
// and light at top-left, dark shadow and shadow at bottom-right) over a clBtnFace fill, and the
// result is (Left + 1, Top + 1, Right - 2, Bottom - 2). Pushed draws it sunken.
TRect DrawButtonFace(TCanvas* canvas, const TRect& client, Integer bevelWidth, TButtonStyle style,
                     bool isRounded, bool isDown, bool isFocused);

}  // namespace vcl
