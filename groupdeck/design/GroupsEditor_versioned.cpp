// TCustomGroupsEditor: the verbs, their conditions and what each one repaints.
#include <vcl/Dialogs.h>

#include "groupdeck/design/GroupsEditor.h"

namespace groupdeck {

using namespace vcl;

VCL_DEFINE_CLASS(TCustomGroupsEditor, TComponentEditor, nullptr, nullptr)

namespace {

// The page of the active group, nullptr when no group is active.
TDeckPage* ActivePage(const TCustomGroupDeck* deck) {
  const Integer active = deck->GetActiveGroupIndex();
  return active >= 0 && active < deck->GetGroupCount() ? deck->GetGroup(active) : nullptr;
}

}  // namespace

String TCustomGroupsEditor::GetVerb(Integer index) {
  switch (index) {
    case 0:
      return "Add Group...";
    case 1:
      return "Remove Group...";
    case 2:
      return "Rename Group...";
    case 3:
      return "Go forvard...";
    case 4:
      return "Go Backvard...";
    case 5: {
      // Asked again each time the menu is built: it shows the page's state of the moment.
      TDeckPage* page = ActivePage(static_cast<TCustomGroupDeck*>(GetComponent()));
      if (page == nullptr) return "nothing Pages";
      return page->GetEnabled() ? "Disable Group" : "Enable Group";
    }
    case 6:
      return "Move Forvard...";
    case 7:
      return "Move Backvard...";
    default:
      return "";
  }
}

void TCustomGroupsEditor::ExecuteVerb(Integer index) {
  // The editor is registered for the deck's class only, so the component is a deck.
  auto* deck = static_cast<TCustomGroupDeck*>(GetComponent());
  const Integer active = deck->GetActiveGroupIndex();
  const Integer count = deck->GetGroupCount();
  switch (index) {
    case 0:
      deck->AddGroup();
      deck->Repaint();
      break;
    case 1:
      if (TDeckPage* page = ActivePage(deck)) deck->DeleteGroup(page);
      deck->Repaint();
      break;
    case 2:
      if (TDeckPage* page = ActivePage(deck)) {
        String caption = page->GetCaption();
        if (InputQuery("Rename", "Введите новое наименование", caption)) page->SetCaption(caption);
        deck->Repaint();
      }
      break;
    case 3:
      if (active < count - 1) deck->SetActiveGroupIndex(active + 1);
      deck->Repaint();
      break;
    case 4:
      if (count > 0 && active > 0) deck->SetActiveGroupIndex(active - 1);
      deck->Repaint();
      break;
    case 5:
      if (TDeckPage* page = ActivePage(deck)) page->SetEnabled(!page->GetEnabled());
      deck->Repaint();
      break;
    case 6:
      // MoveGroup's activation step repaints the deck.
      if (active + 1 < count) deck->MoveGroup(active, active + 1);
      break;
    case 7:
      if (active >= 1) deck->MoveGroup(active, active - 1);
      break;
    default:
      break;
  }
  // An editor made without a designer (a caller's mistake) has nobody to tell.
  if (TDesigner* designer = GetDesigner()) designer->Modified();
}

}  // namespace groupdeck
