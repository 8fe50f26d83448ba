// Clipped fills and composites on a DC's surface, and the damage report.
#include "win32/gdi_painter.h"

#include <algorithm>

#include "win32/Internal.h"
#include "win32/gdi_geometry.h"

namespace vcl::win32 {

// Unpacks a COLORREF, which holds red in its lowest byte, then green, then blue. The result has
// full alpha.
pixman_color_t PixmanColor(COLORREF c) {
  // Multiplying by 257 repeats the byte in both halves of the 16-bit channel: 0x80 becomes 0x8080
  // and 0xFF becomes 0xFFFF. A plain shift by 8 would leave white at 0xFF00.
  auto channel = [](unsigned v) { return static_cast<std::uint16_t>((v & 0xFF) * 257); };
  return pixman_color_t{channel(c), channel(c >> 8), channel(c >> 16), 0xFFFF};
}

// Whether drawing is possible is decided once, here; Fill and Composite return early when there
// was no image or the clip was empty.
SurfacePainter::SurfacePainter(DeviceContext& dc)
    : dc_(dc),
      canDraw_(dc.Image() != nullptr &&
               pixman_region32_not_empty(const_cast<pixman_region32_t*>(dc.EffectiveClip()))) {}

SurfacePainter::~SurfacePainter() = default;

// Narrows region in place. It must already be in surface coordinates, while extraClip is in device
// coordinates and may be null.
void SurfacePainter::ClipSurfaceRegion(pixman_region32_t* region, const pixman_region32_t* extraClip) {
  pixman_region32_intersect(region, region, const_cast<pixman_region32_t*>(dc_.EffectiveClip()));
  if (extraClip != nullptr && pixman_region32_not_empty(region)) {
    pixman_region32_t extra;
    pixman_region32_init(&extra);
    // Translating works in place, so the caller's region is copied first.
    pixman_region32_copy(&extra, const_cast<pixman_region32_t*>(extraClip));
    TranslateRegion(&extra, dc_.origin.X, dc_.origin.Y);
    pixman_region32_intersect(region, region, &extra);
    pixman_region32_fini(&extra);
  }
}

// Adds in 64 bits and then clamps, so a box near the 32-bit limit can't wrap around to the other
// side.
pixman_box32_t SurfacePainter::ToSurface(const pixman_box32_t& b) const {
  return pixman_box32_t{
      ClampCoord(std::int64_t{b.x1} + dc_.origin.X), ClampCoord(std::int64_t{b.y1} + dc_.origin.Y),
      ClampCoord(std::int64_t{b.x2} + dc_.origin.X), ClampCoord(std::int64_t{b.y2} + dc_.origin.Y)};
}

// Damage is one bounding box, so it can include undrawn pixels: x ranges 0..10 and 90..100 give
// 0..100. The first box replaces damage_ instead of merging with a stale value.
void SurfacePainter::Touch(const pixman_box32_t& b) {
  if (!touched_) {
    damage_ = b;
    touched_ = true;
    return;
  }
  damage_ = pixman_box32_t{std::min(damage_.x1, b.x1), std::min(damage_.y1, b.y1), std::max(damage_.x2, b.x2),
                           std::max(damage_.y2, b.y2)};
}

void SurfacePainter::Fill(const std::vector<pixman_box32_t>& deviceBoxes, COLORREF color,
                          const pixman_region32_t* extraClip) {
  if (!canDraw_ || deviceBoxes.empty()) return;
  std::vector<pixman_box32_t> moved;
  moved.reserve(deviceBoxes.size());
  for (const pixman_box32_t& b : deviceBoxes) {
    if (!BoxEmpty(b)) moved.push_back(ToSurface(b));
  }
  if (moved.empty()) return;
  pixman_region32_t area;
  pixman_region32_init_rects(&area, moved.data(), static_cast<int>(moved.size()));
  ClipSurfaceRegion(&area, extraClip);
  int n = 0;
  // The rectangles belong to area, so it is released only after the fill.
  pixman_box32_t* rects = pixman_region32_rectangles(&area, &n);
  if (n > 0) {
    pixman_color_t pc = PixmanColor(color);
    pixman_image_fill_boxes(PIXMAN_OP_SRC, dc_.Image(), &pc, n, rects);
    // The extents are taken after clipping, so pixels outside the clip don't widen the damage.
    Touch(*pixman_region32_extents(&area));
  }
  pixman_region32_fini(&area);
}

void SurfacePainter::Fill(const TRect& deviceRect, COLORREF color, const pixman_region32_t* extraClip) {
  Fill(std::vector<pixman_box32_t>{ToBox(deviceRect)}, color, extraClip);
}

void SurfacePainter::Composite(pixman_op_t op, pixman_image_t* src, TPoint srcAt, pixman_image_t* mask,
                               TPoint maskAt, const pixman_box32_t& deviceBox,
                               const pixman_region32_t* extraClip) {
  if (!canDraw_ || BoxEmpty(deviceBox)) return;
  pixman_region32_t area;
  InitRegionFromBox(&area, ToSurface(deviceBox));
  ClipSurfaceRegion(&area, extraClip);
  // Surface position of the box's top-left corner, which srcAt and maskAt refer to.
  std::int64_t x0 = std::int64_t{deviceBox.x1} + dc_.origin.X;
  std::int64_t y0 = std::int64_t{deviceBox.y1} + dc_.origin.Y;
  int n = 0;
  pixman_box32_t* rects = pixman_region32_rectangles(&area, &n);
  for (int i = 0; i < n; ++i) {
    const pixman_box32_t& r = rects[i];
    // Clipping may cut off the box's left or top, so the source moves by the same amount. With x0
    // = 100, r.x1 = 130 and srcAt.X = 5, reading starts at 35.
    auto sx = ClampCoord(srcAt.X + (r.x1 - x0)), sy = ClampCoord(srcAt.Y + (r.y1 - y0));
    auto mx = ClampCoord(maskAt.X + (r.x1 - x0)), my = ClampCoord(maskAt.Y + (r.y1 - y0));
    pixman_image_composite32(op, src, mask, dc_.Image(), sx, sy, mx, my, r.x1, r.y1, r.x2 - r.x1,
                             r.y2 - r.y1);
  }
  if (n > 0) Touch(*pixman_region32_extents(&area));
  pixman_region32_fini(&area);
}

// Call this after the last drawing, since the destructor reports nothing. Clearing touched_ keeps
// a second call silent and lets later drawing start a new box.
void SurfacePainter::Finish() {
  if (touched_ && dc_.target == DeviceContext::Target::kWindow && dc_.topLevel != nullptr) {
    touched_ = false;
    SurfaceDamaged(dc_.topLevel, ToRect(damage_));
  }
}

}  // namespace vcl::win32
