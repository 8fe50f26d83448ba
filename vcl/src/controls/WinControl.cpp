// TWinControl: the child list, parenting, bounds and visibility of a windowed control, focus,
// tab order, 3-D look and the streaming hooks. Window creation lives in WinControlWindow.cpp.
#include <algorithm>

#include "controls/ControlsInternal.h"
#include "vcl/Controls.h"
#include "vcl/Saturate.h"

namespace vcl {

// Keeps the tree of windowed controls and, with it, windows, focus, tab order and showing state.
// AttachControl and DetachControl keep the child lists in step; InsertControl, RemoveControl and
// SetParent add the checks for rings and the handling of windows. FControls runs from back to
// front, so hit tests walk it from the end. SetBounds and SetVisible store the new state before
// they touch the window, because handlers run on the way and read it. UpdateShowing carries
// visibility down from parent to child.
VCL_DEFINE_CLASS(TWinControl, TControl, nullptr, nullptr)

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  Destroying();  // csDestroying: no realignment or list notifications while the tree goes
  DestroyHandle();
  // Children first, last in z-order first; each also leaves its owner's component list.
  while (!FControls.empty()) {
    TControl* child = FControls.back();
    FControls.pop_back();
    EraseOnce(FNonWindowed, child);
    EraseOnce(FTabList, child);
    EraseOnce(FShownChildren, child);
    EraseOnce(FAnchored, child);
    // Without a parent the child's destructor skips its own RemoveControl call, which would come
    // back into these lists.
    child->FParent = nullptr;
    delete child;
  }
  if (FParent != nullptr) FParent->RemoveControl(this);
}

TControl* TWinControl::GetControl(Integer index) const {
  // Checked before the cast, since a negative index would turn into a huge size_t.
  if (index < 0 || index >= GetControlCount())
    throw EListError(Format("List index out of bounds (%d)", index));
  return FControls[static_cast<size_t>(index)];
}

void TWinControl::InsertControl(TControl* control) {
  if (control == nullptr) throw EInvalidArgument("InsertControl: no control");
  if (control == this) throw EInvalidOperation("A control cannot have itself as its parent");
  auto* win = As<TWinControl>(control);
  if (win != nullptr && win->ContainsControl(this)) {
    throw EInvalidOperation("A control cannot be the parent of its own parent");
  }
  // A control already here keeps its place in the lists and is not entered twice.
  if (control->FParent == this) return;
  // Leaves the old parent first, so the control never stands in two parents' lists. RemoveControl
  // also destroys its window; a visible one is made again below if this control has a window.
  if (control->FParent != nullptr) control->FParent->RemoveControl(control);
  AttachControl(control);
  if (win != nullptr) {
    if (FHandle != nullptr && win->FVisible) win->HandleNeeded();
    win->UpdateShowing();
  }
}

void TWinControl::RemoveControl(TControl* control) {
  if (control == nullptr || control->FParent != this) return;
  if (auto* win = As<TWinControl>(control)) {
    // The focus goes first, while the window still exists: MoveFocusAway does nothing without a
    // handle.
    win->MoveFocusAway();
    win->DestroyHandle();  // a child window cannot stay behind without its control
  }
  DetachControl(control);
}

void TWinControl::ChildVisibilityChanged(TControl* child) {
  // Erasing first keeps a child from being listed twice. One shown again goes to the end, so this
  // list is in order of showing, not z-order.
  EraseOnce(FShownChildren, child);  // a few shown children: the search is short
  if (child->FVisible) FShownChildren.push_back(child);
}

void TWinControl::AttachControl(TControl* control) {
  auto* win = As<TWinControl>(control);
  FControls.push_back(control);
  if (win != nullptr) FTabList.push_back(win);
  if (win == nullptr) FNonWindowed.push_back(control);
  if (control->FVisible) FShownChildren.push_back(control);
  control->FParent = this;
  control->NoteAnchorParentSize();
  AnchoringChanged(control);
  // The parent's value is copied only where the child follows its parent; a child with its own
  // setting keeps it.
  if (control->FParentShowHint) control->FShowHint = FShowHint;
  if (win != nullptr && win->FParentCtl3D) win->FCtl3D = FCtl3D;
  if (win != nullptr && win->FParentDoubleBuffered) win->FDoubleBuffered = FDoubleBuffered;
  control->Perform(CM_PARENTCOLORCHANGED, 0, 0);
  control->Perform(CM_PARENTFONTCHANGED, 0, 0);
  if (win == nullptr && control->FVisible) control->InvalidateControl();
  if (IsDestroying()) return;
  if (control->FAlign != alNone) AlignControl(control);
  Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(control), TRUE);
}

