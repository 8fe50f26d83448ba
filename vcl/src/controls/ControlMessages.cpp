// TControl's message handling: WndProc, the dispatch to handlers, the mouse messages that
// become MouseDown/MouseMove/MouseUp/Click, mouse capture and the CM_ notifications.
#include <cstdio>

#include "controls/ControlsInternal.h"
#include "vcl/Controls.h"

namespace vcl {

namespace detail {

namespace {
ExceptionReporter gReporter = nullptr;
TControl* gCaptureControl = nullptr;  // the control that asked for the capture
}  // namespace

void SetExceptionReporter(ExceptionReporter reporter) { gReporter = reporter; }

void ReportException(const std::exception& e) {
  if (gReporter != nullptr) {
    gReporter(e);
  } else {
    std::fprintf(stderr, "Exception: %s\n", e.what());
  }
}

void ForgetCaptureControl(const TControl* control) {
  if (gCaptureControl == control) gCaptureControl = nullptr;
}

TShiftState KeysToShiftState(WPARAM keys) {
  TShiftState shift;
  if (keys & MK_SHIFT) shift += ssShift;
  if (keys & MK_CONTROL) shift += ssCtrl;
  if (keys & MK_LBUTTON) shift += ssLeft;
  if (keys & MK_RBUTTON) shift += ssRight;
  if (keys & MK_MBUTTON) shift += ssMiddle;
  return shift;
}

}  // namespace detail

TControl* TControl::GetCaptureControl() {
  TWinControl* window = FindControl(GetCapture());
  if (window == nullptr) return nullptr;
  // A control without a window captures through its parent's window.
  TControl* asked = detail::gCaptureControl;
  if (asked != nullptr && asked != window && asked->FParent == window) return asked;
  return window;
}

void TControl::SetMouseCapture(bool value) {
  if (value) {
    auto* win = As<TWinControl>(this);
    HWND target = nullptr;
    if (win != nullptr) {
      if (win->HandleAllocated()) target = win->GetHandle();
    } else if (FParent != nullptr && FParent->HandleAllocated()) {
      target = FParent->GetHandle();
    }
    if (target == nullptr) return;
    detail::gCaptureControl = this;
    SetCapture(target);
  } else if (GetCaptureControl() == this) {
    detail::gCaptureControl = nullptr;
    ReleaseCapture();
  }
}

void TControl::WndProc(TMessage& message) {
  // In the designer, the form's designer takes the mouse and the keys from its controls.
  // A control may claim a mouse message for itself first (a page control's tabs switch pages).
  const bool ownDesignClick = IsDesigning() && message.Msg >= WM_MOUSEFIRST && message.Msg <= WM_MOUSELAST &&
                              Perform(CM_DESIGNHITTEST, message.WParam, message.LParam) != 0;
  if (message.Msg == CM_MOUSEENTER || message.Msg == CM_MOUSELEAVE)
    detail::MouseHintChanged(this, message.Msg == CM_MOUSEENTER);
  if (IsDesigning() && detail::IsDesignerInput(message.Msg) && !ownDesignClick) {
    TControl* top = this;
    while (top->FParent != nullptr) top = top->FParent;
    auto* root = As<TWinControl>(top);
    if (root != nullptr && root->DesignerMessage(this, message)) return;
  }
  if (message.Msg >= WM_MOUSEFIRST && message.Msg <= WM_MOUSELAST) {
    // Without csDoubleClicks a second press is just a press.
    if (!FControlStyle.Contains(csDoubleClicks)) {
      switch (message.Msg) {
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK:
          message.Msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
          break;
        default:
          break;
      }
    }
    switch (message.Msg) {
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        FControlState += csLButtonDown;
        if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
        break;
      case WM_LBUTTONUP:
        FControlState -= csLButtonDown;
        if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(false);
        break;
      default:
        break;
    }
  }
  Dispatch(message);
}

void TControl::Dispatch(TMessage& message) {
  static const MessageEntry<TControl> kMessages[] = {
      {WM_MOUSEMOVE, &TControl::WMMouseMove},
      {WM_LBUTTONDOWN, &TControl::WMLButtonDown},
      {WM_LBUTTONUP, &TControl::WMLButtonUp},
      {WM_LBUTTONDBLCLK, &TControl::WMLButtonDblClk},
      {WM_RBUTTONDOWN, &TControl::WMOtherButton},
      {WM_RBUTTONUP, &TControl::WMOtherButton},
      {WM_RBUTTONDBLCLK, &TControl::WMOtherButton},
      {WM_MBUTTONDOWN, &TControl::WMOtherButton},
      {WM_MBUTTONUP, &TControl::WMOtherButton},
      {WM_MBUTTONDBLCLK, &TControl::WMOtherButton},
      {CM_MOUSEENTER, &TControl::CMMouseEnter},
      {CM_MOUSELEAVE, &TControl::CMMouseLeave},
      {CM_ENABLEDCHANGED, &TControl::CMEnabledChanged},
      {CM_COLORCHANGED, &TControl::CMColorChanged},
      {CM_FONTCHANGED, &TControl::CMFontChanged},
      {CM_TEXTCHANGED, &TControl::CMTextChanged},
      {CM_VISIBLECHANGED, &TControl::CMVisibleChanged},
      {CM_PARENTCOLORCHANGED, &TControl::CMParentColorChanged},
      {CM_PARENTFONTCHANGED, &TControl::CMParentFontChanged},
      {CM_HITTEST, &TControl::CMHitTest},
      {WM_CONTEXTMENU, &TControl::WMContextMenu},
  };
  if (!DispatchByTable(kMessages, *this, message)) DefaultHandler(message);
}

void TControl::DefaultHandler(TMessage& message) {}

namespace {

bool StdEvents(TControlStyle style) { return !style.Contains(csNoStdEvents); }

// What a right- or middle-button message says: the button, and a release or a double click.
struct OtherButtonMessage {
  TMouseButton Button;
  bool Release;
  bool DoubleClick;
};

OtherButtonMessage DecodeOtherButton(UINT msg) {
  switch (msg) {
    case WM_RBUTTONUP:
      return {mbRight, true, false};
    case WM_RBUTTONDBLCLK:
      return {mbRight, false, true};
    case WM_MBUTTONDOWN:
      return {mbMiddle, false, false};
    case WM_MBUTTONUP:
      return {mbMiddle, true, false};
    case WM_MBUTTONDBLCLK:
      return {mbMiddle, false, true};
    default:
      return {mbRight, false, false};  // WM_RBUTTONDOWN
  }
}

}  // namespace

void TControl::WMMouseMove(TWMMouse& message) {
  DefaultHandler(message.Base);
  if (StdEvents(FControlStyle)) MouseMove(detail::KeysToShiftState(message.Keys), message.XPos, message.YPos);
}

void TControl::WMLButtonDown(TWMMouse& message) {
  DefaultHandler(message.Base);
  if (FControlStyle.Contains(csClickEvents)) FControlState += csClicked;
  if (StdEvents(FControlStyle)) {
    MouseDown(mbLeft, detail::KeysToShiftState(message.Keys), message.XPos, message.YPos);
  }
}

void TControl::WMLButtonDblClk(TWMMouse& message) {
  DefaultHandler(message.Base);
  TAliveCheck alive(this);
  if (FControlStyle.Contains(csClickEvents)) DblClick();
  if (!alive.Alive()) return;  // the handler freed the control
  if (StdEvents(FControlStyle)) {
    MouseDown(mbLeft, detail::KeysToShiftState(message.Keys) + ssDouble, message.XPos, message.YPos);
  }
}

void TControl::WMLButtonUp(TWMMouse& message) {
  DefaultHandler(message.Base);
  TAliveCheck alive(this);
  if (FControlState.Contains(csClicked)) {
    FControlState -= csClicked;
    TRect client = GetClientRect();
    if (PtInRect(&client, Point(message.XPos, message.YPos))) Click();
    if (!alive.Alive()) return;  // OnClick freed the control
  }
  if (StdEvents(FControlStyle))
    MouseUp(mbLeft, detail::KeysToShiftState(message.Keys), message.XPos, message.YPos);
}

// The right and the middle button have no click of their own, only the mouse events; a double
// click is a press with ssDouble.
void TControl::WMOtherButton(TWMMouse& message) {
  DefaultHandler(message.Base);
  if (!StdEvents(FControlStyle)) return;
  const OtherButtonMessage what = DecodeOtherButton(message.Msg);
  TShiftState shift = detail::KeysToShiftState(message.Keys);
  if (what.Release) {
    const TAliveCheck alive(this);
    MouseUp(what.Button, shift, message.XPos, message.YPos);
    // The release of the right button asks for the context menu, as the classic system does.
    if (what.Button == mbRight && alive.Alive()) {
      const TPoint screen = ClientToScreen(Point(message.XPos, message.YPos));
      Perform(WM_CONTEXTMENU, 0, MAKELPARAM(static_cast<WORD>(screen.X), static_cast<WORD>(screen.Y)));
    }
    return;
  }
  if (what.DoubleClick) shift += ssDouble;
  MouseDown(what.Button, shift, message.XPos, message.YPos);
}

// The application tracks the control under the mouse and sends these; a control has nothing
// to do by default.
void TControl::CMMouseEnter(TMessage& message) {}
void TControl::CMMouseLeave(TMessage& message) {}

void TControl::CMEnabledChanged(TMessage& message) { Invalidate(); }
void TControl::CMColorChanged(TMessage& message) { Invalidate(); }
void TControl::CMFontChanged(TMessage& message) { Invalidate(); }
void TControl::CMTextChanged(TMessage& message) { Invalidate(); }

// Shown or hidden: the parent repaints the rectangle either way.
void TControl::CMVisibleChanged(TMessage& message) { InvalidateControl(); }

void TControl::CMParentColorChanged(TMessage& message) {
  if (!FParentColor || FParent == nullptr) return;
  SetColor(FParent->GetColor());
  FParentColor = true;
}

void TControl::CMParentFontChanged(TMessage& message) {
  if (!FParentFont || FParent == nullptr) return;
  SetFont(FParent->GetFont());
  FParentFont = true;
}

void TControl::CMHitTest(TMessage& message) { message.Result = HTCLIENT; }

}  // namespace vcl
