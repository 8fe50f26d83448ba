#include "SelectionFrame.h"

#include <vector>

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

namespace {

// The windowed controls inside `parent` whose place on `form` meets `r`.
void Meeting(TWinControl* form, TWinControl* parent, const TRect& r, std::vector<TWinControl*>& out) {
  for (Integer i = 0; i < parent->GetControlCount(); ++i) {
    auto* child = As<TWinControl>(parent->GetControl(i));
    if (child == nullptr || child->GetOwner() == nullptr || !child->GetVisible()) continue;
    const TPoint at = form->ScreenToClient(parent->ClientToScreen(TPoint{child->GetLeft(), child->GetTop()}));
    const TRect bounds = Rect(at.X, at.Y, at.X + child->GetWidth(), at.Y + child->GetHeight());
    TRect common;
    if (IntersectRect(&common, &bounds, &r) == 0) continue;
    out.push_back(child);
    Meeting(form, child, r, out);
  }
}

}  // namespace

void TSelectionFrame::Uncover() {
  // What the handles leave is painted again whole: a control that draws through its window's
  // own DC (the deck's captions) would otherwise draw over the part not cleared again.
  std::vector<TWinControl*> under;
  for (const TCustomControl* handle : FHandles) {
    if (handle->GetVisible()) Meeting(FForm, FForm, handle->GetBoundsRect(), under);
  }
  for (TWinControl* control : under) control->Invalidate();
}

void TSelectionFrame::Show(TComponent* component) {
  auto* control = As<TControl>(component);
  Uncover();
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
