// TStrings: the list behind Items and Lines, and its one published pseudo-property.
#include "classes/ListError.h"
#include "vcl/Classes.h"
#include "vcl/SysUtils.h"

namespace vcl {

namespace {

// Built on the first call and kept for the process, so the returned address stays valid. Both
// accessors cast without a check: the object handed to them must be a TStrings.
const TPropList* StringsProps() {
  static const TPropList list = [] {
    TPropInfo p;
    p.Name = "Strings";
    p.Type = TypeInfoStrings();
    p.GetStrings = [](TObject* o) { return static_cast<TStrings*>(o)->GetStrings(); };
    p.SetStrings = [](TObject* o, const std::vector<String>& v) { static_cast<TStrings*>(o)->SetStrings(v); };
    return MakePropList(nullptr, {std::move(p)});
  }();
  return &list;
}

}  // namespace

VCL_DEFINE_CLASS(TStrings, TPersistent, nullptr, &StringsProps)

void TStrings::CheckIndex(Integer index, Integer limit) const {
  if (index < 0 || index >= limit) classes_detail::ListIndexError(index);
}

// The reference points into FItems, so a later Add, Insert, Delete or SetStrings can leave it
// dangling.
const String& TStrings::Get(Integer index) const {
  CheckIndex(index, Count());
  return FItems[static_cast<size_t>(index)];
}

void TStrings::Put(Integer index, const String& value) {
  CheckIndex(index, Count());
  FItems[static_cast<size_t>(index)] = value;
  Changed();
}

Integer TStrings::Add(const String& value) {
  FItems.push_back(value);
  Changed();
  return Count() - 1;
}

void TStrings::Insert(Integer index, const String& value) {
  // The limit is one above the count because inserting at the end is legal: with 3 items, 0 to 3
  // pass and 3 appends.
  CheckIndex(index, Count() + 1);
  FItems.insert(FItems.begin() + index, value);
  Changed();
}

void TStrings::Delete(Integer index) {
  CheckIndex(index, Count());
  FItems.erase(FItems.begin() + index);
  Changed();
}

void TStrings::Clear() {
  // Clearing an empty list changes nothing, so the handler is not called.
  if (FItems.empty()) return;
  FItems.clear();
  Changed();
}

Integer TStrings::IndexOf(const String& value) const {
  for (size_t i = 0; i < FItems.size(); ++i) {
    if (SameText(FItems[i], value)) return static_cast<Integer>(i);
  }
  return -1;
}

void TStrings::SetStrings(const std::vector<String>& value) {
  FItems = value;
  Changed();
}

// Each line gets a terminator, the last one too: "a" and "b" give "a\r\nb\r\n", which SetText
// splits back into two lines.
String TStrings::GetText() const {
  String text;
  for (const String& line : FItems) text += line + "\r\n";
  return text;
}

void TStrings::SetText(const String& value) {
  std::vector<String> lines;
  size_t start = 0;
  while (start < value.size()) {
    const size_t end = value.find_first_of("\r\n", start);
    if (end == String::npos) {
      lines.push_back(value.substr(start));
      break;
    }
    lines.push_back(value.substr(start, end - start));
    // A CR LF pair counts as one break, a lone CR or LF also as one: "a\r\n\r\nb" gives "a", ""
    // and "b".
    start = end + (value.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  SetStrings(lines);
}

void TStrings::Assign(TPersistent* source) {
  if (auto* strings = As<TStrings>(source)) {
    // Only the items are copied; this list keeps its own FOnChange.
    SetStrings(strings->FItems);
    return;
  }
  inherited::Assign(source);
}

void TStrings::Changed() {
  if (FOnChange) FOnChange();
}

}  // namespace vcl
