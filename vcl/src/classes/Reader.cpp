// TReader: the form tree to live components. Nothing of the file is trusted: each property is
// checked against the class's published table and its type before its setter runs, and a read
// that fails frees every component it created and puts the root's properties back.
#include <cmath>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "classes/FormAncestors.h"
#include "classes/FormStreamed.h"
#include "classes/Placeholder.h"
#include "classes/ReaderLossless.h"
#include "classes/ReaderRollback.h"
#include "vcl/Classes.h"

namespace vcl {

VCL_DEFINE_CLASS(TReader, TObject, nullptr, nullptr)

namespace forms {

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

namespace {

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

[[noreturn]] void Fail(const String& message, const FilePos& pos) { throw ReadFailure(message, pos, false); }

const char* ValueTypeName(TValueType type) {
  if (IsIntegerType(type)) return "integer";
  if (IsFloatType(type)) return "float";
  if (IsStringType(type)) return "string";
  switch (type) {
    case vaIdent:
      return "identifier";
    case vaFalse:
    case vaTrue:
      return "Boolean";
    case vaSet:
      return "set";
    case vaList:
      return "list";
    case vaCollection:
      return "collection";
    case vaBinary:
      return "binary data";
    case vaNil:
      return "nil";
    default:
      return "value";
  }
}

[[noreturn]] void WrongType(const FormProperty& prop, const TPropInfo& info, const char* expected) {
  Fail("Wrong value type for " + prop.Name + " (" + info.Type->Name + "): " + expected + " expected but " +
           ValueTypeName(prop.Value.Type) + " found",
       prop.Value.Pos);
}

Int64 OrdinalFromValue(const FormProperty& prop, const TPropInfo& info) {
  const FormValue& v = prop.Value;
  const TTypeInfo* type = info.Type;
  switch (type->Kind) {
    case tkEnumeration: {
      if (type == TypeInfoBoolean()) {
        if (v.Type == vaTrue || v.Type == vaFalse) return v.Type == vaTrue ? 1 : 0;
        WrongType(prop, info, "True or False");
      }
      if (v.Type != vaIdent) WrongType(prop, info, "identifier");
      const Integer value = GetEnumValue(type, v.Bytes);
      if (value < 0) Fail("Invalid value " + v.Bytes + " for " + prop.Name + " (" + type->Name + ")", v.Pos);
      return value;
    }
    case tkSet: {
      if (v.Type != vaSet) WrongType(prop, info, "set");
      std::uint64_t bits = 0;
      for (const std::string& name : v.Names) {
        const Integer bit = GetEnumValue(type, name);
        if (bit < 0 || bit >= 64) Fail("Invalid set element " + name + " for " + prop.Name, v.Pos);
        bits |= std::uint64_t{1} << bit;
      }
      return static_cast<Int64>(bits);
    }
    default: {
      Int64 value = 0;
      if (IsIntegerType(v.Type)) {
        value = v.Int;
      } else if (v.Type == vaIdent && type->Idents.IdentToInt != nullptr &&
                 type->Idents.IdentToInt(v.Bytes, value)) {
      } else if (v.Type == vaIdent) {
        Fail("Invalid value " + v.Bytes + " for " + prop.Name + " (" + type->Name + ")", v.Pos);
      } else {
        WrongType(prop, info, "integer");
      }
      if (type->MinValue < type->MaxValue && (value < type->MinValue || value > type->MaxValue)) {
        Fail("Value " + IntToStr(value) + " out of range for " + prop.Name + " (" + type->Name + ")", v.Pos);
      }
      return value;
    }
  }
}

}  // namespace

class ReadEngine {
 public:
  ReadEngine(TReader& reader, ReaderState& state) : FReader(reader), FState(state) {}

  void Properties(TComponent* instance, const FormObject& node) {
    std::string after;
    for (const FormProperty& prop : node.Properties) {
      if (!Lossless()) {
        Property(instance, prop, after);
      } else if (IsDesignerOnlyProperty(prop.Name)) {
        Keep(instance, prop, after);  // the designer's own record of sizes, written back as read
      } else {
        try {
          Property(instance, prop, after);
        } catch (const ReadFailure& e) {
          Keep(instance, prop, after);
          // A placeholder keeps everything: its class's note says so once.
          if (!instance->IsPlaceholder()) {
            Note(e.Unknown ? fnUnknownProperty : fnKeptValue,
                 e.Reason + (e.Unknown ? ": kept as read" : ": the value is kept as read"), e.Where);
          }
        }
      }
      after = prop.Name;
    }
  }

