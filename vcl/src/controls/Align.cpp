// Alignment: children with an Align other than alNone are placed inside a rectangle, in the
// classic order top, bottom, left, right, client, each taking its strip off the rectangle.
#include <algorithm>
#include <limits>
#include <vector>

#include "controls/ControlsInternal.h"
#include "vcl/Controls.h"

namespace vcl {

namespace {

// Whether `a` goes before `b` among the controls of one alignment: the one nearer the edge
// it sticks to first. Equal places keep the list order.
bool PlacedBefore(TAlign align, const TControl* a, const TControl* b) {
  switch (align) {
    case alTop:
      return a->GetTop() < b->GetTop();
    case alBottom:
      return Int64{a->GetTop()} + a->GetHeight() > Int64{b->GetTop()} + b->GetHeight();
    case alLeft:
      return a->GetLeft() < b->GetLeft();
    case alRight:
      return Int64{a->GetLeft()} + a->GetWidth() > Int64{b->GetLeft()} + b->GetWidth();
    default:
      return false;
  }
}

// What a placed control takes off the rectangle left for the controls after it.
void TakeSpace(TAlign align, TRect& rect, TControl* c) {
  switch (align) {
    case alTop:
      rect.Top = SaturateInteger(Int64{rect.Top} + c->GetHeight());
      break;
    case alBottom:
      rect.Bottom = SaturateInteger(Int64{rect.Bottom} - c->GetHeight());
      break;
    case alLeft:
      rect.Left = SaturateInteger(Int64{rect.Left} + c->GetWidth());
      break;
    case alRight:
      rect.Right = SaturateInteger(Int64{rect.Right} - c->GetWidth());
      break;
    default:
      break;
  }
}

}  // namespace

void TWinControl::AlignControls(TControl* control, TRect& rect) {
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    // The control that asked for the alignment wins a tie for its place.
    std::vector<TControl*> list;
    auto takesPart = [this, align](const TControl* c) {
      return c->parent_ == this && c->align_ == align &&
             (c->visible_ || (c->IsDesigning() && !c->controlStyle_.Contains(csNoDesignVisible)));
    };
    if (control != nullptr && takesPart(control)) list.push_back(control);
    for (TControl* c : controls_) {
      if (c != control && takesPart(c)) list.push_back(c);
    }
    std::stable_sort(list.begin(), list.end(),
                     [align](const TControl* a, const TControl* b) { return PlacedBefore(align, a, b); });
    // A child's OnResize may free the child, a sibling, or this control: each is checked
    // against what it was before the first one was placed.
    const detail::AliveCheck self(this);
    std::vector<detail::AliveCheck> alive;
    alive.reserve(list.size());
    for (TControl* c : list) alive.emplace_back(c);
    for (size_t i = 0; i < list.size(); ++i) {
      TControl* c = list[i];
      const detail::AliveCheck& placed = alive[i];
      if (!placed.Alive()) continue;
      const Integer width = SaturateInteger(Int64{rect.Right} - rect.Left);
      const Integer height = SaturateInteger(Int64{rect.Bottom} - rect.Top);
      switch (align) {
        case alTop:
          c->SetBounds(rect.Left, rect.Top, width, c->height_);
          break;
        case alBottom:
          c->SetBounds(rect.Left, SaturateInteger(Int64{rect.Bottom} - c->height_), width, c->height_);
          break;
        case alLeft:
          c->SetBounds(rect.Left, rect.Top, c->width_, height);
          break;
        case alRight:
          c->SetBounds(SaturateInteger(Int64{rect.Right} - c->width_), rect.Top, c->width_, height);
          break;
        default:
          c->SetBounds(rect.Left, rect.Top, width, height);
          break;
      }
      if (!self.Alive()) return;
      if (placed.Alive()) TakeSpace(align, rect, c);
    }
  }
}

void TWinControl::AlignControl(TControl* control) {
  if (IsDestroying()) return;
  if (alignLevel_ != 0) {
    controlState_ += csAlignmentNeeded;
    return;
  }
  // Requests made while the children are being placed are covered by this pass.
  ++alignLevel_;
  const detail::AliveCheck alive(this);
  try {
    TRect rect = GetClientRect();
    AlignControls(control, rect);
  } catch (...) {
    if (!alive.Alive()) throw;
    controlState_ -= csAlignmentNeeded;
    --alignLevel_;
    throw;
  }
  if (!alive.Alive()) return;  // a child's OnResize freed this control
  controlState_ -= csAlignmentNeeded;
  --alignLevel_;
}

void TWinControl::Realign() { AlignControl(nullptr); }

void TWinControl::DisableAlign() { ++alignLevel_; }

void TWinControl::EnableAlign() {
  if (alignLevel_ > 0) --alignLevel_;
  if (alignLevel_ == 0 && controlState_.Contains(csAlignmentNeeded)) Realign();
}

}  // namespace vcl
