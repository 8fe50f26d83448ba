// A form's life as its handlers see it: created once read, shown (placed by its Position),
// activated, closed (OnCloseQuery may refuse), hidden and destroyed.
#include <algorithm>

#include "controls/ControlsInternal.h"
#include "forms/FormsInternal.h"
#include "menus/MenusInternal.h"
#include "vcl/Forms.h"
#include "vcl/Saturate.h"

namespace vcl {

namespace {

// The control made last among those `owner` owns, at any depth, that are being read: the
// reader loads in reading order, so this one's Loaded comes after every other control's.
const TControl* LastLoadingControl(const TComponent* owner, const TComponent* root) {
  const TControl* last = nullptr;
  std::uint64_t lastSerial = 0;
  std::vector<const TComponent*> pending{owner};
  while (!pending.empty()) {
    const TComponent* c = pending.back();
    pending.pop_back();
    for (Integer i = 0; i < c->GetComponentCount(); ++i) {
      const TComponent* owned = c->GetComponent(i);
      pending.push_back(owned);
      const auto* control = As<TControl>(const_cast<TComponent*>(owned));
      if (control == nullptr || control == root || !control->IsLoading()) continue;
      if (const std::uint64_t serial = detail::ConstructionSerial(control); serial > lastSerial) {
        lastSerial = serial;
        last = control;
      }
    }
  }
  return last;
}

// Where a centred form goes: the middle of `area`, its corner kept on the screen.
TPoint CentredIn(const TRect& area, Integer width, Integer height) {
  const Int64 left = Int64{area.Left} + (Int64{area.Width()} - width) / 2;
  const Int64 top = Int64{area.Top} + (Int64{area.Height()} - height) / 2;
  return Point(SaturateInteger(std::max<Int64>(left, 0)), SaturateInteger(std::max<Int64>(top, 0)));
}

}  // namespace

// ---- Reading --------------------------------------------------------------------------------

void TCustomForm::NoteRead(TReadValue value) {
  if (GetComponentState().Contains(csReading)) FReadValues += value;
}

void TCustomForm::ReadState(TReader* reader) {
  const Set<TReadValue> before = FReadValues;
  FReadValues = {};
  try {
    TWinControl::ReadState(reader);
  } catch (...) {
    FReadValues = before;  // a failed read leaves the form as it was
    throw;
  }
}

void TCustomForm::Loaded() {
  TWinControl::Loaded();
  if (IsDesigning()) return;  // the designer runs no handlers of the form
  const TControl* last = LastLoadingControl(this, this);
  if (last == nullptr) {
    Created();
    return;
  }
  detail::RunAfterLoaded(last, [this, alive = TAliveCheck(this)] {
    if (alive.Alive()) Created();
  });
}

void TCustomForm::Created() {
  const TAliveCheck alive(this);
  DoCreate();
  // A form the file made visible appeared while it was read, before it had handlers to run.
  if (alive.Alive() && FShownWhileLoading && FVisible) DoShow();
  if (alive.Alive()) FShownWhileLoading = false;
}

void TCustomForm::DoCreate() {
  if (auto handler = FOnCreate) handler(this);
}

// ---- Showing --------------------------------------------------------------------------------

void TCustomForm::SetVisible(bool value) {
  if (IsLoading() && value != FVisible) FShownWhileLoading = value;
  const bool events = value != FVisible && !IsDesigning() && !IsLoading();
  const TAliveCheck alive(this);
  if (events && value) {
    PlaceByPosition();
    DoShow();
    if (!alive.Alive()) return;
  }
  TWinControl::SetVisible(value);
  if (events && !value && alive.Alive()) DoHide();
}

void TCustomForm::DoShow() {
  if (auto handler = FOnShow) handler(this);
}

void TCustomForm::DoHide() {
  if (auto handler = FOnHide) handler(this);
}

void TCustomForm::PlaceByPosition() {
  if (FParent != nullptr || Screen == nullptr) return;
  const TRect screen = Rect(0, 0, Screen->GetWidth(), Screen->GetHeight());
  TRect area = screen;
  const TCustomForm* over = nullptr;
  switch (FPosition) {
    case poScreenCenter:
    case poDesktopCenter:
      break;
    case poOwnerFormCenter:
      over = As<TCustomForm>(GetOwner());
      [[fallthrough]];
    case poMainFormCenter:
      if (over == nullptr && Application != nullptr) over = Application->GetMainForm();
      if (over != nullptr && over != this && over->GetVisible()) area = over->GetBoundsRect();
      break;
    default:
      return;
  }
  const TPoint corner = CentredIn(area, FWidth, FHeight);
  SetBounds(corner.X, corner.Y, FWidth, FHeight);
}

void TCustomForm::WMActivate(TMessage& message) {
  inherited::Dispatch(message);
  if (LOWORD(static_cast<std::uintptr_t>(message.WParam)) == 0)
    menus::FormDeactivated(this, reinterpret_cast<HWND>(message.LParam));
  if (IsDesigning() || IsLoading()) return;
  if (LOWORD(static_cast<std::uintptr_t>(message.WParam)) != 0) {
    if (Screen != nullptr) Screen->FActiveForm = this;
    if (auto handler = FOnActivate) handler(this);
  } else if (auto handler = FOnDeactivate) {
    handler(this);
  }
}

// ---- Closing --------------------------------------------------------------------------------

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  if (IsDesigning()) return canClose;
  if (auto handler = FOnCloseQuery) handler(this, canClose);
  return canClose;
}

void TCustomForm::DoClose(TCloseAction& action) {
  if (IsDesigning()) return;
  if (auto handler = FOnClose) handler(this, action);
}

void TCustomForm::Close() {
  if (FModal) {
    // The modal loop closes the form once it sees a result (CloseModal).
    if (FModalResult == mrNone) FModalResult = mrCancel;
    return;
  }
  const TAliveCheck alive(this);
  if (!CloseQuery() || !alive.Alive()) return;
  TCloseAction action = caHide;
  DoClose(action);
  if (!alive.Alive() || action == caNone) return;
  if (Application != nullptr && Application->FMainForm == this) {
    Application->Terminate();
  } else if (action == caHide || action == caMinimize) {
    Hide();
  } else {
    Release();
  }
}

void TCustomForm::CloseModal() {
  const TAliveCheck alive(this);
  TCloseAction action = caNone;
  if (CloseQuery() && alive.Alive()) {
    action = caHide;
    DoClose(action);
  }
  if (!alive.Alive()) return;
  if (action == caNone) {
    FModalResult = mrNone;  // refused: the modal loop goes on
  } else if (action == caFree) {
    FFreeAfterModal = true;
  }
}

// ---- Destroying -----------------------------------------------------------------------------

void TCustomForm::DoDestroy() {
  if (auto handler = FOnDestroy) handler(this);
}

void TCustomForm::operator delete(TCustomForm* form, std::destroying_delete_t) {
  // A form never loaded (its read failed) or being designed runs no handler.
  if (!form->FDestroyFired && !form->IsDesigning() && !form->IsLoading()) {
    form->FDestroyFired = true;
    try {
      form->DoDestroy();
    } catch (const std::exception& e) {
      detail::ReportException(e);  // the form goes all the same
    }
  }
  void* block = dynamic_cast<void*>(form);
  form->~TCustomForm();
  ::operator delete(block);
}

void* TCustomForm::operator new(std::size_t size) { return ::operator new(size); }

void TCustomForm::operator delete(void* block) { ::operator delete(block); }

}  // namespace vcl
