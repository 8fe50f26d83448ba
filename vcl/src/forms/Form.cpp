// TCustomForm and TForm: top-level windows, the active control, the menu reference and the
// components a form writes. Its events live in FormEvents.cpp, its table in FormProps.cpp.
#include <algorithm>
#include <vector>

#include "controls/ControlsInternal.h"
#include "forms/FormsInternal.h"
#include "menus/MenusInternal.h"
#include "vcl/Forms.h"

namespace vcl {

VCL_DEFINE_CLASS(TCustomForm, TWinControl, nullptr, nullptr)
VCL_DEFINE_CLASS(TForm, TCustomForm, ComponentFactory<TForm>, &detail::FormPublishing::Table)

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner), FCanvas(new TControlCanvas()) {
  static_cast<TControlCanvas*>(FCanvas)->SetControl(this);
  // Set directly: a form has no parent to follow and nothing to notify yet.
  FTopLevel = true;
  FVisible = false;
  FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  FColor = clBtnFace;
  FParentColor = false;
  FParentFont = false;
  FParentShowHint = false;
  FWidth = 320;
  FHeight = 240;
  // Screen keeps a plain pointer, which the destructor takes out again. Screen is null once the
  // globals are torn down, so both places check it.
  if (Screen != nullptr) Screen->FForms.push_back(this);
}

TCustomForm::~TCustomForm() {
  if (menus::TrackedForm() == this) menus::CloseAll();  // its bar's menu, open
  if (Screen != nullptr) {
    std::erase(Screen->FForms, this);
    if (Screen->FActiveForm == this) Screen->FActiveForm = nullptr;
  }
  if (Application != nullptr && Application->FMainForm == this) Application->FMainForm = nullptr;
  if (FActiveControl != nullptr) FActiveControl->RemoveFreeNotification(this);
  FActiveControl = nullptr;
  if (FMenu != nullptr) FMenu->RemoveFreeNotification(this);
  FMenu = nullptr;
  delete FCanvas;
  FCanvas = nullptr;
}

void TCustomForm::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  if (FParent != nullptr) return;  // a form placed on another control is a child window
  // A top-level window without a non-client frame of its own: a display backend decorates it.
  params.Style &= ~(WS_CHILD | WS_CLIPSIBLINGS);
  params.Style |= WS_OVERLAPPED | WS_CLIPCHILDREN;
  params.WndParent = nullptr;
}

void TCustomForm::Show() {
  const TAliveCheck alive(this);  // OnShow may free the form
  SetVisible(true);
  if (!alive.Alive()) return;
  if (HandleAllocated()) ShowWindow(GetHandle(), SW_SHOW);
  if (Screen != nullptr) Screen->FActiveForm = this;
}

void TCustomForm::Release() {
  // The window procedure frees the form when it gets this (see Dispatch).
  PostMessageA(GetHandle(), CM_RELEASE, 0, 0);
}

// Null clears the active control; a control that is not on this form raises before anything
// changes. While the form is not showing, the choice is only remembered, and ShowModal focuses it
// later.
void TCustomForm::SetActiveControl(TWinControl* control) {
  if (control != nullptr && !ContainsControl(control)) {
    throw EInvalidOperation("Control '" + control->GetName() + "' is not on form '" + GetName() + "'");
  }
  SetFocusedControl(control);
  if (control != nullptr && FShowing && control->CanFocus()) control->SetFocus();
}

bool TCustomForm::SetFocusedControl(TWinControl* control) {
  detail::SetReference(this, FActiveControl, control);
  return true;
}

// The application keeps one mouse control for all forms. It counts here only if the walk up its
// parents ends at this form; otherwise the result is null.
TControl* TCustomForm::GetMouseControl() const {
  TControl* control = Application != nullptr ? Application->FMouseControl : nullptr;
  if (control == nullptr) return nullptr;
  const TControl* root = control;
  while (root->GetParent() != nullptr) root = root->GetParent();
  return root == this ? control : nullptr;
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == FActiveControl) FActiveControl = nullptr;
  if (component == FMenu) {
    FMenu = nullptr;
    if (!IsDestroying()) menus::BarLayoutChanged(this);
  }
}

void TCustomForm::GetChildren(TGetChildProc proc, TComponent* root) {
  // By index: the callback may change the list.
  for (Integer i = 0; i < GetComponentCount(); ++i) {
    TComponent* component = GetComponent(i);
    if (!Is<TControl>(component) && component->GetParentComponent() == nullptr) proc(component);
  }
  TWinControl::GetChildren(proc, root);
}

void TCustomForm::Dispatch(TMessage& message) {
  static const MessageEntry<TCustomForm> kMessages[] = {
      {CM_RELEASE, &TCustomForm::CMRelease},
      {WM_CLOSE, &TCustomForm::WMClose},
      {CM_SETMODALRESULT, &TCustomForm::CMSetModalResult},
      {CM_DIALOGKEY, &TCustomForm::CMDialogKey},
      {CM_FOCUSCHANGED, &TCustomForm::CMFocusChanged},
      {WM_ACTIVATE, &TCustomForm::WMActivate},
      {WM_NCCALCSIZE, &TCustomForm::WMNCCalcSize},
      {WM_NCPAINT, &TCustomForm::WMNCPaint},
      {WM_NCHITTEST, &TCustomForm::WMNCHitTest},
      {WM_NCLBUTTONDOWN, &TCustomForm::WMNCLButtonDown},
  };
  if (!DispatchByTable(kMessages, *this, message)) inherited::Dispatch(message);
}

// Posted by Release: the handler that asked for it has returned.
void TCustomForm::CMRelease(TMessage& message) { delete this; }

// The default procedure would destroy the window behind the form's back.
void TCustomForm::WMClose(TMessage& message) { Close(); }

void TCustomForm::CMSetModalResult(TMessage& message) {
  // Any value other than mrNone ends the loop in ShowModal, which tests it after each message.
  FModalResult = static_cast<TModalResult>(message.WParam);
}

void TCustomForm::CMDialogKey(TMessage& message) {
  // A result of 1 tells the sender that the key was used. Tab always gives 1; Return and Escape do
  // so when a control claims them, or when the form is freed while they are being offered.
  message.Result = DialogKey(static_cast<Word>(message.WParam)) ? 1 : 0;
}

void TCustomForm::CMFocusChanged(TMessage& message) {
  auto* control = reinterpret_cast<TControl*>(message.LParam);
  // Focus moving to a control outside this form leaves the active control as it was, so the form
  // remembers its place.
  if (control != nullptr && ContainsControl(control)) SetFocusedControl(As<TWinControl>(control));
}

void TCustomForm::PaintWindow(HDC dc) {
  detail::PaintOnCanvas(FCanvas, dc, [this] { Paint(); });
}

void TCustomForm::Paint() {
  if (auto handler = FOnPaint) handler(this);
}

}  // namespace vcl
