// BitBlt between any two DCs, the same surface included.
#include <algorithm>

#include "gdi/GdiDc.h"
#include "gdi/GdiGeometry.h"
#include "gdi/GdiPainter.h"

namespace vcl {

using namespace win32;

BOOL BitBlt(HDC dst, Integer x, Integer y, Integer width, Integer height, HDC src, Integer srcX, Integer srcY,
            DWORD rop) {
  RunFaultHook("BitBlt");
  RecordCall(TGdiCall{
      TGdiCall::kBitBlt, dst,
      TRect{x, y, SaturateInteger(std::int64_t{x} + width), SaturateInteger(std::int64_t{y} + height)}, src,
      TPoint{srcX, srcY}});
  DeviceContext* target = FindDC(dst);
  if (target == nullptr) return FALSE;
  bool fill = rop == BLACKNESS || rop == WHITENESS;
  if (!fill && rop != SRCCOPY) return FALSE;
  DeviceContext* source = fill ? nullptr : FindDC(src);
  if (!fill && source == nullptr) return FALSE;
  if (width <= 0 || height <= 0) return TRUE;
  SurfacePainter painter(*target);
  if (fill) {
    painter.Fill(
        TRect{x, y, SaturateInteger(std::int64_t{x} + width), SaturateInteger(std::int64_t{y} + height)},
        rop == BLACKNESS ? RGB(0, 0, 0) : RGB(255, 255, 255));
    painter.Finish();
    return TRUE;
  }
  pixman_image_t* from = source->Image();
  if (from == nullptr || !painter.CanDraw()) return TRUE;
  const SurfaceFacts& pixels = source->Facts();

  // The source area in source-surface coordinates, cut to the source surface.
  std::int64_t sx1 = std::int64_t{srcX} + source->origin.X, sy1 = std::int64_t{srcY} + source->origin.Y;
  std::int64_t cx1 = std::max<std::int64_t>(sx1, 0), cy1 = std::max<std::int64_t>(sy1, 0);
  std::int64_t cx2 = std::min<std::int64_t>(sx1 + width, pixels.width);
  std::int64_t cy2 = std::min<std::int64_t>(sy1 + height, pixels.height);
  if (cx2 <= cx1 || cy2 <= cy1) return TRUE;
  auto w = static_cast<int>(cx2 - cx1), h = static_cast<int>(cy2 - cy1);
  // Where the cut source lands, in target device coordinates.
  std::int64_t dx1 = std::int64_t{x} + (cx1 - sx1), dy1 = std::int64_t{y} + (cy1 - sy1);
  pixman_box32_t box{ClampCoord(dx1), ClampCoord(dy1), ClampCoord(dx1 + w), ClampCoord(dy1 + h)};

  TPoint srcAt{static_cast<Integer>(cx1), static_cast<Integer>(cy1)};
  // Between two surfaces of one 32-bit format the pixels move as rows; other formats, or a copy
  // within one surface (whose rows may overlap), take pixman's composite.
  if (from != target->Image() && pixels.format == target->Facts().format && RowCopyFormat(pixels.format)) {
    painter.CopyPixels(pixels, srcAt, box);
    painter.Finish();
    return TRUE;
  }
  pixman_image_t* copy = nullptr;
  if (from == target->Image()) {
    // Same pixels on both sides: overlapping areas must read the picture as it was.
    copy = pixman_image_create_bits(pixman_image_get_format(from), w, h, nullptr, 0);
    if (copy == nullptr) return FALSE;
    pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, copy, srcAt.X, srcAt.Y, 0, 0, 0, 0, w, h);
    from = copy;
    srcAt = TPoint{0, 0};
  }
  painter.Composite(PIXMAN_OP_SRC, from, srcAt, nullptr, TPoint{}, box);
  painter.Finish();
  if (copy != nullptr) pixman_image_unref(copy);
  return TRUE;
}

}  // namespace vcl
