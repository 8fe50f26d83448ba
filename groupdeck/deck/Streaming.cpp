// What the deck contributes to form files: its pages as its children, in group order, owned
// by the deck, and the stored active group put back in place once the form has been read.
#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck {

using namespace vcl;

void TCustomGroupDeck::GetChildren(TGetChildProc proc, TComponent* root) {
  // Only the pages: other child controls of the deck are not written as its children.
  for (Integer i = 0; i < GetGroupCount(); ++i) proc(GetGroup(i));
}

TComponent* TCustomGroupDeck::GetChildOwner() { return this; }

void TCustomGroupDeck::ReadState(TReader* reader) {
  // The pages read from the file append themselves; earlier ones stay children of the deck.
  for (Integer i = 0; i < GetGroupCount(); ++i) UnlistGroup(GetGroup(i));
  FGroups->Clear();
  inherited::ReadState(reader);
  const Integer active = FActiveGroupIndex;
  if (active != -1 && active >= 0 && active < GetGroupCount()) {
    TDeckPage* page = GetGroup(active);
    page->BringToFront();
    page->SetVisible(false);  // shown by Loaded, once the whole form is there
    page->SetAlign(alClient);
  } else {
    SetActiveGroupIndex(-1);  // still loading: only stores
  }
}

void TCustomGroupDeck::Loaded() {
  inherited::Loaded();
  try {
    const Integer active = FActiveGroupIndex;
    if (active != -1 && active >= 0 && active < GetGroupCount()) {
      TDeckPage* page = GetGroup(active);
      page->BringToFront();
      page->SetVisible(true);
      page->SetAlign(alClient);
    } else {
      FActiveGroupIndex = GetGroupCount() > 0 ? 0 : -1;
    }
  } catch (...) {
    throw EdeckException("Error on Loaded Procedure");
  }
}

}  // namespace groupdeck
