// TCollection and TCollectionItem: the list, its items' places and the change notice.
#include "vcl/Collection.h"

#include <algorithm>

namespace vcl {

// Owns the items that FMakeItem makes and runs OnChange after an Add, a Delete with a valid index
// or a Clear that had something to clear; an item's own Changed ends in the same handler.
VCL_DEFINE_CLASS(TCollectionItem, TPersistent, nullptr, nullptr)
VCL_DEFINE_CLASS(TCollection, TPersistent, nullptr, nullptr)

Integer TCollectionItem::GetIndex() const {
  if (FCollection == nullptr) return -1;
  const auto& items = FCollection->FItems;
  // An item not yet in the list, as while FMakeItem runs, gets the item count: with three items in
  // place that is 3, the index Add then gives it.
  return static_cast<Integer>(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::Changed() {
  if (FCollection != nullptr) FCollection->Changed();
}

TCollection::~TCollection() {
  // Dropped first, so nothing an item's destructor does can run the handler while the list is
  // being freed.
  OnChange = nullptr;
  for (TCollectionItem* item : FItems) delete item;
}

TCollectionItem* TCollection::Add() {
  TCollectionItem* item = FMakeItem(this);
  FItems.push_back(item);
  Changed();
  return item;
}

void TCollection::Delete(Integer index) {
  if (index < 0 || index >= GetCount()) return;
  delete FItems[static_cast<size_t>(index)];
  FItems.erase(FItems.begin() + index);
  Changed();
}

void TCollection::Clear() {
  if (FItems.empty()) return;
  for (TCollectionItem* item : FItems) delete item;
  FItems.clear();
  Changed();
}

TCollectionItem* TCollection::GetItem(Integer index) const {
  return index >= 0 && index < GetCount() ? FItems[static_cast<size_t>(index)] : nullptr;
}

void TCollection::Changed() {
  if (OnChange) OnChange();
}

}  // namespace vcl
