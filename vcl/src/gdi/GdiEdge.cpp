// DrawEdge: the classic two-ring 3-D borders.
//
// Each ring is one pixel wide. On a ring the left column and the top row take the top-left
// colour, the right column and the bottom row the bottom-right colour. The bottom-right colour
// owns the two shared corners: the top row stops at Right - 2 when the right side is drawn, and
// the left column stops at Bottom - 2 when the bottom side is drawn. The outer ring lies on the
// rectangle's outermost pixels; the inner ring lies inside it on the sides that are drawn.
#include "gdi/GdiDc.h"
#include "gdi/GdiGeometry.h"
#include "gdi/GdiPainter.h"
#include "gdi/GdiSyscolors.h"

namespace vcl {

using namespace win32;

namespace {

struct RingColors {
  COLORREF topLeft, bottomRight;
};

// Colours of the outer and inner rings for the edge bits and the flat/mono variants.
RingColors OuterColors(UINT edge, UINT flags) {
  if (flags & BF_MONO) return {SystemColor(COLOR_WINDOWFRAME), SystemColor(COLOR_WINDOWFRAME)};
  if (flags & BF_FLAT) return {SystemColor(COLOR_BTNSHADOW), SystemColor(COLOR_BTNSHADOW)};
  if (edge & BDR_RAISEDOUTER) return {SystemColor(COLOR_3DLIGHT), SystemColor(COLOR_3DDKSHADOW)};
  return {SystemColor(COLOR_BTNSHADOW), SystemColor(COLOR_BTNHIGHLIGHT)};
}

RingColors InnerColors(UINT edge, UINT flags) {
  if (flags & BF_MONO) return {SystemColor(COLOR_WINDOW), SystemColor(COLOR_WINDOW)};
  if (flags & BF_FLAT) return {SystemColor(COLOR_BTNFACE), SystemColor(COLOR_BTNFACE)};
  if (edge & BDR_RAISEDINNER) return {SystemColor(COLOR_BTNHIGHLIGHT), SystemColor(COLOR_BTNSHADOW)};
  return {SystemColor(COLOR_3DDKSHADOW), SystemColor(COLOR_3DLIGHT)};
}

void DrawRing(SurfacePainter& painter, const TRect& r, UINT sides, RingColors colors) {
  if (IsRectEmpty(&r)) return;
  std::int64_t l = r.Left, t = r.Top, rt = r.Right, b = r.Bottom;
  std::int64_t leftEnd = (sides & BF_BOTTOM) ? b - 1 : b;  // exclusive row end of the left column
  std::int64_t topEnd = (sides & BF_RIGHT) ? rt - 1 : rt;  // exclusive column end of the top row
  auto box = [](std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    return pixman_box32_t{ClampCoord(x1), ClampCoord(y1), ClampCoord(x2), ClampCoord(y2)};
  };
  pixman_box32_t topLeft[2], bottomRight[2];
  int nTopLeft = 0, nBottomRight = 0;
  if (sides & BF_LEFT) topLeft[nTopLeft++] = box(l, t, l + 1, leftEnd);
  if (sides & BF_TOP) topLeft[nTopLeft++] = box(l, t, topEnd, t + 1);
  if (sides & BF_RIGHT) bottomRight[nBottomRight++] = box(rt - 1, t, rt, b);
  if (sides & BF_BOTTOM) bottomRight[nBottomRight++] = box(l, b - 1, rt, b);
  painter.Fill(topLeft, nTopLeft, colors.topLeft);
  painter.Fill(bottomRight, nBottomRight, colors.bottomRight);
}

// The rectangle with one pixel taken off each side in `sides`.
TRect Shrink(const TRect& r, UINT sides, Integer by) {
  std::int64_t d = by;
  return TRect{(sides & BF_LEFT) ? SaturateInteger(r.Left + d) : r.Left,
               (sides & BF_TOP) ? SaturateInteger(r.Top + d) : r.Top,
               (sides & BF_RIGHT) ? SaturateInteger(r.Right - d) : r.Right,
               (sides & BF_BOTTOM) ? SaturateInteger(r.Bottom - d) : r.Bottom};
}

}  // namespace

BOOL DrawEdge(HDC dc, TRect* rect, UINT edge, UINT flags) {
  RunFaultHook("DrawEdge");
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || rect == nullptr) return FALSE;
  UINT sides = flags & BF_RECT;
  bool outer = (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) != 0;
  bool inner = (edge & (BDR_RAISEDINNER | BDR_SUNKENINNER)) != 0;
  TRect ring = *rect;
  SurfacePainter painter(*context);
  if (outer) {
    DrawRing(painter, ring, sides, OuterColors(edge, flags));
    ring = Shrink(ring, sides, 1);
  }
  if (inner) {
    DrawRing(painter, ring, sides, InnerColors(edge, flags));
    ring = Shrink(ring, sides, 1);
  }
  if (flags & BF_MIDDLE) painter.Fill(ring, SystemColor(COLOR_BTNFACE));
  painter.Finish();
  if (flags & BF_ADJUST) *rect = ring;
  return TRUE;
}

}  // namespace vcl
