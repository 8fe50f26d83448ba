// TSplitter: finds the control aligned before it and resizes it as the mouse drags.
#include <algorithm>

#include "controls/ControlsInternal.h"
#include "controls/PublishedTables.h"
#include "vcl/ExtCtrls.h"

namespace vcl {

VCL_DEFINE_CLASS(TSplitter, TGraphicControl, ComponentFactory<TSplitter>, &detail::SplitterProps)

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner) {
  SetControlStyle({csCaptureMouse, csOpaque});
  FColor = clBtnFace;
  FParentColor = false;
  FAlign = alLeft;
  FAnchors = TAnchors{akLeft, akTop, akBottom};
  FCursor = crHSplit;
  SetBounds(FLeft, FTop, 3, 100);
}

TSplitter::~TSplitter() { delete FDragBar; }

void TSplitter::SetAlign(TAlign value) {
  TGraphicControl::SetAlign(value);
  if (FCursor == crHSplit || FCursor == crVSplit)
    FCursor = value == alTop || value == alBottom ? crVSplit : crHSplit;
}

void TSplitter::SetBeveled(bool value) {
  if (FBeveled == value) return;
  FBeveled = value;
  Invalidate();
}

TControl* TSplitter::FindResizeControl() const {
  TWinControl* parent = GetParent();
  if (parent == nullptr || FAlign == alNone || FAlign == alClient) return nullptr;
  // The control aligned the same way whose edge touches the splitter's side that faces it.
  for (Integer i = 0; i < parent->GetControlCount(); ++i) {
    TControl* c = parent->GetControl(i);
    if (c == this || !c->GetVisible() || c->GetAlign() != FAlign) continue;
    const bool touches = (FAlign == alLeft && c->GetLeft() + c->GetWidth() == FLeft) ||
                         (FAlign == alRight && c->GetLeft() == FLeft + FWidth) ||
                         (FAlign == alTop && c->GetTop() + c->GetHeight() == FTop) ||
                         (FAlign == alBottom && c->GetTop() == FTop + FHeight);
    if (touches) return c;
  }
  return nullptr;
}

Integer TSplitter::ParentPoint(Integer x, Integer y) const { return Across() ? FLeft + x : FTop + y; }

// Where the splitter shows a drag while it is not resizing live: a bar of its size, drawn in the
// classic dotted pattern (rsPattern) or dark (rsLine), over the parent's other controls.
class TSplitterDragBar : public TCustomControl {
 public:
  TSplitterDragBar(TWinControl* parent, TResizeStyle style) : TCustomControl(nullptr), FStyle(style) {
    SetControlStyle({csOpaque});
    SetParent(parent);
  }

 protected:
  void Paint() override {
    TCanvas* canvas = GetCanvas();
    const TRect r = GetClientRect();
    canvas->GetBrush()->SetColor(FStyle == rsLine ? clBtnShadow : clBtnFace);
    canvas->FillRect(r);
    if (FStyle != rsPattern) return;
    HDC dc = canvas->GetHandle();
    for (Integer y = r.Top; y < r.Bottom; ++y)
      for (Integer x = r.Left + (y & 1); x < r.Right; x += 2) SetPixel(dc, x, y, ColorToRGB(clBtnText));
  }

 private:
  TResizeStyle FStyle;
};

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  inherited::MouseDown(button, shift, x, y);
  if (button != mbLeft || !GetEnabled()) return;
  FControl = FindResizeControl();
  if (FControl == nullptr) return;
  FDownAt = ParentPoint(x, y);
  FStartSize = Across() ? FControl->GetWidth() : FControl->GetHeight();
  FNewSize = FStartSize;
  if (FResizeStyle == rsPattern || FResizeStyle == rsLine) {
    FDragBar = new TSplitterDragBar(GetParent(), FResizeStyle);
    FDragBar->SetBoundsRect(GetBoundsRect());
    FDragBar->BringToFront();
  }
}

