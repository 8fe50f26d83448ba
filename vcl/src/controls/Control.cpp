// TControl: position and size, visibility, enabled state, colour, font and text, the parent
// link, painting requests and coordinates.
#include <algorithm>
#include <limits>
#include <unordered_map>

#include "controls/ControlsInternal.h"
#include "vcl/Controls.h"

namespace vcl {

VCL_DEFINE_CLASS(TControl, TComponent, nullptr, &detail::ControlProps)

namespace detail {

TPoint AddPoints(TPoint a, TPoint b) {
  return Point(SaturateInteger(Int64{a.X} + b.X), SaturateInteger(Int64{a.Y} + b.Y));
}

TPoint SubPoints(TPoint a, TPoint b) {
  return Point(SaturateInteger(Int64{a.X} - b.X), SaturateInteger(Int64{a.Y} - b.Y));
}

Integer ClampExtent(Integer origin, Integer extent) {
  if (extent < 0) return 0;
  const Int64 room = Int64{std::numeric_limits<Integer>::max()} - origin;
  return static_cast<Integer>(std::min<Int64>(extent, std::max<Int64>(room, 0)));
}

namespace {

// Live controls and the serial each got at construction. Never destroyed: controls may be
// freed by static destructors that run after this unit's.
struct LiveControls {
  std::unordered_map<const TControl*, std::uint64_t> serials;
  std::uint64_t next = 1;
};
LiveControls& Live() {
  static auto* live = new LiveControls;
  return *live;
}

}  // namespace

}  // namespace detail

TAliveCheck::TAliveCheck(const TControl* control) : control_(control) {
  auto it = detail::Live().serials.find(control);
  serial_ = it == detail::Live().serials.end() ? 0 : it->second;
}

bool TAliveCheck::Alive() const {
  auto it = detail::Live().serials.find(control_);
  return serial_ != 0 && it != detail::Live().serials.end() && it->second == serial_;
}

TControl::TControl(TComponent* owner) : TComponent(owner), font_(new TFont()) {
  auto& live = detail::Live();
  live.serials[this] = live.next++;
  font_->SetOnChange(TNotifyEvent(this, &TControl::FontChanged));
}

TControl::~TControl() {
  if (GetCaptureControl() == this) SetMouseCapture(false);
  detail::ForgetCaptureControl(this);
  if (parent_ != nullptr) parent_->RemoveControl(this);
  delete font_;
  font_ = nullptr;
  detail::Live().serials.erase(this);
}

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
  TMessage message{msg, wParam, lParam, 0};
  WndProc(message);
  return message.Result;
}

void TControl::SetParent(TWinControl* parent) {
  if (parent_ == parent) return;
  if (parent == static_cast<TControl*>(this)) {
    throw EInvalidOperation("A control cannot have itself as its parent");
  }
  if (parent_ != nullptr) parent_->RemoveControl(this);
  if (parent != nullptr) parent->InsertControl(this);
}

void TControl::SetBounds(Integer left, Integer top, Integer width, Integer height) {
  width = detail::ClampExtent(left, width);
  height = detail::ClampExtent(top, height);
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const bool sized = width != width_ || height != height_;
  if (visible_) InvalidateControl();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (visible_) InvalidateControl();
  const TAliveCheck alive(this);
  if (sized && !IsLoading()) Resize();  // OnResize may free the control
  if (alive.Alive()) RequestAlign();
}

TRect TControl::GetClientRect() { return Rect(0, 0, width_, height_); }

// Sizes and positions come from callers: the sums saturate as the rest of the geometry does.
void TControl::SetClientWidth(Integer v) { SetWidth(SaturateInteger(Int64{width_} - GetClientWidth() + v)); }

void TControl::SetClientHeight(Integer v) {
  SetHeight(SaturateInteger(Int64{height_} - GetClientHeight() + v));
}

TPoint TControl::GetClientOrigin() {
  if (auto* win = As<TWinControl>(this); win != nullptr && win->HandleAllocated()) {
    TPoint origin{0, 0};
    ::vcl::ClientToScreen(win->GetHandle(), &origin);
    return origin;
  }
  if (parent_ == nullptr) return Point(left_, top_);
  TPoint origin = parent_->GetClientOrigin();
  return detail::AddPoints(origin, Point(left_, top_));
}

TPoint TControl::ClientToScreen(TPoint pt) { return detail::AddPoints(pt, GetClientOrigin()); }

TPoint TControl::ScreenToClient(TPoint pt) { return detail::SubPoints(pt, GetClientOrigin()); }

void TControl::SetVisible(bool value) {
  if (visible_ == value) return;
  VisibleChanging();
  visible_ = value;
  Perform(CM_VISIBLECHANGED, value ? 1 : 0, 0);
  RequestAlign();
}

