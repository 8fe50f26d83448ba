// Published property tables: what the form writer writes for a deck and for a page, in which
// order and under which storage rule.
#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck {

using namespace vcl;

namespace {

using Deck = TCustomGroupDeck;

// The first rows of every table (Name .. HelpContext) are the control's own.
const TPropList* ControlTable() { return GetPropList(TControl::StaticClass()); }

// The index a row is built with before its place numbers it (NumberedAfter).
constexpr Integer kByPlace = 0;

// Each row's index is its place in the list, counted on from the end of `table`, so adding,
// removing or moving a row renumbers the rows after it and no written number can disagree
// with the order the form writer follows.
std::vector<TPropInfo> NumberedAfter(const TPropList* table, std::vector<TPropInfo> rows) {
  Integer index = static_cast<Integer>(table->Props.size());
  for (TPropInfo& row : rows) row.Index = index++;
  return rows;
}

// Storage tests of inherited properties, bound to the object being written.
std::function<bool(TObject*)> ControlTest(bool (TControl::*test)() const) {
  return [test](TObject* o) { return (static_cast<TControl*>(o)->*test)(); };
}
std::function<bool(TObject*)> WinControlTest(bool (TWinControl::*test)() const) {
  return [test](TObject* o) { return (static_cast<TWinControl*>(o)->*test)(); };
}

// An inherited property at a position of our own table. The platform's entry brings the
// accessors; the default and the storage test are set here explicitly, so the table holds the
// deck's rules whatever the platform's entry carried.
TPropInfo Inherited(const char* name) {
  TPropInfo p = ControlProp(name, kByPlace);
  p.HasDefault = false;
  p.Default = 0;
  p.NeverStored = false;
  p.Stored = nullptr;
  return p;
}

// A property of the control's own table declared again with other rules: it keeps its place.
TPropInfo InheritedInItsPlace(const char* name) {
  const TPropInfo* own = ControlTable()->Find(name);
  if (own == nullptr) throw EdeckException(String("Not in the control's table: ") + name);
  TPropInfo p = Inherited(name);
  p.Index = own->Index;
  return p;
}

// GroupHeight is read through GetGroupHeight, so the effective thickness is written.
TPropInfo GroupHeightProp() {
  TPropInfo p;
  p.Name = "GroupHeight";
  p.Type = TypeInfoInteger();
  p.GetOrd = [](TObject* o) { return static_cast<Int64>(static_cast<Deck*>(o)->GetGroupHeight()); };
  p.SetOrd = [](TObject* o, Int64 v) { static_cast<Deck*>(o)->SetGroupHeight(static_cast<Integer>(v)); };
  return p;
}

// A disabled deck shows clBtnFace; the colour it gets back when enabled is written instead, so
// a form saved while the deck is disabled keeps the colour the user gave it.
TPropInfo ColorProp() {
  TPropInfo p = Inherited("Color").WithDefault(clBtnFace).StoredWhen(ControlTest(&TControl::IsColorStored));
  p.GetOrd = [](TObject* o) {
    const auto* deck = static_cast<Deck*>(o);
    return static_cast<Int64>(deck->GetEnabled() ? deck->GetColor() : deck->GetSavedColor());
  };
  return p;
}

// The deck's rows after the control's, shared by TCustomGroupDeck and TGroupDeck. The deck's
// own properties carry no default, so they are written every time.
std::vector<TPropInfo> DeckOwnProps() {
  const TTypeInfo* fontType = MakeClassType("TFont", TFont::StaticClass());
  return NumberedAfter(
      ControlTable(),
      {
          OrdProp("HotTrackColor", kByPlace, TypeInfoColor(), &Deck::GetHotTrackColor,
                  &Deck::SetHotTrackColor),
          OrdProp("HotTrack", kByPlace, TypeInfoBoolean(), &Deck::GetHotTrack, &Deck::SetHotTrack),
          EventProp("OnMouseEnter", kByPlace, TypeInfoNotifyEvent(), &Deck::GetOnMouseEnter,
                    &Deck::SetOnMouseEnter),
          EventProp("OnMouseLeave", kByPlace, TypeInfoNotifyEvent(), &Deck::GetOnMouseLeave,
                    &Deck::SetOnMouseLeave),
          OrdProp("Flat", kByPlace, TypeInfoBoolean(), &Deck::GetFlat, &Deck::SetFlat),
          OrdProp("GroupPosition", kByPlace, TypeInfoGroupPosition(), &Deck::GetGroupPosition,
                  &Deck::SetGroupPosition),
          OrdProp("GroupJustification", kByPlace, TypeInfoGroupJustification(), &Deck::GetGroupJustification,
                  &Deck::SetGroupJustification),
          Inherited("Align").WithDefault(alNone),
          ColorProp(),
          GroupHeightProp(),
          ObjectProp("GroupFont", kByPlace, fontType, &Deck::GetGroupFont),
          OrdProp("ActiveGroupIndex", kByPlace, TypeInfoInteger(), &Deck::GetActiveGroupIndex,
                  &Deck::SetActiveGroupIndex),
          OrdProp("ScrollSpeed", kByPlace, TypeInfoInteger(), &Deck::GetScrollSpeed, &Deck::SetScrollSpeed),
          EventProp("OnChangeActiveGroup", kByPlace, TypeInfoNotifyEvent(), &Deck::GetOnChangeActiveGroup,
                    &Deck::SetOnChangeActiveGroup),
          Inherited("BorderStyle").WithDefault(bsNone),
          Inherited("DragCursor").WithDefault(crDrag),
          Inherited("DragMode").WithDefault(dmManual),
          Inherited("Enabled").WithDefault(true).StoredWhen(ControlTest(&TControl::IsEnabledStored)),
          Inherited("Ctl3D").StoredWhen(WinControlTest(&TWinControl::IsCtl3DStored)),
          Inherited("Locked").WithDefault(false),
          Inherited("ParentColor").WithDefault(false),
          Inherited("ParentCtl3D").WithDefault(true),
          Inherited("ParentShowHint").WithDefault(true),
          Inherited("ShowHint").StoredWhen(ControlTest(&TControl::IsShowHintStored)),
          Inherited("Visible").WithDefault(true).StoredWhen(ControlTest(&TControl::IsVisibleStored)),
          Inherited("OnClick").StoredWhen(ControlTest(&TControl::IsOnClickStored)),
          Inherited("OnDblClick"),
          Inherited("OnDragDrop"),
          Inherited("OnDragOver"),
          Inherited("OnEndDrag"),
          Inherited("OnEnter"),
          Inherited("OnExit"),
          Inherited("OnMouseDown"),
          Inherited("OnMouseMove"),
          Inherited("OnMouseUp"),
          Inherited("OnResize"),
          Inherited("OnStartDrag"),
          // Ours, after all of the above so that decks without it write what they always wrote.
          OrdProp("KeyboardNavigation", kByPlace, TypeInfoBoolean(), &Deck::GetKeyboardNavigation,
                  &Deck::SetKeyboardNavigation)
              .WithDefault(false),
      });
}

std::vector<TPropInfo> PageOwnProps(const TPropList* sized) {
  return NumberedAfter(
      sized,
      {
          StrProp("Caption", kByPlace, &TDeckPage::GetCaption, &TDeckPage::SetCaption)
              .StoredWhen([](TObject* o) { return static_cast<TDeckPage*>(o)->IsCaptionStored(); }),
          Inherited("TabOrder").WithDefault(-1).StoredNever(),
          Inherited("Visible").WithDefault(true).StoredNever(),
          OrdProp("Enabled", kByPlace, TypeInfoBoolean(), &TDeckPage::GetEnabled, &TDeckPage::SetEnabled),
      });
}

}  // namespace

const TPropList* CustomGroupDeckProps() {
  static const TPropList list = MakePropList(ControlTable(), DeckOwnProps());
  return &list;
}

// Declared again with the same rules, so both classes write the same properties in one order.
const TPropList* GroupDeckProps() {
  static const TPropList list = MakePropList(CustomGroupDeckProps(), DeckOwnProps());
  return &list;
}

const TPropList* DeckPageProps() {
  // Width and Height keep their places under rules of the page's own; its other rows follow.
  static const TPropList sized = MakePropList(ControlTable(), {InheritedInItsPlace("Width").StoredNever(),
                                                               InheritedInItsPlace("Height").StoredNever()});
  static const TPropList list = MakePropList(&sized, PageOwnProps(&sized));
  return &list;
}

}  // namespace groupdeck
