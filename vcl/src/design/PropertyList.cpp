// The inspector's listing: a component's published table read row by row, objects it owns
// folded under their property, values in the text form a form file's writer gives them.
#include "vcl/PropertyList.h"

#include <algorithm>
#include <cstdio>

#include "vcl/Controls.h"
#include "vcl/DesignCommands.h"
#include "vcl/Graphics.h"

namespace vcl {

namespace {

// Objects inside objects are listed this deep at most (a font in a font would loop).
constexpr int kMaxDepth = 4;

bool IsNamed(const TTypeInfo* type, const char* name) { return type != nullptr && type->Name == name; }

// Turns an ordinal into form-file text, preferring a name at each step: a value without an
// enumeration name or an identifier falls back to its decimal digits, so a value outside the known
// range still gives text.
String OrdinalText(const TTypeInfo* type, Int64 value) {
  switch (type->Kind) {
    case tkEnumeration:
      // Tested before the name lookup, so a nonzero value other than 1 also reads True.
      if (type == TypeInfoBoolean()) return value != 0 ? "True" : "False";
      if (String name = GetEnumName(type, value); !name.empty()) return name;
      return IntToStr(value);
    case tkSet: {
      String text = "[";
      // Bit n stands for EnumNames[n]: with names A, B, C the value 5 gives "[A, C]" and 0 gives
      // "[]". Bits beyond the names are dropped, and the bound of 64 keeps the shift within the
      // width of the value.
      for (size_t bit = 0; bit < type->EnumNames.size() && bit < 64; ++bit) {
        if (((static_cast<std::uint64_t>(value) >> bit) & 1) == 0) continue;
        if (text.size() > 1) text += ", ";
        text += type->EnumNames[bit];
      }
      return text + "]";
    }
    default:
      if (String ident; type->Idents.IntToIdent != nullptr && type->Idents.IntToIdent(value, ident))
        return ident;
      return IntToStr(value);
  }
}

String FloatText(double value) {
  char buffer[64];
  // Seventeen significant digits are enough for a double to read back as the same value; the price
  // is that 0.1 shows as 0.10000000000000001.
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

// The lines a and b give "('a' 'b')"; no lines give "()", while one empty line gives "('')".
String StringsText(const std::vector<String>& lines) {
  String text = "(";
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += ' ';
    text += QuotedFormString(lines[i]);
  }
  return text + ")";
}

// The form's components a reference of class `cls` may name (the form itself is none of them).
std::vector<String> ReferenceChoices(TClass cls, TComponent* root) {
  std::vector<String> names;
  for (TComponent* c : DesignedComponents(root)) {
    // A component without a name is left out, since a reference is written by name. A null `cls`
    // accepts every class.
    if (!c->GetName().empty() && (cls == nullptr || c->InheritsFrom(cls)))
      names.push_back(ComponentReferenceName(c, root));
  }
  return names;
}

// The handlers already named on the form for events of `type`, each once, in form order.
std::vector<String> HandlerChoices(const TTypeInfo* type, TComponent* root) {
  std::vector<String> names;
  auto collect = [&](TComponent* c) {
    // Depth 0 and the null results keep the walk on the component's own properties, so `c` is the
    // right instance to give the getter below.
    ForEachPublishedProperty(c, 0, [&](const TPublishedProperty& met) -> TObject* {
      const TPropInfo& prop = *met.Prop;
      // Event types are matched by name, not by the address of their type info.
      if (prop.Type->Name != type->Name || !prop.GetMethod) return nullptr;
      const String name = prop.GetMethod(c);
      if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
      return nullptr;
    });
  };
  collect(root);
  for (TComponent* c : DesignedComponents(root)) collect(c);
  return names;
}

TPropertyRow OrdinalRow(TObject* instance, const TPropInfo& prop, TPropertyRow row) {
  const TTypeInfo* type = prop.Type;
  // A missing setter is what makes a row read-only; a missing getter only leaves its Value empty.
  row.ReadOnly = !prop.SetOrd;
  if (prop.GetOrd) row.Value = OrdinalText(type, prop.GetOrd(instance));
  // Boolean has to be picked out by identity before the kinds are tested, or it would be taken for
  // an ordinary enumeration.
  if (type == TypeInfoBoolean()) {
    row.Kind = TPropertyKind::Boolean;
    row.Choices = {"False", "True"};
  } else if (type->Kind == tkEnumeration) {
    row.Kind = TPropertyKind::Enumeration;
    row.Choices = type->EnumNames;
  } else if (type->Kind == tkSet) {
    row.Kind = TPropertyKind::Set;
    row.Choices = type->EnumNames;
  } else {
    row.Kind = IsNamed(type, "TColor")    ? TPropertyKind::Color
               : IsNamed(type, "TCursor") ? TPropertyKind::Cursor
                                          : TPropertyKind::Integer;
    // Empty for a type without an identifier map, so a plain integer offers no choices.
    row.Choices = IdentifierNames(type);
    // A custom colour reads better as $00BBGGRR than as the decimal the file holds.
    if (row.Kind == TPropertyKind::Color && prop.GetOrd) {
      row.Display = ColorToString(static_cast<TColor>(prop.GetOrd(instance)));
    }
  }
  return row;
}

// `walkInto`: the object the row's sub-rows list, if any.
TPropertyRow ObjectRow(TObject* instance, const TPropInfo& prop, TComponent* root, TPropertyRow row,
                       TObject*& walkInto) {
  TObject* object = prop.GetObject ? prop.GetObject(instance) : nullptr;
  TClass cls = prop.Type->ClassRef;
  // Any one of the three makes it a reference. The declared class is needed for a property that
  // holds nothing now and has no setter, where there is no object to judge by.
  const bool reference = prop.SetObject != nullptr || Is<TComponent>(object) ||
                         (cls != nullptr && ClassInheritsFrom(cls, TComponent::StaticClass()));
  if (reference) {
    row.Kind = TPropertyKind::Component;
    row.ReadOnly = !prop.SetObject;
    // An empty reference leaves Value empty.
    if (auto* target = As<TComponent>(object)) row.Value = ComponentReferenceName(target, root);
    row.Choices = ReferenceChoices(cls, root);
    return row;
  }
  // The held object's actual class decides; the declared class counts only while the property is
  // empty.
  row.Kind =
      (object != nullptr ? Is<TFont>(object) : cls != nullptr && ClassInheritsFrom(cls, TFont::StaticClass()))
          ? TPropertyKind::Font
          : TPropertyKind::Class;
  row.ReadOnly = true;  // the object stays; its properties change
  row.Display = "(" + (object != nullptr ? object->ClassName() : row.TypeName) + ")";
  // Null when nothing is held, and then the row gets no sub-rows.
  walkInto = object;
  return row;
}

// Fills what all kinds share, then what the kind adds. `instance` is the object that holds the
// property, which for a nested row is the inner object and not the listed component; `root` serves
// for reference names and handler choices.
TPropertyRow Row(const TPublishedProperty& met, TComponent* root, TObject*& walkInto) {
  TObject* const instance = met.Object;
  const TPropInfo& prop = *met.Prop;
  TPropertyRow row;
  row.Name = prop.Name;
  row.Path = met.Path();
  row.TypeName = prop.Type->Name;
  switch (prop.Type->Kind) {
    case tkInteger:
    case tkInt64:
    case tkEnumeration:
    case tkSet:
      return OrdinalRow(instance, prop, std::move(row));
    case tkFloat:
      row.Kind = TPropertyKind::Float;
      row.ReadOnly = !prop.SetFloat;
      if (prop.GetFloat) row.Value = FloatText(prop.GetFloat(instance));
      return row;
    case tkString:
      row.Kind = TPropertyKind::String;
      row.ReadOnly = !prop.SetStr;
      if (prop.GetStr) row.Display = prop.GetStr(instance);
      // Display keeps the bare text and Value the quoted form: It's becomes 'It''s'. Without a
      // getter the two are "" and ''.
      row.Value = QuotedFormString(row.Display);
      return row;
    case tkStrings:
      row.Kind = TPropertyKind::Strings;
      row.ReadOnly = !prop.SetStrings;
      if (prop.GetStrings) row.Value = StringsText(prop.GetStrings(instance));
      row.Display = "(TStrings)";
      return row;
    case tkMethod:
      row.Kind = TPropertyKind::Event;
      row.ReadOnly = !prop.SetMethodName;
      if (prop.GetMethod) row.Value = prop.GetMethod(instance);
      row.Choices = HandlerChoices(prop.Type, root);
      return row;
    case tkClass:
      return ObjectRow(instance, prop, root, std::move(row), walkInto);
  }
  return row;
}

void ListInto(TObject* instance, TComponent* root, std::vector<TPropertyRow>& rows) {
  ForEachPublishedProperty(instance, kMaxDepth, [&](const TPublishedProperty& met) {
    // The walk goes depth first: the rows of a held object go under the last row one level up.
    std::vector<TPropertyRow>* into = &rows;
    // At depth 2 this ends at rows.back().Sub.back().Sub. It is found afresh for each property,
    // because a push_back may move the rows and leave an older pointer dangling.
    for (int level = 0; level < met.Depth; ++level) into = &into->back().Sub;
    TObject* walkInto = nullptr;
    TPropertyRow row = Row(met, root, walkInto);
    // An empty string keeps its empty Display; otherwise the field would show the two quotes of
    // its Value.
    if (row.Display.empty() && row.Kind != TPropertyKind::String) row.Display = row.Value;
    // The row must be in place before its object is returned for walking: the object's own rows
    // find their parent through back().
    into->push_back(std::move(row));
    return walkInto;
  });
}

}  // namespace

// A null component gives an empty list; with a null `root` the component serves as its own root.
std::vector<TPropertyRow> ListProperties(TComponent* component, TComponent* root) {
  std::vector<TPropertyRow> rows;
  if (component != nullptr) ListInto(component, root != nullptr ? root : component, rows);
  return rows;
}

// Looks through a row's Sub before going on to the next row, ignoring case, and gives null when no
// path matches. The result points into `rows`, so it holds only while that list lives unchanged.
const TPropertyRow* FindPropertyRow(const std::vector<TPropertyRow>& rows, const String& path) {
  for (const TPropertyRow& row : rows) {
    if (SameText(row.Path, path)) return &row;
    if (const TPropertyRow* found = FindPropertyRow(row.Sub, path)) return found;
  }
  return nullptr;
}

}  // namespace vcl
