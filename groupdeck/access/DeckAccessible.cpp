// What a screen reader is told of a deck, after the accordion pattern: the deck is a panel, each
// header a button named by its group's caption that is expanded on the open group and collapsed
// on the others and controls its page, and each page a panel labelled by its header. Read from
// the deck's state as it is; nothing here changes it, except the headers' action, which
// activates a group as a click does.
#include <vcl/Accessibility.h>

#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck {

using namespace vcl;

namespace {

TAccessibleElement Header(TCustomGroupDeck* deck, Integer index, const TAccessibleStates& deckStates) {
  TDeckPage* page = deck->GetGroup(index);
  TAccessibleElement header;
  header.Role = arPushButton;
  header.Name = page->GetCaption();
  header.Bounds = deck->GetGroupRect(index);
  header.States += asVisible;
  if (deckStates.Contains(asShowing) && header.Bounds.Width() > 0 && header.Bounds.Height() > 0)
    header.States += asShowing;
  if (page->GetEnabled() && deck->GetEnabled()) header.States += asEnabled;
  if (page->GetEnabled() && deckStates.Contains(asSensitive)) header.States += asSensitive;
  if (deck->GetKeyboardNavigation()) {
    header.States += asFocusable;
    if (deck->Focused() && deck->GetFocusedGroupIndex() == index) header.States += asFocused;
  }
  header.States += asExpandable;
  header.States += index == deck->GetActiveGroupIndex() ? asExpanded : asCollapsed;
  header.ActionName = "click";
  header.Action = [deck, index] { deck->SetActiveGroupIndex(index); };  // the same slide as a click
  header.Relations = {{arelControllerFor, {page, -1}}, {arelLabelFor, {page, -1}}};
  return header;
}

}  // namespace

void TCustomGroupDeck::DescribeAccessible(TAccessibleDescription& description) {
  inherited::DescribeAccessible(description);
  if (description.Name.empty()) description.Name = GetName();  // no caption and no label
  // Each header comes before its page; whatever else sits on the deck follows.
  std::vector<TAccessibleRef> others;
  for (const TAccessibleRef& child : description.Children) {
    auto* page = dynamic_cast<TDeckPage*>(child.Control);
    if (page == nullptr || page->FListedIn != this) others.push_back(child);
  }
  description.Children.clear();
  for (Integer i = 0; i < GetGroupCount(); ++i) {
    description.Parts.push_back(Header(this, i, description.States));
    description.Children.push_back({this, i});
    if (GetGroup(i)->GetParent() == this) description.Children.push_back({GetGroup(i), -1});
  }
  for (const TAccessibleRef& other : others) description.Children.push_back(other);
}

void TDeckPage::DescribeAccessible(TAccessibleDescription& description) {
  inherited::DescribeAccessible(description);
  TCustomGroupDeck* deck = FListedIn;
  if (deck == nullptr || GetParent() != deck) return;
  const Integer index = deck->GroupIndexOf(this);
  if (index < 0) return;
  description.Relations.push_back({arelLabelledBy, {deck, index}});
  description.Relations.push_back({arelControlledBy, {deck, index}});
  if (index != deck->GetActiveGroupIndex()) description.States -= asShowing;
}

}  // namespace groupdeck
