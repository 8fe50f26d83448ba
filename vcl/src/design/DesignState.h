// What the design commands share: components found by their names in the designed form, and the
// published state of a component taken and put back, so an edit undoes its setters' side effects
// (setting Color clears ParentColor) along with its own value.
#pragma once

#include <functional>
#include <vector>

#include "vcl/Forms.h"

namespace vcl::design {

// The form itself, a component it owns at any depth, or the n-th unnamed child a form file holds
// under a named one, as a form's differences name it ("Deck1.<page 2>"). Raises EComponentError
// "Component <name> not found on form <form>".
TComponent* FindDesigned(TCustomForm* form, const String& name);
// The name FindDesigned finds `component` by.
String DesignedName(TCustomForm* form, TComponent* component);
// FindDesigned, and a control that can hold others (raises otherwise).
TWinControl* FindContainer(TCustomForm* form, const String& name);
TControl* FindControl(TCustomForm* form, const String& name);
// A windowed control, whether or not it takes new controls: where one stood before (a deck
// holds a control a file put in it, though it takes none from the designer).
TWinControl* FindFormerParent(TCustomForm* form, const String& name);

// The first of `className` without its T and a number from 1 (Button1, Button2, ...) that
// `isFree` takes.
String FirstFreeName(const String& className, const std::function<bool(const String&)>& isFree);

// Whether `component` is one its owner writes as its own child (a deck's page), which only the
// owner's editor adds and removes, rather than a component of the form's.
bool IsOwnChild(TCustomForm* form, TComponent* component);

// Whether `component` is a control inside one of `holders`, at any depth.
bool IsInsideOneOf(TComponent* component, const std::vector<TComponent*>& holders);

// The user's controls of `parent` in front of `control`, back to front, by name.
std::vector<String> ControlsInFront(TCustomForm* form, TWinControl* parent, TControl* control);
// Puts `control` back to its place in its parent's z-order (and so in the file): in front of all,
// then the controls named in `inFront` come forward again, in their order.
void PutInZOrder(TCustomForm* form, TControl* control, const std::vector<String>& inFront);

// The user's windowed controls on `parent` besides `control` (the designer's handles have no
// owner): the tab order of a control that comes last.
TTabOrder TabOrderAtEnd(TWinControl* parent, TControl* control);

// The object a dotted property path ends in and the property there (Font.Style: the font and its
// Style); raises EPropertyError "Property <path> does not exist in <class>".
struct PropertyTarget {
  TObject* Object = nullptr;
  const TPropInfo* Prop = nullptr;
};
PropertyTarget ResolveProperty(TObject* component, const String& path);

// One published value, by its path from the component.
struct SavedProperty {
  String Path;
  Int64 Ord = 0;
  double Float = 0;
  String Str;  // strings, method names, and the designed name of a referenced component
  std::vector<String> Lines;
  bool Reference = false;  // Str names the component a reference points at ("" for nil)
};

// Every published value of `component` and of the objects its properties hold (not components),
// its name left out.
std::vector<SavedProperty> SaveState(TCustomForm* form, TComponent* component);
// The references among them that point at a component, the way SaveState has them.
std::vector<SavedProperty> SaveReferences(TCustomForm* form, TComponent* component);
// Puts back what differs, in table order, again while a setter's side effect changed a value
// put back before it.
void RestoreState(TCustomForm* form, TComponent* component, const std::vector<SavedProperty>& state);

// Puts one value back (a setter that refuses it leaves the property as it stands).
void RestoreValue(TCustomForm* form, TComponent* component, const SavedProperty& saved);

// Runs `step` and, when it throws, gives `component` its state back before rethrowing.
template <class Step>
void WithRollback(TCustomForm* form, TComponent* component, Step step) {
  const std::vector<SavedProperty> before = SaveState(form, component);
  try {
    step();
  } catch (...) {
    RestoreState(form, component, before);
    throw;
  }
}

}  // namespace vcl::design
