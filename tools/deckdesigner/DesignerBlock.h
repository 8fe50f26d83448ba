// The designer's own marks on the designed form: a grab handle, a line of the drag feedback.
// Each is a block of one colour that nobody owns, so no file holds it, and its input goes to the
// designer like that of the form's own controls.
#pragma once

#include <vcl/Controls.h>

namespace deckdesigner {

// A new block on `form`, hidden.
vcl::TCustomControl* NewDesignerBlock(vcl::TWinControl* form);
// Shows `block` at `bounds` in `color`, in front of the form's controls.
void ShowDesignerBlock(vcl::TCustomControl* block, const vcl::TRect& bounds, vcl::TColor color);

}  // namespace deckdesigner
