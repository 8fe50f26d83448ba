// One header drawn again on its own, outside a paint: with the hot look when it is the header
// under the mouse, and the flat frame put back over it.
#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck {

using namespace vcl;

void TCustomGroupDeck::DrawGroupHot(Integer index) {
  // The hot look is only the caption colour, which DrawGroup takes from the group font.
  const TColor normal = FGroupFont->GetColor();
  FGroupFont->SetColor(FHotTrackColor);
  try {
    DrawGroup(index);
  } catch (...) {
    FGroupFont->SetColor(normal);  // a failed hot draw must not leave every caption hot
    throw;
  }
  FGroupFont->SetColor(normal);
}

void TCustomGroupDeck::RedrawHeader(Integer index) {
  if (index < 0 || index >= GetGroupCount()) return;
  if (FHotTrack && index == FHotGroupIndex) {
    DrawGroupHot(index);
  } else {
    DrawGroup(index);
  }
  RedrawBorder(0);  // a flat frame's inner rings go back over the header
}

}  // namespace groupdeck
