// Identities of a form's components across versions, and the values as the text form shows them.
#include "formfiles/FormIndex.h"

namespace vcl::formfiles {

FormIndex::FormIndex(const FormObject& root) {
  FObjects.reserve(64);
  Add(root, nullptr, 0, "");
}

// The walk is depth first: an entry is stored before its children, so a parent is found in
// FObjects ahead of all its descendants. The upper-cased name makes ids ignore case, and the
// parent's path and id are extended step by step on the way down.
void FormIndex::Add(const FormObject& node, const IndexedObject* parent, size_t place,
                    const std::string& unnamedLabel) {
  IndexedObject entry;
  // Entries point into the tree they were built from, so that tree must outlive the index and its
  // Children vectors must not grow or shrink meanwhile.
  entry.node = &node;
  entry.place = place;
  if (parent == nullptr) {
    entry.id = "=" + UpperCase(node.Name);
    entry.path = node.Name.empty() ? node.ClassName : node.Name;
  } else {
    entry.parentId = parent->id;
    entry.id = node.Name.empty() ? parent->id + "/" + unnamedLabel : "=" + UpperCase(node.Name);
    entry.path = parent->path + "." + (node.Name.empty() ? unnamedLabel : node.Name);
  }
  // A second object of one name (a malformed form) is told apart by its place.
  if (FById.count(entry.id) != 0) entry.id += "#" + IntToStr(static_cast<Int64>(FObjects.size()));
  FById[entry.id] = FObjects.size();
  FObjects.push_back(entry);
  const IndexedObject self = entry;  // FObjects grows below
  std::map<std::string, int> unnamed;
  for (size_t i = 0; i < node.Children.size(); ++i) {
    const FormObject& child = node.Children[i];
    std::string label;
    if (child.Name.empty()) {
      // The count runs per class, not per place: unnamed children TDeckPage, TLabel, TDeckPage
      // become `<page 1>`, `<TLabel 1>`, `<page 2>`.
      const int n = ++unnamed[UpperCase(child.ClassName)];
      label = "<" + std::string(SameText(child.ClassName, "TDeckPage") ? "page" : child.ClassName) + " " +
              IntToStr(n) + ">";
    }
    Add(child, &self, i, label);
  }
}

const IndexedObject* FormIndex::Find(const std::string& id) const {
  auto it = FById.find(id);
  return it == FById.end() ? nullptr : &FObjects[it->second];
}

std::string ValueText(const FormValue& value) {
  FormProperty prop;
  prop.Name = "X";
  prop.Value = value;
  std::string line;
  WriteTextProperty(prop, 0, line);
  std::string text = line.substr(4);  // "X = "
  while (!text.empty() && text.back() == '\n') text.pop_back();
  // A long value spans lines: shown on one, its line breaks and their indentation as one space.
  std::string flat;
  // A list written as "(", "  1", "  2)" on three lines comes out as "(1 2)": no space is added
  // after the bracket, after another space or at the start.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') {
      flat += text[i];
      continue;
    }
    while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
    if (!flat.empty() && flat.back() != ' ' && flat.back() != '(') flat += ' ';
  }
  return flat;
}

const FormProperty* FindProperty(const FormObject& node, const std::string& name) {
  for (const FormProperty& prop : node.Properties) {
    if (SameText(prop.Name, name)) return &prop;
  }
  return nullptr;
}

// Children are compared by position, so the same children in another order make two objects
// differ. Class and name are compared exactly, unlike the lookups, which ignore case.
bool SameObject(const FormObject& a, const FormObject& b) {
  if (a.ClassName != b.ClassName || a.Name != b.Name || a.Flags != b.Flags || a.ChildPos != b.ChildPos)
    return false;
  if (!SameProperties(a.Properties, b.Properties) || a.Children.size() != b.Children.size()) return false;
  for (size_t i = 0; i < a.Children.size(); ++i) {
    if (!SameObject(a.Children[i], b.Children[i])) return false;
  }
  return true;
}

}  // namespace vcl::formfiles
