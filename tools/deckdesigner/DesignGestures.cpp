/*
 * Turns mouse and key input on a designed form into selection changes and commands. A press
 * decides what a drag will be (sizing, a rubber band or a move), the tracker follows the pointer,
 * and the release yields the command, if there is one. Arrow keys build their commands directly.
 * Both ways end in Run, which executes the command and then refreshes the selection, since the
 * edit may have removed selected components. Selection changes come back through
 * FSelection.OnChange, which redraws the frame before telling the listener.
 */
#include "DesignGestures.h"

#include <algorithm>

namespace deckdesigner {

using namespace vcl;

TDesignGestures::TDesignGestures(TCustomForm* form, TCommandStack& commands, TSelectionFrame& frame)
    : FForm(form),
      FCommands(commands),
      FFrame(frame),
      FSelection(form),
      FFeedback(form),
      FTracker(form, FSelection, FFeedback, frame) {
  FSelection.OnChange = [this] { SelectionChanged(); };
}

TPoint TDesignGestures::InForm(TControl* sender, TPoint at) const {
  return FForm->ScreenToClient(sender->ClientToScreen(at));
}

void TDesignGestures::SelectionChanged() {
  std::vector<TComponent*> items = FSelection.Items();
  // Sizing is offered for a single movable control only; with several selected the frame just
  // marks them.
  const bool sizable = items.size() == 1 && IsMovable(As<TControl>(items.front()), FForm);
  FFrame.ShowAll(items, sizable);
  if (OnSelectionChange) OnSelectionChange();
}

// Old entries are matched by pointer against the components the form has now, without being
// dereferenced. If none is left, the form itself becomes the selection.
void TDesignGestures::Refresh() {
  const std::vector<TComponent*> all = DesignedComponents(FForm);
  std::vector<TComponent*> kept;
  for (TComponent* c : FSelection.Items()) {
    if (c == FForm || std::find(all.begin(), all.end(), c) != all.end()) kept.push_back(c);
  }
  if (kept.empty()) kept.push_back(FForm);
  FSelection.SelectAll(kept);
}

void TDesignGestures::Run(std::unique_ptr<TDesignCommand> command) {
  // A gesture can end without an edit; the selection is still shown again.
  if (command == nullptr) {
    Refresh();
    return;
  }
  try {
    FCommands.Run(std::move(command));
  } catch (const std::exception& e) {
    if (OnError) OnError(e.what());
  }
  Refresh();
}

void TDesignGestures::MouseDown(TControl* sender, TPoint at) {
  const TShiftState shift = KeyboardShiftState();
  const TPoint p = InForm(sender, at);
  // Captured before any early return, so MouseUp has to release it even when no drag was started.
  sender->SetMouseCapture(true);
  FCaptured = sender;
  if (const auto grab = FFrame.GrabOf(sender)) {
    FTracker.BeginSize(As<TControl>(FSelection.Primary()), *grab, p);
    return;
  }
  if (IsDesignerWindow(sender)) return;  // a grey handle or a line: nothing to grab
  // The form, a page the deck places, or any container with Ctrl: a rubber band inside it.
  const bool band =
      sender == FForm || !IsMovable(sender, FForm) || (shift.Contains(ssCtrl) && AcceptsControls(sender));
  if (band) {
    auto* container = As<TWinControl>(sender);
    if (container == nullptr || !AcceptsControls(container)) container = sender->GetParent();
    if (container == nullptr) container = FForm;
    // With Shift held the earlier selection stays, and the band is told so.
    if (!shift.Contains(ssShift)) FSelection.Select(sender);
    FTracker.BeginBand(container, p, shift.Contains(ssShift));
    return;
  }
  if (shift.Contains(ssShift)) {
    FSelection.Toggle(sender);
    return;
  }
  // Pressing a control that is already selected keeps the whole group selected for the drag.
  if (!FSelection.Contains(sender)) FSelection.Select(sender);
  FTracker.BeginMove(sender, p);
}

void TDesignGestures::MouseMove(TControl* sender, TPoint at) {
  if (FTracker.Active()) FTracker.Move(InForm(sender, at), !KeyboardShiftState().Contains(ssAlt));
}

void TDesignGestures::MouseUp(TControl* sender, TPoint at) {
  // The capture is dropped before the command runs, so FCaptured cannot outlive a control the
  // command destroys. After Esc the tracker is idle, and the release ends here.
  if (FCaptured != nullptr) FCaptured->SetMouseCapture(false);
  FCaptured = nullptr;
  if (!FTracker.Active()) return;
  Run(FTracker.Release(InForm(sender, at), !KeyboardShiftState().Contains(ssAlt)));
}

bool TDesignGestures::KeyDown(Word key, TShiftState shift) {
  const Integer by = shift.Contains(ssCtrl) ? kGridSize : 1;
  const bool size = shift.Contains(ssShift);
  switch (key) {
    case VK_LEFT:
      Nudge(-by, 0, size);
      return true;
    case VK_RIGHT:
      Nudge(by, 0, size);
      return true;
    case VK_UP:
      Nudge(0, -by, size);
      return true;
    case VK_DOWN:
      Nudge(0, by, size);
      return true;
    case VK_TAB:
      Step(!shift.Contains(ssShift));
      return true;
    case VK_ESCAPE:
      if (FTracker.Active()) {
        FTracker.Cancel();
        Refresh();
      } else {
        SelectParent();
      }
      return true;
    default:
      return false;
  }
}

// One press: every selected control that can be moved, as one step.
void TDesignGestures::Nudge(Integer dx, Integer dy, bool size) {
  // A key press during a drag must not change the bounds the drag is working on.
  if (FTracker.Active()) return;
  std::vector<std::unique_ptr<TDesignCommand>> steps;
  for (TComponent* c : FSelection.Items()) {
    auto* control = As<TControl>(c);
    if (!IsMovable(control, FForm)) continue;
    TRect r = control->GetBoundsRect();
    if (size) {
      // The size never falls below 1: with Left 10, Right 12 and dx -8, max(11, 4) leaves Right at
      // 11.
      r.Right = std::max(r.Left + 1, r.Right + dx);
      r.Bottom = std::max(r.Top + 1, r.Bottom + dy);
    } else {
      OffsetRect(&r, dx, dy);
    }
    steps.push_back(SetBoundsCommand(FForm, DesignedComponentName(FForm, control), r));
  }
  if (steps.empty()) return;
  Run(AsOneStep(std::move(steps), size ? "Size" : "Move"));
}

void TDesignGestures::Step(bool forward) {
  const std::vector<TComponent*> all = DesignedComponents(FForm);
  if (all.empty()) return;
  const auto at = std::find(all.begin(), all.end(), FSelection.Primary());
  size_t next = 0;
  // A primary outside the list, such as none at all, starts from the first component, or from the
  // last when going backward.
  if (at == all.end()) {
    next = forward ? 0 : all.size() - 1;
  } else {
    const size_t i = static_cast<size_t>(at - all.begin());
    // Adding the size before subtracting keeps the unsigned index from wrapping below zero: with 3
    // components, backward from 0 gives (0 + 3 - 1) % 3 = 2.
    next = forward ? (i + 1) % all.size() : (i + all.size() - 1) % all.size();
  }
  FSelection.Select(all[next]);
}

void TDesignGestures::SelectParent() {
  TComponent* primary = FSelection.Primary();
  if (primary == nullptr || primary == FForm) return;
  auto* control = As<TControl>(primary);
  // A component that is no control has no parent to climb to, so the form is selected instead.
  TComponent* parent = control != nullptr ? control->GetParent() : nullptr;
  FSelection.Select(parent != nullptr ? parent : FForm);
}

}  // namespace deckdesigner
