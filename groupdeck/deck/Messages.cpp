// The message tables of the deck and of its page: each message the class answers itself goes
// to its handler as its typed record; everything else to the inherited handling.
#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck {

using namespace vcl;

void TCustomGroupDeck::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_SIZE: {
      TWMSize size(message);
      WMSize(size);
      break;
    }
    case CM_ENABLEDCHANGED:
      CMEnabledChanged(message);
      break;
    // OnEnter and OnExit run inside the focus handlers and may free the deck.
    case WM_SETFOCUS: {
      const TAliveCheck alive(this);
      TWMSetFocus focus(message);
      WMSetFocus(focus);
      if (alive.Alive()) HeaderFocusChanged(true);
      break;
    }
    case WM_KILLFOCUS: {
      const TAliveCheck alive(this);
      TWMKillFocus focus(message);
      WMKillFocus(focus);
      if (alive.Alive()) HeaderFocusChanged(false);
      break;
    }
    case CM_MOUSEENTER:
      CMMouseEnter(message);
      break;
    case CM_MOUSELEAVE:
      CMMouseLeave(message);
      break;
    case WM_MOUSEMOVE:
      CMMouseMove(message);
      break;
    case WM_NCCALCSIZE: {
      TWMNCCalcSize calcSize(message);
      WMNCCalcSize(calcSize);
      break;
    }
    case WM_NCPAINT:
      WMNCPaint(message);
      break;
    // Keyboard navigation: the keys the deck keeps, and a pressed header taking the focus.
    case WM_GETDLGCODE:
      inherited::Dispatch(message);
      message.Result |= KeyboardDialogCode(message.WParam);
      break;
    case WM_LBUTTONDOWN: {
      // Taking the focus runs OnEnter, which may free the deck.
      const TAliveCheck alive(this);
      FocusPressedHeader(message);
      if (alive.Alive()) inherited::Dispatch(message);
      break;
    }
    default:
      inherited::Dispatch(message);
  }
}

void TDeckPage::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_NCHITTEST: {
      TWMNCHitTest hitTest(message);
      WMNCHitTest(hitTest);
      break;
    }
    default:
      inherited::Dispatch(message);
  }
}

}  // namespace groupdeck
