// DC creation (memory DCs, the screen, a window surface), the DC record and object selection.
#include "gdi/GdiDc.h"

#include <memory>

#include "gdi/GdiBitmap.h"
#include "gdi/GdiFont.h"
#include "gdi/GdiGeometry.h"
#include "gdi/GdiWindowDc.h"
#include "platform/Platform.h"

namespace vcl::win32 {
namespace {

// Puts `handle` (naming `object`, or nothing) in a selection slot, counting the selections of
// the object that leaves and of the one that comes.
void Select(HGDIOBJ& slot, GdiObject*& held, HGDIOBJ handle, GdiObject* object) {
  // Selecting the object already held lowers its count and raises it again, so the count ends
  // unchanged. A null object only empties the slot.
  if (held != nullptr) --held->selections;
  slot = handle;
  held = object;
  if (held != nullptr) ++held->selections;
}

// The objects a new DC starts with: stock objects, which live as long as the process.
struct DefaultSelection {
  HGDIOBJ pen, brush, font;
  GdiObject *penObject, *brushObject, *fontObject;
};

// The static is filled once, when the first DC is constructed, so later DCs copy these handles and
// pointers without looking them up again.
const DefaultSelection& Defaults() {
  static const DefaultSelection defaults = [] {
    DefaultSelection d{
        GetStockObject(BLACK_PEN), GetStockObject(WHITE_BRUSH), DefaultGuiFont(), nullptr, nullptr, nullptr};
    d.penObject = FindObject(d.pen);
    d.brushObject = FindObject(d.brush);
    d.fontObject = FindObject(d.font);
    return d;
  }();
  return defaults;
}

// `out` must already be an initialised region, because its old contents are finished before it is
// set up anew. No image gives an empty region.
void ImageBounds(pixman_image_t* image, pixman_region32_t* out) {
  pixman_region32_fini(out);
  if (image == nullptr) {
    pixman_region32_init(out);
  } else {
    InitRegionFromBox(out,
                      pixman_box32_t{0, 0, pixman_image_get_width(image), pixman_image_get_height(image)});
  }
}

}  // namespace

// The DC gets a clip of the screen's size but no image, so it answers clip questions while drawing
// on it does nothing.
HDC NewScreenDC() {
  auto dc = std::make_unique<DeviceContext>(DeviceContext::Target::kScreen);
  pixman_region32_fini(&dc->base);
  InitRegionFromBox(&dc->base,
                    ToBox(TRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}));
  return AsDC(AddObject(std::move(dc)));
}

// All four regions are initialised here because later code copies into, clears or finishes them
// without checking. The bitmap slot stays empty; CreateCompatibleDC fills it for memory DCs.
DeviceContext::DeviceContext(Target t) : GdiObject(kKind), target(t) {
  pixman_region32_init(&base);
  pixman_region32_init(&userClip);
  pixman_region32_init(&effective);
  pixman_region32_init(&extraClip);
  const DefaultSelection& d = Defaults();
  Select(pen, penObject, d.pen, d.penObject);
  Select(brush, brushObject, d.brush, d.brushObject);
  Select(font, fontObject, d.font, d.fontObject);
}

DeviceContext::~DeviceContext() {
  // Emptying the slots gives back this DC's selection counts, without which the objects would
  // still count as selected after it is gone.
  Select(pen, penObject, nullptr, nullptr);
  Select(brush, brushObject, nullptr, nullptr);
  Select(font, fontObject, nullptr, nullptr);
  Select(bitmap, bitmapObject, nullptr, nullptr);
  if (image != nullptr) pixman_image_unref(image);
  pixman_region32_fini(&base);
  pixman_region32_fini(&userClip);
  pixman_region32_fini(&effective);
  pixman_region32_fini(&extraClip);
}

void DeviceContext::Restart() {
  const DefaultSelection& d = Defaults();
  Select(pen, penObject, d.pen, d.penObject);
  Select(brush, brushObject, d.brush, d.brushObject);
  Select(font, fontObject, d.font, d.fontObject);
  Select(bitmap, bitmapObject, nullptr, nullptr);
  // The cached effective clip is dropped only when a user clip was set. Otherwise it still holds,
  // since base and surface do not change here.
  if (hasUserClip) {
    hasUserClip = false;
    pixman_region32_clear(&userClip);
    ClipChanged();
  }
  // Assigning through the base class resets the DcAttributes part alone; origin, surface and
  // regions are outside it and keep their values.
  static_cast<DcAttributes&>(*this) = DcAttributes{};
}

