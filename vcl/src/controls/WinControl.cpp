// TWinControl: the child list, parenting, bounds and visibility of a windowed control, focus,
// tab order, 3-D look and the streaming hooks. Window creation lives in WinControlWindow.cpp.
#include <algorithm>

#include "controls/ControlsInternal.h"
#include "vcl/Controls.h"

namespace vcl {

VCL_DEFINE_CLASS(TWinControl, TControl, nullptr, nullptr)

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  Destroying();  // csDestroying: no realignment or list notifications while the tree goes
  DestroyHandle();
  // Children first, last in z-order first; each also leaves its owner's component list.
  while (!controls_.empty()) {
    TControl* child = controls_.back();
    controls_.pop_back();
    std::erase_if(tabList_, [child](TWinControl* w) { return static_cast<TControl*>(w) == child; });
    child->parent_ = nullptr;
    delete child;
  }
  if (parent_ != nullptr) parent_->RemoveControl(this);
}

TControl* TWinControl::GetControl(Integer index) const {
  if (index < 0 || index >= GetControlCount())
    throw EListError(Format("List index out of bounds (%d)", index));
  return controls_[static_cast<size_t>(index)];
}

void TWinControl::InsertControl(TControl* control) {
  if (control == nullptr) throw EInvalidArgument("InsertControl: no control");
  if (control == this) throw EInvalidOperation("A control cannot have itself as its parent");
  auto* win = As<TWinControl>(control);
  if (win != nullptr && win->ContainsControl(this)) {
    throw EInvalidOperation("A control cannot be the parent of its own parent");
  }
  if (control->parent_ == this) return;
  if (control->parent_ != nullptr) control->parent_->RemoveControl(control);
  AttachControl(control);
  if (win != nullptr) {
    if (handle_ != nullptr && win->visible_) win->HandleNeeded();
    win->UpdateShowing();
  }
}

void TWinControl::RemoveControl(TControl* control) {
  if (control == nullptr || control->parent_ != this) return;
  if (auto* win = As<TWinControl>(control)) {
    win->MoveFocusAway();
    win->DestroyHandle();  // a child window cannot stay behind without its control
  }
  DetachControl(control);
}

void TWinControl::AttachControl(TControl* control) {
  auto* win = As<TWinControl>(control);
  controls_.push_back(control);
  if (win != nullptr) tabList_.push_back(win);
  control->parent_ = this;
  if (control->parentShowHint_) control->showHint_ = showHint_;
  if (win != nullptr && win->parentCtl3D_) win->ctl3D_ = ctl3D_;
  control->Perform(CM_PARENTCOLORCHANGED, 0, 0);
  control->Perform(CM_PARENTFONTCHANGED, 0, 0);
  if (win == nullptr && control->visible_) control->InvalidateControl();
  if (IsDestroying()) return;
  if (control->align_ != alNone) AlignControl(control);
  Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(control), TRUE);
}

void TWinControl::DetachControl(TControl* control) {
  auto it = std::find(controls_.begin(), controls_.end(), control);
  if (it == controls_.end()) return;
  auto* win = As<TWinControl>(control);
  if (win == nullptr && control->visible_) control->InvalidateControl();
  if (TControl::GetCaptureControl() == control) control->SetMouseCapture(false);
  controls_.erase(it);
  std::erase_if(tabList_, [control](TWinControl* w) { return static_cast<TControl*>(w) == control; });
  control->parent_ = nullptr;
  if (win != nullptr) win->UpdateShowing();
  if (IsDestroying()) return;
  if (control->align_ != alNone) Realign();
  Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(control), FALSE);
}

bool TWinControl::ContainsControl(TControl* control) const {
  for (TControl* c = control != nullptr ? control->parent_ : nullptr; c != nullptr; c = c->parent_) {
    if (c == this) return true;
  }
  return false;
}

TControl* TWinControl::ControlAtPos(TPoint pos, bool allowDisabled) const {
  return ControlAtPos(pos, allowDisabled, false);
}

TControl* TWinControl::ControlAtPos(TPoint pos, bool allowDisabled, bool allowWinControls) const {
  for (size_t i = controls_.size(); i-- > 0;) {
    if (i >= controls_.size()) continue;  // a hit-test handler changed the list
    TControl* c = controls_[i];
    if (!c->visible_) continue;  // first: hidden pages are most of a large deck's controls
    if (!allowWinControls && Is<TWinControl>(c)) continue;
    if (!allowDisabled && !c->GetEnabled()) continue;
    const TPoint p = detail::SubPoints(pos, Point(c->left_, c->top_));
    const TRect r = Rect(0, 0, c->width_, c->height_);
    if (!PtInRect(&r, p)) continue;
    if (c->Perform(CM_HITTEST, 0, MAKELPARAM(static_cast<WORD>(p.X), static_cast<WORD>(p.Y))) == 0) continue;
    return c;
  }
  return nullptr;
}

