// Components by name and published state taken and put back, for the design commands.
#include "design/DesignState.h"

#include "vcl/DesignCommands.h"

namespace vcl::design {

namespace {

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
  return SameText(child->ClassName(), "TDeckPage") ? String("page") : child->ClassName();
}

TComponent* HolderOf(TComponent* component) {
  if (auto* control = As<TControl>(component); control != nullptr && control->GetParent() != nullptr)
    return control->GetParent();
  return component->GetParentComponent();
}

}  // namespace

TComponent* FindDesigned(TCustomForm* form, const String& name) {
  if (name.empty()) throw EComponentError("No component named");
  if (SameText(name, form->GetName())) return form;
  const size_t open = name.rfind(".<");
  if (open != String::npos && name.back() == '>') {
    TComponent* holder = FindDesigned(form, name.substr(0, open));
    const String label = name.substr(open + 2, name.size() - open - 3);
    const size_t space = label.rfind(' ');
    Integer wanted = -1;
    try {
      if (space != String::npos) wanted = StrToInt(label.substr(space + 1));
    } catch (const EConvertError&) {
    }
    const String kind = space == String::npos ? label : label.substr(0, space);
    Integer seen = 0;
    TComponent* found = nullptr;
    GetFormChildren(holder, form, [&](TComponent* child) {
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

bool IsOwnChild(TCustomForm* form, TComponent* component) {
  TComponent* owner = component->GetOwner();
  if (owner == nullptr || owner == form) return false;
  bool listed = false;
  owner->GetChildren([&](TComponent* child) { listed = listed || child == component; }, form);
  return listed;
}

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

PropertyTarget ResolveProperty(TObject* component, const String& path) {
  TObject* target = component;
  String rest = path;
  auto missing = [&]() -> PropertyTarget {
    throw EPropertyError("Property " + path + " does not exist in " + component->ClassName());
  };
  for (size_t dot = rest.find('.'); dot != String::npos; dot = rest.find('.')) {
    const TPropInfo* holder = GetPropInfo(target, rest.substr(0, dot));
    if (holder == nullptr || holder->Type == nullptr || holder->Type->Kind != tkClass || !holder->GetObject)
      return missing();
    TObject* held = holder->GetObject(target);
    if (held == nullptr || Is<TComponent>(held)) return missing();
    target = held;
    rest = rest.substr(dot + 1);
  }
  const TPropInfo* prop = GetPropInfo(target, rest);
  if (prop == nullptr || prop->Type == nullptr) return missing();
  return {target, prop};
}

namespace {

bool IsReference(const TPropInfo& prop, TObject* held) {
  return prop.SetObject && (held == nullptr || Is<TComponent>(held));
}

void Save(TCustomForm* form, TObject* object, const String& prefix, std::vector<SavedProperty>& out,
          int depth) {
  const TPropList* list = GetPropList(object->ClassType());
  if (list == nullptr || depth > 4) return;
  for (const TPropInfo& prop : list->Props) {
    if (prop.Type == nullptr || (depth == 0 && prop.Name == "Name")) continue;
    SavedProperty saved;
    saved.Path = prefix + prop.Name;
    switch (prop.Type->Kind) {
      case tkInteger:
      case tkInt64:
      case tkEnumeration:
      case tkSet:
        if (!prop.GetOrd || !prop.SetOrd) continue;
        saved.Ord = prop.GetOrd(object);
        break;
      case tkFloat:
        if (!prop.GetFloat || !prop.SetFloat) continue;
        saved.Float = prop.GetFloat(object);
        break;
      case tkString:
        if (!prop.GetStr || !prop.SetStr) continue;
        saved.Str = prop.GetStr(object);
        break;
      case tkStrings:
        if (!prop.GetStrings || !prop.SetStrings) continue;
        saved.Lines = prop.GetStrings(object);
        break;
      case tkMethod:
        if (!prop.GetMethod || !prop.SetMethodName) continue;
        saved.Str = prop.GetMethod(object);
        break;
      case tkClass: {
        if (!prop.GetObject) continue;
        TObject* held = prop.GetObject(object);
        if (IsReference(prop, held)) {
          saved.Str = held == nullptr ? String() : DesignedName(form, static_cast<TComponent*>(held));
          saved.Reference = true;
          break;
        }
        if (held != nullptr) Save(form, held, saved.Path + ".", out, depth + 1);
        continue;
      }
    }
    out.push_back(std::move(saved));
  }
}

// Whether the value now differs from `saved`; puts it back when `put`.
bool Differs(TCustomForm* form, TComponent* component, const SavedProperty& saved, bool put) {
  const PropertyTarget t = ResolveProperty(component, saved.Path);
  const TPropInfo& prop = *t.Prop;
  switch (prop.Type->Kind) {
    case tkInteger:
    case tkInt64:
    case tkEnumeration:
    case tkSet:
      if (prop.GetOrd(t.Object) == saved.Ord) return false;
      if (put) prop.SetOrd(t.Object, saved.Ord);
      return true;
    case tkFloat:
      if (prop.GetFloat(t.Object) == saved.Float) return false;
      if (put) prop.SetFloat(t.Object, saved.Float);
      return true;
    case tkString:
      if (prop.GetStr(t.Object) == saved.Str) return false;
      if (put) prop.SetStr(t.Object, saved.Str);
      return true;
    case tkStrings:
      if (prop.GetStrings(t.Object) == saved.Lines) return false;
      if (put) prop.SetStrings(t.Object, saved.Lines);
      return true;
    case tkMethod:
      if (prop.GetMethod(t.Object) == saved.Str) return false;
      if (put && saved.Str.empty()) prop.SetMethod(t.Object, std::any());
      if (put && !saved.Str.empty()) prop.SetMethodName(t.Object, saved.Str);
      return true;
    case tkClass: {
      TObject* held = prop.GetObject(t.Object);
      const String now = held == nullptr ? String() : DesignedName(form, static_cast<TComponent*>(held));
      if (now == saved.Str) return false;
      if (put) {
        TComponent* target = nullptr;
        try {
          if (!saved.Str.empty()) target = FindDesigned(form, saved.Str);
        } catch (const EComponentError&) {
          // The component it named is gone: the reference goes with it.
        }
        prop.SetObject(t.Object, target);
      }
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<SavedProperty> SaveState(TCustomForm* form, TComponent* component) {
  std::vector<SavedProperty> out;
  Save(form, component, String(), out, 0);
  return out;
}

void RestoreValue(TCustomForm* form, TComponent* component, const SavedProperty& saved) {
  try {
    Differs(form, component, saved, true);
  } catch (const Exception&) {
  }
}

std::vector<TComponent*> DesignedComponents(TCustomForm* form) {
  std::vector<TComponent*> out;
  std::vector<TComponent*> pending{form};
  while (!pending.empty()) {
    TComponent* owner = pending.back();
    pending.pop_back();
    for (Integer i = owner->GetComponentCount(); i > 0; --i) pending.push_back(owner->GetComponent(i - 1));
    if (owner != form) out.push_back(owner);
  }
  return out;
}

void RestoreState(TCustomForm* form, TComponent* component, const std::vector<SavedProperty>& state) {
  constexpr int kPasses = 3;
  for (int pass = 0; pass < kPasses; ++pass) {
    bool changed = false;
    for (const SavedProperty& saved : state) {
      try {
        changed = Differs(form, component, saved, true) || changed;
      } catch (const Exception&) {
        // A setter that refuses its own former value leaves that property as it stands.
      }
    }
    if (!changed) return;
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

}  // namespace vcl
