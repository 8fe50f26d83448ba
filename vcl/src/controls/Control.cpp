// TControl: position and size, visibility, enabled state, colour, font and text, the parent
// link, painting requests and coordinates.
#include <algorithm>
#include <limits>
#include <unordered_map>

#include "controls/ControlsInternal.h"
#include "vcl/ActnList.h"
#include "vcl/Controls.h"
#include "vcl/Saturate.h"

namespace vcl {

// Keeps the state of a control and tells others when it changes. Many setters return early on an
// equal value, store the new one, then send a message through Perform to WndProc, where
// descendants can react. Painting and alignment go through the parent, so without a parent they do
// nothing. Event handlers may free the control, so code that continues after one asks a
// TAliveCheck, which looks the control up in a registry filled by the constructor and emptied by
// the destructor.
VCL_DEFINE_CLASS(TControl, TComponent, nullptr, &detail::ControlProps)

namespace detail {

// Trims an extent so that origin plus extent never passes the Integer maximum: origin 2147483600
// with extent 100 leaves room for 47. A negative extent becomes 0.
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
  // Starts at 1 because TAliveCheck uses 0 for a control that was not registered.
  std::uint64_t next = 1;
};
LiveControls& Live() {
  static auto* live = new LiveControls;
  return *live;
}

}  // namespace

std::uint64_t ConstructionSerial(const TControl* control) {
  auto it = Live().serials.find(control);
  return it == Live().serials.end() ? 0 : it->second;
}

}  // namespace detail

// The pointer serves only as a lookup key and is never dereferenced, so it may be null or already
// freed; Alive() then stays false.
TAliveCheck::TAliveCheck(const TControl* control) : FControl(control) {
  auto it = detail::Live().serials.find(control);
  FSerial = it == detail::Live().serials.end() ? 0 : it->second;
}

bool TAliveCheck::Alive() const {
  auto it = detail::Live().serials.find(FControl);
  // The address alone proves nothing, since a new control may reuse it: if serial 7 was freed and
  // 12 now lives there, the mismatch gives false.
  return FSerial != 0 && it != detail::Live().serials.end() && it->second == FSerial;
}

TControl::TControl(TComponent* owner) : TComponent(owner), FFont(new TFont()) {
  auto& live = detail::Live();
  live.serials[this] = live.next++;
  FFont->SetOnChange(TNotifyEvent(this, &TControl::FontChanged));
}

TControl::~TControl() {
  if (GetCaptureControl() == this) SetMouseCapture(false);
  detail::ForgetCaptureControl(this);
  if (FParent != nullptr) FParent->RemoveControl(this);
  SetPopupMenu(nullptr);
  FActionLink.reset();
  delete FFont;
  FFont = nullptr;
  detail::Live().serials.erase(this);
}

// Calls WndProc directly and waits for the result, so it also works for controls without a window
// handle.
LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
  TMessage message{msg, wParam, lParam, 0};
  WndProc(message);
  return message.Result;
}

void TControl::SetParent(TWinControl* parent) {
  if (FParent == parent) return;
  if (parent == static_cast<TControl*>(this)) {
    throw EInvalidOperation("A control cannot have itself as its parent");
  }
  // The old parent lets go before the new one takes over, so the control is never in two child
  // lists; a null parent just detaches it.
  if (FParent != nullptr) FParent->RemoveControl(this);
  if (parent != nullptr) parent->InsertControl(this);
}

void TControl::SetBounds(Integer left, Integer top, Integer width, Integer height) {
  PrepareBounds(width, height);
  width = detail::ClampExtent(left, width);
  height = detail::ClampExtent(top, height);
  if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
  const bool sized = width != FWidth || height != FHeight;
  if (FVisible) InvalidateControl();
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  if (FVisible) InvalidateControl();
  const TAliveCheck alive(this);
  if (sized && !IsLoading()) Resize();  // OnResize may free the control
  if (alive.Alive()) RequestAlign();
}