void TWinControl::DetachControl(TControl* control) {
  // A control that is not in the list is ignored, so detaching twice does no harm.
  if (std::find(FControls.rbegin(), FControls.rend(), control) == FControls.rend()) return;
  auto* win = As<TWinControl>(control);
  // Done while FParent is still set, because a control without a window is painted on its
  // parent's.
  if (win == nullptr && control->FVisible) control->InvalidateControl();
  // Otherwise mouse messages would go on to a control that has left the tree.
  if (TControl::GetCaptureControl() == control) control->SetMouseCapture(false);
  EraseOnce(FControls, control);
  EraseOnce(FNonWindowed, control);
  EraseOnce(FTabList, control);
  EraseOnce(FShownChildren, control);
  EraseOnce(FAnchored, control);
  control->FParent = nullptr;
  if (win != nullptr) win->UpdateShowing();
  if (IsDestroying()) return;
  if (control->FAlign != alNone) Realign();
  Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(control), FALSE);
}

void TWinControl::RestackControl(TControl* control, bool toFront) {
  auto restack = [control, toFront](std::vector<TControl*>& list) {
    auto it = std::find(list.begin(), list.end(), control);
    if (it == list.end()) return;
    // The end of the list is the front. From A B C D, bringing B to the front gives A C D B and
    // sending it back gives B A C D; the others keep their order.
    if (toFront) {
      std::rotate(it, it + 1, list.end());
    } else {
      std::rotate(list.begin(), it, it + 1);
    }
  };
  restack(FControls);
  // Kept in the same relative order, since ControlAtPos may search this list alone.
  restack(FNonWindowed);
}

// True only for controls below this one: the control itself and null give false, so callers test
// for themselves separately.
bool TWinControl::ContainsControl(TControl* control) const {
  for (TControl* c = control != nullptr ? control->FParent : nullptr; c != nullptr; c = c->FParent) {
    if (c == this) return true;
  }
  return false;
}

TControl* TWinControl::ControlAtPos(TPoint pos, bool allowDisabled) const {
  return ControlAtPos(pos, allowDisabled, false);
}

TControl* TWinControl::ControlAtPos(TPoint pos, bool allowDisabled, bool allowWinControls) const {
  const std::vector<TControl*>& list = allowWinControls ? FControls : FNonWindowed;
  // Counts down from the last index to 0, so the frontmost control is tried first; an empty list
  // runs no step.
  for (size_t i = list.size(); i-- > 0;) {
    if (i >= list.size()) continue;  // a hit-test handler changed the list
    TControl* c = list[i];
    if (!c->FVisible) continue;
    if (!allowDisabled && !c->GetEnabled()) continue;
    // From here on the point counts from the child's corner: (50, 30) over a child at (40, 20)
    // becomes (10, 10).
    const TPoint p = SubPoints(pos, Point(c->FLeft, c->FTop));
    const TRect r = Rect(0, 0, c->FWidth, c->FHeight);
    if (!PtInRect(&r, p)) continue;
    // A control that answers 0 lets the point through to whatever lies behind it.
    if (c->Perform(CM_HITTEST, 0, MAKELPARAM(static_cast<WORD>(p.X), static_cast<WORD>(p.Y))) == 0) continue;
    return c;
  }
  return nullptr;
}

void TWinControl::SetParent(TWinControl* parent) {
  if (FParent == parent) return;
  if (parent == this || (parent != nullptr && ContainsControl(parent))) {
    throw EInvalidOperation("A control cannot be the parent of itself or of its own parent");
  }
  // With windows on both sides the window moves; otherwise it is made again when needed.
  const bool move = FHandle != nullptr && parent != nullptr && parent->FHandle != nullptr && !FTopLevel;
  if (FHandle != nullptr && !move) {
    MoveFocusAway();
    DestroyHandle();
  }
  // Uses DetachControl because RemoveControl would destroy the window that may be about to move.
  if (FParent != nullptr) FParent->DetachControl(this);
  if (parent != nullptr) {
    parent->AttachControl(this);
    if (move) {
      ::vcl::SetParent(FHandle, parent->FHandle);
      // A child window's position counts from its parent, so the stored bounds are applied again
      // under the new one.
      SetWindowPos(FHandle, HWND_TOP, FLeft, FTop, FWidth, FHeight, SWP_NOACTIVATE);
      PlaceInZOrder();
    } else if (parent->FHandle != nullptr && FVisible) {
      HandleNeeded();
    }
  }
  UpdateShowing();
}

