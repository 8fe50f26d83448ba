/*
 * Fills a list box with one line per component and keeps a vector of pointers beside it, so that a
 * line's index finds its component. Rebuild refills both and then calls Follow to set the
 * highlight. Both raise FUpdating meanwhile, which keeps the click handler from answering changes
 * made by code. A click runs the other way, from index to pointer to OnSelect.
 */
#include "ComponentTree.h"

#include <vcl/DesignCommands.h>

#include <algorithm>

namespace deckdesigner {

using namespace vcl;

namespace {

constexpr int kIndent = 3;

// The last part of the name the commands know it by: Button1, or <page 2> for an unnamed page.
String ShortName(TCustomForm* form, TComponent* component) {
  // "Deck1.<page 2>" has ".<" at 5, so the text from 6 on, "<page 2>", is returned.
  const String name = DesignedComponentName(form, component);
  const size_t open = name.rfind(".<");
  return open == String::npos ? name : name.substr(open + 1);
}

}  // namespace

TComponentTree::TComponentTree(TCustomForm* designed) : FDesigned(designed) {
  FWindow = new TForm(nullptr);
  FWindow->SetName("ComponentTree");
  FWindow->SetCaption("Structure");
  FWindow->SetBounds(0, 0, 280, 200);
  FList = new TListBox(FWindow);
  FList->SetParent(FWindow);
  FList->SetAlign(alClient);
  FList->SetOnClick(TNotifyEvent([this](TObject*) {
    const Integer index = FList->GetItemIndex();
    if (FUpdating || index < 0 || index >= static_cast<Integer>(FListed.size())) return;
    if (OnSelect) OnSelect(FListed[static_cast<size_t>(index)]);
  }));
  Rebuild(designed);
}

TComponentTree::~TComponentTree() { delete FWindow; }

void TComponentTree::Add(TComponent* component, int depth, std::vector<String>& lines) {
  String line(static_cast<size_t>(depth * kIndent), ' ');
  line += ShortName(FDesigned, component) + ": " + component->ClassName();
  if (auto* control = As<TControl>(component); control != nullptr && component->GetName().empty()) {
    if (!control->GetCaption().empty()) line += " '" + control->GetCaption() + "'";
  }
  lines.push_back(line);
  FListed.push_back(component);
}

// In the order the form file has them (a deck's pages in group order, not in z-order).
void TComponentTree::AddChildren(TComponent* holder, int depth, std::vector<String>& lines) {
  // A child's line goes in before those of its own children, so a subtree directly follows its
  // holder, one level deeper.
  GetFormChildren(holder, FDesigned, [&](TComponent* child) {
    Add(child, depth, lines);
    AddChildren(child, depth + 1, lines);
  });
}

void TComponentTree::Rebuild(TComponent* selected) {
  FUpdating = true;
  // These pointers are not owned: once an edit destroys a listed component, the form must be
  // listed again before the next click.
  FListed.clear();
  std::vector<String> lines;
  Add(FDesigned, 0, lines);
  AddChildren(FDesigned, 1, lines);
  FList->GetItems()->SetStrings(lines);
  FUpdating = false;
  Follow(selected);
}

void TComponentTree::Follow(TComponent* selected) {
  FUpdating = true;
  const auto at = std::find(FListed.begin(), FListed.end(), selected);
  FList->SetItemIndex(at == FListed.end() ? -1 : static_cast<Integer>(at - FListed.begin()));
  FUpdating = false;
}

}  // namespace deckdesigner
