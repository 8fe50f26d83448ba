// What is selected on the designed form: one component or several, the first one the primary
// (the one the inspector shows and the handles size). A Shift+click that takes the last one away
// selects the form.
#pragma once

#include <vcl/DesignCommands.h>
#include <vcl/Forms.h>

#include <functional>
#include <vector>

namespace deckdesigner {

class TDesignSelection {
 public:
  explicit TDesignSelection(vcl::TCustomForm* form) : FForm(form) {}

  const std::vector<vcl::TComponent*>& Items() const { return FItems; }
  vcl::TComponent* Primary() const { return FItems.empty() ? nullptr : FItems.front(); }
  bool Contains(const vcl::TComponent* component) const;
  void Select(vcl::TComponent* component);  // only this one (nullptr: nothing)
  void SelectAll(const std::vector<vcl::TComponent*>& components);
  // Shift+click: in when it was out, out when it was in. The form never joins others.
  void Toggle(vcl::TComponent* component);
  // A component that went away leaves the selection.
  void Forget(const vcl::TComponent* component);
  std::function<void()> OnChange;

 private:
  void Changed();
  vcl::TCustomForm* FForm;
  std::vector<vcl::TComponent*> FItems;
};

}  // namespace deckdesigner
