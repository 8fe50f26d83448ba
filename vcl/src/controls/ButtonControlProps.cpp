// The published tables of the check box, the radio button, the group boxes and the bevel, in
// the class library's order and with its defaults.
#include "controls/PropGuard.h"
#include "vcl/StdCtrls.h"

namespace vcl {

// Builds the property tables of the check box, radio button, group boxes and bevel, along with the
// enumeration types some of their entries need. A table is put together by a builder whose calls,
// in the order made, either take a property over from the ancestor by name or add one of the
// class's own. Table() then turns the result into a list kept in a function static, so it is built
// once and callers share one pointer. The check box and the radio button also share two helpers
// for the entries they have in common.
const TTypeInfo* TypeInfoCheckBoxState() {
  static const TTypeInfo* const type =
      MakeEnumType("TCheckBoxState", {"cbUnchecked", "cbChecked", "cbGrayed"});
  return type;
}

const TTypeInfo* TypeInfoBevelShape() {
  static const TTypeInfo* const type = MakeEnumType(
      "TBevelShape",
      {"bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine", "bsRightLine", "bsSpacer"});
  return type;
}

const TTypeInfo* TypeInfoBevelStyle() {
  static const TTypeInfo* const type = MakeEnumType("TBevelStyle", {"bsLowered", "bsRaised"});
  return type;
}

namespace detail {

namespace {

// What the check box and the radio button publish after Alignment, their own in `own`.
OwnProps& ButtonControlEnd(OwnProps& props) {
  // Adds to the caller's builder and returns that same builder, so the result may be chained or
  // ignored. TabStop is left out because the two controls publish it differently.
  return props.Inherited({"ParentCtl3D", "ParentDoubleBuffered", "ParentFont", "ParentShowHint", "PopupMenu",
                          "ShowHint", "TabOrder"});
}

const char* const kButtonEvents[] = {"OnClick",     "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter",
                                     "OnExit",      "OnKeyDown",  "OnKeyPress", "OnKeyUp",   "OnMouseDown",
                                     "OnMouseMove", "OnMouseUp",  "OnStartDrag"};

OwnProps& Events(OwnProps& props) {
  // Names are added one at a time because the braced form of Inherited takes a list written in the
  // source, not an array. The array's order becomes the order of the events in the table.
  for (const char* name : kButtonEvents) props.Inherited({name});
  return props;
}

}  // namespace

const TPropList* CheckBoxProps() {
  using B = TCustomCheckBox;
  // A lambda run once, since the table is built in several statements around the helpers, which
  // need a named builder to work on.
  static const TPropList list = [] {
    OwnProps props;
    // Own entries sit between inherited ones because the order of the calls is the order of the
    // table; moving a call moves the property.
    props.Inherited({"Action"})
        .Own(Guard<B>(OrdProp("Alignment", 0, TypeInfoAlignment(), &B::GetAlignment, &B::SetAlignment)
                          .WithDefault(taRightJustify)))
        .Own(Guard<B>(OrdProp("AllowGrayed", 0, TypeInfoBoolean(), &B::GetAllowGrayed, &B::SetAllowGrayed)
                          .WithDefault(0)))
        .Inherited({"Anchors", "Caption"})
        .Own(Guard<B>(OrdProp("Checked", 0, TypeInfoBoolean(), &B::GetChecked, &B::SetChecked)
                          .WithDefault(0)
                          .StoredWhen(Test(&B::IsCheckedStored))))
        .Inherited(
            {"Color", "Constraints", "Ctl3D", "DoubleBuffered", "DragCursor", "DragMode", "Enabled", "Font"})
        .Inherited("ParentColor", 1);
    // The argument is evaluated first, so State enters the table before ParentCtl3D and the rest
    // of the shared ending.
    ButtonControlEnd(props.Own(Guard<B>(
        OrdProp("State", 0, TypeInfoCheckBoxState(), &B::GetState, &B::SetState).WithDefault(cbUnchecked))));
    props.Inherited("TabStop", 1).Inherited({"Visible"});
    props.Own(
        Guard<B>(OrdProp("WordWrap", 0, TypeInfoBoolean(), &B::GetWordWrap, &B::SetWordWrap).WithDefault(0)));
    // Events come after the last property, WordWrap, so a new property has to be added above this
    // line.
    return Events(props).Table();
  }();
  return &list;
}

const TPropList* RadioButtonProps() {
  using R = TRadioButton;
  // Follows the check box's steps without AllowGrayed and State, as this button publishes just
  // Checked.
  static const TPropList list = [] {
    OwnProps props;
    props.Inherited({"Action"})
        .Own(Guard<R>(OrdProp("Alignment", 0, TypeInfoAlignment(), &R::GetAlignment, &R::SetAlignment)
                          .WithDefault(taRightJustify)))
        .Inherited({"Anchors", "Caption"})
        .Own(Guard<R>(OrdProp("Checked", 0, TypeInfoBoolean(), &R::GetChecked, &R::SetChecked)
                          .WithDefault(0)
                          .StoredWhen(Test(&R::IsCheckedStored))))
        .Inherited(
            {"Color", "Constraints", "Ctl3D", "DoubleBuffered", "DragCursor", "DragMode", "Enabled", "Font"})
        .Inherited("ParentColor", 1);
    ButtonControlEnd(props);
    props.Inherited({"TabStop", "Visible"});  // TabStop follows Checked: the checked one is written
    props.Own(
        Guard<R>(OrdProp("WordWrap", 0, TypeInfoBoolean(), &R::GetWordWrap, &R::SetWordWrap).WithDefault(0)));
    return Events(props).Table();
  }();
  return &list;
}

const TPropList* GroupBoxProps() {
  // No entry is the group box's own, so one chain is enough. The events are spelled out because
  // kButtonEvents does not fit: the group box has OnDblClick and no key events.
  static const TPropList list =
      OwnProps()
          .Inherited({"Align", "Anchors", "Caption", "Color", "Constraints", "Ctl3D", "DoubleBuffered",
                      "DragCursor", "DragMode", "Enabled", "Font", "Padding"})
          .Inherited("ParentColor", 1)
          .Inherited({"ParentCtl3D", "ParentDoubleBuffered",
                      "ParentFont",  "ParentShowHint",
                      "PopupMenu",   "ShowHint",
                      "TabOrder",    "TabStop",
                      "Visible",     "OnClick",
                      "OnDblClick",  "OnDragDrop",
                      "OnDragOver",  "OnEndDrag",
                      "OnEnter",     "OnExit",
                      "OnMouseDown", "OnMouseMove",
                      "OnMouseUp",   "OnStartDrag"})
          .Table();
  return &list;
}

const TPropList* RadioGroupProps() {
  using G = TCustomRadioGroup;
  // Made ahead of the table, whose Items entry uses it.
  static const TTypeInfo* const stringsType = MakeClassType("TStrings", TStrings::StaticClass());
  // ItemIndex comes before Items, so in a file that follows the table the index arrives before the
  // strings it points into. Items has a getter and no setter: the strings are reached through the
  // object the group already holds. The default of -1 means that no item is chosen.
  static const TPropList list =
      OwnProps()
          .Inherited({"Align", "Anchors", "Caption", "Color"})
          .Own(Guard<G>(
              OrdProp("Columns", 0, TypeInfoInteger(), &G::GetColumns, &G::SetColumns).WithDefault(1)))
          .Inherited({"Constraints", "Ctl3D", "DoubleBuffered", "DragCursor", "DragMode", "Enabled", "Font"})
          .Own(Guard<G>(
              OrdProp("ItemIndex", 0, TypeInfoInteger(), &G::GetItemIndex, &G::SetItemIndex).WithDefault(-1)))
          .Own(Guard<G>(ObjectProp("Items", 0, stringsType, &G::GetItems)))
          .Inherited("ParentColor", 1)
          .Inherited({"ParentCtl3D", "ParentDoubleBuffered", "ParentFont", "ParentShowHint", "PopupMenu",
                      "ShowHint", "TabOrder"})
          .Inherited("TabStop", 1)  // the group takes the focus its buttons take in the class library
          .Inherited({"Visible", "OnClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
                      "OnStartDrag"})
          .Table();
  return &list;
}

const TPropList* BevelProps() {
  using B = TBevel;
  // The bevel publishes no events, and its two own entries, Shape and Style, sit among the
  // inherited ones by name. Their defaults, a lowered box, have to match what a new bevel starts
  // with.
  static const TPropList list =
      OwnProps()
          .Inherited({"Align", "Anchors", "Constraints", "ParentShowHint"})
          .Own(Guard<B>(
              OrdProp("Shape", 0, TypeInfoBevelShape(), &B::GetShape, &B::SetShape).WithDefault(bsBox)))
          .Inherited({"ShowHint"})
          .Own(Guard<B>(
              OrdProp("Style", 0, TypeInfoBevelStyle(), &B::GetStyle, &B::SetStyle).WithDefault(bsLowered)))
          .Inherited({"Visible"})
          .Table();
  return &list;
}

}  // namespace detail

}  // namespace vcl
