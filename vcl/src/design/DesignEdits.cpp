// The commands that change a component in place: a property, the bounds, the parent.
#include "design/DesignState.h"
#include "design/PropertyText.h"
#include "vcl/DesignCommands.h"

namespace vcl {

using namespace design;

namespace {

// Sets one property from text, undone by restoring the component's whole saved state. The
// component is kept by name, not by pointer, because undoing and redoing an earlier create command
// deletes it and makes a new object under the same name.
class TSetPropertyCommand final : public TDesignCommand {
 public:
  TSetPropertyCommand(TCustomForm* form, String component, String path, String value)
      : FForm(form), FName(std::move(component)), FPath(std::move(path)), FValue(std::move(value)) {}

  void Do() override {
    TComponent* component = FindDesigned(FForm, FName);
    // The state it is undone to is also what a refused value rolls back to.
    FBefore = SaveState(FForm, component);
    const String oldName = component->GetName();
    try {
      SetPropertyText(FForm, component, FPath, FValue);
    } catch (...) {
      if (component->GetName() != oldName) component->SetName(oldName);
      RestoreState(FForm, component, FBefore);
      throw;
    }
    // Undo has to look for the component under the name it has now: after Name goes from Button1
    // to OkButton, this holds OkButton while FName still holds Button1.
    FNameAfter = component == FForm ? FName : DesignedName(FForm, component);
  }
  void Undo() override {
    TComponent* component = FindDesigned(FForm, FNameAfter);
    // The path is matched without regard to case, so "name" is undone as a rename too.
    if (SameText(FPath, "Name")) component->SetName(FName);
    RestoreState(FForm, component, FBefore);
  }
  String Describe() const override { return "Set " + FName + "." + FPath; }

 private:
  TCustomForm* FForm;
  String FName, FPath, FValue;
  String FNameAfter;
  std::vector<SavedProperty> FBefore;
};

class TSetBoundsCommand final : public TDesignCommand {
 public:
  TSetBoundsCommand(TCustomForm* form, String control, TRect bounds)
      : FForm(form), FName(std::move(control)), FBounds(bounds) {}

  void Do() override {
    TControl* control = FindControl(FForm, FName);
    // Zero is allowed; a negative width or height is refused before anything is recorded or
    // changed.
    if (FBounds.Width() < 0 || FBounds.Height() < 0) throw EComponentError("A size cannot be negative");
    FBefore = control->GetBoundsRect();
    WithRollback(FForm, control, [&] { control->SetBoundsRect(FBounds); });
  }
  void Undo() override { FindControl(FForm, FName)->SetBoundsRect(FBefore); }
  String Describe() const override {
    // Decided by size alone: going from 75 by 25 to 75 by 25 elsewhere reads "Move", going to 80
    // by 25 reads "Size" even if the corner moved too.
    return (FBounds.Width() == FBefore.Width() && FBounds.Height() == FBefore.Height() ? "Move " : "Size ") +
           FName;
  }

 private:
  TCustomForm* FForm;
  String FName;
  TRect FBounds;
  TRect FBefore{};
};

// Moves a control to another parent, and to another owner where needed. Do makes its checks first,
// then records the old place, and only then changes anything, so a refusal leaves the form as it
// was.
class TReparentCommand final : public TDesignCommand {
 public:
  TReparentCommand(TCustomForm* form, String control, String parent, TRect bounds)
      : FForm(form), FName(std::move(control)), FNewParent(std::move(parent)), FBounds(bounds) {}

  void Do() override {
    TControl* control = FindControl(FForm, FName);
    TWinControl* parent = FindContainer(FForm, FNewParent);
    if (control == FForm) throw EComponentError("The form has no parent to change");
    auto* windowed = As<TWinControl>(control);
    // Putting a control into itself or into something it contains would close the chain of parents
    // into a loop.
    if (parent == control || (windowed != nullptr && windowed->ContainsControl(parent)))
      throw EComponentError("Cannot put " + FName + " inside itself");
    if (IsOwnChild(FForm, control))
      throw EComponentError(FName + " stays where " + DesignedName(FForm, control->GetOwner()) + " puts it");
    // A control a file held in another component itself (not on a page) is that one's; out of
    // it, it is the form's, or no file would hold it.
    FOldOwner = nullptr;
    TComponent* owner = control->GetOwner();
    auto* holder = As<TWinControl>(owner);
    // A control owned by a deck keeps that owner while the new parent is the deck or lies inside
    // it; moved to a panel elsewhere, it passes to the form. One the form already owns, or nobody
    // owns, changes parent only.
    if (owner != nullptr && owner != FForm &&
        !(holder != nullptr && (holder == parent || holder->ContainsControl(parent))))
      FOldOwner = owner;
    TWinControl* old = control->GetParent();
    FOldParent = DesignedName(FForm, old);
    FInFront = ControlsInFront(FForm, old, control);
    FBefore = SaveState(FForm, control);
    try {
      if (FOldOwner != nullptr) {
        FOldOwner->RemoveComponent(control);
        FForm->InsertComponent(control);
      }
      control->SetParent(parent);
      // Set after the parent, as the bounds are meant in the new parent's coordinates.
      control->SetBoundsRect(FBounds);
    } catch (...) {
      // The old parent is still at hand here; Undo has to find it by name, as it may have been
      // made anew in between.
      PutBack(control, old);
      throw;
    }
  }
  void Undo() override { PutBack(FindControl(FForm, FName), FindFormerParent(FForm, FOldParent)); }
  String Describe() const override { return "Move " + FName + " to " + FNewParent; }

 private:
  void PutBack(TControl* control, TWinControl* parent) {
    // If the failure came before ownership moved, the form is not yet the owner and there is
    // nothing to give back.
    if (FOldOwner != nullptr && control->GetOwner() == FForm) {
      FForm->RemoveComponent(control);
      FOldOwner->InsertComponent(control);
    }
    control->SetParent(parent);
    // The order among siblings can only be restored once the control is back among them; the state
    // comes last, over whatever the earlier steps changed.
    PutInZOrder(FForm, control, FInFront);
    RestoreState(FForm, control, FBefore);
  }

  TCustomForm* FForm;
  String FName, FNewParent;
  TRect FBounds;
  String FOldParent;
  // A pointer will do here: a deleted owner is kept alive by its delete command and returns as the
  // same object before this move is undone, and Do works it out again on each run.
  TComponent* FOldOwner = nullptr;  // the control went from it to the form
  std::vector<String> FInFront;
  std::vector<SavedProperty> FBefore;
};

}  // namespace

// Nothing is checked here: an unknown component or a refused value raises when the command is run.
std::unique_ptr<TDesignCommand> SetPropertyCommand(TCustomForm* form, const String& component,
                                                   const String& propertyPath, const String& valueText) {
  return std::make_unique<TSetPropertyCommand>(form, component, propertyPath, valueText);
}

std::unique_ptr<TDesignCommand> SetBoundsCommand(TCustomForm* form, const String& control, TRect bounds) {
  return std::make_unique<TSetBoundsCommand>(form, control, bounds);
}

std::unique_ptr<TDesignCommand> ReparentCommand(TCustomForm* form, const String& control,
                                                const String& newParent, TRect boundsInNewParent) {
  return std::make_unique<TReparentCommand>(form, control, newParent, boundsInNewParent);
}

}  // namespace vcl
