// A control's PopupMenu: the reference, and the context menu a right click or a key asks for.
#include "vcl/Menus.h"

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

}  // namespace vcl
