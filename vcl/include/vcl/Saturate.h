// Saturating coordinate arithmetic. Coordinates come from callers and 32-bit signed overflow is
// undefined, so sums, differences and products are computed in 64 bits and brought back into
// Integer's range: a result past either end sticks there instead of wrapping round.
#pragma once

#include <algorithm>

#include "vcl/System.h"
#include "vcl/Windows.h"

namespace vcl {

constexpr Integer SatAdd(Integer a, Int64 b) { return SaturateInteger(Int64{a} + b); }
constexpr Integer SatSub(Integer a, Int64 b) { return SaturateInteger(Int64{a} - b); }
constexpr Integer SatMul(Integer a, Integer b) { return SaturateInteger(Int64{a} * b); }
constexpr Integer SatNeg(Integer a) { return SaturateInteger(-Int64{a}); }

constexpr TPoint AddPoints(TPoint a, TPoint b) { return TPoint{SatAdd(a.X, b.X), SatAdd(a.Y, b.Y)}; }
constexpr TPoint SubPoints(TPoint a, TPoint b) { return TPoint{SatSub(a.X, b.X), SatSub(a.Y, b.Y)}; }

// A rectangle from edges computed wide.
constexpr TRect SaturatedRect(Int64 left, Int64 top, Int64 right, Int64 bottom) {
  return TRect{SaturateInteger(left), SaturateInteger(top), SaturateInteger(right), SaturateInteger(bottom)};
}

constexpr TRect MoveRect(const TRect& r, Int64 dx, Int64 dy) {
  return SaturatedRect(r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy);
}
constexpr TRect MoveRect(const TRect& r, TPoint by) { return MoveRect(r, by.X, by.Y); }

// The one limit for coordinates handed to pixman, in regions as in drawing: +-2^28. The
// difference of two clamped values (a box's width, at most 2^29) fits in 32 bits with room to
// spare, so a width plus a pen's growth, or a region moved by a surface origin and clamped
// again, never overflows either. A larger limit such as 2^30 would make that difference 2^31,
// one past the 32-bit range. Far beyond any surface, so whatever lies past it is off every
// surface anyway and clamping it changes no pixel.
constexpr Int64 kCoordLimit = Int64{1} << 28;

constexpr Integer ClampCoord(Int64 v) {
  return static_cast<Integer>(std::clamp<Int64>(v, -kCoordLimit, kCoordLimit));
}

}  // namespace vcl
