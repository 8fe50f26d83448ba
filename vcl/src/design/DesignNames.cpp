// Components of a designed form found by their names, and the places of controls among their
// siblings, for the design commands.
#include <algorithm>

#include "design/DesignState.h"
#include "vcl/DesignCommands.h"

namespace vcl::design {

namespace {

// The owner's direct components are asked before any of them is searched in turn, so a direct
// match wins over a nested one of the same name. Null means no match at any depth, which
// FindDesigned turns into an error.
TComponent* FindOwned(const TComponent* owner, const String& name) {
  if (TComponent* found = owner->FindComponent(name)) return found;
  for (Integer i = 0; i < owner->GetComponentCount(); ++i) {
    if (TComponent* found = FindOwned(owner->GetComponent(i), name)) return found;
  }
  return nullptr;
}

[[noreturn]] void NotFound(TCustomForm* form, const String& name) {
  throw EComponentError("Component " + name + " not found on form " + form->GetName());
}

// "<page 2>" for the second unnamed deck page, "<TFoo 1>" for other unnamed classes.
String UnnamedLabel(const TComponent* child) {
  // DesignedName writes this label and FindDesigned matches against it, so a change here changes
  // both the names given out and the names understood.
  return SameText(child->ClassName(), "TDeckPage") ? String("page") : child->ClassName();
}

// A control hangs under its parent control, which need not be its owner; anything else, or a
// control without a parent, answers with its parent component. The result may be null, and
// DesignedName then gives an empty name.
TComponent* HolderOf(TComponent* component) {
  if (auto* control = As<TControl>(component); control != nullptr && control->GetParent() != nullptr)
    return control->GetParent();
  return component->GetParentComponent();
}

}  // namespace

// Tries the form's own name, then the "holder.<kind n>" shape, then the owned components. It
// returns a component or raises, so callers need no null check.
TComponent* FindDesigned(TCustomForm* form, const String& name) {
  if (name.empty()) throw EComponentError("No component named");
  if (SameText(name, form->GetName())) return form;
  // The last ".<" is the split, so everything before it is a complete name of its own, resolved by
  // recursion: "Deck1.<page 2>.<TFoo 1>" looks up "Deck1.<page 2>" first and then "TFoo 1" in it.
  const size_t open = name.rfind(".<");
  if (open != String::npos && name.back() == '>') {
    TComponent* holder = FindDesigned(form, name.substr(0, open));
    // The 3 is for the ".<" in front and the ">" behind. "Deck1.<page 2>" has 14 characters with
    // the dot at 5, which leaves 14 - 5 - 3 = 6 characters from position 7: "page 2".
    const String label = name.substr(open + 2, name.size() - open - 3);
    const size_t space = label.rfind(' ');
    // Stays -1 when the label has no number or one that does not convert. The count below starts
    // at 1, so nothing matches and the name is reported as not found.
    Integer wanted = -1;
    try {
      if (space != String::npos) wanted = StrToInt(label.substr(space + 1));
    } catch (const EConvertError&) {
    }
    const String kind = space == String::npos ? label : label.substr(0, space);
    Integer seen = 0;
    TComponent* found = nullptr;
    GetFormChildren(holder, form, [&](TComponent* child) {
      // The increment stands last on purpose: only unnamed children of the wanted kind are
      // counted, and counting ends once one is found.
      if (found == nullptr && child->GetName().empty() && SameText(UnnamedLabel(child), kind) &&
          ++seen == wanted)
        found = child;
    });
    if (found == nullptr) NotFound(form, name);
    return found;
  }
  TComponent* found = FindOwned(form, name);
  if (found == nullptr) NotFound(form, name);
  return found;
}

// The reverse of FindDesigned. An unnamed component is numbered from 1 among its holder's unnamed
// children with the same label, in the order GetFormChildren gives them, the order FindDesigned
// counts in. The second unnamed page of Deck1 becomes "Deck1.<page 2>". The number depends on the
// siblings present, so such a name can change when one is added or removed.
String DesignedName(TCustomForm* form, TComponent* component) {
  if (component == form) return form->GetName();
  if (!component->GetName().empty()) return component->GetName();
  TComponent* holder = HolderOf(component);
  if (holder == nullptr) return String();
  Integer seen = 0, position = 0;
  GetFormChildren(holder, form, [&](TComponent* child) {
    if (child->GetName().empty() && SameText(UnnamedLabel(child), UnnamedLabel(component))) {
      ++seen;
      if (child == component) position = seen;
    }
  });
  return DesignedName(form, holder) + ".<" + UnnamedLabel(component) + " " + IntToStr(position) + ">";
}

TControl* FindControl(TCustomForm* form, const String& name) {
  auto* control = As<TControl>(FindDesigned(form, name));
  if (control == nullptr) throw EComponentError(name + " is not a control");
  return control;
}

// Tests the class alone and leaves csAcceptsControls out, which is the whole difference from
// FindContainer.
TWinControl* FindFormerParent(TCustomForm* form, const String& name) {
  auto* parent = As<TWinControl>(FindDesigned(form, name));
  if (parent == nullptr) throw EComponentError(name + " cannot hold controls");
  return parent;
}

TWinControl* FindContainer(TCustomForm* form, const String& name) {
  auto* container = As<TWinControl>(FindDesigned(form, name));
  if (container == nullptr || !container->GetControlStyle().Contains(csAcceptsControls))
    throw EComponentError(name + " cannot hold controls");
  return container;
}

// Numbers are tried upward from 1, so gaps are filled: with Button1 and Button3 taken, TButton
// gives Button2. A class name of one letter keeps it, as the base would otherwise be empty. The
// loop ends only when `isFree` accepts a name.
String FirstFreeName(const String& className, const std::function<bool(const String&)>& isFree) {
  String base = className;
  if (base.size() > 1 && (base[0] == 'T' || base[0] == 't')) base.erase(0, 1);
  for (Integer n = 1;; ++n) {
    const String name = base + IntToStr(n);
    if (isFree(name)) return name;
  }
}

// Components owned by the form, or by nobody, are ruled out first; for the rest the owner's own
// GetChildren decides, so being owned by another component is not enough.
bool IsOwnChild(TCustomForm* form, TComponent* component) {
  TComponent* owner = component->GetOwner();
  if (owner == nullptr || owner == form) return false;
  bool listed = false;
  owner->GetChildren([&](TComponent* child) { listed = listed || child == component; }, form);
  return listed;
}

// The walk starts at the parent, so a holder does not count as inside itself. Components that are
// not controls have no parent to follow and give false.
bool IsInsideOneOf(TComponent* component, const std::vector<TComponent*>& holders) {
  auto* control = As<TControl>(component);
  for (TWinControl* p = control ? control->GetParent() : nullptr; p != nullptr; p = p->GetParent()) {
    if (std::find(holders.begin(), holders.end(), p) != holders.end()) return true;
  }
  return false;
}

// A higher index is nearer the front, so the names gathered after `control` has been met are those
// in front of it. Siblings without an owner are skipped. If `control` is not on `parent` the list
// is empty.
std::vector<String> ControlsInFront(TCustomForm* form, TWinControl* parent, TControl* control) {
  std::vector<String> names;
  bool after = false;
  for (Integer i = 0; i < parent->GetControlCount(); ++i) {
    TControl* sibling = parent->GetControl(i);
    if (after && sibling->GetOwner() != nullptr) names.push_back(DesignedName(form, sibling));
    if (sibling == control) after = true;
  }
  return names;
}

// With A, X, B, C from back to front and X to be placed, `inFront` is B, C. X comes forward (A, B,
// C, X), then B (A, C, X, B), then C (A, X, B, C). Running through the names in any other order
// would leave them shuffled.
void PutInZOrder(TCustomForm* form, TControl* control, const std::vector<String>& inFront) {
  control->BringToFront();
  for (const String& name : inFront) {
    try {
      FindControl(form, name)->BringToFront();
    } catch (const EComponentError&) {
      // Gone since: the others keep their order.
    }
  }
}

}  // namespace vcl::design

namespace vcl {

TComponent* FindDesignedComponent(TCustomForm* form, const String& name) {
  return design::FindDesigned(form, name);
}

String DesignedComponentName(TCustomForm* form, TComponent* component) {
  return design::DesignedName(form, component);
}

// Lists each owner before what it owns, without the root. If the root owns A and B, and A owns A1,
// the result is A, A1, B.
std::vector<TComponent*> DesignedComponents(TComponent* root) {
  std::vector<TComponent*> out;
  std::vector<TComponent*> pending{root};
  while (!pending.empty()) {
    TComponent* owner = pending.back();
    pending.pop_back();
    // Pushed last to first, because the stack hands back the latest first; this keeps siblings in
    // their owner's order.
    for (Integer i = owner->GetComponentCount(); i > 0; --i) pending.push_back(owner->GetComponent(i - 1));
    if (owner != root) out.push_back(owner);
  }
  return out;
}

}  // namespace vcl