void TWinControl::SetBounds(Integer left, Integer top, Integer width, Integer height) {
  PrepareBounds(width, height);
  width = detail::ClampExtent(left, width);
  height = detail::ClampExtent(top, height);
  // Compared after clamping, so a request that comes down to the present bounds sets off no resize
  // or alignment.
  if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
  const bool sized = width != FWidth || height != FHeight;
  // Stored first: the window's WM_SIZE handlers already see the new bounds.
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  const TAliveCheck alive(this);  // OnResize runs on the way
  if (FHandle != nullptr) {
    SetWindowPos(FHandle, nullptr, FLeft, FTop, FWidth, FHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  } else if (sized) {
    Realign();  // no window, no WM_SIZE: lay the children out now
  }
  // A handler may have freed the control, and then no member may be touched.
  if (alive.Alive()) RequestAlign();
}

void TWinControl::SetVisible(bool value) {
  if (FVisible == value) return;
  VisibleChanging();
  FVisible = value;
  if (FParent != nullptr) FParent->ChildVisibilityChanged(this);
  // A missing window is made only when the control becomes visible and its parent has a window, or
  // when it is a top-level control without a parent.
  if (FHandle != nullptr) {
    ShowWindow(FHandle, value ? SW_SHOW : SW_HIDE);
  } else if (value && (FParent != nullptr ? FParent->FHandle != nullptr : FTopLevel)) {
    HandleNeeded();
  }
  UpdateShowing();
  Perform(CM_VISIBLECHANGED, value ? 1 : 0, 0);
  RequestAlign();
}

void TWinControl::UpdateShowing() {
  const bool show = FVisible && FHandle != nullptr && (FParent != nullptr ? FParent->FShowing : true);
  // Stored before the loop, because each child reads its parent's FShowing. Hiding a panel thus
  // clears FShowing for a button inside it, though the button's FVisible stays true.
  FShowing = show;
  for (size_t i = 0; i < FControls.size(); ++i) {
    if (auto* win = As<TWinControl>(FControls[i])) win->UpdateShowing();
  }
}

void TWinControl::ShowControl(TControl* control) {
  // Each level passes itself on, so every ancestor is told about its own direct child.
  if (FParent != nullptr) FParent->ShowControl(this);
}

bool TWinControl::Focused() const { return FHandle != nullptr && GetFocus() == FHandle; }

bool TWinControl::CanFocus() const {
  // One hidden or disabled ancestor is enough to rule the focus out.
  for (const TWinControl* c = this; c != nullptr; c = c->FParent) {
    if (!c->FVisible || !c->GetEnabled()) return false;
  }
  return true;
}

void TWinControl::SetFocus() {
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  ::vcl::SetFocus(GetHandle());
}

// Gives the focus to the top-level window when it sits on this control or inside it.
void TWinControl::MoveFocusAway() {
  if (FHandle == nullptr) return;
  HWND focus = GetFocus();
  // Focus elsewhere is left alone; IsChild finds it at any depth below this window.
  if (focus == nullptr || (focus != FHandle && !IsChild(FHandle, focus))) return;
  TWinControl* root = this;
  while (root->FParent != nullptr) root = root->FParent;
  ::vcl::SetFocus(root != this && root->FHandle != nullptr ? root->FHandle : nullptr);
}

TTabOrder TWinControl::GetTabOrder() const {
  if (FParent == nullptr) return -1;
  const auto& list = FParent->FTabList;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? TTabOrder{-1} : static_cast<TTabOrder>(it - list.begin());
}

void TWinControl::SetTabOrder(TTabOrder value) {
  if (FParent == nullptr) return;
  auto& list = FParent->FTabList;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  // Taken out first, so the position counts without this control: moving A to 2 in A B C leaves B
  // C and gives B C A. A negative or too large value puts it last.
  list.erase(it);
  const auto count = static_cast<Integer>(list.size());
  const Integer pos = (value < 0 || value > count) ? count : value;
  list.insert(list.begin() + pos, this);
}

void TWinControl::SetCtl3D(bool value) {
  // Setting the value directly ends following the parent, even when the value stays the same.
  FParentCtl3D = false;
  if (FCtl3D == value) return;
  FCtl3D = value;
  Invalidate();
  NotifyControls(CM_PARENTCTL3DCHANGED);
}

void TWinControl::SetParentCtl3D(bool value) {
  if (FParentCtl3D == value) return;
  FParentCtl3D = value;
  // Following the parent again takes over its value at once; switching it off keeps the present
  // one.
  if (value) Perform(CM_PARENTCTL3DCHANGED, 0, 0);
}

void TWinControl::CMParentCtl3DChanged(TMessage& message) {
  // The notice stops at a child that has its own setting or already matches, so its children are
  // not told.
  if (!FParentCtl3D || FParent == nullptr || FCtl3D == FParent->FCtl3D) return;
  FCtl3D = FParent->FCtl3D;
  Invalidate();
  NotifyControls(CM_PARENTCTL3DCHANGED);
}

void TWinControl::NotifyControls(UINT msg) {
  // By index: a handler may change the list.
  for (size_t i = 0; i < FControls.size(); ++i) FControls[i]->Perform(msg, 0, 0);
}

void TWinControl::GetChildren(TGetChildProc proc, TComponent* root) {
  const std::vector<TControl*> children = FControls;  // the callback may change the list
  for (TControl* c : children) {
    // Children with another owner than root are skipped.
    if (c->GetOwner() == root) proc(c);
  }
}

void TWinControl::ReadState(TReader* reader) {
  // Alignment is held back while children are read one by one. Each way out, an exception
  // included, has to call EnableAlign once to balance this.
  DisableAlign();
  try {
    TControl::ReadState(reader);
  } catch (...) {
    EnableAlign();
    throw;
  }
  EnableAlign();
}

void TWinControl::Loaded() {
  TControl::Loaded();
  // Lays the children out once the stored bounds have been read.
  Realign();
}

}  // namespace vcl
