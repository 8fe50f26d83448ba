// The published properties of the control classes, with the class library's accessors,
// defaults and storage tests.
#include <utility>
#include <vector>

#include "controls/ControlsInternal.h"
#include "controls/PropGuard.h"
#include "vcl/ActnList.h"
#include "vcl/Controls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Menus.h"

namespace vcl {

namespace {

using detail::Guard;
using detail::Test;
using C = TControl;
using W = TWinControl;
using P = TCustomPanel;

// Builds property descriptors by name. A table pairs each name with a lambda that makes the
// TPropInfo, and ControlProp searches that table, then the layout builders, and throws for a name
// found in neither. The caller supplies the index, so one builder can serve tables that place the
// same property at different positions. ControlProps runs ControlProp over a fixed list of names
// to make TControl's own table. Type objects, builders and the list are function-local statics,
// made on first use and shared from then on.
const TTypeInfo* FontType() {
  static const TTypeInfo* const type = MakeClassType("TFont", TFont::StaticClass());
  return type;
}

// Being a function-local static, the table is filled on the first call, so it does not depend on
// the order in which other files' statics are initialized. ControlProp takes the first row that
// matches, so a second row with the same name would never be reached.
const detail::PropBuilders& Builders() {
  static const detail::PropBuilders builders = {
      // The form file carries the name in the object header, so the property is never written.
      {"Name",
       [](Integer i) {
         return Guard<TComponent>(
             StrProp("Name", i, &TComponent::GetName, &TComponent::SetName).StoredNever());
       }},
      {"Tag",
       [](Integer i) {
         // WithDefault acts on the descriptor and has no control at hand, so it sets nothing in an
         // object. The default has to agree with what the constructors leave in the field.
         return Guard<TComponent>(
             OrdProp("Tag", i, TypeInfoInteger(), &TComponent::GetTag, &TComponent::SetTag).WithDefault(0));
       }},
      {"Left",
       [](Integer i) { return Guard<C>(OrdProp("Left", i, TypeInfoInteger(), &C::GetLeft, &C::SetLeft)); }},
      {"Top",
       [](Integer i) { return Guard<C>(OrdProp("Top", i, TypeInfoInteger(), &C::GetTop, &C::SetTop)); }},
      {"Width",
       [](Integer i) {
         // Position and size have neither a default nor a storage test, since no fixed value suits
         // them all: TCustomEdit, for one, starts at 121 by 21.
         return Guard<C>(OrdProp("Width", i, TypeInfoInteger(), &C::GetWidth, &C::SetWidth));
       }},
      {"Height",
       [](Integer i) {
         return Guard<C>(OrdProp("Height", i, TypeInfoInteger(), &C::GetHeight, &C::SetHeight));
       }},
      {"Cursor",
       [](Integer i) {
         return Guard<C>(
             OrdProp("Cursor", i, TypeInfoCursor(), &C::GetCursor, &C::SetCursor).WithDefault(crDefault));
       }},
      {"Hint",
       [](Integer i) {
         // The test is a member function asked on the live object, so the answer can depend on the
         // control's state and not just on the value of the hint.
         return Guard<C>(StrProp("Hint", i, &C::GetHint, &C::SetHint).StoredWhen(Test(&C::IsHintStored)));
       }},
      {"HelpContext",
       [](Integer i) {
         return Guard<C>(OrdProp("HelpContext", i, TypeInfoInteger(), &C::GetHelpContext, &C::SetHelpContext)
                             .WithDefault(0));
       }},
      {"Align",
       [](Integer i) {
         return Guard<C>(
             OrdProp("Align", i, TypeInfoAlign(), &C::GetAlign, &C::SetAlign).WithDefault(alNone));
       }},
      {"Caption",
       [](Integer i) {
         return Guard<C>(
             StrProp("Caption", i, &C::GetCaption, &C::SetCaption).StoredWhen(Test(&C::IsCaptionStored)));
       }},
      {"Color",
       [](Integer i) {
         // Carries both a fixed default and a test on the object. The default matches TCustomEdit,
         // whose constructor sets FColor to clWindow; a class that starts with another colour
         // differs from it from the beginning.
         return Guard<C>(OrdProp("Color", i, TypeInfoColor(), &C::GetColor, &C::SetColor)
                             .WithDefault(clWindow)
                             .StoredWhen(Test(&C::IsColorStored)));
       }},
      {"Ctl3D",
       [](Integer i) {
         // The accessors come from TWinControl, so this row is for windowed controls;
         // TGraphicControl derives from TControl directly and has no such members. There is a
         // storage test but no fixed default.
         return Guard<W>(OrdProp("Ctl3D", i, TypeInfoBoolean(), &W::GetCtl3D, &W::SetCtl3D)
                             .StoredWhen(Test(&W::IsCtl3DStored)));
       }},
      {"DragCursor",
       [](Integer i) {
         return Guard<C>(OrdProp("DragCursor", i, TypeInfoCursor(), &C::GetDragCursor, &C::SetDragCursor)
                             .WithDefault(crDrag));
       }},
      {"DragMode",
       [](Integer i) {
         return Guard<C>(OrdProp("DragMode", i, TypeInfoDragMode(), &C::GetDragMode, &C::SetDragMode)
                             .WithDefault(dmManual));
       }},
      {"Enabled",
       [](Integer i) {
         // Booleans go through OrdProp as ordinals, so the default is written 1 for true and 0 for
         // false.
         return Guard<C>(OrdProp("Enabled", i, TypeInfoBoolean(), &C::GetEnabled, &C::SetEnabled)
                             .WithDefault(1)
                             .StoredWhen(Test(&C::IsEnabledStored)));
       }},
      {"Font",
       [](Integer i) {
         // Only a getter is passed, unlike PopupMenu and Action below, where ReferenceProp also
         // installs a setter that replaces the object pointed at.
         return Guard<C>(ObjectProp("Font", i, FontType(), &C::GetFont).StoredWhen(Test(&C::IsFontStored)));
       }},
      {"ParentColor",
       [](Integer i) {
         // The default is 0 here, while ParentFont, ParentShowHint and ParentCtl3D default to 1.
         // TCustomEdit's constructor agrees with it by clearing FParentColor.
         return Guard<C>(OrdProp("ParentColor", i, TypeInfoBoolean(), &C::GetParentColor, &C::SetParentColor)
                             .WithDefault(0));
       }},
      {"ParentCtl3D",
       [](Integer i) {
         return Guard<W>(OrdProp("ParentCtl3D", i, TypeInfoBoolean(), &W::GetParentCtl3D, &W::SetParentCtl3D)
                             .WithDefault(1));
       }},
      {"ParentFont",
       [](Integer i) {
         return Guard<C>(OrdProp("ParentFont", i, TypeInfoBoolean(), &C::GetParentFont, &C::SetParentFont)
                             .WithDefault(1));
       }},
      {"ParentShowHint",
       [](Integer i) {
         return Guard<C>(
             OrdProp("ParentShowHint", i, TypeInfoBoolean(), &C::GetParentShowHint, &C::SetParentShowHint)
                 .WithDefault(1));
       }},
      {"PopupMenu",
       [](Integer i) {
         // ReferenceProp adds its own storage test, a non-null getter result, so none is given
         // here. Assignment goes through SetPopupMenu, which takes the control off the old menu's
         // client list and puts it on the new one; writing the field directly would skip that.
         return Guard<C>(detail::ReferenceProp("PopupMenu", i,
                                               MakeClassType("TPopupMenu", TPopupMenu::StaticClass()),
                                               &C::GetPopupMenu, &C::SetPopupMenu));
       }},
      {"Action",
       [](Integer i) {
         // The declared class is TBasicAction, the base type GetAction and SetAction work with, so
         // the property is not tied to one kind of action.
         return Guard<C>(detail::ReferenceProp("Action", i,
                                               MakeClassType("TBasicAction", TBasicAction::StaticClass()),
                                               &C::GetAction, &C::SetAction));
       }},
      {"ShowHint",
       [](Integer i) {
         return Guard<C>(OrdProp("ShowHint", i, TypeInfoBoolean(), &C::GetShowHint, &C::SetShowHint)
                             .StoredWhen(Test(&C::IsShowHintStored)));
       }},
      {"TabOrder",
       [](Integer i) {
         // The default -1 is also the lowest value that TypeInfoTabOrder admits.
         return Guard<W>(
             OrdProp("TabOrder", i, TypeInfoTabOrder(), &W::GetTabOrder, &W::SetTabOrder).WithDefault(-1));
       }},
      {"TabStop",
       [](Integer i) {
         // The default is 0, yet TCustomEdit's constructor sets FTabStop to true, so a fresh edit
         // box already differs from the default. Changing either side changes which controls
         // differ.
         return Guard<W>(
             OrdProp("TabStop", i, TypeInfoBoolean(), &W::GetTabStop, &W::SetTabStop).WithDefault(0));
       }},
      {"Visible",
       [](Integer i) {
         return Guard<C>(OrdProp("Visible", i, TypeInfoBoolean(), &C::GetVisible, &C::SetVisible)
                             .WithDefault(1)
                             .StoredWhen(Test(&C::IsVisibleStored)));
       }},
      {"OnClick",
       [](Integer i) {
         // The only event in this table with a storage test; the others are described by type and
         // accessors alone.
         return Guard<C>(EventProp("OnClick", i, TypeInfoNotifyEvent(), &C::GetOnClick, &C::SetOnClick)
                             .StoredWhen(Test(&C::IsOnClickStored)));
       }},
      {"OnDblClick",
       [](Integer i) {
         return Guard<C>(
             EventProp("OnDblClick", i, TypeInfoNotifyEvent(), &C::GetOnDblClick, &C::SetOnDblClick));
       }},
      {"OnDragDrop",
       [](Integer i) {
         return Guard<C>(
             EventProp("OnDragDrop", i, TypeInfoDragDropEvent(), &C::GetOnDragDrop, &C::SetOnDragDrop));
       }},
      {"OnDragOver",
       [](Integer i) {
         return Guard<C>(
             EventProp("OnDragOver", i, TypeInfoDragOverEvent(), &C::GetOnDragOver, &C::SetOnDragOver));
       }},
      {"OnEndDrag",
       [](Integer i) {
         return Guard<C>(
             EventProp("OnEndDrag", i, TypeInfoEndDragEvent(), &C::GetOnEndDrag, &C::SetOnEndDrag));
       }},
      {"OnEnter",
       [](Integer i) {
         // OnEnter and OnExit use TWinControl's accessors, because focus belongs to controls with
         // a window.
         return Guard<W>(EventProp("OnEnter", i, TypeInfoNotifyEvent(), &W::GetOnEnter, &W::SetOnEnter));
       }},
      {"OnExit",
       [](Integer i) {
         return Guard<W>(EventProp("OnExit", i, TypeInfoNotifyEvent(), &W::GetOnExit, &W::SetOnExit));
       }},
      {"OnMouseDown",
       [](Integer i) {
         // The type object stands for the handler's signature and has to change together with the
         // accessors' event type. OnMouseDown and OnMouseUp share TMouseEvent, while OnMouseMove
         // has a type of its own.
         return Guard<C>(
             EventProp("OnMouseDown", i, TypeInfoMouseEvent(), &C::GetOnMouseDown, &C::SetOnMouseDown));
       }},
      {"OnMouseMove",
       [](Integer i) {
         return Guard<C>(
             EventProp("OnMouseMove", i, TypeInfoMouseMoveEvent(), &C::GetOnMouseMove, &C::SetOnMouseMove));
       }},
      {"OnMouseUp",
       [](Integer i) {
         return Guard<C>(EventProp("OnMouseUp", i, TypeInfoMouseEvent(), &C::GetOnMouseUp, &C::SetOnMouseUp));
       }},
      {"OnResize",
       [](Integer i) {
         return Guard<C>(EventProp("OnResize", i, TypeInfoNotifyEvent(), &C::GetOnResize, &C::SetOnResize));
       }},
      {"OnStartDrag",
       [](Integer i) {
         return Guard<C>(
             EventProp("OnStartDrag", i, TypeInfoStartDragEvent(), &C::GetOnStartDrag, &C::SetOnStartDrag));
       }},
      {"BorderStyle",
       [](Integer i) {
         // From here to the end of the table the accessors are TCustomPanel's, so these rows suit
         // only that class and its descendants.
         return Guard<P>(
             OrdProp("BorderStyle", i, TypeInfoBorderStyle(), &P::GetBorderStyle, &P::SetBorderStyle)
                 .WithDefault(bsNone));
       }},
      {"Locked",
       [](Integer i) {
         return Guard<P>(
             OrdProp("Locked", i, TypeInfoBoolean(), &P::GetLocked, &P::SetLocked).WithDefault(0));
       }},
      {"BevelInner",
       [](Integer i) {
         return Guard<P>(OrdProp("BevelInner", i, TypeInfoBevelCut(), &P::GetBevelInner, &P::SetBevelInner)
                             .WithDefault(bvNone));
       }},
      {"BevelOuter",
       [](Integer i) {
         // The outer bevel defaults to bvRaised and the inner one to bvNone, so the two rows are
         // not interchangeable.
         return Guard<P>(OrdProp("BevelOuter", i, TypeInfoBevelCut(), &P::GetBevelOuter, &P::SetBevelOuter)
                             .WithDefault(bvRaised));
       }},
      {"BevelWidth",
       [](Integer i) {
         return Guard<P>(OrdProp("BevelWidth", i, TypeInfoInteger(), &P::GetBevelWidth, &P::SetBevelWidth)
                             .WithDefault(1));
       }},
      {"BorderWidth",
       [](Integer i) {
         return Guard<P>(OrdProp("BorderWidth", i, TypeInfoInteger(), &P::GetBorderWidth, &P::SetBorderWidth)
                             .WithDefault(0));
       }},
  };
  return builders;
}

}  // namespace

// Names are compared with ==, not with the SameText that cursor identifiers use. The index is
// handed to the builder unchecked, so the caller must pass the property's real position in its
// table.
TPropInfo ControlProp(const String& name, Integer index) {
  for (const auto& [propName, build] : Builders()) {
    if (name == propName) return build(index);
  }
  // Searched second, so a name present in both tables gets its descriptor from Builders.
  for (const auto& [propName, build] : detail::LayoutPropBuilders()) {
    if (name == propName) return build(index);
  }
  // A misspelt name surfaces when the table naming it is built. If that happens inside a static
  // initializer, the static stays uninitialized and the next call tries again.
  throw EPropertyError("Unknown property: " + name);
}

namespace detail {

// TControl publishes positions 0 to 8; the classes that publish more start from this table.
const TPropList* ControlProps() {
  // The lambda runs once, on the first call. Callers receive a pointer to this static, so they
  // must not delete it.
  static const TPropList list = [] {
    std::vector<TPropInfo> props;
    // The order fixes the positions: Name is 0, Left is 2 and HelpContext is 8. A name inserted
    // after Tag would move Left to 3 and shift all that follow, including in tables that start
    // from this one.
    const char* names[] = {"Name", "Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint", "HelpContext"};
    Integer index = 0;
    // The index passed equals the number of descriptors already in the vector, so index and place
    // in the list stay equal.
    for (const char* n : names) props.push_back(ControlProp(n, index++));
    return MakePropList(nullptr, std::move(props));
  }();
  return &list;
}

}  // namespace detail

}  // namespace vcl
