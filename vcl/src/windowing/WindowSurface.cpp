// The pixel surface of a top-level window: one x8r8g8b8 image of the window's size, made anew
// when the size changes (old pixels that still fit are kept) and announced to the backend.

#include <algorithm>

#include "platform/Platform.h"
#include "windowing/WindowTable.h"

namespace vcl::win32::wm {

// Larger windows keep a surface of kMaxSurfaceSide (Windows.h): a bigger one would only be a
// risk of running out of memory, and no display shows it.
void ResizeSurface(HWND topLevel) {
  Window* w = LookUp(topLevel);
  if (w == nullptr || !IsTopLevel(*w) || w->desktop) return;
  Integer width = std::clamp(w->rect.Width(), 0, kMaxSurfaceSide);
  Integer height = std::clamp(w->rect.Height(), 0, kMaxSurfaceSide);
  pixman_image_t* old = w->surface;
  if (old != nullptr && pixman_image_get_width(old) == width && pixman_image_get_height(old) == height)
    return;
  if (width == 0 || height == 0) {
    ReleaseSurface(topLevel);
    return;
  }
  pixman_image_t* image = pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, nullptr, 0);
  if (image == nullptr) return;  // out of memory: keep the old surface
  if (old != nullptr) {
    pixman_image_composite32(PIXMAN_OP_SRC, old, nullptr, image, 0, 0, 0, 0, 0, 0,
                             std::min(width, pixman_image_get_width(old)),
                             std::min(height, pixman_image_get_height(old)));
  }
  w->surface = image;
  TreeChanged();
  CurrentBackend().SurfaceCreated(topLevel, image);
  if (old != nullptr) pixman_image_unref(old);
}

void ReleaseSurface(HWND topLevel) {
  Window* w = LookUp(topLevel);
  if (w == nullptr || w->surface == nullptr) return;
  pixman_image_t* old = w->surface;
  w->surface = nullptr;
  TreeChanged();
  CurrentBackend().SurfaceDestroyed(topLevel);
  pixman_image_unref(old);
}

}  // namespace vcl::win32::wm
