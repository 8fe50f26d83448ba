#include "SelectionFrame.h"

namespace deckdesigner {

using namespace vcl;

namespace {

class TGrabHandle : public TCustomControl {
 public:
  TGrabHandle() : TCustomControl(nullptr) { SetColor(clBlack); }

 protected:
  void Paint() override {
    GetCanvas()->GetBrush()->SetColor(clBlack);
    GetCanvas()->FillRect(GetClientRect());
  }
};

}  // namespace

TSelectionFrame::TSelectionFrame(TWinControl* form) : FForm(form) {
  for (auto& handle : FHandles) {
    handle = new TGrabHandle();
    handle->SetVisible(false);
    handle->SetParent(FForm);
  }
}

bool TSelectionFrame::IsHandle(const TControl* control) const {
  for (const TCustomControl* handle : FHandles) {
    if (handle == control) return true;
  }
  return false;
}

TSelectionFrame::~TSelectionFrame() {
  for (auto* handle : FHandles) delete handle;
}

void TSelectionFrame::Show(TComponent* component) {
  auto* control = As<TControl>(component);
  if (control == nullptr || control == FForm || control->GetParent() == nullptr) {
    FBounds = TRect{};
    for (auto* handle : FHandles) handle->Hide();
    return;
  }
  const TPoint topLeft = FForm->ScreenToClient(
      control->GetParent()->ClientToScreen(TPoint{control->GetLeft(), control->GetTop()}));
  FBounds = Rect(topLeft.X, topLeft.Y, topLeft.X + control->GetWidth(), topLeft.Y + control->GetHeight());
  const Integer h = kHandleSize;
  const Integer xs[3] = {FBounds.Left - h / 2, (FBounds.Left + FBounds.Right - h) / 2, FBounds.Right - h / 2};
  const Integer ys[3] = {FBounds.Top - h / 2, (FBounds.Top + FBounds.Bottom - h) / 2, FBounds.Bottom - h / 2};
  size_t next = 0;
  for (Integer row = 0; row < 3; ++row) {
    for (Integer column = 0; column < 3; ++column) {
      if (row == 1 && column == 1) continue;
      TCustomControl* handle = FHandles[next++];
      handle->SetBounds(xs[column], ys[row], h, h);
      handle->Show();
      handle->BringToFront();
    }
  }
}

}  // namespace deckdesigner
