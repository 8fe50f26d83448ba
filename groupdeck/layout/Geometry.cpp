// Every rectangle of the deck: header thickness, header rectangles, the page rectangle between
// the two stacks, and the header under a point. Arithmetic runs in 64 bits and saturates to
// the 32-bit range, so any GroupHeight or size gives a defined rectangle.
#include <vcl/GdiScopes.h>
#include <vcl/Saturate.h>

#include <algorithm>
#include <limits>

#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck {

namespace {

Int64 Extent(Integer low, Integer high) { return static_cast<Int64>(high) - low; }

}  // namespace

Integer TCustomGroupDeck::GetFontHeight(TFont* font) {
  if (font == nullptr) throw EdeckException("GetFontHeight needs a font");
  // Measured on the screen, not on the control's own DC.
  const ScopedDC screen(nullptr, GetDC(nullptr));  // given back on every path
  const SelectedObject selected(screen.Get(), font->GetHandle());
  TEXTMETRICA metrics;
  GetTextMetricsA(screen.Get(), &metrics);
  return metrics.tmHeight;
}

Integer TCustomGroupDeck::GetGroupHeight() {
  if (FGroupHeight != 0) return FGroupHeight;
  return SatAdd(GetFontHeight(FGroupFont), 4);
}

void TCustomGroupDeck::SetGroupHeight(Integer value) {
  if (value == FGroupHeight) return;
  FGroupHeight = value;           // 0 selects the automatic thickness again
  const TAliveCheck alive(this);  // the realignment runs the pages' OnResize
  RebuildGroups();
  if (alive.Alive()) Repaint();
}

TRect TCustomGroupDeck::GetPaintRect() {
  TRect r = GetBoundsRect();
  if (GetBorderStyle() == bsSingle) InflateRect(&r, -1, -1);
  return r;
}

TRect TCustomGroupDeck::GetGroupRect(Integer index) {
  const Int64 count = GetGroupCount();
  if (index < 0 || index >= count) return TRect{};
  // The cached values of the last paint: the trailing stack ends where the paint rectangle does.
  const Int64 gh = FGroupHeight;
  const Int64 i = index;
  const bool leading = index <= FActiveGroupIndex;
  if (FGroupPosition == tgVertical) {
    const Int64 top = leading ? i * gh : Extent(FPaintRect.Top, FPaintRect.Bottom) - (count - i) * gh;
    return SaturatedRect(0, top, GetWidth(), top + gh);
  }
  const Int64 left = leading ? i * gh : Extent(FPaintRect.Left, FPaintRect.Right) - (count - i) * gh;
  return SaturatedRect(left, 0, left + gh, GetHeight());
}

TRect TCustomGroupDeck::GetPageRect() {
  const TRect paint = GetPaintRect();
  const Int64 w = Extent(paint.Left, paint.Right);
  const Int64 h = Extent(paint.Top, paint.Bottom);
  const Int64 gh = GetGroupHeight();
  const Int64 active = FActiveGroupIndex;
  const Int64 leading = gh * (active + 1);
  const Int64 trailing = gh * (GetGroupCount() - active - 1);
  Int64 left = 0, top = 0, right = w, bottom = h;
  if (FGroupPosition == tgVertical) {
    top = leading;
    bottom = h - trailing;
  } else {
    left = leading;
    right = w - trailing;
  }
  const Int64 inset = FFlat ? 1 : 0;  // the flat frame takes one more pixel on each side
  return SaturatedRect(left + inset, top + inset, right - inset, bottom - inset);
}

Integer TCustomGroupDeck::GetGroupAtPos(const TPoint& p) {
  try {
    // A point is on a header exactly where that header is drawn: inside its rectangle and
    // inside the control. Headers are drawn in index order, so where they overlap the later
    // one is what shows.
    if (FGroupHeight <= 0) return -1;
    const TRect control = Rect(0, 0, GetWidth(), GetHeight());
    if (!PtInRect(&control, p)) return -1;
    for (Integer i = GetGroupCount() - 1; i >= 0; --i) {
      const TRect r = GetGroupRect(i);
      if (PtInRect(&r, p)) return i;
    }
    return -1;
  } catch (...) {
    throw EdeckException("Error GetGroupAtPos");
  }
}

void TCustomGroupDeck::AlignControls(TControl* control, TRect& rect) {
  // The pages (alClient) fill the space between the two stacks, not the whole client area.
  // The window control's alignment takes the rectangle as it is; the panel's would inset it
  // further by bevels and border width that the page rectangle already accounts for.
  rect = GetPageRect();
  TWinControl::AlignControls(control, rect);
}

void TCustomGroupDeck::WMSize(TWMSize& message) {
  // The deck lays its pages out itself; the inherited size handling is not run.
  const TAliveCheck alive(this);  // the realignment runs the pages' OnResize
  RebuildGroups();
  if (alive.Alive()) Repaint();
}

}  // namespace groupdeck
