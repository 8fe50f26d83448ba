// Published-property tables: type descriptions, table merging, storage rules, accessors and the walk
// over an object's published properties.
#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <mutex>

#include "vcl/Classes.h"

namespace vcl {

namespace {

TTypeInfo Describe(TTypeKind kind, const String& name) {
  TTypeInfo info;
  info.Kind = kind;
  info.Name = name;
  return info;
}

TTypeInfo DescribeNames(TTypeKind kind, const String& name, std::vector<String> names) {
  TTypeInfo info = Describe(kind, name);
  info.MinValue = 0;
  // Taken before the names are moved away below. An empty list gives -1, a range that holds no
  // value.
  info.MaxValue = static_cast<Int64>(names.size()) - 1;
  info.EnumNames = std::move(names);
  return info;
}

// Every type description lives for the process; a kind and a name (case-insensitive) identify it,
// so asking again for a type of that name returns the first description.
class TypeRegistry {
 public:
  TypeRegistry() {
    TTypeInfo integer = Describe(tkInteger, "Integer");
    integer.MinValue = std::numeric_limits<Integer>::min();
    integer.MaxValue = std::numeric_limits<Integer>::max();
    Integer_ = Add(std::move(integer));
    Boolean_ = Add(DescribeNames(tkEnumeration, "Boolean", {"False", "True"}));
    String_ = Add(Describe(tkString, "String"));
    NotifyEvent_ = Add(Describe(tkMethod, "TNotifyEvent"));
  }

  // The first description wins: a second call with the same kind and name gets the stored one, and
  // its own range, names or identifiers are dropped. The kind is part of the key, so a set and an
  // enumeration may share a name. The lock covers both lookup and insertion, so two threads cannot
  // register one type twice.
  const TTypeInfo* Add(TTypeInfo info) {
    std::lock_guard lock(FMutex);
    auto key = std::make_pair(static_cast<int>(info.Kind), UpperCase(info.Name));
    auto it = FTypes.find(key);
    if (it != FTypes.end()) return it->second.get();
    auto stored = std::make_unique<TTypeInfo>(std::move(info));
    // Fetched before the move, which leaves `stored` empty. The description sits on the heap, so
    // its address holds however the map grows.
    const TTypeInfo* result = stored.get();
    FTypes.emplace(std::move(key), std::move(stored));
    return result;
  }

  const TTypeInfo* Integer_ = nullptr;
  const TTypeInfo* Boolean_ = nullptr;
  const TTypeInfo* String_ = nullptr;
  const TTypeInfo* NotifyEvent_ = nullptr;

