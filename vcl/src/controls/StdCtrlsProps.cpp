// The published tables of the standard controls (label, button, edit box) and the panel, in
// the order and with the defaults the class library's writers use, so a control left at its
// defaults writes what they write for it.
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "controls/ControlsInternal.h"
#include "controls/PropGuard.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace vcl {

// Builds the published property tables of the label, button, edit box and panel, with the type
// descriptions some entries need. Each function keeps its result in a static local, made on the
// first call and returned by pointer ever after. The tables are chains: Inherited takes properties
// by name, in places with a new default, and Own adds an entry with its getter and setter. The
// order of the calls is the order of the table, and the defaults have to agree with the values the
// constructors set.
const TTypeInfo* TypeInfoTextLayout() {
  static const TTypeInfo* const type = MakeEnumType("TTextLayout", {"tlTop", "tlCenter", "tlBottom"});
  return type;
}

// Written as a number, as the class library's writers do (ModalResult = 1).
const TTypeInfo* TypeInfoModalResult() {
  // The empty identifier map leaves no value with a name, so numbers are all there is to write.
  // The range spans the whole of Integer, so a form's own result codes fit as well as the standard
  // ones.
  static const TTypeInfo* const type = MakeIntType(
      "TModalResult", TIdentMap{}, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max());
  return type;
}

