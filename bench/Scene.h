// What the benchmarks share: a shown form holding one deck of a given size and group count,
// freed with the scene.
#pragma once

#include <vcl/Forms.h>

#include <string>

#include "groupdeck/deck/GroupDeck.h"

namespace deckbench {

using namespace vcl;
using namespace groupdeck;

struct DeckScene {
  // A deck of `groups` groups at (0, 0) of a `width` x `height` client area; `groupHeight`
  // 0 keeps the automatic header thickness. The groups are added before the form shows;
  // `shown` false leaves it hidden.
  DeckScene(Integer width, Integer height, Integer groups, Integer groupHeight = 0, bool shown = true);
  ~DeckScene();
  DeckScene(const DeckScene&) = delete;
  DeckScene& operator=(const DeckScene&) = delete;

  TForm* form = nullptr;
  TGroupDeck* deck = nullptr;
};

// Opens the protected drawing entry points for the benchmarks.
class OpenDeck : public TGroupDeck {
 public:
  using TGroupDeck::TGroupDeck;
};

// Bytes in use on the heap now (every allocator user, pixman and FreeType included).
std::size_t HeapInUse();

// Pairs "work" with "reference": the summary prints work / reference from the same run, each
// time first divided by its count of units (headers, say; 1 for whole runs).
void PairWithReference(const std::string& work, const std::string& reference, double workUnits = 1,
                       double referenceUnits = 1);

}  // namespace deckbench
