// Clipped fills and composites on a DC's surface, and the damage report.
#include "gdi/GdiPainter.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "gdi/GdiGeometry.h"
#include "gdi/GdiRows.h"
#include "gdi/GdiWindowDc.h"

namespace vcl::win32 {

// COLORREF keeps red in its low byte, so the shifts pick red, green and blue in turn. Multiplying
// by 257 repeats the byte in both halves of the 16-bit channel, so 0x80 becomes 0x8080 and 0xFF
// becomes 0xFFFF, full intensity. Alpha is opaque whatever the top byte of `c` holds.
pixman_color_t PixmanColor(COLORREF c) {
  auto channel = [](unsigned v) { return static_cast<std::uint16_t>((v & 0xFF) * 257); };
  return pixman_color_t{channel(c), channel(c >> 8), channel(c >> 16), 0xFFFF};
}

// Settles once whether drawing is possible and which window hears of it. The clip is asked for
// only when there is an image. For a target other than a window FReportTo stays null, which makes
// Finish do nothing.
SurfacePainter::SurfacePainter(DeviceContext& dc)
    : FDc(dc),
      FCanDraw(dc.Image() != nullptr && !BoxEmpty(dc.EffectiveClip()->extents)),
      FReportTo(dc.target == DeviceContext::Target::kWindow ? dc.topLevel : nullptr) {}

// The destructor reports nothing: damage not handed over by Finish is lost with the painter.
SurfacePainter::~SurfacePainter() = default;

// The DC's clip is already in surface coordinates and is applied as it is. `extraClip` is in
// device coordinates, so it has to be moved by the DC's origin, a step skipped when nothing is
// left to cut.
void SurfacePainter::ClipSurfaceRegion(pixman_region32_t* region, const pixman_region32_t* extraClip) {
  pixman_region32_intersect(region, region, const_cast<pixman_region32_t*>(FDc.EffectiveClip()));
  if (extraClip != nullptr && pixman_region32_not_empty(region))
    IntersectMovedRegion(region, extraClip, FDc.origin.X, FDc.origin.Y);
}

// Damage is one bounding box, not a region: {0,0,10,10} followed by {20,5,30,8} gives {0,0,30,10}.
// The first box replaces the zero-filled FDamage, since a union with it would stretch the damage
// to the surface's corner.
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

// Fills boxes (surface coordinates, inside the image) with a solid colour. On 32-bit surfaces
// each row is a run of one value (the fourth byte set, as pixman's fill sets it); other
// formats take pixman's fill.
void FillBoxes(DeviceContext& dc, COLORREF color, const pixman_box32_t* boxes, int count) {
  const SurfaceFacts& surface = dc.Facts();
  if (!RowCopyFormat(surface.format)) {
    pixman_color_t pc = PixmanColor(color);
    pixman_image_fill_boxes(PIXMAN_OP_SRC, dc.Image(), &pc, count, boxes);
    return;
  }
  // PixelOf swaps the red and blue bytes, so the COLORREF 0x000000FF is written as 0xFFFF0000.
  const std::uint32_t pixel = 0xFF000000u | PixelOf(color);
  const std::ptrdiff_t stride = surface.stride;
  for (int i = 0; i < count; ++i) {
    // The row writes below go straight to memory with no bounds check of their own, so each box is
    // cut to the surface first.
    const pixman_box32_t b = IntersectBoxes(boxes[i], pixman_box32_t{0, 0, surface.width, surface.height});
    if (BoxEmpty(b)) continue;
    const auto run = static_cast<std::size_t>(b.x2 - b.x1);
    // The stride counts pixels, not bytes, because it is added to a 32-bit pixel pointer.
    std::uint32_t* row = surface.pixels + std::ptrdiff_t{b.y1} * stride + b.x1;
    // Rows that follow each other in memory (the box spans the whole surface) are one run.
    if (static_cast<std::ptrdiff_t>(run) == stride) {
      // With a stride of 800, a full-width box three rows high becomes a single run of 2400
      // pixels.
      FillRun(row, pixel, run * static_cast<std::size_t>(b.y2 - b.y1));
      continue;
    }
    for (int y = b.y1; y < b.y2; ++y, row += stride) FillRun(row, pixel, run);
  }
}

}  // namespace

