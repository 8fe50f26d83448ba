// The components of a parsed form by who they are, for comparing two or three versions of one
// form: a named one by its name (names are unique in a form), an unnamed one (a deck's page) by
// its parent, its class and its place among the unnamed siblings of that class.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "formfiles/FormTree.h"

namespace vcl::formfiles {

struct IndexedObject {
  const FormObject* node = nullptr;
  std::string id;        // who it is (see above)
  std::string parentId;  // "" for the root
  std::string path;      // how it is shown: Form1.Deck1.<page 2>
  size_t place = 0;      // among its parent's children
};

class FormIndex {
 public:
  explicit FormIndex(const FormObject& root);
  const IndexedObject* Find(const std::string& id) const;
  const std::vector<IndexedObject>& Objects() const { return FObjects; }  // depth first, file order

 private:
  void Add(const FormObject& node, const IndexedObject* parent, size_t place,
           const std::string& unnamedLabel);
  std::vector<IndexedObject> FObjects;
  std::map<std::string, size_t> FById;
};

// A property's value as the text form writes it ("'Inbox'", "[fsBold]", "True").
std::string ValueText(const FormValue& value);
const FormProperty* FindProperty(const FormObject& node, const std::string& name);  // case-insensitive
bool SameObject(const FormObject& a, const FormObject& b);  // properties and children, recursively

}  // namespace vcl::formfiles
