// Rectangle helpers. Arithmetic is done in 64 bits and saturates at the 32-bit limits.
#include <algorithm>
#include <cstdint>

#include "gdi/GdiGeometry.h"

namespace vcl {

// The far edges are added in 64 bits and stop at the limit: left 2147483600 with width 100 gives
// right 2147483647 rather than wrapping to a negative number.
TRect Bounds(Integer left, Integer top, Integer width, Integer height) {
  return TRect{left, top, SaturateInteger(std::int64_t{left} + width),
               SaturateInteger(std::int64_t{top} + height)};
}

BOOL SetRect(TRect* rect, Integer left, Integer top, Integer right, Integer bottom) {
  if (rect == nullptr) return FALSE;
  *rect = TRect{left, top, right, bottom};
  return TRUE;
}

BOOL SetRectEmpty(TRect* rect) {
  if (rect == nullptr) return FALSE;
  *rect = TRect{};
  return TRUE;
}

BOOL CopyRect(TRect* dst, const TRect* src) {
  if (dst == nullptr || src == nullptr) return FALSE;
  *dst = *src;
  return TRUE;
}

// Both sides move, so the width changes by twice `dx`: 0 to 10 with `dx` 3 becomes -3 to 13. A
// negative value shrinks the rectangle.
BOOL InflateRect(TRect* rect, Integer dx, Integer dy) {
  if (rect == nullptr) return FALSE;
  *rect = SaturatedRect(Int64{rect->Left} - dx, Int64{rect->Top} - dy, Int64{rect->Right} + dx,
                        Int64{rect->Bottom} + dy);
  return TRUE;
}

BOOL OffsetRect(TRect* rect, Integer dx, Integer dy) {
  if (rect == nullptr) return FALSE;
  *rect = MoveRect(*rect, dx, dy);
  return TRUE;
}

// A null pointer counts as empty, and so do rectangles whose edges meet or are crossed.
BOOL IsRectEmpty(const TRect* rect) {
  return rect == nullptr || rect->Right <= rect->Left || rect->Bottom <= rect->Top ? TRUE : FALSE;
}

BOOL IntersectRect(TRect* dst, const TRect* a, const TRect* b) {
  if (dst == nullptr || a == nullptr || b == nullptr) return FALSE;
  // Built in a local, so `dst` may be the same rectangle as `a` or `b`. Rectangles that merely
  // touch give equal edges here and count as not intersecting.
  TRect r{std::max(a->Left, b->Left), std::max(a->Top, b->Top), std::min(a->Right, b->Right),
          std::min(a->Bottom, b->Bottom)};
  if (IsRectEmpty(&r)) {
    *dst = TRect{};
    return FALSE;
  }
  *dst = r;
  return TRUE;
}

// An empty operand contributes nothing; the union of two empties is empty.
BOOL UnionRect(TRect* dst, const TRect* a, const TRect* b) {
  if (dst == nullptr || a == nullptr || b == nullptr) return FALSE;
  bool emptyA = IsRectEmpty(a), emptyB = IsRectEmpty(b);
  if (emptyA && emptyB) {
    *dst = TRect{};
    return FALSE;
  }
  // An empty operand's coordinates must not stretch the result, so the other one is copied as it
  // is.
  if (emptyA || emptyB) {
    *dst = emptyA ? *b : *a;
    return TRUE;
  }
  *dst = TRect{std::min(a->Left, b->Left), std::min(a->Top, b->Top), std::max(a->Right, b->Right),
               std::max(a->Bottom, b->Bottom)};
  return TRUE;
}

// The result is `a` less `b` only when that is a rectangle, i.e. when `b` covers `a` fully
// across one side; otherwise it is `a` unchanged.
BOOL SubtractRect(TRect* dst, const TRect* a, const TRect* b) {
  if (dst == nullptr || a == nullptr || b == nullptr) return FALSE;
  TRect r = *a;
  if (IsRectEmpty(&r)) {
    *dst = TRect{};
    return FALSE;
  }
  TRect cut;
  if (IntersectRect(&cut, a, b)) {
    // The cut spans the full width, so a strip can go from the top or bottom: {0,0,10,10} less
    // {-5,0,20,4} leaves {0,4,10,10}. A strip through the middle would leave two parts, so neither
    // branch takes it.
    if (cut.Left == r.Left && cut.Right == r.Right) {
      if (cut.Top == r.Top) {
        r.Top = cut.Bottom;
      } else if (cut.Bottom == r.Bottom) {
        r.Bottom = cut.Top;
      }
    } else if (cut.Top == r.Top && cut.Bottom == r.Bottom) {
      if (cut.Left == r.Left) {
        r.Left = cut.Right;
      } else if (cut.Right == r.Right) {
        r.Right = cut.Left;
      }
    }
  }
  // Full cover ends here: the top was moved down to the bottom edge, leaving no height.
  if (IsRectEmpty(&r)) {
    *dst = TRect{};
    return FALSE;
  }
  *dst = r;
  return TRUE;
}

// Two null pointers do not compare equal.
BOOL EqualRect(const TRect* a, const TRect* b) {
  return a != nullptr && b != nullptr && *a == *b ? TRUE : FALSE;
}

// Right and bottom edges are excluded, so a point on the border of two adjoining rectangles
// belongs to just one of them.
BOOL PtInRect(const TRect* rect, TPoint pt) {
  return rect != nullptr && pt.X >= rect->Left && pt.X < rect->Right && pt.Y >= rect->Top &&
                 pt.Y < rect->Bottom
             ? TRUE
             : FALSE;
}

}  // namespace vcl