 private:
  std::mutex FMutex;
  std::map<std::pair<int, String>, std::unique_ptr<TTypeInfo>> FTypes;
};

// Never freed: tables in static storage point at these descriptions until the very end.
TypeRegistry& Types() {
  static auto* registry = new TypeRegistry;
  return *registry;
}

// A null object ends here as well, since GetPropInfo finds nothing for it; callers can use the
// result without a test.
const TPropInfo& RequireProp(TObject* obj, const String& name) {
  const TPropInfo* prop = GetPropInfo(obj, name);
  if (prop == nullptr) throw EPropertyError("Unknown property: " + name);
  return *prop;
}

[[noreturn]] void ReadOnly(const TPropInfo& prop) {
  throw EPropertyError("Property " + prop.Name + " is read-only");
}

[[noreturn]] void WriteOnly(const TPropInfo& prop) {
  throw EPropertyError("Property " + prop.Name + " is write-only");
}

}  // namespace

// ---- Types ------------------------------------------------------------------------------------

const TTypeInfo* TypeInfoInteger() { return Types().Integer_; }
const TTypeInfo* TypeInfoBoolean() { return Types().Boolean_; }
const TTypeInfo* TypeInfoString() { return Types().String_; }
const TTypeInfo* TypeInfoStrings() {
  // The static keeps the pointer, so later calls need neither the registry's lock nor a new
  // description.
  static const TTypeInfo* const type = Types().Add(Describe(tkStrings, "TStrings.Strings"));
  return type;
}
// Its kind is tkString, so storage rules and string accessors treat it like text. Only comparing
// the type pointer with this one tells binary data apart, as the writer does.
const TTypeInfo* TypeInfoBinary() {
  static const TTypeInfo* const type = Types().Add(Describe(tkString, "TBinaryData"));
  return type;
}
const TTypeInfo* TypeInfoNotifyEvent() { return Types().NotifyEvent_; }

const TTypeInfo* MakeEnumType(const String& name, std::vector<String> names) {
  return Types().Add(DescribeNames(tkEnumeration, name, std::move(names)));
}

// The names stand for bits: element 0 is bit 0 of the ordinal value. MinValue and MaxValue
// therefore bound the element number, not the whole mask.
const TTypeInfo* MakeSetType(const String& name, std::vector<String> elementNames) {
  return Types().Add(DescribeNames(tkSet, name, std::move(elementNames)));
}

const TTypeInfo* MakeIntType(const String& name, TIdentMap idents, Int64 minValue, Int64 maxValue) {
  TTypeInfo info = Describe(tkInteger, name);
  info.Idents = idents;
  info.MinValue = minValue;
  info.MaxValue = maxValue;
  return Types().Add(std::move(info));
}

const TTypeInfo* MakeClassType(const String& name, TClass cls) {
  TTypeInfo info = Describe(tkClass, name);
  info.ClassRef = cls;
  return Types().Add(std::move(info));
}

const TTypeInfo* MakeMethodType(const String& name) { return Types().Add(Describe(tkMethod, name)); }

// ---- Tables -----------------------------------------------------------------------------------

const TPropInfo* TPropList::Find(const String& name) const {
  for (const TPropInfo& prop : Props) {
    if (SameText(prop.Name, name)) return &prop;
  }
  return nullptr;
}

// Merges a class's own properties into a copy of the inherited table, which itself stays as it
// was. The order matters, because the walk and hence the writer follow it.
TPropList MakePropList(const TPropList* inherited, std::vector<TPropInfo> own) {
  TPropList list;
  if (inherited != nullptr) list.Props = inherited->Props;
  for (TPropInfo& prop : own) {
    auto same = std::find_if(list.Props.begin(), list.Props.end(),
                             [&](const TPropInfo& p) { return SameText(p.Name, prop.Name); });
    // A redeclared property replaces the inherited entry whole and keeps its place, even if its
    // Index differs. Accessors or defaults left unset in the new entry are not taken from the old
    // one.
    if (same != list.Props.end()) {
      *same = std::move(prop);
      continue;
    }
    // Goes before the first entry with a greater Index, so equal ones keep their order of arrival:
    // adding 2 to 1, 2, 3 puts it after the existing 2.
    auto after = std::find_if(list.Props.begin(), list.Props.end(),
                              [&](const TPropInfo& p) { return p.Index > prop.Index; });
    list.Props.insert(after, std::move(prop));
  }
  return list;
}

// The nearest class with a table decides, and tables are not merged here. A class that has its own
// must therefore have included the inherited properties through MakePropList.
const TPropList* GetPropList(TClass cls) {
  for (; cls != nullptr; cls = cls->Parent) {
    if (cls->Properties != nullptr) return cls->Properties();
  }
  return nullptr;
}

const TPropInfo* GetPropInfo(TObject* obj, const String& name) {
  if (obj == nullptr) return nullptr;
  const TPropList* list = GetPropList(obj->ClassType());
  return list == nullptr ? nullptr : list->Find(name);
}

bool IsStoredProp(TObject* obj, const TPropInfo& prop) {
  if (obj == nullptr || prop.NeverStored) return false;
  // The storage test can only veto: when it says yes, the rules for the kind below still apply.
  if (prop.Stored && !prop.Stored(obj)) return false;
  const TTypeKind kind = prop.Type != nullptr ? prop.Type->Kind : tkInteger;
  switch (kind) {
    case tkMethod:
      // A handler known only by its name (a form opened without its code) is still the form's.
      if (prop.GetMethod && !prop.GetMethod(obj).empty()) return true;
      // True even for a handler without a name; the writer then finds no name to write and leaves
      // the property out.
      return prop.IsMethodAssigned && prop.IsMethodAssigned(obj);
    case tkClass:   // the writer writes the object's own properties
    case tkString:  // a string is written unless a storage test says otherwise
      return true;
    case tkStrings:  // an empty list is not written
      return prop.GetStrings && !prop.GetStrings(obj).empty();
    case tkFloat:
      // The default is a whole number compared exactly: with a default of 1, 1.0 is left out and
      // 1.5 is stored.
      if (prop.HasDefault && prop.GetFloat) return prop.GetFloat(obj) != static_cast<double>(prop.Default);
      return true;
    case tkInteger:
    case tkEnumeration:
    case tkSet:
    case tkInt64:
      break;
  }
  // Without a default, or without a getter to compare it with, the property counts as stored.
  if (prop.HasDefault && prop.GetOrd) return prop.GetOrd(obj) != prop.Default;
  return true;
}

// ---- Accessors --------------------------------------------------------------------------------

Int64 GetOrdProp(TObject* obj, const String& name) {
  const TPropInfo& prop = RequireProp(obj, name);
  // A missing getter is what makes a property write-only, just as a missing setter makes it
  // read-only. A property of another kind, with no ordinal getter, is reported the same way.
  if (!prop.GetOrd) WriteOnly(prop);
  return prop.GetOrd(obj);
}

void SetOrdProp(TObject* obj, const String& name, Int64 value) {
  const TPropInfo& prop = RequireProp(obj, name);
  if (!prop.SetOrd) ReadOnly(prop);
  prop.SetOrd(obj, value);
}

String GetStrProp(TObject* obj, const String& name) {
  const TPropInfo& prop = RequireProp(obj, name);
  if (!prop.GetStr) WriteOnly(prop);
  return prop.GetStr(obj);
}

void SetStrProp(TObject* obj, const String& name, const String& value) {
  const TPropInfo& prop = RequireProp(obj, name);
  if (!prop.SetStr) ReadOnly(prop);
  prop.SetStr(obj, value);
}

TObject* GetObjectProp(TObject* obj, const String& name) {
  const TPropInfo& prop = RequireProp(obj, name);
  if (!prop.GetObject) WriteOnly(prop);
  return prop.GetObject(obj);
}

// Out-of-range values give an empty string instead of an error; the writer relies on that to fall
// back to the plain number.
String GetEnumName(const TTypeInfo* type, Int64 value) {
  if (type == nullptr || value < 0 || value >= static_cast<Int64>(type->EnumNames.size())) return {};
  return type->EnumNames[static_cast<size_t>(value)];
}

// The inverse of GetEnumName, ignoring case; -1 means no such name or no type.
Integer GetEnumValue(const TTypeInfo* type, const String& name) {
  if (type == nullptr) return -1;
  for (size_t i = 0; i < type->EnumNames.size(); ++i) {
    if (SameText(type->EnumNames[i], name)) return static_cast<Integer>(i);
  }
  return -1;
}

// ---- Walking published properties ------------------------------------------------------------

namespace {

// Visits the properties in table order, and the visitor steers the descent: returning an object
// walks that object's properties next, before the following sibling, while null moves on. With
// maxDepth 0 only the instance's own properties are met. The limit also ends the walk when objects
// refer to each other in a circle.
void Walk(TObject* instance, int maxDepth, const TPublishedVisitor& visit, const String& prefix, int depth) {
  const TPropList* list = GetPropList(instance->ClassType());
  if (list == nullptr) return;
  for (const TPropInfo& prop : list->Props) {
    if (prop.Type == nullptr) continue;
    // Holds pointers to the table entry and the prefix, so a visitor that wants to keep the path
    // must copy it during the call.
    const TPublishedProperty met{instance, &prop, &prefix, depth};
    TObject* held = visit(met);
    // The new prefix is a temporary that lives until the nested walk returns, long enough for the
    // pointers taken to it.
    if (held != nullptr && depth < maxDepth) Walk(held, maxDepth, visit, met.Path() + ".", depth + 1);
  }
}

}  // namespace

// The instance must not be null, as its class is asked for at once. Depth counts from 0 here, so a
// caller already some levels down passes a smaller maxDepth, as WriteProperties does.
void ForEachPublishedProperty(TObject* instance, int maxDepth, const TPublishedVisitor& visit,
                              const String& prefix) {
  Walk(instance, maxDepth, visit, prefix, 0);
}

// The bare name serves for the root, for what it owns and for a component without an owner.
// Otherwise one owner's name goes in front: Edit1 owned by Frame1 gives "Frame1.Edit1". Owners
// further up are not added.
String ComponentReferenceName(const TComponent* target, const TComponent* root) {
  if (target == root || target->GetOwner() == root || target->GetOwner() == nullptr) return target->GetName();
  return target->GetOwner()->GetName() + "." + target->GetName();
}

}  // namespace vcl