void DeviceContext::HoldImage(pixman_image_t* newImage) {
  // The new reference is taken before the old one is dropped: if both are the same image and this
  // DC holds its last reference, the other order would free it.
  if (newImage != nullptr) pixman_image_ref(newImage);
  if (image != nullptr) pixman_image_unref(image);
  image = newImage;
  facts = SurfaceFacts{};
  if (image != nullptr) {
    // pixman gives the stride in bytes and the facts keep it in 32-bit words: 400 bytes become
    // 100.
    facts = SurfaceFacts{pixman_image_get_data(image), pixman_image_get_stride(image) / 4,
                         pixman_image_get_width(image), pixman_image_get_height(image),
                         pixman_image_get_format(image)};
  }
}

// Unlike HoldImage alone, this also makes the whole image the base region and invalidates the
// cached clip. The user clip is left as it was.
void DeviceContext::SetImage(pixman_image_t* newImage) {
  HoldImage(newImage);
  ImageBounds(image, &base);
  ClipChanged();
}

const pixman_region32_t* DeviceContext::ComputeEffectiveClip() {
  effectiveValid = true;
  // Most DCs have no user clip and a base inside their surface: then the base is the clip,
  // and no region is copied.
  const pixman_box32_t* e = pixman_region32_extents(&base);
  // An empty base counts as inside, as does any base without an image to cut it to. A base
  // reaching x = 120 on an image 100 wide does not, and is cut to 100 below.
  const bool insideImage = image == nullptr || !pixman_region32_not_empty(&base) ||
                           (e->x1 >= 0 && e->y1 >= 0 && e->x2 <= pixman_image_get_width(image) &&
                            e->y2 <= pixman_image_get_height(image));
  effectiveIsBase = insideImage && !hasUserClip;
  if (effectiveIsBase) return &base;
  pixman_region32_copy(&effective, &base);
  if (image != nullptr) {
    pixman_region32_t bounds;
    pixman_region32_init(&bounds);
    ImageBounds(image, &bounds);
    pixman_region32_intersect(&effective, &effective, &bounds);
    pixman_region32_fini(&bounds);
  }
  // The user clip is in device coordinates, so it is moved by the origin first: with origin X 10,
  // a clip from 0 to 50 covers surface columns 10 to 60.
  if (hasUserClip) IntersectMovedRegion(&effective, &userClip, origin.X, origin.Y);
  return effectiveIsBase ? &base : &effective;
}

// Takes the origin off the surface extents, in 64 bits so that the subtraction cannot overflow
// before clamping. With origin X 30, extents 30 to 130 become 0 to 100.
pixman_box32_t DeviceContext::ClipExtentsInDevice() {
  const pixman_box32_t* e = pixman_region32_extents(const_cast<pixman_region32_t*>(EffectiveClip()));
  std::int64_t ox = origin.X, oy = origin.Y;
  return pixman_box32_t{ClampCoord(e->x1 - ox), ClampCoord(e->y1 - oy), ClampCoord(e->x2 - ox),
                        ClampCoord(e->y2 - oy)};
}

void DeviceContext::RefreshFromWindowTree() {
  // Recording the generation makes FollowWindowTree skip this work until the tree changes again.
  treeGeneration = WindowTreeGeneration();
  SurfaceTarget now;
  bool found = QueryWindowSurface(hwnd, clientArea, now);
  HoldImage(found ? now.image : nullptr);  // a destroyed window's DC draws nothing
  origin = now.origin;
  topLevel = found ? DamageTargetOf(hwnd) : nullptr;
  MoveRegion(&base, &now.visible);
  pixman_region32_fini(&now.visible);
  // The base was just replaced by the window's new visible region, so the update region has to be
  // cut in again, at the new origin.
  if (hasExtraClip) IntersectMovedRegion(&base, &extraClip, origin.X, origin.Y);
  ClipChanged();
}

// The casts here and below rely on SelectObject choosing the slot by the object's kind, so the
// font slot only ever holds a font.
Font& SelectedFont(DeviceContext& dc) { return *static_cast<Font*>(dc.fontObject); }
Pen& SelectedPen(DeviceContext& dc) { return *static_cast<Pen*>(dc.penObject); }

// An empty region is not the same as nullptr: it stays set as a user clip and lets nothing
// through. Asking for the kind computes the effective clip at once.
Integer SetUserClip(DeviceContext& dc, const pixman_region32_t* deviceRegion) {
  dc.hasUserClip = deviceRegion != nullptr;
  if (deviceRegion != nullptr) {
    pixman_region32_copy(&dc.userClip, const_cast<pixman_region32_t*>(deviceRegion));
  } else {
    pixman_region32_clear(&dc.userClip);
  }
  dc.ClipChanged();
  return RegionKind(dc.EffectiveClip());
}

