// TextOutA, text metrics and extents.
#include "gdi/GdiText.h"

#include <algorithm>

#include "gdi/GdiCoverageCache.h"
#include "gdi/GdiDc.h"
#include "gdi/GdiGeometry.h"
#include "text/TextEncoding.h"

namespace vcl::win32 {
namespace {

// Maps text space to the device. Unturned: (tx, ty) -> (at.x + tx, at.y + ty). Turned 90
// degrees clockwise: text pixel (tx, ty) -> device pixel (at.x - 1 - ty, at.y + tx).
struct TextPlacement {
  TPoint at;
  bool turned;

  // Device box of a text-space box.
  pixman_box32_t ToDevice(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) const {
    if (!turned)
      return pixman_box32_t{ClampCoord(at.X + x1), ClampCoord(at.Y + y1), ClampCoord(at.X + x2),
                            ClampCoord(at.Y + y2)};
    return pixman_box32_t{ClampCoord(at.X - y2), ClampCoord(at.Y + x1), ClampCoord(at.X - y1),
                          ClampCoord(at.Y + x2)};
  }
  // Text-space window that covers a device box.
  TRect ToText(const pixman_box32_t& d) const {
    if (!turned) {
      return TRect{SaturateInteger(d.x1 - std::int64_t{at.X}), SaturateInteger(d.y1 - std::int64_t{at.Y}),
                   SaturateInteger(d.x2 - std::int64_t{at.X}), SaturateInteger(d.y2 - std::int64_t{at.Y})};
    }
    return TRect{SaturateInteger(d.y1 - std::int64_t{at.Y}), SaturateInteger(at.X - std::int64_t{d.x2}),
                 SaturateInteger(d.y2 - std::int64_t{at.Y}), SaturateInteger(at.X - std::int64_t{d.x1})};
  }
};

// The drawable area's bounding box, in device coordinates.
pixman_box32_t DrawableBox(DeviceContext& dc, const pixman_region32_t* extraClip) {
  pixman_box32_t box = dc.ClipExtentsInDevice();
  if (extraClip != nullptr) {
    const pixman_box32_t* x = pixman_region32_extents(const_cast<pixman_region32_t*>(extraClip));
    box = IntersectBoxes(box, *x);
  }
  return box;
}

// A turned copy of a text-space mask: text row r becomes device column (height - 1 - r).
CoverageMask TurnMask(CoverageMask& m) {
  CoverageMask t;
  t.width = m.height;
  t.height = m.width;
  t.stride = (t.width + 3) & ~3;
  t.storage.assign(std::size_t(t.stride / 4) * std::size_t(t.height), 0);
  for (Integer y = 0; y < m.height; ++y) {
    const std::uint8_t* src = m.Row(y);
    for (Integer x = 0; x < m.width; ++x) t.Row(x)[m.height - 1 - y] = src[x];
  }
  return t;
}

}  // namespace

void DrawShapedText(SurfacePainter& painter, Font& font, const ShapedText& text, TPoint at,
                    const std::vector<TextSpan>& underlines, const pixman_region32_t* extraClip) {
  if (!painter.CanDraw()) return;
  DeviceContext& dc = painter.Context();
  const FontMetrics& m = Resolve(font);
  TextPlacement place{at, font.Turned()};
  if (dc.bkMode == OPAQUE) {
    const pixman_box32_t cell = place.ToDevice(0, 0, text.Width(), m.height);
    painter.Fill(&cell, 1, dc.bkColor, extraClip);
  }
  pixman_box32_t drawable = DrawableBox(dc, extraClip);
  if (BoxEmpty(drawable)) return;
  // Unturned runs of modest size whose whole cell height can be seen come from the kept masks:
  // the whole run, which the clip cuts to the same pixels as a mask rendered for the drawable
  // window. A run cut to a few rows (a thin header) is cheaper to render for those rows.
  const TRect window = place.ToText(drawable);
  if (!place.turned && window.Top <= 0 && window.Bottom >= m.height) {
    if (KeptRun* kept = KeptCoverage(font, text, underlines)) {
      const CoverageMask& mask = kept->mask;
      if (mask.width == 0) return;
      const pixman_box32_t box = place.ToDevice(mask.left, mask.top, std::int64_t{mask.left} + mask.width,
                                                std::int64_t{mask.top} + mask.height);
      painter.CoverWithColor(dc.textColor, reinterpret_cast<const std::uint8_t*>(mask.storage.data()),
                             mask.stride, box, extraClip, &kept->inked);
      return;
    }
  }
  CoverageMask mask = RenderCoverage(font, text, underlines, window);
  if (mask.width == 0) return;
  pixman_box32_t box = place.ToDevice(mask.left, mask.top, std::int64_t{mask.left} + mask.width,
                                      std::int64_t{mask.top} + mask.height);
  CoverageMask turned;
  CoverageMask& shown = place.turned ? (turned = TurnMask(mask)) : mask;
  painter.CoverWithColor(dc.textColor, reinterpret_cast<const std::uint8_t*>(shown.storage.data()),
                         shown.stride, box, extraClip);
}

}  // namespace vcl::win32

