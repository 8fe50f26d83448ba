// Standard controls drawn by the library itself: the label and the push button.
#include "vcl/StdCtrls.h"

#include <vector>

#include "controls/ControlsInternal.h"
#include "controls/PublishedTables.h"
#include "vcl/Buttons.h"
#include "vcl/GdiScopes.h"
#include "vcl/Saturate.h"

namespace vcl {

// Sizes and paints the label, and paints the push button and turns its input into clicks. The
// label measures in AdjustBounds and draws in Paint with flags from the same LineFlags, so lines
// break alike in both; text and font changes arrive as messages and redo both steps. The button's
// FPressed follows the mouse from MouseDown through MouseMove to MouseUp and governs only its
// look. Enter, Space, dialog keys and accelerators end in Click, which passes on the modal result
// before the inherited click runs.
VCL_DEFINE_CLASS(TLabel, TGraphicControl, ComponentFactory<TLabel>, &detail::LabelProps)
VCL_DEFINE_CLASS(TButton, TCustomControl, ComponentFactory<TButton>, &detail::ButtonProps)

namespace {

UINT AlignmentFlag(TAlignment alignment) {
  switch (alignment) {
    case taCenter:
      return DT_CENTER;
    case taRightJustify:
      return DT_RIGHT;
    default:
      return DT_LEFT;
  }
}

// One line unless the text breaks lines itself or wraps at words; '&' marks the accelerator
// (underlined, "&&" for an ampersand) unless the label shows it as it is.
UINT LineFlags(const String& text, bool wordWrap, bool accel) {
  const UINT prefix = accel ? 0 : DT_NOPREFIX;
  if (wordWrap) return DT_EXPANDTABS | prefix | DT_WORDBREAK;
  // DT_SINGLELINE would put "a\nb" on one line, so it is used only for text without a line break.
  return DT_EXPANDTABS | prefix | (text.find('\n') == String::npos ? DT_SINGLELINE : 0);
}

}  // namespace

// ---- TLabel ---------------------------------------------------------------------------------

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
  FControlStyle += csOpaque;  // until made transparent it paints its whole rectangle
  SetBounds(FLeft, FTop, 65, 17);
}

// Switching it off leaves the label at its present size, since AdjustBounds then returns at once.
void TLabel::SetAutoSize(bool value) {
  if (FAutoSize == value) return;
  FAutoSize = value;
  AdjustBounds();
}

// Alignment moves the text within the label but does not change its measured size, so a repaint is
// enough.
void TLabel::SetAlignment(TAlignment value) {
  if (FAlignment == value) return;
  FAlignment = value;
  Invalidate();
}

void TLabel::SetLayout(TTextLayout value) {
  if (FLayout == value) return;
  FLayout = value;
  Invalidate();
}

void TLabel::SetShowAccelChar(bool value) {
  if (FShowAccelChar == value) return;
  FShowAccelChar = value;
  // The marker changes the width: "&File" measures as File while '&' is an accelerator and as all
  // five characters when it is not.
  AdjustBounds();
  Invalidate();
}

void TLabel::SetWordWrap(bool value) {
  if (FWordWrap == value) return;
  FWordWrap = value;
  AdjustBounds();
  Invalidate();
}

void TLabel::SetFocusControl(TWinControl* value) { detail::SetReference(this, FFocusControl, value); }

void TLabel::Notification(TComponent* component, TOperation operation) {
  TGraphicControl::Notification(component, operation);
  // The label does not own its focus control, so the pointer is dropped when that control goes.
  if (operation == opRemove && component == FFocusControl) FFocusControl = nullptr;
}

UINT TLabel::TextFlags() const {
  return LineFlags(FText, FWordWrap, FShowAccelChar) | AlignmentFlag(FAlignment);
}

void TLabel::SetTransparent(bool value) {
  if (FTransparent == value) return;
  FTransparent = value;
  // csOpaque has to follow FTransparent, because Paint fills the background only when the label is
  // not transparent.
  if (value) {
    FControlStyle -= csOpaque;
  } else {
    FControlStyle += csOpaque;
  }
  Invalidate();
}