// `extraClip` comes in surface coordinates, as it is intersected directly with the base. Returns
// nullptr when the window has no surface to draw on.
HDC CreateWindowSurfaceDC(HWND hwnd, bool client, const pixman_region32_t* extraClip) {
  SurfaceTarget target;
  bool found = QueryWindowSurface(hwnd, client, target);
  if (!found) {
    pixman_region32_fini(&target.visible);
    return nullptr;
  }
  auto dc = std::make_unique<DeviceContext>(DeviceContext::Target::kWindow);
  dc->hwnd = hwnd;
  dc->clientArea = client;
  dc->topLevel = DamageTargetOf(hwnd);
  dc->origin = target.origin;
  dc->treeGeneration = WindowTreeGeneration();
  // HoldImage rather than SetImage, because the base must become the window's visible region, not
  // the whole image, which other windows may share.
  dc->HoldImage(target.image);
  MoveRegion(&dc->base, &target.visible);
  pixman_region32_fini(&target.visible);
  if (extraClip != nullptr) {
    pixman_region32_intersect(&dc->base, &dc->base, const_cast<pixman_region32_t*>(extraClip));
    // Kept in device coordinates, so it stays on the window if the window moves.
    dc->hasExtraClip = true;
    pixman_region32_copy(&dc->extraClip, const_cast<pixman_region32_t*>(extraClip));
    // With origin X 20, a clip from 20 to 70 is kept as 0 to 50. If the origin later becomes 40,
    // the refresh applies it as 40 to 90.
    TranslateRegion(&dc->extraClip, -std::int64_t{dc->origin.X}, -std::int64_t{dc->origin.Y});
  }
  return AsDC(AddObject(std::move(dc)));
}

void DestroyWindowSurfaceDC(HDC dc) {
  DeviceContext* context = FindDC(dc);
  if (context != nullptr && context->target == DeviceContext::Target::kWindow) RemoveObject(dc);
}

}  // namespace vcl::win32

namespace vcl {

using namespace win32;

HDC CreateCompatibleDC(HDC dc) {
  RunFaultHook("CreateCompatibleDC");
  // `dc` is only checked, and none of its attributes or objects are copied. Null is accepted, but
  // a stale handle fails.
  if (dc != nullptr && FindDC(dc) == nullptr) return nullptr;
  auto memory = std::make_unique<DeviceContext>(DeviceContext::Target::kMemory);
  HBITMAP stock = DefaultMemoryBitmap();
  Select(memory->bitmap, memory->bitmapObject, stock, FindObject(stock));
  memory->SetImage(BitmapImage(stock));
  return AsDC(AddObject(std::move(memory)));
}

BOOL DeleteDC(HDC dc) {
  DeviceContext* context = FindDC(dc);
  // Window and screen DCs are refused here; they go back through ReleaseDC.
  if (context == nullptr || context->target != DeviceContext::Target::kMemory) return FALSE;
  RemoveObject(dc);
  return TRUE;
}

HWND WindowFromDC(HDC dc) {
  DeviceContext* context = FindDC(dc);
  return context != nullptr ? context->hwnd : nullptr;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj) {
  RunFaultHook("SelectObject");
  DeviceContext* context = FindDC(dc);
  GdiObject* object = FindObject(obj);
  if (context == nullptr || object == nullptr) return nullptr;
  HGDIOBJ previous = nullptr;
  switch (object->kind) {
    case ObjectKind::kPen:
      previous = context->pen;
      Select(context->pen, context->penObject, obj, object);
      break;
    case ObjectKind::kBrush:
      previous = context->brush;
      Select(context->brush, context->brushObject, obj, object);
      break;
    case ObjectKind::kFont:
      previous = context->font;
      Select(context->font, context->fontObject, obj, object);
      break;
    case ObjectKind::kBitmap: {
      // A bitmap lives in one memory DC at a time; the shared stock bitmap is the exception.
      if (context->target != DeviceContext::Target::kMemory) return nullptr;
      // Selecting the bitmap this DC already holds is let through, though its count is 1. The same
      // bitmap held by another DC is refused, leaving this DC unchanged.
      if (obj != context->bitmap && object->selections > 0 && !object->stock) return nullptr;
      previous = context->bitmap;
      Select(context->bitmap, context->bitmapObject, obj, object);
      context->SetImage(static_cast<Bitmap*>(object)->image);
      break;
    }
    // The region is copied into the DC, so it fills no slot and its selection count does not rise.
    case ObjectKind::kRegion: {
      // As documented for the classic API: selecting a region sets the clip and returns its kind.
      Integer kind = SetUserClip(*context, &static_cast<Region*>(object)->data);
      return reinterpret_cast<HGDIOBJ>(static_cast<std::intptr_t>(kind));
    }
    case ObjectKind::kDC:
      return nullptr;
  }
  return previous;
}

// Hands out the handle without touching selection counts. For window and screen DCs the bitmap is
// nullptr, as SelectObject puts bitmaps only into memory DCs.
HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return nullptr;
  switch (type) {
    case OBJ_PEN:
      return context->pen;
    case OBJ_BRUSH:
      return context->brush;
    case OBJ_FONT:
      return context->font;
    case OBJ_BITMAP:
      return context->bitmap;
    default:
      return nullptr;
  }
}

}  // namespace vcl
