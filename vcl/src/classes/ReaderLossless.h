// What a lossless read decides from the form tree alone: which properties are the designer's
// own, and whether an entry of an unknown class has a place on its parent.
#pragma once

#include "formfiles/FormTree.h"
#include "vcl/Classes.h"

namespace vcl::formfiles {

// Sizes and positions form designers record for themselves (the bounds a control had before
// alignment or anchoring moved it, a container's size at design time): kept and written back
// as read, with no note.
inline bool IsDesignerOnlyProperty(const std::string& name) {
  if (name.empty() || (name[0] != 'E' && name[0] != 'e' && name[0] != 'D' && name[0] != 'd')) return false;
  static const char* const names[] = {"ExplicitLeft", "ExplicitTop", "ExplicitWidth", "ExplicitHeight",
                                      "DesignSize"};
  for (const char* n : names) {
    if (SameText(name, n)) return true;
  }
  return false;
}

inline bool HasBounds(const FormObject& node) {
  for (const FormProperty& prop : node.Properties) {
    if (SameText(prop.Name, "Left") || SameText(prop.Name, "Top") || SameText(prop.Name, "Width") ||
        SameText(prop.Name, "Height")) {
      return true;
    }
  }
  return false;
}

// A class derived from the platform's control class (a made-up class record, such as a
// placeholder's, counts by what it derives from, not by the name the file gave it).
inline bool IsControlClass(TClass cls) {
  for (; cls != nullptr; cls = cls->Parent) {
    if (cls->Type != nullptr && std::string_view(cls->Name) == "TControl") return true;
  }
  return false;
}

inline bool IsControl(const TComponent* component) { return IsControlClass(component->ClassType()); }

// Whether anything inside the entry is a control: a child with bounds or of a control class.
inline bool HoldsControls(const FormObject& node) {
  for (const FormObject& child : node.Children) {
    if (HasBounds(child) || IsControlClass(GetClass(child.ClassName)) || HoldsControls(child)) return true;
  }
  return false;
}

}  // namespace vcl::formfiles
