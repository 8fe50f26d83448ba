// What a failed read undoes: the components it created, and the root's properties as they
// were before it began filling them.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "vcl/Classes.h"

namespace vcl::formfiles {

// The components a read created, to be freed if the read fails. Only those whose owner the
// read did not create are freed directly: the others go with their owner. A control placed on
// a created page but owned by the form may already have gone with the page, so each is freed
// only while its owner still lists it.
class CreatedComponents {
 public:
  void Add(TComponent* component) {
    TComponent* owner = component->GetOwner();
    if (owner == nullptr || FCreated.count(owner) == 0) FTopLevel.emplace_back(component, owner);
    FCreated.insert(component);
  }
  void FreeAll() {
    for (auto [component, owner] : FTopLevel) {
      if (owner == nullptr || OwnerLists(owner, component)) delete component;
    }
    Forget();
  }
  void Forget() {
    FTopLevel.clear();
    FCreated.clear();
  }

 private:
  static bool OwnerLists(TComponent* owner, TComponent* component) {
    for (Integer i = 0; i < owner->GetComponentCount(); ++i) {
      if (owner->GetComponent(i) == component) return true;
    }
    return false;
  }
  std::vector<std::pair<TComponent*, TComponent*>> FTopLevel;
  std::set<TComponent*> FCreated;
};

// A saved property value of the root, to put back when the read fails.
struct SavedValue {
  TObject* object;
  const TPropInfo* prop;
  Int64 ord = 0;
  String str;
};

// The root's values, and those of the objects it holds that are not components (its font), on
// the one walk through published properties.
inline void SaveProperties(TObject* object, std::vector<SavedValue>& out) {
  ForEachPublishedProperty(object, 4, [&out](const TPublishedProperty& met) -> TObject* {
    const TPropInfo& prop = *met.Prop;
    if (prop.GetOrd && prop.SetOrd) {
      out.push_back({met.Object, &prop, prop.GetOrd(met.Object), {}});
    } else if (prop.GetStr && prop.SetStr && prop.Name != "Name") {
      out.push_back({met.Object, &prop, 0, prop.GetStr(met.Object)});
    } else if (prop.Type->Kind == tkClass && prop.GetObject) {
      TObject* held = prop.GetObject(met.Object);
      if (held != nullptr && !Is<TComponent>(held)) return held;
    }
    return nullptr;
  });
}

inline void RestoreProperties(const std::vector<SavedValue>& saved) {
  for (const SavedValue& value : saved) {
    try {
      if (value.prop->SetOrd) {
        value.prop->SetOrd(value.object, value.ord);
      } else {
        value.prop->SetStr(value.object, value.str);
      }
    } catch (const Exception&) {
      // A setter that refuses its own former value leaves that property as it stands.
    }
  }
}

}  // namespace vcl::formfiles
