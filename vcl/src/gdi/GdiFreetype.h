// The process-wide FreeType library and caches behind the fonts.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_CACHE_H

#include "gdi/GdiFont.h"

namespace vcl::win32 {

struct FreeTypeCaches {
  FT_Library library = nullptr;
  FTC_Manager manager = nullptr;
  FTC_CMapCache cmaps = nullptr;
  FTC_ImageCache images = nullptr;
};

// nullptr when FreeType could not be started.
FreeTypeCaches* Caches();

// One hinting mode for measuring and drawing, so widths match the ink. Light hinting keeps
// the outlines' horizontal shapes and gives integer advances.
constexpr FT_Int32 kGlyphLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT | FT_LOAD_RENDER;

inline FTC_ScalerRec ScalerOf(const Font& font) {
  FTC_ScalerRec scaler{};
  scaler.face_id = const_cast<FaceFile*>(font.face);
  scaler.width = 0;
  scaler.height = font.ppem;
  scaler.pixel = 1;
  return scaler;
}

}  // namespace vcl::win32