// Two ways to the same pixels: without `extraClip` the boxes are cut directly against the clip's
// rectangles, and with it a region is built and narrowed by both clips. Damage is recorded for the
// parts that survive the clipping, not for the boxes asked for.
void SurfacePainter::Fill(const pixman_box32_t* deviceBoxes, int count, COLORREF color,
                          const pixman_region32_t* extraClip) {
  if (!FCanDraw || count <= 0) return;
  if (extraClip == nullptr) {
    // Each box cut by each clip rectangle: the clip's rectangles do not overlap, and boxes that
    // overlap each other are filled twice with one colour, which leaves the same pixels.
    int clipCount = 0;
    const pixman_box32_t* clip =
        pixman_region32_rectangles(const_cast<pixman_region32_t*>(FDc.EffectiveClip()), &clipCount);
    // Pieces gather in a fixed buffer that is flushed when full, so this path needs no vector.
    // Three boxes that each meet six clip rectangles make 18 pieces: one batch of 16, then the
    // last two after the loop.
    pixman_box32_t cut[16];
    int n = 0;
    for (int i = 0; i < count; ++i) {
      if (BoxEmpty(deviceBoxes[i])) continue;
      const pixman_box32_t box = ToSurface(deviceBoxes[i]);
      for (int k = 0; k < clipCount; ++k) {
        const pixman_box32_t piece = IntersectBoxes(box, clip[k]);
        if (BoxEmpty(piece)) continue;
        if (n == 16) {
          FillBoxes(FDc, color, cut, n);
          n = 0;
        }
        cut[n++] = piece;
        Touch(piece);
      }
    }
    if (n > 0) FillBoxes(FDc, color, cut, n);
    return;
  }
  std::vector<pixman_box32_t> moved;
  moved.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    if (!BoxEmpty(deviceBoxes[i])) moved.push_back(ToSurface(deviceBoxes[i]));
  }
  // Leaves before `area` is initialised, so there is nothing to release on this path.
  if (moved.empty()) return;
  pixman_region32_t area;
  // Overlapping boxes are merged here, as a region's rectangles do not overlap.
  pixman_region32_init_rects(&area, moved.data(), static_cast<int>(moved.size()));
  ClipSurfaceRegion(&area, extraClip);
  int n = 0;
  pixman_box32_t* rects = pixman_region32_rectangles(&area, &n);
  if (n > 0) {
    FillBoxes(FDc, color, rects, n);
    Touch(*pixman_region32_extents(&area));
  }
  pixman_region32_fini(&area);
}

void SurfacePainter::Fill(const TRect& deviceRect, COLORREF color, const pixman_region32_t* extraClip) {
  const pixman_box32_t box = ToBox(deviceRect);
  Fill(&box, 1, color, extraClip);
}

// Callers check FCanDraw first. Pieces never overlap, which matters for blending: a pixel handed
// out twice would take the ink twice. A part is marked touched even if `piece` decides to leave it
// alone.
template <class Piece>
void SurfacePainter::ForEachPiece(const pixman_box32_t& surfaceBox, const pixman_region32_t* extraClip,
                                  Piece&& piece) {
  pixman_box32_t limit = surfaceBox;
  if (extraClip != nullptr) {
    const int extraCount = pixman_region32_n_rects(const_cast<pixman_region32_t*>(extraClip));
    // An empty extra clip shuts out everything, whereas a null one sets no further limit.
    if (extraCount == 0) return;
    if (extraCount > 1) {
      pixman_region32_t area;
      // Several rectangles need real region work. The region has to outlive the loop, because
      // `rects` points into it.
      InitRegionFromBox(&area, surfaceBox);
      ClipSurfaceRegion(&area, extraClip);
      int n = 0;
      pixman_box32_t* rects = pixman_region32_rectangles(&area, &n);
      for (int i = 0; i < n; ++i) piece(rects[i]);
      if (n > 0) Touch(*pixman_region32_extents(&area));
      pixman_region32_fini(&area);
      return;
    }
    // One rectangle, the usual case (a text's box): it narrows the box, no region work.
    limit =
        IntersectBoxes(limit, ToSurface(*pixman_region32_extents(const_cast<pixman_region32_t*>(extraClip))));
    if (BoxEmpty(limit)) return;
  }
  // The box cut by each of the clip's rectangles, which do not overlap.
  int clipCount = 0;
  const pixman_box32_t* clip =
      pixman_region32_rectangles(const_cast<pixman_region32_t*>(FDc.EffectiveClip()), &clipCount);
  for (int k = 0; k < clipCount; ++k) {
    const pixman_box32_t r = IntersectBoxes(limit, clip[k]);
    if (BoxEmpty(r)) continue;
    piece(r);
    Touch(r);
  }
}

