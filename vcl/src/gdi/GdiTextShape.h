// Text that the classic one-glyph-per-character output cannot draw: right-to-left scripts,
// ordered with FriBidi, and joining scripts, shaped with HarfBuzz.
#pragma once

#include <string_view>

#include "gdi/GdiFont.h"

namespace vcl::win32 {

// True when `text` holds a right-to-left character or one of a script whose letters change
// shape with their neighbours.
bool NeedsShaping(std::u32string_view text);

// The whole text in visual order: runs of one direction are ordered as the Unicode
// bidirectional algorithm says (a left-to-right paragraph), runs needing it are shaped by
// HarfBuzz, and the rest keep the classic glyphs.
ShapedText ShapeComplex(Font& font, std::u32string_view text);

// Appends one glyph per character with the classic advances (GdiGlyphs.cpp).
void AppendClassic(Font& font, std::u32string_view text, ShapedText& out);

}  // namespace vcl::win32