// Sizing waits while the label is read, so the size follows its caption and font as stored.
void TLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

// Sizes the label to its text, measured on the screen in its font. A right-aligned label
// keeps its right edge.
void TLabel::AdjustBounds() {
  if (!FAutoSize || IsLoading()) return;
  // Empty text is measured as one space, so the label keeps the height of a line.
  const String text = FText.empty() ? String(" ") : FText;
  // Wrapped text keeps the label's width and takes the height its lines need.
  TRect r{0, 0, FWordWrap ? FWidth : 0, 0};
  {
    const ScopedDC dc(nullptr, GetDC(nullptr));
    if (!dc) return;
    // Declared after the DC, so it is destroyed before it, while the DC is still there. The inner
    // block ends both before SetBounds runs.
    const SelectedObject font(dc.Get(), FFont->GetHandle());
    DrawTextA(dc.Get(), text.c_str(), static_cast<Integer>(text.size()), &r,
              DT_CALCRECT | LineFlags(text, FWordWrap, FShowAccelChar));
  }
  // Measuring may move the right edge to fit the lines, so the label's own width is put back.
  if (FWordWrap) r.Right = FWidth;
  Integer left = FLeft;
  // A label at 100 with width 65 that shrinks to 40 moves to 125, and its right edge stays at 165.
  // The Int64 sum cannot overflow on the way.
  if (FAlignment == taRightJustify) left = static_cast<Integer>(Int64{FLeft} + FWidth - r.Right);
  SetBounds(left, FTop, r.Right, r.Bottom);
}

void TLabel::Paint() {
  TCanvas* canvas = GetCanvas();
  TRect rect = GetClientRect();
  if (!FTransparent) {
    canvas->GetBrush()->SetColor(FColor);
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->FillRect(rect);
  }
  if (FText.empty()) return;
  canvas->SetFont(FFont);
  canvas->GetBrush()->SetStyle(bsClear);
  HDC dc = canvas->GetHandle();
  SetBkMode(dc, TRANSPARENT);
  const UINT flags = TextFlags();
  const auto length = static_cast<Integer>(FText.size());
  if (FLayout != tlTop) {
    // The text's own height tells how far down its block starts.
    TRect measured = rect;
    // DT_CALCRECT draws nothing but changes the rectangle it is given, hence the copy.
    DrawTextA(dc, FText.c_str(), length, &measured, flags | DT_CALCRECT);
    // In a label 40 high, text 16 high leaves 24: tlCenter starts 12 down, tlBottom 24. Text
    // taller than the label gives a negative room and starts above the top edge.
    const Int64 room = Int64{rect.Height()} - measured.Height();
    rect.Top = SaturateInteger(rect.Top + (FLayout == tlCenter ? room / 2 : room));
  }
  detail::DrawStateText(dc, FText, rect, flags, GetEnabled(), FFont->GetColor());
}

void TLabel::Dispatch(TMessage& message) {
  static const MessageEntry<TLabel> kMessages[] = {
      {CM_TEXTCHANGED, &TLabel::CMTextOrFontChanged},
      {CM_FONTCHANGED, &TLabel::CMTextOrFontChanged},
  };
  if (!DispatchByTable(kMessages, *this, message)) inherited::Dispatch(message);
}

void TLabel::CMTextOrFontChanged(TMessage& message) {
  inherited::Dispatch(message);
  // Both calls are needed: a new text of the same size leaves the bounds alone but must still be
  // painted.
  AdjustBounds();
  Invalidate();
}

// ---- TButton --------------------------------------------------------------------------------

TButton::TButton(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle({csSetCaption, csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks});
  SetBounds(FLeft, FTop, 75, 25);
  FColor = clBtnFace;
  FParentColor = false;
  FTabStop = true;
}

