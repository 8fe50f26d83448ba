// The commands that add and remove components. A deleted component is not destroyed but taken
// off the form, so undoing the delete gives back the very object: what the file read for it,
// and so the bytes a save gives back for it, come back too.
#include <algorithm>
#include <set>

#include "design/DesignCommandsInternal.h"
#include "vcl/DesignCommands.h"

namespace vcl {

String UniqueComponentName(TCustomForm* form, const String& className) {
  return design::FirstFreeName(className, [form](const String& name) {
    if (SameText(name, form->GetName())) return false;
    try {
      design::FindDesigned(form, name);
    } catch (const EComponentError&) {
      return true;
    }
    return false;
  });
}

namespace design {

namespace {

void NameAsCaption(TComponent* component) {
  for (const char* prop : {"Caption", "Text"}) {
    const TPropInfo* info = GetPropInfo(component, prop);
    if (info != nullptr && info->SetStr && info->Type->Kind == tkString) {
      info->SetStr(component, component->GetName());
      return;
    }
  }
}

// The rectangle asked for, or the class's own size at its corner, cut to the parent's client area.
TRect FittedBounds(TControl* control, TWinControl* parent, TRect asked) {
  TRect r = asked;
  if (r.Width() <= 0 || r.Height() <= 0)
    r = Rect(asked.Left, asked.Top, asked.Left + control->GetWidth(), asked.Top + control->GetHeight());
  const TRect client = parent->GetClientRect();
  const Integer width = std::max<Integer>(1, std::min(r.Width(), client.Width() - r.Left));
  const Integer height = std::max<Integer>(1, std::min(r.Height(), client.Height() - r.Top));
  return Rect(r.Left, r.Top, r.Left + width, r.Top + height);
}

class TCreateCommand final : public TDesignCommand {
 public:
  TCreateCommand(TCustomForm* form, String className, String parent, TRect bounds, String name)
      : FForm(form),
        FClassName(std::move(className)),
        FParent(std::move(parent)),
        FBounds(bounds),
        FName(std::move(name)) {}

  void Do() override {
    const TClass cls = GetClass(FClassName);
    if (cls == nullptr) throw EComponentError("Class " + FClassName + " not found");
    if (cls->Create == nullptr) throw EComponentError("Class " + FClassName + " cannot be created");
    if (FName.empty()) FName = UniqueComponentName(FForm, cls->Name);
    TWinControl* parent = nullptr;
    const bool control = ClassInheritsFrom(cls, TControl::StaticClass());
    if (control) parent = FParent.empty() ? FForm : FindContainer(FForm, FParent);
    TComponent* component = cls->Create(FForm);
    try {
      component->SetName(FName);
      if (auto* c = As<TControl>(component)) {
        c->SetParent(parent);
        c->SetBoundsRect(FittedBounds(c, parent, FBounds));
        NameAsCaption(c);
        if (auto* windowed = As<TWinControl>(c)) windowed->SetTabOrder(TabOrderAtEnd(parent, c));
      }
      component->SetDesigning(FForm->IsDesigning());
    } catch (...) {
      delete component;
      throw;
    }
  }
  void Undo() override { delete FindDesigned(FForm, FName); }
  String Describe() const override { return "Add " + (FName.empty() ? FClassName : FName); }

