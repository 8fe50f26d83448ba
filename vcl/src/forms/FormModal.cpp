// Modal forms: ShowModal runs its own message loop while the other forms take no input.
#include <algorithm>
#include <functional>

#include "controls/ControlsInternal.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"

namespace vcl {

namespace {

std::function<void(TCustomForm*)>& ModalShownHook() {
  static std::function<void(TCustomForm*)> hook;
  return hook;
}

// Disables the other visible forms for the time of a modal loop and enables them again.
class OtherFormsDisabled {
 public:
  explicit OtherFormsDisabled(TCustomForm* modal) {
    if (Screen == nullptr) return;
    for (Integer i = 0; i < Screen->GetFormCount(); ++i) {
      TCustomForm* form = Screen->GetForm(i);
      if (form == modal || !form->HandleAllocated()) continue;
      HWND hwnd = form->GetHandle();
      if (IsWindowEnabled(hwnd) == FALSE) continue;
      EnableWindow(hwnd, FALSE);
      FWindows.push_back(hwnd);
    }
  }
  ~OtherFormsDisabled() { Restore(); }
  void Restore() {
    // Handles are checked: a form freed meanwhile is skipped.
    for (HWND hwnd : FWindows) EnableWindow(hwnd, TRUE);
    FWindows.clear();
  }
  OtherFormsDisabled(const OtherFormsDisabled&) = delete;
  OtherFormsDisabled& operator=(const OtherFormsDisabled&) = delete;

 private:
  std::vector<HWND> FWindows;
};

}  // namespace

namespace testing {

void SetModalShownHook(std::function<void(TCustomForm*)> hook) { ModalShownHook() = std::move(hook); }

}  // namespace testing

TModalResult TCustomForm::ShowModal() {
  if (FModal || GetVisible()) throw EInvalidOperation("Cannot make a visible window modal");
  if (Application == nullptr) throw EInvalidOperation("No application to run a modal form");
  TAliveCheck alive(this);
  // Where the user was: the focus and the active form come back there afterwards.
  HWND focusBefore = GetFocus();
  TCustomForm* activeBefore = Screen != nullptr ? Screen->GetActiveForm() : nullptr;
  OtherFormsDisabled others(this);
  FModalResult = mrNone;
  FFreeAfterModal = false;
  FModal = true;
  Show();  // OnShow may free the form
  if (!alive.Alive()) return mrCancel;
  TWinControl* first = FActiveControl != nullptr ? FActiveControl : FindNextControl(nullptr, true, true);
  if (first != nullptr && first->CanFocus()) {
    first->SetFocus();
  } else {
    ::vcl::SetFocus(GetHandle());
  }
  if (auto hook = ModalShownHook()) hook(this);
  while (alive.Alive()) {
    if (FModalResult != mrNone) {
      // A result closes the form unless OnCloseQuery or OnClose keep it open.
      CloseModal();
      if (!alive.Alive() || FModalResult != mrNone) break;
      continue;
    }
    if (!Application->HandleMessage()) {
      // The application quits: the modal form is cancelled, and the outer loop must see the
      // quit request as well.
      if (alive.Alive()) FModalResult = mrCancel;
      PostQuitMessage(0);
      break;
    }
  }
  if (!alive.Alive()) return mrCancel;
  FModal = false;
  const TModalResult result = FModalResult;
  Hide();
  others.Restore();
  if (Screen != nullptr &&
      std::find(Screen->FForms.begin(), Screen->FForms.end(), activeBefore) != Screen->FForms.end()) {
    Screen->FActiveForm = activeBefore;
  }
  if (focusBefore != nullptr && IsWindow(focusBefore) && IsWindowEnabled(focusBefore))
    ::vcl::SetFocus(focusBefore);
  if (alive.Alive() && FFreeAfterModal) {
    FFreeAfterModal = false;
    Release();  // caFree: freed once the message loop gets back to it
  }
  return result;
}

}  // namespace vcl
