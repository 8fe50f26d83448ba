// TReader: the form tree to live components. Nothing of the file is trusted: each property is
// checked against the class's published table and its type before its setter runs, and a read
// that fails frees every component it created and puts the root's properties back.
#include <cmath>
#include <set>

#include "classes/FormTree.h"
#include "vcl/Classes.h"

namespace vcl {

// Turns a parsed form tree into live components, creating the root or filling the one passed in.
// ReadRootComponent hands the root to ReadEngine::Read, which makes a node current and calls the
// instance's ReadState; ReadData then applies that node, properties first and children after, and
// each child goes through Read in turn. ReaderState carries the current node and the lists that
// completion or undoing needs. References between components wait until the whole tree is built,
// and Loaded is called last. A failure on the way undoes the read and is thrown on.
VCL_DEFINE_CLASS(TReader, TObject, nullptr, nullptr)

namespace forms {

// The components a read created, to be freed if the read fails. Only those whose owner the
// read did not create are freed directly: the others go with their owner. A control placed on
// a created page but owned by the form may already have gone with the page, so each is freed
// only while its owner still lists it.
class CreatedComponents {
 public:
  // Components must be added in creation order, owner before owned. With a panel created by the
  // read and a label owned by that panel, only the panel enters FTopLevel, so the label is not
  // deleted twice.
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
  // Compares addresses only, without touching the component, because it may already be destroyed
  // when this is asked.
  static bool OwnerLists(TComponent* owner, TComponent* component) {
    for (Integer i = 0; i < owner->GetComponentCount(); ++i) {
      if (owner->GetComponent(i) == component) return true;
    }
    return false;
  }
  // Each component is kept with the owner it had when added, since a destroyed component could no
  // longer be asked for it.
  std::vector<std::pair<TComponent*, TComponent*>> FTopLevel;
  std::set<TComponent*> FCreated;
};

// A saved property value of the root, to put back when the read fails.
struct SavedValue {
  // A property with a SetOrd is restored from ord, any other from str.
  TObject* object;
  const TPropInfo* prop;
  Int64 ord = 0;
  String str;
};

// A property value naming a component that may stand later in the file. It is kept with its
// position so that an unresolved name can still be reported where it was written.
struct PendingReference {
  TObject* object;
  const TPropInfo* prop;
  String name;
  FilePos pos;
};

struct ReaderState {
  const FormObject* current = nullptr;
  // Filled in reading order, a component before its children; Loaded is called in this order.
  std::vector<TComponent*> loaded;
  std::vector<PendingReference> references;
  // Published fields of the root set by this read, kept so that a failure can set them back to
  // null.
  std::vector<std::pair<const TPublishedField*, TComponent*>> boundFields;
  CreatedComponents created;
  int depth = 0;
};

namespace {

[[noreturn]] void Fail(const String& message, const FilePos& pos) {
  throw EReadError(message + " (at " + pos.Describe() + ")");
}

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

// Reports the position of the value, not of the property name. It does not return, so callers can
// go on as if the type were right.
[[noreturn]] void WrongType(const FormProperty& prop, const TPropInfo& info, const char* expected) {
  Fail("Wrong value type for " + prop.Name + " (" + info.Type->Name + "): " + expected + " expected but " +
           ValueTypeName(prop.Value.Type) + " found",
       prop.Value.Pos);
}

// Yields the number to pass to SetOrd, or raises EReadError at the value's position. Enumerations
// and sets are resolved by name; other kinds take an integer or an identifier known to the type.
Int64 OrdinalFromValue(const FormProperty& prop, const TPropInfo& info) {
  const FormValue& v = prop.Value;
  const TTypeInfo* type = info.Type;
  switch (type->Kind) {
    case tkEnumeration: {
      // Boolean values have their own tags, vaTrue and vaFalse, so they are handled before the
      // identifier check that other enumerations need.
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
        // The bits fill one 64-bit number, and shifting by 64 or more is undefined, so such an
        // element is refused along with unknown names.
        if (bit < 0 || bit >= 64) Fail("Invalid set element " + name + " for " + prop.Name, v.Pos);
        // Elements with ordinals 0 and 2 give 1 | 4 = 5; a repeated element changes nothing, and
        // an empty set gives 0.
        bits |= std::uint64_t{1} << bit;
      }
      return static_cast<Int64>(bits);
    }
    default: {
      Int64 value = 0;
      // An integer is taken as it is. An identifier goes to the type's IdentToInt, if it has one,
      // which writes the number into value; the empty branch below is that success, and an
      // identifier it refuses raises an error.
      if (IsIntegerType(v.Type)) {
        value = v.Int;
      } else if (v.Type == vaIdent && type->Idents.IdentToInt != nullptr &&
                 type->Idents.IdentToInt(v.Bytes, value)) {
      } else if (v.Type == vaIdent) {
        Fail("Invalid value " + v.Bytes + " for " + prop.Name + " (" + type->Name + ")", v.Pos);
      } else {
        WrongType(prop, info, "integer");
      }
      // Bounds count only when MinValue is below MaxValue; a type with equal bounds is not range
      // checked.
      if (type->MinValue < type->MaxValue && (value < type->MinValue || value > type->MaxValue)) {
        Fail("Value " + IntToStr(value) + " out of range for " + prop.Name + " (" + type->Name + ")", v.Pos);
      }
      return value;
    }
  }
}

}  // namespace

// Applies form nodes to components. It holds nothing but references to the reader and its state,
// so ReadData can make a new engine at each nesting level and still share the same lists.
class ReadEngine {
 public:
  ReadEngine(TReader& reader, ReaderState& state) : FReader(reader), FState(state) {}

