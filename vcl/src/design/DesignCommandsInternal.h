// The delete and paste commands as classes, for the commands built from them (cut; a verb, which
// runs on a copy of its component so that undoing it gives the very original back).
#pragma once

#include <set>

#include "design/DesignState.h"
#include "vcl/DesignCommands.h"

namespace vcl::design {

// A control taken off its parent, and where it was.
struct Detached {
  TComponent* Component = nullptr;
  String Parent;                // empty for a component that is not a control
  std::vector<String> InFront;  // the siblings in front of it, back to front
  std::vector<SavedProperty> State;
};

class TDeleteCommand final : public TDesignCommand {
 public:
  TDeleteCommand(TCustomForm* form, std::vector<String> names) : FForm(form), FNames(std::move(names)) {}
  ~TDeleteCommand() override;

  void Do() override;
  void Undo() override;
  String Describe() const override;
  // After Do: where the first component stood, and points the references that pointed into what
  // went at whatever now has those names (a copy put in its place).
  const Detached& First() const { return FDetached.front(); }
  void RepointReferences();
  // Before what has those names goes (the copy): nothing points at it any more.
  void ClearReferences();

 private:
  void PutReferences(bool clear);  // the references into what goes as they were, or nil
  TCustomForm* FForm;
  std::vector<String> FNames;
  std::vector<Detached> FDetached;
  std::vector<std::pair<TComponent*, TComponent*>> FOwned;        // what went from its owner, and the owner
  std::vector<String> FOwnedOrder;                                // the form's components before, in order
  std::vector<std::pair<String, SavedProperty>> FReferences;      // of every component, before
  std::vector<std::pair<String, std::vector<String>>> FTabLists;  // the parents' tab orders before
  std::set<String> FGoing;  // the designed names of what went, upper case
};

class TPasteCommand final : public TDesignCommand {
 public:
  // `keepNames`: the text's names are free on the form (a copy put in place of its original).
  TPasteCommand(TCustomForm* form, String text, String parent, bool keepNames = false)
      : FForm(form), FText(std::move(text)), FParent(std::move(parent)), FKeepNames(keepNames) {}

  void Do() override;
  void Undo() override;
  String Describe() const override;
  const std::vector<String>& Pasted() const { return FPasted; }  // the top-level ones, as named now

 private:
  TCustomForm* FForm;
  String FText, FParent;
  bool FKeepNames;
  std::vector<String> FPasted;
};

// The designer's grab handles are children of the form that nobody owns.
inline bool IsUsersControl(const TControl* control) { return control->GetOwner() != nullptr; }

}  // namespace vcl::design