namespace vcl {

using namespace win32;

namespace {

BOOL MeasureText(HDC dc, const char* text, Integer length, TSize* size) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || size == nullptr || length < 0 || (text == nullptr && length > 0)) return FALSE;
  Font& font = SelectedFont(*context);
  const SharedShape shaped = ShapeShared(font, text::DecodeText(text, static_cast<std::size_t>(length)));
  // Measured along the baseline, whichever way the font is turned.
  *size = TSize{SaturateInteger(shaped->Width()), Resolve(font).height};
  return TRUE;
}

}  // namespace

// Only TA_LEFT | TA_TOP placement exists: the point is the text cell's top-left corner.
BOOL TextOutA(HDC dc, Integer x, Integer y, const char* text, Integer length) {
  RunFaultHook("TextOutA");
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || length < 0 || (text == nullptr && length > 0)) return FALSE;
  Font& font = SelectedFont(*context);
  const SharedShape shaped = ShapeShared(font, text::DecodeText(text, static_cast<std::size_t>(length)));
  SurfacePainter painter(*context);
  DrawShapedText(painter, font, *shaped, TPoint{x, y}, {}, nullptr);
  painter.Finish();
  return TRUE;
}

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* tm) {
  RunFaultHook("GetTextMetricsA");
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || tm == nullptr) return FALSE;
  Font& font = SelectedFont(*context);
  const FontMetrics& m = Resolve(font);
  const LOGFONTA& lf = font.logFont;
  TEXTMETRICA out;
  out.tmHeight = m.height;
  out.tmAscent = m.ascent;
  out.tmDescent = m.descent;
  out.tmInternalLeading = m.internalLeading;
  out.tmExternalLeading = m.externalLeading;
  out.tmAveCharWidth = m.aveCharWidth;
  out.tmMaxCharWidth = m.maxCharWidth;
  out.tmWeight = lf.lfWeight == 0 ? FW_NORMAL : lf.lfWeight;
  out.tmItalic = lf.lfItalic ? 1 : 0;
  out.tmUnderlined = lf.lfUnderline ? 1 : 0;
  out.tmStruckOut = lf.lfStrikeOut ? 1 : 0;
  // Classic flags: variable pitch (sic: the bit is named "fixed pitch"), vector, TrueType.
  out.tmPitchAndFamily = 0x01 | 0x02 | 0x04;
  out.tmCharSet = lf.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : lf.lfCharSet;
  *tm = out;
  return TRUE;
}

BOOL GetTextExtentPointA(HDC dc, const char* text, Integer length, TSize* size) {
  RunFaultHook("GetTextExtentPointA");
  return MeasureText(dc, text, length, size);
}

BOOL GetTextExtentPoint32A(HDC dc, const char* text, Integer length, TSize* size) {
  RunFaultHook("GetTextExtentPoint32A");
  return MeasureText(dc, text, length, size);
}

}  // namespace vcl
