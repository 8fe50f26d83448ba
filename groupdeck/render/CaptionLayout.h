// Where a header's caption goes, and the font of a turned caption. Pure arithmetic on the
// interior of the header's button face, so the drawing code and its tests share it.
#pragma once

#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck {

// The rectangle an upright caption is written into: 2 pixels in from the sides, its top set so
// that a line of `fontHeight` pixels sits in the middle of the interior.
vcl::TRect CaptionTextRect(const vcl::TRect& interior, vcl::Integer fontHeight);

// DrawTextExA flags of an upright caption: one line, an ellipsis when too long, justified.
vcl::UINT CaptionFormat(TGroupJustification justification);

// The grey band under a disabled upright caption.
vcl::TRect DisabledCaptionFill(const vcl::TRect& textRect);

// Where a turned caption `length` pixels long starts, relative to the interior's top-left
// corner: its character cells lie to the left of that point and run down from it.
vcl::TPoint TurnedCaptionOffset(const vcl::TRect& interior, vcl::Integer fontHeight, vcl::Integer length,
                                TGroupJustification justification);

// The font of a turned caption, built from the group font.
vcl::LOGFONTA TurnedCaptionFont(const vcl::TFont& font);

}  // namespace groupdeck
