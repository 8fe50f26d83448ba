// Collections: owned lists of items of one class whose published properties a form file holds
// as a list of items (Panels = <item ... end>).
#pragma once

#include <functional>
#include <vector>

#include "vcl/Classes.h"

namespace vcl {

class TCollection;

class TCollectionItem : public TPersistent {
  VCL_DECLARE_CLASS(TCollectionItem, TPersistent)
 public:
  explicit TCollectionItem(TCollection* collection) : FCollection(collection) {}
  TCollection* GetCollection() const { return FCollection; }
  Integer GetIndex() const;  // its place in the collection

 protected:
  void Changed();  // tells the collection's owner

 private:
  TCollection* FCollection;
};

// Owns its items, made by `makeItem`; OnChange runs after each change of the list or an item.
class TCollection : public TPersistent {
  VCL_DECLARE_CLASS(TCollection, TPersistent)
 public:
  using ItemMaker = std::function<TCollectionItem*(TCollection*)>;
  explicit TCollection(ItemMaker makeItem) : FMakeItem(std::move(makeItem)) {}
  ~TCollection() override;
  TCollection(const TCollection&) = delete;
  TCollection& operator=(const TCollection&) = delete;
  TCollectionItem* Add();
  void Delete(Integer index);  // out of range: nothing
  void Clear();
  Integer GetCount() const { return static_cast<Integer>(FItems.size()); }
  TCollectionItem* GetItem(Integer index) const;  // nullptr out of range
  std::function<void()> OnChange;

 private:
  friend class TCollectionItem;
  void Changed();
  ItemMaker FMakeItem;
  std::vector<TCollectionItem*> FItems;
};

}  // namespace vcl
