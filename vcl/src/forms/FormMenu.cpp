// A form's menu bar: the form gives it the top of its window (WM_NCCALCSIZE), draws it with the
// frame, says where it is (HTMENU) and passes it the presses there.
#include <algorithm>

#include "controls/ControlsInternal.h"
#include "menus/MenusInternal.h"
#include "vcl/Forms.h"

namespace vcl {

namespace {
TPoint ScreenPoint(LPARAM lParam) {
  return TPoint{static_cast<Smallint>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                static_cast<Smallint>(HIWORD(static_cast<std::uintptr_t>(lParam)))};
}
}  // namespace

void TCustomForm::SetMenu(TComponent* value) {
  if (FMenu == value) return;
  const Integer before = menus::BarHeight(this);
  detail::SetReference(this, FMenu, value);
  const Integer after = menus::BarHeight(this);
  if (before == after) return;
  // A file that gave the client size meant the area below the bar.
  if (IsLoading() && WasRead(rvClientHeight) && !WasRead(rvHeight)) {
    SetHeight(SaturateInteger(Int64{FHeight} + after - before));
  }
  menus::BarLayoutChanged(this);
}

TRect TCustomForm::GetClientRect() {
  TRect r = TWinControl::GetClientRect();
  if (!HandleAllocated()) r.Bottom = std::max(r.Top, r.Bottom - menus::BarHeight(this));
  return r;
}

void TCustomForm::WMNCCalcSize(TMessage& message) {
  inherited::Dispatch(message);
  if (message.LParam == 0) return;
  auto* r = reinterpret_cast<TRect*>(message.LParam);
  r->Top = std::min(r->Bottom, SaturateInteger(Int64{r->Top} + menus::BarHeight(this)));
}

void TCustomForm::WMNCPaint(TMessage& message) {
  inherited::Dispatch(message);
  menus::PaintBar(this);
}

void TCustomForm::WMNCHitTest(TMessage& message) {
  inherited::Dispatch(message);
  if (message.Result == HTCLIENT || menus::BarHeight(this) == 0) return;
  TRect window;
  GetWindowRect(GetHandle(), &window);
  const TPoint at = ScreenPoint(message.LParam);
  const TPoint local{at.X - window.Left, at.Y - window.Top};
  const TRect bar = menus::BarRect(this);
  if (PtInRect(&bar, local)) message.Result = HTMENU;
}

void TCustomForm::WMNCLButtonDown(TMessage& message) {
  if (message.WParam == static_cast<WPARAM>(HTMENU) && !IsDesigning()) {
    menus::BarMouseDown(this, ScreenPoint(message.LParam));
    return;
  }
  inherited::Dispatch(message);
}

}  // namespace vcl
