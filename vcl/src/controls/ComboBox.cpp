// TComboBox: a field, its drop-down button, and the list it opens below itself.
#include <algorithm>

#include "controls/ControlsInternal.h"
#include "controls/EditBuffer.h"
#include "controls/PublishedTables.h"
#include "vcl/Buttons.h"
#include "vcl/StdCtrls.h"

namespace vcl {

namespace {}

VCL_DEFINE_CLASS(TCustomComboBox, TCustomControl, ComponentFactory<TCustomComboBox>, &detail::ComboBoxProps)
VCL_DEFINE_CLASS(TComboBox, TCustomComboBox, ComponentFactory<TComboBox>, &detail::ComboBoxProps)

// The open list: a list box on the form, owned by the combo box, that never takes the focus
// (the keys stay the combo box's). Hovering moves its selection, a click takes the item.
class TComboDropList : public TCustomListBox {
  VCL_DECLARE_CLASS(TComboDropList, TCustomListBox)
 public:
  TComboDropList(TCustomComboBox* combo) : TCustomListBox(combo), FCombo(combo) { FTabStop = false; }

 protected:
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override {
    const Integer index = ItemAtPos(Point(x, y));
    TCustomControl::MouseDown(button, shift, x, y);
    if (button != mbLeft || index < 0) return;
    FCombo->SetDroppedDown(false);
    FCombo->Choose(index);
  }
  void MouseMove(TShiftState shift, Integer x, Integer y) override {
    if (const Integer index = ItemAtPos(Point(x, y)); index >= 0) SetItemIndex(index);
    TCustomControl::MouseMove(shift, x, y);
  }

 private:
  TCustomComboBox* FCombo;
};

VCL_DEFINE_CLASS(TComboDropList, TCustomListBox, nullptr, nullptr)

TCustomComboBox::TCustomComboBox(TComponent* owner) : TCustomControl(owner), FItems(new TStrings) {
  SetControlStyle({csCaptureMouse, csSetCaption, csOpaque, csDoubleClicks});
  SetBounds(FLeft, FTop, 145, 21);
  FColor = clWindow;
  FParentColor = false;
  FTabStop = true;
  FItems->SetOnChange([this] {
    if (!IsLoading() && FItemIndex >= FItems->Count()) FItemIndex = -1;
    Invalidate();
  });
}

TCustomComboBox::~TCustomComboBox() {
  delete FList;
  delete FItems;
}

void TCustomComboBox::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FList) FList = nullptr;
}

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
  if (FStyle == value) return;
  FStyle = value;
  Invalidate();
}

void TCustomComboBox::SetItemIndex(Integer value) {
  if (IsLoading()) {
    FItemIndex = value;  // the file's Text stays as read
    return;
  }
  if (value < -1 || value >= FItems->Count()) value = -1;
  FItemIndex = value;
  SetText(value >= 0 ? FItems->Get(value) : String());
  Invalidate();
}

void TCustomComboBox::Choose(Integer index) {
  if (index < 0 || index >= FItems->Count() || index == FItemIndex) return;
  SetItemIndex(index);
  Changed();
}

void TCustomComboBox::Changed() { FOnChange(this); }

TRect TCustomComboBox::ButtonRect() {
  const TRect client = GetClientRect();
  return Rect(client.Right - 2 - kScrollBarWidth, client.Top + 2, client.Right - 2, client.Bottom - 2);
}

TCustomListBox* TCustomComboBox::DropList() const {
  return FList != nullptr && FList->GetVisible() ? FList : nullptr;
}

bool TCustomComboBox::GetDroppedDown() const { return DropList() != nullptr; }

void TCustomComboBox::SetDroppedDown(bool value) {
  if (value == GetDroppedDown()) return;
  if (!value) {
    FList->SetVisible(false);  // kept for the next time: it may be in the middle of its own click
    Invalidate();
    return;
  }
  TWinControl* form = this;
  while (form->GetParent() != nullptr) form = form->GetParent();
  if (form == this || FItems->Count() == 0) return;
  if (FList == nullptr) {
    FList = new TComboDropList(this);
    FList->SetVisible(false);
    FList->SetParent(form);
  }
  FList->GetFont()->Assign(FFont);
  FList->SetItemHeight(FItemHeight);
  FList->GetItems()->Assign(FItems);
  const Integer rows = std::min(FDropDownCount, FItems->Count());
  const TPoint at = form->ScreenToClient(ClientToScreen(Point(0, FHeight)));
  FList->SetBounds(at.X, at.Y, FWidth, rows * FItemHeight + 4);
  FList->SetItemIndex(FItemIndex);
  FList->BringToFront();
  FList->SetVisible(true);
  Invalidate();
}

