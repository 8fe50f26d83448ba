// The classic vertical scroll bar the list box, the memo and the combo box's list draw.
#include <algorithm>

#include "vcl/Buttons.h"
#include "vcl/StdCtrls.h"

namespace vcl {

namespace {

// A small filled triangle pointing up or down, centred in `face`.
void Arrow(TCanvas* canvas, const TRect& face, bool up, TColor color) {
  const Integer cx = (face.Left + face.Right) / 2;
  const Integer cy = (face.Top + face.Bottom) / 2;
  canvas->GetBrush()->SetColor(color);
  for (Integer row = 0; row < 4; ++row) {
    const Integer half = up ? row : 3 - row;
    const Integer y = cy - 2 + row;
    canvas->FillRect(Rect(cx - half - 1, y, cx + half, y + 1));
  }
}

}  // namespace

void DrawVerticalScrollBar(TCanvas* canvas, const TRect& bar, Integer first, Integer visible, Integer total) {
  const bool enabled = total > visible && visible > 0;
  const Integer button = std::min<Integer>(kScrollBarWidth, bar.Height() / 2);
  // The track: the checked pattern of the classic bar is approximated by the light 3-D colour.
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(cl3DLight);
  canvas->FillRect(bar);
  const TRect upButton = Rect(bar.Left, bar.Top, bar.Right, bar.Top + button);
  const TRect downButton = Rect(bar.Left, bar.Bottom - button, bar.Right, bar.Bottom);
  const TColor arrow = enabled ? clBtnText : clGrayText;
  Arrow(canvas, DrawButtonFace(canvas, upButton, 1, bsNew, false, false, false), true, arrow);
  Arrow(canvas, DrawButtonFace(canvas, downButton, 1, bsNew, false, false, false), false, arrow);
  if (!enabled) return;
  const Integer track = bar.Height() - 2 * button;
  if (track < 8) return;
  const Integer thumb = std::max<Integer>(8, static_cast<Integer>(Int64{track} * visible / total));
  const Integer top =
      upButton.Bottom + static_cast<Integer>(Int64{track - thumb} * first / std::max(1, total - visible));
  DrawButtonFace(canvas, Rect(bar.Left, top, bar.Right, top + thumb), 1, bsNew, false, false, false);
}

}  // namespace vcl