namespace detail {

namespace {

// Describes the kind of control a label's FocusControl may refer to: TWinControl, since only a
// control with a window can take the focus.
const TTypeInfo* WinControlType() {
  static const TTypeInfo* const type = MakeClassType("TWinControl", TWinControl::StaticClass());
  return type;
}

}  // namespace

// AutoSize and ShowAccelChar default to 1, so false is the value that needs writing. FocusControl
// is a reference entry, not an object entry: the label only points at that control, and its
// Notification clears the pointer when the control is removed. Layout stands after Transparent;
// the list is ordered by hand, so do not sort it.
const TPropList* LabelProps() {
  using L = TLabel;
  // Own entries pass 0 as their number throughout, so it says nothing about their position.
  static const TPropList list =
      OwnProps()
          .Inherited({"Align"})
          .Own(OrdProp("Alignment", 0, TypeInfoAlignment(), &L::GetAlignment, &L::SetAlignment)
                   .WithDefault(taLeftJustify))
          .Inherited({"Anchors"})
          .Own(OrdProp("AutoSize", 0, TypeInfoBoolean(), &L::GetAutoSize, &L::SetAutoSize).WithDefault(1))
          .Inherited({"Caption", "Color", "Constraints", "DragCursor", "DragMode", "Enabled"})
          .Own(ReferenceProp("FocusControl", 0, WinControlType(), &L::GetFocusControl, &L::SetFocusControl))
          .Inherited({"Font"})
          .Inherited("ParentColor", 1)  // a label shows its parent's colour unless told otherwise
          .Inherited({"ParentFont", "ParentShowHint", "PopupMenu"})
          .Own(OrdProp("ShowAccelChar", 0, TypeInfoBoolean(), &L::GetShowAccelChar, &L::SetShowAccelChar)
                   .WithDefault(1))
          .Inherited({"ShowHint"})
          .Own(OrdProp("Transparent", 0, TypeInfoBoolean(), &L::GetTransparent, &L::SetTransparent)
                   .WithDefault(0))
          .Own(OrdProp("Layout", 0, TypeInfoTextLayout(), &L::GetLayout, &L::SetLayout).WithDefault(tlTop))
          .Inherited({"Visible"})
          .Own(OrdProp("WordWrap", 0, TypeInfoBoolean(), &L::GetWordWrap, &L::SetWordWrap).WithDefault(0))
          .Inherited({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown",
                      "OnMouseMove", "OnMouseUp", "OnStartDrag"})
          .Table();
  // The table lives as long as the program, so callers may keep the pointer and must not free it.
  return &list;
}

// Neither Color nor ParentColor is listed: the constructor fixes the face colour and turns the
// parent's colour off, and a form file has no entry to change that. The ModalResult default,
// mrNone, is the value for which Click sends no result. TabStop is 1 here because the constructor
// sets FTabStop.
const TPropList* ButtonProps() {
  using B = TButton;
  static const TPropList list =
      OwnProps()
          .Inherited({"Action", "Align", "Anchors"})
          .Own(OrdProp("Cancel", 0, TypeInfoBoolean(), &B::GetCancel, &B::SetCancel).WithDefault(0))
          .Inherited({"Caption", "Constraints"})
          .Own(OrdProp("Default", 0, TypeInfoBoolean(), &B::GetDefault, &B::SetDefault).WithDefault(0))
          .Inherited({"DoubleBuffered", "DragCursor", "DragMode", "Enabled", "Font"})
          .Own(OrdProp("ModalResult", 0, TypeInfoModalResult(), &B::GetModalResult, &B::SetModalResult)
                   .WithDefault(mrNone))
          .Inherited(
              {"ParentDoubleBuffered", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder"})
          .Inherited("TabStop", 1)  // a button is a tab stop unless told otherwise
          .Inherited({"Visible", "OnClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
                      "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                      "OnStartDrag"})
          .Table();
  return &list;
}

// What a form file sets on an edit box: its text, limits and the usual control properties.
const TPropList* EditProps() {
  using E = TCustomEdit;
  // The accessors belong to TCustomEdit, except that Text goes through those of TControl.
  // MaxLength and ReadOnly stand before Text in the list.
  static const TPropList list =
      OwnProps()
          .Inherited({"Align", "Anchors", "Color", "Constraints", "Ctl3D", "DoubleBuffered", "DragCursor",
                      "DragMode", "Enabled", "Font"})
          .Own(OrdProp("MaxLength", 0, TypeInfoInteger(), &E::GetMaxLength, &E::SetMaxLength).WithDefault(0))
          .Inherited({"ParentColor", "ParentCtl3D", "ParentDoubleBuffered", "ParentFont", "ParentShowHint",
                      "PopupMenu"})
          .Own(OrdProp("ReadOnly", 0, TypeInfoBoolean(), &E::GetReadOnly, &E::SetReadOnly).WithDefault(0))
          .Inherited({"ShowHint", "TabOrder"})
          .Inherited("TabStop", 1)  // an edit box is a tab stop unless told otherwise
          .Own(StrProp("Text", 0, &TControl::GetText, &TControl::SetText).StoredWhen([](TObject* o) {
            // Empty text is not stored. The predicate gets a plain TObject, and the cast to
            // TControl is enough because GetText is declared there.
            return !static_cast<TControl*>(o)->GetText().empty();
          }))
          .Inherited({"Visible"})
          .Own(EventProp("OnChange", 0, TypeInfoNotifyEvent(), &E::GetOnChange, &E::SetOnChange))
          .Inherited({"OnClick", "OnDblClick", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp",
                      "OnMouseDown", "OnMouseMove", "OnMouseUp"})
          .Table();
  return &list;
}

// TPanel publishes the classic list after the control's positions 0 to 8.
const TPropList* PanelProps() {
  using P = TCustomPanel;
  // Alignment is the one entry built here, centred by default where the label's is left. The rest,
  // bevels and borders included, are taken by name, so a property renamed in its own table must be
  // renamed here too. Color is named apart from the others because it carries its own default.
  static const TPropList list =
      OwnProps()
          .Inherited({"Align"})
          .Own(OrdProp("Alignment", 0, TypeInfoAlignment(), &P::GetAlignment, &P::SetAlignment)
                   .WithDefault(taCenter))
          .Inherited({"Anchors", "BevelInner", "BevelOuter", "BevelWidth", "BorderWidth", "BorderStyle",
                      "DragCursor", "DragMode", "Enabled", "Caption"})
          .Inherited("Color", clBtnFace)
          .Inherited({"Constraints", "Ctl3D",          "DoubleBuffered",
                      "Font",        "Locked",         "Padding",
                      "ParentColor", "ParentCtl3D",    "ParentDoubleBuffered",
                      "ParentFont",  "ParentShowHint", "PopupMenu",
                      "ShowHint",    "TabOrder",       "TabStop",
                      "Visible",     "OnClick",        "OnDblClick",
                      "OnDragDrop",  "OnDragOver",     "OnEndDrag",
                      "OnEnter",     "OnExit",         "OnMouseDown",
                      "OnMouseMove", "OnMouseUp",      "OnResize",
                      "OnStartDrag"})
          .Table();
  return &list;
}

}  // namespace detail

}  // namespace vcl
