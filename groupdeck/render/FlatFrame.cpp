// The flat frame the control draws in place of the panel border, and the window settings that
// go with it: the window styles and the frame's share of the non-client area.
#include <vcl/GdiScopes.h>
#include <vcl/Saturate.h>

#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck {

using namespace vcl;

void TCustomGroupDeck::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  // Drawing on the control never paints over its visible pages.
  params.Style |= WS_CLIPCHILDREN;
  // A change of size does not invalidate everything by itself; the size handler repaints.
  params.WindowClass.style &= ~(CS_VREDRAW | CS_HREDRAW);
}

void TCustomGroupDeck::SetFlat(bool value) {
  if (value == FFlat) return;
  FFlat = value;
  SetBorderStyle(value ? bsNone : bsSingle);
  Invalidate();
}

void TCustomGroupDeck::WMNCCalcSize(TWMNCCalcSize& message) {
  inherited::WMNCCalcSize(message);
  if (FFlat && message.CalcSize_Params != nullptr) InflateRect(&message.CalcSize_Params->rgrc[0], -1, -1);
}

void TCustomGroupDeck::WMNCPaint(TMessage& message) {
  inherited::WMNCPaint(message);
  RedrawBorder(static_cast<std::intptr_t>(message.WParam));
}

void TCustomGroupDeck::RedrawBorder(std::intptr_t region) {
  if (!FFlat) return;
  const HWND wnd = GetHandle();
  const ScopedDC dc(wnd, GetWindowDC(wnd));  // the whole window, frame included
  if (region != 0) {
    TRect windowRect;
    GetWindowRect(wnd, &windowRect);
    // WM_NCPAINT passes 1 for the whole frame, which is no region handle.
    if (SelectClipRgn(dc.Get(), reinterpret_cast<HRGN>(region)) == ERROR) {
      const ScopedObject whole(CreateRectRgnIndirect(&windowRect));
      SelectClipRgn(dc.Get(), whole.Get());
    }
    // A window far off at INT_MIN has no negation in 32 bits.
    OffsetClipRgn(dc.Get(), SatNeg(windowRect.Left), SatNeg(windowRect.Top));
  }

  TRect r;
  GetWindowRect(wnd, &r);
  r = Rect(0, 0, SatSub(r.Right, r.Left), SatSub(r.Bottom, r.Top));
  const HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  const HBRUSH window = GetSysColorBrush(COLOR_WINDOW);
  const bool hot = IsDesigning() ? GetEnabled() : (Focused() || FMouseInside);
  if (hot) {
    DrawEdge(dc.Get(), &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    const TRect left = Rect(r.Left, r.Top, r.Left + 1, r.Bottom - 1);
    FillRect(dc.Get(), &left, face);
    const TRect top = Rect(r.Left, r.Top, r.Right - 1, r.Top + 1);
    FillRect(dc.Get(), &top, face);
    DrawEdge(dc.Get(), &r, BDR_SUNKENINNER, BF_RIGHT | BF_BOTTOM);
  } else {
    FrameRect(dc.Get(), &r, face);
    InflateRect(&r, -1, -1);
    FrameRect(dc.Get(), &r, face);
  }
  InflateRect(&r, -1, -1);
  FrameRect(dc.Get(), &r, window);
}

}  // namespace groupdeck
