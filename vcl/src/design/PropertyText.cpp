// A property set from its form-file text: the value is read by the form reader itself, into a
// scratch component of the same class, so it is checked and converted exactly as a file's would
// be; then it is copied over. References and events, which a scratch root cannot resolve, are
// taken here.
#include "design/PropertyText.h"

#include <cctype>
#include <cstdint>
#include <memory>
#include <string>

#include "design/DesignState.h"

namespace vcl::design {

namespace {

String Trimmed(const String& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

bool IsIdentifier(const String& text) {
  if (text.empty() || !(std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_')) return false;
  for (char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

// The reader's message without its place in the one-line scratch file.
String WithoutPlace(const String& message) {
  const size_t at = message.rfind(" (at ");
  return at == String::npos ? message : message.substr(0, at);
}

// The nearest class of the component's that can be made: a designed form's own class cannot.
TClass ScratchClass(TComponent* component) {
  for (TClass cls = component->ClassType(); cls != nullptr; cls = cls->Parent) {
    if (cls->Create != nullptr) return cls;
  }
  throw EComponentError(component->ClassName() + " cannot be edited: its class is not known here");
}

// An ordinal as the reader takes it, from text the reader has accepted already. Not read back
// from the scratch component: some getters answer from more than the value (a TabOrder without a
// parent).
Int64 OrdinalOf(const TTypeInfo* type, const String& text) {
  if (type->Kind == tkSet) {
    std::uint64_t bits = 0;
    String rest = text.substr(1, text.size() - 2);
    for (size_t comma; !rest.empty(); rest = comma == String::npos ? String() : rest.substr(comma + 1)) {
      comma = rest.find(',');
      const String name = Trimmed(rest.substr(0, comma));
      if (!name.empty()) bits |= std::uint64_t{1} << GetEnumValue(type, name);
    }
    return static_cast<Int64>(bits);
  }
  if (type == TypeInfoBoolean()) return SameText(text, "True") ? 1 : 0;
  if (type->Kind == tkEnumeration) return GetEnumValue(type, text);
  Int64 value = 0;
  if (IsIdentifier(text) && type->Idents.IdentToInt != nullptr && type->Idents.IdentToInt(text, value))
    return value;
  const bool negative = !text.empty() && text[0] == '-';
  const String digits = negative ? Trimmed(text.substr(1)) : text;
  value = !digits.empty() && digits[0] == '$' ? static_cast<Int64>(std::stoull(digits.substr(1), nullptr, 16))
                                              : static_cast<Int64>(std::stoull(digits));
  return negative ? -value : value;
}

void CopyValue(TObject* from, TObject* to, const TPropInfo& prop, const String& text) {
  switch (prop.Type->Kind) {
    case tkInteger:
    case tkInt64:
    case tkEnumeration:
    case tkSet:
      if (!prop.SetOrd) break;
      prop.SetOrd(to, OrdinalOf(prop.Type, text));
      return;
    case tkFloat:
      if (!prop.SetFloat) break;
      prop.SetFloat(to, prop.GetFloat(from));
      return;
    case tkString:
      if (!prop.SetStr) break;
      prop.SetStr(to, prop.GetStr(from));
      return;
    case tkStrings:
      if (!prop.SetStrings) break;
      prop.SetStrings(to, prop.GetStrings(from));
      return;
    default:
      break;
  }
  throw EPropertyError(prop.Name + " cannot be set");
}

void SetReference(TCustomForm* form, const PropertyTarget& t, const String& text) {
  if (SameText(text, "nil")) {
    t.Prop->SetObject(t.Object, nullptr);
    return;
  }
  TComponent* target = FindDesigned(form, text);
  if (t.Prop->Type->ClassRef != nullptr && !target->InheritsFrom(t.Prop->Type->ClassRef))
    throw EPropertyError(text + " is a " + target->ClassName() + ", not a " + t.Prop->Type->ClassRef->Name);
  t.Prop->SetObject(t.Object, target);
}

void SetEvent(const PropertyTarget& t, const String& text) {
  if (SameText(text, "nil") || text.empty()) {
    t.Prop->SetMethod(t.Object, std::any());
  } else if (IsIdentifier(text)) {
    t.Prop->SetMethodName(t.Object, text);
  } else {
    throw EPropertyError("'" + text + "' is not a valid handler name");
  }
}

}  // namespace

void SetPropertyText(TCustomForm* form, TComponent* component, const String& path, const String& valueText) {
  const String text = Trimmed(valueText);
  if (SameText(path, "Name")) {
    String name = text;
    if (name.size() >= 2 && name.front() == '\'' && name.back() == '\'')
      name = name.substr(1, name.size() - 2);
    component->SetName(name);
    return;
  }
  const PropertyTarget t = ResolveProperty(component, path);
  if (t.Prop->Type->Kind == tkMethod && t.Prop->SetMethodName) return SetEvent(t, text);
  if (t.Prop->Type->Kind == tkClass) {
    if (!t.Prop->SetObject)
      throw EPropertyError(path + " holds an object: set its own properties (" + path + ".X)");
    return SetReference(form, t, text);
  }
  if (text.empty()) throw EPropertyError("No value for " + path);
  const TClass cls = ScratchClass(component);
  std::unique_ptr<TComponent> scratch(cls->Create(nullptr));
  const std::string data = "object Scratch: " + String(cls->Name) + "\n  " + path + " = " + text + "\nend\n";
  try {
    ReadFormData(data, scratch.get());
  } catch (const Exception& e) {
    throw EPropertyError(WithoutPlace(e.Message()));
  }
  CopyValue(ResolveProperty(scratch.get(), path).Object, t.Object, *t.Prop, text);
}

}  // namespace vcl::design
