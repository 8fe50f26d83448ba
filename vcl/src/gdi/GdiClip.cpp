// The user clip of a DC: selection, offset, narrowing and its bounding box.
#include "gdi/GdiDc.h"
#include "gdi/GdiGeometry.h"

namespace vcl {

using namespace win32;

namespace {

// The user clip to narrow: the DC's own one, or (when it has none) everything it may draw on,
// in device coordinates.
void StartingClip(DeviceContext& dc, pixman_region32_t* out) {
  if (dc.hasUserClip) {
    pixman_region32_copy(out, &dc.userClip);
  } else {
    pixman_region32_copy(out, &dc.base);
    TranslateRegion(out, -std::int64_t{dc.origin.X}, -std::int64_t{dc.origin.Y});
  }
}

Integer NarrowClip(HDC dc, const TRect& rect, bool exclude) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return ERROR;
  pixman_region32_t clip, box;
  pixman_region32_init(&clip);
  StartingClip(*context, &clip);
  InitRegionFromBox(&box, ToBox(rect));
  if (exclude) {
    pixman_region32_subtract(&clip, &clip, &box);
  } else {
    pixman_region32_intersect(&clip, &clip, &box);
  }
  Integer kind = SetUserClip(*context, &clip);
  pixman_region32_fini(&box);
  pixman_region32_fini(&clip);
  return kind;
}

}  // namespace

Integer SelectClipRgn(HDC dc, HRGN rgn) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return ERROR;
  if (rgn == nullptr) return SetUserClip(*context, nullptr);
  Region* region = Find<Region>(rgn);
  if (region == nullptr) return ERROR;
  return SetUserClip(*context, &region->data);
}

// Without a user clip there is nothing to move; the clip stays what it is.
Integer OffsetClipRgn(HDC dc, Integer dx, Integer dy) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return ERROR;
  if (context->hasUserClip) {
    TranslateRegion(&context->userClip, dx, dy);
    context->ClipChanged();
  }
  return RegionKind(context->EffectiveClip());
}

Integer GetClipBox(HDC dc, TRect* rect) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || rect == nullptr) return ERROR;
  const pixman_region32_t* clip = context->EffectiveClip();
  Integer kind = RegionKind(clip);
  if (kind == NULLREGION) {
    *rect = TRect{};
  } else {
    const pixman_box32_t* e = pixman_region32_extents(const_cast<pixman_region32_t*>(clip));
    std::int64_t ox = context->origin.X, oy = context->origin.Y;
    *rect = TRect{SaturateInteger(e->x1 - ox), SaturateInteger(e->y1 - oy), SaturateInteger(e->x2 - ox),
                  SaturateInteger(e->y2 - oy)};
  }
  return kind;
}

Integer IntersectClipRect(HDC dc, Integer left, Integer top, Integer right, Integer bottom) {
  return NarrowClip(dc, TRect{left, top, right, bottom}, false);
}

Integer ExcludeClipRect(HDC dc, Integer left, Integer top, Integer right, Integer bottom) {
  return NarrowClip(dc, TRect{left, top, right, bottom}, true);
}

}  // namespace vcl
