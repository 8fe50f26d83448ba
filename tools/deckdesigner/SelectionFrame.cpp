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

TSelectionFrame::TSelectionFrame(TWinControl* form) : form_(form) {
  for (auto& handle : handles_) {
    handle = new TGrabHandle();
    handle->SetVisible(false);
    handle->SetParent(form_);
  }
}

TSelectionFrame::~TSelectionFrame() {
  for (auto* handle : handles_) delete handle;
}

void TSelectionFrame::Show(TComponent* component) {
  auto* control = As<TControl>(component);
  if (control == nullptr || control == form_ || control->GetParent() == nullptr) {
    bounds_ = TRect{};
    for (auto* handle : handles_) handle->Hide();
    return;
  }
  const TPoint topLeft = form_->ScreenToClient(
      control->GetParent()->ClientToScreen(TPoint{control->GetLeft(), control->GetTop()}));
  bounds_ = Rect(topLeft.X, topLeft.Y, topLeft.X + control->GetWidth(), topLeft.Y + control->GetHeight());
  const Integer h = kHandleSize;
  const Integer xs[3] = {bounds_.Left - h / 2, (bounds_.Left + bounds_.Right - h) / 2, bounds_.Right - h / 2};
  const Integer ys[3] = {bounds_.Top - h / 2, (bounds_.Top + bounds_.Bottom - h) / 2, bounds_.Bottom - h / 2};
  size_t next = 0;
  for (Integer row = 0; row < 3; ++row) {
    for (Integer column = 0; column < 3; ++column) {
      if (row == 1 && column == 1) continue;
      TCustomControl* handle = handles_[next++];
      handle->SetBounds(xs[column], ys[row], h, h);
      handle->Show();
      handle->BringToFront();
    }
  }
}

}  // namespace deckdesigner
