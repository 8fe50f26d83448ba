// The published tables of the menu items and menus, in the class library's order and with its
// defaults. Properties an item takes from its action are stored only where the item differs.
// A menu's Left and Top are where the form designer shows it, written after its events.
#include "controls/PropGuard.h"
#include "menus/MenusInternal.h"

namespace vcl {

namespace {

using detail::Guard;
using detail::Test;
using I = TMenuItem;

// The names carry no numbers, so a name's place in the list is all that ties it to an enum value:
// maAutomatic 0, maManual 1, maParent 2. Keep them in the order of the C++ enum. The descriptor is
// built on the first call and kept, so AutoHotkeys and AutoLineReduction of an item share one
// pointer.
const TTypeInfo* AutoFlagType() {
  static const TTypeInfo* const type =
      MakeEnumType("TMenuItemAutoFlag", {"maAutomatic", "maManual", "maParent"});
  return type;
}

// The menu's own flag has no maParent, which only an item's flag offers. The two shared names
// stand at the same places in both lists.
const TTypeInfo* MenuAutoFlagType() {
  static const TTypeInfo* const type = MakeEnumType("TMenuAutoFlag", {"maAutomatic", "maManual"});
  return type;
}

const TTypeInfo* BreakType() {
  static const TTypeInfo* const type = MakeEnumType("TMenuBreak", {"mbNone", "mbBreak", "mbBarBreak"});
  return type;
}

// Both menu tables ask for this type, so it is kept here; the enums and the set that only the
// pop-up menu uses are made in place in its table.
const TTypeInfo* BiDiModeType() {
  static const TTypeInfo* const type = MakeEnumType(
      "TBiDiMode", {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign", "bdRightToLeftReadingOnly"});
  return type;
}

// A shortcut is a 16-bit value, so the range ends at 0xFFFF (65535). The identifier map is empty:
// no value has a symbolic name here.
const TTypeInfo* ShortCutType() {
  static const TTypeInfo* const type = MakeIntType("TShortCut", TIdentMap{}, 0, 0xFFFF);
  return type;
}

// Not kept in a static as the types above are: the name is a parameter, and a static would hold on
// to the first one passed. The class given is TComponent whatever the name says.
const TTypeInfo* ComponentType(const char* name) { return MakeClassType(name, TComponent::StaticClass()); }

// A template because the accessor pointers and the guard are bound to the concrete menu class.
// Each call returns a new vector, so the caller may move the entries out of it.
template <class M>
std::vector<TPropInfo> DesignPlace() {
  return {
      Guard<M>(OrdProp("Left", 0, TypeInfoInteger(), &M::GetDesignLeft, &M::SetDesignLeft).WithDefault(0)),
      Guard<M>(OrdProp("Top", 0, TypeInfoInteger(), &M::GetDesignTop, &M::SetDesignTop).WithDefault(0))};
}

// Kept apart from the Left and Top pair because it belongs in the middle of each table: after
// BiDiMode in the main menu's, after HelpContext in the pop-up's.
template <class M>
TPropInfo Images() {
  return Guard<M>(
      detail::ReferenceProp("Images", 0, ComponentType("TCustomImageList"), &M::GetImages, &M::SetImages));
}

}  // namespace

const TPropList* detail::MenuItemProps() {
  // A fixed default must match what a new item starts with: a value equal to it is left out when
  // saved, so a mismatch would come back changed on loading. Caption, Checked, Enabled and the
  // others that an action can supply ask the item itself through an Is...Stored method instead.
  // Bitmap has a getter but no setter, and its test looks into the bitmap, so GetBitmap must not
  // return null.
  static const TPropList list = detail::ComponentTable({
      Guard<I>(detail::ReferenceProp("Action", 0, MakeClassType("TBasicAction", TBasicAction::StaticClass()),
                                     &I::GetAction, &I::SetAction)),
      Guard<I>(OrdProp("AutoCheck", 0, TypeInfoBoolean(), &I::GetAutoCheck, &I::SetAutoCheck).WithDefault(0)),
      Guard<I>(OrdProp("AutoHotkeys", 0, AutoFlagType(), &I::GetAutoHotkeys, &I::SetAutoHotkeys)
                   .WithDefault(maParent)),
      Guard<I>(
          OrdProp("AutoLineReduction", 0, AutoFlagType(), &I::GetAutoLineReduction, &I::SetAutoLineReduction)
              .WithDefault(maParent)),
      Guard<I>(ObjectProp("Bitmap", 0, MakeClassType("TBitmap", TBitmap::StaticClass()), &I::GetBitmap)
                   .StoredWhen([](TObject* o) { return !static_cast<I*>(o)->GetBitmap()->Empty(); })),
      Guard<I>(OrdProp("Break", 0, BreakType(), &I::GetBreak, &I::SetBreak).WithDefault(mbNone)),
      Guard<I>(StrProp("Caption", 0, &I::GetCaption, &I::SetCaption).StoredWhen(Test(&I::IsCaptionStored))),
      Guard<I>(OrdProp("Checked", 0, TypeInfoBoolean(), &I::GetChecked, &I::SetChecked)
                   .StoredWhen(Test(&I::IsCheckedStored))),
      Guard<I>(detail::ReferenceProp("SubMenuImages", 0, ComponentType("TCustomImageList"),
                                     &I::GetSubMenuImages, &I::SetSubMenuImages)),
      Guard<I>(OrdProp("Default", 0, TypeInfoBoolean(), &I::GetDefault, &I::SetDefault).WithDefault(0)),
      Guard<I>(OrdProp("Enabled", 0, TypeInfoBoolean(), &I::GetEnabled, &I::SetEnabled)
                   .StoredWhen(Test(&I::IsEnabledStored))),
      Guard<I>(
          OrdProp("GroupIndex", 0, TypeInfoInteger(), &I::GetGroupIndex, &I::SetGroupIndex).WithDefault(0)),
      Guard<I>(OrdProp("HelpContext", 0, TypeInfoInteger(), &I::GetHelpContext, &I::SetHelpContext)
                   .StoredWhen(Test(&I::IsHelpContextStored))),
      Guard<I>(StrProp("Hint", 0, &I::GetHint, &I::SetHint).StoredWhen(Test(&I::IsHintStored))),
      Guard<I>(OrdProp("ImageIndex", 0, TypeInfoInteger(), &I::GetImageIndex, &I::SetImageIndex)
                   .StoredWhen(Test(&I::IsImageIndexStored))),
      Guard<I>(OrdProp("RadioItem", 0, TypeInfoBoolean(), &I::GetRadioItem, &I::SetRadioItem).WithDefault(0)),
      Guard<I>(OrdProp("ShortCut", 0, ShortCutType(), &I::GetShortCut, &I::SetShortCut)
                   .StoredWhen(Test(&I::IsShortCutStored))),
      Guard<I>(OrdProp("Visible", 0, TypeInfoBoolean(), &I::GetVisible, &I::SetVisible)
                   .StoredWhen(Test(&I::IsVisibleStored))),
      Guard<I>(EventProp("OnClick", 0, TypeInfoNotifyEvent(), &I::GetOnClick, &I::SetOnClick)
                   .StoredWhen(Test(&I::IsOnClickStored))),
  });
  return &list;
}

// The table lives in a static, so the pointer stays valid and the caller must not free it.
const TPropList* detail::MainMenuProps() {
  using M = TMainMenu;
  // The lambda is called on the spot, so joining the two parts happens once, within the static's
  // initialization, and later calls only return the finished list.
  static const TPropList list = [] {
    std::vector<TPropInfo> own{
        Guard<M>(OrdProp("AutoHotkeys", 0, MenuAutoFlagType(), &M::GetAutoHotkeys, &M::SetAutoHotkeys)
                     .WithDefault(maAutomatic)),
        Guard<M>(OrdProp("AutoLineReduction", 0, MenuAutoFlagType(), &M::GetAutoLineReduction,
                         &M::SetAutoLineReduction)
                     .WithDefault(maAutomatic)),
        Guard<M>(
            OrdProp("AutoMerge", 0, TypeInfoBoolean(), &M::GetAutoMerge, &M::SetAutoMerge).WithDefault(0)),
        Guard<M>(OrdProp("BiDiMode", 0, BiDiModeType(), &M::GetBiDiMode, &M::SetBiDiMode)
                     .WithDefault(bdLeftToRight)),
        Images<M>(),
        Guard<M>(
            OrdProp("OwnerDraw", 0, TypeInfoBoolean(), &M::GetOwnerDraw, &M::SetOwnerDraw).WithDefault(0)),
        Guard<M>(OrdProp("ParentBiDiMode", 0, TypeInfoBoolean(), &M::GetParentBiDiMode, &M::SetParentBiDiMode)
                     .WithDefault(1)),
        Guard<M>(
            EventProp("OnChange", 0, MakeMethodType("TMenuChangeEvent"), &M::GetOnChange, &M::SetOnChange)),
    };
    // Appending after the braces puts Left and Top behind OnChange; the temporary vector lives
    // until the loop ends, so its entries can be moved.
    for (TPropInfo& p : DesignPlace<M>()) own.push_back(std::move(p));
    return detail::ComponentTable(std::move(own));
  }();
  return &list;
}

const TPropList* detail::PopupMenuProps() {
  using P = TPopupMenu;
  static const TPropList list = [] {
    // MenuAnimation is a set held as an ordinal, one bit for each name by its place: maLeftToRight
    // with maTopToBottom is 1 + 4 = 5, and the default 0 is the empty set. AutoPopup and
    // ParentBiDiMode default to 1, so they are saved only when false. HelpContext has a plain
    // default here, where an item's asks IsHelpContextStored.
    std::vector<TPropInfo> own{
        Guard<P>(OrdProp("Alignment", 0, MakeEnumType("TPopupAlignment", {"paLeft", "paRight", "paCenter"}),
                         &P::GetAlignment, &P::SetAlignment)
                     .WithDefault(paLeft)),
        Guard<P>(OrdProp("AutoHotkeys", 0, MenuAutoFlagType(), &P::GetAutoHotkeys, &P::SetAutoHotkeys)
                     .WithDefault(maAutomatic)),
        Guard<P>(OrdProp("AutoLineReduction", 0, MenuAutoFlagType(), &P::GetAutoLineReduction,
                         &P::SetAutoLineReduction)
                     .WithDefault(maAutomatic)),
        Guard<P>(
            OrdProp("AutoPopup", 0, TypeInfoBoolean(), &P::GetAutoPopup, &P::SetAutoPopup).WithDefault(1)),
        Guard<P>(OrdProp("BiDiMode", 0, BiDiModeType(), &P::GetBiDiMode, &P::SetBiDiMode)
                     .WithDefault(bdLeftToRight)),
        Guard<P>(OrdProp("HelpContext", 0, TypeInfoInteger(), &P::GetHelpContext, &P::SetHelpContext)
                     .WithDefault(0)),
        Images<P>(),
        Guard<P>(OrdProp("MenuAnimation", 0,
                         MakeSetType("TMenuAnimation", {"maLeftToRight", "maRightToLeft", "maTopToBottom",
                                                        "maBottomToTop", "maNone"}),
                         &P::GetMenuAnimation, &P::SetMenuAnimation)
                     .WithDefault(0)),
        Guard<P>(
            OrdProp("OwnerDraw", 0, TypeInfoBoolean(), &P::GetOwnerDraw, &P::SetOwnerDraw).WithDefault(0)),
        Guard<P>(OrdProp("ParentBiDiMode", 0, TypeInfoBoolean(), &P::GetParentBiDiMode, &P::SetParentBiDiMode)
                     .WithDefault(1)),
        Guard<P>(OrdProp("TrackButton", 0, MakeEnumType("TTrackButton", {"tbRightButton", "tbLeftButton"}),
                         &P::GetTrackButton, &P::SetTrackButton)
                     .WithDefault(tbRightButton)),
        Guard<P>(
            EventProp("OnChange", 0, MakeMethodType("TMenuChangeEvent"), &P::GetOnChange, &P::SetOnChange)),
        Guard<P>(EventProp("OnPopup", 0, TypeInfoNotifyEvent(), &P::GetOnPopup, &P::SetOnPopup)),
    };
    // The last four entries are thus OnChange, OnPopup, Left and Top.
    for (TPropInfo& p : DesignPlace<P>()) own.push_back(std::move(p));
    return detail::ComponentTable(std::move(own));
  }();
  return &list;
}

}  // namespace vcl