  void Properties(TComponent* instance, const FormObject& node) {
    for (const FormProperty& prop : node.Properties) Property(instance, prop);
  }

  // Finds the object and table entry that a possibly dotted name means, then lets Apply convert
  // and set the value. For Font.Name the first round moves target to the object held by Font and
  // leaves Name to be looked up in that object's class.
  void Property(TObject* instance, const FormProperty& prop) {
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
      // Only plain held objects may be entered. A null object or another component is reported as
      // an unknown property, so a dotted name cannot change a different component.
      if (object == nullptr || Is<TComponent>(object)) Unknown(target, prop.Name, prop.Pos);
      target = object;
      name = name.substr(dot + 1);
    }
    const TPropInfo* info = GetPropInfo(target, name);
    if (info == nullptr || info->Type == nullptr) Unknown(target, prop.Name, prop.Pos);
    try {
      Apply(target, *info, prop);
    } catch (const EReadError&) {
      // An EReadError raised while applying already carries its position; other exceptions get the
      // property name and position added below.
      throw;
    } catch (const Exception& e) {
      Fail("Error setting " + prop.Name + ": " + e.Message(), prop.Value.Pos);
    }
  }

  // Finds or creates the component for a node, then reads it. An inherited node must already exist
  // in the owner, an inline one is reused if it does and created otherwise, and a plain one is
  // created.
  TComponent* Child(const FormObject& node, TComponent* owner) {
    TComponent* root = FReader.GetRoot();
    TComponent* child = nullptr;
    if (node.Flags & (ffInherited | ffInline)) child = owner->FindComponent(node.Name);
    if (child == nullptr && (node.Flags & ffInherited)) {
      Fail("Ancestor for '" + node.Name + "' not found", node.Pos);
    }
    if (child == nullptr) {
      TClass cls = GetClass(node.ClassName);
      // A class missing from the registry may still be found through the root's published fields,
      // so a form can use the classes of its own fields without registering them.
      if (cls == nullptr) cls = FindPublishedFieldClass(root->ClassType(), node.ClassName);
      if (cls == nullptr)
        throw EClassNotFound("Class " + node.ClassName + " not found (at " + node.Pos.Describe() + ")");
      if (cls->Create == nullptr)
        Fail("Class " + node.ClassName + " cannot be created from a form file", node.Pos);
      try {
        child = cls->Create(owner);
      } catch (const Exception& e) {
        Fail("Error creating " + node.ClassName + ": " + e.Message(), node.Pos);
      }
      // Recorded before the name is set, so a refused name still leads to the component being
      // freed. A component found in the owner is not recorded and survives a failed read.
      FState.created.Add(child);
      try {
        child->SetName(node.Name);
      } catch (const Exception& e) {
        Fail(e.Message(), node.Pos);
      }
      BindField(root, child, node);
    }
    Read(child, node);
    return child;
  }

