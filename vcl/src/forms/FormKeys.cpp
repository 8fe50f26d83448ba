// A form's own keys (focus traversal, default and cancel buttons) and the designer's claim on
// the input of a form being designed.
#include "controls/ControlsInternal.h"
#include "vcl/Forms.h"

namespace vcl {

TCustomForm* GetParentForm(TControl* control) {
  if (control == nullptr) return nullptr;
  while (control->GetParent() != nullptr) control = control->GetParent();
  return As<TCustomForm>(control);
}

bool TCustomForm::DialogKey(Word key) {
  if (key == VK_TAB) {
    SelectNext(FActiveControl, !KeyboardShiftState().Contains(ssShift), true);
    return true;
  }
  if (key != VK_RETURN && key != VK_ESCAPE) return false;
  // Every control may claim the key (a default or cancel button); the first one that does wins.
  std::vector<TWinControl*> controls;
  GetTabOrderList(controls);
  TAliveCheck alive(this);
  for (TWinControl* control : controls) {
    if (control->Perform(CM_DIALOGKEY, key, 0) != 0) return true;
    if (!alive.Alive()) return true;
  }
  return false;
}

bool TCustomForm::DesignerMessage(TControl* sender, TMessage& message) {
  return FDesigner != nullptr && FDesigner->IsDesignMsg(sender, message);
}

}  // namespace vcl
