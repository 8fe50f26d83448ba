// The check box and the radio button: a glyph beside the caption; a click or Space toggles.
#include <algorithm>
#include <vector>

#include "controls/ControlsInternal.h"
#include "controls/PublishedTables.h"
#include "vcl/GdiScopes.h"
#include "vcl/StdCtrls.h"

namespace vcl {

VCL_DEFINE_CLASS(TButtonControl, TCustomControl, nullptr, nullptr)
VCL_DEFINE_CLASS(TCustomCheckBox, TButtonControl, nullptr, &detail::CheckBoxProps)
VCL_DEFINE_CLASS(TCheckBox, TCustomCheckBox, ComponentFactory<TCheckBox>, &detail::CheckBoxProps)
VCL_DEFINE_CLASS(TRadioButton, TButtonControl, ComponentFactory<TRadioButton>, &detail::RadioButtonProps)

namespace {
constexpr Integer kGlyphSize = 13;
constexpr Integer kGap = 4;  // between the glyph and the caption
}  // namespace

// ---- TButtonControl -------------------------------------------------------------------------

TButtonControl::TButtonControl(TComponent* owner) : TCustomControl(owner) {
  // No csClickEvents: the click is the toggle's, which fires OnClick when the state changes.
  SetControlStyle({csSetCaption, csCaptureMouse, csOpaque, csDoubleClicks});
  FColor = clBtnFace;
  FTabStop = true;
}

void TButtonControl::SetAlignment(TAlignment value) {
  if (FAlignment == value) return;
  FAlignment = value;
  Invalidate();
}

void TButtonControl::SetWordWrap(bool value) {
  if (FWordWrap == value) return;
  FWordWrap = value;
  Invalidate();
}

void TButtonControl::Paint() {
  TCanvas* canvas = GetCanvas();
  const TRect client = GetClientRect();
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(FColor);
  canvas->FillRect(client);
  const bool left = FAlignment != taLeftJustify;  // the glyph's side
  const Integer glyphTop = (client.Height() - kGlyphSize) / 2;
  const Integer glyphLeft = left ? 0 : client.Right - kGlyphSize;
  PaintGlyph(Rect(glyphLeft, glyphTop, glyphLeft + kGlyphSize, glyphTop + kGlyphSize), FPressed);

  canvas->SetFont(FFont);
  HDC dc = canvas->GetHandle();
  SetBkMode(dc, TRANSPARENT);
  // '&' marks the accelerator, underlined ("&&" for an ampersand).
  const UINT flags = (FWordWrap ? DT_WORDBREAK : DT_SINGLELINE) | DT_LEFT;
  TRect text = left ? Rect(kGlyphSize + kGap, 0, client.Right, client.Bottom)
                    : Rect(0, 0, client.Right - kGlyphSize - kGap, client.Bottom);
  TRect measured = text;
  DrawTextA(dc, FText.c_str(), static_cast<Integer>(FText.size()), &measured, flags | DT_CALCRECT);
  OffsetRect(&measured, 0, (text.Height() - measured.Height()) / 2);
  detail::DrawStateText(dc, FText, measured, flags, GetEnabled(), FFont->GetColor());
  if (Focused() && !FText.empty()) {
    TRect focus = Rect(measured.Left - 1, measured.Top, measured.Right + 1, measured.Bottom + 1);
    IntersectRect(&focus, &focus, &client);
    detail::DrawFocusFrame(canvas, focus);
  }
}

void TButtonControl::Dispatch(TMessage& message) {
  static const MessageEntry<TButtonControl> kMessages[] = {
      {WM_SETFOCUS, &TButtonControl::WMFocusRepaint},
      {WM_KILLFOCUS, &TButtonControl::WMFocusRepaint},
      {CM_DIALOGCHAR, &TButtonControl::CMDialogChar},
  };
  if (message.Msg == CM_TEXTCHANGED || message.Msg == CM_ENABLEDCHANGED || message.Msg == CM_FONTCHANGED)
    Invalidate();
  if (!DispatchByTable(kMessages, *this, message)) inherited::Dispatch(message);
}

void TButtonControl::CMDialogChar(TMessage& message) {
  if (!IsAccel(static_cast<Word>(message.WParam), FText) || !CanFocus()) return;
  message.Result = 1;
  if (!Focused()) SetFocus();
  Toggle();
}

void TButtonControl::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  if (button == mbLeft && GetEnabled()) {
    if (!Focused() && CanFocus()) SetFocus();
    FPressed = true;
    Invalidate();
  }
  inherited::MouseDown(button, shift, x, y);
}

