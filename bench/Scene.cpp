#include "Scene.h"

#include <malloc.h>

namespace deckbench {

DeckScene::DeckScene(Integer width, Integer height, Integer groups, Integer groupHeight, bool shown) {
  form = new TForm(nullptr);
  form->SetBounds(0, 0, width, height);
  deck = new TGroupDeck(form);
  deck->SetParent(form);
  deck->SetBounds(0, 0, width, height);
  if (groupHeight > 0) deck->SetGroupHeight(groupHeight);
  // Groups added before the form shows cost no repaint each; the benchmarks that measure
  // building on a shown form add theirs after this.
  for (Integer i = 0; i < groups; ++i) deck->AddGroup();
  if (shown) form->Show();
  Application->ProcessMessages();
}

DeckScene::~DeckScene() {
  delete form;
  Application->ProcessMessages();
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

}  // namespace deckbench
