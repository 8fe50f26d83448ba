// Clicks on headers, hot tracking of the header under the mouse, and the mouse entering and
// leaving the control.
#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck {

using namespace vcl;

void TCustomGroupDeck::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  if (button != mbLeft) return;
  const Integer hit = GetGroupAtPos(Point(x, y));
  // The activation repaints at once, so the slide has ended before OnMouseDown fires.
  const TAliveCheck alive(this);
  if (hit != FActiveGroupIndex && hit != -1) SetActiveGroupIndex(hit);
  if (alive.Alive()) inherited::MouseDown(button, shift, x, y);
}

void TCustomGroupDeck::WMMouseMove(TMessage& message) {
  TWMMouse mouse(message);
  const TAliveCheck alive(this);
  inherited::WMMouseMove(mouse);  // OnMouseMove may free the deck
  if (!alive.Alive() || !FHotTrack) return;
  // Unsigned halves: a position left of or above the client area, seen while the mouse is
  // captured, becomes a large coordinate and hits no header.
  const auto lparam = static_cast<std::uintptr_t>(message.LParam);
  const Integer hit = GetGroupAtPos(Point(LOWORD(lparam), HIWORD(lparam)));
  const Integer old = FHotGroupIndex;
  const Integer count = GetGroupCount();
  if (old >= 0 && old < count && hit != old) DrawGroup(old);
  if (hit >= 0 && hit < count) {
    DrawGroupHot(hit);
    FHotGroupIndex = hit;
  } else {
    FHotGroupIndex = -1;
  }
  // The headers reach under a flat frame's inner rings: the frame goes back over them.
  if ((old >= 0 && old < count) || (hit >= 0 && hit < count)) RedrawBorder(0);
}

void TCustomGroupDeck::CMMouseEnter(TMessage& message) {
  inherited::CMMouseEnter(message);
  if (FFlat) {
    FMouseInside = true;
    RedrawBorder(0);
  }
  if (FOnMouseEnter.Assigned()) FOnMouseEnter(this);
}

void TCustomGroupDeck::CMMouseLeave(TMessage& message) {
  // The hot header and the frame are put right before anyone hears of the leave.
  if (FHotTrack && FHotGroupIndex >= 0 && FHotGroupIndex < GetGroupCount()) {
    DrawGroup(FHotGroupIndex);
    FHotGroupIndex = -1;
  }
  if (FFlat) {
    FMouseInside = false;
    RedrawBorder(0);
  }
  inherited::CMMouseLeave(message);
  if (FOnMouseLeave.Assigned()) FOnMouseLeave(this);
}

}  // namespace groupdeck
