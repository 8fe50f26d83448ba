// The window of a TWinControl: creation on demand, the standard window procedure that routes
// window messages to the control, destruction and re-creation.
#include <algorithm>
#include <map>
#include <unordered_map>

#include "controls/ControlsInternal.h"
#include "vcl/Controls.h"

namespace vcl {

namespace {

// Window handle -> control, kept from WM_NCCREATE to WM_NCDESTROY. Never destroyed: windows
// may still go during static destruction.
std::unordered_map<HWND, TWinControl*>& WindowControls() {
  static auto* map = new std::unordered_map<HWND, TWinControl*>;
  return *map;
}

// Class names registered so far with the class style each was registered with. One name
// serves one style; another style of the same class gets a name of its own.
std::map<String, UINT>& RegisteredClasses() {
  static auto* classes = new std::map<String, UINT>;
  return *classes;
}

String RegisterWindowClass(const WNDCLASSA& wc, const String& baseName) {
  auto& classes = RegisteredClasses();
  String name = baseName;
  auto it = classes.find(name);
  if (it != classes.end() && it->second != wc.style) {
    name = baseName + Format(".%X", static_cast<unsigned>(wc.style));
    it = classes.find(name);
  }
  if (it == classes.end()) {
    WNDCLASSA reg = wc;
    reg.lpszClassName = name.c_str();
    RegisterClassA(&reg);
    classes.emplace(name, wc.style);
  }
  return name;
}

}  // namespace

TWinControl* FindControl(HWND hwnd) {
  if (hwnd == nullptr) return nullptr;
  auto& map = WindowControls();
  auto it = map.find(hwnd);
  return it == map.end() ? nullptr : it->second;
}

LRESULT TWinControl::StdWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TWinControl* control = nullptr;
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
    control = cs != nullptr ? static_cast<TWinControl*>(cs->lpCreateParams) : nullptr;
    if (control != nullptr) {
      WindowControls()[hwnd] = control;
      control->FHandle = hwnd;  // handlers of the creation messages already need it
      SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<std::intptr_t>(control));
    }
  } else {
    control = FindControl(hwnd);
  }
  if (control == nullptr) return DefWindowProcA(hwnd, msg, wParam, lParam);

  TMessage message{msg, wParam, lParam, 0};
  // No exception crosses the window manager. The control may be gone once WndProc returns
  // (a handler may free it), so nothing below touches it except through the window table.
  try {
    control->WndProc(message);
  } catch (const std::exception& e) {
    detail::ReportException(e);
  } catch (...) {
    detail::ReportException(Exception("Unknown exception"));
  }
  if (msg == WM_NCDESTROY) {
    detail::FreeDeviceContextsOf(hwnd);
    auto& map = WindowControls();
    auto it = map.find(hwnd);
    if (it != map.end()) {
      TWinControl* owner = it->second;
      map.erase(it);
      if (owner->FHandle == hwnd) {
        owner->FHandle = nullptr;
        owner->FShowing = false;
      }
    }
  }
  FreeDeviceContexts();
  return message.Result;
}

HWND TWinControl::GetHandle() {
  HandleNeeded();
  return FHandle;
}

void TWinControl::HandleNeeded() {
  if (FHandle != nullptr) return;
  if (FParent != nullptr) FParent->HandleNeeded();  // may have made this one too
  if (FHandle == nullptr) CreateHandleTree();
  UpdateShowing();
}

void TWinControl::CreateHandleTree() {
  CreateWnd();
  PlaceInZOrder();
  // Visible children get their windows with this one; hidden ones when they are shown.
  for (size_t i = 0; i < FControls.size(); ++i) {
    auto* win = As<TWinControl>(FControls[i]);
    if (win != nullptr && win->FVisible && win->FHandle == nullptr) win->CreateHandleTree();
  }
}