TRect TControl::GetClientRect() { return Rect(0, 0, FWidth, FHeight); }

// Sizes and positions come from callers: the sums saturate as the rest of the geometry does.
void TControl::SetClientWidth(Integer v) { SetWidth(SaturateInteger(Int64{FWidth} - GetClientWidth() + v)); }

void TControl::SetClientHeight(Integer v) {
  // Adds the border, the gap between outer and client size: height 200 with client height 170 and
  // v = 100 gives 130.
  SetHeight(SaturateInteger(Int64{FHeight} - GetClientHeight() + v));
}

// A control with a window asks the system for its origin. Others add their Left and Top to the
// parent's origin, climbing until a window or a control without a parent is reached.
TPoint TControl::GetClientOrigin() {
  if (auto* win = As<TWinControl>(this); win != nullptr && win->HandleAllocated()) {
    TPoint origin{0, 0};
    ::vcl::ClientToScreen(win->GetHandle(), &origin);
    return origin;
  }
  if (FParent == nullptr) return Point(FLeft, FTop);
  TPoint origin = FParent->GetClientOrigin();
  return AddPoints(origin, Point(FLeft, FTop));
}

TPoint TControl::ClientToScreen(TPoint pt) { return AddPoints(pt, GetClientOrigin()); }

TPoint TControl::ScreenToClient(TPoint pt) { return SubPoints(pt, GetClientOrigin()); }

void TControl::SetVisible(bool value) {
  if (FVisible == value) return;
  VisibleChanging();
  FVisible = value;
  // The parent and the message handlers already see the new FVisible. Alignment comes last, so the
  // siblings are placed with the change in effect.
  if (FParent != nullptr) FParent->ChildVisibilityChanged(this);
  Perform(CM_VISIBLECHANGED, value ? 1 : 0, 0);
  RequestAlign();
}

void TControl::Show() {
  // Comes before SetVisible, which returns early for a control already marked visible; the parent
  // is asked in that case too.
  if (FParent != nullptr) FParent->ShowControl(this);
  SetVisible(true);
}

void TControl::SetEnabled(bool value) {
  if (FEnabled == value) return;
  FEnabled = value;
  Perform(CM_ENABLEDCHANGED, 0, 0);
}

void TControl::SetAlign(TAlign value) {
  if (FAlign == value) return;
  FAlign = value;
  FAnchors = AnchorAlign(value);
  NoteAnchorParentSize();
  if (FParent == nullptr) return;
  FParent->AnchoringChanged(this);
  // Also when it becomes alNone: the others take the space it leaves.
  FParent->AlignControl(this);
}

