#include "gdi/GdiGlyphsCache.h"

#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vcl::win32 {

namespace {

// Copies kept in all, pixels and records; past this FreeType's own cache serves the rest.
constexpr std::size_t kBudgetBytes = std::size_t{16} << 20;
// Latin, Greek and Cyrillic are looked up by code point in an array, the rest in a map; so
// are the glyphs a face numbers first (its Latin ones, mostly).
constexpr char32_t kDirectChars = 0x500;
constexpr FT_UInt kDirectGlyphs = 0x800;

struct OwnedGlyph {
  GlyphView view;
  std::vector<unsigned char> pixels;
};

}  // namespace

// The glyphs of one face at one pixel size and, for a font whose own face it is, its
// characters. Nothing is removed, so views and records stay valid.
struct SizedFace {
  std::unordered_map<FT_UInt, OwnedGlyph> glyphs;
  std::vector<const OwnedGlyph*> directGlyphs;  // by index below kDirectGlyphs; nullptr: not kept
  std::vector<CharGlyph> direct;                // by code point below kDirectChars; glyph.found: known
  std::unordered_map<char32_t, CharGlyph> other;
};

namespace {

std::size_t& BytesUsed() {
  static std::size_t used = 0;
  return used;
}

bool TakeFromBudget(std::size_t bytes) {
  if (BytesUsed() + bytes > kBudgetBytes) return false;
  BytesUsed() += bytes;
  return true;
}

SizedFace& SizedOf(const FaceFile* face, unsigned ppem) {
  static auto* faces = new std::map<std::pair<const FaceFile*, unsigned>, SizedFace>;
  return (*faces)[{face, ppem}];
}

SizedFace& OwnSized(Font& font) {
  if (font.glyphCache == nullptr) font.glyphCache = &SizedOf(font.face, font.ppem);
  return *font.glyphCache;
}

GlyphView ViewOf(FT_Glyph glyph) {
  GlyphView view;
  view.found = true;
  view.advance = static_cast<Integer>((glyph->advance.x + 0x8000) >> 16);
  if (glyph->format != FT_GLYPH_FORMAT_BITMAP) return view;
  const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
  view.bitmap = true;
  view.left = bitmap->left;
  view.top = bitmap->top;
  view.width = bitmap->bitmap.width;
  view.rows = bitmap->bitmap.rows;
  view.pitch = bitmap->bitmap.pitch;
  view.pixelMode = bitmap->bitmap.pixel_mode;
  view.buffer = bitmap->bitmap.buffer;
  return view;
}

}  // namespace

GlyphView FindGlyph(FreeTypeCaches& caches, Font& font, FaceFile* face, FT_UInt index, FTC_Node* node) {
  *node = nullptr;
  SizedFace& sized = face == nullptr ? OwnSized(font) : SizedOf(face, font.ppem);
  if (index < sized.directGlyphs.size()) {
    if (const OwnedGlyph* kept = sized.directGlyphs[index]) return kept->view;
  } else if (auto it = sized.glyphs.find(index); it != sized.glyphs.end()) {
    return it->second.view;
  }
  FTC_ScalerRec scaler = ScalerOf(font);
  if (face != nullptr) scaler.face_id = face;
  FT_Glyph image = nullptr;
  FTC_Node held = nullptr;
  if (FTC_ImageCache_LookupScaler(caches.images, &scaler, kGlyphLoadFlags, index, &image, &held) != 0 ||
      image == nullptr) {
    if (held != nullptr) FTC_Node_Unref(held, caches.manager);
    return GlyphView{};
  }
  GlyphView view = ViewOf(image);
  const std::size_t bytes = view.bitmap && view.pitch > 0 ? std::size_t(view.pitch) * view.rows : 0;
  // A bitmap stored bottom row first is left to FreeType.
  if (view.pitch >= 0 && TakeFromBudget(bytes + sizeof(OwnedGlyph) + 32)) {
    OwnedGlyph& owned = sized.glyphs[index];
    owned.pixels.assign(view.buffer, view.buffer + bytes);
    owned.view = view;
    owned.view.buffer = owned.pixels.data();
    if (index < kDirectGlyphs) {
      if (sized.directGlyphs.empty() && TakeFromBudget(kDirectGlyphs * sizeof(const OwnedGlyph*)))
        sized.directGlyphs.resize(kDirectGlyphs);
      if (index < sized.directGlyphs.size()) sized.directGlyphs[index] = &owned;
    }
    FTC_Node_Unref(held, caches.manager);
    return owned.view;
  }
  *node = held;
  return view;
}

CharGlyph FindCharGlyph(FreeTypeCaches& caches, Font& font, char32_t ch, FTC_Node* node) {
  *node = nullptr;
  SizedFace& sized = OwnSized(font);
  CharGlyph* slot = nullptr;
  if (ch < kDirectChars) {
    if (sized.direct.empty()) {
      if (TakeFromBudget(kDirectChars * sizeof(CharGlyph))) sized.direct.resize(kDirectChars);
    }
    if (!sized.direct.empty()) slot = &sized.direct[ch];
  } else if (auto it = sized.other.find(ch); it != sized.other.end()) {
    slot = &it->second;
  }
  if (slot != nullptr && slot->glyph.found) return *slot;
  CharGlyph out;
  out.index = FTC_CMapCache_Lookup(caches.cmaps, font.face, -1, static_cast<FT_UInt32>(ch));
  if (out.index == 0) {
    if (FaceFile* fallback = FallbackFace(font, ch)) {
      out.face = fallback;
      out.index = FTC_CMapCache_Lookup(caches.cmaps, fallback, -1, static_cast<FT_UInt32>(ch));
    }
  }
  out.glyph = FindGlyph(caches, font, out.face, out.index, node);
  // Only a glyph that stays valid is remembered.
  if (*node == nullptr && out.glyph.found) {
    if (slot != nullptr) {
      *slot = out;
    } else if (ch >= kDirectChars && TakeFromBudget(sizeof(CharGlyph) + 32)) {
      sized.other.emplace(ch, out);
    }
  }
  return out;
}

}  // namespace vcl::win32
