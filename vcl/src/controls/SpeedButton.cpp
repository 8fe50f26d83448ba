// TSpeedButton: a windowless button with a glyph; flat, hot, held and down (in a group) states.
#include "controls/ButtonGlyph.h"
#include "controls/ControlsInternal.h"
#include "controls/PropGuard.h"
#include "controls/PublishedTables.h"
#include "vcl/Buttons.h"

namespace vcl {

namespace detail {
const TTypeInfo* ButtonLayoutType();
const TTypeInfo* BitmapType();
}  // namespace detail

VCL_DEFINE_CLASS(TSpeedButton, TGraphicControl, ComponentFactory<TSpeedButton>, &detail::SpeedButtonProps)

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner), FGlyph(new TBitmap) {
  // No csClickEvents: the button decides on release whether the press was a click.
  SetControlStyle({csCaptureMouse, csDoubleClicks});  // no csSetCaption: a new one has no caption
  SetBounds(FLeft, FTop, 23, 22);
  FColor = clBtnFace;
}

TSpeedButton::~TSpeedButton() { delete FGlyph; }

void TSpeedButton::SetAllowAllUp(bool value) {
  if (FAllowAllUp == value) return;
  FAllowAllUp = value;
  // The whole group shares the setting, as it shares the rule.
  if (FGroupIndex != 0 && GetParent() != nullptr) {
    for (Integer i = 0; i < GetParent()->GetControlCount(); ++i) {
      auto* other = As<TSpeedButton>(GetParent()->GetControl(i));
      if (other != nullptr && other != this && other->FGroupIndex == FGroupIndex) other->FAllowAllUp = value;
    }
  }
}

void TSpeedButton::SetGroupIndex(Integer value) {
  if (FGroupIndex == value) return;
  FGroupIndex = value;
  if (FGroupIndex == 0 && FDown) SetDown(false);
  if (FDown) GroupChanged();
}

void TSpeedButton::SetDown(bool value) {
  if (FGroupIndex == 0) value = false;
  if (FDown == value) return;
  // While a form is read the buttons of a group come in one by one: only the file's state counts.
  FDown = value;
  if (value && !IsLoading()) GroupChanged();
  Invalidate();
}

void TSpeedButton::GroupChanged() {
  if (GetParent() == nullptr || FGroupIndex == 0) return;
  for (Integer i = 0; i < GetParent()->GetControlCount(); ++i) {
    auto* other = As<TSpeedButton>(GetParent()->GetControl(i));
    if (other == nullptr || other == this || other->FGroupIndex != FGroupIndex || !other->FDown) continue;
    other->FDown = false;
    other->Invalidate();
  }
}

void TSpeedButton::SetFlat(bool value) {
  if (FFlat == value) return;
  FFlat = value;
  Invalidate();
}

void TSpeedButton::SetGlyph(TBitmap* value) {
  FGlyph->Assign(value);
  Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout value) {
  if (FPlacement.layout == value) return;
  FPlacement.layout = value;
  Invalidate();
}

void TSpeedButton::SetMargin(Integer value) {
  value = TGlyphPlacement::MarginInRange(value);
  if (FPlacement.margin == value) return;
  FPlacement.margin = value;
  Invalidate();
}

void TSpeedButton::SetNumGlyphs(Integer value) {
  value = TGlyphPlacement::NumGlyphsInRange(value);
  if (FPlacement.numGlyphs == value) return;
  FPlacement.numGlyphs = value;
  Invalidate();
}

void TSpeedButton::SetSpacing(Integer value) {
  if (FPlacement.spacing == value) return;
  FPlacement.spacing = value;
  Invalidate();
}

void TSpeedButton::SetTransparent(bool value) {
  if (FTransparent == value) return;
  FTransparent = value;
  Invalidate();
}

void TSpeedButton::Click() { inherited::Click(); }

void TSpeedButton::Dispatch(TMessage& message) {
  static const MessageEntry<TSpeedButton> kMessages[] = {
      {CM_MOUSEENTER, &TSpeedButton::CMMouseEnter},
      {CM_MOUSELEAVE, &TSpeedButton::CMMouseLeave},
      {CM_ENABLEDCHANGED, &TSpeedButton::CMEnabledChanged},
      {CM_DIALOGCHAR, &TSpeedButton::CMDialogChar},
  };
  if (!DispatchByTable(kMessages, *this, message)) inherited::Dispatch(message);
}

