// The deck used from the keyboard, when KeyboardNavigation is on: the deck is a tab stop and
// keeps one focused header, which the arrow keys of the position and Home/End move over the
// enabled groups and Enter or Space activate the way a click does.
#include <algorithm>

#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck {

using namespace vcl;
namespace {

// The first enabled group met from `from` on in steps of `step` (+1 or -1), or -1. A start
// outside the list begins at its nearer end, so an index left behind by deleted groups works.
Integer EnabledFrom(const TCustomGroupDeck& deck, Integer from, Integer step) {
  const Integer count = deck.GetGroupCount();
  Integer i = step > 0 ? std::max<Integer>(from, 0) : std::min<Integer>(from, count - 1);
  for (; i >= 0 && i < count; i += step) {
    if (deck.GetGroup(i)->GetEnabled()) return i;
  }
  return -1;
}

}  // namespace

void TCustomGroupDeck::SetKeyboardNavigation(bool value) {
  if (value == FKeyboardNavigation) return;
  FKeyboardNavigation = value;
  SetTabStop(value);
  if (value) FFocusedGroupIndex = FActiveGroupIndex;
  // A deck that has the focus shows or drops its focus rectangle now.
  if (Focused()) RedrawHeader(FFocusedGroupIndex);
}

bool TCustomGroupDeck::ShowsHeaderFocus(Integer index) const {
  return FKeyboardNavigation && index == FFocusedGroupIndex && !IsDesigning() && Focused();
}

LRESULT TCustomGroupDeck::KeyboardDialogCode(WPARAM key) const {
  if (!FKeyboardNavigation) return 0;
  // Enter activates the focused group instead of pressing the form's default button; Tab and
  // Escape stay with the form.
  return key == VK_RETURN ? DLGC_WANTARROWS | DLGC_WANTALLKEYS : DLGC_WANTARROWS;
}

void TCustomGroupDeck::FocusPressedHeader(const TMessage& message) {
  if (!FKeyboardNavigation || IsDesigning()) return;
  // Unsigned halves, as for mouse moves: a point left of or above the client hits no header.
  const auto lparam = static_cast<std::uintptr_t>(message.LParam);
  const Integer hit = GetGroupAtPos(Point(LOWORD(lparam), HIWORD(lparam)));
  if (hit == -1) return;
  if (!Focused() && CanFocus()) {
    const TAliveCheck alive(this);
    SetFocus();  // OnEnter may free the deck or change its groups
    if (!alive.Alive()) return;
  }
  // A disabled header cannot be activated, so the focus stays where the keys could reach.
  if (TDeckPage* page = GetGroup(hit); page != nullptr && page->GetEnabled()) MoveHeaderFocus(hit);
}

void TCustomGroupDeck::MoveHeaderFocus(Integer index) {
  if (index == FFocusedGroupIndex) return;
  const Integer old = FFocusedGroupIndex;
  FFocusedGroupIndex = index;
  RedrawHeader(old);
  RedrawHeader(index);
}

void TCustomGroupDeck::KeyDown(Word& key, TShiftState shift) {
  inherited::KeyDown(key, shift);  // OnKeyDown sees the key first and may take it
  if (!FKeyboardNavigation || key == 0 || IsDesigning()) return;
  const bool vertical = FGroupPosition == tgVertical;
  const Word back = vertical ? VK_UP : VK_LEFT;
  const Word forth = vertical ? VK_DOWN : VK_RIGHT;
  const Integer focused = FFocusedGroupIndex;
  Integer target = -1;
  if (key == back) {
    target = EnabledFrom(*this, focused - 1, -1);
  } else if (key == forth) {
    target = EnabledFrom(*this, focused + 1, +1);
  } else if (key == VK_HOME) {
    target = EnabledFrom(*this, 0, +1);
  } else if (key == VK_END) {
    target = EnabledFrom(*this, GetGroupCount() - 1, -1);
  } else if (key == VK_RETURN || key == VK_SPACE) {
    key = 0;
    // The same test as a click: a group other than the active one, which the activation may
    // still refuse (a disabled group).
    if (focused != FActiveGroupIndex && GetGroup(focused) != nullptr) SetActiveGroupIndex(focused);
    return;
  } else {
    return;
  }
  key = 0;
  if (target != -1) MoveHeaderFocus(target);
}

}  // namespace groupdeck
