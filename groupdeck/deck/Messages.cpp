// The message tables of the deck and of its page: each message the class answers itself goes
// to its handler as its typed record; everything else to the inherited handling.
#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck {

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
    case WM_SETFOCUS: {
      TWMSetFocus focus(message);
      WMSetFocus(focus);
      break;
    }
    case WM_KILLFOCUS: {
      TWMKillFocus focus(message);
      WMKillFocus(focus);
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
