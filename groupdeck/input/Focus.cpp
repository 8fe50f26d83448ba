// The focus coming and going: the inherited handling first (it runs OnEnter or OnExit), then
// the flat frame's look and the focused header's rectangle follow the change.
#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck {

using namespace vcl;

void TCustomGroupDeck::WMFocusChange(TMessage& message) {
  const TAliveCheck alive(this);  // OnEnter and OnExit may free the deck
  const bool gained = message.Msg == WM_SETFOCUS;
  if (gained) {
    TWMSetFocus focus(message);
    inherited::WMSetFocus(focus);
  } else {
    TWMKillFocus focus(message);
    inherited::WMKillFocus(focus);
  }
  if (!alive.Alive()) return;
  if (FFlat && !IsDesigning()) RedrawBorder(0);  // the frame looks hot while the deck has the focus
  HeaderFocusChanged(gained);
}

void TCustomGroupDeck::HeaderFocusChanged(bool gained) {
  if (!FKeyboardNavigation || IsDesigning()) return;
  if (gained) FFocusedGroupIndex = FActiveGroupIndex;
  RedrawHeader(FFocusedGroupIndex);
}

}  // namespace groupdeck
