// What a control is linked to: its PopupMenu (the context menu a right click or a key asks
// for) and its Action (the caption and state it follows, the handler a click runs).
#include "vcl/ActnList.h"
#include "vcl/Buttons.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

namespace vcl {

void TControl::SetPopupMenu(TPopupMenu* value) {
  if (FPopupMenu == value) return;
  if (FPopupMenu != nullptr) FPopupMenu->RemoveClient(this);
  FPopupMenu = value;
  if (value != nullptr) value->AddClient(this);
}

void TControl::WMContextMenu(TMessage& message) {
  TPoint at{static_cast<Smallint>(LOWORD(static_cast<std::uintptr_t>(message.LParam))),
            static_cast<Smallint>(HIWORD(static_cast<std::uintptr_t>(message.LParam)))};
  // From the keyboard (-1, -1): the menu opens at the control's top-left corner.
  if (at.X == -1 && at.Y == -1) at = ClientToScreen(Point(0, 0));
  if (FPopupMenu != nullptr && FPopupMenu->GetAutoPopup() && !IsDesigning()) {
    FPopupMenu->SetPopupComponent(this);
    FPopupMenu->Popup(at.X, at.Y);
    message.Result = 1;
    return;
  }
  if (FParent != nullptr) {
    message.Result = FParent->Perform(WM_CONTEXTMENU, message.WParam,
                                      MAKELPARAM(static_cast<WORD>(at.X), static_cast<WORD>(at.Y)));
  }
}

TBasicAction* TControl::GetAction() const { return FActionLink ? FActionLink->GetAction() : nullptr; }

void TControl::SetAction(TBasicAction* value) {
  if (value == GetAction()) return;
  if (!FActionLink) FActionLink = std::make_unique<TActionLink>(this, [this] { ActionChanged(); });
  FActionLink->SetAction(value);
  FActionState.reset();
  if (value != nullptr) ActionChanged();
}

// A property follows the action while the control still shows what the action last gave it. The
// first time everything is taken, except while the control is read: the file has set what it
// stores, and the action fills in only what is still at its default.
void TControl::ActionChanged() {
  auto* action = As<TCustomAction>(GetAction());
  if (action == nullptr) return;
  const TActionState now = TActionState::Of(action);
  const TActionState was = FActionState ? *FActionState : TActionState{};
  const bool all = !FActionState && !IsLoading();
  if (all || FText == was.Caption) SetText(now.Caption);
  if (all || FHint == was.Hint) SetHint(now.Hint);
  if (all || FEnabled == was.Enabled) SetEnabled(now.Enabled);
  if (all || FVisible == was.Visible) SetVisible(now.Visible);
  // Check boxes and radio buttons show the action's Checked as well.
  if (auto* button = As<TButtonControl>(this);
      button != nullptr && (all || button->GetChecked() == was.Checked))
    button->SetChecked(now.Checked);
  // A speed button takes the action's group first, as Down is ignored outside a group.
  if (auto* speed = As<TSpeedButton>(this)) {
    if (all || speed->GetGroupIndex() == was.GroupIndex) speed->SetGroupIndex(now.GroupIndex);
    if (all || speed->GetDown() == was.Checked) speed->SetDown(now.Checked);
  }
  FActionState = std::make_unique<TActionState>(now);
}

namespace {
const TCustomAction* LinkedAction(const TControl* control) { return As<TCustomAction>(control->GetAction()); }
}  // namespace

bool TControl::IsCaptionStored() const {
  const TCustomAction* a = LinkedAction(this);
  return a == nullptr ? !FText.empty() : FText != a->GetCaption();
}

bool TControl::IsHintStored() const {
  const TCustomAction* a = LinkedAction(this);
  return a == nullptr ? !FHint.empty() : FHint != a->GetHint();
}

bool TButtonControl::IsCheckedStored() const {
  const TCustomAction* a = LinkedAction(this);
  return a == nullptr || GetChecked() != a->GetChecked();
}

bool TSpeedButton::IsDownStored() const {
  const TCustomAction* a = LinkedAction(this);
  return a == nullptr ? FDown : FDown != a->GetChecked();
}

bool TSpeedButton::IsGroupIndexStored() const {
  const TCustomAction* a = LinkedAction(this);
  return a == nullptr ? FGroupIndex != 0 : FGroupIndex != a->GetGroupIndex();
}

bool TControl::IsEnabledStored() const {
  const TCustomAction* a = LinkedAction(this);
  return a == nullptr || FEnabled != a->GetEnabled();
}

bool TControl::IsVisibleStored() const {
  const TCustomAction* a = LinkedAction(this);
  return a == nullptr || FVisible != a->GetVisible();
}

}  // namespace vcl
