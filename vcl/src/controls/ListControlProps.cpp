// The published tables of the memo, the list box and the combo box, in the class library's
// order and with its defaults. Their lists go into form files as Lines.Strings and
// Items.Strings; the combo box's Items come last, after its events, as that library writes them.
#include "controls/PropGuard.h"
#include "vcl/StdCtrls.h"

namespace vcl {

// Describes the published properties of three controls as tables, each built once, on the first
// call, and handed out by pointer from then on. The type functions supply the enumerations and the
// string list class, and the small templates make entries that more than one control can use. The
// three table functions chain names taken over from the ancestors with entries of their own, and
// the order of the chain is the order of the table. A default given here has to match what the
// control's constructor sets, since a value equal to its default is left out of a form file.
const TTypeInfo* TypeInfoScrollStyle() {
  static const TTypeInfo* const type =
      MakeEnumType("TScrollStyle", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"});
  return type;
}

const TTypeInfo* TypeInfoComboBoxStyle() {
  static const TTypeInfo* const type =
      MakeEnumType("TComboBoxStyle",
                   {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"});
  return type;
}

namespace detail {

namespace {

// Lines and Items share this one type record, made on first use.
const TTypeInfo* StringsType() {
  static const TTypeInfo* const type = MakeClassType("TStrings", TStrings::StaticClass());
  return type;
}

// A string has no ordinal default, so a condition decides instead: Text is stored only when it is
// not empty. The accessors are those of TControl, hence the cast to it; C only names the class for
// the guard.
template <class C>
TPropInfo TextProp() {
  return Guard<C>(StrProp("Text", 0, &TControl::GetText, &TControl::SetText).StoredWhen([](TObject* o) {
    return !static_cast<TControl*>(o)->GetText().empty();
  }));
}

// The properties the list controls share, under the same names, defaults and accessors.
template <class C>
TPropInfo ItemsProp() {
  // Only a getter is given. The control keeps its own string list, and the property hands out that
  // object to be filled instead of replacing it.
  return Guard<C>(ObjectProp("Items", 0, StringsType(), &C::GetItems));
}

// Defaults of ordinal properties are plain numbers, so 0 stands for false here and 1 for true in
// WordWrap.
template <class C>
TPropInfo SortedProp() {
  return Guard<C>(OrdProp("Sorted", 0, TypeInfoBoolean(), &C::GetSorted, &C::SetSorted).WithDefault(0));
}

// No default: the class library's writers always write it.
template <class C>
TPropInfo ItemHeightProp() {
  return Guard<C>(OrdProp("ItemHeight", 0, TypeInfoInteger(), &C::GetItemHeight, &C::SetItemHeight));
}

// The default 0 means no limit: the memo tests the length only when the value is above 0.
template <class C>
TPropInfo MaxLengthProp() {
  return Guard<C>(
      OrdProp("MaxLength", 0, TypeInfoInteger(), &C::GetMaxLength, &C::SetMaxLength).WithDefault(0));
}

}  // namespace

// TabStop is taken over with a default of its own, 1, because the memo's constructor turns it on.
// If one of the two changed alone, a form file that leaves the property out would load with the
// wrong value. ReadOnly, ScrollBars and WordWrap state their defaults for the same reason.
const TPropList* MemoProps() {
  using M = TCustomMemo;
  static const TPropList list =
      OwnProps()
          .Inherited({"Align", "Anchors", "Color", "Constraints", "Ctl3D", "DoubleBuffered", "DragCursor",
                      "DragMode", "Enabled", "Font"})
          .Own(Guard<M>(ObjectProp("Lines", 0, StringsType(), &M::GetLines)))
          .Own(MaxLengthProp<M>())
          .Inherited({"ParentColor", "ParentCtl3D", "ParentDoubleBuffered", "ParentFont", "ParentShowHint",
                      "PopupMenu"})
          .Own(Guard<M>(
              OrdProp("ReadOnly", 0, TypeInfoBoolean(), &M::GetReadOnly, &M::SetReadOnly).WithDefault(0)))
          .Own(Guard<M>(OrdProp("ScrollBars", 0, TypeInfoScrollStyle(), &M::GetScrollBars, &M::SetScrollBars)
                            .WithDefault(ssNone)))
          .Inherited({"ShowHint", "TabOrder"})
          .Inherited("TabStop", 1)
          .Inherited({"Visible"})
          .Own(Guard<M>(
              OrdProp("WordWrap", 0, TypeInfoBoolean(), &M::GetWordWrap, &M::SetWordWrap).WithDefault(1)))
          .Own(Guard<M>(EventProp("OnChange", 0, TypeInfoNotifyEvent(), &M::GetOnChange, &M::SetOnChange)))
          .Inherited({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
                      "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                      "OnStartDrag"})
          .Table();
  return &list;
}

// There is no OnChange and no ItemIndex here. A change of selection by the user is reported
// through OnClick, and the selected row is not part of what the table publishes. TabStop has the
// default 1 to match the constructor, as in the memo.
const TPropList* ListBoxProps() {
  using L = TCustomListBox;
  static const TPropList list =
      OwnProps()
          .Inherited({"Align", "Anchors", "Color", "Constraints", "Ctl3D", "DoubleBuffered", "DragCursor",
                      "DragMode", "Enabled", "Font"})
          .Own(ItemHeightProp<L>())
          .Own(ItemsProp<L>())
          .Inherited({"ParentColor", "ParentCtl3D", "ParentDoubleBuffered", "ParentFont", "ParentShowHint",
                      "PopupMenu"})
          .Own(Guard<L>(OrdProp("ScrollWidth", 0, TypeInfoInteger(), &L::GetScrollWidth, &L::SetScrollWidth)
                            .WithDefault(0)))
          .Inherited({"ShowHint"})
          .Own(SortedProp<L>())
          .Inherited({"TabOrder"})
          .Inherited("TabStop", 1)
          .Inherited({"Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter",
                      "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
                      "OnMouseUp", "OnStartDrag"})
          .Table();
  return &list;
}

// Style stands right after Align, out of the alphabetical order the rest mostly follows. ItemIndex
// has the default -1, no selection, so a combo box with nothing chosen writes no such line. As
// Items closes the table, a form file names ItemIndex, Sorted and Text before the strings they
// relate to. OnMouseDown, OnMouseMove and OnMouseUp, found in the other two tables, are absent
// here.
const TPropList* ComboBoxProps() {
  using C = TCustomComboBox;
  static const TPropList list =
      OwnProps()
          .Inherited({"Align"})
          .Own(Guard<C>(OrdProp("Style", 0, TypeInfoComboBoxStyle(), &C::GetStyle, &C::SetStyle)
                            .WithDefault(csDropDown)))
          .Inherited({"Anchors", "Color", "Constraints", "Ctl3D", "DoubleBuffered", "DragCursor", "DragMode"})
          .Own(Guard<C>(
              OrdProp("DropDownCount", 0, TypeInfoInteger(), &C::GetDropDownCount, &C::SetDropDownCount)
                  .WithDefault(8)))
          .Inherited({"Enabled", "Font"})
          .Own(ItemHeightProp<C>())
          .Own(Guard<C>(
              OrdProp("ItemIndex", 0, TypeInfoInteger(), &C::GetItemIndex, &C::SetItemIndex).WithDefault(-1)))
          .Own(MaxLengthProp<C>())
          .Inherited({"ParentColor", "ParentCtl3D", "ParentDoubleBuffered", "ParentFont", "ParentShowHint",
                      "PopupMenu", "ShowHint"})
          .Own(SortedProp<C>())
          .Inherited({"TabOrder"})
          .Inherited("TabStop", 1)
          .Own(TextProp<C>())
          .Inherited({"Visible"})
          .Own(Guard<C>(EventProp("OnChange", 0, TypeInfoNotifyEvent(), &C::GetOnChange, &C::SetOnChange)))
          .Inherited({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
                      "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnStartDrag"})
          .Own(ItemsProp<C>())
          .Table();
  return &list;
}

}  // namespace detail

}  // namespace vcl
