// Bitmaps: 32-bit x8r8g8b8 pixman images owned by a GDI object.
#pragma once

#include <pixman.h>

#include "gdi/GdiObjects.h"
#include "platform/Platform.h"

namespace vcl::win32 {

struct Bitmap final : GdiObject {
  static constexpr ObjectKind kKind = ObjectKind::kBitmap;
  // Takes over the reference to `image`; nullptr for a 0 x 0 bitmap.
  Bitmap(pixman_image_t* image, Integer width, Integer height);
  ~Bitmap() override;
  BITMAP Describe() const;

  pixman_image_t* image;
  Integer width, height;
};

// The 1 x 1 stock bitmap that a memory DC holds while no bitmap of its own is selected.
HBITMAP DefaultMemoryBitmap();

}  // namespace vcl::win32