void SurfacePainter::Composite(pixman_op_t op, pixman_image_t* src, TPoint srcAt, pixman_image_t* mask,
                               TPoint maskAt, const pixman_box32_t& deviceBox,
                               const pixman_region32_t* extraClip) {
  if (!FCanDraw || BoxEmpty(deviceBox)) return;
  // Surface position of the box's top-left corner, which srcAt and maskAt refer to.
  const std::int64_t x0 = std::int64_t{deviceBox.x1} + FDc.origin.X;
  // The corner is kept in 64 bits and unclamped, while ToSurface clamps. The distance from the
  // true corner to a piece therefore stays right even when the box reaches past the coordinate
  // limits.
  const std::int64_t y0 = std::int64_t{deviceBox.y1} + FDc.origin.Y;
  ForEachPiece(ToSurface(deviceBox), extraClip, [&](const pixman_box32_t& r) {
    // A piece that starts inside the box must read equally far into the source. With the box's
    // corner at surface x 15 and a piece starting at 20, reading begins at srcAt.X + 5, and
    // likewise in the mask.
    auto sx = ClampCoord(srcAt.X + (r.x1 - x0)), sy = ClampCoord(srcAt.Y + (r.y1 - y0));
    auto mx = ClampCoord(maskAt.X + (r.x1 - x0)), my = ClampCoord(maskAt.Y + (r.y1 - y0));
    pixman_image_composite32(op, src, mask, FDc.Image(), sx, sy, mx, my, r.x1, r.y1, r.x2 - r.x1,
                             r.y2 - r.y1);
  });
}

void SurfacePainter::CopyPixels(const SurfaceFacts& src, TPoint srcAt, const pixman_box32_t& deviceBox) {
  if (!FCanDraw || BoxEmpty(deviceBox)) return;
  const SurfaceFacts& to = FDc.Facts();
  const std::int64_t x0 = std::int64_t{deviceBox.x1} + FDc.origin.X;
  const std::int64_t y0 = std::int64_t{deviceBox.y1} + FDc.origin.Y;
  ForEachPiece(ToSurface(deviceBox), nullptr, [&](const pixman_box32_t& r) {
    const std::int64_t sx = srcAt.X + (r.x1 - x0), sy = srcAt.Y + (r.y1 - y0);
    // A piece is copied whole or not at all: if its source overruns by a single column, the entire
    // piece is skipped.
    if (sx < 0 || sy < 0 || sx + (r.x2 - r.x1) > src.width || sy + (r.y2 - r.y1) > src.height) return;
    CopyRows(src.pixels, src.stride, static_cast<int>(sx), static_cast<int>(sy), to.pixels, to.stride, r);
  });
}

