// The published tables of the action and the action list, in the class library's order and
// with its defaults; the list's Left and Top (where the designer shows it) after its events.
#include "controls/PropGuard.h"
#include "vcl/ActnList.h"

namespace vcl::detail {

namespace {

// Describes the published properties of actions and action lists as static tables, each built on
// the first call and shared from then on. An entry pairs a name and type with the getter and
// setter that reach the object, and Guard wraps it for the class it belongs to. The class
// definitions of the action and the action list take these functions as their property source.
// This helper serves the text properties, which are stored only when they are not empty.
template <class C>
TPropInfo NonEmptyString(const char* name, const String& (C::*get)() const, void (C::*set)(const String&)) {
  // The getter is captured by value because the test is kept in the table and runs long after this
  // call has returned.
  return Guard<C>(StrProp(name, 0, get, set).StoredWhen([get](TObject* o) {
    return !(static_cast<C*>(o)->*get)().empty();
  }));
}

}  // namespace

const TPropList* ActionProps() {
  using A = TCustomAction;
  // One table serves both TCustomAction and TAction, so an entry added here appears in both. Each
  // default has to equal what a new action starts with: Enabled and Visible count as 1 and
  // ImageIndex as -1, and a value left out as default would otherwise read back differently.
  static const TPropList list = detail::ComponentTable({
      NonEmptyString<A>("Category", &A::GetCategory, &A::SetCategory),
      Guard<A>(OrdProp("AutoCheck", 0, TypeInfoBoolean(), &A::GetAutoCheck, &A::SetAutoCheck).WithDefault(0)),
      NonEmptyString<A>("Caption", &A::GetCaption, &A::SetCaption),
      Guard<A>(OrdProp("Checked", 0, TypeInfoBoolean(), &A::GetChecked, &A::SetChecked).WithDefault(0)),
      Guard<A>(OrdProp("Enabled", 0, TypeInfoBoolean(), &A::GetEnabled, &A::SetEnabled).WithDefault(1)),
      Guard<A>(
          OrdProp("GroupIndex", 0, TypeInfoInteger(), &A::GetGroupIndex, &A::SetGroupIndex).WithDefault(0)),
      Guard<A>(OrdProp("HelpContext", 0, TypeInfoInteger(), &A::GetHelpContext, &A::SetHelpContext)
                   .WithDefault(0)),
      NonEmptyString<A>("HelpKeyword", &A::GetHelpKeyword, &A::SetHelpKeyword),
      NonEmptyString<A>("Hint", &A::GetHint, &A::SetHint),
      Guard<A>(
          OrdProp("ImageIndex", 0, TypeInfoInteger(), &A::GetImageIndex, &A::SetImageIndex).WithDefault(-1)),
      Guard<A>(OrdProp("ShortCut", 0, MakeIntType("TShortCut", TIdentMap{}, 0, 0xFFFF), &A::GetShortCut,
                       &A::SetShortCut)
                   .WithDefault(0)),
      Guard<A>(OrdProp("Visible", 0, TypeInfoBoolean(), &A::GetVisible, &A::SetVisible).WithDefault(1)),
      Guard<A>(EventProp("OnExecute", 0, TypeInfoNotifyEvent(), &A::GetOnExecute, &A::SetOnExecute)),
      Guard<A>(EventProp("OnUpdate", 0, TypeInfoNotifyEvent(), &A::GetOnUpdate, &A::SetOnUpdate)),
  });
  return &list;
}

const TPropList* ActionListProps() {
  using L = TCustomActionList;
  // Made before the table because two of its entries, OnExecute and OnUpdate, share this one type.
  static const TTypeInfo* const eventType = MakeMethodType("TActionEvent");
  // The state names go by position and have to keep the order of the enumeration, because the
  // property is read and written as an ordinal.
  static const TPropList list = detail::ComponentTable({
      Guard<L>(ReferenceProp("Images", 0, MakeClassType("TCustomImageList", TComponent::StaticClass()),
                             &L::GetImages, &L::SetImages)),
      Guard<L>(OrdProp("State", 0,
                       MakeEnumType("TActionListState", {"asNormal", "asSuspended", "asSuspendedEnabled"}),
                       &L::GetState, &L::SetState)
                   .WithDefault(asNormal)),
      Guard<L>(EventProp("OnChange", 0, TypeInfoNotifyEvent(), &L::GetOnChange, &L::SetOnChange)),
      Guard<L>(EventProp("OnExecute", 0, eventType, &L::GetOnExecute, &L::SetOnExecute)),
      Guard<L>(EventProp("OnUpdate", 0, eventType, &L::GetOnUpdate, &L::SetOnUpdate)),
      Guard<L>(OrdProp("Left", 0, TypeInfoInteger(), &L::GetDesignLeft, &L::SetDesignLeft).WithDefault(0)),
      Guard<L>(OrdProp("Top", 0, TypeInfoInteger(), &L::GetDesignTop, &L::SetDesignTop).WithDefault(0)),
  });
  return &list;
}

}  // namespace vcl::detail