void TSpeedButton::CMMouseEnter(TMessage& message) {
  inherited::Dispatch(message);
  if (FMouseInControl || !GetEnabled()) return;
  FMouseInControl = true;
  if (FFlat) Invalidate();  // the flat button shows its frame while the mouse is over it
}

void TSpeedButton::CMMouseLeave(TMessage& message) {
  inherited::Dispatch(message);
  if (!FMouseInControl) return;
  FMouseInControl = false;
  if (FFlat) Invalidate();
}

void TSpeedButton::CMEnabledChanged(TMessage& message) {
  inherited::Dispatch(message);
  if (!GetEnabled()) {
    FMouseInControl = false;
    FPressed = false;
  }
  Invalidate();
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  inherited::MouseDown(button, shift, x, y);
  if (button != mbLeft || !GetEnabled()) return;
  FPressed = true;
  Invalidate();
}

void TSpeedButton::MouseMove(TShiftState shift, Integer x, Integer y) {
  inherited::MouseMove(shift, x, y);
  if (!FControlState.Contains(csLButtonDown) || !GetEnabled()) return;
  TRect client = GetClientRect();
  const bool inside = PtInRect(&client, Point(x, y)) != FALSE;
  if (inside != FPressed) {
    FPressed = inside;
    Invalidate();
  }
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  inherited::MouseUp(button, shift, x, y);
  if (button != mbLeft || !FPressed) return;
  FPressed = false;
  Press();  // released over the button: a click
}

void TSpeedButton::Press() {
  // In a group it goes down, or up when all may be up.
  if (FGroupIndex != 0) {
    if (!FDown) {
      SetDown(true);
    } else if (FAllowAllUp) {
      SetDown(false);
    }
  }
  Invalidate();
  Click();
}

void TSpeedButton::CMDialogChar(TMessage& message) {
  if (!IsAccel(static_cast<Word>(message.WParam), FText) || !GetEnabled() || GetParent() == nullptr ||
      !GetParent()->Showing())
    return;
  message.Result = 1;
  Press();
}

void TSpeedButton::Paint() {
  TCanvas* canvas = GetCanvas();
  const TRect client = GetClientRect();
  const bool enabled = GetEnabled();
  const bool sunken = FPressed || FDown;
  TBrush* brush = canvas->GetBrush();
  TRect face = client;
  if (!FFlat) {
    face = DrawButtonFace(canvas, client, 1, bsNew, false, sunken, false);
    brush->SetStyle(bsSolid);
    brush->SetColor(FColor);
    canvas->FillRect(face);
  } else {
    if (!FTransparent || sunken) {
      brush->SetStyle(bsSolid);
      brush->SetColor(FColor);
      canvas->FillRect(client);
    }
    // The thin frame: raised while the mouse is over it, sunken while held or down.
    if (sunken || (FMouseInControl && enabled)) {
      TRect edge = client;
      DrawEdge(canvas->GetHandle(), &edge, sunken ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    }
    InflateRect(&face, -1, -1);
  }
  // Down and not held: the classic checkered face of a latched button.
  if (FDown && !FPressed && enabled) {
    const TColor light = ColorToRGB(clBtnHighlight);
    const TRect inner = Rect(face.Left + 1, face.Top + 1, face.Right - 1, face.Bottom - 1);
    HDC dc = canvas->GetHandle();
    for (Integer y = inner.Top; y < inner.Bottom; ++y)
      for (Integer x = inner.Left + ((y - inner.Top) & 1); x < inner.Right; x += 2) SetPixel(dc, x, y, light);
  }
  if (sunken) OffsetRect(&face, 1, 1);
  canvas->SetFont(FFont);
  detail::GlyphCaption what;
  what.glyph = FGlyph;
  what.placement = FPlacement;
  what.caption = FText;
  what.image = FDown ? detail::giExclusive : FPressed ? detail::giDown : detail::giUp;
  what.enabled = enabled;
  detail::DrawGlyphCaption(canvas, face, what);
}

}  // namespace vcl
