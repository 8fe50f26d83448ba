#include "DesignSelection.h"

#include <algorithm>

namespace deckdesigner {

using namespace vcl;

bool TDesignSelection::Contains(const TComponent* component) const {
  return std::find(FItems.begin(), FItems.end(), component) != FItems.end();
}

void TDesignSelection::Select(TComponent* component) {
  if (component == nullptr) {
    FItems.clear();
  } else {
    FItems = {component};
  }
  Changed();
}

void TDesignSelection::SelectAll(const std::vector<TComponent*>& components) {
  FItems.clear();
  for (TComponent* c : components) {
    if (c != nullptr && !Contains(c)) FItems.push_back(c);
  }
  Changed();
}

void TDesignSelection::Toggle(TComponent* component) {
  if (component == nullptr) return;
  if (Contains(component)) {
    FItems.erase(std::find(FItems.begin(), FItems.end(), component));
    if (FItems.empty()) FItems.push_back(FForm);
  } else if (component == FForm || Contains(FForm)) {
    FItems = {component};
  } else {
    FItems.push_back(component);
  }
  Changed();
}

void TDesignSelection::Forget(const TComponent* component) {
  const auto before = FItems.size();
  FItems.erase(std::remove(FItems.begin(), FItems.end(), component), FItems.end());
  if (FItems.size() != before) Changed();
}

void TDesignSelection::Changed() {
  if (OnChange) OnChange();
}

namespace {

// An unnamed component is listed under its parent control, else under its parent component.
TComponent* HolderOf(TComponent* component) {
  if (auto* control = As<TControl>(component); control != nullptr && control->GetParent() != nullptr)
    return control->GetParent();
  return component->GetParentComponent();
}

String UnnamedLabel(const TComponent* component) {
  return SameText(component->ClassName(), "TDeckPage") ? String("page") : component->ClassName();
}

void AddOwned(TComponent* owner, std::vector<TComponent*>& out) {
  for (Integer i = 0; i < owner->GetComponentCount(); ++i) {
    out.push_back(owner->GetComponent(i));
    AddOwned(owner->GetComponent(i), out);
  }
}

}  // namespace

String DesignName(TCustomForm* form, TComponent* component) {
  if (component == form || !component->GetName().empty()) return component->GetName();
  TComponent* holder = HolderOf(component);
  if (holder == nullptr) return String();
  Integer seen = 0, position = 0;
  GetFormChildren(holder, form, [&](TComponent* child) {
    if (!child->GetName().empty() || !SameText(UnnamedLabel(child), UnnamedLabel(component))) return;
    ++seen;
    if (child == component) position = seen;
  });
  return DesignName(form, holder) + ".<" + UnnamedLabel(component) + " " + IntToStr(position) + ">";
}

std::vector<TComponent*> DesignComponents(TCustomForm* form) {
  std::vector<TComponent*> all;
  AddOwned(form, all);
  return all;
}

}  // namespace deckdesigner
