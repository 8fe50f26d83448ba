// Clipped fills and composites on a DC's surface, and the damage report.
#include "win32/GdiPainter.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "win32/GdiGeometry.h"
#include "win32/Internal.h"

namespace vcl::win32 {

pixman_color_t PixmanColor(COLORREF c) {
  auto channel = [](unsigned v) { return static_cast<std::uint16_t>((v & 0xFF) * 257); };
  return pixman_color_t{channel(c), channel(c >> 8), channel(c >> 16), 0xFFFF};
}

SurfacePainter::SurfacePainter(DeviceContext& dc)
    : FDc(dc),
      FCanDraw(dc.Image() != nullptr &&
               pixman_region32_not_empty(const_cast<pixman_region32_t*>(dc.EffectiveClip()))) {}

SurfacePainter::~SurfacePainter() = default;

void SurfacePainter::ClipSurfaceRegion(pixman_region32_t* region, const pixman_region32_t* extraClip) {
  pixman_region32_intersect(region, region, const_cast<pixman_region32_t*>(FDc.EffectiveClip()));
  if (extraClip != nullptr && pixman_region32_not_empty(region)) {
    pixman_region32_t extra;
    pixman_region32_init(&extra);
    pixman_region32_copy(&extra, const_cast<pixman_region32_t*>(extraClip));
    TranslateRegion(&extra, FDc.origin.X, FDc.origin.Y);
    pixman_region32_intersect(region, region, &extra);
    pixman_region32_fini(&extra);
  }
}

pixman_box32_t SurfacePainter::ToSurface(const pixman_box32_t& b) const {
  return pixman_box32_t{
      ClampCoord(std::int64_t{b.x1} + FDc.origin.X), ClampCoord(std::int64_t{b.y1} + FDc.origin.Y),
      ClampCoord(std::int64_t{b.x2} + FDc.origin.X), ClampCoord(std::int64_t{b.y2} + FDc.origin.Y)};
}

void SurfacePainter::Touch(const pixman_box32_t& b) {
  if (!FTouched) {
    FDamage = b;
    FTouched = true;
    return;
  }
  FDamage = pixman_box32_t{std::min(FDamage.x1, b.x1), std::min(FDamage.y1, b.y1), std::max(FDamage.x2, b.x2),
                           std::max(FDamage.y2, b.y2)};
}

namespace {

pixman_box32_t IntersectBoxes(const pixman_box32_t& a, const pixman_box32_t& b) {
  return pixman_box32_t{std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2),
                        std::min(a.y2, b.y2)};
}

// Formats whose pixels a row copy moves unchanged between two images of that format.
bool RowCopyFormat(pixman_format_code_t f) { return f == PIXMAN_x8r8g8b8 || f == PIXMAN_a8r8g8b8; }

// Copies a box of 32-bit pixels: from (sx, sy) of `src` to `dstBox` of `dst`. pixman's blit
// (its SIMD row loop, without a composite's set-up) where it has one, else a row of memcpy.
void CopyRows(pixman_image_t* src, int sx, int sy, pixman_image_t* dst, const pixman_box32_t& dstBox) {
  const int srcStride = pixman_image_get_stride(src) / 4, dstStride = pixman_image_get_stride(dst) / 4;
  const int width = dstBox.x2 - dstBox.x1, height = dstBox.y2 - dstBox.y1;
  if (pixman_blt(pixman_image_get_data(src), pixman_image_get_data(dst), srcStride, dstStride, 32, 32, sx, sy,
                 dstBox.x1, dstBox.y1, width, height)) {
    return;
  }
  const std::uint32_t* from = pixman_image_get_data(src) + std::ptrdiff_t{sy} * srcStride + sx;
  std::uint32_t* to = pixman_image_get_data(dst) + std::ptrdiff_t{dstBox.y1} * dstStride + dstBox.x1;
  const auto bytes = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y, from += srcStride, to += dstStride) std::memcpy(to, from, bytes);
}

}  // namespace

