// The page control's measures its layout and its drawing share. Not installed.
#pragma once

#include "vcl/System.h"

namespace vcl::detail {
constexpr Integer kTabPadding = 6;  // left and right of a caption
constexpr Integer kTabRaise = 2;    // the active tab stands this much higher and wider
constexpr Integer kButtonGap = 3;   // between buttons (tsButtons, tsFlatButtons) and beyond them
}  // namespace vcl::detail
