// Button faces.
#pragma once

#include "vcl/Graphics.h"

namespace vcl {

enum TButtonStyle { bsAutoDetect, bsWin31, bsNew };

// Draws a raised button face filling `client` on `canvas` and returns the rectangle inside its
// bevel. With bsNew (and bsAutoDetect) the face is the classic two-ring raised edge over a
// clBtnFace fill: outer ring highlight at top-left and 3D dark shadow at bottom-right, inner
// ring shadow at bottom-right (its top-left stays face); the result is (Left + 1, Top + 1,
// Right - 2, Bottom - 2). Pushed draws it sunken and returns (Left + 2, Top + 2, Right - 1,
// Bottom - 1). bsWin31 adds a 1-pixel window-frame border around `bevelWidth` rings. Focus draws
// nothing. The canvas brush is left solid clBtnFace. A null canvas raises EInvalidArgument.
TRect DrawButtonFace(TCanvas* canvas, const TRect& client, Integer bevelWidth, TButtonStyle style,
                     bool isRounded, bool isDown, bool isFocused);

}  // namespace vcl