void SurfacePainter::Fill(const pixman_box32_t* deviceBoxes, int count, COLORREF color,
                          const pixman_region32_t* extraClip) {
  if (!FCanDraw || count <= 0) return;
  pixman_color_t pc = PixmanColor(color);
  if (extraClip == nullptr) {
    // Each box cut by each clip rectangle: the clip's rectangles do not overlap, and boxes that
    // overlap each other are filled twice with one colour, which leaves the same pixels.
    int clipCount = 0;
    const pixman_box32_t* clip =
        pixman_region32_rectangles(const_cast<pixman_region32_t*>(FDc.EffectiveClip()), &clipCount);
    pixman_box32_t cut[16];
    int n = 0;
    for (int i = 0; i < count; ++i) {
      if (BoxEmpty(deviceBoxes[i])) continue;
      const pixman_box32_t box = ToSurface(deviceBoxes[i]);
      for (int k = 0; k < clipCount; ++k) {
        const pixman_box32_t piece = IntersectBoxes(box, clip[k]);
        if (BoxEmpty(piece)) continue;
        if (n == 16) {
          pixman_image_fill_boxes(PIXMAN_OP_SRC, FDc.Image(), &pc, n, cut);
          n = 0;
        }
        cut[n++] = piece;
        Touch(piece);
      }
    }
    if (n > 0) pixman_image_fill_boxes(PIXMAN_OP_SRC, FDc.Image(), &pc, n, cut);
    return;
  }
  std::vector<pixman_box32_t> moved;
  moved.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    if (!BoxEmpty(deviceBoxes[i])) moved.push_back(ToSurface(deviceBoxes[i]));
  }
  if (moved.empty()) return;
  pixman_region32_t area;
  pixman_region32_init_rects(&area, moved.data(), static_cast<int>(moved.size()));
  ClipSurfaceRegion(&area, extraClip);
  int n = 0;
  pixman_box32_t* rects = pixman_region32_rectangles(&area, &n);
  if (n > 0) {
    pixman_image_fill_boxes(PIXMAN_OP_SRC, FDc.Image(), &pc, n, rects);
    Touch(*pixman_region32_extents(&area));
  }
  pixman_region32_fini(&area);
}

void SurfacePainter::Fill(const TRect& deviceRect, COLORREF color, const pixman_region32_t* extraClip) {
  const pixman_box32_t box = ToBox(deviceRect);
  Fill(&box, 1, color, extraClip);
}

void SurfacePainter::Composite(pixman_op_t op, pixman_image_t* src, TPoint srcAt, pixman_image_t* mask,
                               TPoint maskAt, const pixman_box32_t& deviceBox,
                               const pixman_region32_t* extraClip) {
  if (!FCanDraw || BoxEmpty(deviceBox)) return;
  // A plain copy between two images of one 32-bit format is a row copy; anything else, or a
  // copy within one image (whose rows may overlap), is pixman's.
  const bool rows = op == PIXMAN_OP_SRC && mask == nullptr && src != FDc.Image() &&
                    pixman_image_get_format(src) == pixman_image_get_format(FDc.Image()) &&
                    RowCopyFormat(pixman_image_get_format(src));
  // Surface position of the box's top-left corner, which srcAt and maskAt refer to.
  const std::int64_t x0 = std::int64_t{deviceBox.x1} + FDc.origin.X;
  const std::int64_t y0 = std::int64_t{deviceBox.y1} + FDc.origin.Y;
  auto piece = [&](const pixman_box32_t& r) {
    auto sx = ClampCoord(srcAt.X + (r.x1 - x0)), sy = ClampCoord(srcAt.Y + (r.y1 - y0));
    if (rows && sx >= 0 && sy >= 0 && sx + (r.x2 - r.x1) <= pixman_image_get_width(src) &&
        sy + (r.y2 - r.y1) <= pixman_image_get_height(src)) {
      CopyRows(src, sx, sy, FDc.Image(), r);
      return;
    }
    auto mx = ClampCoord(maskAt.X + (r.x1 - x0)), my = ClampCoord(maskAt.Y + (r.y1 - y0));
    pixman_image_composite32(op, src, mask, FDc.Image(), sx, sy, mx, my, r.x1, r.y1, r.x2 - r.x1,
                             r.y2 - r.y1);
  };
  const pixman_box32_t box = ToSurface(deviceBox);
  if (extraClip == nullptr) {
    // The box cut by each of the clip's rectangles, which do not overlap: no region work.
    int clipCount = 0;
    const pixman_box32_t* clip =
        pixman_region32_rectangles(const_cast<pixman_region32_t*>(FDc.EffectiveClip()), &clipCount);
    for (int k = 0; k < clipCount; ++k) {
      const pixman_box32_t r = IntersectBoxes(box, clip[k]);
      if (BoxEmpty(r)) continue;
      piece(r);
      Touch(r);
    }
    return;
  }
  pixman_region32_t area;
  InitRegionFromBox(&area, box);
  ClipSurfaceRegion(&area, extraClip);
  int n = 0;
  pixman_box32_t* rects = pixman_region32_rectangles(&area, &n);
  for (int i = 0; i < n; ++i) piece(rects[i]);
  if (n > 0) Touch(*pixman_region32_extents(&area));
  pixman_region32_fini(&area);
}

void SurfacePainter::Finish() {
  if (FTouched && FDc.target == DeviceContext::Target::kWindow && FDc.topLevel != nullptr) {
    FTouched = false;
    SurfaceDamaged(FDc.topLevel, ToRect(FDamage));
  }
}

}  // namespace vcl::win32
