// Published state taken and put back, for the design commands.
#include "design/DesignState.h"

namespace vcl::design {

// Every part before the last must be a readable class property holding an object that is not a
// component. For Font.Style the loop runs once, moving from the component to its font, and Style
// is then looked up there.
PropertyTarget ResolveProperty(TObject* component, const String& path) {
  TObject* target = component;
  String rest = path;
  // Declared to return a PropertyTarget only so that `return missing()` fits; it always throws.
  // The message names the full path and the starting component's class, not the part that failed.
  auto missing = [&]() -> PropertyTarget {
    throw EPropertyError("Property " + path + " does not exist in " + component->ClassName());
  };
  for (size_t dot = rest.find('.'); dot != String::npos; dot = rest.find('.')) {
    const TPropInfo* holder = GetPropInfo(target, rest.substr(0, dot));
    if (holder == nullptr || holder->Type == nullptr || holder->Type->Kind != tkClass || !holder->GetObject)
      return missing();
    TObject* held = holder->GetObject(target);
    // A component held by a property is a reference with published state of its own, so a path
    // does not lead through it.
    if (held == nullptr || Is<TComponent>(held)) return missing();
    target = held;
    rest = rest.substr(dot + 1);
  }
  const TPropInfo* prop = GetPropInfo(target, rest);
  if (prop == nullptr || prop->Type == nullptr) return missing();
  return {target, prop};
}

namespace {

// A nil value counts as a reference when the property can be set, so a reference that was nil is
// saved and can be put back to nil. An object that is no component is walked into instead.
bool IsReference(const TPropInfo& prop, TObject* held) {
  return prop.SetObject && (held == nullptr || Is<TComponent>(held));
}

// The objects a component's properties hold (a font, its margins) are taken this deep at most.
constexpr int kMaxHeldDepth = 4;

// Appends the value of the property `met` to `out` when it can be put back; answers with the
// object it holds, whose own values follow under its name.
TObject* SaveProperty(TCustomForm* form, const TPublishedProperty& met, std::vector<SavedProperty>& out,
                      bool referencesOnly) {
  const TPropInfo& prop = *met.Prop;
  TObject* const object = met.Object;
  // Only the component's own Name is left out; a Name inside a held object, such as a font's, is
  // saved.
  if (met.Depth == 0 && prop.Name == "Name") return nullptr;
  // Class properties still pass, because references may also sit inside held objects.
  if (referencesOnly && prop.Type->Kind != tkClass) return nullptr;
  SavedProperty saved;
  saved.Path = met.Path();
  switch (prop.Type->Kind) {
    case tkInteger:
    case tkInt64:
    case tkEnumeration:
    case tkSet:
      // A value that cannot be both read and written is not recorded, as it could not be put back.
      if (!prop.GetOrd || !prop.SetOrd) return nullptr;
      saved.Ord = prop.GetOrd(object);
      break;
    case tkFloat:
      if (!prop.GetFloat || !prop.SetFloat) return nullptr;
      saved.Float = prop.GetFloat(object);
      break;
    case tkString:
      if (!prop.GetStr || !prop.SetStr) return nullptr;
      saved.Str = prop.GetStr(object);
      break;
    case tkStrings:
      if (!prop.GetStrings || !prop.SetStrings) return nullptr;
      saved.Lines = prop.GetStrings(object);
      break;
    case tkMethod:
      if (!prop.GetMethod || !prop.SetMethodName) return nullptr;
      saved.Str = prop.GetMethod(object);
      break;
    case tkClass: {
      if (!prop.GetObject) return nullptr;
      TObject* held = prop.GetObject(object);
      // Handing back the object makes the walk go on into it; nothing is recorded for the property
      // itself.
      if (!IsReference(prop, held)) return held;
      saved.Str = held == nullptr ? String() : DesignedName(form, static_cast<TComponent*>(held));
      saved.Reference = true;
      break;
    }
  }
  out.push_back(std::move(saved));
  return nullptr;
}

std::vector<SavedProperty> Save(TCustomForm* form, TComponent* component, bool referencesOnly) {
  std::vector<SavedProperty> out;
  ForEachPublishedProperty(component, kMaxHeldDepth, [&](const TPublishedProperty& met) {
    return SaveProperty(form, met, out, referencesOnly);
  });
  return out;
}

// Whether the value now differs from `saved`; puts it back when `put`.
bool Differs(TCustomForm* form, TComponent* component, const SavedProperty& saved, bool put) {
  // The path is resolved anew each time, so no pointer to a held object is kept from saving to
  // putting back. A path that no longer leads anywhere raises, which both restoring functions
  // catch.
  const PropertyTarget t = ResolveProperty(component, saved.Path);
  const TPropInfo& prop = *t.Prop;
  switch (prop.Type->Kind) {
    case tkInteger:
    case tkInt64:
    case tkEnumeration:
    case tkSet:
      // Comparing first keeps setters, and their side effects, from running where nothing changed.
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
      // An empty name stands for no handler and is put back by clearing the property; any other
      // handler is set by name.
      if (put && saved.Str.empty()) prop.SetMethod(t.Object, std::any());
      if (put && !saved.Str.empty()) prop.SetMethodName(t.Object, saved.Str);
      return true;
    case tkClass: {
      TObject* held = prop.GetObject(t.Object);
      // References are compared by designed name and not by pointer, so a component made again
      // under the same name counts as unchanged.
      const String now = held == nullptr ? String() : DesignedName(form, static_cast<TComponent*>(held));
      if (now == saved.Str) return false;
      if (put) {
        TComponent* target = nullptr;
        try {
          // An empty name means nil and skips the lookup, which would raise for it.
          if (!saved.Str.empty()) target = FindDesigned(form, saved.Str);
        } catch (const EComponentError&) {
          // The component it named is gone: the reference goes with it.
        }
        prop.SetObject(t.Object, target);
      }
      // True says that a difference was met, not that it is gone now; the setter may have settled
      // on another value.
      return true;
    }
  }
  return false;
}

}  // namespace

// Tab orders start at 0, so the count of the others is the last place: with two other such
// controls the result is 2.
TTabOrder TabOrderAtEnd(TWinControl* parent, TControl* control) {
  TTabOrder order = 0;
  for (Integer i = 0; i < parent->GetControlCount(); ++i) {
    const TControl* sibling = parent->GetControl(i);
    if (sibling != control && Is<TWinControl>(sibling) && sibling->GetOwner() != nullptr) ++order;
  }
  return order;
}

std::vector<SavedProperty> SaveState(TCustomForm* form, TComponent* component) {
  return Save(form, component, false);
}

std::vector<SavedProperty> SaveReferences(TCustomForm* form, TComponent* component) {
  std::vector<SavedProperty> out = Save(form, component, true);
  // Save records nil references too; they are dropped here.
  std::erase_if(out, [](const SavedProperty& saved) { return !saved.Reference || saved.Str.empty(); });
  return out;
}

void RestoreValue(TCustomForm* form, TComponent* component, const SavedProperty& saved) {
  try {
    Differs(form, component, saved, true);
  } catch (const Exception&) {
  }
}

// Say ParentColor was true and is put back before Color, whose setter clears it again. The second
// pass sets ParentColor once more, and the third finds nothing to change and returns. The limit on
// passes ends the work when two setters keep undoing each other.
void RestoreState(TCustomForm* form, TComponent* component, const std::vector<SavedProperty>& state) {
  constexpr int kPasses = 3;
  for (int pass = 0; pass < kPasses; ++pass) {
    bool changed = false;
    for (const SavedProperty& saved : state) {
      try {
        // Differs stands left of the || so that it runs for every value; the other way round, the
        // first change would short-circuit all that follow.
        changed = Differs(form, component, saved, true) || changed;
      } catch (const Exception&) {
        // A setter that refuses its own former value leaves that property as it stands.
      }
    }
    if (!changed) return;
  }
}

}  // namespace vcl::design