void TCustomComboBox::Paint() {
  TCanvas* canvas = GetCanvas();
  TRect field = GetClientRect();
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(GetEnabled() ? FColor : clBtnFace);
  canvas->FillRect(field);
  DrawEdge(canvas->GetHandle(), &field, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  // The button, pressed while the list is open, with its black triangle.
  const TRect button = ButtonRect();
  const bool open = GetDroppedDown();
  TRect face = DrawButtonFace(canvas, button, 1, bsNew, false, open, false);
  if (open) OffsetRect(&face, 1, 1);
  canvas->GetBrush()->SetColor(GetEnabled() ? clBtnText : clGrayText);
  const Integer cx = (face.Left + face.Right) / 2, cy = (face.Top + face.Bottom) / 2;
  for (Integer row = 0; row < 4; ++row)
    canvas->FillRect(Rect(cx - 4 + row, cy - 2 + row, cx + 3 - row, cy - 1 + row));
  // The text; in a list-only combo box the focused text is selected, as the classic one shows it.
  TRect text = Rect(field.Left + 1, field.Top + 1, button.Left - 1, field.Bottom - 1);
  const bool highlighted = Focused() && FStyle == csDropDownList && !open;
  if (highlighted) {
    canvas->GetBrush()->SetColor(clHighlight);
    canvas->FillRect(text);
    detail::DrawFocusFrame(canvas, text);
  }
  canvas->SetFont(FFont);
  HDC dc = canvas->GetHandle();
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc,
               ColorToRGB(!GetEnabled() ? clGrayText : (highlighted ? clHighlightText : FFont->GetColor())));
  TRect inner = Rect(text.Left + 2, text.Top, text.Right - 1, text.Bottom);
  DrawTextA(dc, FText.c_str(), static_cast<Integer>(FText.size()), &inner,
            DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
  if (Focused() && FStyle != csDropDownList) {
    TRect measured = inner;
    DrawTextA(dc, FText.c_str(), static_cast<Integer>(FText.size()), &measured,
              DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    const Integer caret = std::min(measured.Right, inner.Right - 1);
    canvas->GetBrush()->SetColor(clWindowText);
    canvas->FillRect(Rect(caret, inner.Top + 2, caret + 1, inner.Bottom - 2));
  }
}

void TCustomComboBox::Dispatch(TMessage& message) {
  static const MessageEntry<TCustomComboBox> kMessages[] = {
      {WM_GETDLGCODE, &TCustomComboBox::WMGetDlgCode},
      {WM_SETFOCUS, &TCustomComboBox::WMFocusRepaint},
      {WM_KILLFOCUS, &TCustomComboBox::WMKillFocus},
  };
  if (message.Msg == CM_TEXTCHANGED || message.Msg == CM_ENABLEDCHANGED || message.Msg == CM_FONTCHANGED)
    Invalidate();
  if (!DispatchByTable(kMessages, *this, message)) inherited::Dispatch(message);
}

void TCustomComboBox::WMGetDlgCode(TMessage& message) {
  // While the list is open, Enter and Escape are the combo box's.
  const bool key = message.WParam == VK_RETURN || message.WParam == VK_ESCAPE;
  message.Result = key && GetDroppedDown() ? DLGC_WANTALLKEYS : 0;
}

void TCustomComboBox::WMKillFocus(TMessage& message) {
  SetDroppedDown(false);
  WMFocusRepaint(message);
}

void TCustomComboBox::KeyDown(Word& key, TShiftState shift) {
  inherited::KeyDown(key, shift);
  const bool open = GetDroppedDown();
  if (key == VK_F4 || (shift.Contains(ssAlt) && (key == VK_DOWN || key == VK_UP))) {
    SetDroppedDown(!open);
  } else if (open && (key == VK_UP || key == VK_DOWN)) {
    const Integer at = FList->GetItemIndex() + (key == VK_DOWN ? 1 : -1);
    FList->SetItemIndex(std::clamp(at, 0, FItems->Count() - 1));
  } else if (open && (key == VK_RETURN || key == VK_ESCAPE)) {
    const Integer chosen = FList->GetItemIndex();
    SetDroppedDown(false);
    if (key == VK_RETURN) Choose(chosen);
  } else if (key == VK_UP || key == VK_DOWN) {
    if (FItems->Count() > 0) {
      const Integer at = FItemIndex < 0 ? 0 : FItemIndex + (key == VK_DOWN ? 1 : -1);
      Choose(std::clamp(at, 0, FItems->Count() - 1));
    }
  } else {
    return;
  }
  key = 0;
}

void TCustomComboBox::KeyPress(TKeyChar& key) {
  inherited::KeyPress(key);
  if (key == 0 || key == '\r' || key == 27 || key == '\t') return;
  if (FStyle == csDropDownList) {
    // A letter picks the next item that starts with it, going round.
    const String letter = detail::EncodeUtf8(std::u32string(1, key));
    for (Integer step = 1; step <= FItems->Count(); ++step) {
      const Integer i = (std::max(FItemIndex, -1) + step) % FItems->Count();
      if (SameText(FItems->Get(i).substr(0, letter.size()), letter)) {
        Choose(i);
        break;
      }
    }
    key = 0;
    return;
  }
  String text = FText;
  if (key == '\b') {
    if (text.empty()) return;
    size_t cut = text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.erase(cut);
  } else if (key >= 32) {
    if (FMaxLength > 0 && static_cast<Integer>(text.size()) >= FMaxLength) return;
    text += detail::EncodeUtf8(std::u32string(1, key));
  } else {
    return;
  }
  key = 0;
  SetText(text);
  FItemIndex = FItems->IndexOf(text);
  Changed();
}

void TCustomComboBox::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  if (button == mbLeft && GetEnabled()) {
    if (!Focused() && CanFocus()) SetFocus();
    TRect buttonRect = ButtonRect();
    // The button opens and closes the list; so does the whole field of a list-only combo box.
    if (FStyle == csDropDownList || PtInRect(&buttonRect, Point(x, y))) SetDroppedDown(!GetDroppedDown());
  }
  inherited::MouseDown(button, shift, x, y);
}

}  // namespace vcl
