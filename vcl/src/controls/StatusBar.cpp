// TStatusBar: its panels side by side or the simple panel, each in a thin sunken frame, and the
// size grip.
#include <algorithm>

#include "controls/ButtonGlyph.h"
#include "controls/ControlsInternal.h"
#include "controls/PublishedTables.h"
#include "vcl/ComCtrls.h"

namespace vcl {

// Paints a bar that shows either its panels side by side or one line of simple text, with the size
// grip in the bottom-right corner. IsSimple picks the mode for painting and geometry. PanelRect
// alone works out where panels lie; Paint draws in its rectangles and PanelAt searches them, so
// drawing and hit testing agree. Panel setters store a value and report Changed, and the bar
// points the collection's OnChange at Invalidate.
VCL_DEFINE_CLASS(TStatusPanel, TCollectionItem, nullptr, &detail::StatusPanelProps)
VCL_DEFINE_CLASS(TStatusBar, TCustomControl, ComponentFactory<TStatusBar>, &detail::StatusBarProps)

namespace {
constexpr Integer kGripSize = 12;
}

void TStatusPanel::SetAlignment(TAlignment value) {
  FAlignment = value;
  Changed();
}

void TStatusPanel::SetBevel(TStatusPanelBevel value) {
  FBevel = value;
  Changed();
}

void TStatusPanel::SetStyle(TStatusPanelStyle value) {
  FStyle = value;
  Changed();
}

void TStatusPanel::SetText(const String& value) {
  FText = value;
  Changed();
}

void TStatusPanel::SetWidth(Integer value) {
  // A negative width is stored as 0, so a panel cannot pull those after it to the left in
  // PanelRect.
  FWidth = std::max<Integer>(value, 0);
  Changed();
}

TStatusBar::TStatusBar(TComponent* owner)
    : TCustomControl(owner),
      FPanels(new TCollection([](TCollection* c) -> TCollectionItem* { return new TStatusPanel(c); })) {
  SetControlStyle({csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque});
  FColor = clBtnFace;
  FParentColor = false;
  FPanels->OnChange = [this] { Invalidate(); };
  SetBounds(FLeft, FTop, 150, 19);
  SetAlign(alBottom);
}

TStatusBar::~TStatusBar() {
  // Takes the bar out of the AutoHint list, which holds plain pointers, before the object is gone.
  SetAutoHint(false);
  delete FPanels;
}

// A bar without panels counts as simple even when SimplePanel is false, so its simple text shows
// until a panel is added.
bool TStatusBar::IsSimple() const { return FSimplePanel || FPanels->GetCount() == 0; }

TStatusPanel* TStatusBar::AddPanel(const String& text, Integer width) {
  // The cast holds because the factory given in the constructor makes TStatusPanel items.
  auto* panel = static_cast<TStatusPanel*>(FPanels->Add());
  panel->SetText(text);
  panel->SetWidth(width);
  return panel;
}

TStatusPanel* TStatusBar::GetPanel(Integer index) const {
  return static_cast<TStatusPanel*>(FPanels->GetItem(index));
}

void TStatusBar::SetSimplePanel(bool value) {
  if (FSimplePanel == value) return;
  FSimplePanel = value;
  Invalidate();
}

void TStatusBar::SetSimpleText(const String& value) {
  if (FSimpleText == value) return;
  FSimpleText = value;
  // While panels show, the text is only stored; SetSimplePanel repaints when the mode changes.
  if (IsSimple()) Invalidate();
}

void TStatusBar::SetSizeGrip(bool value) {
  if (FSizeGrip == value) return;
  FSizeGrip = value;
  Invalidate();
}

TRect TStatusBar::PanelRect(Integer index) {
  const TRect client = GetClientRect();
  // Two pixels above the panels; each panel its width, the last one to the right edge.
  const Integer top = client.Top + 2, bottom = client.Bottom;
  if (IsSimple()) return index == 0 ? Rect(client.Left, top, client.Right, bottom) : TRect{};
  Integer x = client.Left;
  for (Integer i = 0; i < FPanels->GetCount(); ++i) {
    const bool last = i == FPanels->GetCount() - 1;
    // The last panel's own width is ignored. Widths 50, 80 and 60 in a client 150 wide give 0-50,
    // 50-130 and 130-150; in a client 100 wide the last one is empty at 130.
    const Integer right = last ? std::max(client.Right, x) : x + GetPanel(i)->GetWidth();
    if (i == index) return Rect(x, top, right, bottom);
    x = right;
  }
  return TRect{};
}

Integer TStatusBar::PanelAt(Integer x) {
  if (FSimplePanel) return -1;
  for (Integer i = 0; i < FPanels->GetCount(); ++i) {
    const TRect r = PanelRect(i);
    // The right edge is exclusive: with the first panel at 0-50, x = 50 belongs to the second, and
    // an empty panel is never hit.
    if (x >= r.Left && x < r.Right) return i;
  }
  return -1;
}

void TStatusBar::DrawPanel(const TRect& rect, const String& text, TAlignment alignment,
                           TStatusPanelBevel bevel) {
  TCanvas* canvas = GetCanvas();
  HDC dc = canvas->GetHandle();
  // Panels stand two pixels apart: the frame leaves the last two of each one's width.
  TRect frame = Rect(rect.Left, rect.Top, std::max(rect.Left, rect.Right - 2), rect.Bottom);
  if (bevel != pbNone) DrawEdge(dc, &frame, bevel == pbLowered ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
  if (text.empty()) return;
  // DrawEdge leaves the frame rectangle as it was without BF_ADJUST, so the inset is made by hand:
  // a panel at 0-50 has its frame at 0-48 and its text at 2-46.
  TRect inside = Rect(frame.Left + 2, frame.Top + 1, frame.Right - 2, frame.Bottom - 1);
  const UINT align = alignment == taCenter ? DT_CENTER : alignment == taRightJustify ? DT_RIGHT : DT_LEFT;
  detail::DrawStateText(dc, text, inside, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS,
                        GetEnabled(), FFont->GetColor());
}

void TStatusBar::Paint() {
  TCanvas* canvas = GetCanvas();
  const TRect client = GetClientRect();
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(FColor);
  canvas->FillRect(client);
  canvas->SetFont(FFont);
  if (IsSimple()) {
    DrawPanel(PanelRect(0), FSimpleText, taLeftJustify, pbNone);
  } else {
    for (Integer i = 0; i < FPanels->GetCount(); ++i) {
      TStatusPanel* panel = GetPanel(i);
      TRect r = PanelRect(i);
      // The last panel makes room for the grip. From a right edge of 150 it goes to 140, and the
      // two pixels DrawPanel leaves free end the frame at 138, 12 short of the edge.
      if (FSizeGrip && i == FPanels->GetCount() - 1) r.Right = std::max(r.Left, r.Right - kGripSize + 2);
      if (panel->GetStyle() == psOwnerDraw && FOnDrawPanel) {
        // The frame is drawn first with no text, then the handler paints one pixel inside it.
        DrawPanel(r, String(), panel->GetAlignment(), panel->GetBevel());
        FOnDrawPanel(this, panel, Rect(r.Left + 1, r.Top + 1, r.Right - 3, r.Bottom - 1));
      } else {
        DrawPanel(r, panel->GetText(), panel->GetAlignment(), panel->GetBevel());
      }
    }
  }
  if (!FSizeGrip) return;
  // The grip: three diagonal pairs of highlight and shadow lines in the bottom-right corner.
  HDC dc = canvas->GetHandle();
  for (Integer line = 0; line < 3; ++line) {
    // The lines are 12, 8 and 4 rows long, each running from the right edge down and left to the
    // bottom row.
    for (Integer i = 0; i < kGripSize - line * 4; ++i) {
      const Integer x = client.Right - 1 - i, y = client.Bottom - (kGripSize - line * 4) + i;
      SetPixel(dc, x - 1, y, ColorToRGB(clBtnShadow));
      SetPixel(dc, x, y, ColorToRGB(clBtnShadow));
      SetPixel(dc, x - 2, y, ColorToRGB(clBtnHighlight));
    }
  }
}

}  // namespace vcl
