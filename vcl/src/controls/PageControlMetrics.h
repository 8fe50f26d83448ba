// The page control's measures its layout and its drawing share, and how a tab's caption shows.
// Not installed.
#pragma once

#include "vcl/System.h"

namespace vcl::detail {
constexpr Integer kTabPadding = 6;  // left and right of a caption
constexpr Integer kTabRaise = 2;    // the active tab stands this much higher and wider
constexpr Integer kButtonGap = 3;   // between buttons (tsButtons, tsFlatButtons) and beyond them

// The caption as shown: an accelerator's mark left out ("&&" shows one ampersand).
inline String TabCaptionShown(const String& caption) {
  String shown;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}
}  // namespace vcl::detail
