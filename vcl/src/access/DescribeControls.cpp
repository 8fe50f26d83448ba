// The description every control gives a screen reader unless it refines it: the role follows
// the class, the name the caption (or the label linked to the control), the states the control's
// own flags and those of its parents.
#include "vcl/Accessibility.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/StdCtrlsButtons.h"

namespace vcl {

namespace {

TAccessibleRole RoleOf(TControl* control) {
  if (dynamic_cast<TCustomForm*>(control) != nullptr) return arFrame;
  if (dynamic_cast<TButton*>(control) != nullptr) return arPushButton;
  if (dynamic_cast<TRadioButton*>(control) != nullptr) return arRadioButton;
  if (dynamic_cast<TButtonControl*>(control) != nullptr) return arCheckBox;
  if (dynamic_cast<TCustomEdit*>(control) != nullptr) return arText;
  if (dynamic_cast<TLabel*>(control) != nullptr) return arLabel;
  if (dynamic_cast<TWinControl*>(control) != nullptr) return arPanel;
  return arUnknown;
}

bool ParentsAll(TControl* control, bool (*test)(TControl*)) {
  for (TControl* c = control; c != nullptr; c = c->GetParent()) {
    if (!test(c)) return false;
  }
  return true;
}

TAccessibleStates StatesOf(TControl* control) {
  TAccessibleStates states;
  if (control->GetEnabled()) states += asEnabled;
  if (ParentsAll(control, [](TControl* c) { return c->GetEnabled(); })) states += asSensitive;
  if (control->GetVisible()) states += asVisible;
  // Showing asks for windows all the way up: a form that was never shown shows nothing.
  auto* win = dynamic_cast<TWinControl*>(control);
  TWinControl* windowed = win != nullptr ? win : control->GetParent();
  if (control->GetVisible() && windowed != nullptr && windowed->Showing()) states += asShowing;
  if (win != nullptr) {
    if (win->GetTabStop() && win->CanFocus()) states += asFocusable;
    if (win->Focused()) states += asFocused;
  }
  if (auto* form = dynamic_cast<TCustomForm*>(control); form != nullptr && Screen != nullptr) {
    if (Screen->GetActiveForm() == form) states += asActive;
  }
  if (auto* check = dynamic_cast<TButtonControl*>(control)) {
    states += asCheckable;
    if (check->GetChecked()) states += asChecked;
  }
  if (auto* edit = dynamic_cast<TCustomEdit*>(control)) {
    states += asSingleLine;
    if (!edit->GetReadOnly()) states += asEditable;
  }
  return states;
}

}  // namespace

void TControl::DescribeAccessible(TAccessibleDescription& description) {
  description.Role = RoleOf(this);
  description.States = StatesOf(this);
  description.Bounds = GetBoundsRect();
  if (TControl* label = GetAccessibleLabel(this)) {
    description.Name = label->GetText();
    description.Relations.push_back({arelLabelledBy, {label, -1}});
  } else if (description.Role != arText) {
    description.Name = GetText();  // an edit box's text is its content, not its name
  }
  switch (description.Role) {
    case arPushButton:
    case arCheckBox:
    case arRadioButton:
      description.ActionName = "click";
      description.Action = [this] { Click(); };
      break;
    case arLabel:
      description.HasText = true;
      break;
    case arText:
      description.HasText = true;
      description.TextEditable = description.States.Contains(asEditable);
      description.CaretOffset = static_cast<TCustomEdit*>(this)->GetSelStart();
      break;
    default:
      break;
  }
  if (auto* win = dynamic_cast<TWinControl*>(this)) {
    for (Integer i = 0; i < win->GetControlCount(); ++i)
      description.Children.push_back({win->GetControl(i), -1});
  }
}

}  // namespace vcl
