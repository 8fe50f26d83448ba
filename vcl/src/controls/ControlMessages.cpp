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
  if (IsDesigning() && detail::IsDesignerInput(message.Msg)) {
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
  switch (message.Msg) {
    case WM_MOUSEMOVE: {
      TWMMouse m(message);
      WMMouseMove(m);
      break;
    }
    case WM_LBUTTONDOWN: {
      TWMMouse m(message);
      WMLButtonDown(m);
      break;
    }
    case WM_LBUTTONUP: {
      TWMMouse m(message);
      WMLButtonUp(m);
      break;
    }
    case WM_LBUTTONDBLCLK: {
      TWMMouse m(message);
      WMLButtonDblClk(m);
      break;
    }
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: {
      TWMMouse m(message);
      WMRButtonDown(m);
      break;
    }
    case WM_RBUTTONUP: {
      TWMMouse m(message);
      WMRButtonUp(m);
      break;
    }
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: {
      TWMMouse m(message);
      WMMButtonDown(m);
      break;
    }
    case WM_MBUTTONUP: {
      TWMMouse m(message);
      WMMButtonUp(m);
      break;
    }
    case CM_MOUSEENTER:
      CMMouseEnter(message);
      break;
    case CM_MOUSELEAVE:
      CMMouseLeave(message);
      break;
    case CM_ENABLEDCHANGED:
      CMEnabledChanged(message);
      break;
    case CM_COLORCHANGED:
      CMColorChanged(message);
      break;
    case CM_FONTCHANGED:
      CMFontChanged(message);
      break;
    case CM_TEXTCHANGED:
      CMTextChanged(message);
      break;
    case CM_VISIBLECHANGED:
      CMVisibleChanged(message);
      break;
    case CM_PARENTCOLORCHANGED:
      CMParentColorChanged(message);
      break;
    case CM_PARENTFONTCHANGED:
      CMParentFontChanged(message);
      break;
    case CM_HITTEST:
      CMHitTest(message);
      break;
    default:
      DefaultHandler(message);
      break;
  }
}

void TControl::DefaultHandler(TMessage& message) {}

namespace {

bool StdEvents(TControlStyle style) { return !style.Contains(csNoStdEvents); }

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

void TControl::WMRButtonDown(TWMMouse& message) {
  DefaultHandler(message.Base);
  TShiftState shift = detail::KeysToShiftState(message.Keys);
  if (message.Msg == WM_RBUTTONDBLCLK) shift += ssDouble;
  if (StdEvents(FControlStyle)) MouseDown(mbRight, shift, message.XPos, message.YPos);
}

void TControl::WMRButtonUp(TWMMouse& message) {
  DefaultHandler(message.Base);
  if (StdEvents(FControlStyle))
    MouseUp(mbRight, detail::KeysToShiftState(message.Keys), message.XPos, message.YPos);
}

void TControl::WMMButtonDown(TWMMouse& message) {
  DefaultHandler(message.Base);
  TShiftState shift = detail::KeysToShiftState(message.Keys);
  if (message.Msg == WM_MBUTTONDBLCLK) shift += ssDouble;
  if (StdEvents(FControlStyle)) MouseDown(mbMiddle, shift, message.XPos, message.YPos);
}

void TControl::WMMButtonUp(TWMMouse& message) {
  DefaultHandler(message.Base);
  if (StdEvents(FControlStyle)) {
    MouseUp(mbMiddle, detail::KeysToShiftState(message.Keys), message.XPos, message.YPos);
  }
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
