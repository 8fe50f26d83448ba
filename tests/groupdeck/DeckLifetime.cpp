// Destruction: the deck takes its pages and everything placed on them with it.
#include "DeckFixture.h"

namespace groupdeck::test {

using namespace vcl;

namespace {

struct Placed {
  TGroupDeck* deck;
  std::vector<TComponent*> all;  // the deck, its pages and a control on each page
};

Placed PlaceDeck(TForm* form, FreeWatcher& watcher) {
  auto* deck = new TGroupDeck(form);
  deck->SetParent(form);
  deck->SetBounds(8, 8, 150, 300);
  Placed placed{deck, {deck}};
  for (Integer i = 0; i < 3; ++i) {
    TDeckPage* page = deck->GetGroup(deck->AddGroup());
    auto* panel = new TPanel(form);  // placed on the page, owned by the form as the reader does
    panel->SetParent(page);
    placed.all.push_back(page);
    placed.all.push_back(panel);
  }
  for (TComponent* c : placed.all) watcher.Watch(c);
  return placed;
}

TEST(DeckLifetime, DestroyingTheFormFreesTheDeckItsPagesAndTheirControls) {
  FreeWatcher watcher;
  auto* form = new TForm(nullptr);
  form->SetBounds(0, 0, 400, 400);
  form->Show();
  const Placed placed = PlaceDeck(form, watcher);
  placed.deck->SetActiveGroupIndex(2);
  Application->ProcessMessages();
  delete form;
  for (size_t i = 0; i < placed.all.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(watcher.Freed(placed.all[i]));
  }
}

TEST(DeckLifetime, DestroyingTheDeckAloneLeavesTheFormIntact) {
  FreeWatcher watcher;
  auto* form = new TForm(nullptr);
  form->SetBounds(0, 0, 400, 400);
  form->Show();
  const Placed placed = PlaceDeck(form, watcher);
  Application->ProcessMessages();
  delete placed.deck;
  for (size_t i = 0; i < placed.all.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(watcher.Freed(placed.all[i]));
  }
  EXPECT_EQ(form->GetControlCount(), 0);
  EXPECT_EQ(form->GetComponentCount(), 0);
  Application->ProcessMessages();
  delete form;
}

}  // namespace
}  // namespace groupdeck::test
