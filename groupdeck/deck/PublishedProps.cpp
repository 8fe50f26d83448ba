// Published property tables: what the form writer writes for a deck and for a page, in which
// order and under which storage rule.
#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck {

using namespace vcl;

namespace {

using Deck = TCustomGroupDeck;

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
TPropInfo Inherited(const char* name, Integer index) {
  TPropInfo p = ControlProp(name, index);
  p.HasDefault = false;
  p.Default = 0;
  p.NeverStored = false;
  p.Stored = nullptr;
  return p;
}

// GroupHeight is read through GetGroupHeight, so the effective thickness is written.
TPropInfo GroupHeightProp() {
  TPropInfo p;
  p.Name = "GroupHeight";
  p.Index = 18;
  p.Type = TypeInfoInteger();
  p.GetOrd = [](TObject* o) { return static_cast<Int64>(static_cast<Deck*>(o)->GetGroupHeight()); };
  p.SetOrd = [](TObject* o, Int64 v) { static_cast<Deck*>(o)->SetGroupHeight(static_cast<Integer>(v)); };
  return p;
}

// A disabled deck shows clBtnFace; the colour it gets back when enabled is written instead, so
// a form saved while the deck is disabled keeps the colour the user gave it.
TPropInfo ColorProp() {
  TPropInfo p =
      Inherited("Color", 17).WithDefault(clBtnFace).StoredWhen(ControlTest(&TControl::IsColorStored));
  p.GetOrd = [](TObject* o) {
    const auto* deck = static_cast<Deck*>(o);
    return static_cast<Int64>(deck->GetEnabled() ? deck->GetColor() : deck->GetSavedColor());
  };
  return p;
}

// Positions 9 to 46 of the deck, shared by TCustomGroupDeck and TGroupDeck. The deck's own
// properties carry no default, so they are written every time.
std::vector<TPropInfo> DeckOwnProps() {
  const TTypeInfo* fontType = MakeClassType("TFont", TFont::StaticClass());
  return {
      OrdProp("HotTrackColor", 9, TypeInfoColor(), &Deck::GetHotTrackColor, &Deck::SetHotTrackColor),
      OrdProp("HotTrack", 10, TypeInfoBoolean(), &Deck::GetHotTrack, &Deck::SetHotTrack),
      EventProp("OnMouseEnter", 11, TypeInfoNotifyEvent(), &Deck::GetOnMouseEnter, &Deck::SetOnMouseEnter),
      EventProp("OnMouseLeave", 12, TypeInfoNotifyEvent(), &Deck::GetOnMouseLeave, &Deck::SetOnMouseLeave),
      OrdProp("Flat", 13, TypeInfoBoolean(), &Deck::GetFlat, &Deck::SetFlat),
      OrdProp("GroupPosition", 14, TypeInfoGroupPosition(), &Deck::GetGroupPosition, &Deck::SetGroupPosition),
      OrdProp("GroupJustification", 15, TypeInfoGroupJustification(), &Deck::GetGroupJustification,
              &Deck::SetGroupJustification),
      Inherited("Align", 16).WithDefault(alNone),
      ColorProp(),
      GroupHeightProp(),
      ObjectProp("GroupFont", 19, fontType, &Deck::GetGroupFont),
      OrdProp("ActiveGroupIndex", 20, TypeInfoInteger(), &Deck::GetActiveGroupIndex,
              &Deck::SetActiveGroupIndex),
      OrdProp("ScrollSpeed", 21, TypeInfoInteger(), &Deck::GetScrollSpeed, &Deck::SetScrollSpeed),
      EventProp("OnChangeActiveGroup", 22, TypeInfoNotifyEvent(), &Deck::GetOnChangeActiveGroup,
                &Deck::SetOnChangeActiveGroup),
      Inherited("BorderStyle", 23).WithDefault(bsNone),
      Inherited("DragCursor", 24).WithDefault(crDrag),
      Inherited("DragMode", 25).WithDefault(dmManual),
      Inherited("Enabled", 26).WithDefault(true).StoredWhen(ControlTest(&TControl::IsEnabledStored)),
      Inherited("Ctl3D", 27).StoredWhen(WinControlTest(&TWinControl::IsCtl3DStored)),
      Inherited("Locked", 28).WithDefault(false),
      Inherited("ParentColor", 29).WithDefault(false),
      Inherited("ParentCtl3D", 30).WithDefault(true),
      Inherited("ParentShowHint", 31).WithDefault(true),
      Inherited("ShowHint", 32).StoredWhen(ControlTest(&TControl::IsShowHintStored)),
      Inherited("Visible", 33).WithDefault(true).StoredWhen(ControlTest(&TControl::IsVisibleStored)),
      Inherited("OnClick", 34).StoredWhen(ControlTest(&TControl::IsOnClickStored)),
      Inherited("OnDblClick", 35),
      Inherited("OnDragDrop", 36),
      Inherited("OnDragOver", 37),
      Inherited("OnEndDrag", 38),
      Inherited("OnEnter", 39),
      Inherited("OnExit", 40),
      Inherited("OnMouseDown", 41),
      Inherited("OnMouseMove", 42),
      Inherited("OnMouseUp", 43),
      Inherited("OnResize", 44),
      Inherited("OnStartDrag", 45),
      // Ours, after all of the above so that decks without it write what they always wrote.
      OrdProp("KeyboardNavigation", 46, TypeInfoBoolean(), &Deck::GetKeyboardNavigation,
              &Deck::SetKeyboardNavigation)
          .WithDefault(false),
  };
}

// Positions 0 to 8 (Name .. HelpContext) come from the control's own table.
const TPropList* ControlTable() { return GetPropList(TControl::StaticClass()); }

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
  static const TPropList list = MakePropList(
      ControlTable(),
      {
          Inherited("Width", 4).StoredNever(),
          Inherited("Height", 5).StoredNever(),
          StrProp("Caption", 9, &TDeckPage::GetCaption, &TDeckPage::SetCaption).StoredWhen([](TObject* o) {
            return static_cast<TDeckPage*>(o)->IsCaptionStored();
          }),
          Inherited("TabOrder", 10).WithDefault(-1).StoredNever(),
          Inherited("Visible", 11).WithDefault(true).StoredNever(),
          OrdProp("Enabled", 12, TypeInfoBoolean(), &TDeckPage::GetEnabled, &TDeckPage::SetEnabled),
      });
  return &list;
}

}  // namespace groupdeck