  void Property(TComponent* instance, const FormProperty& prop, const std::string& after) {
    TObject* target = instance;
    String name = prop.Name;
    // Dotted names reach into the objects that properties hold (Font.Name).
    for (size_t dot = name.find('.'); dot != String::npos; dot = name.find('.')) {
      const String head = name.substr(0, dot);
      const TPropInfo* holder = GetPropInfo(target, head);
      if (holder == nullptr || holder->Type == nullptr || holder->Type->Kind != tkClass ||
          !holder->GetObject) {
        Unknown(target, prop.Name, prop.Pos);
      }
      TObject* object = holder->GetObject(target);
      if (object == nullptr || Is<TComponent>(object)) Unknown(target, prop.Name, prop.Pos);
      target = object;
      name = name.substr(dot + 1);
    }
    const TPropInfo* info = GetPropInfo(target, name);
    if (info == nullptr || info->Type == nullptr) Unknown(target, prop.Name, prop.Pos);
    try {
      Apply(target, *info, prop, instance, after);
    } catch (const EReadError&) {
      throw;
    } catch (const Exception& e) {
      Fail("Error setting " + prop.Name + ": " + e.Message(), prop.Value.Pos);
    }
  }

  TComponent* Child(const FormObject& node, TComponent* owner, TComponent* container) {
    TComponent* root = FReader.GetRoot();
    TComponent* child = nullptr;
    if (node.Flags & (ffInherited | ffInline)) child = owner->FindComponent(node.Name);
    if (child != nullptr && FState.readingSet.count(child) != 0) {
      Fail("'" + node.Name + "' is being read already: an entry cannot stand inside itself", node.Pos);
    }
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
        child = Create(cls, node, owner);
        BindField(root, child, node);
      }
    }
    if (Lossless()) Remember(child, node, container);
    Read(child, node);
    return child;
  }