void TWinControl::SetParent(TWinControl* parent) {
  if (parent_ == parent) return;
  if (parent == this || (parent != nullptr && ContainsControl(parent))) {
    throw EInvalidOperation("A control cannot be the parent of itself or of its own parent");
  }
  // With windows on both sides the window moves; otherwise it is made again when needed.
  const bool move = handle_ != nullptr && parent != nullptr && parent->handle_ != nullptr && !topLevel_;
  if (handle_ != nullptr && !move) {
    MoveFocusAway();
    DestroyHandle();
  }
  if (parent_ != nullptr) parent_->DetachControl(this);
  if (parent != nullptr) {
    parent->AttachControl(this);
    if (move) {
      ::vcl::SetParent(handle_, parent->handle_);
      SetWindowPos(handle_, HWND_TOP, left_, top_, width_, height_, SWP_NOACTIVATE);
      PlaceInZOrder();
    } else if (parent->handle_ != nullptr && visible_) {
      HandleNeeded();
    }
  }
  UpdateShowing();
}

void TWinControl::SetBounds(Integer left, Integer top, Integer width, Integer height) {
  width = detail::ClampExtent(left, width);
  height = detail::ClampExtent(top, height);
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const bool sized = width != width_ || height != height_;
  // Stored first: the window's WM_SIZE handlers already see the new bounds.
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  const TAliveCheck alive(this);  // OnResize runs on the way
  if (handle_ != nullptr) {
    SetWindowPos(handle_, nullptr, left_, top_, width_, height_, SWP_NOZORDER | SWP_NOACTIVATE);
  } else if (sized) {
    Realign();  // no window, no WM_SIZE: lay the children out now
  }
  if (alive.Alive()) RequestAlign();
}

void TWinControl::SetVisible(bool value) {
  if (visible_ == value) return;
  VisibleChanging();
  visible_ = value;
  if (handle_ != nullptr) {
    ShowWindow(handle_, value ? SW_SHOW : SW_HIDE);
  } else if (value && (parent_ != nullptr ? parent_->handle_ != nullptr : topLevel_)) {
    HandleNeeded();
  }
  UpdateShowing();
  Perform(CM_VISIBLECHANGED, value ? 1 : 0, 0);
  RequestAlign();
}

void TWinControl::UpdateShowing() {
  const bool show = visible_ && handle_ != nullptr && (parent_ != nullptr ? parent_->showing_ : true);
  showing_ = show;
  for (size_t i = 0; i < controls_.size(); ++i) {
    if (auto* win = As<TWinControl>(controls_[i])) win->UpdateShowing();
  }
}

void TWinControl::ShowControl(TControl* control) {
  if (parent_ != nullptr) parent_->ShowControl(this);
}

bool TWinControl::Focused() const { return handle_ != nullptr && GetFocus() == handle_; }

bool TWinControl::CanFocus() const {
  for (const TWinControl* c = this; c != nullptr; c = c->parent_) {
    if (!c->visible_ || !c->GetEnabled()) return false;
  }
  return true;
}

void TWinControl::SetFocus() {
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  ::vcl::SetFocus(GetHandle());
}

// Gives the focus to the top-level window when it sits on this control or inside it.
void TWinControl::MoveFocusAway() {
  if (handle_ == nullptr) return;
  HWND focus = GetFocus();
  if (focus == nullptr || (focus != handle_ && !IsChild(handle_, focus))) return;
  TWinControl* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  ::vcl::SetFocus(root != this && root->handle_ != nullptr ? root->handle_ : nullptr);
}

TTabOrder TWinControl::GetTabOrder() const {
  if (parent_ == nullptr) return -1;
  const auto& list = parent_->tabList_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? TTabOrder{-1} : static_cast<TTabOrder>(it - list.begin());
}

void TWinControl::SetTabOrder(TTabOrder value) {
  if (parent_ == nullptr) return;
  auto& list = parent_->tabList_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  const auto count = static_cast<Integer>(list.size());
  const Integer pos = (value < 0 || value > count) ? count : value;
  list.insert(list.begin() + pos, this);
}

void TWinControl::SetCtl3D(bool value) {
  parentCtl3D_ = false;
  if (ctl3D_ == value) return;
  ctl3D_ = value;
  Invalidate();
  NotifyControls(CM_PARENTCTL3DCHANGED);
}

void TWinControl::SetParentCtl3D(bool value) {
  if (parentCtl3D_ == value) return;
  parentCtl3D_ = value;
  if (value) Perform(CM_PARENTCTL3DCHANGED, 0, 0);
}

void TWinControl::CMParentCtl3DChanged(TMessage& message) {
  if (!parentCtl3D_ || parent_ == nullptr || ctl3D_ == parent_->ctl3D_) return;
  ctl3D_ = parent_->ctl3D_;
  Invalidate();
  NotifyControls(CM_PARENTCTL3DCHANGED);
}

void TWinControl::NotifyControls(UINT msg) {
  // By index: a handler may change the list.
  for (size_t i = 0; i < controls_.size(); ++i) controls_[i]->Perform(msg, 0, 0);
}

void TWinControl::GetChildren(TGetChildProc proc, TComponent* root) {
  const std::vector<TControl*> children = controls_;  // the callback may change the list
  for (TControl* c : children) {
    if (c->GetOwner() == root) proc(c);
  }
}

void TWinControl::ReadState(TReader* reader) {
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
  Realign();
}

}  // namespace vcl
