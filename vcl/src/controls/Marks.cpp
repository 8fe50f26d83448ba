// Small solid marks the controls and the menus draw alike: the tick of a check box or a checked
// menu item, and the arrow pointing sideways on a sub-menu item or a tab row's scroll button.
#include "controls/ControlsInternal.h"

namespace vcl::detail {

namespace {

void Column(TCanvas* canvas, Integer x, Integer top, Integer bottom) {
  canvas->FillRect(Rect(x, top, x + 1, bottom));
}

}  // namespace

void DrawCheckMark(TCanvas* canvas, TPoint topLeft, TColor color) {
  // The short stroke down, the long one up to the right: each column three pixels tall.
  static const Integer kTop[] = {2, 3, 4, 3, 2, 1, 0};
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(color);
  for (Integer i = 0; i < 7; ++i) {
    Column(canvas, topLeft.X + i, topLeft.Y + kTop[i], topLeft.Y + kTop[i] + 3);
  }
}

void DrawSideArrow(TCanvas* canvas, TPoint centre, bool right, TColor color) {
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(color);
  // Seven pixels tall at the base, one at the tip.
  for (Integer i = 0; i < 4; ++i) {
    const Integer x = right ? centre.X - 2 + i : centre.X + 1 - i;
    Column(canvas, x, centre.Y - 3 + i, centre.Y + 4 - i);
  }
}

}  // namespace vcl::detail
