// The engine of TReader, shared by the files that hold its parts: reading properties
// (ReadProperties.cpp), components and their children (ReadChildren.cpp) and ancestors'
// forms (ReadAncestry.cpp). Internal to the form-file code.
#pragma once

#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

#include "classes/ReaderRollback.h"
#include "formfiles/FormStreamed.h"
#include "vcl/Classes.h"

namespace vcl::formfiles {

struct PendingReference {
  TObject* object;
  const TPropInfo* prop;
  String name;
  FilePos pos;
  // Where the reference stands, to keep it as read when a lossless read cannot resolve it.
  TComponent* component;
  const FormProperty* source;
  std::string after;
};

struct ReaderState {
  const FormObject* current = nullptr;
  std::vector<TComponent*> loaded;
  std::unordered_set<TComponent*> loadedSet;
  std::unordered_set<TComponent*> readingSet;  // the components whose entries are being read
  std::set<std::pair<TComponent*, const FormDocument*>> entries;  // each component read, and from which file
  std::vector<PendingReference> references;
  std::vector<std::pair<const TPublishedField*, TComponent*>> boundFields;
  CreatedComponents created;
  std::vector<TFormNote> notes;
  std::shared_ptr<const FormDocument> document;  // the file being read, when it is whole
  bool fromAncestor = false;                     // reading an ancestor's form into the root
  String documentPath;                           // and its path, when it is an ancestor's
  std::set<String> ancestry;                     // the ancestors' files being read, against loops
  std::vector<std::pair<TComponent*, TComponent*>> containers;  // child, the component it was read under
  int depth = 0;
};

// A read error that keeps its reason and place apart, so a lossless read can turn it into a
// note. `unknown`: the property does not exist (rather than refusing its value).
class ReadFailure : public EReadError {
 public:
  ReadFailure(const String& reason, const FilePos& where, bool unknown)
      : EReadError(reason + " (at " + where.Describe() + ")"),
        Reason(reason),
        Where(where),
        Unknown(unknown) {}
  String Reason;
  FilePos Where;
  bool Unknown;
};

[[noreturn]] inline void Fail(const String& message, const FilePos& pos) {
  throw ReadFailure(message, pos, false);
}

class ReadEngine {
 public:
  ReadEngine(TReader& reader, ReaderState& state) : FReader(reader), FState(state) {}
  void Properties(TComponent* instance, const FormObject& node);
  void Property(TComponent* instance, const FormProperty& prop, const std::string& after);
  // A property of an object `instance` holds (a collection's item), names with dots included.
  void PropertyOf(TObject* start, TComponent* instance, const FormProperty& prop, const std::string& after);
  TComponent* Child(const FormObject& node, TComponent* owner, TComponent* container);
  TComponent* Create(TClass cls, const FormObject& node, TComponent* owner);
  // Ties a component to its entry, and a component that is not a control to the one the file
  // nests it under.
  void Remember(TComponent* component, const FormObject& node, TComponent* container);
  // A component the file holds under another that does not list it as its child (a component
  // that is not a control, a placeholder under a deck) is nested there, so the writer puts it
  // back where it was. Run once everything is read, when the lists are complete.
  void NestUnlisted();
  // Marks `instance` loading, runs its ReadState with `node` as the data to read.
  void Read(TComponent* instance, const FormObject& node);
  void Children(TComponent* instance, const FormObject& node);
  void ResolveReferences();
  void Note(TFormNoteKind kind, const String& message, const FilePos& pos);
  // An inherited form: what its ancestors' forms hold is read into `target` first, each
  // component marked as the ancestor's.
  void ReadInheritance(TComponent* target, const FormObject& node, const String& path, int depth);
  // Reads the form file whose root is of class `className` (and what it inherits) into `target`.
  bool ReadFormOfClass(TComponent* target, const String& className, int depth);
  bool FrameFormFound(const String& className);

 private:
  [[noreturn]] static void Unknown(TObject* target, const String& name, const FilePos& pos);
  bool Lossless() const { return FReader.GetLossless(); }
  static constexpr int kMaxAncestry = 16;  // forms inherit a few levels deep, not more
  String CurrentPath() const;
  // The folders an ancestor's form may be in: the form's own, then those the reader was given.
  std::vector<String> Folders() const;
  static void Keep(TComponent* component, const FormProperty& prop, const std::string& after);
  // A stand-in for a class the program does not have: a control where the file gives it a place
  // on its parent (bounds, or controls inside it), a plain component otherwise.
  TComponent* Placeholder(const FormObject& node, TComponent* owner, bool whole);
  static TComponent* FindReference(TComponent* root, const String& name);
  void BindField(TComponent* root, TComponent* child, const FormObject& node);
  void Apply(TObject* target, const TPropInfo& info, const FormProperty& prop, TComponent* component,
             const std::string& after);
  TReader& FReader;
  ReaderState& FState;
};

}  // namespace vcl::formfiles