  // Marks `instance` loading, runs its ReadState with `node` as the data to read.
  void Read(TComponent* instance, const FormObject& node) {
    // Added before ReadState runs, because that call may read the children, which must follow it
    // in the list.
    FState.loaded.push_back(instance);
    instance->SetLoading(true);
    instance->SetComponentStateFlag(csReading, true);
    // Reading children replaces the current node, so the previous one is put back on success and
    // on failure alike. csReading is cleared on both paths too, while the loading mark stays on.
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

  // Reads the child nodes with the reader's parent and owner set to what this instance names for
  // its children. Nested calls change both, so they are restored even when a child throws.
  void Children(TComponent* instance, const FormObject& node) {
    if (node.Children.empty()) return;
    TComponent* savedParent = FReader.GetParent();
    TComponent* savedOwner = FReader.GetOwner();
    TComponent* owner = instance->GetChildOwner();
    // An instance that names no owner for its children leaves them to the root.
    if (owner == nullptr) owner = FReader.GetRoot();
    FReader.SetParent(instance->GetChildParent());
    FReader.SetOwner(owner);
    try {
      for (const FormObject& child : node.Children) Child(child, owner);
    } catch (...) {
      FReader.SetParent(savedParent);
      FReader.SetOwner(savedOwner);
      throw;
    }
    FReader.SetParent(savedParent);
    FReader.SetOwner(savedOwner);
  }

  // Runs after the whole tree is built, so a reference may point forward in the file. An unknown
  // name or a component of the wrong class raises EReadError at the reference.
  void ResolveReferences() {
    TComponent* root = FReader.GetRoot();
    for (const PendingReference& ref : FState.references) {
      TComponent* target = FindReference(root, ref.name);
      if (target == nullptr) Fail("Component " + ref.name + " not found for " + ref.prop->Name, ref.pos);
      // A property type without a ClassRef accepts a component of any class.
      if (ref.prop->Type->ClassRef != nullptr && !target->InheritsFrom(ref.prop->Type->ClassRef)) {
        Fail(ref.name + " is a " + target->ClassName() + ", not a " + ref.prop->Type->ClassRef->Name,
             ref.pos);
      }
      ref.prop->SetObject(ref.object, target);
    }
    FState.references.clear();
  }

 private:
  [[noreturn]] static void Unknown(TObject* target, const String& name, const FilePos& pos) {
    Fail("Property " + name + " does not exist in " + target->ClassName(), pos);
  }

  // The root's own name is tried first. A dotted name is split at its first dot: Frame1.Edit1
  // looks for Frame1 in the root and then for Edit1 in Frame1.
  static TComponent* FindReference(TComponent* root, const String& name) {
    if (SameText(name, root->GetName())) return root;
    const size_t dot = name.find('.');
    if (dot == String::npos) return root->FindComponent(name);
    TComponent* owner = root->FindComponent(name.substr(0, dot));
    return owner == nullptr ? nullptr : owner->FindComponent(name.substr(dot + 1));
  }

  // Stores a child in the root's published field of the same name. Children owned by something
  // else, unnamed ones and names without a field are passed over silently.
  void BindField(TComponent* root, TComponent* child, const FormObject& node) {
    if (child->GetOwner() != root || node.Name.empty()) return;
    const TPublishedField* field = FindPublishedField(root->ClassType(), node.Name);
    if (field == nullptr) return;
    // The class must be checked before Set, since code using the field relies on its declared
    // class.
    if (!child->InheritsFrom(field->Class)) {
      Fail("Field " + node.Name + " of " + root->ClassName() + " is a " + field->Class->Name +
               ", the file makes it a " + node.ClassName,
           node.Pos);
    }
    field->Set(root, child);
    FState.boundFields.emplace_back(field, child);
  }

  // Converts the value to what the property's kind needs and calls the matching setter. A property
  // lacking that setter is reported as if it did not exist.
  void Apply(TObject* target, const TPropInfo& info, const FormProperty& prop) {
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
          // Currency is held as an integer scaled by 10000: 125000 becomes 12.5.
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
      case tkMethod:
        if (!info.SetMethod) Unknown(target, prop.Name, prop.Pos);
        if (v.Type == vaNil) {
          // An empty std::any stands for no handler.
          info.SetMethod(target, std::any());
        } else if (v.Type == vaIdent) {
          TComponent* root = FReader.GetRoot();
          // Handlers are looked up in the root's class, not in that of the object whose event is
          // being set.
          const TPublishedMethod* method = FindPublishedMethod(root->ClassType(), v.Bytes);
          if (method != nullptr) {
            info.SetMethod(target, method->Bind(root));
          } else if (!FReader.GetIgnoreMissingMethods()) {
            Fail("Method " + v.Bytes + " not found in " + root->ClassName(), v.Pos);
          } else if (info.SetMethodName) {
            // With missing methods ignored, the name is kept where the property can hold one;
            // otherwise the property is left alone.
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
          // The named component may not exist yet, so the reference is queued for
          // ResolveReferences.
          FState.references.push_back({target, &info, v.Bytes, v.Pos});
        } else {
          WrongType(prop, info, "component name");
        }
        return;
    }
  }

  TReader& FReader;
  ReaderState& FState;
};

namespace {

void SaveProperties(TObject* object, std::vector<SavedValue>& out, int depth) {
  const TPropList* list = GetPropList(object->ClassType());
  // The depth limit also ends the recursion when held objects refer back to each other.
  if (list == nullptr || depth > 4) return;
  for (const TPropInfo& prop : list->Props) {
    if (prop.Type == nullptr) continue;
    if (prop.GetOrd && prop.SetOrd) {
      out.push_back({object, &prop, prop.GetOrd(object), {}});
    } else if (prop.GetStr && prop.SetStr && prop.Name != "Name") {
      // Name is left out because ReadRootComponent saves and restores it separately.
      out.push_back({object, &prop, 0, prop.GetStr(object)});
    } else if (prop.Type->Kind == tkClass && prop.GetObject) {
      TObject* held = prop.GetObject(object);
      // Held plain objects are saved with the root, since dotted names can change them; held
      // components are not entered.
      if (held != nullptr && !Is<TComponent>(held)) SaveProperties(held, out, depth + 1);
    }
  }
}

void RestoreProperties(const std::vector<SavedValue>& saved) {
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

}  // namespace

}  // namespace forms

TReader::TReader() : FState(std::make_unique<forms::ReaderState>()) {}
TReader::TReader(TStream& stream) : TReader() { FStream = &stream; }
TReader::~TReader() = default;

void TReader::ReadData(TComponent* instance) {
  const forms::FormObject* node = FState->current;
  // Outside a read there is no current node, and the call does nothing.
  if (node == nullptr || instance == nullptr) return;
  forms::ReadEngine engine(*this, *FState);
  engine.Properties(instance, *node);
  engine.Children(instance, *node);
}

TComponent* TReader::ReadRootComponent(TComponent* root) {
  if (FStream == nullptr) throw EReadError("The reader has no stream");
  // The rest of the stream is parsed in full before any component is touched.
  const forms::FormObject form = forms::ParseBinary(FStream->ReadRest());
  return ReadRootComponent(form, root);
}

TComponent* TReader::ReadRootComponent(const forms::FormObject& form, TComponent* root) {
  forms::ReaderState& state = *FState;
  const bool createRoot = root == nullptr;
  if (createRoot) {
    TClass cls = GetClass(form.ClassName);
    if (cls == nullptr)
      throw EClassNotFound("Class " + form.ClassName + " not found (at " + form.Pos.Describe() + ")");
    if (cls->Create == nullptr) {
      throw EReadError("Class " + form.ClassName + " cannot be created from a form file (at " +
                       form.Pos.Describe() + ")");
    }
    root = cls->Create(nullptr);
    // A created root has no owner, so FreeAll deletes it directly and its owned components go with
    // it.
    state.created.Add(root);
  }
  const String oldName = root->GetName();
  std::vector<forms::SavedValue> saved;
  // Only a root that the caller passed in needs its old values; a created one is freed on failure.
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
    engine.Read(root, form);
    // Kept inside the try block so that a bad reference undoes the read as well.
    engine.ResolveReferences();
  } catch (...) {
    // Nothing half-attached: the fields point at nothing, what was created is freed, and the
    // root that was being filled gets its properties back.
    for (auto& [field, component] : state.boundFields) field->Set(root, nullptr);
    state.boundFields.clear();
    state.loaded.clear();
    state.references.clear();
    // A created root dies here, so the fields above had to be reset while it was still alive.
    state.created.FreeAll();
    if (!createRoot) {
      forms::RestoreProperties(saved);
      try {
        root->SetName(oldName);
      } catch (const Exception&) {
      }
      // Loaded will not be called after a failure, so the loading mark is taken off here.
      root->SetLoading(false);
    }
    FRoot = FOwner = FParent = nullptr;
    throw;
  }
  // The components now belong to the caller; without this a later failed read by the same reader
  // would free them.
  state.created.Forget();
  state.boundFields.clear();
  // Loaded once the whole form is there, in reading order: a component before its children.
  std::vector<TComponent*> loaded;
  // The shared list is emptied before any Loaded runs, so a throw or another read started there
  // finds no leftovers.
  loaded.swap(state.loaded);
  for (TComponent* c : loaded) c->Loaded();
  return root;
}

}  // namespace vcl