void TControl::Show() {
  if (parent_ != nullptr) parent_->ShowControl(this);
  SetVisible(true);
}

void TControl::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  Perform(CM_ENABLEDCHANGED, 0, 0);
}

void TControl::SetAlign(TAlign value) {
  if (align_ == value) return;
  align_ = value;
  // Also when it becomes alNone: the others take the space it leaves.
  if (parent_ != nullptr) parent_->AlignControl(this);
}

void TControl::SetColor(TColor value) {
  if (color_ == value) return;
  color_ = value;
  parentColor_ = false;
  Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetFont(TFont* value) {
  if (value != nullptr && value != font_) font_->Assign(value);
}

void TControl::FontChanged(TObject* sender) {
  parentFont_ = false;
  Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::SetText(const String& value) {
  if (text_ == value) return;
  text_ = value;
  if (auto* win = As<TWinControl>(this); win != nullptr && win->HandleAllocated()) {
    SetWindowTextA(win->GetHandle(), text_.c_str());
  }
  Perform(CM_TEXTCHANGED, 0, 0);
}

void TControl::SetParentColor(bool v) {
  if (parentColor_ == v) return;
  parentColor_ = v;
  if (v && parent_ != nullptr) Perform(CM_PARENTCOLORCHANGED, 0, 0);
}

void TControl::SetParentFont(bool v) {
  if (parentFont_ == v) return;
  parentFont_ = v;
  if (v && parent_ != nullptr) Perform(CM_PARENTFONTCHANGED, 0, 0);
}

void TControl::SetShowHint(bool v) {
  parentShowHint_ = false;
  showHint_ = v;
}

void TControl::SetParentShowHint(bool v) {
  if (parentShowHint_ == v) return;
  parentShowHint_ = v;
  if (v && parent_ != nullptr) showHint_ = parent_->showHint_;
}

void TControl::InvalidateControl() {
  if (parent_ == nullptr || !parent_->HandleAllocated()) return;
  TRect r = GetBoundsRect();
  InvalidateRect(parent_->GetHandle(), &r, controlStyle_.Contains(csOpaque) ? FALSE : TRUE);
}

void TControl::RequestAlign() {
  if (parent_ != nullptr && align_ != alNone) parent_->AlignControl(this);
}

void TControl::Invalidate() {
  if (visible_) InvalidateControl();
}

void TControl::Update() {
  if (parent_ != nullptr) parent_->Update();
}

void TControl::Repaint() {
  if (!visible_ || parent_ == nullptr || !parent_->HandleAllocated()) return;
  InvalidateControl();
  parent_->Update();
}

void TControl::BringToFront() {
  auto* win = As<TWinControl>(this);
  if (parent_ != nullptr) {
    auto& list = parent_->controls_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end()) std::rotate(it, it + 1, list.end());
  }
  if (win != nullptr) {
    if (win->HandleAllocated()) {
      SetWindowPos(win->GetHandle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  } else {
    Invalidate();
  }
}

void TControl::SendToBack() {
  auto* win = As<TWinControl>(this);
  if (parent_ != nullptr) {
    auto& list = parent_->controls_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end()) std::rotate(list.begin(), it, it + 1);
  }
  if (win != nullptr) {
    if (win->HandleAllocated()) {
      SetWindowPos(win->GetHandle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  } else {
    Invalidate();
  }
}

TComponent* TControl::GetParentComponent() { return parent_; }

void TControl::SetParentComponent(TComponent* value) {
  if (auto* parent = As<TWinControl>(value)) SetParent(parent);
}

void TControl::ReadState(TReader* reader) {
  controlState_ += csReadingState;
  try {
    if (reader != nullptr) {
      auto* parent = As<TWinControl>(reader->GetParent());
      if (parent != nullptr && parent != static_cast<TControl*>(this)) SetParent(parent);
    }
    TComponent::ReadState(reader);
  } catch (...) {
    controlState_ -= csReadingState;
    throw;
  }
  controlState_ -= csReadingState;
}

// Events run from a copy of their closure: a handler may free the control, and its closure
// with it, while it runs.
void TControl::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  if (auto handler = onMouseDown_) handler(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, Integer x, Integer y) {
  if (auto handler = onMouseMove_) handler(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  if (auto handler = onMouseUp_) handler(this, button, shift, x, y);
}

void TControl::Click() {
  if (auto handler = onClick_) handler(this);
}

void TControl::DblClick() {
  if (auto handler = onDblClick_) handler(this);
}

void TControl::Resize() {
  if (auto handler = onResize_) handler(this);
}

}  // namespace vcl
