// Glyph lookup, advances and coverage rendering through the FreeType caches.
#include <algorithm>
#include <numeric>

#include "win32/gdi_font.h"
#include "win32/gdi_freetype.h"
#include "win32/gdi_text_shape.h"

namespace vcl::win32 {
namespace {

// Turns text into glyph indices with pixel advances, and such a run into an 8-bit coverage mask.
// Shape resolves the font and picks either complex shaping or AppendClassic, which maps one
// character to one glyph and tries a fallback face for missing ones. The result is a ShapedText,
// whose parallel arrays RenderCoverage walks with a running pen to place the cached bitmaps. A
// glyph image belongs to the FreeType cache and may be used only while its node is referenced, so
// each successful lookup is paired with an unref after the last use.
FT_UInt GlyphIndex(FreeTypeCaches& caches, FaceFile* face, char32_t ch) {
  return FTC_CMapCache_Lookup(caches.cmaps, face, -1, static_cast<FT_UInt32>(ch));
}

// The cached rendered glyph of `face` (nullptr: the font's own) at the font's size; `node`
// keeps it alive until FTC_Node_Unref.
FT_Glyph LookupGlyph(FreeTypeCaches& caches, Font& font, FaceFile* face, FT_UInt glyph, FTC_Node* node) {
  FTC_ScalerRec scaler = ScalerOf(font);
  // Only the face is swapped; a fallback glyph is rendered at the size of the requested font.
  if (face != nullptr) scaler.face_id = face;
  FT_Glyph image = nullptr;
  if (FTC_ImageCache_LookupScaler(caches.images, &scaler, kGlyphLoadFlags, glyph, &image, node) != 0) {
    *node = nullptr;
    return nullptr;
  }
  return image;
}

// The advance is 16.16 fixed point, and adding half before the shift rounds to the nearest pixel:
// 7.5 is 0x78000, plus 0x8000 gives 0x80000, which is 8. A failed lookup counts as width 0.
Integer AdvanceOf(FT_Glyph glyph) {
  return glyph != nullptr ? static_cast<Integer>((glyph->advance.x + 0x8000) >> 16) : 0;
}

// Guessed widths for a font without a face: digits and letters alike.
Integer FallbackAdvance(Font& font) { return font.metrics.aveCharWidth; }

}  // namespace

// Summed in 64 bits, so a long run cannot overflow the 32-bit advances' type.
std::int64_t ShapedText::Width() const {
  return std::accumulate(advances.begin(), advances.end(), std::int64_t{0});
}

// Appends to the four arrays together; index i must mean the same glyph in each of them.
void ShapedText::Push(std::uint32_t glyph, Integer advance, FaceFile* face, TPoint offset) {
  glyphs.push_back(glyph);
  advances.push_back(advance);
  faces.push_back(face);
  offsets.push_back(offset);
}

void ShapedText::PushFrom(const ShapedText& from, std::size_t i, Integer advance) {
  Push(from.glyphs[i], advance, from.faces[i], from.offsets[i]);
}

// Can shorten the run but not lengthen it: a count above the current size is reduced to that size.
void ShapedText::Truncate(std::size_t glyphCount) {
  glyphCount = std::min(glyphCount, glyphs.size());
  glyphs.resize(glyphCount);
  advances.resize(glyphCount);
  faces.resize(glyphCount);
  offsets.resize(glyphCount);
}

Integer CharAdvance(Font& font, char32_t ch) {
  ShapedText one = Shape(font, std::u32string_view(&ch, 1));
  return static_cast<Integer>(one.Width());
}

void AppendClassic(Font& font, std::u32string_view text, ShapedText& out) {
  Resolve(font);
  FreeTypeCaches* caches = Caches();
  for (char32_t ch : text) {
    if (font.face == nullptr || caches == nullptr) {
      // Without a face the characters still take up room, so the text can be measured;
      // RenderCoverage skips kNoGlyph.
      out.Push(kNoGlyph, FallbackAdvance(font));
      continue;
    }
    FaceFile* face = nullptr;
    FT_UInt index = GlyphIndex(*caches, font.face, ch);
    // Index 0 is the font's missing-glyph image. It is kept if no fallback face is found; `face`
    // then stays null, which stands for the font's own face.
    if (index == 0) {
      if (FaceFile* fallback = FallbackFace(font, ch)) {
        face = fallback;
        index = GlyphIndex(*caches, fallback, ch);
      }
    }
    FTC_Node node = nullptr;
    FT_Glyph glyph = LookupGlyph(*caches, font, face, index, &node);
    out.Push(index, AdvanceOf(glyph), face);
    // Released after AdvanceOf has read the glyph, since the cache may discard an unreferenced
    // image.
    if (node != nullptr) FTC_Node_Unref(node, caches->manager);
  }
}

ShapedText Shape(Font& font, std::u32string_view text) {
  Resolve(font);
  if (font.face != nullptr && Caches() != nullptr && NeedsShaping(text)) return ShapeComplex(font, text);
  ShapedText out;
  out.glyphs.reserve(text.size());
  out.advances.reserve(text.size());
  AppendClassic(font, text, out);
  return out;
}

// Works in two passes: the first places the glyphs and grows the bounds, the second copies their
// pixels into a mask of that size cut to `window`. Coordinates are in text space, with x 0 at the
// start of the run and y 0 at the top of the cell.
CoverageMask RenderCoverage(Font& font, const ShapedText& text, const std::vector<TextSpan>& underlines,
                            const TRect& window) {
  const FontMetrics& m = Resolve(font);
  FreeTypeCaches* caches = Caches();
  CoverageMask mask;

  struct Placed {
    FT_BitmapGlyph glyph;
    FTC_Node node;
    std::int64_t x, y;  // text-space position of the bitmap's top-left pixel
  };
  std::vector<Placed> placed;
  std::int64_t width = text.Width();
  // Everything the run may cover: the cell, and each glyph's bitmap where it pokes out.
  std::int64_t x1 = 0, y1 = 0, x2 = width, y2 = m.height;
  std::int64_t pen = 0;
  for (std::size_t i = 0; i < text.glyphs.size(); ++i) {
    std::int64_t at = pen;
    // Moved on before the skips below, so a glyph that is not drawn still leaves its gap.
    pen += text.advances[i];
    if (text.glyphs[i] == kNoGlyph || font.face == nullptr || caches == nullptr) continue;
    const TPoint offset = text.offsets.empty() ? TPoint{} : text.offsets[i];
    // Shifts this glyph alone; the pen, and with it the glyphs that follow, is unaffected.
    at += offset.X;
    // Glyphs far outside the window cannot reach it: skip their lookup.
    if (at + 2 * std::int64_t{m.maxCharWidth} + m.height < window.Left ||
        at - 2 * std::int64_t{m.maxCharWidth} - m.height > window.Right) {
      continue;
    }
    FTC_Node node = nullptr;
    FT_Glyph glyph =
        LookupGlyph(*caches, font, text.faces.empty() ? nullptr : text.faces[i], text.glyphs[i], &node);
    if (glyph == nullptr || glyph->format != FT_GLYPH_FORMAT_BITMAP) {
      // Glyphs that are not kept give their node back here; the others hold it until the copying
      // pass is done.
      if (node != nullptr) FTC_Node_Unref(node, caches->manager);
      continue;
    }
    auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
    // `top` counts upward from the baseline while y grows downward: with ascent 12 and top 9 the
    // bitmap starts at row 3.
    Placed p{bitmap, node, at + bitmap->left, std::int64_t{m.ascent} - bitmap->top + offset.Y};
    x1 = std::min(x1, p.x);
    y1 = std::min(y1, p.y);
    x2 = std::max<std::int64_t>(x2, p.x + bitmap->bitmap.width);
    y2 = std::max<std::int64_t>(y2, p.y + bitmap->bitmap.rows);
    placed.push_back(p);
  }
  x1 = std::max<std::int64_t>(x1, window.Left);
  y1 = std::max<std::int64_t>(y1, window.Top);
  x2 = std::min<std::int64_t>(x2, window.Right);
  y2 = std::min<std::int64_t>(y2, window.Bottom);
  if (x2 > x1 && y2 > y1) {
    mask.left = static_cast<Integer>(x1);
    mask.top = static_cast<Integer>(y1);
    mask.width = static_cast<Integer>(x2 - x1);
    mask.height = static_cast<Integer>(y2 - y1);
    // Rows are padded to a multiple of 4 bytes, so width 13 gives stride 16, or 4 storage elements
    // a row.
    mask.stride = (mask.width + 3) & ~3;
    mask.storage.assign(std::size_t(mask.stride / 4) * std::size_t(mask.height), 0);
  }

  // Runs even when the mask is empty, because the nodes must still be released.
  for (const Placed& p : placed) {
    const FT_Bitmap& bm = p.glyph->bitmap;
    bool mono = bm.pixel_mode == FT_PIXEL_MODE_MONO;
    if (mask.width > 0 && (mono || bm.pixel_mode == FT_PIXEL_MODE_GRAY)) {
      for (unsigned row = 0; row < bm.rows; ++row) {
        std::int64_t y = p.y + row - mask.top;
        if (y < 0 || y >= mask.height) continue;
        // Widened to a signed type because a pitch can be negative, and multiplying it by the
        // unsigned row would wrap.
        const unsigned char* src = bm.buffer + std::int64_t{bm.pitch} * row;
        std::uint8_t* dst = mask.Row(static_cast<Integer>(y));
        for (unsigned col = 0; col < bm.width; ++col) {
          std::int64_t x = p.x + col - mask.left;
          if (x < 0 || x >= mask.width) continue;
          // Mono bitmaps hold 8 pixels a byte, leftmost in the high bit: column 10 is bit 5 of
          // byte 1. Set bits become full coverage.
          std::uint8_t value = mono ? ((src[col >> 3] >> (7 - (col & 7))) & 1 ? 255 : 0) : src[col];
          // Taking the larger value keeps the box of one glyph from erasing a neighbour it
          // overlaps.
          dst[x] = std::max(dst[x], value);
        }
      }
    }
    if (p.node != nullptr) FTC_Node_Unref(p.node, caches->manager);
  }

  // Fills one pixel row from `from` up to but not including `to`, cut to the mask; a row outside
  // the mask is dropped.
  auto line = [&](Integer row, std::int64_t from, std::int64_t to) {
    std::int64_t y = std::int64_t{row} - mask.top;
    if (mask.width == 0 || y < 0 || y >= mask.height) return;
    std::int64_t a = std::max<std::int64_t>(from - mask.left, 0),
                 b = std::min<std::int64_t>(to - mask.left, mask.width);
    if (b > a) std::fill(mask.Row(static_cast<Integer>(y)) + a, mask.Row(static_cast<Integer>(y)) + b, 255);
  };
  if (font.logFont.lfUnderline) line(m.underlineRow, 0, width);
  if (font.logFont.lfStrikeOut) line(m.strikeRow, 0, width);
  // Underlines parts of the run whether or not the font itself is underlined.
  for (const TextSpan& span : underlines) line(m.underlineRow, span.from, span.to);
  return mask;
}

}  // namespace vcl::win32
