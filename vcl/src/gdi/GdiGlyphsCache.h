// Rendered glyphs kept per face and pixel size, so that measuring and drawing a string looks
// each character up once in an array instead of twice in the FreeType caches.
#pragma once

#include "gdi/GdiFreetype.h"

namespace vcl::win32 {

// A glyph as FreeType's image cache renders it with kGlyphLoadFlags.
struct GlyphView {
  bool found = false;   // false: the look-up failed (no advance, nothing drawn)
  bool bitmap = false;  // the glyph is a bitmap (else it is measured but not drawn)
  Integer advance = 0;  // whole pixels
  Integer left = 0, top = 0;
  unsigned width = 0, rows = 0;
  int pitch = 0;
  unsigned char pixelMode = 0;
  const unsigned char* buffer = nullptr;
};

// The glyph `index` of `face` (nullptr: the font's own) at the font's size. Glyphs are copied
// out of FreeType's cache up to a memory budget and stay valid for the process; past it,
// `*node` holds FreeType's copy until the caller passes it to FTC_Node_Unref.
GlyphView FindGlyph(FreeTypeCaches& caches, Font& font, FaceFile* face, FT_UInt index, FTC_Node* node);

// What a character of the font's text draws with: the face (nullptr: the font's own, else a
// fallback), the glyph index and the glyph.
struct CharGlyph {
  FaceFile* face = nullptr;
  FT_UInt index = 0;
  GlyphView glyph;
};

// The character's glyph, remembered per font face and size; `*node` as for FindGlyph.
CharGlyph FindCharGlyph(FreeTypeCaches& caches, Font& font, char32_t ch, FTC_Node* node);

}  // namespace vcl::win32
