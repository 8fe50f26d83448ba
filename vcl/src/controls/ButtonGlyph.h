// The glyph and caption of the bitmap and speed buttons: laid out by layout, margin and spacing,
// the glyph drawn with its transparent colour left out. Not installed.
#pragma once

#include "vcl/Buttons.h"

namespace vcl::detail {

// Fills the runs of equal colour in each row of a `width` x `height` image at (x, y) with the
// colours `color(col, row)` gives; clNone leaves a pixel as it was.
template <class PixelColor>
void PaintPixelRuns(TCanvas* canvas, Integer x, Integer y, Integer width, Integer height, PixelColor color) {
  TBrush* brush = canvas->GetBrush();
  brush->SetStyle(bsSolid);
  for (Integer row = 0; row < height; ++row) {
    Integer col = 0;
    while (col < width) {
      const TColor c = color(col, row);
      Integer end = col + 1;
      while (end < width && color(end, row) == c) ++end;
      if (c != clNone) {
        brush->SetColor(c);
        canvas->FillRect(Rect(x + col, y + row, x + end, y + row + 1));
      }
      col = end;
    }
  }
}

// Engraved, the disabled look of a picture: its dark pixels (of those `pixel(col, row)` does not
// give as clNone) in highlight one pixel down and right, then in shadow.
template <class PixelColor>
void PaintEngraved(TCanvas* canvas, Integer x, Integer y, Integer width, Integer height, PixelColor pixel) {
  auto dark = [&](Integer col, Integer row, TColor ink) -> TColor {
    const TColor c = pixel(col, row);
    if (c == clNone) return clNone;
    const Integer luminance = (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100;
    return luminance < 192 ? ink : clNone;
  };
  const TColor highlight = ColorToRGB(clBtnHighlight), shadow = ColorToRGB(clBtnShadow);
  PaintPixelRuns(canvas, x + 1, y + 1, width, height,
                 [&](Integer c, Integer r) { return dark(c, r, highlight); });
  PaintPixelRuns(canvas, x, y, width, height, [&](Integer c, Integer r) { return dark(c, r, shadow); });
}

// The images of a glyph with NumGlyphs > 1, side by side in the bitmap.
enum TGlyphImage { giUp, giDisabled, giDown, giExclusive };

struct GlyphCaption {
  TBitmap* glyph = nullptr;  // null or empty: caption only
  TGlyphPlacement placement;
  String caption;
  TGlyphImage image = giUp;
  bool enabled = true;
};

// The glyph a bit button of `kind` shows while its own Glyph is empty; nullptr for bkCustom.
TBitmap* KindGlyph(TBitBtnKind kind);

// Draws glyph and caption inside `client` with the canvas's font; returns the caption's rectangle
// (for a focus frame).
TRect DrawGlyphCaption(TCanvas* canvas, const TRect& client, const GlyphCaption& what);

// Draws image `index` of `glyph` (NumGlyphs images side by side) at (x, y), leaving out the pixels
// of the colour at the image's bottom-left corner. Disabled without an image of its own: the
// glyph's dark pixels engraved in highlight and shadow.
void DrawGlyph(TCanvas* canvas, TBitmap* glyph, Integer numGlyphs, TGlyphImage image, bool enabled, Integer x,
               Integer y);

}  // namespace vcl::detail