Integer TSplitter::SizeFor(Integer x, Integer y) const {
  const Integer delta = ParentPoint(x, y) - FDownAt;
  // Dragging away from the control grows it on the left and top, shrinks it on the right and bottom.
  Integer size = FStartSize + ((FAlign == alLeft || FAlign == alTop) ? delta : -delta);
  // The room: the parent's client less the other aligned controls on this axis, less MinSize for
  // the rest of the parent.
  TWinControl* parent = GetParent();
  const TRect client = parent->GetClientRect();
  Integer others = 0;
  for (Integer i = 0; i < parent->GetControlCount(); ++i) {
    TControl* c = parent->GetControl(i);
    if (c == FControl || c == FDragBar || !c->GetVisible()) continue;
    const TAlign a = c->GetAlign();
    if (Across() && (a == alLeft || a == alRight)) others += c->GetWidth();
    if (!Across() && (a == alTop || a == alBottom)) others += c->GetHeight();
  }
  const Integer room = (Across() ? client.Width() : client.Height()) - others - FMinSize;
  return std::clamp<Integer>(size, FMinSize, std::max<Integer>(room, FMinSize));
}

void TSplitter::MouseMove(TShiftState shift, Integer x, Integer y) {
  inherited::MouseMove(shift, x, y);
  if (FControl == nullptr || !FControlState.Contains(csLButtonDown)) return;
  Integer size = SizeFor(x, y);
  bool accept = true;
  if (FOnCanResize) FOnCanResize(this, size, accept);
  if (!accept) return;
  // AutoSnap: brought down to its least size, the control closes.
  if (FAutoSnap && size <= FMinSize) size = 0;
  FNewSize = size;
  if (FResizeStyle == rsUpdate) {
    ApplySize();
  } else if (FDragBar != nullptr) {
    // The bar where the splitter will be: just past the control's new edge.
    TRect bar = GetBoundsRect();
    const TRect c = FControl->GetBoundsRect();
    if (FAlign == alLeft) OffsetRect(&bar, c.Left + size - bar.Left, 0);
    if (FAlign == alRight) OffsetRect(&bar, c.Right - size - bar.Width() - bar.Left, 0);
    if (FAlign == alTop) OffsetRect(&bar, 0, c.Top + size - bar.Top);
    if (FAlign == alBottom) OffsetRect(&bar, 0, c.Bottom - size - bar.Height() - bar.Top);
    FDragBar->SetBoundsRect(bar);
  }
}

void TSplitter::ApplySize() {
  if (FNewSize == (Across() ? FControl->GetWidth() : FControl->GetHeight())) return;
  if (Across()) {
    FControl->SetWidth(FNewSize);
  } else {
    FControl->SetHeight(FNewSize);
  }
}

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  inherited::MouseUp(button, shift, x, y);
  if (button != mbLeft || FControl == nullptr) return;
  delete FDragBar;
  FDragBar = nullptr;
  ApplySize();
  FControl = nullptr;
  if (FNewSize != FStartSize && FOnMoved) FOnMoved(this);
}

void TSplitter::Paint() {
  TCanvas* canvas = GetCanvas();
  TRect r = GetClientRect();
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(FColor);
  canvas->FillRect(r);
  HDC dc = canvas->GetHandle();
  if (FBeveled) DrawEdge(dc, &r, BDR_RAISEDINNER, Across() ? (BF_LEFT | BF_RIGHT) : (BF_TOP | BF_BOTTOM));
  // The grip: three raised dots in the middle, where the bar is long enough to hold them.
  const Integer length = Across() ? r.Height() : r.Width();
  const Integer thickness = Across() ? r.Width() : r.Height();
  if (length < 24 || thickness < 3) return;
  const Integer middle = length / 2;
  for (Integer i = -1; i <= 1; ++i) {
    const Integer at = middle + i * 5 - 1;
    const Integer side = (thickness - 3) / 2;
    TRect dot = Across() ? Bounds(side, at, 3, 3) : Bounds(at, side, 3, 3);
    DrawEdge(dc, &dot, BDR_RAISEDINNER, BF_RECT);
  }
}

}  // namespace vcl