void SurfacePainter::CoverWithColor(COLORREF color, const std::uint8_t* mask, int maskStride,
                                    const pixman_box32_t& deviceBox, const pixman_region32_t* extraClip,
                                    InkedBlock* inked) {
  if (!FCanDraw || BoxEmpty(deviceBox)) return;
  if (!RowCopyFormat(FDc.Facts().format)) {
    // Other surfaces (a monochrome bitmap, say) take pixman's general composite.
    pixman_color_t pc = PixmanColor(color);
    pixman_image_t* ink = pixman_image_create_solid_fill(&pc);
    // The image wraps the caller's mask without copying it, so the mask must stay alive until the
    // composite is done. It serves only as a mask and is not written to.
    pixman_image_t* coverage = pixman_image_create_bits(
        PIXMAN_a8, deviceBox.x2 - deviceBox.x1, deviceBox.y2 - deviceBox.y1,
        reinterpret_cast<std::uint32_t*>(const_cast<std::uint8_t*>(mask)), maskStride);
    if (ink != nullptr && coverage != nullptr)
      Composite(PIXMAN_OP_OVER, ink, TPoint{}, coverage, TPoint{}, deviceBox, extraClip);
    if (coverage != nullptr) pixman_image_unref(coverage);
    if (ink != nullptr) pixman_image_unref(ink);
    return;
  }
  const std::uint32_t ink = 0xFF000000u | PixelOf(color);
  std::uint32_t* pixels = FDc.Facts().pixels;
  const std::ptrdiff_t stride = FDc.Facts().stride;
  const std::int64_t x0 = std::int64_t{deviceBox.x1} + FDc.origin.X;
  const std::int64_t y0 = std::int64_t{deviceBox.y1} + FDc.origin.Y;
  const int boxWidth = deviceBox.x2 - deviceBox.x1, boxHeight = deviceBox.y2 - deviceBox.y1;
  ForEachPiece(ToSurface(deviceBox), extraClip, [&](const pixman_box32_t& r) {
    std::uint32_t* first = pixels + std::ptrdiff_t{r.y1} * stride + r.x1;
    const int width = r.x2 - r.x1, height = r.y2 - r.y1;
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    // The row of a kept block (the whole box) under surface row y of this piece.
    auto blockRow = [&](std::vector<std::uint32_t>& block, int y) {
      // Kept blocks are packed with no padding, so their row length is the box width and not the
      // stride. For a box 10 wide at (100, 50), a piece starting at x 104 finds row 52 at index 2
      // * 10 + 4 = 24.
      return block.data() + (y - y0) * boxWidth + (r.x1 - x0);
    };
    if (inked != nullptr) {
      for (InkedBlock::Outcome& o : inked->outcomes) {
        // Only the ink and the pixels are compared, never the mask or the box size, so an
        // InkedBlock must stay with one mask of one size.
        if (o.before.empty() || o.ink != ink) continue;
        bool same = true;
        // Just the piece's own rows are compared, so a clipped draw can also reuse an outcome kept
        // from a draw of the whole box.
        for (int y = r.y1; y < r.y2 && same; ++y)
          same = std::memcmp(first + (y - r.y1) * stride, blockRow(o.before, y), rowBytes) == 0;
        if (!same) continue;
        for (int y = r.y1; y < r.y2; ++y)
          std::memcpy(first + (y - r.y1) * stride, blockRow(o.after, y), rowBytes);
        return;
      }
    }
    // Only a draw of the whole box knows every pixel an outcome starts from.
    InkedBlock::Outcome* keep = nullptr;
    if (inked != nullptr && width == boxWidth && height == boxHeight) {
      keep = &inked->outcomes[inked->next];
      // Flips between 0 and 1, so the outcome stored longest ago is the one overwritten.
      inked->next = 1 - inked->next;
      keep->ink = ink;
      keep->before.resize(static_cast<std::size_t>(boxWidth) * static_cast<std::size_t>(boxHeight));
      // The pixels must be saved before BlendRow changes them in place; `after` is taken from the
      // same rows once the blending is done.
      for (int y = r.y1; y < r.y2; ++y)
        std::memcpy(blockRow(keep->before, y), first + (y - r.y1) * stride, rowBytes);
    }
    for (int y = r.y1; y < r.y2; ++y) {
      // `maskStride` counts bytes and `stride` counts pixels, so the two row offsets are worked
      // out separately.
      BlendRow(ink, mask + (y - y0) * maskStride + (r.x1 - x0), pixels + std::ptrdiff_t{y} * stride + r.x1,
               width);
    }
    if (keep != nullptr) {
      keep->after.resize(keep->before.size());
      for (int y = r.y1; y < r.y2; ++y)
        std::memcpy(blockRow(keep->after, y), first + (y - r.y1) * stride, rowBytes);
    }
  });
}

// Clearing FTouched first means a second call reports nothing unless more was drawn in between.
// The box handed on is in surface coordinates.
void SurfacePainter::Finish() {
  if (FTouched && FReportTo != nullptr) {
    FTouched = false;
    SurfaceDamaged(FReportTo, ToRect(FDamage));
  }
}

}  // namespace vcl::win32