void TButtonControl::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  if (button == mbLeft && FPressed) {
    FPressed = false;
    Invalidate();
    TRect client = GetClientRect();
    if (PtInRect(&client, Point(x, y))) Toggle();
  }
  inherited::MouseUp(button, shift, x, y);
}

void TButtonControl::KeyDown(Word& key, TShiftState shift) {
  inherited::KeyDown(key, shift);
  if (key == VK_SPACE && GetEnabled() && !FPressed) {
    FPressed = true;
    Invalidate();
  }
}

void TButtonControl::KeyUp(Word& key, TShiftState shift) {
  inherited::KeyUp(key, shift);
  if (key == VK_SPACE && FPressed) {
    FPressed = false;
    Invalidate();
    Toggle();
  }
}

// ---- TCustomCheckBox ------------------------------------------------------------------------

TCustomCheckBox::TCustomCheckBox(TComponent* owner) : TButtonControl(owner) {
  SetBounds(FLeft, FTop, 97, 17);
}

void TCustomCheckBox::SetState(TCheckBoxState value) {
  if (FState == value) return;
  FState = value;
  Invalidate();
  if (!IsLoading()) Click();
}

void TCustomCheckBox::Toggle() {
  switch (FState) {
    case cbUnchecked:
      SetState(cbChecked);
      break;
    case cbChecked:
      SetState(FAllowGrayed ? cbGrayed : cbUnchecked);
      break;
    case cbGrayed:
      SetState(cbUnchecked);
      break;
  }
}

void TCustomCheckBox::PaintGlyph(const TRect& box, bool pressed) {
  DrawCheckGlyph(GetCanvas(), box, FState, GetEnabled(), pressed);
}

// ---- TRadioButton ---------------------------------------------------------------------------

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner) {
  SetBounds(FLeft, FTop, 113, 17);
  FTabStop = false;  // the checked one of a group is its tab stop
}

void TRadioButton::SetChecked(bool value) {
  if (FChecked == value) return;
  FChecked = value;
  FTabStop = value;
  Invalidate();
  if (!value) return;
  if (TWinControl* parent = GetParent()) {
    for (Integer i = 0; i < parent->GetControlCount(); ++i) {
      if (auto* sibling = As<TRadioButton>(parent->GetControl(i)); sibling != nullptr && sibling != this)
        sibling->SetChecked(false);
    }
  }
  if (!IsLoading()) Click();
}

void TRadioButton::PaintGlyph(const TRect& box, bool pressed) {
  DrawRadioGlyph(GetCanvas(), Rect(box.Left, box.Top, box.Left + 12, box.Top + 12), FChecked, GetEnabled(),
                 pressed);
}

// The arrows go round the enabled radio buttons of the same parent in tab order, checking the
// one they reach.
void TRadioButton::KeyDown(Word& key, TShiftState shift) {
  inherited::KeyDown(key, shift);
  const bool next = key == VK_DOWN || key == VK_RIGHT;
  const bool previous = key == VK_UP || key == VK_LEFT;
  TWinControl* parent = GetParent();
  if ((!next && !previous) || parent == nullptr) return;
  std::vector<TRadioButton*> group;
  for (Integer i = 0; i < parent->GetControlCount(); ++i) {
    auto* radio = As<TRadioButton>(parent->GetControl(i));
    if (radio != nullptr && (radio == this || radio->CanFocus())) group.push_back(radio);
  }
  std::stable_sort(group.begin(), group.end(),
                   [](TRadioButton* a, TRadioButton* b) { return a->GetTabOrder() < b->GetTabOrder(); });
  const auto self = std::find(group.begin(), group.end(), this) - group.begin();
  const auto count = static_cast<std::ptrdiff_t>(group.size());
  TRadioButton* target = group[static_cast<size_t>((self + (next ? 1 : count - 1)) % count)];
  key = 0;
  if (target == this) return;
  target->SetFocus();
  target->SetChecked(true);
}

}  // namespace vcl
