// Region objects on pixman_region32: creation, combination and queries.
#include <memory>

#include "gdi/GdiGeometry.h"
#include "gdi/GdiObjects.h"
#include "gdi/GdiWindowDc.h"

namespace vcl::win32 {

// Find also checks the object's kind, so a brush or font handle gives nullptr just as a stale one
// does. The pointer is borrowed from the table and must not be used after the region is removed.
pixman_region32_t* RegionData(HRGN rgn) {
  Region* region = Find<Region>(rgn);
  return region != nullptr ? &region->data : nullptr;
}

// A null source makes an empty region, as the constructor has already set `data` up as one.
HRGN CreateRegionFromPixman(const pixman_region32_t* source) {
  auto region = std::make_unique<Region>();
  if (source != nullptr) pixman_region32_copy(&region->data, const_cast<pixman_region32_t*>(source));
  return AddObject(std::move(region));
}

}  // namespace vcl::win32

namespace vcl {

using namespace win32;

HRGN CreateRectRgn(Integer left, Integer top, Integer right, Integer bottom) {
  RunFaultHook("CreateRectRgn");
  auto region = std::make_unique<Region>();
  // The constructor has already initialised `data`, so that state is released before
  // InitRegionFromBox sets it up again.
  pixman_region32_fini(&region->data);
  InitRegionFromBox(&region->data, ToBox(TRect{left, top, right, bottom}));
  return AddObject(std::move(region));
}

HRGN CreateRectRgnIndirect(const TRect* rect) {
  RunFaultHook("CreateRectRgnIndirect");
  if (rect == nullptr) return nullptr;
  auto region = std::make_unique<Region>();
  pixman_region32_fini(&region->data);
  InitRegionFromBox(&region->data, ToBox(*rect));
  return AddObject(std::move(region));
}

// `dst` must name an existing region, since this fills it and creates none. It may also be one of
// the operands.
Integer CombineRgn(HRGN dst, HRGN a, HRGN b, Integer mode) {
  pixman_region32_t* out = RegionData(dst);
  pixman_region32_t* ra = RegionData(a);
  if (out == nullptr || ra == nullptr) return ERROR;
  // Handled before `b` is looked up, because a copy does not use `b` and callers may pass null for
  // it.
  if (mode == RGN_COPY) {
    pixman_region32_copy(out, ra);
    return RegionKind(out);
  }
  pixman_region32_t* rb = RegionData(b);
  if (rb == nullptr) return ERROR;
  bool ok = false;
  switch (mode) {
    case RGN_AND:
      ok = pixman_region32_intersect(out, ra, rb);
      break;
    case RGN_OR:
      ok = pixman_region32_union(out, ra, rb);
      break;
    case RGN_DIFF:
      ok = pixman_region32_subtract(out, ra, rb);
      break;
    case RGN_XOR: {
      // The differences go into temporaries because `out` may be `ra` or `rb`, and writing it
      // early would spoil the second subtraction. Spans 0 to 10 and 5 to 15 leave 0 to 5 and 10 to
      // 15. Both temporaries are released even if a step fails.
      pixman_region32_t aMinusB, bMinusA;
      pixman_region32_init(&aMinusB);
      pixman_region32_init(&bMinusA);
      ok = pixman_region32_subtract(&aMinusB, ra, rb) && pixman_region32_subtract(&bMinusA, rb, ra) &&
           pixman_region32_union(out, &aMinusB, &bMinusA);
      pixman_region32_fini(&aMinusB);
      pixman_region32_fini(&bMinusA);
      break;
    }
    default:
      // An unknown mode leaves the destination as it was.
      return ERROR;
  }
  return ok ? RegionKind(out) : ERROR;
}

Integer OffsetRgn(HRGN rgn, Integer dx, Integer dy) {
  pixman_region32_t* region = RegionData(rgn);
  if (region == nullptr) return ERROR;
  TranslateRegion(region, dx, dy);
  return RegionKind(region);
}

Integer GetRgnBox(HRGN rgn, TRect* rect) {
  pixman_region32_t* region = RegionData(rgn);
  if (region == nullptr || rect == nullptr) return ERROR;
  // An empty region reports an all-zero rectangle, whatever its stored extents hold.
  Integer kind = RegionKind(region);
  *rect = kind == NULLREGION ? TRect{} : ToRect(*pixman_region32_extents(region));
  return kind;
}

BOOL PtInRegion(HRGN rgn, Integer x, Integer y) {
  pixman_region32_t* region = RegionData(rgn);
  if (region == nullptr) return FALSE;
  return pixman_region32_contains_point(region, x, y, nullptr) ? TRUE : FALSE;
}

BOOL EqualRgn(HRGN a, HRGN b) {
  pixman_region32_t* ra = RegionData(a);
  pixman_region32_t* rb = RegionData(b);
  if (ra == nullptr || rb == nullptr) return FALSE;
  // pixman keeps a stale corner in the extents of some empty results; all empties are equal.
  if (!pixman_region32_not_empty(ra) || !pixman_region32_not_empty(rb)) {
    // At least one region is empty here, so the two match only when both are.
    return pixman_region32_not_empty(ra) == pixman_region32_not_empty(rb) ? TRUE : FALSE;
  }
  return pixman_region32_equal(ra, rb) ? TRUE : FALSE;
}

}  // namespace vcl
