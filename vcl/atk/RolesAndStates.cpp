// The description's roles and states in ATK's terms.
#include "AccessibleTree.h"

namespace vcl::atk {

// The switch has no default, so a compiler that warns about unhandled enumerators points at a role
// added without a mapping. arUnknown and values outside the enumeration leave the switch and give
// ATK_ROLE_UNKNOWN.
AtkRole AtkRoleOf(TAccessibleRole role) {
  switch (role) {
    case arFrame:
      return ATK_ROLE_FRAME;
    case arPanel:
      return ATK_ROLE_PANEL;
    case arPushButton:
      return ATK_ROLE_PUSH_BUTTON;
    case arToggleButton:
      return ATK_ROLE_TOGGLE_BUTTON;
    case arCheckBox:
      return ATK_ROLE_CHECK_BOX;
    case arRadioButton:
      return ATK_ROLE_RADIO_BUTTON;
    case arLabel:
      return ATK_ROLE_LABEL;
    case arText:
      return ATK_ROLE_TEXT;
    case arFiller:
      return ATK_ROLE_FILLER;
    case arUnknown:
      break;
  }
  return ATK_ROLE_UNKNOWN;
}

// RefStateSet calls this for each state in its range that a description contains, so a new state
// needs a case here and a place within that loop's bounds. Without a case it becomes
// ATK_STATE_INVALID, which names no real state.
AtkStateType AtkStateOf(TAccessibleState state) {
  switch (state) {
    case asEnabled:
      return ATK_STATE_ENABLED;
    case asSensitive:
      return ATK_STATE_SENSITIVE;
    case asVisible:
      return ATK_STATE_VISIBLE;
    case asShowing:
      return ATK_STATE_SHOWING;
    case asFocusable:
      return ATK_STATE_FOCUSABLE;
    case asFocused:
      return ATK_STATE_FOCUSED;
    case asActive:
      return ATK_STATE_ACTIVE;
    case asCheckable:
      return ATK_STATE_CHECKABLE;
    case asChecked:
      return ATK_STATE_CHECKED;
    case asExpandable:
      return ATK_STATE_EXPANDABLE;
    case asExpanded:
      return ATK_STATE_EXPANDED;
    case asCollapsed:
      return ATK_STATE_COLLAPSED;
    case asEditable:
      return ATK_STATE_EDITABLE;
    case asSingleLine:
      return ATK_STATE_SINGLE_LINE;
  }
  return ATK_STATE_INVALID;
}

}  // namespace vcl::atk
