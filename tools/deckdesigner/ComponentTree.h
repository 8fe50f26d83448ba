// The component tree: a window listing the designed form's hierarchy, one line per component,
// indented under what holds it: the form first, the components that are no controls under it,
// then the controls under their parents (a deck's pages under the deck, their controls under
// them). A click selects; the line of the selection is highlighted.
#pragma once

#include <vcl/Forms.h>
#include <vcl/StdCtrls.h>

#include <functional>
#include <vector>

namespace deckdesigner {

class TComponentTree {
 public:
  explicit TComponentTree(vcl::TCustomForm* designed);
  ~TComponentTree();
  TComponentTree(const TComponentTree&) = delete;
  TComponentTree& operator=(const TComponentTree&) = delete;

  vcl::TForm* Window() const { return FWindow; }
  vcl::TListBox* List() const { return FList; }
  // Lists the form again (after an edit, an undo); keeps the highlight on `selected`.
  void Rebuild(vcl::TComponent* selected);
  // Highlights the line of `selected` (none when it is not listed).
  void Follow(vcl::TComponent* selected);
  const std::vector<vcl::TComponent*>& Listed() const { return FListed; }
  std::vector<vcl::String> Lines() const { return FList->GetItems()->GetStrings(); }
  std::function<void(vcl::TComponent*)> OnSelect;  // a click on a line

 private:
  void AddChildren(vcl::TComponent* holder, int depth, std::vector<vcl::String>& lines);
  void Add(vcl::TComponent* component, int depth, std::vector<vcl::String>& lines);

  vcl::TCustomForm* FDesigned;
  vcl::TForm* FWindow = nullptr;
  vcl::TListBox* FList = nullptr;
  std::vector<vcl::TComponent*> FListed;  // line by line
  bool FUpdating = false;
};

}  // namespace deckdesigner
