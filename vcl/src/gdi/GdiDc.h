// Device contexts: where a DC draws (a window surface, a bitmap or nothing), its clip and the
// objects and attributes selected into it.
#pragma once

#include <pixman.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "gdi/GdiObjects.h"
#include "gdi/GdiWindowDc.h"

namespace vcl::win32 {

struct Bitmap;
struct Font;

// What drawing reads of a surface on every call, kept beside the image as it changes.
struct SurfaceFacts {
  std::uint32_t* pixels = nullptr;
  std::ptrdiff_t stride = 0;  // in 32-bit words
  int width = 0, height = 0;
  pixman_format_code_t format = PIXMAN_x8r8g8b8;
};

// What drawing calls set on a DC besides its selected objects and clip, at the values a new DC
// starts with. A released window or screen DC is used again (see Restart): an attribute added
// here starts again with it.
struct DcAttributes {
  COLORREF textColor = 0;
  COLORREF bkColor = 0xFFFFFF;
  Integer bkMode = OPAQUE;
  UINT textAlign = TA_LEFT | TA_TOP;
  TPoint position;
};

struct DeviceContext final : GdiObject, DcAttributes {
  static constexpr ObjectKind kKind = ObjectKind::kDC;
  enum class Target { kScreen, kWindow, kMemory };

  explicit DeviceContext(Target t);
  ~DeviceContext() override;

  // The pixels it draws on (a reference held by the DC), or nullptr: then drawing does nothing.
  pixman_image_t* Image() const { return image; }
  // The clip in surface coordinates: the base region and the user clip moved to the surface.
  const pixman_region32_t* EffectiveClip() {
    if (effectiveValid) return effectiveIsBase ? &base : &effective;
    return ComputeEffectiveClip();
  }
  void ClipChanged() { effectiveValid = false; }
  // The effective clip's bounding box in device coordinates.
  pixman_box32_t ClipExtentsInDevice();
  // Whether drawing inside a box (device coordinates) can reach a pixel: the DC has a surface
  // and the box meets the clip's bounds. Most headers of a long deck lie outside their window,
  // so calls ask this first and answer at once when it says no.
  bool MayReach(const pixman_box32_t& deviceBox) {
    if (image == nullptr) return false;
    const pixman_box32_t& e = EffectiveClip()->extents;  // surface coordinates
    const std::int64_t ox = origin.X, oy = origin.Y;
    return std::max<std::int64_t>(deviceBox.x1 + ox, e.x1) <
               std::min<std::int64_t>(deviceBox.x2 + ox, e.x2) &&
           std::max<std::int64_t>(deviceBox.y1 + oy, e.y1) < std::min<std::int64_t>(deviceBox.y2 + oy, e.y2);
  }
  // The surface's pixels and layout (all zero without a surface).
  const SurfaceFacts& Facts() const { return facts; }
  // Replaces the surface (memory DCs when a bitmap is selected).
  void SetImage(pixman_image_t* newImage);
  // Holds `newImage` (a reference of its own) in place of the surface it had.
  void HoldImage(pixman_image_t* newImage);

  // Window DCs: recomputes origin, surface and base clip when the window tree has changed
  // since they were last computed.
  void FollowWindowTree() {
    if (target == Target::kWindow && treeGeneration != WindowTreeGeneration()) RefreshFromWindowTree();
  }

  Target target;
  HWND hwnd = nullptr;     // window DCs
  bool clientArea = true;  // window DCs: origin at the client area, or at the window corner
  bool hasExtraClip = false;
  pixman_region32_t extraClip;  // window DCs: BeginPaint's update region, device coordinates
  unsigned treeGeneration = 0;
  HWND topLevel = nullptr;  // whose surface changes are reported (DamageTargetOf), or nullptr
  pixman_image_t* image = nullptr;
  SurfaceFacts facts;
  TPoint origin;           // surface coordinates of device (0, 0)
  pixman_region32_t base;  // surface coordinates
  bool hasUserClip = false;
  pixman_region32_t userClip;   // device coordinates
  pixman_region32_t effective;  // unused while effectiveIsBase
  bool effectiveValid = false;
  bool effectiveIsBase = false;

  // The selected objects: the handles callers see, and the objects they name. A selected
  // object is never deleted (DeleteObject refuses it), so the pointers stay good while held.
  HGDIOBJ pen = nullptr, brush = nullptr, font = nullptr, bitmap = nullptr;
  GdiObject* penObject = nullptr;
  GdiObject* brushObject = nullptr;
  GdiObject* fontObject = nullptr;
  GdiObject* bitmapObject = nullptr;

  // Puts a window or screen DC back to how a new one starts (the stock objects, no user clip,
  // the default attributes), keeping what it knows of its surface.
  void Restart();

 private:
  const pixman_region32_t* ComputeEffectiveClip();
  void RefreshFromWindowTree();
};

// The DC a handle names, following the window tree if it changed, or nullptr.
[[gnu::always_inline]] inline DeviceContext* FindDC(HDC dc) {
  DeviceContext* context = Find<DeviceContext>(dc);
  if (context != nullptr) context->FollowWindowTree();
  return context;
}

// A new DC of the whole screen.
HDC NewScreenDC();

// Replaces the user clip by a copy of `deviceRegion` (nullptr removes it). Returns the kind of
// the effective clip.
Integer SetUserClip(DeviceContext& dc, const pixman_region32_t* deviceRegion);

// The objects currently selected into a DC (never null for a live DC).
Font& SelectedFont(DeviceContext& dc);
struct Pen& SelectedPen(DeviceContext& dc);

}  // namespace vcl::win32
