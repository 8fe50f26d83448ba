// What the graphics units draw off screen with: a bitmap and a memory DC, each held by a scope,
// or EOutOfResources when the system has none to give.
#pragma once

#include "vcl/GdiScopes.h"
#include "vcl/SysUtils.h"

namespace vcl::graphics {

inline ScopedObject NewBitmap(Integer width, Integer height) {
  ScopedObject bitmap(CreateCompatibleBitmap(nullptr, width, height));
  if (!bitmap) throw EOutOfResources("Out of system resources");
  return bitmap;
}

inline ScopedMemoryDC NewMemoryDC() {
  ScopedMemoryDC dc(CreateCompatibleDC(nullptr));
  if (!dc) throw EOutOfResources("Out of system resources");
  return dc;
}

}  // namespace vcl::graphics
