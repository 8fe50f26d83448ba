// What a lossless read keeps of a component's entry in its form file: the properties and
// children the program could not take, the header flags, where the entry came from and what the
// writer wrote for it right after reading, so a save can give back what nobody changed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "formfiles/FormTree.h"

namespace vcl::formfiles {

struct KeptProperty {
  FormProperty Prop;
  std::string After;  // the name of the property before it in the file; empty at the start
};

struct StreamedRecord {
  std::vector<KeptProperty> Kept;
  bool Placeholder = false;  // a stand-in for a class the program does not have
  bool Whole = false;        // kept whole: its children are RawChildren, not components
  std::vector<FormObject> RawChildren;
  Byte Flags = 0;  // ffInherited, ffInline, ffChildPos as read
  Int64 ChildPos = 0;
  bool FromAncestor = false;  // made by reading its ancestor's form, not this file
  // A component that is not a control, read as the child of another component, and the other
  // way round: the file nests them, so the writer does.
  TComponent* NestedIn = nullptr;
  std::vector<TComponent*> Nested;

  std::shared_ptr<const FormDocument> Doc;
  const FormObject* Node = nullptr;    // its entry in Doc
  std::vector<FormProperty> Snapshot;  // its published properties as written after reading
  std::string SnapshotName;            // and its name
  bool HasSnapshot = false;
};

// Kept properties merged among the written ones: each after the property it followed in the
// file, those whose neighbour is not written at the end. A kept property overrides a published
// one of its name (the program could not take the value).
std::vector<FormProperty> MergeKept(const std::vector<FormProperty>& published,
                                    const std::vector<KeptProperty>& kept);

}  // namespace vcl::formfiles
