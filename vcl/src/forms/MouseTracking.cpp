// The control under the mouse: the application follows the mouse messages it dispatches and
// tells a control when the mouse comes over it (CM_MOUSEENTER) and when it leaves (CM_MOUSELEAVE).
#include "vcl/Forms.h"

namespace vcl {

void TApplication::DoMouseTracking(const MSG& msg) {
  TControl* target = nullptr;
  if (msg.message == WM_MOUSELEAVE) {
    // Leaving a top-level window leaves every control; a child window's leave is followed by
    // a move that names the control the mouse went to.
    if (GetParent(msg.hwnd) != nullptr) return;
  } else if (TWinControl* window = FindControl(msg.hwnd)) {
    const TPoint pos{static_cast<Smallint>(LOWORD(static_cast<std::uintptr_t>(msg.lParam))),
                     static_cast<Smallint>(HIWORD(static_cast<std::uintptr_t>(msg.lParam)))};
    // A captured mouse outside its window is over none of this window's controls.
    const TRect client = window->GetClientRect();
    if (PtInRect(&client, pos)) {
      target = window;
      if (TControl* child = window->ControlAtPos(pos, true)) target = child;
    }
  }
  if (target == FMouseControl) return;
  TControl* old = FMouseControl;
  if (old != nullptr) old->RemoveFreeNotification(this);
  FMouseControl = target;
  if (target != nullptr) target->FreeNotification(this);
  if (old != nullptr) old->Perform(CM_MOUSELEAVE, 0, 0);
  // The leave handler may have freed the new control (Notification then cleared it).
  if (target != nullptr && FMouseControl == target) target->Perform(CM_MOUSEENTER, 0, 0);
}

void TApplication::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == FMouseControl) FMouseControl = nullptr;
}

}  // namespace vcl
