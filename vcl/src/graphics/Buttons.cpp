// DrawButtonFace: the bevelled face of a push button.
//
// New style, raised (bevel width is not used: the edge is always two rings):
//   outer ring: top and left btnhighlight (white), bottom and right 3D dark shadow (black);
//   inner ring: bottom and right btnshadow (dark grey); its top and left stay btnface;
//   the face inside is btnface, and the result is that face: (L+1, T+1, R-2, B-2).
// New style, pushed: the same rings sunken (black and shadow at the top-left, white at the
// bottom-right) and the face one pixel further in: (L+2, T+2, R-1, B-1).
// Old (Win31) style: a 1-pixel window-frame border with `bevelWidth` rings of highlight and
// shadow inside (only shadow at the top-left when pushed), rounded corners when asked.
// Focus draws nothing extra: callers that show focus draw their own focus rectangle.
#include "vcl/Buttons.h"

#include <algorithm>

#include "vcl/Saturate.h"

namespace vcl {

namespace {

// One edge line in a system colour. Lines are cut to the button so a tiny rectangle draws
// nothing outside it. The stock system brushes need no clean-up.
void Line(HDC dc, const TRect& client, Integer left, Integer top, Integer right, Integer bottom,
          Integer color) {
  TRect r = Rect(std::max(left, client.Left), std::max(top, client.Top), std::min(right, client.Right),
                 std::min(bottom, client.Bottom));
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  ::vcl::FillRect(dc, &r, GetSysColorBrush(color));
}

TRect DrawNewStyle(HDC dc, const TRect& c, bool isDown) {
  const Integer l1 = SatAdd(c.Left, 1), t1 = SatAdd(c.Top, 1);
  const Integer r1 = SatAdd(c.Right, -1), b1 = SatAdd(c.Bottom, -1);
  if (!isDown) {
    Line(dc, c, r1, c.Top, c.Right, c.Bottom, COLOR_3DDKSHADOW);   // outer right
    Line(dc, c, c.Left, b1, c.Right, c.Bottom, COLOR_3DDKSHADOW);  // outer bottom
    Line(dc, c, c.Left, c.Top, r1, t1, COLOR_BTNHIGHLIGHT);        // outer top
    Line(dc, c, c.Left, c.Top, l1, b1, COLOR_BTNHIGHLIGHT);        // outer left
    const Integer r2 = SatAdd(c.Right, -2), b2 = SatAdd(c.Bottom, -2);
    Line(dc, c, r2, t1, r1, b1, COLOR_BTNSHADOW);  // inner right
    Line(dc, c, l1, b2, r1, b1, COLOR_BTNSHADOW);  // inner bottom
    return Rect(l1, t1, r2, b2);
  }
  Line(dc, c, c.Left, b1, c.Right, c.Bottom, COLOR_BTNHIGHLIGHT);  // outer bottom
  Line(dc, c, r1, c.Top, c.Right, c.Bottom, COLOR_BTNHIGHLIGHT);   // outer right
  Line(dc, c, c.Left, c.Top, r1, t1, COLOR_3DDKSHADOW);            // outer top
  Line(dc, c, c.Left, c.Top, l1, b1, COLOR_3DDKSHADOW);            // outer left
  const Integer l2 = SatAdd(c.Left, 2), t2 = SatAdd(c.Top, 2);
  Line(dc, c, l1, t1, r1, t2, COLOR_BTNSHADOW);  // inner top
  Line(dc, c, l1, t1, l2, b1, COLOR_BTNSHADOW);  // inner left
  return Rect(l2, t2, r1, b1);
}

TRect DrawOldStyle(HDC dc, const TRect& c, Integer bevelWidth, bool isRounded, bool isDown) {
  TRect r = c;
  Line(dc, c, r.Left, r.Top, r.Right, SatAdd(r.Top, 1), COLOR_WINDOWFRAME);
  Line(dc, c, r.Left, SatAdd(r.Bottom, -1), r.Right, r.Bottom, COLOR_WINDOWFRAME);
  Line(dc, c, r.Left, r.Top, SatAdd(r.Left, 1), r.Bottom, COLOR_WINDOWFRAME);
  Line(dc, c, SatAdd(r.Right, -1), r.Top, r.Right, r.Bottom, COLOR_WINDOWFRAME);
  if (isRounded) {  // the corner pixels of the frame take the face colour
    Line(dc, c, r.Left, r.Top, SatAdd(r.Left, 1), SatAdd(r.Top, 1), COLOR_BTNFACE);
    Line(dc, c, SatAdd(r.Right, -1), r.Top, r.Right, SatAdd(r.Top, 1), COLOR_BTNFACE);
    Line(dc, c, r.Left, SatAdd(r.Bottom, -1), SatAdd(r.Left, 1), r.Bottom, COLOR_BTNFACE);
    Line(dc, c, SatAdd(r.Right, -1), SatAdd(r.Bottom, -1), r.Right, r.Bottom, COLOR_BTNFACE);
  }
  r = Rect(SatAdd(r.Left, 1), SatAdd(r.Top, 1), SatAdd(r.Right, -1), SatAdd(r.Bottom, -1));
  const Integer rings = std::clamp(bevelWidth, 0, 64);
  for (Integer i = 0; i < rings; ++i) {
    const Integer topLeft = isDown ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT;
    Line(dc, c, r.Left, r.Top, r.Right, SatAdd(r.Top, 1), topLeft);
    Line(dc, c, r.Left, r.Top, SatAdd(r.Left, 1), r.Bottom, topLeft);
    if (!isDown) {
      Line(dc, c, r.Left, SatAdd(r.Bottom, -1), r.Right, r.Bottom, COLOR_BTNSHADOW);
      Line(dc, c, SatAdd(r.Right, -1), r.Top, r.Right, r.Bottom, COLOR_BTNSHADOW);
      r.Right = SatAdd(r.Right, -1);
      r.Bottom = SatAdd(r.Bottom, -1);
    }
    r.Left = SatAdd(r.Left, 1);
    r.Top = SatAdd(r.Top, 1);
  }
  return r;
}

}  // namespace

TRect DrawButtonFace(TCanvas* canvas, const TRect& client, Integer bevelWidth, TButtonStyle style,
                     bool isRounded, bool isDown, bool isFocused) {
  if (canvas == nullptr) throw EInvalidArgument("DrawButtonFace needs a canvas");
  // The face fill leaves the canvas brush solid btnface, which callers draw on afterwards.
  TBrush* brush = canvas->GetBrush();
  brush->SetColor(clBtnFace);
  brush->SetStyle(bsSolid);
  canvas->FillRect(client);
  HDC dc = canvas->GetHandle();
  if (style == bsWin31) return DrawOldStyle(dc, client, bevelWidth, isRounded, isDown);
  return DrawNewStyle(dc, client, isDown);
}

}  // namespace vcl
