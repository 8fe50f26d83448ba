// Reading the components a form holds: created from their class names (placeholders, in a lossless
// read, for classes the program does not have), tied to their entries, read, and their children after.
#include <unordered_map>

#include "classes/Placeholder.h"
#include "classes/ReadEngine.h"
#include "classes/ReaderLossless.h"

namespace vcl::formfiles {

// Builds the components below a form's root. Child finds or makes one component, Read lets it load
// its entry through ReadState, and Children runs Child over the nested entries. In a lossless read
// each component also remembers its entry, and a class or ancestor that is not found gets a
// placeholder; otherwise such an entry raises an error. Nested reads share the current node and
// the reader's parent and owner, which are therefore saved and put back around each level.
TComponent* ReadEngine::Child(const FormObject& node, TComponent* owner, TComponent* container) {
  TComponent* root = FReader.GetRoot();
  TComponent* child = nullptr;
  // Inherited and inline entries may refer to a component that exists already; a plain object
  // entry always makes a new one.
  if (node.Flags & (ffInherited | ffInline)) child = owner->FindComponent(node.Name);
  if (child != nullptr && FState.readingSet.count(child) != 0) {
    Fail("'" + node.Name + "' is being read already: an entry cannot stand inside itself", node.Pos);
  }
  // The key includes the document, so one component may have an entry in the ancestor's form and
  // another in the descendant's, but not two in the same file.
  if (child != nullptr && FState.entries.count({child, FState.document.get()}) != 0) {
    Fail("A second entry for " + node.Name + ": a component has one entry in a form file", node.Pos);
  }
  if (child == nullptr && (node.Flags & ffInherited)) {
    if (!Lossless()) Fail("Ancestor for '" + node.Name + "' not found", node.Pos);
    Note(fnMissingAncestor, "Ancestor for '" + node.Name + "' not found: kept whole as read", node.Pos);
    child = Placeholder(node, owner, true);
  }
  if (child == nullptr) {
    TClass cls = GetClass(node.ClassName);
    if (cls == nullptr) cls = FindPublishedFieldClass(root->ClassType(), node.ClassName);
    if (cls == nullptr && Lossless() && (node.Flags & ffInline) && FrameFormFound(node.ClassName)) {
      child = Placeholder(node, owner, false);
      // Must come before the form is read: Children looks for ffInline in this record to make the
      // frame the owner.
      Remember(child, node, container);  // an inline frame: it owns what its form holds
      ReadFormOfClass(child, node.ClassName, 0);
    } else if (cls == nullptr && Lossless()) {
      // An inline frame without its form cannot show what it holds: it is kept whole.
      const bool frame = (node.Flags & ffInline) != 0;
      Note(frame ? fnMissingAncestor : fnUnknownClass,
           frame ? "Form of frame " + node.ClassName + " not found: kept whole as read"
                 : "Class " + node.ClassName + " not found: kept as a placeholder",
           node.Pos);
      child = Placeholder(node, owner, frame);
    } else {
      // When the read is not lossless cls may still be null, and Create turns that into
      // EClassNotFound.
      child = Create(cls, node, owner);
      BindField(root, child, node);
    }
  }
  if (Lossless()) Remember(child, node, container);
  Read(child, node);
  return child;
}

TComponent* ReadEngine::Create(TClass cls, const FormObject& node, TComponent* owner) {
  if (cls == nullptr)
    throw EClassNotFound("Class " + node.ClassName + " not found (at " + node.Pos.Describe() + ")");
  if (cls->Create == nullptr)
    Fail("Class " + node.ClassName + " cannot be created from a form file", node.Pos);
  TComponent* child = nullptr;
  try {
    child = cls->Create(owner);
  } catch (const Exception& e) {
    Fail("Error creating " + node.ClassName + ": " + e.Message(), node.Pos);
  }
  FState.created.Add(child);
  try {
    child->SetName(node.Name);
  } catch (const Exception& e) {
    Fail(e.Message(), node.Pos);
  }
  return child;
}

void ReadEngine::Remember(TComponent* component, const FormObject& node, TComponent* container) {
  StreamedRecord& record = component->Streamed();
  record.Node = &node;
  // Node is a bare pointer into this document; sharing the document keeps it alive.
  record.Doc = FState.document;
  record.Flags = node.Flags;
  record.ChildPos = node.ChildPos;
  // Stays true once set: a later entry in the descendant's form replaces the node and flags but
  // not this mark.
  record.FromAncestor = record.FromAncestor || FState.fromAncestor;
  if (container != nullptr && container != FReader.GetRoot())
    FState.containers.emplace_back(component, container);
}

// Finds components whose container does not report them through GetChildren and hangs them on the
// container's Nested list. Each container is asked once and its answer reused for its other
// children.
void ReadEngine::NestUnlisted() {
  std::unordered_map<TComponent*, std::unordered_set<TComponent*>> listed;
  for (auto [child, container] : FState.containers) {
    auto it = listed.find(container);
    if (it == listed.end()) {
      std::unordered_set<TComponent*> children;
      const StreamedRecord* record = container->GetStreamed();
      // A frame owns its contents, so it is its own root here; elsewhere the child's owner is.
      TComponent* root = record != nullptr && (record->Flags & ffInline) ? container : child->GetOwner();
      container->GetChildren([&children](TComponent* c) { children.insert(c); }, root);
      it = listed.emplace(container, std::move(children)).first;
    }
    if (it->second.count(child) != 0) continue;
    StreamedRecord& record = child->Streamed();
    // A pair can occur twice, for instance when a frame is remembered both before and after its
    // form is read.
    if (record.NestedIn == container) continue;
    record.NestedIn = container;
    container->Streamed().Nested.push_back(child);
  }
  FState.containers.clear();
}

void ReadEngine::Read(TComponent* instance, const FormObject& node) {
  if (FState.loadedSet.insert(instance).second) FState.loaded.push_back(instance);
  FState.entries.insert({instance, FState.document.get()});
  FState.readingSet.insert(instance);
  // Runs on a throw as well as on a return; a leftover entry would make Child refuse the component
  // later.
  struct Leave {
    ReaderState& state;
    TComponent* instance;
    ~Leave() { state.readingSet.erase(instance); }
  } leave{FState, instance};
  instance->SetLoading(true);
  instance->SetComponentStateFlag(csReading, true);
  const FormObject* saved = FState.current;
  FState.current = &node;
  try {
    instance->ReadState(&FReader);
  } catch (...) {
    FState.current = saved;
    instance->SetComponentStateFlag(csReading, false);
    throw;
  }
  FState.current = saved;
  instance->SetComponentStateFlag(csReading, false);
}

void ReadEngine::Children(TComponent* instance, const FormObject& node) {
  if (node.Children.empty()) return;
  // A placeholder kept whole holds its children as raw nodes, so none are built from them.
  if (const StreamedRecord* record = instance->GetStreamed(); record != nullptr && record->Whole) return;
  TComponent* savedParent = FReader.GetParent();
  TComponent* savedOwner = FReader.GetOwner();
  TComponent* owner = instance->GetChildOwner();
  // A frame owns what is on it.
  if (const StreamedRecord* record = instance->GetStreamed();
      record != nullptr && (record->Flags & ffInline)) {
    owner = instance;
  }
  if (owner == nullptr) owner = FReader.GetRoot();
  FReader.SetParent(instance->GetChildParent());
  FReader.SetOwner(owner);
  try {
    for (const FormObject& child : node.Children) Child(child, owner, instance);
  } catch (...) {
    FReader.SetParent(savedParent);
    FReader.SetOwner(savedOwner);
    throw;
  }
  FReader.SetParent(savedParent);
  FReader.SetOwner(savedOwner);
}

TComponent* ReadEngine::Placeholder(const FormObject& node, TComponent* owner, bool whole) {
  TComponent* parent = FReader.GetParent();
  TPlaceholderControlFactory factory = GetPlaceholderControlFactory();
  const bool bounds = HasBounds(node);
  TComponent* child = nullptr;
  try {
    // A visual placeholder needs a control to sit on and a sign in the file that it is visual:
    // bounds of its own or controls inside. Anything else becomes the windowless kind.
    if (factory != nullptr && parent != nullptr && IsControl(parent) && (bounds || HoldsControls(node))) {
      child = factory(owner, parent, node.ClassName, bounds);
    } else {
      child = new TPlaceholderComponent(owner, node.ClassName);
    }
  } catch (const Exception& e) {
    Fail("Error creating a placeholder for " + node.ClassName + ": " + e.Message(), node.Pos);
  }
  // Listed before SetName, which can throw, so that a component whose naming fails is still on
  // record.
  FState.created.Add(child);
  StreamedRecord& record = child->Streamed();
  record.Placeholder = true;
  record.Whole = whole;
  if (whole) record.RawChildren = node.Children;
  try {
    child->SetName(node.Name);
  } catch (const Exception& e) {
    Fail(e.Message(), node.Pos);
  }
  return child;
}

void ReadEngine::BindField(TComponent* root, TComponent* child, const FormObject& node) {
  // Only named components owned by the root are bound. A name with no published field is no error.
  if (child->GetOwner() != root || node.Name.empty()) return;
  const TPublishedField* field = FindPublishedField(root->ClassType(), node.Name);
  if (field == nullptr) return;
  if (!child->InheritsFrom(field->Class)) {
    Fail("Field " + node.Name + " of " + root->ClassName() + " is a " + field->Class->Name +
             ", the file makes it a " + node.ClassName,
         node.Pos);
  }
  // Reached only when the class fits: a field declared TEdit refuses a TButton from the file, but
  // takes a descendant of TEdit.
  field->Set(root, child);
  FState.boundFields.emplace_back(field, child);
}

}  // namespace vcl::formfiles
