#include "gdi/GdiTextShape.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <map>
#include <memory>

#include "gdi/GdiFreetype.h"

namespace vcl::win32 {
namespace {

// Scripts whose letters join or reorder (Arabic, Syriac, Thaana, N'Ko, the Indic scripts, Thai,
// Lao, Tibetan, Myanmar, Khmer, Mongolian, the Arabic presentation forms) and every
// right-to-left block.
bool IsComplex(char32_t c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0x0900 && c <= 0x0DFF) || (c >= 0x0E00 && c <= 0x0FFF) ||
         (c >= 0x1000 && c <= 0x109F) || (c >= 0x1780 && c <= 0x18AF) || (c >= 0xFB1D && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFF) || (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF) ||
         c == 0x200F || c == 0x202B || c == 0x202E || c == 0x2067;  // RLM, RLE, RLO, RLI
}

// HarfBuzz fonts, one per face file and pixel size, made once: shaping reads the file's own
// tables and positions in 26.6 pixels.
hb_font_t* HarfBuzzFont(const FaceFile& file, unsigned ppem) {
  static auto* fonts = new std::map<std::pair<const FaceFile*, unsigned>, hb_font_t*>;
  auto& slot = (*fonts)[{&file, ppem}];
  if (slot == nullptr) {
    hb_blob_t* blob = hb_blob_create_from_file(file.path.c_str());
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(file.index));
    hb_blob_destroy(blob);
    slot = hb_font_create(face);
    hb_face_destroy(face);
    const int scale = static_cast<int>(ppem) * 64;
    hb_font_set_scale(slot, scale, scale);
  }
  return slot;
}

Integer Round26(hb_position_t v) { return static_cast<Integer>((std::int64_t{v} + 32) >> 6); }

struct Run {
  std::size_t begin, end;  // characters, logical order
  FriBidiLevel level;
};

// Runs of one embedding level in visual order (rule L2: from the highest level down to the
// lowest odd one, every stretch at that level or above is reversed).
std::vector<Run> VisualRuns(std::u32string_view text) {
  const auto n = static_cast<FriBidiStrIndex>(text.size());
  std::vector<FriBidiChar> chars(text.begin(), text.end());
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiLevel> levels(text.size());
  fribidi_get_bidi_types(chars.data(), n, types.data());
  fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
  FriBidiParType base = FRIBIDI_PAR_LTR;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0)
    std::fill(levels.begin(), levels.end(), 0);
  std::vector<Run> runs;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (runs.empty() || runs.back().level != levels[i]) {
      runs.push_back(Run{i, i + 1, levels[i]});
    } else {
      runs.back().end = i + 1;
    }
  }
  FriBidiLevel highest = 0, lowestOdd = 255;
  for (const Run& r : runs) {
    highest = std::max(highest, r.level);
    if (r.level % 2 == 1) lowestOdd = std::min(lowestOdd, r.level);
  }
  for (int level = highest; level >= lowestOdd && level > 0; --level) {
    for (std::size_t i = 0; i < runs.size();) {
      if (runs[i].level < level) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < runs.size() && runs[j].level >= level) ++j;
      std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                   runs.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
  return runs;
}

// Shapes characters [begin, end) of `text` with one face and appends the glyphs, recording each
// character's advance and cluster edge. `pen` is the run's text-space x.
void AppendShaped(Font& font, FaceFile* face, std::u32string_view text, std::size_t begin, std::size_t end,
                  bool rtl, ShapedText& out) {
  FaceFile& file = face != nullptr ? *face : *font.face;
  hb_buffer_t* buffer = hb_buffer_create();
  // The whole text is the context, so letters join across the run's ends.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                      static_cast<int>(text.size()), static_cast<unsigned>(begin),
                      static_cast<int>(end - begin));
  hb_buffer_set_direction(buffer, rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(HarfBuzzFont(file, font.ppem), buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
  // Whole pixels from the exact pen, so rounding does not add up along the run.
  std::int64_t start = out.Width();
  std::int64_t exact = 0;
  for (unsigned i = 0; i < count; ++i) {
    const std::int64_t left = start + Round26(static_cast<hb_position_t>(exact));
    exact += pos[i].x_advance;
    const Integer advance = static_cast<Integer>(start + Round26(static_cast<hb_position_t>(exact)) - left);
    out.Push(info[i].codepoint, advance, face, TPoint{Round26(pos[i].x_offset), -Round26(pos[i].y_offset)});
    const std::size_t c = info[i].cluster;
    out.charAdvances[c] += advance;
    out.charLefts[c] = out.charLefts[c] < 0 ? left : std::min(out.charLefts[c], left);
  }
  hb_buffer_destroy(buffer);
  // Characters inside a cluster share its left edge and add nothing to its width.
  std::int64_t edge = start;
  for (std::size_t c = begin; c < end; ++c) {
    if (out.charLefts[c] < 0) {
      out.charLefts[c] = edge;
    } else {
      edge = out.charLefts[c];
    }
  }
}

// The face each character is drawn from: the font's own (nullptr) or a fallback.
FaceFile* FaceFor(Font& font, FreeTypeCaches& caches, char32_t ch) {
  if (FTC_CMapCache_Lookup(caches.cmaps, font.face, -1, static_cast<FT_UInt32>(ch)) != 0) return nullptr;
  return FallbackFace(font, ch);
}

}  // namespace

bool NeedsShaping(std::u32string_view text) { return std::any_of(text.begin(), text.end(), IsComplex); }

ShapedText ShapeComplex(Font& font, std::u32string_view text) {
  ShapedText out;
  out.simple = false;
  out.charAdvances.assign(text.size(), 0);
  out.charLefts.assign(text.size(), -1);
  FreeTypeCaches* caches = Caches();
  for (const Run& run : VisualRuns(text)) {
    const bool rtl = run.level % 2 == 1;
    // Pieces of one face, in logical order; a right-to-left run lays them out last first.
    std::vector<std::pair<std::size_t, std::size_t>> pieces;
    std::vector<FaceFile*> pieceFaces;
    for (std::size_t i = run.begin; i < run.end; ++i) {
      FaceFile* face = FaceFor(font, *caches, text[i]);
      // Marks and joiners stay with the letter before them.
      if (!pieces.empty() && (face == pieceFaces.back() || text[i] == 0x200D || text[i] == 0x200C)) {
        pieces.back().second = i + 1;
      } else {
        pieces.emplace_back(i, i + 1);
        pieceFaces.push_back(face);
      }
    }
    if (rtl) {
      std::reverse(pieces.begin(), pieces.end());
      std::reverse(pieceFaces.begin(), pieceFaces.end());
    }
    for (std::size_t p = 0; p < pieces.size(); ++p) {
      auto [b, e] = pieces[p];
      if (!rtl && !std::any_of(text.begin() + static_cast<std::ptrdiff_t>(b),
                               text.begin() + static_cast<std::ptrdiff_t>(e), IsComplex)) {
        // Left-to-right text of simple scripts keeps the classic glyphs.
        for (std::size_t c = b; c < e; ++c) {
          out.charLefts[c] = out.Width();
          AppendClassic(font, text.substr(c, 1), out);
          out.charAdvances[c] = out.advances.back();
        }
      } else {
        AppendShaped(font, pieceFaces[p], text, b, e, rtl, out);
      }
    }
  }
  return out;
}

}  // namespace vcl::win32
