// Fills, frames, rectangles, lines and single pixels.
#include <algorithm>
#include <vector>

#include "gdi/GdiDc.h"
#include "gdi/GdiGeometry.h"
#include "gdi/GdiPainter.h"
#include "gdi/GdiPen.h"

namespace vcl {

using namespace win32;

namespace {

// The pixels a solid pen of `width` sets from `from` up to, not including, `to` on one row or
// one column: the same squares the general line walk stamps, as one box.
pixman_box32_t StraightSolidLine(TPoint from, TPoint to, Integer width) {
  const std::int64_t x0 = ClampCoord(from.X), y0 = ClampCoord(from.Y), x1 = ClampCoord(to.X),
                     y1 = ClampCoord(to.Y);
  if (x0 == x1 && y0 == y1) return pixman_box32_t{0, 0, 0, 0};
  const std::int64_t grow = width > 1 ? width : 1, before = (grow - 1) / 2;
  // The first and last pixel centres on the line (the end point itself is not drawn).
  std::int64_t lx = x0, hx = x0, ly = y0, hy = y0;
  if (y0 == y1) {
    lx = std::min(x0, x1 + 1);
    hx = std::max(x0, x1 - 1);
  } else {
    ly = std::min(y0, y1 + 1);
    hy = std::max(y0, y1 - 1);
  }
  return pixman_box32_t{ClampCoord(lx - before), ClampCoord(ly - before), ClampCoord(hx - before + grow),
                        ClampCoord(hy - before + grow)};
}

BOOL FillWithRop(DeviceContext& dc, const TRect& rect, DWORD rop) {
  COLORREF color = 0;
  switch (rop) {
    case PATCOPY:
      if (!BrushColor(dc.brush, &color)) return TRUE;  // a null brush paints nothing
      break;
    case BLACKNESS:
      color = RGB(0, 0, 0);
      break;
    case WHITENESS:
      color = RGB(255, 255, 255);
      break;
    default:
      return FALSE;
  }
  SurfacePainter painter(dc);
  painter.Fill(rect, color);
  painter.Finish();
  return TRUE;
}

}  // namespace

Integer FillRect(HDC dc, const TRect* rect, HBRUSH brush) {
  RunFaultHook("FillRect");
  RecordCall(TGdiCall{TGdiCall::kFillRect, dc, rect != nullptr ? *rect : TRect{}, nullptr, TPoint{}});
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || rect == nullptr) return 0;
  COLORREF color = 0;
  if (!BrushColor(brush, &color)) return Find<Brush>(brush) != nullptr ? 1 : 0;
  if (!context->MayReach(ToBox(*rect))) return 1;  // also inverted and empty rectangles
  SurfacePainter painter(*context);
  painter.Fill(*rect, color);
  painter.Finish();
  return 1;
}

Integer FrameRect(HDC dc, const TRect* rect, HBRUSH brush) {
  RunFaultHook("FrameRect");
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || rect == nullptr) return 0;
  COLORREF color = 0;
  if (!BrushColor(brush, &color)) return Find<Brush>(brush) != nullptr ? 1 : 0;
  if (IsRectEmpty(rect)) return 1;
  const TRect& r = *rect;
  SurfacePainter painter(*context);
  painter.Fill({ToBox(TRect{r.Left, r.Top, r.Right, SaturateInteger(std::int64_t{r.Top} + 1)}),
                ToBox(TRect{r.Left, SaturateInteger(std::int64_t{r.Bottom} - 1), r.Right, r.Bottom}),
                ToBox(TRect{r.Left, r.Top, SaturateInteger(std::int64_t{r.Left} + 1), r.Bottom}),
                ToBox(TRect{SaturateInteger(std::int64_t{r.Right} - 1), r.Top, r.Right, r.Bottom})},
               color);
  painter.Finish();
  return 1;
}

