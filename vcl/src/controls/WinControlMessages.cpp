// TWinControl's message handling: the dispatch of window messages to their handlers, the
// forwarding of mouse messages to children without windows, size, focus and enabled state.
#include "controls/ControlsInternal.h"
#include "vcl/Controls.h"
#include "vcl/Saturate.h"

namespace vcl {

void TWinControl::WndProc(TMessage& message) {
  if (message.Msg >= WM_MOUSEFIRST && message.Msg <= WM_MOUSELAST && message.Msg != WM_MOUSEWHEEL) {
    if (IsControlMouseMsg(message)) return;
  }
  TControl::WndProc(message);
}

bool TWinControl::IsControlMouseMsg(TMessage& message) {
  const TPoint pos{static_cast<Smallint>(LOWORD(static_cast<std::uintptr_t>(message.LParam))),
                   static_cast<Smallint>(HIWORD(static_cast<std::uintptr_t>(message.LParam)))};
  TControl* target = nullptr;
  if (FHandle != nullptr && GetCapture() == FHandle) {
    // While captured, only a child without window that holds the capture gets the message.
    TControl* captured = GetCaptureControl();
    if (captured != nullptr && captured != this && captured->FParent == this) target = captured;
  } else {
    target = ControlAtPos(pos, false);
  }
  if (target == nullptr) return false;
  const TPoint local = SubPoints(pos, Point(target->FLeft, target->FTop));
  message.Result = target->Perform(message.Msg, message.WParam,
                                   MAKELPARAM(static_cast<WORD>(local.X), static_cast<WORD>(local.Y)));
  return true;
}

void TWinControl::Dispatch(TMessage& message) {
  static const MessageEntry<TWinControl> kMessages[] = {
      {WM_PAINT, &TWinControl::WMPaint},
      {WM_ERASEBKGND, &TWinControl::WMEraseBkgnd},
      {WM_SIZE, &TWinControl::WMSize},
      {WM_MOVE, &TWinControl::WMMove},
      {WM_NCHITTEST, &TWinControl::WMNCHitTest},
      {WM_NCCALCSIZE, &TWinControl::WMNCCalcSize},
      {WM_NCPAINT, &TWinControl::WMNCPaint},
      {WM_SETFOCUS, &TWinControl::WMSetFocus},
      {WM_KILLFOCUS, &TWinControl::WMKillFocus},
      {WM_WINDOWPOSCHANGED, &TWinControl::WMWindowPosChanged},
      {CM_ENABLEDCHANGED, &TWinControl::CMEnabledChanged},
      {CM_COLORCHANGED, &TWinControl::CMColorChanged},
      {CM_FONTCHANGED, &TWinControl::CMFontChanged},
      {CM_VISIBLECHANGED, &TWinControl::CMVisibleChanged},
      {CM_PARENTCTL3DCHANGED, &TWinControl::CMParentCtl3DChanged},
      {CM_ENTER, &TWinControl::CMEnter},
      {CM_EXIT, &TWinControl::CMExit},
      {WM_KEYDOWN, &TWinControl::WMKeyDown},
      {WM_KEYUP, &TWinControl::WMKeyUp},
      {WM_CHAR, &TWinControl::WMChar},
  };
  if (!DispatchByTable(kMessages, *this, message)) TControl::Dispatch(message);
}

void TWinControl::WMSize(TWMSize& message) {
  UpdateBounds();
  DefaultHandler(message.Base);
  const TAliveCheck alive(this);
  Realign();  // a child's OnResize may free this control
  if (alive.Alive() && !IsLoading()) Resize();
}

void TWinControl::WMMove(TWMMove& message) {
  UpdateBounds();
  DefaultHandler(message.Base);
}

void TWinControl::WMWindowPosChanged(TWMWindowPosMsg& message) {
  if (!FControlState.Contains(csDestroyingHandle)) UpdateBounds();
  DefaultHandler(message.Base);
}

void TWinControl::WMNCHitTest(TWMNCHitTest& message) {
  // In the designer every control on a form takes the mouse, so it can be selected.
  if (IsDesigning() && FParent != nullptr) {
    message.Result = HTCLIENT;
  } else {
    DefaultHandler(message.Base);
  }
}

void TWinControl::WMNCCalcSize(TWMNCCalcSize& message) { DefaultHandler(message.Base); }

void TWinControl::WMNCPaint(TMessage& message) { DefaultHandler(message); }

void TWinControl::WMSetFocus(TWMSetFocus& message) {
  DefaultHandler(message.Base);
  if (IsDestroying()) return;
  // The top-level control keeps track of the focused control (a form's ActiveControl).
  TWinControl* root = this;
  while (root->FParent != nullptr) root = root->FParent;
  TAliveCheck alive(this);
  if (root != this) root->Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(this));
  if (alive.Alive()) Perform(CM_ENTER, 0, 0);
}

void TWinControl::WMKillFocus(TWMKillFocus& message) {
  DefaultHandler(message.Base);
  if (!IsDestroying()) Perform(CM_EXIT, 0, 0);
}

void TWinControl::CMEnter(TMessage& message) {
  if (auto handler = FOnEnter) handler(this);
}

void TWinControl::CMExit(TMessage& message) {
  if (auto handler = FOnExit) handler(this);
}

void TWinControl::CMEnabledChanged(TMessage& message) {
  if (!GetEnabled()) MoveFocusAway();  // a disabled window takes no keyboard input
  if (FHandle != nullptr && !IsDesigning()) EnableWindow(FHandle, GetEnabled() ? TRUE : FALSE);
  TControl::CMEnabledChanged(message);
}

void TWinControl::CMColorChanged(TMessage& message) {
  TControl::CMColorChanged(message);
  NotifyControls(CM_PARENTCOLORCHANGED);
}

void TWinControl::CMFontChanged(TMessage& message) {
  TControl::CMFontChanged(message);
  NotifyControls(CM_PARENTFONTCHANGED);
}

void TWinControl::CMVisibleChanged(TMessage& message) {
  if (!FVisible) MoveFocusAway();
}

void TWinControl::Invalidate() {
  if (FHandle != nullptr) InvalidateRect(FHandle, nullptr, FControlStyle.Contains(csOpaque) ? FALSE : TRUE);
}

void TWinControl::Update() {
  if (FHandle != nullptr) UpdateWindow(FHandle);
}

// Synchronous: the control has painted when this returns. A control that is not on the
// screen paints nothing.
void TWinControl::Repaint() {
  if (!FVisible || FHandle == nullptr || !FShowing) return;
  InvalidateRect(FHandle, nullptr, FControlStyle.Contains(csOpaque) ? FALSE : TRUE);
  UpdateWindow(FHandle);
}

}  // namespace vcl
