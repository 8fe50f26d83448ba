/*
 * Marks the selected controls with small handle windows and tells which edge or corner a handle
 * stands for. ShowAll places the handles in a fixed order, eight to a control, and GrabOf turns a
 * handle's place in that order back into a TGrab. The handles live in a pool that grows on demand
 * and is hidden, not freed, when fewer are needed. Before handles move or hide, the controls
 * beneath them are invalidated, which has to happen while the old bounds are still known.
 */
#include "SelectionFrame.h"

#include <algorithm>
#include <vector>

#include "DesignerBlock.h"

namespace deckdesigner {

using namespace vcl;

namespace {

constexpr size_t kPerControl = 8;

void CollectMeeting(TWinControl* form, TWinControl* parent, const TRect& r, std::vector<TWinControl*>& out) {
  for (Integer i = 0; i < parent->GetControlCount(); ++i) {
    auto* child = As<TWinControl>(parent->GetControl(i));
    // The designer's own windows have no owner, so this test leaves the handles out. A control
    // that is hidden or misses `r` is passed over together with its children.
    if (child == nullptr || child->GetOwner() == nullptr || !child->GetVisible()) continue;
    const TRect bounds = BoundsInForm(child, form);
    TRect common;
    if (IntersectRect(&common, &bounds, &r) == 0) continue;
    out.push_back(child);
    CollectMeeting(form, child, r, out);
  }
}

}  // namespace

void RepaintUnder(TWinControl* form, const TRect& r) {
  std::vector<TWinControl*> under;
  // The controls are gathered first and invalidated afterwards, parents ahead of their children.
  CollectMeeting(form, form, r, under);
  for (TWinControl* control : under) control->Invalidate();
}

TRect BoundsInForm(const TControl* control, TWinControl* form) {
  // Without a parent there is no position to convert, so only the size is kept, at the origin.
  if (control->GetParent() == nullptr) return Rect(0, 0, control->GetWidth(), control->GetHeight());
  const TPoint topLeft = form->ScreenToClient(
      control->GetParent()->ClientToScreen(TPoint{control->GetLeft(), control->GetTop()}));
  return Rect(topLeft.X, topLeft.Y, topLeft.X + control->GetWidth(), topLeft.Y + control->GetHeight());
}

TSelectionFrame::TSelectionFrame(TWinControl* form) : FForm(form) {}

TSelectionFrame::~TSelectionFrame() {
  // No owner frees the handles, so the frame does it.
  for (auto* handle : FHandles) delete handle;
}

TCustomControl* TSelectionFrame::HandleAt(size_t index) {
  // A press on a handle reaches the designer, as one on the form's controls does.
  while (FHandles.size() <= index) FHandles.push_back(NewDesignerBlock(FForm));
  return FHandles[index];
}

bool TSelectionFrame::IsHandle(const TControl* control) const {
  return std::find(FHandles.begin(), FHandles.end(), control) != FHandles.end();
}

std::optional<TGrab> TSelectionFrame::GrabOf(const TControl* control) const {
  if (!FSizing) return std::nullopt;
  // Sizing implies a single control, so its handles are the first eight of the pool. The cast
  // needs TGrab to keep the order in which ShowAll places them: row by row, with the centre left
  // out.
  for (size_t i = 0; i < kPerControl && i < FHandles.size(); ++i) {
    if (FHandles[i] == control && FHandles[i]->GetVisible()) return static_cast<TGrab>(i);
  }
  return std::nullopt;
}

Integer TSelectionFrame::ShownCount() const {
  return static_cast<Integer>(std::count_if(FHandles.begin(), FHandles.end(),
                                            [](const TCustomControl* h) { return h->GetVisible(); }));
}

void TSelectionFrame::Uncover() {
  for (const TCustomControl* handle : FHandles) {
    if (handle->GetVisible()) RepaintUnder(FForm, handle->GetBoundsRect());
  }
}

void TSelectionFrame::Hide() {
  Uncover();
  for (auto* handle : FHandles) handle->Hide();
}

void TSelectionFrame::ShowAll(const std::vector<TComponent*>& components, bool sizable) {
  std::vector<TControl*> controls;
  for (TComponent* component : components) {
    auto* control = As<TControl>(component);
    if (control != nullptr && control != FForm && control->GetParent() != nullptr)
      controls.push_back(control);
  }
  Uncover();
  // Both counts must be 1: a control selected together with a component that gets no handles is
  // framed in grey.
  FSizing = sizable && controls.size() == 1 && components.size() == 1;
  FBounds = controls.empty() ? TRect{} : BoundsInForm(controls.front(), FForm);
  const TColor color = FSizing ? kSizingColor : kFixedColor;
  const Integer h = kHandleSize;
  size_t next = 0;
  for (TControl* control : controls) {
    const TRect b = BoundsInForm(control, FForm);
    // Each handle is centred on its edge or middle. A control from 100 to 150 with handles of 6
    // gets left sides at 97, 122 and 147.
    const Integer xs[3] = {b.Left - h / 2, (b.Left + b.Right - h) / 2, b.Right - h / 2};
    const Integer ys[3] = {b.Top - h / 2, (b.Top + b.Bottom - h) / 2, b.Bottom - h / 2};
    for (Integer row = 0; row < 3; ++row) {
      for (Integer column = 0; column < 3; ++column) {
        if (row == 1 && column == 1) continue;
        ShowDesignerBlock(HandleAt(next++), Rect(xs[column], ys[row], xs[column] + h, ys[row] + h), color);
      }
    }
  }
  // Going from three controls to one leaves `next` at 8, so handles 8 to 23 are hidden and wait in
  // the pool.
  for (size_t i = next; i < FHandles.size(); ++i) FHandles[i]->Hide();
}

}  // namespace deckdesigner
