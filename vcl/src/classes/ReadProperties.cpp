// Reading a component's properties: each checked against the published table and its type before its
// setter runs; what a lossless read cannot apply is kept, with a note; references resolved at the end.
#include <cmath>

#include "classes/ReadEngine.h"
#include "classes/ReaderLossless.h"
#include "vcl/Collection.h"

namespace vcl::formfiles {

namespace {

// Turns parsed property values into setter calls on live objects. Properties walks an entry and
// passes each property through Property to PropertyOf, which follows dotted names to the object
// that really holds it; Apply then picks the setter by the declared type, and comes back to
// PropertyOf for the items of a collection. Component references are not set on the way: they
// queue in the shared ReaderState until ResolveReferences runs, after the whole tree is read.
// Failures travel as ReadFailure, which ends a strict read and becomes a kept value in a lossless
// one.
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

// Reports the place of the value, not of the property name. It does not return, so callers go on
// as if the type had been checked.
[[noreturn]] void WrongType(const FormProperty& prop, const TPropInfo& info, const char* expected) {
  Fail("Wrong value type for " + prop.Name + " (" + info.Type->Name + "): " + expected + " expected but " +
           ValueTypeName(prop.Value.Type) + " found",
       prop.Value.Pos);
}

// Gives the number a SetOrd setter takes, or throws before any setter has run.
Int64 OrdinalFromValue(const FormProperty& prop, const TPropInfo& info) {
  const FormValue& v = prop.Value;
  const TTypeInfo* type = info.Type;
  switch (type->Kind) {
    case tkEnumeration: {
      // Boolean is an enumeration too, but its values arrive as vaTrue or vaFalse and not as
      // identifiers, so it must be handled before the identifier check below.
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
        // The set travels as a 64-bit mask, so an ordinal of 64 or more has no bit and shifting by
        // it would be undefined. Elements with ordinals 0 and 2 give 1 | 4 = 5; a repeated name
        // changes nothing, and an empty set gives 0.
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
      // A type whose minimum is not below its maximum declares no range and is left unchecked.
      // Values that came from an identifier are checked here as well.
      if (type->MinValue < type->MaxValue && (value < type->MinValue || value > type->MaxValue)) {
        Fail("Value " + IntToStr(value) + " out of range for " + prop.Name + " (" + type->Name + ")", v.Pos);
      }
      return value;
    }
  }
}

}  // namespace

void ReadEngine::Properties(TComponent* instance, const FormObject& node) {
  std::string after;
  for (const FormProperty& prop : node.Properties) {
    if (!Lossless()) {
      Property(instance, prop, after);
    } else if (IsDesignerOnlyProperty(prop.Name)) {
      Keep(instance, prop, after);  // the designer's own record of sizes, written back as read
    } else {
      try {
        // Only ReadFailure is turned into a kept value; other exceptions leave the loop and end
        // the read.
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
    // Moves on even when the property was kept, so every kept property records the name that stood
    // just before it in the file; the first one records an empty name.
    after = prop.Name;
  }
}

void ReadEngine::Property(TComponent* instance, const FormProperty& prop, const std::string& after) {
  PropertyOf(instance, instance, prop, after);
}

void ReadEngine::PropertyOf(TObject* start, TComponent* instance, const FormProperty& prop,
                            const std::string& after) {
  TObject* target = start;
  String name = prop.Name;
  // Dotted names reach into the objects that properties hold (Font.Name).
  for (size_t dot = name.find('.'); dot != String::npos; dot = name.find('.')) {
    // Each pass takes one step: Font.Name looks up Font, moves to the object it holds, and leaves
    // Name to be set on that object.
    const String head = name.substr(0, dot);
    const TPropInfo* holder = GetPropInfo(target, head);
    if (holder == nullptr || holder->Type == nullptr || holder->Type->Kind != tkClass || !holder->GetObject) {
      Unknown(target, prop.Name, prop.Pos);
    }
    TObject* object = holder->GetObject(target);
    // A component held by a property is refused like a missing object, so a dotted name cannot
    // change another component's properties.
    if (object == nullptr || Is<TComponent>(object)) Unknown(target, prop.Name, prop.Pos);
    target = object;
    name = name.substr(dot + 1);
  }
  const TPropInfo* info = GetPropInfo(target, name);
  if (info == nullptr || info->Type == nullptr) Unknown(target, prop.Name, prop.Pos);
  try {
    Apply(target, *info, prop, instance, after);
  } catch (const EReadError&) {
    // A ReadFailure is an EReadError that already carries its place and its Unknown flag; wrapping
    // it again would add a second position and lose the flag.
    throw;
  } catch (const Exception& e) {
    // An exception from a setter becomes a ReadFailure at the value, which lets a lossless read
    // keep the value instead of stopping.
    Fail("Error setting " + prop.Name + ": " + e.Message(), prop.Value.Pos);
  }
}

// Runs after the whole tree is read because a reference may name a component that stands later in
// the file.
void ReadEngine::ResolveReferences() {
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
      // The value is kept on the component whose entry holds it, which differs from ref.object
      // when the property belongs to a font or a collection item.
      Keep(ref.component, *ref.source, ref.after);
      Note(fnUnknownReference, problem + ": kept as read", ref.pos);
    }
  }
  FState.references.clear();
}

void ReadEngine::Note(TFormNoteKind kind, const String& message, const FilePos& pos) {
  FState.notes.push_back({kind, message, pos.Line, pos.Column, FState.documentPath});
}

// Also used for a property that is published but has no setter. The true flag makes Properties
// file the note as fnUnknownProperty.
void ReadEngine::Unknown(TObject* target, const String& name, const FilePos& pos) {
  throw ReadFailure("Property " + name + " does not exist in " + target->ClassName(), pos, true);
}

void ReadEngine::Keep(TComponent* component, const FormProperty& prop, const std::string& after) {
  component->Streamed().Kept.push_back({prop, after});
}

// Tries the root's own name, then a component the root owns, then, for a dotted name, a component
// owned by that one. Only the first dot splits the name; null means not found.
TComponent* ReadEngine::FindReference(TComponent* root, const String& name) {
  if (SameText(name, root->GetName())) return root;
  const size_t dot = name.find('.');
  if (dot == String::npos) return root->FindComponent(name);
  TComponent* owner = root->FindComponent(name.substr(0, dot));
  return owner == nullptr ? nullptr : owner->FindComponent(name.substr(dot + 1));
}

void ReadEngine::Apply(TObject* target, const TPropInfo& info, const FormProperty& prop,
                       TComponent* component, const std::string& after) {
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
        // A currency value is an integer count of ten-thousandths: 12345 becomes 1.2345.
        info.SetFloat(target, static_cast<double>(v.Type == vaCurrency ? v.Int / 10000.0L : v.Float));
      } else if (IsIntegerType(v.Type)) {
        info.SetFloat(target, static_cast<double>(v.Int));
      } else {
        WrongType(prop, info, "number");
      }
      return;
    case tkString:
      if (!info.SetStr) Unknown(target, prop.Name, prop.Pos);
      // Binary data shares the string kind but goes to the setter as raw bytes, without the UTF-8
      // conversion text gets.
      if (info.Type == TypeInfoBinary()) {
        if (v.Type != vaBinary) WrongType(prop, info, "binary data");
        info.SetStr(target, v.Bytes);
        return;
      }
      if (!IsStringType(v.Type)) WrongType(prop, info, "string");
      info.SetStr(target, StringValueUtf8(v));
      return;
    case tkStrings: {
      if (!info.SetStrings) Unknown(target, prop.Name, prop.Pos);
      if (v.Type != vaList) WrongType(prop, info, "list of strings");
      // All lines are gathered before the setter runs, so a bad item leaves the property's old
      // list untouched.
      std::vector<String> lines;
      for (const FormValue& item : v.Items) {
        if (!IsStringType(item.Type))
          Fail("Wrong value type in " + prop.Name + ": string expected", item.Pos);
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
        // Handlers are looked up on the root's class and bound to the root, whichever component or
        // held object has the event.
        TComponent* root = FReader.GetRoot();
        const TPublishedMethod* method = FindPublishedMethod(root->ClassType(), v.Bytes);
        if (method != nullptr) {
          info.SetMethod(target, method->Bind(root));
        } else if (!FReader.GetIgnoreMissingMethods() && !Lossless()) {
          Fail("Method " + v.Bytes + " not found in " + root->ClassName(), v.Pos);
        } else if (info.SetMethodName) {
          // The handler stays unbound, and its name is handed over where the property can hold
          // one.
          info.SetMethodName(target, v.Bytes);
        }
      } else {
        WrongType(prop, info, "method name");
      }
      return;
    case tkClass:
      if (v.Type == vaCollection && info.GetObject) {
        // The items replace the collection's; each item's properties are read like any others.
        auto* collection = As<TCollection>(info.GetObject(target));
        if (collection == nullptr) WrongType(prop, info, "component name");
        collection->Clear();
        for (const FormCollectionItem& item : v.Collection) {
          TCollectionItem* made = collection->Add();
          // The item is the object being set, while component stays the owner of the entry, so
          // references inside items are resolved and kept under it. A collection inside an item
          // comes back through here.
          for (const FormProperty& itemProp : item.Properties) PropertyOf(made, component, itemProp, after);
        }
        return;
      }
      if (!info.SetObject) Unknown(target, prop.Name, prop.Pos);
      if (v.Type == vaNil) {
        info.SetObject(target, nullptr);
      } else if (v.Type == vaIdent) {
        // The queue holds pointers to the target, the property record and the parsed property, so
        // all three must stay alive and in place until ResolveReferences has run.
        FState.references.push_back({target, &info, v.Bytes, v.Pos, component, &prop, after});
      } else {
        WrongType(prop, info, "component name");
      }
      return;
  }
}

}  // namespace vcl::formfiles
