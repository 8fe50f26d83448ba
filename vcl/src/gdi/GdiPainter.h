// Drawing on a DC's surface: device coordinates in, clipped to the DC's effective clip, done
// with pixman, and the touched part reported to the window manager once at the end.
#pragma once

#include <pixman.h>

#include <vector>

#include "gdi/GdiDc.h"
#include "gdi/GdiGeometry.h"

namespace vcl::win32 {

pixman_color_t PixmanColor(COLORREF color);
// x8r8g8b8 pixel value of a COLORREF (0x00BBGGRR).
inline std::uint32_t PixelOf(COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }
inline COLORREF ColorOfPixel(std::uint32_t p) {
  return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

// What a coverage mask did to the pixels under it, kept with the mask: drawing the same mask in
// the same ink over the same pixels again is then a copy. Two outcomes are kept, as text is
// often drawn over the plain face and then once more over itself. Filled by CoverWithColor.
struct InkedBlock {
  struct Outcome {
    std::uint32_t ink = 0;
    std::vector<std::uint32_t> before, after;  // the mask's size, row by row; empty: none yet
  };
  Outcome outcomes[2];
  int next = 0;  // the outcome the next new one replaces
};

// Formats whose pixels a row copy moves unchanged between two surfaces of that format.
inline bool RowCopyFormat(pixman_format_code_t f) { return f == PIXMAN_x8r8g8b8 || f == PIXMAN_a8r8g8b8; }

class SurfacePainter {
 public:
  explicit SurfacePainter(DeviceContext& dc);
  ~SurfacePainter();
  SurfacePainter(const SurfacePainter&) = delete;
  SurfacePainter& operator=(const SurfacePainter&) = delete;

  // False when nothing can be drawn: no surface or an empty clip.
  bool CanDraw() const { return FCanDraw; }
  DeviceContext& Context() { return FDc; }

  // Fills boxes (device coordinates; any order, overlaps allowed) with a solid colour.
  // `extraClip` (device coordinates) narrows the DC's clip for this call.
  void Fill(const pixman_box32_t* deviceBoxes, int count, COLORREF color,
            const pixman_region32_t* extraClip = nullptr);
  void Fill(const std::vector<pixman_box32_t>& deviceBoxes, COLORREF color,
            const pixman_region32_t* extraClip = nullptr) {
    Fill(deviceBoxes.data(), static_cast<int>(deviceBoxes.size()), color, extraClip);
  }
  void Fill(const TRect& deviceRect, COLORREF color, const pixman_region32_t* extraClip = nullptr);
  // Composites `src` (through `mask` when not null) onto the device box. srcAt and maskAt are
  // the src and mask coordinates under the box's top-left corner. `extraClip` (device
  // coordinates) narrows the DC's clip for this call.
  void Composite(pixman_op_t op, pixman_image_t* src, TPoint srcAt, pixman_image_t* mask, TPoint maskAt,
                 const pixman_box32_t& deviceBox, const pixman_region32_t* extraClip = nullptr);
  // Copies the pixels of another surface of this one's format (one RowCopyFormat takes) onto
  // the device box; srcAt is the source pixel under the box's top-left corner. Parts whose source
  // would lie outside `src` are left alone.
  void CopyPixels(const SurfaceFacts& src, TPoint srcAt, const pixman_box32_t& deviceBox);
  // Lays an opaque colour over the device box through an 8-bit coverage mask whose first pixel
  // lies under the box's top-left corner (`maskStride` bytes per row, a multiple of 4): the
  // OVER composite of a solid colour through the mask, pixel for pixel as pixman draws it.
  // With `inked`, pixels that a kept outcome started from take its result; an unclipped draw
  // keeps its own outcome.
  void CoverWithColor(COLORREF color, const std::uint8_t* mask, int maskStride,
                      const pixman_box32_t& deviceBox, const pixman_region32_t* extraClip = nullptr,
                      InkedBlock* inked = nullptr);
  // Reports the touched part of a window surface. Call once, after the drawing.
  void Finish();

 private:
  // Narrows a surface-coordinate region to what may be drawn.
  void ClipSurfaceRegion(pixman_region32_t* region, const pixman_region32_t* extraClip);
  pixman_box32_t ToSurface(const pixman_box32_t& b) const {
    return pixman_box32_t{
        ClampCoord(std::int64_t{b.x1} + FDc.origin.X), ClampCoord(std::int64_t{b.y1} + FDc.origin.Y),
        ClampCoord(std::int64_t{b.x2} + FDc.origin.X), ClampCoord(std::int64_t{b.y2} + FDc.origin.Y)};
  }
  // Calls piece(r) for each part r (surface coordinates) of the surface box that may be drawn,
  // and marks it touched.
  template <class Piece>
  void ForEachPiece(const pixman_box32_t& surfaceBox, const pixman_region32_t* extraClip, Piece&& piece);
  void Touch(const pixman_box32_t& surfaceBox);

  DeviceContext& FDc;
  bool FCanDraw;
  // Read while the DC is at hand: after a large copy its record may no longer be in the cache.
  HWND FReportTo;
  bool FTouched = false;
  pixman_box32_t FDamage{};
};

}  // namespace vcl::win32