void TControl::SetColor(TColor value) {
  if (FColor == value) return;
  FColor = value;
  // An explicit colour ends following the parent's. Assigning the colour already in use returns
  // earlier and leaves the link as it was.
  FParentColor = false;
  Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetFont(TFont* value) {
  // Copies into the control's own font, so the caller keeps ownership of value. No message is sent
  // from here; that is left to FontChanged.
  if (value != nullptr && value != FFont) FFont->Assign(value);
}

void TControl::FontChanged(TObject* sender) {
  FParentFont = false;
  Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::SetText(const String& value) {
  if (FText == value) return;
  FText = value;
  // Without a window the text is held only in FText.
  if (auto* win = As<TWinControl>(this); win != nullptr && win->HandleAllocated()) {
    SetWindowTextA(win->GetHandle(), FText.c_str());
  }
  Perform(CM_TEXTCHANGED, 0, 0);
}

void TControl::SetParentColor(bool v) {
  if (FParentColor == v) return;
  FParentColor = v;
  // Turning the flag on asks for the parent's colour at once; with no parent only the flag is
  // recorded.
  if (v && FParent != nullptr) Perform(CM_PARENTCOLORCHANGED, 0, 0);
}

void TControl::SetParentFont(bool v) {
  if (FParentFont == v) return;
  FParentFont = v;
  if (v && FParent != nullptr) Perform(CM_PARENTFONTCHANGED, 0, 0);
}

void TControl::SetShowHint(bool v) {
  // There is no early return, so assigning even the current value stops following the parent.
  FParentShowHint = false;
  FShowHint = v;
}

void TControl::SetParentShowHint(bool v) {
  if (FParentShowHint == v) return;
  FParentShowHint = v;
  if (v && FParent != nullptr) FShowHint = FParent->FShowHint;
}

void TControl::InvalidateControl() {
  if (FParent == nullptr || !FParent->HandleAllocated()) return;
  // Uses bounds in the parent's coordinates, as it is the parent's window that gets invalidated.
  // An opaque control skips erasing the background.
  TRect r = GetBoundsRect();
  InvalidateRect(FParent->GetHandle(), &r, FControlStyle.Contains(csOpaque) ? FALSE : TRUE);
}

void TControl::RequestAlign() {
  if (FParent != nullptr && FAlign != alNone) FParent->AlignControl(this);
}

void TControl::Invalidate() {
  if (FVisible) InvalidateControl();
}

void TControl::Update() {
  if (FParent != nullptr) FParent->Update();
}

void TControl::Repaint() {
  if (!FVisible || FParent == nullptr || !FParent->HandleAllocated()) return;
  InvalidateControl();
  // Makes the parent paint now, where Invalidate only marks the area for later.
  FParent->Update();
}

void TControl::BringToFront() {
  auto* win = As<TWinControl>(this);
  // Changes the order in the parent; a control with a window must also move that window, without
  // activating it, while one without needs only a repaint.
  if (FParent != nullptr) FParent->RestackControl(this, true);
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
  if (FParent != nullptr) FParent->RestackControl(this, false);
  if (win != nullptr) {
    if (win->HandleAllocated()) {
      SetWindowPos(win->GetHandle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  } else {
    Invalidate();
  }
}

// Without a parent (a control read under one that cannot hold it), where the form file nested it.
TComponent* TControl::GetParentComponent() const {
  return FParent != nullptr ? FParent : TComponent::GetParentComponent();
}

void TControl::SetParentComponent(TComponent* value) {
  // A value that is not a TWinControl leaves the present parent in place.
  if (auto* parent = As<TWinControl>(value)) SetParent(parent);
}

void TControl::ReadState(TReader* reader) {
  FControlState += csReadingState;
  try {
    if (reader != nullptr) {
      auto* parent = As<TWinControl>(reader->GetParent());
      // The parent is set before the properties are read, so they are applied to a control already
      // in place.
      if (parent != nullptr && parent != static_cast<TControl*>(this)) SetParent(parent);
    }
    TComponent::ReadState(reader);
  } catch (...) {
    FControlState -= csReadingState;
    throw;
  }
  FControlState -= csReadingState;
}

// Events run from a copy of their closure: a handler may free the control, and its closure
// with it, while it runs.
void TControl::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  if (auto handler = FOnMouseDown) handler(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, Integer x, Integer y) {
  if (auto handler = FOnMouseMove) handler(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  if (auto handler = FOnMouseUp) handler(this, button, shift, x, y);
}

void TControl::Click() {
  // An OnClick of its own runs; otherwise the action's OnExecute (not in the designer).
  TBasicAction* action = GetAction();
  const bool own = FOnClick.Assigned() && (action == nullptr || FOnClick.MethodName().empty() ||
                                           FOnClick.MethodName() != action->GetOnExecute().MethodName());
  if (action != nullptr && !own) {
    if (!IsDesigning()) action->Execute();
    return;
  }
  if (auto handler = FOnClick) handler(this);
}

void TControl::DblClick() {
  if (auto handler = FOnDblClick) handler(this);
}

// Nothing touches the control after the handler returns, as it may be gone; SetBounds checks for
// that before it goes on to align.
void TControl::Resize() {
  if (auto handler = FOnResize) handler(this);
}

}  // namespace vcl
