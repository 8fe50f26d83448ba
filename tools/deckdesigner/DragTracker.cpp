/*
 * Runs a gesture as a small state machine: a Begin call records the press and the starting bounds,
 * Move works out the picture from them, and Release does so once more before making a command or a
 * selection and resetting. Positions come from the starting bounds and the whole distance from the
 * press, not from the last move, so snapping errors do not add up. Bounds are in each control's
 * parent while the pointer and the feedback are in the form, and the parent origin stored with
 * each moved control converts between them.
 */
#include "DragTracker.h"

#include <algorithm>
#include <cstdlib>

namespace deckdesigner {

using namespace vcl;

namespace {

// Going through screen coordinates gives the right origin however deeply the control is nested.
TPoint ClientOrigin(const TWinControl* control, TWinControl* form) {
  return form->ScreenToClient(const_cast<TWinControl*>(control)->ClientToScreen(TPoint{0, 0}));
}

TRect Offset(TRect r, TPoint by) {
  OffsetRect(&r, by.X, by.Y);
  return r;
}

bool Intersects(const TRect& a, const TRect& b) {
  // Rectangles that only touch do not intersect. A band with no width still hits a control it runs
  // through: at x = 10 it meets one from 0 to 20.
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The user's controls: the designer's own windows (handles, feedback) belong to nobody.
bool IsUsers(const TControl* control) { return control->GetOwner() != nullptr; }

}  // namespace

bool AcceptsControls(const TControl* control) {
  return control != nullptr && control->GetControlStyle().Contains(csAcceptsControls);
}

TWinControl* ContainerAround(TControl* control) {
  while (control != nullptr && !(Is<TWinControl>(control) && AcceptsControls(control)))
    control = control->GetParent();
  return As<TWinControl>(control);
}

std::unique_ptr<TDesignCommand> AsOneStep(std::vector<std::unique_ptr<TDesignCommand>> steps,
                                          const String& verb, const String& after) {
  if (steps.empty()) return nullptr;
  if (steps.size() == 1) return std::move(steps.front());
  const String count = IntToStr(static_cast<Integer>(steps.size()));
  return CompoundCommand(verb + " " + count + " controls" + after, std::move(steps));
}

bool IsMovable(const TControl* control, const TCustomForm* form) {
  // A control whose parent takes no controls is placed by that parent (a deck's pages).
  return control != nullptr && control != form && control->GetParent() != nullptr &&
         (control->GetParent() == form || AcceptsControls(control->GetParent()));
}

bool TDragTracker::IsMoved(const TControl* control) const {
  return std::any_of(FMoved.begin(), FMoved.end(), [&](const Moved& m) { return m.Control == control; });
}

void TDragTracker::BeginMove(TControl* grabbed, TPoint at) {
  Cancel();
  std::vector<TControl*> controls;
  // The grabbed control goes in first because Update snaps the front entry and lets the rest
  // follow. The selection loop skips it so that it is not moved twice.
  if (IsMovable(grabbed, FForm)) controls.push_back(grabbed);
  for (TComponent* c : FSelection.Items()) {
    auto* control = As<TControl>(c);
    if (control != grabbed && IsMovable(control, FForm)) controls.push_back(control);
  }
  // One inside another that moves goes with it already.
  auto insideOther = [&](const TControl* c) {
    return std::any_of(controls.begin(), controls.end(), [&](TControl* other) {
      auto* holder = As<TWinControl>(other);
      return other != c && holder != nullptr && holder->ContainsControl(const_cast<TControl*>(c));
    });
  };
  for (TControl* c : controls) {
    // Moving a control along with its container would shift it twice on the form, once by itself
    // and once with the container.
    if (insideOther(c)) continue;
    const TRect start = c->GetBoundsRect();
    FMoved.push_back({c, start, ClientOrigin(c->GetParent(), FForm), start});
  }
  // With nothing to move the mode stays None, so Move and Release then do nothing. Update relies
  // on this: in Move and Size modes FMoved has a front entry.
  if (FMoved.empty()) return;
  FMode = Mode::Move;
  FStart = at;
}

void TDragTracker::BeginSize(TControl* control, TGrab grab, TPoint at) {
  Cancel();
  if (!IsMovable(control, FForm)) return;
  const TRect start = control->GetBoundsRect();
  FMoved.push_back({control, start, ClientOrigin(control->GetParent(), FForm), start});
  FMode = Mode::Size;
  FGrab = grab;
  FStart = at;
}

void TDragTracker::BeginBand(TWinControl* container, TPoint at, bool adding) {
  Cancel();
  FMode = Mode::Band;
  FContainer = container;
  FStart = at;
  FAdding = adding;
  FBand = Rect(at.X, at.Y, at.X, at.Y);
}

std::vector<TRect> TDragTracker::SiblingRects(const TControl* control) const {
  std::vector<TRect> rects;
  const TWinControl* parent = control->GetParent();
  for (Integer i = 0; i < parent->GetControlCount(); ++i) {
    const TControl* sibling = parent->GetControl(i);
    // Moved controls are left out, since snapping to the places they are about to leave would mean
    // nothing. Hidden ones would give guides to edges the user cannot see.
    if (sibling->GetVisible() && IsUsers(sibling) && !IsMoved(sibling))
      rects.push_back(sibling->GetBoundsRect());
  }
  return rects;
}

void TDragTracker::Update(TPoint at, bool snap) {
  const TPoint delta{at.X - FStart.X, at.Y - FStart.Y};
  if (!FDragged && FMode != Mode::Band) {
    // Both distances must be short for the press to stay a click: (2, 2) does nothing yet, (3, 0)
    // starts the drag. FDragged then stays set, so coming back near the press still counts as
    // dragging.
    if (std::abs(delta.X) < kDragThreshold && std::abs(delta.Y) < kDragThreshold) return;
    FDragged = true;
    FFrame.Hide();
  }
  if (FMode == Mode::Band) {
    FDragged = FDragged || std::abs(delta.X) >= kDragThreshold || std::abs(delta.Y) >= kDragThreshold;
    // The corners are sorted because the pointer may go up or left of the press, and the hit test
    // needs Left <= Right and Top <= Bottom.
    FBand = Rect(std::min(FStart.X, at.X), std::min(FStart.Y, at.Y), std::max(FStart.X, at.X),
                 std::max(FStart.Y, at.Y));
    if (FDragged) FFeedback.ShowBand(FBand);
    return;
  }
  Moved& primary = FMoved.front();
  const std::vector<TRect> siblings = SiblingRects(primary.Control);
  const TSnapped placed = FMode == Mode::Move ? SnapMove(primary.Start, delta, siblings, snap)
                                              : SnapSize(primary.Start, FGrab, delta, siblings, snap);
  // The others follow the snapped distance, not the pointer's. If the primary starts at 13 and the
  // pointer goes 10, 23 snaps to 24 with no sibling near, so another control starting at 50 goes
  // to 61.
  const TPoint moved{placed.Rect.Left - primary.Start.Left, placed.Rect.Top - primary.Start.Top};
  primary.Now = placed.Rect;
  for (size_t i = 1; i < FMoved.size(); ++i) FMoved[i].Now = Offset(FMoved[i].Start, moved);
  std::vector<TRect> outlines;
  for (const Moved& m : FMoved) outlines.push_back(Offset(m.Now, m.Parent));
  std::vector<TGuide> guides;
  for (TGuide g : placed.Guides) {
    // A vertical guide has its place in x and its ends in y, a horizontal one the reverse, so the
    // parent origin's parts change roles.
    const Integer along = g.Vertical ? primary.Parent.X : primary.Parent.Y;
    const Integer across = g.Vertical ? primary.Parent.Y : primary.Parent.X;
    guides.push_back({g.Vertical, g.At + along, g.From + across, g.To + across});
  }
  FFeedback.ShowDrag(outlines, guides);
}

void TDragTracker::Move(TPoint at, bool snap) {
  if (FMode != Mode::None) Update(at, snap);
}

TWinControl* TDragTracker::DropTarget(TPoint at) const {
  TWinControl* target = FForm;
  TWinControl* current = FForm;
  for (;;) {
    TWinControl* under = nullptr;
    // Children are tried from the last, which lies on top of those before it. Skipping a moved
    // control also keeps the search out of everything inside it.
    for (Integer i = current->GetControlCount() - 1; i >= 0 && under == nullptr; --i) {
      TControl* child = current->GetControl(i);
      auto* windowed = As<TWinControl>(child);
      if (windowed == nullptr || !child->GetVisible() || !IsUsers(child) || IsMoved(child)) continue;
      const TRect inForm = BoundsInForm(child, FForm);
      if (PtInRect(&inForm, at)) under = windowed;
    }
    if (under == nullptr) return target;
    // The search goes on through a window that takes no controls, because one inside it may; until
    // then the outer container stays the target.
    if (AcceptsControls(under)) target = under;
    current = under;
  }
}

std::unique_ptr<TDesignCommand> TDragTracker::MoveCommand(TPoint at, bool snap) {
  TWinControl* parent = FMoved.front().Control->GetParent();
  TWinControl* target = DropTarget(at);
  const bool sameParent = std::all_of(FMoved.begin(), FMoved.end(),
                                      [&](const Moved& m) { return m.Control->GetParent() == parent; });
  // Controls with different parents are not moved to a new one; each gets new bounds in the parent
  // it has.
  const bool reparent = FMode == Mode::Move && target != parent && sameParent;
  std::vector<std::unique_ptr<TDesignCommand>> steps;
  for (const Moved& m : FMoved) {
    const String name = DesignedComponentName(FForm, m.Control);
    if (reparent) {
      // Where the outline was, seen from the new parent, on its grid.
      const TPoint origin = ClientOrigin(target, FForm);
      // From the old parent to the form, then to the new parent: 20 in a parent at 100 is 120 in
      // the form and 70 in a target at 50. With snapping on, that becomes 72.
      TRect r = Offset(Offset(m.Now, m.Parent), TPoint{-origin.X, -origin.Y});
      if (snap) r = Offset(r, TPoint{SnapToGrid(r.Left) - r.Left, SnapToGrid(r.Top) - r.Top});
      steps.push_back(ReparentCommand(FForm, name, DesignedComponentName(FForm, target), r));
    } else if (m.Now != m.Start) {
      steps.push_back(SetBoundsCommand(FForm, name, m.Now));
    }
  }
  return AsOneStep(std::move(steps), "Move",
                   reparent ? " to " + DesignedComponentName(FForm, target) : String());
}

void TDragTracker::SelectBand(TPoint at) {
  if (!FDragged) {
    FSelection.Select(FContainer);  // a click on the empty area selects what it is in
    return;
  }
  std::vector<TComponent*> picked = FAdding ? FSelection.Items() : std::vector<TComponent*>{};
  // The form may be selected from before; it is taken out so that it is not kept together with the
  // controls picked inside it.
  if (FAdding) picked.erase(std::remove(picked.begin(), picked.end(), FForm), picked.end());
  for (Integer i = 0; i < FContainer->GetControlCount(); ++i) {
    TControl* child = FContainer->GetControl(i);
    if (child->GetVisible() && IsUsers(child) && Intersects(BoundsInForm(child, FForm), FBand))
      picked.push_back(child);
  }
  // A band that catches nothing selects its container, so the selection is not left empty.
  if (picked.empty()) picked.push_back(FContainer);
  FSelection.SelectAll(picked);
}

std::unique_ptr<TDesignCommand> TDragTracker::Release(TPoint at, bool snap) {
  std::unique_ptr<TDesignCommand> command;
  // The release point may differ from the last move, or be the first to pass the threshold, so the
  // rectangles are worked out again before they are used.
  if (FMode != Mode::None) Update(at, snap);
  if (FMode == Mode::Band) SelectBand(at);
  if ((FMode == Mode::Move || FMode == Mode::Size) && FDragged) command = MoveCommand(at, snap);
  // This must come after the command is built, since it clears the moved controls and the band's
  // container.
  Cancel();
  return command;
}

void TDragTracker::Cancel() {
  FMode = Mode::None;
  FDragged = false;
  FMoved.clear();
  FContainer = nullptr;
  FFeedback.Hide();
}

}  // namespace deckdesigner
