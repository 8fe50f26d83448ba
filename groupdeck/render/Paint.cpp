// The control's paint routine and the two stacks of headers.
#include <vcl/Forms.h>

#include <algorithm>

#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck {

using namespace vcl;

void TCustomGroupDeck::Paint() {
  try {
    if (GetGroupCount() == 0) {
      inherited::Paint();
      return;
    }
    if (!HandleAllocated()) return;
    // While a slide is pending the old picture must stay on the screen for the slide to move.
    const bool slidePending = FPrevGroupIndex != -1 && FPrevGroupIndex != FActiveGroupIndex;
    if (!slidePending) inherited::Paint();
    CachePaintedLayout();
    TCanvas* canvas = GetCanvas();
    canvas->GetBrush()->SetStyle(bsClear);
    canvas->SetFont(FGroupFont);
    // What the processed messages run may free the deck; then it is left alone.
    const TAliveCheck alive(this);
    if (FActiveGroupIndex != FPrevGroupIndex && FPrevGroupIndex != -1 && FActiveGroupIndex != -1) {
      ScrollGroup();
      if (!alive.Alive()) return;
      Application->ProcessMessages();
      if (!alive.Alive()) return;
    }
    DrawTopGroups();
    if (!alive.Alive()) return;
    DrawBottomGroups();
    if (!alive.Alive()) return;
    // A flat frame's inner rings lie on the client area, which the paint has just covered.
    RedrawBorder(0);
  } catch (...) {
    throw EdeckException("Error Draw TCustomGroupDeck");
  }
}

void TCustomGroupDeck::DrawTopGroups() {
  try {
    // During a slide the headers between the old and the new index are left to the slide.
    Integer last = FActiveGroupIndex;
    if (FPrevGroupIndex >= 0 && FActiveGroupIndex > FPrevGroupIndex) last = FPrevGroupIndex;
    if (FGroupPosition == tgHorizontal) {
      const TAliveCheck alive(this);
      Application->ProcessMessages();
      if (!alive.Alive()) return;
    }
    for (Int64 i = 0; i <= last; ++i) DrawGroup(static_cast<Integer>(i));
  } catch (...) {
    throw EdeckException("Error Draw DrawTopGroups");
  }
}

void TCustomGroupDeck::DrawBottomGroups() {
  try {
    const Int64 first = Int64{std::max(FActiveGroupIndex, FPrevGroupIndex)} + 1;
    if (FGroupPosition == tgHorizontal) {
      const TAliveCheck alive(this);
      Application->ProcessMessages();
      if (!alive.Alive()) return;
    }
    const Integer count = GetGroupCount();
    for (Int64 i = first; i < count; ++i) DrawGroup(static_cast<Integer>(i));
  } catch (...) {
    throw EdeckException("Error DrawBottomGroups");
  }
}

}  // namespace groupdeck