// The rectangle is normalised as the classic GDI does. The outline (the pen) lies on the
// outermost pixels, a pen wider than one pixel growing inwards; the brush fills the rest. With
// a null pen the classic fill covers (Left, Top, Right - 1, Bottom - 1), which callers rely on.
BOOL Rectangle(HDC dc, Integer left, Integer top, Integer right, Integer bottom) {
  RunFaultHook("Rectangle");
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return FALSE;
  TRect r{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
  if (IsRectEmpty(&r)) return TRUE;
  Pen& pen = SelectedPen(*context);
  SurfacePainter painter(*context);
  if (!painter.CanDraw()) return TRUE;
  COLORREF brushColor = 0;
  bool fill = BrushColor(context->brush, &brushColor);
  if (pen.style == PS_NULL) {
    if (fill) painter.Fill(TRect{r.Left, r.Top, r.Right - 1, r.Bottom - 1}, brushColor);
  } else {
    Integer w = std::min<Integer>(pen.width, std::max(r.Width(), r.Height()));
    if (fill) {
      std::int64_t lw = w;
      painter.Fill(TRect{SaturateInteger(r.Left + lw), SaturateInteger(r.Top + lw),
                         SaturateInteger(r.Right - lw), SaturateInteger(r.Bottom - lw)},
                   brushColor);
    }
    std::vector<pixman_box32_t> outline;
    if (w > 1 || pen.style == PS_SOLID || pen.style == PS_INSIDEFRAME) {
      std::int64_t lw = w;
      outline = {ToBox(TRect{r.Left, r.Top, r.Right, SaturateInteger(r.Top + lw)}),
                 ToBox(TRect{r.Left, SaturateInteger(r.Bottom - lw), r.Right, r.Bottom}),
                 ToBox(TRect{r.Left, r.Top, SaturateInteger(r.Left + lw), r.Bottom}),
                 ToBox(TRect{SaturateInteger(r.Right - lw), r.Top, r.Right, r.Bottom})};
    } else {
      StyledOutline(r, pen.style, context->ClipExtentsInDevice(), outline);
    }
    painter.Fill(outline, pen.color);
  }
  painter.Finish();
  return TRUE;
}

BOOL PatBlt(HDC dc, Integer x, Integer y, Integer width, Integer height, DWORD rop) {
  RunFaultHook("PatBlt");
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return FALSE;
  // A negative extent reaches back from (x, y), as classic PatBlt does.
  std::int64_t x2 = std::int64_t{x} + width, y2 = std::int64_t{y} + height;
  TRect r{SaturateInteger(std::min<std::int64_t>(x, x2)), SaturateInteger(std::min<std::int64_t>(y, y2)),
          SaturateInteger(std::max<std::int64_t>(x, x2)), SaturateInteger(std::max<std::int64_t>(y, y2))};
  return FillWithRop(*context, r, rop);
}

BOOL MoveToEx(HDC dc, Integer x, Integer y, TPoint* previous) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return FALSE;
  if (previous != nullptr) *previous = context->position;
  context->position = TPoint{x, y};
  return TRUE;
}

// Draws from the current position up to, not including, (x, y), and moves there. Pens wider
// than one pixel are drawn solid, as classic styled pens are.
BOOL LineTo(HDC dc, Integer x, Integer y) {
  RunFaultHook("LineTo");
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return FALSE;
  TPoint from = context->position;
  context->position = TPoint{x, y};
  Pen& pen = SelectedPen(*context);
  SurfacePainter painter(*context);
  if (!painter.CanDraw() || pen.style == PS_NULL) return TRUE;
  const Integer style = pen.width > 1 ? PS_SOLID : pen.style;
  if (style == PS_SOLID && (from.X == x || from.Y == y)) {
    // A solid straight line is one box: the pen's squares along it, end excluded.
    const pixman_box32_t box = StraightSolidLine(from, TPoint{x, y}, pen.width);
    painter.Fill(&box, BoxEmpty(box) ? 0 : 1, pen.color);
    painter.Finish();
    return TRUE;
  }
  std::vector<pixman_box32_t> pixels;
  LinePixels(from, TPoint{x, y}, style, pen.width, context->ClipExtentsInDevice(), pixels);
  painter.Fill(pixels, pen.color);
  painter.Finish();
  return TRUE;
}

COLORREF SetPixel(HDC dc, Integer x, Integer y, COLORREF color) {
  RunFaultHook("SetPixel");
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || context->Image() == nullptr) return CLR_INVALID;
  std::int64_t sx = std::int64_t{x} + context->origin.X, sy = std::int64_t{y} + context->origin.Y;
  if (sx != ClampCoord(sx) || sy != ClampCoord(sy) ||
      !pixman_region32_contains_point(const_cast<pixman_region32_t*>(context->EffectiveClip()),
                                      static_cast<int>(sx), static_cast<int>(sy), nullptr)) {
    return CLR_INVALID;
  }
  SurfacePainter painter(*context);
  painter.Fill(TRect{x, y, SaturateInteger(std::int64_t{x} + 1), SaturateInteger(std::int64_t{y} + 1)},
               color & 0xFFFFFF);
  painter.Finish();
  return color & 0xFFFFFF;
}

COLORREF GetPixel(HDC dc, Integer x, Integer y) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || context->Image() == nullptr) return CLR_INVALID;
  pixman_image_t* image = context->Image();
  if (PIXMAN_FORMAT_BPP(pixman_image_get_format(image)) != 32) return CLR_INVALID;
  std::int64_t sx = std::int64_t{x} + context->origin.X, sy = std::int64_t{y} + context->origin.Y;
  if (sx != ClampCoord(sx) || sy != ClampCoord(sy) ||
      !pixman_region32_contains_point(const_cast<pixman_region32_t*>(context->EffectiveClip()),
                                      static_cast<int>(sx), static_cast<int>(sy), nullptr)) {
    return CLR_INVALID;
  }
  const auto* row = reinterpret_cast<const std::uint8_t*>(pixman_image_get_data(image)) +
                    sy * pixman_image_get_stride(image);
  return ColorOfPixel(reinterpret_cast<const std::uint32_t*>(row)[sx]);
}

}  // namespace vcl
