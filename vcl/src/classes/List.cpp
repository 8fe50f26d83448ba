// TList: a vector of untyped pointers with the classic index checks.
#include <algorithm>

#include "ListError.h"

namespace vcl {

// Keeps an ordered list of raw pointers in FItems and guards access by index. An index outside the
// list raises EListError through Error before anything is changed. Removing an entry drops only
// the pointer: the list does not free what it points to. Searches compare addresses, and Remove
// and Extract build on IndexOf and Delete.
VCL_DEFINE_CLASS(TList, TObject, nullptr, nullptr)

namespace classes_detail {

void ListIndexError(Integer index) { throw EListError("List index out of bounds (" + IntToStr(index) + ")"); }

}  // namespace classes_detail

void TList::Error(Integer index) { classes_detail::ListIndexError(index); }

Integer TList::Add(void* item) {
  const Integer index = Count();
  FItems.push_back(item);
  return index;
}

void TList::Insert(Integer index, void* item) {
  // An index equal to Count() is allowed here and appends.
  if (index < 0 || index > Count()) Error(index);
  FItems.insert(FItems.begin() + index, item);
}

void TList::Delete(Integer index) {
  if (index < 0 || index >= Count()) Error(index);
  FItems.erase(FItems.begin() + index);
}

void TList::Exchange(Integer index1, Integer index2) {
  if (index1 < 0 || index1 >= Count()) Error(index1);
  // Both indexes are checked before the swap, so a bad second one leaves the list as it was.
  if (index2 < 0 || index2 >= Count()) Error(index2);
  std::swap(FItems[static_cast<size_t>(index1)], FItems[static_cast<size_t>(index2)]);
}

// As the classic list: nothing happens (and nothing is checked) when both indexes are equal;
// otherwise the new index is checked first, then the current one.
void TList::Move(Integer curIndex, Integer newIndex) {
  if (curIndex == newIndex) return;
  if (newIndex < 0 || newIndex >= Count()) Error(newIndex);
  void* item = Get(curIndex);
  FItems.erase(FItems.begin() + curIndex);
  // newIndex is the final place, counted after the removal: Move(0, 2) on a, b, c leaves b, c and
  // then gives b, c, a.
  FItems.insert(FItems.begin() + newIndex, item);
}

Integer TList::IndexOf(const void* item) const {
  const auto it = std::find(FItems.begin(), FItems.end(), item);
  return it == FItems.end() ? -1 : static_cast<Integer>(it - FItems.begin());
}

// Only the first match goes; the result is its former index, or -1.
Integer TList::Remove(const void* item) {
  const Integer index = IndexOf(item);
  if (index >= 0) Delete(index);
  return index;
}

void* TList::Extract(const void* item) {
  const Integer index = IndexOf(item);
  if (index < 0) return nullptr;
  void* result = FItems[static_cast<size_t>(index)];
  Delete(index);
  return result;
}

void* TList::Get(Integer index) const {
  if (index < 0 || index >= Count()) Error(index);
  return FItems[static_cast<size_t>(index)];
}

void TList::Put(Integer index, void* item) {
  if (index < 0 || index >= Count()) Error(index);
  FItems[static_cast<size_t>(index)] = item;
}

void* TList::First() const { return Get(0); }

// On an empty list this asks for index -1 and raises EListError.
void* TList::Last() const { return Get(Count() - 1); }

void TList::Clear() { FItems.clear(); }

}  // namespace vcl
