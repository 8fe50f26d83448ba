// Fonts: LOGFONTA descriptions resolved through fontconfig to a font file, measured and drawn
// with FreeType and its cache subsystem.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gdi/GdiObjects.h"

namespace vcl::win32 {

// A font file and face index that fontconfig chose. Its address is the FreeType cache's face
// id, so records live as long as the process.
struct FaceFile {
  std::string path;
  int index = 0;
};

struct SizedFace;  // its glyphs at one size (GdiGlyphsCache.cpp)

struct FontMetrics {
  Integer ascent = 0, descent = 0, height = 0;
  Integer aveCharWidth = 0, maxCharWidth = 0;
  Integer internalLeading = 0, externalLeading = 0;
  Integer underlineRow = 0, strikeRow = 0;  // rows of the text cell, 0 = its top
};

struct Font final : GdiObject {
  static constexpr ObjectKind kKind = ObjectKind::kFont;
  explicit Font(const LOGFONTA& lf);

  // Escapement 2700: the baseline runs down the screen. Other escapements draw unturned.
  bool Turned() const;

  LOGFONTA logFont;
  // Unique over the process: names this font's text in caches that may outlive it.
  const std::uint64_t serial;
  // Filled on first use by Resolve().
  bool resolved = false;
  FaceFile* face = nullptr;  // nullptr when no font file was found: text then draws nothing
  unsigned ppem = 0;         // FreeType pixel size (the em)
  FontMetrics metrics;
  SizedFace* glyphCache = nullptr;  // the face's glyphs at ppem, found on first use
};

// The alias rules file fontconfig loads at start-up; empty when there is none.
std::string FontRulesPath();

// Finds the face and pixel size of a font and computes its metrics, once.
const FontMetrics& Resolve(Font& font);

// Glyphs in visual order (left to right) with integer advances. Text without right-to-left or
// joining scripts keeps one glyph per character with the face's own hinted advance and no
// kerning, the classic output; other text is ordered by FriBidi and shaped by HarfBuzz. A
// character the font lacks is drawn from a fallback face that fontconfig finds.
constexpr std::uint32_t kNoGlyph = 0xFFFFFFFF;  // takes space but draws nothing (expanded tab)
struct ShapedText {
  std::vector<std::uint32_t> glyphs;
  std::vector<Integer> advances;
  std::vector<FaceFile*> faces;  // per glyph; nullptr: the font's own face
  std::vector<TPoint> offsets;   // per glyph: from its pen position, x right and y down
  // True when glyph i is character i of the text. Otherwise, per character in logical order:
  // its share of the advance (a cluster's whole advance goes to its first character) and the
  // text-space x of the left edge of its cluster.
  bool simple = true;
  std::vector<Integer> charAdvances;
  std::vector<std::int64_t> charLefts;

  std::int64_t Width() const;
  Integer AdvanceOfChar(std::size_t i) const { return simple ? advances[i] : charAdvances[i]; }
  void Reserve(std::size_t glyphCount);
  void Push(std::uint32_t glyph, Integer advance, FaceFile* face = nullptr, TPoint offset = {});
  void PushFrom(const ShapedText& from, std::size_t i, Integer advance);  // glyph i of `from`
  void Truncate(std::size_t glyphCount);
};

// A shaped text as the cache of shaped texts may hold it: shared, so copy it to change it.
using SharedShape = std::shared_ptr<const ShapedText>;
SharedShape ShapeShared(Font& font, std::u32string_view text);
// A shaped text of one's own, to change.
ShapedText Shape(Font& font, std::u32string_view text);
Integer CharAdvance(Font& font, char32_t ch);

// A face that has `ch` when the font's own face lacks it, else nullptr (remembered per face
// and character).
FaceFile* FallbackFace(Font& font, char32_t ch);

// Anti-aliased coverage in text space: x along the baseline, y down the cell, the cell's
// top-left corner at (0, 0) and the baseline at y = ascent.
struct CoverageMask {
  Integer left = 0, top = 0;  // text-space position of the mask's first pixel
  Integer width = 0, height = 0;
  Integer stride = 0;  // bytes per row, a multiple of 4 as pixman needs
  std::vector<std::uint32_t> storage;
  std::uint8_t* Row(Integer y) {
    return reinterpret_cast<std::uint8_t*>(storage.data()) + std::size_t(y) * stride;
  }
};

struct TextSpan {
  std::int64_t from = 0, to = 0;  // text-space x range
};

// Renders `text` into a mask covering at most `window` (text space), with the font's own
// underline and strike-out and extra underlined spans (prefix characters).
CoverageMask RenderCoverage(Font& font, const ShapedText& text, const std::vector<TextSpan>& underlines,
                            const TRect& window);

// The default font for controls: "MS Sans Serif", -11 (created once, never deleted).
HFONT DefaultGuiFont();

}  // namespace vcl::win32