  TComponent* Create(TClass cls, const FormObject& node, TComponent* owner) {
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

  // Ties a component to its entry, and a component that is not a control to the one the file
  // nests it under.
  void Remember(TComponent* component, const FormObject& node, TComponent* container) {
    StreamedRecord& record = component->Streamed();
    record.Node = &node;
    record.Doc = FState.document;
    record.Flags = node.Flags;
    record.ChildPos = node.ChildPos;
    record.FromAncestor = record.FromAncestor || FState.fromAncestor;
    if (container != nullptr && container != FReader.GetRoot())
      FState.containers.emplace_back(component, container);
  }

  // A component the file holds under another that does not list it as its child (a component
  // that is not a control, a placeholder under a deck) is nested there, so the writer puts it
  // back where it was. Run once everything is read, when the lists are complete.
  void NestUnlisted() {
    std::unordered_map<TComponent*, std::unordered_set<TComponent*>> listed;
    for (auto [child, container] : FState.containers) {
      auto it = listed.find(container);
      if (it == listed.end()) {
        std::unordered_set<TComponent*> children;
        const StreamedRecord* record = container->GetStreamed();
        TComponent* root = record != nullptr && (record->Flags & ffInline) ? container : child->GetOwner();
        container->GetChildren([&children](TComponent* c) { children.insert(c); }, root);
        it = listed.emplace(container, std::move(children)).first;
      }
      if (it->second.count(child) != 0) continue;
      StreamedRecord& record = child->Streamed();
      if (record.NestedIn == container) continue;
      record.NestedIn = container;
      container->Streamed().Nested.push_back(child);
    }
    FState.containers.clear();
  }

  // Marks `instance` loading, runs its ReadState with `node` as the data to read.
  void Read(TComponent* instance, const FormObject& node) {
    if (FState.loadedSet.insert(instance).second) FState.loaded.push_back(instance);
    FState.entries.insert({instance, FState.document.get()});
    FState.readingSet.insert(instance);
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

  void Children(TComponent* instance, const FormObject& node) {
    if (node.Children.empty()) return;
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

  void ResolveReferences() {
    TComponent* root = FReader.GetRoot();
    for (const PendingReference& ref : FState.references) {
      TComponent* target = FindReference(root, ref.name);
      String problem;
      if (target == nullptr) {
        problem = "Component " + ref.name + " not found for " + ref.prop->Name;
      } else if (ref.prop->Type->ClassRef != nullptr && !target->InheritsFrom(ref.prop->Type->ClassRef)) {
        problem = ref.name + " is a " + target->ClassName() + ", not a " + ref.prop->Type->ClassRef->Name;
      }
      if (problem.empty()) {
        ref.prop->SetObject(ref.object, target);
      } else if (!Lossless()) {
        Fail(problem, ref.pos);
      } else {
        Keep(ref.component, *ref.source, ref.after);
        Note(fnUnknownReference, problem + ": kept as read", ref.pos);
      }
    }
    FState.references.clear();
  }

  void Note(TFormNoteKind kind, const String& message, const FilePos& pos) {
    FState.notes.push_back({kind, message, pos.Line, pos.Column, FState.documentPath});
  }

  // An inherited form: what its ancestors' forms hold is read into `target` first, each
  // component marked as the ancestor's.
  void ReadInheritance(TComponent* target, const FormObject& node, const String& path, int depth) {
    const String parent = FindAncestorClass(path, node.ClassName);
    if (parent.empty()) {
      Note(fnMissingAncestor,
           "Ancestor of " + node.ClassName + " not found: no unit " + UnitFileOf(path) +
               " beside the form declares it",
           node.Pos);
    } else if (!ReadFormOfClass(target, parent, depth)) {
      Note(fnMissingAncestor, "Form of " + parent + ", the ancestor of " + node.ClassName + ", not found",
           node.Pos);
    }
  }

  // Reads the form file whose root is of class `className` (and what it inherits) into `target`.
  bool ReadFormOfClass(TComponent* target, const String& className, int depth) {
    const String path = FindFormOfClass(className, Folders(), CurrentPath());
    if (path.empty() || depth >= kMaxAncestry || FState.ancestry.count(path) != 0) return false;
    std::shared_ptr<const FormDocument> doc;
    try {
      TFileStream file(path, fmOpenRead);
      doc = ParseDocument(file.ReadRest());
    } catch (const Exception& e) {
      Note(fnMissingAncestor, "Form of " + className + " in " + path + " cannot be read: " + e.Message(),
           FilePos{});
      return false;
    }
    FState.ancestry.insert(path);
    const auto savedDocument = FState.document;
    const String savedPath = FState.documentPath;
    const bool savedFromAncestor = FState.fromAncestor;
    FState.document = doc;
    FState.documentPath = path;
    FState.fromAncestor = true;
    auto restore = [&] {
      FState.document = savedDocument;
      FState.documentPath = savedPath;
      FState.fromAncestor = savedFromAncestor;
      FState.ancestry.erase(path);
    };
    try {
      if (doc->Root.Flags & ffInherited) ReadInheritance(target, doc->Root, path, depth + 1);
      Read(target, doc->Root);
    } catch (...) {
      restore();
      throw;
    }
    restore();
    return true;
  }

  bool FrameFormFound(const String& className) {
    return !FindFormOfClass(className, Folders(), CurrentPath()).empty();
  }

 private:
  [[noreturn]] static void Unknown(TObject* target, const String& name, const FilePos& pos) {
    throw ReadFailure("Property " + name + " does not exist in " + target->ClassName(), pos, true);
  }

  bool Lossless() const { return FReader.GetLossless(); }

  static constexpr int kMaxAncestry = 16;  // forms inherit a few levels deep, not more

  String CurrentPath() const {
    return FState.documentPath.empty() ? FReader.GetFileName() : FState.documentPath;
  }

  // The folders an ancestor's form may be in: the form's own, then those the reader was given.
  std::vector<String> Folders() const {
    std::vector<String> folders;
    if (!FReader.GetFileName().empty()) folders.push_back(FolderOf(FReader.GetFileName()));
    for (const String& folder : FReader.GetAncestorFolders()) folders.push_back(folder);
    return folders;
  }

  static void Keep(TComponent* component, const FormProperty& prop, const std::string& after) {
    component->Streamed().Kept.push_back({prop, after});
  }

  // A stand-in for a class the program does not have: a control where the file gives it a place
  // on its parent (bounds, or controls inside it), a plain component otherwise.
  TComponent* Placeholder(const FormObject& node, TComponent* owner, bool whole) {
    TComponent* parent = FReader.GetParent();
    TPlaceholderControlFactory factory = GetPlaceholderControlFactory();
    const bool bounds = HasBounds(node);
    TComponent* child = nullptr;
    try {
      if (factory != nullptr && parent != nullptr && IsControl(parent) && (bounds || HoldsControls(node))) {
        child = factory(owner, parent, node.ClassName, bounds);
      } else {
        child = new TPlaceholderComponent(owner, node.ClassName);
      }
    } catch (const Exception& e) {
      Fail("Error creating a placeholder for " + node.ClassName + ": " + e.Message(), node.Pos);
    }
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

  static TComponent* FindReference(TComponent* root, const String& name) {
    if (SameText(name, root->GetName())) return root;
    const size_t dot = name.find('.');
    if (dot == String::npos) return root->FindComponent(name);
    TComponent* owner = root->FindComponent(name.substr(0, dot));
    return owner == nullptr ? nullptr : owner->FindComponent(name.substr(dot + 1));
  }

  void BindField(TComponent* root, TComponent* child, const FormObject& node) {
    if (child->GetOwner() != root || node.Name.empty()) return;
    const TPublishedField* field = FindPublishedField(root->ClassType(), node.Name);
    if (field == nullptr) return;
    if (!child->InheritsFrom(field->Class)) {
      Fail("Field " + node.Name + " of " + root->ClassName() + " is a " + field->Class->Name +
               ", the file makes it a " + node.ClassName,
           node.Pos);
    }
    field->Set(root, child);
    FState.boundFields.emplace_back(field, child);
  }

  void Apply(TObject* target, const TPropInfo& info, const FormProperty& prop, TComponent* component,
             const std::string& after) {
    const FormValue& v = prop.Value;
    switch (info.Type->Kind) {
      case tkInteger:
      case tkInt64:
      case tkEnumeration:
      case tkSet:
        if (!info.SetOrd) Unknown(target, prop.Name, prop.Pos);
        info.SetOrd(target, OrdinalFromValue(prop, info));
        return;
      case tkFloat:
        if (!info.SetFloat) Unknown(target, prop.Name, prop.Pos);
        if (IsFloatType(v.Type)) {
          info.SetFloat(target, static_cast<double>(v.Type == vaCurrency ? v.Int / 10000.0L : v.Float));
        } else if (IsIntegerType(v.Type)) {
          info.SetFloat(target, static_cast<double>(v.Int));
        } else {
          WrongType(prop, info, "number");
        }
        return;
      case tkString:
        if (!info.SetStr) Unknown(target, prop.Name, prop.Pos);
        if (!IsStringType(v.Type)) WrongType(prop, info, "string");
        info.SetStr(target, StringValueUtf8(v));
        return;
      case tkStrings: {
        if (!info.SetStrings) Unknown(target, prop.Name, prop.Pos);
        if (v.Type != vaList) WrongType(prop, info, "list of strings");
        std::vector<String> lines;
        for (const FormValue& item : v.Items) {
          if (!IsStringType(item.Type)) Fail("Wrong value type in " + prop.Name + ": string expected", item.Pos);
          lines.push_back(StringValueUtf8(item));
        }
        info.SetStrings(target, lines);
        return;
      }
      case tkMethod:
        if (!info.SetMethod) Unknown(target, prop.Name, prop.Pos);
        if (v.Type == vaNil) {
          info.SetMethod(target, std::any());
        } else if (v.Type == vaIdent) {
          TComponent* root = FReader.GetRoot();
          const TPublishedMethod* method = FindPublishedMethod(root->ClassType(), v.Bytes);
          if (method != nullptr) {
            info.SetMethod(target, method->Bind(root));
          } else if (!FReader.GetIgnoreMissingMethods() && !Lossless()) {
            Fail("Method " + v.Bytes + " not found in " + root->ClassName(), v.Pos);
          } else if (info.SetMethodName) {
            info.SetMethodName(target, v.Bytes);
          }
        } else {
          WrongType(prop, info, "method name");
        }
        return;
      case tkClass:
        if (!info.SetObject) Unknown(target, prop.Name, prop.Pos);
        if (v.Type == vaNil) {
          info.SetObject(target, nullptr);
        } else if (v.Type == vaIdent) {
          FState.references.push_back({target, &info, v.Bytes, v.Pos, component, &prop, after});
        } else {
          WrongType(prop, info, "component name");
        }
        return;
    }
  }

  TReader& FReader;
  ReaderState& FState;
};

}  // namespace forms

TReader::TReader() : FState(std::make_unique<forms::ReaderState>()) {}
TReader::TReader(TStream& stream) : TReader() { FStream = &stream; }
TReader::~TReader() = default;

void TReader::ReadData(TComponent* instance) {
  const forms::FormObject* node = FState->current;
  if (node == nullptr || instance == nullptr) return;
  forms::ReadEngine engine(*this, *FState);
  engine.Properties(instance, *node);
  engine.Children(instance, *node);
}

TComponent* TReader::ReadRootComponent(TComponent* root) {
  if (FStream == nullptr) throw EReadError("The reader has no stream");
  if (FLossless) return ReadRootDocument(forms::ParseDocument(FStream->ReadRest()), root);
  const forms::FormObject form = forms::ParseBinary(FStream->ReadRest());
  return ReadRootComponent(form, root);
}

const std::vector<TFormNote>& TReader::GetNotes() const { return FState->notes; }

String TFormNote::Position() const { return forms::FilePos{Line, Column}.Describe(); }

TComponent* TReader::ReadRootDocument(std::shared_ptr<const forms::FormDocument> document, TComponent* root) {
  FDocument = std::move(document);
  FState->document = FDocument;
  try {
    root = ReadRootComponent(FDocument->Root, root);
  } catch (...) {
    FState->document = nullptr;
    throw;
  }
  FState->document = nullptr;
  return root;
}

namespace forms {

// What the writer writes for each component right after the read: a later save compares with
// it to tell what the user changed.
void TakeSnapshots(TComponent* root) {
  FormObject tree;
  TWriter().WriteRootComponent(root, tree);
  std::vector<FormObject*> pending{&tree};
  while (!pending.empty()) {
    FormObject* node = pending.back();
    pending.pop_back();
    if (node->Component != nullptr) {
      if (StreamedRecord* record = node->Component->GetStreamed()) {
        // The tree is thrown away: its properties move into the record.
        record->Snapshot = std::move(node->MergedKept ? node->Published : node->Properties);
        record->SnapshotName = node->Name;
        record->HasSnapshot = true;
      }
    }
    for (FormObject& child : node->Children) pending.push_back(&child);
  }
}

}  // namespace forms

void SnapshotFormFile(TComponent* root) {
  if (root != nullptr && root->GetStreamed() != nullptr) forms::TakeSnapshots(root);
}

TComponent* TReader::ReadRootComponent(const forms::FormObject& form, TComponent* root) {
  forms::ReaderState& state = *FState;
  const bool createRoot = root == nullptr;
  if (createRoot && FLossless && GetClass(form.ClassName) == nullptr) {
    root = new TPlaceholderComponent(nullptr, form.ClassName);
    root->Streamed().Placeholder = true;
    state.created.Add(root);
  } else if (createRoot) {
    TClass cls = GetClass(form.ClassName);
    if (cls == nullptr)
      throw EClassNotFound("Class " + form.ClassName + " not found (at " + form.Pos.Describe() + ")");
    if (cls->Create == nullptr) {
      throw EReadError("Class " + form.ClassName + " cannot be created from a form file (at " +
                       form.Pos.Describe() + ")");
    }
    root = cls->Create(nullptr);
    state.created.Add(root);
  }
  const String oldName = root->GetName();
  std::vector<forms::SavedValue> saved;
  if (!createRoot) forms::SaveProperties(root, saved, 0);

  FRoot = root;
  FOwner = root;
  FParent = nullptr;
  forms::ReadEngine engine(*this, state);
  try {
    try {
      root->SetName(form.Name);
    } catch (const Exception& e) {
      throw EReadError(e.Message() + " (at " + form.Pos.Describe() + ")");
    }
    if (FLossless && (form.Flags & forms::ffInherited)) engine.ReadInheritance(root, form, FFileName, 0);
    if (FLossless) engine.Remember(root, form, nullptr);
    engine.Read(root, form);
    engine.ResolveReferences();
  } catch (...) {
    // Nothing half-attached: the fields point at nothing, what was created is freed, and the
    // root that was being filled gets its properties back.
    for (auto& [field, component] : state.boundFields) field->Set(root, nullptr);
    state.boundFields.clear();
    state.loaded.clear();
    state.loadedSet.clear();
    state.containers.clear();
    state.entries.clear();
    state.references.clear();
    state.created.FreeAll();
    if (!createRoot && FLossless) {
      forms::StreamedRecord& record = root->Streamed();
      record.Kept.clear();
      record.Node = nullptr;
      record.Doc = nullptr;
    }
    if (!createRoot) {
      forms::RestoreProperties(saved);
      try {
        root->SetName(oldName);
      } catch (const Exception&) {
      }
      root->SetLoading(false);
    }
    FRoot = FOwner = FParent = nullptr;
    throw;
  }
  state.created.Forget();
  state.boundFields.clear();
  // Loaded once the whole form is there, in reading order: a component before its children.
  std::vector<TComponent*> loaded;
  loaded.swap(state.loaded);
  state.loadedSet.clear();
  state.entries.clear();
  for (TComponent* c : loaded) c->Loaded();
  if (FLossless) {
    forms::ReadEngine(*this, state).NestUnlisted();
    forms::TakeSnapshots(root);
  }
  return root;
}

}  // namespace vcl
