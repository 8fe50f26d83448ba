// The rename verb's dialog, rendered on the headless display while a Cyrillic name is typed
// into it, and the deck in the designer afterwards.
#include <vcl/Forms.h>
#include <vcl/Testing.h>

#include <cstdio>
#include <memory>
#include <string>

#include "groupdeck/design/GroupsEditor.h"

using namespace vcl;
using namespace groupdeck;

// Adds three captioned groups to a deck, runs one editor verb on it and saves two pictures: the
// dialog from inside the hook, the deck after the verb returns.
void ShootRenameDialog(const std::string& dir) {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(0, 0, 400, 400);
  form->Show();
  auto* deck = new TGroupDeck(form.get());
  deck->SetParent(form.get());
  deck->SetBounds(8, 8, 150, 300);
  for (const char* caption : {"Files", "Search", "Bookmarks"})
    deck->GetGroup(deck->AddGroup())->SetCaption(caption);
  Application->ProcessMessages();

  // Declared after the form, so editor and session are destroyed before the form they point to.
  TDesignSession session(form.get());
  TCustomGroupsEditor editor(deck, &session);
  const std::string dialogPath = dir + "/rename-dialog.png";
  // Installed before ExecuteVerb, since the dialog is handled from within that call. Messages are
  // processed between typing and capture so that the picture shows the text, and Return is posted
  // only once the picture is saved.
  testing::SetModalShownHook([&](TCustomForm* dialog) {
    testing::PostText(dialog, "Сводка");
    Application->ProcessMessages();
    testing::SavePng(testing::Capture(dialog), dialogPath);
    std::printf("wrote %s\n", dialogPath.c_str());
    testing::PostKey(dialog, VK_RETURN);
  });
  editor.ExecuteVerb(2);
  testing::SetModalShownHook(nullptr);
  Application->ProcessMessages();
  const std::string deckPath = dir + "/deck-design-renamed.png";
  testing::SavePng(testing::Capture(deck), deckPath);
  std::printf("wrote %s\n", deckPath.c_str());
}
