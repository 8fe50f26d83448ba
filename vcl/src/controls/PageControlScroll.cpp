// The page control's tab row when it is wider than the control: the two arrow buttons at its right
// end and the first tab shown.
#include <algorithm>

#include "controls/ControlsInternal.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"

namespace vcl {

namespace {
constexpr Integer kArrowWidth = 16;
}  // namespace

bool TPageControl::IsScrollingTabs() {
  Tabs();
  return FScrolling;
}

TRect TPageControl::ScrollButtonRect(bool forward) {
  if (!IsScrollingTabs()) return TRect{};
  const Integer right = GetClientWidth() - (forward ? 0 : kArrowWidth);
  return FromStrip(Rect(right - kArrowWidth, 0, right, std::min<Integer>(RowHeight(), kArrowWidth + 2)));
}

void TPageControl::ScrollTabs(bool forward) {
  Integer visible = 0;
  for (TTabSheet* page : FPages) visible += page->GetTabVisible() ? 1 : 0;
  const Integer first =
      std::clamp<Integer>(FFirstTab + (forward ? 1 : -1), 0, std::max<Integer>(visible - 1, 0));
  if (first == FFirstTab) return;
  FFirstTab = first;
  FTabsValid = false;
  Invalidate();
}

void TPageControl::RevealActiveTab() {
  if (FActivePage == nullptr || !FActivePage->GetTabVisible()) return;
  Integer index = 0;  // among the tabs that show
  for (TTabSheet* page : FPages) {
    if (page == FActivePage) break;
    index += page->GetTabVisible() ? 1 : 0;
  }
  if (index < FFirstTab) {
    FFirstTab = index;
    FTabsValid = false;
  }
  // Scrolled on while the active tab runs under the arrows.
  while (IsScrollingTabs() && FFirstTab < index) {
    const TRect tab = TabRect(FActivePage->GetPageIndex());
    if (tab.Right <= ScrollButtonRect(false).Left) break;
    ++FFirstTab;
    FTabsValid = false;
  }
}

void TPageControl::PaintScrollButtons(TCanvas* canvas) {
  for (bool forward : {false, true}) {
    const TRect r = ScrollButtonRect(forward);
    const TRect face = DrawButtonFace(canvas, r, 1, bsNew, false, false, false);
    canvas->GetBrush()->SetColor(FColor);
    canvas->FillRect(face);
    // The arrow points the way the tabs go.
    const bool can =
        forward ? FTabs.empty() || FTabs.back().rect.Right > r.Left - kArrowWidth : FFirstTab > 0;
    const TPoint mid{(face.Left + face.Right) / 2, (face.Top + face.Bottom) / 2};
    detail::DrawSideArrow(canvas, mid, forward, can && GetEnabled() ? clBtnText : clBtnShadow);
  }
}

}  // namespace vcl
