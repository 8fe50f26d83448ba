// Arithmetic runs in 64 bits and saturates to the 32-bit range, so any thickness or size gives
// a defined rectangle.
#include "groupdeck/layout/DeckLayout.h"

#include <vcl/Saturate.h>

#include <algorithm>

namespace groupdeck {

using namespace vcl;

namespace {

Int64 Extent(Integer low, Integer high) { return static_cast<Int64>(high) - low; }

}  // namespace

TRect TDeckLayout::GroupRect(Integer index) const {
  const Int64 count = GroupCount;
  if (index < 0 || index >= count) return TRect{};
  const Int64 gh = GroupHeight;
  const Int64 i = index;
  const bool leading = index <= ActiveIndex;
  if (Position == tgVertical) {
    const Int64 top = leading ? i * gh : Extent(PaintRect.Top, PaintRect.Bottom) - (count - i) * gh;
    return SaturatedRect(0, top, Width, top + gh);
  }
  const Int64 left = leading ? i * gh : Extent(PaintRect.Left, PaintRect.Right) - (count - i) * gh;
  return SaturatedRect(left, 0, left + gh, Height);
}

TRect TDeckLayout::PageRect() const {
  const Int64 w = Extent(PaintRect.Left, PaintRect.Right);
  const Int64 h = Extent(PaintRect.Top, PaintRect.Bottom);
  const Int64 gh = EffectiveGroupHeight;
  const Int64 active = ActiveIndex;
  const Int64 leading = gh * (active + 1);
  const Int64 trailing = gh * (GroupCount - active - 1);
  Int64 left = 0, top = 0, right = w, bottom = h;
  if (Position == tgVertical) {
    top = leading;
    bottom = h - trailing;
  } else {
    left = leading;
    right = w - trailing;
  }
  const Int64 inset = Flat ? 1 : 0;
  return SaturatedRect(left + inset, top + inset, right - inset, bottom - inset);
}

Integer TDeckLayout::GroupAtPos(const TPoint& p) const {
  // A point is on a header exactly where that header is drawn: inside its rectangle and inside
  // the control. Headers are drawn in index order, so where they overlap the later one shows.
  // Each stack is a run of equal headers, so its candidate is one division away (a mouse move
  // costs the same with 8 groups as with 4096).
  if (GroupHeight <= 0 || GroupCount <= 0) return -1;
  const TRect control = Rect(0, 0, Width, Height);
  if (!PtInRect(&control, p)) return -1;
  const Int64 count = GroupCount, gh = GroupHeight;
  const bool vertical = Position == tgVertical;
  const Int64 at = vertical ? p.Y : p.X;  // >= 0 inside the control
  const Int64 extent =
      vertical ? Extent(PaintRect.Top, PaintRect.Bottom) : Extent(PaintRect.Left, PaintRect.Right);
  // Trailing header i starts at extent - (count - i) * gh; the trailing stack holds the later
  // indices, so its header wins. The last one starting at or before `at` is the only candidate.
  const Int64 firstTrailing = std::max<Int64>(Int64{ActiveIndex} + 1, 0);
  const Int64 fromEnd = std::max<Int64>(1, (extent - at + gh - 1) / gh);  // ceiling; 1 when at >= extent
  const Int64 trailing = count - fromEnd;
  if (trailing >= firstTrailing && at < extent - (fromEnd - 1) * gh) return static_cast<Integer>(trailing);
  const Int64 leading = at / gh;  // leading header i starts at i * gh
  if (leading <= std::min<Int64>(ActiveIndex, count - 1)) return static_cast<Integer>(leading);
  return -1;
}

}  // namespace groupdeck
