// Panels: bevels, border width and border style, the panel's painting and its published table.
#include <algorithm>
#include <vector>

#include "controls/ControlsInternal.h"
#include "controls/PublishedTables.h"
#include "vcl/ExtCtrls.h"

namespace vcl {

// Draws a panel as nested frames around a caption and keeps its aligned children clear of those
// frames. Paint shrinks one rectangle through the outer bevel, the border and the inner bevel, and
// AlignControls takes the same total off the children's area, so the two must change together.
// Setters of a bevel or a width therefore realign before they repaint, while the caption's
// alignment needs a repaint alone. The border style lies outside this scheme: it becomes a window
// style bit in CreateParams.
VCL_DEFINE_CLASS(TCustomPanel, TCustomControl, nullptr, nullptr)
VCL_DEFINE_CLASS(TPanel, TCustomPanel, ComponentFactory<TPanel>, &detail::PanelProps)

const TTypeInfo* TypeInfoBevelCut() {
  // Built on the first call and kept for the life of the program, so every call returns the same
  // pointer.
  static const TTypeInfo* const type =
      MakeEnumType("TBevelCut", {"bvNone", "bvLowered", "bvRaised", "bvSpace"});
  return type;
}

const TTypeInfo* TypeInfoAlignment() {
  static const TTypeInfo* const type =
      MakeEnumType("TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"});
  return type;
}

// Shrinks the caller's rect by one pixel a side for each ring, so a following call draws just
// inside this one. With a rect of 0,0,10,10 and width 2, the rings start at 0 and 1 and rect ends
// as 2,2,8,8. A width of zero or less draws nothing, and a rect that runs empty ends the loop
// early.
void Frame3D(TCanvas* canvas, TRect& rect, TColor topColor, TColor bottomColor, Integer width) {
  if (canvas == nullptr) throw EInvalidArgument("Frame3D: no canvas");
  TBrush* brush = canvas->GetBrush();
  const TColor savedColor = brush->GetColor();
  const TBrushStyle savedStyle = brush->GetStyle();
  // Each ring: the top row and left column in the top colour, the right column and bottom
  // row in the bottom colour, which owns both far corners.
  for (; width > 0 && !IsRectEmpty(&rect); --width) {
    brush->SetColor(topColor);
    brush->SetStyle(bsSolid);
    canvas->FillRect(Rect(rect.Left, rect.Top, rect.Right - 1, rect.Top + 1));
    canvas->FillRect(Rect(rect.Left, rect.Top, rect.Left + 1, rect.Bottom - 1));
    brush->SetColor(bottomColor);
    canvas->FillRect(Rect(rect.Right - 1, rect.Top, rect.Right, rect.Bottom));
    canvas->FillRect(Rect(rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom));
    InflateRect(&rect, -1, -1);
  }
  brush->SetColor(savedColor);
  brush->SetStyle(savedStyle);
}

namespace {

void BevelColors(TBevelCut cut, TColor face, TColor& top, TColor& bottom) {
  switch (cut) {
    case bvLowered:
      top = clBtnShadow;
      bottom = clBtnHighlight;
      break;
    case bvRaised:
      top = clBtnHighlight;
      bottom = clBtnShadow;
      break;
    default:  // bvSpace: a gap in the panel's colour
      top = face;
      bottom = face;
      break;
  }
}

}  // namespace

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks});
  SetBounds(FLeft, FTop, 185, 41);
  SetColor(clBtnFace);
  FParentColor = false;
}

void TCustomPanel::SetBevelInner(TBevelCut value) {
  if (FBevelInner == value) return;
  FBevelInner = value;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBevelOuter(TBevelCut value) {
  if (FBevelOuter == value) return;
  FBevelOuter = value;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBevelWidth(TBevelWidth value) {
  // Clamped before the comparison, so setting 0 on a width of 1 counts as no change.
  if (value < 1) value = 1;
  if (FBevelWidth == value) return;
  FBevelWidth = value;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBorderWidth(TBorderWidth value) {
  if (value < 0) value = 0;
  if (FBorderWidth == value) return;
  FBorderWidth = value;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBorderStyle(TBorderStyle value) {
  if (FBorderStyle == value) return;
  FBorderStyle = value;
  RecreateWnd();  // the frame is computed and painted when the window is made
}

void TCustomPanel::SetAlignment(TAlignment value) {
  if (FAlignment == value) return;
  FAlignment = value;
  Invalidate();
}

void TCustomPanel::CreateParams(TCreateParams& params) {
  TCustomControl::CreateParams(params);
  if (FBorderStyle == bsSingle) params.Style |= WS_BORDER;
}

void TCustomPanel::AlignControls(TControl* control, TRect& rect) {
  // Summed in 64 bits so that large widths cannot overflow. A border of 2 with both bevels 1 wide
  // gives 4, which leaves 177 by 33 of a 185 by 41 client area.
  Int64 inset = FBorderWidth;
  if (FBevelOuter != bvNone) inset += FBevelWidth;
  if (FBevelInner != bvNone) inset += FBevelWidth;
  // The cap keeps twice the inset, 0x7FFFFFFE at most, within a 32-bit integer.
  const auto d = static_cast<Integer>(std::min<Int64>(inset, 0x3FFFFFFF));
  InflateRect(&rect, -d, -d);
  TCustomControl::AlignControls(control, rect);
}

void TCustomPanel::Paint() {
  TCanvas* canvas = GetCanvas();
  TRect rect = GetClientRect();
  canvas->GetBrush()->SetColor(FColor);
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->FillRect(rect);
  TColor top, bottom;
  if (FBevelOuter != bvNone) {
    BevelColors(FBevelOuter, FColor, top, bottom);
    Frame3D(canvas, rect, top, bottom, FBevelWidth);
  }
  // Both colours are the face colour already filled in, so nothing new shows; the call is there to
  // move rect in by the border width.
  Frame3D(canvas, rect, FColor, FColor, FBorderWidth);
  if (FBevelInner != bvNone) {
    BevelColors(FBevelInner, FColor, top, bottom);
    Frame3D(canvas, rect, top, bottom, FBevelWidth);
  }
  if (FText.empty()) return;
  canvas->SetFont(FFont);
  canvas->GetBrush()->SetStyle(bsClear);
  HDC dc = canvas->GetHandle();
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorToRGB(FFont->GetColor()));
  const UINT align = FAlignment == taCenter ? DT_CENTER : FAlignment == taRightJustify ? DT_RIGHT : DT_LEFT;
  // The caption gets what the frames left of rect. DT_VCENTER works only together with
  // DT_SINGLELINE, and DT_NOPREFIX draws an ampersand as it stands.
  DrawTextA(dc, FText.c_str(), static_cast<Integer>(FText.size()), &rect,
            DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS | DT_NOPREFIX | align);
}

}  // namespace vcl
