// The message tables of the deck and of its page: each lists the messages the class answers
// itself; everything else goes to the inherited handling.
#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck {

using namespace vcl;

void TCustomGroupDeck::Dispatch(TMessage& message) {
  static const MessageEntry<TCustomGroupDeck> kMessages[] = {
      {WM_SIZE, &TCustomGroupDeck::WMSize},
      {CM_ENABLEDCHANGED, &TCustomGroupDeck::CMEnabledChanged},
      {WM_SETFOCUS, &TCustomGroupDeck::WMFocusChange},
      {WM_KILLFOCUS, &TCustomGroupDeck::WMFocusChange},
      {CM_MOUSEENTER, &TCustomGroupDeck::CMMouseEnter},
      {CM_MOUSELEAVE, &TCustomGroupDeck::CMMouseLeave},
      {WM_MOUSEMOVE, &TCustomGroupDeck::CMMouseMove},
      {WM_NCCALCSIZE, &TCustomGroupDeck::WMNCCalcSize},
      {WM_NCPAINT, &TCustomGroupDeck::WMNCPaint},
      {WM_GETDLGCODE, &TCustomGroupDeck::WMGetDlgCode},
      {WM_LBUTTONDOWN, &TCustomGroupDeck::WMLButtonDown},
  };
  if (!DispatchByTable(kMessages, *this, message)) inherited::Dispatch(message);
}

// OnEnter and OnExit run inside the focus handlers and may free the deck.
void TCustomGroupDeck::WMFocusChange(TMessage& message) {
  const TAliveCheck alive(this);
  const bool gained = message.Msg == WM_SETFOCUS;
  if (gained) {
    TWMSetFocus focus(message);
    WMSetFocus(focus);
  } else {
    TWMKillFocus focus(message);
    WMKillFocus(focus);
  }
  if (alive.Alive()) HeaderFocusChanged(gained);
}

// Keyboard navigation: the keys the deck keeps, and a pressed header taking the focus.
void TCustomGroupDeck::WMGetDlgCode(TMessage& message) {
  inherited::Dispatch(message);
  message.Result |= KeyboardDialogCode(message.WParam);
}

void TCustomGroupDeck::WMLButtonDown(TMessage& message) {
  // Taking the focus runs OnEnter, which may free the deck.
  const TAliveCheck alive(this);
  FocusPressedHeader(message);
  if (alive.Alive()) inherited::Dispatch(message);
}

void TDeckPage::Dispatch(TMessage& message) {
  static const MessageEntry<TDeckPage> kMessages[] = {
      {WM_NCHITTEST, &TDeckPage::WMNCHitTest},
  };
  if (!DispatchByTable(kMessages, *this, message)) inherited::Dispatch(message);
}

}  // namespace groupdeck