void TButton::Paint() {
  TCanvas* canvas = GetCanvas();
  TRect client = GetClientRect();
  TRect face = DrawButtonFace(canvas, client, 1, bsNew, false, FPressed, Focused() || FDefault);
  if (FText.empty()) return;
  if (FPressed) OffsetRect(&face, 1, 1);
  canvas->SetFont(FFont);
  canvas->GetBrush()->SetStyle(bsClear);
  HDC dc = canvas->GetHandle();
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorToRGB(GetEnabled() ? FFont->GetColor() : clGrayText));
  // '&' marks the accelerator, underlined.
  DrawTextA(dc, FText.c_str(), static_cast<Integer>(FText.size()), &face,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (Focused())
    detail::DrawFocusFrame(canvas,
                           Rect(client.Left + 4, client.Top + 4, client.Right - 4, client.Bottom - 4));
}

void TButton::SetDefault(bool value) {
  if (FDefault == value) return;
  FDefault = value;
  Invalidate();  // the default button wears the dark frame
}

void TButton::Click() {
  // Performing the modal result message may free this button, so the inherited click runs only if
  // it is still alive.
  TAliveCheck alive(this);
  if (FModalResult != mrNone) {
    // The topmost parent receives the result; a button without a parent sends the message to
    // itself.
    TWinControl* root = this;
    while (root->GetParent() != nullptr) root = root->GetParent();
    root->Perform(CM_SETMODALRESULT, static_cast<WPARAM>(FModalResult), 0);
  }
  if (alive.Alive()) inherited::Click();
}

void TButton::KeyDown(Word& key, TShiftState shift) {
  inherited::KeyDown(key, shift);
  // Tested after the inherited handler, which gets the key by reference and can set it to 0 to
  // stop the click. The key is cleared here before Click, so the caller sees it as used.
  if ((key == VK_RETURN || key == VK_SPACE) && GetEnabled()) {
    key = 0;
    Click();
  }
}

void TButton::Dispatch(TMessage& message) {
  static const MessageEntry<TButton> kMessages[] = {
      {WM_GETDLGCODE, &TButton::WMGetDlgCode},  {CM_DIALOGKEY, &TButton::CMDialogKey},
      {CM_DIALOGCHAR, &TButton::CMDialogChar},  {WM_SETFOCUS, &TButton::WMFocusRepaint},
      {WM_KILLFOCUS, &TButton::WMFocusRepaint},
  };
  if (!DispatchByTable(kMessages, *this, message)) inherited::Dispatch(message);
}

void TButton::WMGetDlgCode(TMessage& message) {
  // The focused button is pressed by Enter itself; Escape still goes to the form.
  message.Result = message.WParam == VK_RETURN ? DLGC_WANTALLKEYS : 0;
}

void TButton::CMDialogKey(TMessage& message) {
  // Enter clicks only the default button and Escape only the cancel button. Result 1 marks the key
  // as handled; otherwise the message is left untouched.
  const bool mine = (message.WParam == VK_RETURN && FDefault) || (message.WParam == VK_ESCAPE && FCancel);
  if (mine && CanFocus()) {
    message.Result = 1;
    Click();
  }
}

void TButton::CMDialogChar(TMessage& message) {
  if (!IsAccel(static_cast<Word>(message.WParam), FText) || !CanFocus()) return;
  message.Result = 1;
  Click();
}

void TButton::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  if (button == mbLeft && GetEnabled() && !FPressed) {
    FPressed = true;
    Invalidate();
  }
  inherited::MouseDown(button, shift, x, y);
}

void TButton::MouseMove(TShiftState shift, Integer x, Integer y) {
  // While the left button is held, dragging off the control raises it and coming back presses it
  // again. PtInRect leaves out the right and bottom edges, so on a button 75 wide x = 74 is inside
  // and 75 is not.
  if (FControlState.Contains(csLButtonDown)) {
    TRect client = GetClientRect();
    const bool inside = PtInRect(&client, Point(x, y)) != FALSE;
    if (inside != FPressed) {
      FPressed = inside;
      Invalidate();
    }
  }
  inherited::MouseMove(shift, x, y);
}

void TButton::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  // Raised before the inherited handler runs. After a release outside the button, MouseMove has
  // already cleared FPressed and there is nothing to repaint.
  if (button == mbLeft && FPressed) {
    FPressed = false;
    Invalidate();
  }
  inherited::MouseUp(button, shift, x, y);
}

}  // namespace vcl
