// Glyphs on buttons: the image for the state, its transparent colour, the engraved disabled look,
// and the classic placement of glyph and caption.
#include "controls/ButtonGlyph.h"

#include <vector>

#include "controls/ControlsInternal.h"

namespace vcl::detail {

void DrawGlyph(TCanvas* canvas, TBitmap* glyph, Integer numGlyphs, TGlyphImage image, bool enabled, Integer x,
               Integer y) {
  if (glyph == nullptr || glyph->Empty()) return;
  numGlyphs = TGlyphPlacement::NumGlyphsInRange(numGlyphs);
  const Integer width = glyph->GetWidth() / numGlyphs, height = glyph->GetHeight();
  if (width <= 0) return;
  Integer index = image < numGlyphs ? image : giUp;
  if (image == giExclusive && numGlyphs == 3) index = giDown;  // down stands for exclusive
  if (!enabled) index = numGlyphs > 1 ? giDisabled : giUp;
  const Integer left = index * width, stride = glyph->GetWidth();
  const std::vector<TColor> pixels = glyph->GetPixels();  // one read, not one per pixel
  const TColor transparent = pixels[static_cast<size_t>((height - 1) * stride + left)];
  auto pixel = [&](Integer col, Integer row) -> TColor {
    if (glyph->IsTransparentAt(left + col, row)) return clNone;
    const TColor c = pixels[static_cast<size_t>(row * stride + left + col)];
    return c == transparent ? clNone : c;
  };
  if (enabled || numGlyphs > 1) {
    PaintPixelRuns(canvas, x, y, width, height, pixel);
    return;
  }
  PaintEngraved(canvas, x, y, width, height, pixel);
}

void DrawTransparentBitmap(TCanvas* canvas, TBitmap* bitmap, Integer x, Integer y, bool enabled) {
  DrawGlyph(canvas, bitmap, 1, giUp, enabled, x, y);
}

namespace {

// Where glyph and caption start along the axis of the layout: the glyph `margin` in from the
// edge it is laid against (the near one, or else the far one), the caption `spacing` beyond it.
struct AxisPlaces {
  Integer glyph, text;
};

AxisPlaces PlaceAlong(Integer nearEdge, Integer farEdge, Integer glyphExtent, Integer textExtent,
                      bool glyphAtNear, Integer margin, Integer spacing) {
  if (glyphAtNear) {
    const Integer glyph = nearEdge + margin;
    return {glyph, glyph + glyphExtent + spacing};
  }
  const Integer glyph = farEdge - margin - glyphExtent;
  return {glyph, glyph - spacing - textExtent};
}

// The start of `extent` centred in `room` from `start`.
Integer Centred(Integer start, Integer room, Integer extent) { return start + (room - extent) / 2; }

}  // namespace

TRect DrawGlyphCaption(TCanvas* canvas, const TRect& client, const GlyphCaption& what) {
  const bool hasGlyph = what.glyph != nullptr && !what.glyph->Empty();
  const Integer numGlyphs = TGlyphPlacement::NumGlyphsInRange(what.placement.numGlyphs);
  const TSize glyphSize =
      hasGlyph ? TSize{what.glyph->GetWidth() / numGlyphs, what.glyph->GetHeight()} : TSize{0, 0};
  HDC dc = canvas->GetHandle();
  TRect text = Rect(0, 0, 0, 0);
  if (!what.caption.empty())
    DrawTextA(dc, what.caption.c_str(), static_cast<Integer>(what.caption.size()), &text,
              DT_CALCRECT | DT_SINGLELINE);
  const TSize textSize{text.Width(), text.Height()};
  const bool across = what.placement.layout == blGlyphLeft || what.placement.layout == blGlyphRight;
  const Integer room = across ? client.Width() : client.Height();
  const Integer glyphExtent = across ? glyphSize.cx : glyphSize.cy;
  const Integer textExtent = across ? textSize.cx : textSize.cy;
  Integer spacing = what.placement.spacing, margin = what.placement.margin;
  if (!hasGlyph || what.caption.empty()) spacing = 0;
  if (margin == -1) {
    if (spacing == -1) {
      spacing = (room - glyphExtent - textExtent) / 3;
      margin = spacing;
    } else {
      margin = (room - glyphExtent - spacing - textExtent) / 2;
    }
  } else if (spacing == -1) {
    spacing = (room - margin - glyphExtent - textExtent) / 2;
  }
  // The glyph at the margin from its side, the caption after the spacing; the other axis centred.
  TPoint glyphAt, textAt;
  if (across) {
    const AxisPlaces x = PlaceAlong(client.Left, client.Right, glyphExtent, textExtent,
                                    what.placement.layout == blGlyphLeft, margin, spacing);
    glyphAt = Point(x.glyph, Centred(client.Top, client.Height(), glyphSize.cy));
    textAt = Point(x.text, Centred(client.Top, client.Height(), textSize.cy));
  } else {
    const AxisPlaces y = PlaceAlong(client.Top, client.Bottom, glyphExtent, textExtent,
                                    what.placement.layout == blGlyphTop, margin, spacing);
    glyphAt = Point(Centred(client.Left, client.Width(), glyphSize.cx), y.glyph);
    textAt = Point(Centred(client.Left, client.Width(), textSize.cx), y.text);
  }
  if (hasGlyph) DrawGlyph(canvas, what.glyph, numGlyphs, what.image, what.enabled, glyphAt.X, glyphAt.Y);
  TRect caption = Bounds(textAt.X, textAt.Y, textSize.cx, textSize.cy);
  if (what.caption.empty()) return caption;
  DrawStateText(canvas->GetHandle(), what.caption, caption, DT_SINGLELINE, what.enabled,
                canvas->GetFont()->GetColor());
  return caption;
}

}  // namespace vcl::detail
