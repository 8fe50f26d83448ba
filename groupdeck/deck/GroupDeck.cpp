// The control's class metadata, construction, destruction and the setters that only store a
// value and refresh the control.
#include "groupdeck/deck/GroupDeck.h"

#include <vcl/Forms.h>

namespace groupdeck {

using namespace vcl;

namespace {

// Set at the first construction of any deck in this process; the form reader needs TDeckPage
// registered by name before the first page of a form file is read.
bool gPageClassRegistered = false;

}  // namespace

bool PageClassRegistered() { return gPageClassRegistered; }

VCL_DEFINE_CLASS(TCustomGroupDeck, TCustomPanel, ComponentFactory<TCustomGroupDeck>, &CustomGroupDeckProps)
VCL_DEFINE_CLASS(TGroupDeck, TCustomGroupDeck, ComponentFactory<TGroupDeck>, &GroupDeckProps)

const TTypeInfo* TypeInfoGroupPosition() {
  static const TTypeInfo* const type = MakeEnumType("TGroupPosition", {"tgHorizontal", "tgVertical"});
  return type;
}

const TTypeInfo* TypeInfoGroupJustification() {
  static const TTypeInfo* const type =
      MakeEnumType("TGroupJustification", {"tjLeftText", "tjCenterText", "tjRightText"});
  return type;
}

// The fields the body sets later start as zero, as the steps below expect of a fresh object.
TCustomGroupDeck::TCustomGroupDeck(TComponent* owner)
    : TCustomPanel(owner),
      FHotTrack(false),
      FHotTrackColor(0),
      FHotGroupIndex(0),
      FGroupPosition(tgHorizontal),
      FPrevGroupIndex(0),
      FActiveGroupIndex(0),
      FScrollSpeed(0) {
  // Controls are dropped onto the pages, never onto the deck itself, and the designer must not
  // copy the component name into a caption.
  SetControlStyle(GetControlStyle() - csSetCaption + csClickEvents - csAcceptsControls);
  FGroupFont = new TFont();
  FGroups = new TList();
  SetColor(clGray);
  FHotTrack = true;
  FHotTrackColor = clHighlight;
  FPrevGroupIndex = -1;
  FActiveGroupIndex = -1;
  FScrollSpeed = 0;
  SetBevelInner(bvNone);
  SetBevelOuter(bvNone);
  SetHeight(300);
  SetWidth(150);
  FHotGroupIndex = -1;
  FGroupPosition = tgVertical;
  if (!gPageClassRegistered) {
    RegisterClasses({TDeckPage::StaticClass()});
    gPageClassRegistered = true;
  }
}

TCustomGroupDeck::~TCustomGroupDeck() {
  try {
    for (Integer i = 0; i < GetGroupCount(); ++i) {
      GetGroup(i)->FListedIn = nullptr;
      GetGroup(i)->FMayShow = false;
    }
    FreeAndNil(FGroups);  // the list only: the pages go with the inherited destruction
    FreeAndNil(FGroupFont);
  } catch (...) {
    // A destructor cannot pass the failure on; report it the way the application loop reports
    // the failures it catches.
    if (Application != nullptr)
      Application->HandleException(EdeckException("Error Destroy TCustomGroupDeck"));
  }
}

void TCustomGroupDeck::SetGroupFont(TFont* value) {
  FGroupFont->Assign(value);
  SetFont(value);  // children that follow their parent's font take the group font too
  Repaint();
}

void TCustomGroupDeck::SetScrollSpeed(Integer value) {
  if (value > 0) FScrollSpeed = value;
}

void TCustomGroupDeck::SetGroupPosition(TGroupPosition value) {
  if (value == FGroupPosition) return;
  FGroupPosition = value;
  const TAliveCheck alive(this);  // the realignment runs the pages' OnResize
  RebuildGroups();
  if (alive.Alive()) Repaint();
}

void TCustomGroupDeck::SetGroupJustification(TGroupJustification value) {
  if (value == FGroupJustification) return;
  FGroupJustification = value;
  Repaint();
}

// Hot tracking reads these at the next mouse move; nothing needs repainting now.
void TCustomGroupDeck::SetHotTrack(bool value) {
  if (value != FHotTrack) FHotTrack = value;
}

void TCustomGroupDeck::SetHotTrackColor(TColor value) {
  if (value != FHotTrackColor) FHotTrackColor = value;
}

}  // namespace groupdeck
