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
    for (TControl* c : list) {
      const Integer width = SaturateInteger(Int64{rect.Right} - rect.Left);
      const Integer height = SaturateInteger(Int64{rect.Bottom} - rect.Top);
      switch (align) {
        case alTop:
          c->SetBounds(rect.Left, rect.Top, width, c->height_);
          rect.Top = SaturateInteger(Int64{rect.Top} + c->height_);
          break;
        case alBottom:
          c->SetBounds(rect.Left, SaturateInteger(Int64{rect.Bottom} - c->height_), width, c->height_);
          rect.Bottom = SaturateInteger(Int64{rect.Bottom} - c->height_);
          break;
        case alLeft:
          c->SetBounds(rect.Left, rect.Top, c->width_, height);
          rect.Left = SaturateInteger(Int64{rect.Left} + c->width_);
          break;
        case alRight:
          c->SetBounds(SaturateInteger(Int64{rect.Right} - c->width_), rect.Top, c->width_, height);
          rect.Right = SaturateInteger(Int64{rect.Right} - c->width_);
          break;
        default:
          c->SetBounds(rect.Left, rect.Top, width, height);
          break;
      }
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
  try {
    TRect rect = GetClientRect();
    AlignControls(control, rect);
  } catch (...) {
    controlState_ -= csAlignmentNeeded;
    --alignLevel_;
    throw;
  }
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
