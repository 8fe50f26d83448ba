// The deck's side of its geometry: the header thickness, the paint rectangle, and the two
// layouts the rectangles come from, the one the last paint cached and the live one.
#include <vcl/GdiScopes.h>
#include <vcl/Saturate.h>

#include "groupdeck/deck/GroupDeck.h"
#include "groupdeck/layout/DeckLayout.h"

namespace groupdeck {

using namespace vcl;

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

// The thickness in force goes back into the stored GroupHeight, which is what reading the
// property shows: an automatic thickness is fixed from the first paint on, whatever the group
// font does later, until 0 is set again.
void TCustomGroupDeck::CachePaintedLayout() {
  FGroupHeight = GetGroupHeight();
  FPaintRect = GetPaintRect();
}

TDeckLayout TCustomGroupDeck::PaintedLayout() const {
  TDeckLayout layout;
  layout.Position = FGroupPosition;
  layout.GroupCount = GetGroupCount();
  layout.ActiveIndex = FActiveGroupIndex;
  layout.GroupHeight = FGroupHeight;
  layout.EffectiveGroupHeight = FGroupHeight;  // a paint stores the thickness in force here
  layout.PaintRect = FPaintRect;
  layout.Width = GetWidth();
  layout.Height = GetHeight();
  layout.Flat = FFlat;
  return layout;
}

TDeckLayout TCustomGroupDeck::LiveLayout() {
  TDeckLayout layout = PaintedLayout();
  layout.PaintRect = GetPaintRect();
  layout.EffectiveGroupHeight = GetGroupHeight();  // measures the font when automatic
  return layout;
}

TRect TCustomGroupDeck::GetGroupRect(Integer index) { return PaintedLayout().GroupRect(index); }

TRect TCustomGroupDeck::GetPageRect() { return LiveLayout().PageRect(); }

Integer TCustomGroupDeck::GetGroupAtPos(const TPoint& p) {
  try {
    return PaintedLayout().GroupAtPos(p);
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

}  // namespace groupdeck
