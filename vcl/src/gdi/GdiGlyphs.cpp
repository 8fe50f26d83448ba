// Glyph lookup, advances and coverage rendering through the FreeType caches.
#include <algorithm>
#include <numeric>
#include <string>

#include "gdi/CacheAdmission.h"
#include "gdi/GdiFont.h"
#include "gdi/GdiFreetype.h"
#include "gdi/GdiGlyphsCache.h"
#include "gdi/GdiShapeTable.h"
#include "gdi/GdiTextShape.h"

namespace vcl::win32 {
namespace {

// Guessed widths for a font without a face: digits and letters alike.
Integer FallbackAdvance(Font& font) { return font.metrics.aveCharWidth; }

}  // namespace

// The int64 start value sets the type of the running sum, so a long run of wide advances is not
// added up in Integer.
std::int64_t ShapedText::Width() const {
  return std::accumulate(advances.begin(), advances.end(), std::int64_t{0});
}

// The four arrays grow together, so index i names the same glyph in each of them; PushFrom and
// RenderCoverage index them on that basis.
void ShapedText::Push(std::uint32_t glyph, Integer advance, FaceFile* face, TPoint offset) {
  glyphs.push_back(glyph);
  advances.push_back(advance);
  faces.push_back(face);
  offsets.push_back(offset);
}

void ShapedText::Reserve(std::size_t glyphCount) {
  glyphs.reserve(glyphCount);
  advances.reserve(glyphCount);
  faces.reserve(glyphCount);
  offsets.reserve(glyphCount);
}

void ShapedText::PushFrom(const ShapedText& from, std::size_t i, Integer advance) {
  Push(from.glyphs[i], advance, from.faces[i], from.offsets[i]);
}

// Shrinks only: without the min, a larger count would make resize append zeroed glyphs.
void ShapedText::Truncate(std::size_t glyphCount) {
  glyphCount = std::min(glyphCount, glyphs.size());
  glyphs.resize(glyphCount);
  advances.resize(glyphCount);
  faces.resize(glyphCount);
  offsets.resize(glyphCount);
}

// Goes through Shape, so the width comes from the same lookup, fallback face and cache as drawn
// text.
Integer CharAdvance(Font& font, char32_t ch) {
  ShapedText one = Shape(font, std::u32string_view(&ch, 1));
  return static_cast<Integer>(one.Width());
}

// Appends to `out` without clearing it: one glyph per character, in text order.
void AppendClassic(Font& font, std::u32string_view text, ShapedText& out) {
  Resolve(font);
  FreeTypeCaches* caches = Caches();
  for (char32_t ch : text) {
    // Without a face the text still takes space: five characters at an average width of 6 measure
    // 30 and draw nothing.
    if (font.face == nullptr || caches == nullptr) {
      out.Push(kNoGlyph, FallbackAdvance(font));
      continue;
    }
    FTC_Node node = nullptr;
    const CharGlyph found = FindCharGlyph(*caches, font, ch, &node);
    out.Push(found.index, found.glyph.advance, found.face);
    // Index, advance and face are already copied into `out`, so FreeType's copy can go at once;
    // found.glyph.buffer must not be read after this.
    if (node != nullptr) FTC_Node_Unref(node, caches->manager);
  }
}

namespace {

// Resolve has to come first, because font.face stays null until then and the test below would
// choose the classic path.
ShapedText ShapeNow(Font& font, std::u32string_view text) {
  Resolve(font);
  if (font.face != nullptr && Caches() != nullptr && NeedsShaping(text)) return ShapeComplex(font, text);
  ShapedText out;
  out.Reserve(text.size());
  AppendClassic(font, text, out);
  return out;
}

// Short texts shaped again and again (captions, labels) are kept per font serial and text, as
// CacheAdmission lets them in: as many as the captions of a few thousand groups, within a
// budget of bytes.
constexpr std::size_t kLongestTextKept = 64;
constexpr std::size_t kMostTextsKept = 8192;
// Texts averaging 7 characters or more reach this limit first: 7 characters count as 256 + 7 * 40
// = 536 bytes, so about 7,800 of them fill 4 MiB, before the 8192 entries are reached.
constexpr std::size_t kMostBytesKept = std::size_t{4} << 20;

// An entry's heap, roughly: its slot and entry, the shared record, and per character the
// key's and the shaping's arrays.
std::size_t BytesOf(std::u32string_view text) { return 256 + text.size() * 40; }

// The serial is mixed in so that one text in two fonts gets different hashes; the multiplication
// spreads serials that differ in a few low bits before the XOR.
std::uint64_t HashShape(std::uint64_t serial, std::u32string_view text) {
  return std::hash<std::u32string_view>()(text) ^
         (std::hash<std::uint64_t>()(serial) * 0x9E3779B97F4A7C15ull);
}

// `bytes` is the sum of BytesOf over the entries in `kept`, so the two must be cleared together.
struct ShapeCache {
  ShapeTable kept;
  CacheAdmission admission{kMostTextsKept};
  std::size_t bytes = 0;
};

ShapeCache& Shapes() {
  static ShapeCache cache;
  return cache;
}

// The kept shaping of a text, or null.
const SharedShape* FindKept(Font& font, std::u32string_view text) {
  // OfferKept applies the same limit, so a longer text is neither hashed nor searched for.
  if (text.size() > kLongestTextKept) return nullptr;
  ShapeCache& cache = Shapes();
  return cache.kept.Find(font.serial, text, HashShape(font.serial, text));
}

// Keeps a fresh shaping of a text if the admission lets it in.
void OfferKept(Font& font, std::u32string_view text, const SharedShape& shaped) {
  if (text.size() > kLongestTextKept) return;
  ShapeCache& cache = Shapes();
  // Judged before the new entry is added, so the total can pass the byte limit by one entry.
  const bool full = cache.kept.Size() >= kMostTextsKept || cache.bytes >= kMostBytesKept;
  const std::uint64_t hash = HashShape(font.serial, text);
  if (cache.admission.Admit(hash, full, [&] {
        cache.kept.Clear();
        cache.bytes = 0;
      })) {
    if (cache.kept.Add(font.serial, text, hash, shaped)) cache.bytes += BytesOf(text);
  }
}

}  // namespace

// Returns a shared pointer of its own, so the shaping outlives a later Clear of the cache.
SharedShape ShapeShared(Font& font, std::u32string_view text) {
  if (const SharedShape* kept = FindKept(font, text)) return *kept;
  auto shaped = std::make_shared<const ShapedText>(ShapeNow(font, text));
  OfferKept(font, text, shaped);
  return shaped;
}

// Copies the arrays on a hit as well as on a miss, so the caller's changes never reach the kept
// shaping.
ShapedText Shape(Font& font, std::u32string_view text) {
  if (const SharedShape* kept = FindKept(font, text)) return **kept;
  return *ShapeShared(font, text);
}

// Works in two passes: the first looks up the glyphs and grows a bounding box, the second merges
// their bitmaps into a mask of that box cut to `window`. Underlines and strike-out come last, over
// the glyphs.
CoverageMask RenderCoverage(Font& font, const ShapedText& text, const std::vector<TextSpan>& underlines,
                            const TRect& window) {
  const FontMetrics& m = Resolve(font);
  FreeTypeCaches* caches = Caches();
  CoverageMask mask;

  // `glyph.buffer` may point into FreeType's copy, which `node` keeps alive until the second pass
  // has read it. Each non-null node is released exactly once.
  struct Placed {
    GlyphView glyph;
    FTC_Node node;
    std::int64_t x, y;  // text-space position of the bitmap's top-left pixel
  };
  std::vector<Placed> placed;
  placed.reserve(text.glyphs.size());
  // Starting from the whole cell leaves room for underline and strike-out even when no glyph has a
  // bitmap.
  std::int64_t width = text.Width();
  // Everything the run may cover: the cell, and each glyph's bitmap where it pokes out.
  std::int64_t x1 = 0, y1 = 0, x2 = width, y2 = m.height;
  std::int64_t pen = 0;
  for (std::size_t i = 0; i < text.glyphs.size(); ++i) {
    std::int64_t at = pen;
    // Moved on before any `continue`, so a glyph that is skipped still takes its space.
    pen += text.advances[i];
    if (text.glyphs[i] == kNoGlyph || font.face == nullptr || caches == nullptr) continue;
    const TPoint offset = text.offsets.empty() ? TPoint{} : text.offsets[i];
    at += offset.X;
    // Glyphs far outside the window cannot reach it: skip their lookup.
    if (at + 2 * std::int64_t{m.maxCharWidth} + m.height < window.Left ||
        at - 2 * std::int64_t{m.maxCharWidth} - m.height > window.Right) {
      // With maxCharWidth 20, height 16 and window.Left 100, a glyph at 43 is skipped (43 + 40 +
      // 16 = 99) and one at 44 is looked up.
      continue;
    }
    FTC_Node node = nullptr;
    const GlyphView glyph =
        FindGlyph(*caches, font, text.faces.empty() ? nullptr : text.faces[i], text.glyphs[i], &node);
    if (!glyph.found || !glyph.bitmap) {
      // This glyph never enters `placed`, so the second pass would not release its node.
      if (node != nullptr) FTC_Node_Unref(node, caches->manager);
      continue;
    }
    // `top` counts up from the baseline while y runs down: with ascent 12, top 9 and no offset the
    // bitmap starts at row 3.
    Placed p{glyph, node, at + glyph.left, std::int64_t{m.ascent} - glyph.top + offset.Y};
    x1 = std::min(x1, p.x);
    y1 = std::min(y1, p.y);
    x2 = std::max<std::int64_t>(x2, p.x + glyph.width);
    y2 = std::max<std::int64_t>(y2, p.y + glyph.rows);
    placed.push_back(p);
  }
  // Cut in 64 bits before narrowing: a non-empty result lies within the window, so its left and
  // top fit an Integer.
  x1 = std::max<std::int64_t>(x1, window.Left);
  y1 = std::max<std::int64_t>(y1, window.Top);
  x2 = std::min<std::int64_t>(x2, window.Right);
  y2 = std::min<std::int64_t>(y2, window.Bottom);
  if (x2 > x1 && y2 > y1) {
    mask.left = static_cast<Integer>(x1);
    mask.top = static_cast<Integer>(y1);
    mask.width = static_cast<Integer>(x2 - x1);
    mask.height = static_cast<Integer>(y2 - y1);
    // Rounded up to a multiple of 4: a width of 13 gives a stride of 16, four storage words per
    // row.
    mask.stride = (mask.width + 3) & ~3;
    mask.storage.assign(std::size_t(mask.stride / 4) * std::size_t(mask.height), 0);
  }

  // Runs even when the mask is empty, because the nodes still have to be released.
  for (const Placed& p : placed) {
    const GlyphView& g = p.glyph;
    const bool mono = g.pixelMode == FT_PIXEL_MODE_MONO;
    if (mask.width > 0 && (mono || g.pixelMode == FT_PIXEL_MODE_GRAY)) {
      // The bitmap's rows and columns that land inside the mask.
      const std::int64_t row0 = std::max<std::int64_t>(0, std::int64_t{mask.top} - p.y);
      const std::int64_t row1 = std::min<std::int64_t>(g.rows, std::int64_t{mask.top} + mask.height - p.y);
      // A bitmap 8 wide at x = -2 on a mask with left 0 and width 5 gives col0 = 2 and col1 = 7:
      // columns 2 to 6 land on pixels 0 to 4.
      const std::int64_t col0 = std::max<std::int64_t>(0, std::int64_t{mask.left} - p.x);
      const std::int64_t col1 = std::min<std::int64_t>(g.width, std::int64_t{mask.left} + mask.width - p.x);
      for (std::int64_t row = row0; row < row1; ++row) {
        const unsigned char* src = g.buffer + std::int64_t{g.pitch} * row;
        // Mask pixel of the row's first column that lands inside.
        std::uint8_t* dst = mask.Row(static_cast<Integer>(p.y + row - mask.top)) + (p.x + col0 - mask.left);
        if (mono) {
          for (std::int64_t col = col0; col < col1; ++col) {
            // One bit per pixel, leftmost in the high bit: column 10 is bit 5 of byte 1.
            const std::uint8_t value = (src[col >> 3] >> (7 - (col & 7))) & 1 ? 255 : 0;
            // The maximum keeps ink where bitmaps overlap; plain assignment would let a later
            // glyph's blank margin erase its neighbour.
            dst[col - col0] = std::max(dst[col - col0], value);
          }
        } else {
          const unsigned char* from = src + col0;
          for (std::int64_t i = 0; i < col1 - col0; ++i) dst[i] = std::max<std::uint8_t>(dst[i], from[i]);
        }
      }
    }
    if (p.node != nullptr) FTC_Node_Unref(p.node, caches->manager);
  }

  // Draws one pixel row at full coverage, given in text space and cut to the mask; a row outside
  // it is dropped.
  auto line = [&](Integer row, std::int64_t from, std::int64_t to) {
    std::int64_t y = std::int64_t{row} - mask.top;
    if (mask.width == 0 || y < 0 || y >= mask.height) return;
    std::int64_t a = std::max<std::int64_t>(from - mask.left, 0),
                 b = std::min<std::int64_t>(to - mask.left, mask.width);
    if (b > a) std::fill(mask.Row(static_cast<Integer>(y)) + a, mask.Row(static_cast<Integer>(y)) + b, 255);
  };
  if (font.logFont.lfUnderline) line(m.underlineRow, 0, width);
  if (font.logFont.lfStrikeOut) line(m.strikeRow, 0, width);
  // Shares the row of the font's own underline, so a span over an underlined font changes nothing
  // there.
  for (const TextSpan& span : underlines) line(m.underlineRow, span.from, span.to);
  return mask;
}

}  // namespace vcl::win32
