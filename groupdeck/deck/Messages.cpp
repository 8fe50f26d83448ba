// The message tables of the deck and of its page: each lists the messages the class answers
// itself; everything else goes to the inherited handling. The handlers about the deck's own
// state are here; the others live with their concern (input/, render/FlatFrame.cpp).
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
      {WM_MOUSEMOVE, &TCustomGroupDeck::WMMouseMove},
      {WM_NCCALCSIZE, &TCustomGroupDeck::WMNCCalcSize},
      {WM_NCPAINT, &TCustomGroupDeck::WMNCPaint},
      {WM_GETDLGCODE, &TCustomGroupDeck::WMGetDlgCode},
      {WM_LBUTTONDOWN, &TCustomGroupDeck::WMLButtonDown},
  };
  if (!DispatchByTable(kMessages, *this, message)) inherited::Dispatch(message);
}

void TCustomGroupDeck::WMSize(TWMSize& message) {
  // The deck lays its pages out itself; the inherited size handling is not run.
  const TAliveCheck alive(this);  // the realignment runs the pages' OnResize
  RebuildGroups();
  if (alive.Alive()) Repaint();
}

// A disabled deck shows the button face; enabled again, it gets back the colour it had.
void TCustomGroupDeck::CMEnabledChanged(TMessage& message) {
  inherited::CMEnabledChanged(message);
  if (GetEnabled()) {
    SetColor(FSavedColor);
  } else {
    FSavedColor = GetColor();
    SetColor(clBtnFace);
  }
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