void TWinControl::PlaceInZOrder() {
  if (FParent == nullptr || FHandle == nullptr) return;
  const auto& siblings = FParent->FControls;
  // Behind the nearest sibling in front of it that has a window; on top when there is none.
  // Searched from the front end, where a control that has just been added sits.
  TWinControl* nearest = nullptr;
  for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
    if (*it == this) {
      HWND after = nearest != nullptr ? nearest->FHandle : HWND_TOP;
      SetWindowPos(FHandle, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      return;
    }
    auto* win = As<TWinControl>(*it);
    if (win != nullptr && win->FHandle != nullptr) nearest = win;
  }
}

void TWinControl::CreateParams(TCreateParams& params) {
  params = TCreateParams{};
  params.Caption = FText;
  params.Style = WS_CHILD | WS_CLIPSIBLINGS;
  if (FVisible) params.Style |= WS_VISIBLE;
  if (!GetEnabled()) params.Style |= WS_DISABLED;
  if (FTabStop) params.Style |= WS_TABSTOP;
  params.X = FLeft;
  params.Y = FTop;
  params.Width = FWidth;
  params.Height = FHeight;
  params.WndParent = FParent != nullptr ? FParent->GetHandle() : nullptr;
  params.WindowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  params.WindowClass.lpfnWndProc = &TWinControl::StdWndProc;
  params.WinClassName = ClassName();
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  if ((params.Style & WS_CHILD) != 0 && params.WndParent == nullptr) {
    throw EInvalidOperation("Control '" + GetName() + "' has no parent window");
  }
  params.WindowClass.lpfnWndProc = &TWinControl::StdWndProc;  // the control must get its messages
  params.WinClassName = RegisterWindowClass(params.WindowClass, params.WinClassName);
  CreateWindowHandle(params);
  if (FHandle == nullptr) throw EOutOfResources("Error creating window for control '" + GetName() + "'");
}

void TWinControl::CreateWindowHandle(const TCreateParams& params) {
  HWND hwnd = CreateWindowExA(params.ExStyle, params.WinClassName.c_str(), params.Caption.c_str(),
                              params.Style, params.X, params.Y, params.Width, params.Height, params.WndParent,
                              nullptr, nullptr, this);
  FHandle = hwnd;
}

void TWinControl::DestroyWnd() {
  if (FHandle == nullptr) return;
  HWND hwnd = FHandle;
  detail::FreeDeviceContextsOf(hwnd);
  DestroyWindow(hwnd);
  // WM_NCDESTROY has cleared these; a window manager that sent none leaves no stale entry.
  WindowControls().erase(hwnd);
  FHandle = nullptr;
}

void TWinControl::DestroyHandle() {
  if (FHandle == nullptr) return;
  FControlState += csDestroyingHandle;
  for (size_t i = 0; i < FControls.size(); ++i) {
    if (auto* win = As<TWinControl>(FControls[i])) win->DestroyHandle();
  }
  DestroyWnd();
  FControlState -= csDestroyingHandle;
  UpdateShowing();
}

void TWinControl::RecreateWnd() {
  if (FHandle == nullptr) return;
  DestroyHandle();
  HandleNeeded();
}

void TWinControl::UpdateBounds() {
  if (FHandle == nullptr) return;
  TRect r;
  if (!GetWindowRect(FHandle, &r)) return;
  TPoint corner{r.Left, r.Top};
  if (HWND parentWnd = ::vcl::GetParent(FHandle)) ::vcl::ScreenToClient(parentWnd, &corner);
  FLeft = corner.X;
  FTop = corner.Y;
  FWidth = r.Width();
  FHeight = r.Height();
}

TRect TWinControl::GetClientRect() {
  TRect r;
  if (FHandle != nullptr && ::vcl::GetClientRect(FHandle, &r)) return r;
  return TControl::GetClientRect();
}

void TWinControl::DefaultHandler(TMessage& message) {
  if (FHandle == nullptr) {
    TControl::DefaultHandler(message);
    return;
  }
  message.Result = DefWindowProcA(FHandle, message.Msg, message.WParam, message.LParam);
}

}  // namespace vcl
