// Alignment: children with an Align other than alNone are placed inside a rectangle, in the
// classic order top, bottom, left, right, client, each taking its strip off the rectangle.
#include <algorithm>
#include <iterator>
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

// The space a control keeps around itself when aligned: its margins with AlignWithMargins.
TRect SpaceAround(const TControl* c) {
  if (!c->GetAlignWithMargins()) return TRect{};
  const TMargins* m = c->GetMargins();
  return Rect(m->GetLeft(), m->GetTop(), m->GetRight(), m->GetBottom());
}

// What a placed control takes off the rectangle left for the controls after it.
void TakeSpace(TAlign align, TRect& rect, TControl* c, const TRect& m) {
  switch (align) {
    case alTop:
      rect.Top = SaturateInteger(Int64{rect.Top} + c->GetHeight() + m.Top + m.Bottom);
      break;
    case alBottom:
      rect.Bottom = SaturateInteger(Int64{rect.Bottom} - c->GetHeight() - m.Top - m.Bottom);
      break;
    case alLeft:
      rect.Left = SaturateInteger(Int64{rect.Left} + c->GetWidth() + m.Left + m.Right);
      break;
    case alRight:
      rect.Right = SaturateInteger(Int64{rect.Right} - c->GetWidth() - m.Left - m.Right);
      break;
    default:
      break;
  }
}

}  // namespace

void TWinControl::AlignControls(TControl* control, TRect& rect) {
  constexpr TAlign kOrder[] = {alTop, alBottom, alLeft, alRight, alClient};
  // The pass a control takes part in, or -1.
  auto passOf = [this, &kOrder](const TControl* c) -> int {
    // Hidden children are the common case (a deck's pages): ruled out first, cheaply.
    if (!c->FVisible && (!c->IsDesigning() || c->FControlStyle.Contains(csNoDesignVisible))) return -1;
    const auto* it = std::find(std::begin(kOrder), std::end(kOrder), c->FAlign);
    if (it == std::end(kOrder) || c->FParent != this) return -1;
    return static_cast<int>(it - std::begin(kOrder));
  };
  // Each pass's controls, gathered in one walk of the children. Placing a control may run
  // handlers that change the others, so after a pass that moved something the lists are
  // gathered again; a pass that moved nothing changed nothing.
  std::vector<TControl*> lists[std::size(kOrder)];
  auto gather = [&] {
    for (std::vector<TControl*>& list : lists) list.clear();
    // The control that asked for the alignment wins a tie for its place.
    if (control != nullptr) {
      if (const int pass = passOf(control); pass >= 0) lists[pass].push_back(control);
    }
    // Outside design mode a hidden child takes no part, and with at most one shown child there
    // is no order among them to keep: the hidden ones (a deck's pages) need not be visited.
    const std::vector<TControl*>& candidates =
        FShownChildren.size() <= 1 && !AnyComponentDesigning() ? FShownChildren : FControls;
    for (TControl* c : candidates) {
      if (c == control) continue;
      if (const int pass = passOf(c); pass >= 0) lists[pass].push_back(c);
    }
  };
  bool stale = true;
  for (std::size_t k = 0; k < std::size(kOrder); ++k) {
    if (stale) gather();
    stale = false;
    const TAlign align = kOrder[k];
    std::vector<TControl*> list = std::move(lists[k]);
    std::stable_sort(list.begin(), list.end(),
                     [align](const TControl* a, const TControl* b) { return PlacedBefore(align, a, b); });
    // A child's OnResize may free the child, a sibling, or this control: each is checked
    // against what it was before the first one was placed.
    const TAliveCheck self(this);
    std::vector<TAliveCheck> alive;
    alive.reserve(list.size());
    for (TControl* c : list) alive.emplace_back(c);
    for (size_t i = 0; i < list.size(); ++i) {
      TControl* c = list[i];
      const TAliveCheck& placed = alive[i];
      if (!placed.Alive()) continue;
      stale = true;
      const TRect m = SpaceAround(c);
      const Integer left = SaturateInteger(Int64{rect.Left} + m.Left);
      const Integer top = SaturateInteger(Int64{rect.Top} + m.Top);
      const Integer width = SaturateInteger(Int64{rect.Right} - rect.Left - m.Left - m.Right);
      const Integer height = SaturateInteger(Int64{rect.Bottom} - rect.Top - m.Top - m.Bottom);
      switch (align) {
        case alTop:
          c->SetBounds(left, top, width, c->FHeight);
          break;
        case alBottom:
          c->SetBounds(left, SaturateInteger(Int64{rect.Bottom} - m.Bottom - c->FHeight), width, c->FHeight);
          break;
        case alLeft:
          c->SetBounds(left, top, c->FWidth, height);
          break;
        case alRight:
          c->SetBounds(SaturateInteger(Int64{rect.Right} - m.Right - c->FWidth), top, c->FWidth, height);
          break;
        default:
          c->SetBounds(left, top, width, height);
          break;
      }
      if (!self.Alive()) return;
      if (placed.Alive()) TakeSpace(align, rect, c, m);
    }
  }
}

void TWinControl::AlignControl(TControl* control) {
  if (IsDestroying()) return;
  if (FAlignLevel != 0) {
    FControlState += csAlignmentNeeded;
    return;
  }
  // Requests made while the children are being placed are covered by this pass.
  ++FAlignLevel;
  const TAliveCheck alive(this);
  try {
    TRect rect = GetClientRect();
    PadAlignRect(rect);
    AlignControls(control, rect);
    if (alive.Alive()) AnchorControls();
  } catch (...) {
    if (!alive.Alive()) throw;
    FControlState -= csAlignmentNeeded;
    --FAlignLevel;
    throw;
  }
  if (!alive.Alive()) return;  // a child's OnResize freed this control
  FControlState -= csAlignmentNeeded;
  --FAlignLevel;
}

void TWinControl::Realign() { AlignControl(nullptr); }

void TWinControl::DisableAlign() { ++FAlignLevel; }

void TWinControl::EnableAlign() {
  if (FAlignLevel > 0) --FAlignLevel;
  if (FAlignLevel == 0 && FControlState.Contains(csAlignmentNeeded)) Realign();
}

}  // namespace vcl
