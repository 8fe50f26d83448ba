// TWriter: components to the form tree, each published property under its storage rule, in
// the order of the class's table; objects as dotted names, events as method names.
#include <algorithm>
#include <unordered_set>

#include "classes/ReaderLossless.h"
#include "formfiles/FormStreamed.h"
#include "vcl/Classes.h"
#include "vcl/Collection.h"

namespace vcl {

// Turns live components into a tree of FormObject nodes and, in the stream variant, into binary
// bytes. WriteRootComponent records the root, makes the output node current and calls the
// component's WriteState. WriteData fills whichever node is current, then makes a new node current
// for each child while that child's WriteState runs. The csWriting flag is held around every such
// call and cleared again when it throws.
VCL_DEFINE_CLASS(TWriter, TObject, nullptr, nullptr)

namespace formfiles {

struct WriterState {
  // Not owned: it points into the caller's tree. Null outside WriteRootComponent, in which case
  // WriteData does nothing.
  FormObject* current = nullptr;
};

namespace {

FormValue Ident(const String& name) {
  FormValue v;
  v.Type = vaIdent;
  v.Bytes = name;
  return v;
}

// The value of one ordinal property, as an identifier where its type has one.
FormValue OrdinalValue(const TTypeInfo* type, Int64 value) {
  FormValue v;
  switch (type->Kind) {
    case tkEnumeration:
      // Comparing pointers is enough, because the type registry keeps a single description per
      // kind and name.
      if (type == TypeInfoBoolean()) {
        v.Type = value != 0 ? vaTrue : vaFalse;
        return v;
      }
      if (String name = GetEnumName(type, value); !name.empty()) return Ident(name);
      return MakeInt(value);
    case tkSet:
      v.Type = vaSet;
      // Bit n stands for name n, so 5 with the names A, B, C gives A and C. Bits without a name
      // are dropped, and the limit of 64 keeps the shift within the width of the value.
      for (size_t bit = 0; bit < type->EnumNames.size() && bit < 64; ++bit) {
        if ((static_cast<std::uint64_t>(value) >> bit) & 1) v.Names.push_back(type->EnumNames[bit]);
      }
      return v;
    default:
      if (String ident; type->Idents.IntToIdent != nullptr && type->Idents.IntToIdent(value, ident)) {
        return Ident(ident);
      }
      return MakeInt(value);
  }
}

}  // namespace

// Names go into the binary form as short strings; the text form reads no longer identifiers.
const String& CheckedName(const String& name) {
  // Exactly 255 bytes still pass. The argument itself is returned, not a copy, so a temporary such
  // as ClassName() must be copied within the same statement, as the callers here do.
  if (name.size() > 255) throw EWriteError("Name longer than 255 bytes: " + name.substr(0, 32) + "...");
  return name;
}

namespace {

// The published properties of `instance`, `depth` levels (objects held, collection items) below
// the component being written.
void WriteProperties(TObject* instance, TComponent* root, std::vector<FormProperty>& out, int depth);

// Writes the property `met` (its object `nesting` levels below the component) to `out` when it is
// stored; answers with the object it holds whose own properties are written in its place.
TObject* WriteProperty(const TPublishedProperty& met, TComponent* root, int nesting,
                       std::vector<FormProperty>& out) {
  const TPropInfo& prop = *met.Prop;
  TObject* const instance = met.Object;
  if (!IsStoredProp(instance, prop)) return nullptr;
  FormProperty written;
  written.Name = met.Path();
  switch (prop.Type->Kind) {
    case tkInteger:
    case tkInt64:
    case tkEnumeration:
    case tkSet:
      if (!prop.GetOrd) return nullptr;
      written.Value = OrdinalValue(prop.Type, prop.GetOrd(instance));
      break;
    case tkFloat:
      if (!prop.GetFloat) return nullptr;
      written.Value.Type = vaExtended;
      written.Value.Float = prop.GetFloat(instance);
      break;
    case tkString:
      if (!prop.GetStr) return nullptr;
      if (prop.Type == TypeInfoBinary()) {
        written.Value.Type = vaBinary;
        written.Value.Bytes = prop.GetStr(instance);
        break;
      }
      written.Value = MakeStringValue(prop.GetStr(instance));
      break;
    case tkStrings:
      if (!prop.GetStrings) return nullptr;
      written.Value.Type = vaList;
      for (const String& line : prop.GetStrings(instance))
        written.Value.Items.push_back(MakeStringValue(line));
      break;
    case tkMethod: {
      // A handler set in code without a published name is not part of the form.
      const String name = prop.GetMethod ? prop.GetMethod(instance) : String();
      if (name.empty()) return nullptr;
      written.Value = Ident(name);
      break;
    }
    case tkClass: {
      if (!prop.GetObject) return nullptr;
      TObject* object = prop.GetObject(instance);
      if (auto* collection = As<TCollection>(object)) {
        written.Value.Type = vaCollection;
        for (Integer i = 0; i < collection->GetCount() && nesting < kMaxNesting; ++i) {
          FormCollectionItem item;
          WriteProperties(collection->GetItem(i), root, item.Properties, nesting + 1);
          written.Value.Collection.push_back(std::move(item));
        }
      } else if (auto* component = As<TComponent>(object)) {
        written.Value = Ident(CheckedName(ComponentReferenceName(component, root)));
      } else if (object == nullptr) {
        if (!prop.SetObject) return nullptr;  // an owned object is never null
        written.Value.Type = vaNil;
      } else {
        return object;  // an object the component owns: its properties under its name (Font.Style)
      }
      break;
    }
  }
  out.push_back(std::move(written));
  return nullptr;
}

void WriteProperties(TObject* instance, TComponent* root, std::vector<FormProperty>& out, int depth) {
  ForEachPublishedProperty(instance, kMaxNesting - depth, [&](const TPublishedProperty& met) {
    return WriteProperty(met, root, depth + met.Depth, out);
  });
}

}  // namespace

}  // namespace formfiles

TWriter::TWriter() : FState(std::make_unique<formfiles::WriterState>()) {}
TWriter::TWriter(TStream& stream) : TWriter() { FStream = &stream; }
TWriter::~TWriter() = default;

namespace formfiles {

void WriteHeader(TComponent* component, FormObject& node) {
  node.ClassName = CheckedName(component->ClassName());
  node.Name = CheckedName(component->GetName());
  node.Component = component;
  if (const StreamedRecord* record = component->GetStreamed()) {
    node.Flags = record->Flags;
    node.ChildPos = record->ChildPos;
    // Class names are not case-sensitive: the file's spelling stays.
    if (record->Node != nullptr && SameText(record->Node->ClassName, node.ClassName)) {
      node.ClassName = record->Node->ClassName;
    }
  }
}

}  // namespace formfiles

namespace {

// Where the file had a component, for keeping the ones the writer places itself where they were.
size_t FilePlace(const TComponent* component, const formfiles::FormDocument* doc) {
  const formfiles::StreamedRecord* record = component->GetStreamed();
  if (record == nullptr || record->Node == nullptr || doc == nullptr || record->Doc.get() != doc) {
    return std::string::npos;
  }
  return record->Node->Begin;
}

}  // namespace

void GetFormChildren(TComponent* component, TComponent* root, const TGetChildProc& proc) {
  std::vector<TComponent*> listed;
  component->GetChildren([&listed](TComponent* child) { listed.push_back(child); }, root);
  const formfiles::StreamedRecord* record = component->GetStreamed();
  const bool nests = record != nullptr && !record->Nested.empty();
  const bool holdsPlaceholder =
      std::any_of(listed.begin(), listed.end(), [](TComponent* child) { return child->IsPlaceholder(); });
  if (record == nullptr || (component != root && !nests && !holdsPlaceholder)) {
    for (TComponent* child : listed) proc(child);
    return;
  }
  // Controls in the class's order (their z-order, a deck's group order). The components that
  // are not controls have no order of their own on the form: they stand where the file had them
  // among the controls, new ones first, as the ecosystem writes them. A root also holds what it
  // owns that nothing else lists, and any component what a file nested in it (after the rest).
  const formfiles::FormDocument* doc = record->Doc.get();
  const std::unordered_set<TComponent*> seen(listed.begin(), listed.end());
  std::vector<TComponent*> controls;
  std::vector<std::pair<size_t, TComponent*>> placed;
  auto place = [&](TComponent* c, size_t fallback) {
    const size_t at = FilePlace(c, doc);
    placed.emplace_back(at == std::string::npos ? fallback : at, c);
  };
  for (TComponent* child : listed) {
    // A placeholder has no place in its class's order (a page control lists its own pages first,
    // then the rest): one read from this file stands where the file had it among its siblings.
    const bool fromFile = child->IsPlaceholder() && FilePlace(child, doc) != std::string::npos;
    if (formfiles::IsControl(child) && !fromFile) {
      controls.push_back(child);
    } else {
      place(child, 0);
    }
  }
  if (component == root) {
    for (Integer i = 0; i < root->GetComponentCount(); ++i) {
      TComponent* owned = root->GetComponent(i);
      if (!formfiles::IsControl(owned) && owned->GetParentComponent() == nullptr && seen.count(owned) == 0)
        place(owned, 0);
    }
  }
  if (nests) {
    for (TComponent* child : record->Nested) {
      // One taken off the form (a designer's delete, kept for its undo) has no owner: not written.
      if (seen.count(child) == 0 && child->GetOwner() != nullptr && child->GetParentComponent() == component)
        place(child, std::string::npos);
    }
  }
  std::stable_sort(placed.begin(), placed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  size_t next = 0;
  for (TComponent* child : controls) {
    const size_t at = FilePlace(child, doc);
    if (at != std::string::npos) {
      for (; next < placed.size() && placed[next].first < at; ++next) proc(placed[next].second);
    }
    proc(child);
  }
  for (; next < placed.size(); ++next) proc(placed[next].second);
}

void TWriter::WriteData(TComponent* instance) {
  formfiles::FormObject* node = FState->current;
  if (node == nullptr || instance == nullptr) return;
  const formfiles::StreamedRecord* record = instance->GetStreamed();
  formfiles::WriteProperties(instance, FRoot, node->Properties, 0);
  if (record != nullptr && !record->Kept.empty()) {
    node->Published = std::move(node->Properties);
    node->Properties = formfiles::MergeKept(node->Published, record->Kept);
    node->MergedKept = true;
  }
  // An inline frame owns what is on it: its children are written as seen from the frame.
  TComponent* const savedRoot = FRoot;
  if (record != nullptr && (record->Flags & formfiles::ffInline) && instance != FRoot) FRoot = instance;
  auto writeChild = [this, node](TComponent* child) {
    formfiles::FormObject& out = node->Children.emplace_back();
    formfiles::WriteHeader(child, out);
    FState->current = &out;
    child->SetComponentStateFlag(csWriting, true);
    try {
      child->WriteState(this);
    } catch (...) {
      child->SetComponentStateFlag(csWriting, false);
      throw;
    }
    child->SetComponentStateFlag(csWriting, false);
    FState->current = node;
  };
  try {
    GetFormChildren(instance, FRoot, writeChild);
    // What a placeholder kept whole.
    if (record != nullptr) {
      for (const formfiles::FormObject& raw : record->RawChildren) node->Children.push_back(raw);
    }
  } catch (...) {
    FRoot = savedRoot;
    throw;
  }
  FRoot = savedRoot;
}

void TWriter::WriteRootComponent(TComponent* root, formfiles::FormObject& out) {
  if (root == nullptr) throw EWriteError("No component to write");
  FRoot = root;
  out = formfiles::FormObject();
  formfiles::WriteHeader(root, out);
  FState->current = &out;
  root->SetComponentStateFlag(csWriting, true);
  try {
    root->WriteState(this);
  } catch (...) {
    root->SetComponentStateFlag(csWriting, false);
    FState->current = nullptr;
    throw;
  }
  root->SetComponentStateFlag(csWriting, false);
  FState->current = nullptr;
}

void TWriter::WriteRootComponent(TComponent* root) {
  formfiles::FormObject form;
  WriteRootComponent(root, form);
  std::string bytes;
  formfiles::WriteBinary(form, bytes);
  if (FStream == nullptr) throw EWriteError("The writer has no stream");
  FStream->WriteBuffer(bytes.data(), static_cast<Int64>(bytes.size()));
}

}  // namespace vcl
