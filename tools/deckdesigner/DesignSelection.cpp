/*
 * Holds the selected components as an ordered list without repeats. The calls that set the list
 * end in Changed, which notifies OnChange even when the result equals the old list; Forget
 * notifies it only after it removed something.
 */
#include "DesignSelection.h"

#include <algorithm>

namespace deckdesigner {

using namespace vcl;

bool TDesignSelection::Contains(const TComponent* component) const {
  return std::find(FItems.begin(), FItems.end(), component) != FItems.end();
}

void TDesignSelection::Select(TComponent* component) {
  if (component == nullptr) {
    FItems.clear();
  } else {
    FItems = {component};
  }
  Changed();
}

void TDesignSelection::SelectAll(const std::vector<TComponent*>& components) {
  FItems.clear();
  for (TComponent* c : components) {
    if (c != nullptr && !Contains(c)) FItems.push_back(c);
  }
  Changed();
}

void TDesignSelection::Toggle(TComponent* component) {
  if (component == nullptr) return;
  if (Contains(component)) {
    FItems.erase(std::find(FItems.begin(), FItems.end(), component));
    // Toggling the form while it is the only item empties the list and puts it straight back, so
    // the form stays selected.
    if (FItems.empty()) FItems.push_back(FForm);
  } else if (component == FForm || Contains(FForm)) {
    FItems = {component};
  } else {
    FItems.push_back(component);
  }
  Changed();
}

void TDesignSelection::Forget(const TComponent* component) {
  const auto before = FItems.size();
  FItems.erase(std::remove(FItems.begin(), FItems.end(), component), FItems.end());
  if (FItems.size() != before) Changed();
}

void TDesignSelection::Changed() {
  if (OnChange) OnChange();
}

}  // namespace deckdesigner
