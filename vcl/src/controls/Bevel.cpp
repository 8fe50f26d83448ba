// TBevel: a lowered or raised box, frame or line.
#include "controls/ControlsInternal.h"
#include "controls/PublishedTables.h"
#include "vcl/ExtCtrls.h"

namespace vcl {

VCL_DEFINE_CLASS(TBevel, TGraphicControl, ComponentFactory<TBevel>, &detail::BevelProps)

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) {
  FControlStyle -= csOpaque;  // only the lines are drawn; the parent shows between them
  SetBounds(FLeft, FTop, 50, 50);
}

void TBevel::SetShape(TBevelShape value) {
  if (FShape == value) return;
  FShape = value;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle value) {
  if (FStyle == value) return;
  FStyle = value;
  Invalidate();
}

void TBevel::Paint() {
  TCanvas* canvas = GetCanvas();
  const TRect r = GetClientRect();
  // Lowered: shadow above and left, highlight below and right; raised the other way round.
  const TColor first = FStyle == bsLowered ? clBtnShadow : clBtnHighlight;
  const TColor second = FStyle == bsLowered ? clBtnHighlight : clBtnShadow;
  auto line = [canvas](TRect span, TColor color) {
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->GetBrush()->SetColor(color);
    canvas->FillRect(span);
  };
  switch (FShape) {
    case bsBox: {
      TRect box = r;
      Frame3D(canvas, box, first, second, 1);
      break;
    }
    case bsFrame: {
      // Two boxes one pixel apart: the etched look.
      TRect outer = Rect(r.Left, r.Top, r.Right - 1, r.Bottom - 1);
      Frame3D(canvas, outer, first, first, 1);
      TRect inner = Rect(r.Left + 1, r.Top + 1, r.Right, r.Bottom);
      Frame3D(canvas, inner, second, second, 1);
      break;
    }
    case bsTopLine:
      line(Rect(r.Left, r.Top, r.Right, r.Top + 1), first);
      line(Rect(r.Left, r.Top + 1, r.Right, r.Top + 2), second);
      break;
    case bsBottomLine:
      line(Rect(r.Left, r.Bottom - 2, r.Right, r.Bottom - 1), first);
      line(Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom), second);
      break;
    case bsLeftLine:
      line(Rect(r.Left, r.Top, r.Left + 1, r.Bottom), first);
      line(Rect(r.Left + 1, r.Top, r.Left + 2, r.Bottom), second);
      break;
    case bsRightLine:
      line(Rect(r.Right - 2, r.Top, r.Right - 1, r.Bottom), first);
      line(Rect(r.Right - 1, r.Top, r.Right, r.Bottom), second);
      break;
    case bsSpacer:
      break;
  }
}

}  // namespace vcl
