// What a control tells assistive technology (a screen reader) about itself: its role, name,
// states, default action, relations, text and children. The platform's accessibility layer asks
// a control for this (TControl::DescribeAccessible) when a screen reader asks, and compares the
// answers over time to send the reader its events. Describing draws nothing, sends no message
// and creates no window.
#pragma once

#include <functional>
#include <vector>

#include "vcl/System.h"
#include "vcl/Windows.h"

namespace vcl {

class TControl;

enum TAccessibleRole {
  arUnknown,
  arFrame,         // a form
  arPanel,         // a container: a panel, a page, a deck
  arPushButton,    // a button, or a header that opens a group
  arToggleButton,  // a button that stays pressed
  arCheckBox,
  arRadioButton,
  arLabel,
  arText,  // an edit box
  arFiller,
};

enum TAccessibleState {
  asEnabled,
  asSensitive,  // reacts to input (enabled, and so are its parents)
  asVisible,
  asShowing,  // visible, and so are its parents, on a shown form
  asFocusable,
  asFocused,
  asActive,  // the active form
  asCheckable,
  asChecked,
  asExpandable,
  asExpanded,
  asCollapsed,
  asEditable,
  asSingleLine,
};
using TAccessibleStates = Set<TAccessibleState>;

// Another accessible object: a control (Part -1), or a part a control draws itself (a deck's
// header), by its index in that control's description.
struct TAccessibleRef {
  TControl* Control = nullptr;
  Integer Part = -1;
  bool operator==(const TAccessibleRef&) const = default;
};

enum TAccessibleRelationType { arelLabelledBy, arelLabelFor, arelControllerFor, arelControlledBy };

struct TAccessibleRelation {
  TAccessibleRelationType Type = arelLabelledBy;
  TAccessibleRef Target;
  bool operator==(const TAccessibleRelation&) const = default;
};

// One accessible object: a control, or a part of one.
struct TAccessibleElement {
  TAccessibleRole Role = arUnknown;
  String Name;
  TAccessibleStates States;
  // A control: its rectangle in its parent's client area (a form: on the screen). A part: in the
  // client area of the control that draws it.
  TRect Bounds;
  String ActionName;             // the default action ("click"); empty when there is none
  std::function<void()> Action;  // run from the message loop, never inside a screen reader's call
  std::vector<TAccessibleRelation> Relations;
};

struct TAccessibleDescription : TAccessibleElement {
  bool HasText = false;                   // the control's Text is its content (a label, an edit box)
  bool TextEditable = false;              // and a screen reader may change it (SetText)
  Integer CaretOffset = -1;               // characters, -1 for none
  std::vector<TAccessibleRef> Children;   // in reading order
  std::vector<TAccessibleElement> Parts;  // what Children refer to with Part >= 0
};

// Names `control` by `label`'s caption for a screen reader (a label beside an edit box). The
// link ends when either of the two is freed; nullptr removes it.
void SetAccessibleLabel(TControl* control, TControl* label);
TControl* GetAccessibleLabel(const TControl* control);  // nullptr when none

}  // namespace vcl
