// TCustomForm and TForm: top-level windows, showing and closing, the active control and the
// form's published table.
#include <algorithm>
#include <vector>

#include "controls/ControlsInternal.h"
#include "vcl/Forms.h"

namespace vcl {

namespace {
// Carries a form from construction to release: it enters itself in Screen's list, tracks its
// active control, and decides what closing means. Window messages arrive in Dispatch, whose table
// leads to small handlers that call Close, set the modal result, pass on dialog keys or follow the
// focus. Freeing on request goes through a posted message, so the code that asked can finish
// first. The last part builds the property table through which form files read and write a TForm.
const TPropList* FormProps();
}  // namespace

// TCustomForm passes null for both the factory and the property table; only TForm brings them.
VCL_DEFINE_CLASS(TCustomForm, TWinControl, nullptr, nullptr)
VCL_DEFINE_CLASS(TForm, TCustomForm, ComponentFactory<TForm>, &FormProps)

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
  if (Screen != nullptr) {
    std::erase(Screen->FForms, this);
    if (Screen->FActiveForm == this) Screen->FActiveForm = nullptr;
  }
  // Clearing the main form also ends the loop in TApplication::Run, which tests it on each round.
  if (Application != nullptr && Application->FMainForm == this) Application->FMainForm = nullptr;
  if (FActiveControl != nullptr) FActiveControl->RemoveFreeNotification(this);
  FActiveControl = nullptr;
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
  SetVisible(true);
  if (HandleAllocated()) ShowWindow(GetHandle(), SW_SHOW);
  if (Screen != nullptr) Screen->FActiveForm = this;
}

void TCustomForm::Close() {
  TCloseAction action = caHide;
  // The OnClose handler may free the form, so no member is touched afterwards until this check has
  // passed. The handler is called through a local copy, which stays valid even if the form goes.
  TAliveCheck alive(this);
  if (auto handler = FOnClose) handler(this, action);
  if (!alive.Alive() || action == caNone) return;
  // A modal form is neither hidden nor released here, whatever action the handler chose. A result
  // that is already set is kept; otherwise closing counts as mrCancel, which ends the loop in
  // ShowModal.
  if (FModal) {
    // The modal loop hides the form once it sees a result.
    if (FModalResult == mrNone) FModalResult = mrCancel;
    return;
  }
  // For the main form, every action except caNone ends the application.
  if (Application != nullptr && Application->FMainForm == this) {
    Application->Terminate();
  } else if (action == caHide || action == caMinimize) {
    Hide();
  } else {
    // Not deleted on the spot, since Close may be running inside one of the form's own handlers or
    // its window procedure.
    Release();
  }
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

// Moves the free notification from the old control to the new one, so that Notification can clear
// the pointer when the active control is freed. Setting the same control again returns early and
// leaves its registration alone.
bool TCustomForm::SetFocusedControl(TWinControl* control) {
  if (FActiveControl == control) return true;
  if (FActiveControl != nullptr) FActiveControl->RemoveFreeNotification(this);
  FActiveControl = control;
  if (control != nullptr) control->FreeNotification(this);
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
  // Without this, FActiveControl would point to a freed control after its removal.
  if (operation == opRemove && component == FActiveControl) FActiveControl = nullptr;
}

void TCustomForm::Dispatch(TMessage& message) {
  static const MessageEntry<TCustomForm> kMessages[] = {
      {CM_RELEASE, &TCustomForm::CMRelease},
      {WM_CLOSE, &TCustomForm::WMClose},
      {CM_SETMODALRESULT, &TCustomForm::CMSetModalResult},
      {CM_DIALOGKEY, &TCustomForm::CMDialogKey},
      {CM_FOCUSCHANGED, &TCustomForm::CMFocusChanged},
  };
  // CMRelease deletes the form, so nothing after a handled message may touch a member. Messages
  // that are not in the table go to the inherited dispatch.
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

namespace {

// Client sizes are read from the files of other tools; Width and Height carry the size here.
TPropInfo ClientSizeProp(const char* name, Integer index, bool width) {
  TPropInfo p;
  p.Name = name;
  p.Index = index;
  p.Type = TypeInfoInteger();
  // One getter and setter pair serves both properties; the captured flag picks width or height.
  p.GetOrd = [width](TObject* o) {
    auto* form = static_cast<TCustomForm*>(o);
    return static_cast<Int64>(width ? form->GetClientWidth() : form->GetClientHeight());
  };
  p.SetOrd = [width](TObject* o, Int64 v) {
    auto* form = static_cast<TCustomForm*>(o);
    if (width) {
      form->SetClientWidth(SaturateInteger(v));
    } else {
      form->SetClientHeight(SaturateInteger(v));
    }
  };
  return p.StoredNever();
}

const TPropList* FormProps() {
  // Built once, on the first call, and shared by every later caller.
  static const TPropList list = [] {
    using F = TCustomForm;
    std::vector<TPropInfo> props;
    // Numbers follow the order of the entries: ActiveControl gets 9, BorderStyle 10, Caption 11,
    // and so on up to TextHeight with 25. An entry inserted in between shifts all those after it.
    Integer index = 9;
    TPropInfo active =
        ObjectProp("ActiveControl", index++, MakeClassType("TWinControl", TWinControl::StaticClass()),
                   &F::GetActiveControl);
    // Goes through SetActiveControl, so a control that is not on the form raises here too.
    active.SetObject = [](TObject* o, TObject* v) {
      static_cast<F*>(o)->SetActiveControl(As<TWinControl>(v));
    };
    active.StoredWhen([](TObject* o) { return static_cast<F*>(o)->GetActiveControl() != nullptr; });
    props.push_back(std::move(active));
    // The file names are the class library's (bsDialog); the C++ values carry an f.
    props.push_back(OrdProp("BorderStyle", index++,
                            MakeEnumType("TFormBorderStyle", {"bsNone", "bsSingle", "bsSizeable", "bsDialog",
                                                              "bsToolWindow", "bsSizeToolWin"}),
                            &F::GetBorderStyle, &F::SetBorderStyle)
                        .WithDefault(fbsSizeable));
    props.push_back(ControlProp("Caption", index++));
    props.push_back(ClientSizeProp("ClientHeight", index++, false));
    props.push_back(ClientSizeProp("ClientWidth", index++, true));
    // This default and the one for Visible match what the constructor sets. A value equal to its
    // default can be left out of a file, so changing one side alone would make such forms read
    // back differently.
    props.push_back(ControlProp("Color", index++).WithDefault(clBtnFace));
    props.push_back(ControlProp("Font", index++));
    props.push_back(
        OrdProp("OldCreateOrder", index++, TypeInfoBoolean(), &F::GetOldCreateOrder, &F::SetOldCreateOrder)
            .WithDefault(0));
    props.push_back(ControlProp("Visible", index++).WithDefault(0));
    for (const char* name :
         {"OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize"}) {
      props.push_back(ControlProp(name, index++));
    }
    props.push_back(
        OrdProp("PixelsPerInch", index++, TypeInfoInteger(), &F::GetPixelsPerInch, &F::SetPixelsPerInch)
            .WithDefault(96));
    props.push_back(OrdProp("TextHeight", index++, TypeInfoInteger(), &F::GetTextHeight, &F::SetTextHeight)
                        .WithDefault(13));
    return MakePropList(detail::ControlProps(), std::move(props));
  }();
  return &list;
}

}  // namespace

}  // namespace vcl