 private:
  TCustomForm* FForm;
  String FClassName, FParent;
  TRect FBounds;
  String FName;
};

// The user's windowed controls on `parent` by name, in their tab order.
std::vector<String> TabList(TWinControl* parent) {
  std::vector<std::pair<TTabOrder, String>> controls;
  for (Integer i = 0; i < parent->GetControlCount(); ++i) {
    auto* windowed = As<TWinControl>(parent->GetControl(i));
    if (windowed != nullptr && windowed->GetOwner() != nullptr && !windowed->GetName().empty())
      controls.emplace_back(windowed->GetTabOrder(), windowed->GetName());
  }
  std::sort(controls.begin(), controls.end());
  std::vector<String> names;
  for (auto& [order, name] : controls) names.push_back(std::move(name));
  return names;
}

// The components that go with `top`: it, and the controls inside it the form owns.
void CollectInside(TComponent* top, std::vector<TComponent*>& out) {
  out.push_back(top);
  if (auto* windowed = As<TWinControl>(top)) {
    for (Integer i = 0; i < windowed->GetControlCount(); ++i) {
      TControl* child = windowed->GetControl(i);
      if (child->GetOwner() != nullptr) CollectInside(child, out);
    }
  }
}

}  // namespace

TDeleteCommand::~TDeleteCommand() {
  // Still deleted when the history ends: now they go for good.
  for (Detached& d : FDetached) delete d.Component;
}

String TDeleteCommand::Describe() const {
  return FNames.size() == 1 ? "Delete " + FNames[0] : "Delete " + IntToStr(FNames.size()) + " components";
}

void TDeleteCommand::Do() {
  std::vector<TComponent*> tops;
  for (const String& name : FNames) {
    TComponent* component = FindDesigned(FForm, name);
    if (component == FForm) throw EComponentError("The form itself cannot be deleted");
    if (component->GetComponentState().Contains(csAncestor))
      throw EComponentError(name + " belongs to the form this one inherits from and cannot be deleted");
    if (IsOwnChild(FForm, component))
      throw EComponentError(name + " belongs to " + DesignedName(FForm, component->GetOwner()) +
                            ": its own verbs remove it");
    tops.push_back(component);
  }
  // A component inside another one deleted goes with it.
  std::vector<TComponent*> going;
  for (TComponent* top : tops) CollectInside(top, going);
  std::erase_if(tops, [&](TComponent* top) { return IsInsideOneOf(top, going); });
  std::set<TComponent*> everything;  // with what they own (a deck's pages)
  for (TComponent* c : going) {
    everything.insert(c);
    for (Integer i = 0; i < c->GetComponentCount(); ++i) everything.insert(c->GetComponent(i));
  }

  FOwnedOrder.clear();
  for (Integer i = 0; i < FForm->GetComponentCount(); ++i)
    FOwnedOrder.push_back(DesignedName(FForm, FForm->GetComponent(i)));
  FReferences.clear();
  FGoing.clear();
  for (TComponent* c : everything) FGoing.insert(UpperCase(DesignedName(FForm, c)));
  std::vector<TComponent*> holders = DesignedComponents(FForm);
  holders.push_back(FForm);  // its ActiveControl, its Menu
  for (TComponent* c : holders) {
    for (SavedProperty& saved : SaveReferences(FForm, c))
      FReferences.emplace_back(DesignedName(FForm, c), saved);
  }
  FDetached.clear();
  FTabLists.clear();
  std::set<TWinControl*> parents;
  for (TComponent* top : tops) {
    if (auto* control = As<TControl>(top); control != nullptr && control->GetParent() != nullptr)
      parents.insert(control->GetParent());
  }
  for (TWinControl* parent : parents) FTabLists.emplace_back(DesignedName(FForm, parent), TabList(parent));
  for (TComponent* top : tops) {
    Detached d;
    d.Component = top;
    d.State = SaveState(FForm, top);
    if (auto* control = As<TControl>(top); control != nullptr && control->GetParent() != nullptr) {
      d.Parent = DesignedName(FForm, control->GetParent());
      d.InFront = ControlsInFront(FForm, control->GetParent(), control);
    }
    FDetached.push_back(std::move(d));
  }
  // Nothing points at what goes, and what goes points at nothing that stays.
  ClearReferences();
  for (Detached& d : FDetached) {
    if (auto* control = As<TControl>(d.Component)) control->SetParent(nullptr);
  }
  FOwned.clear();
  const std::set<TComponent*> topSet(tops.begin(), tops.end());
  for (TComponent* c : going) {
    // What the form owns, and a top one owned by what it stood in (a control the file held in a
    // deck itself); what the others own goes with them.
    TComponent* owner = c->GetOwner();
    if (owner != nullptr && (owner == FForm || topSet.count(c) != 0)) {
      FOwned.emplace_back(c, owner);
      owner->RemoveComponent(c);
    }
  }
}

void TDeleteCommand::Undo() {
  for (auto [c, owner] : FOwned) owner->InsertComponent(c);
  // Back to the form's order of components, in which what no control holds is written (controls
  // go by their parents): those of them after a returned one move behind it again.
  const bool orderMatters = std::any_of(FOwned.begin(), FOwned.end(), [this](const auto& entry) {
    return entry.second == FForm && !Is<TControl>(entry.first);
  });
  size_t first = 0;
  while (orderMatters && first < FOwnedOrder.size() &&
         first < static_cast<size_t>(FForm->GetComponentCount()) &&
         SameText(DesignedName(FForm, FForm->GetComponent(static_cast<Integer>(first))), FOwnedOrder[first]))
    ++first;
  for (size_t i = first; orderMatters && i < FOwnedOrder.size(); ++i) {
    TComponent* c = FForm->FindComponent(FOwnedOrder[i]);
    if (c == nullptr || Is<TControl>(c)) continue;  // unnamed: it keeps its place
    FForm->RemoveComponent(c);
    FForm->InsertComponent(c);
  }
  for (Detached& d : FDetached) {
    auto* control = As<TControl>(d.Component);
    if (control != nullptr && !d.Parent.empty()) {
      control->SetParent(FindFormerParent(FForm, d.Parent));
      PutInZOrder(FForm, control, d.InFront);
    }
    RestoreState(FForm, d.Component, d.State);
    if (auto* windowed = As<TWinControl>(d.Component); windowed != nullptr && FForm->HandleAllocated())
      windowed->HandleNeeded();
  }
  // Each parent's tab order as it was, whole: putting each control back at its number would move
  // the others (a file may even number two alike).
  for (const auto& [parent, names] : FTabLists) {
    for (size_t i = 0; i < names.size(); ++i) {
      auto* windowed = As<TWinControl>(FForm->FindComponent(names[i]));
      if (windowed != nullptr && windowed->GetTabOrder() != static_cast<TTabOrder>(i))
        windowed->SetTabOrder(static_cast<TTabOrder>(i));
    }
  }
  FDetached.clear();
  FOwned.clear();
  RepointReferences();
}

void TDeleteCommand::ClearReferences() { PutReferences(true); }

void TDeleteCommand::RepointReferences() { PutReferences(false); }

void TDeleteCommand::PutReferences(bool clear) {
  for (const auto& [holder, saved] : FReferences) {
    if (FGoing.count(UpperCase(holder)) == 0 && FGoing.count(UpperCase(saved.Str)) == 0) continue;
    SavedProperty value = saved;
    if (clear) value.Str.clear();
    try {
      RestoreValue(FForm, FindDesigned(FForm, holder), value);
    } catch (const EComponentError&) {
      // Its holder is not there (a copy without it): nothing to point.
    }
  }
}

}  // namespace design

using namespace design;

std::unique_ptr<TDesignCommand> CreateCommand(TCustomForm* form, const String& className,
                                              const String& parent, TRect bounds, const String& name) {
  return std::make_unique<design::TCreateCommand>(form, className, parent, bounds, name);
}

std::unique_ptr<TDesignCommand> DeleteCommand(TCustomForm* form, std::vector<String> components) {
  return std::make_unique<TDeleteCommand>(form, std::move(components));
}

}  // namespace vcl
