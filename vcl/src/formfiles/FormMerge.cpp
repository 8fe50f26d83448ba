// Three-way merge of a form: theirs' changes since the base applied to ours, property by property
// and component by component, and ours written back keeping every byte nobody changed.
#include <set>

#include "formfiles/FormIndex.h"

namespace vcl {

namespace {

using formfiles::FormIndex;
using formfiles::FormObject;
using formfiles::FormProperty;
using formfiles::FormValue;
using formfiles::IndexedObject;

// No span: written in the writer's layout.
void Unspan(FormObject& node) {
  // With Begin and End equal, HasSpan is false and TreeWriter lays the node out from its values.
  // This matters for nodes copied from theirs: their offsets count in theirs' bytes, while the
  // writer copies from ours.
  node.Begin = node.HeaderEnd = node.PropsEnd = node.EndBegin = node.End = 0;
  for (FormProperty& prop : node.Properties) prop.Begin = prop.End = 0;
  for (FormObject& child : node.Children) Unspan(child);
}

bool HasSpan(const FormObject& node) { return node.End > node.Begin; }

// Indexes the whole tree anew on each call, because inserting or erasing a child moves its
// siblings in memory and leaves older node pointers stale. Use the result before the next such
// change; it is null when the tree has no object of that id.
FormObject* Mutable(FormObject& root, const std::string& id) {
  const FormIndex index(root);
  const IndexedObject* found = index.Find(id);
  return found == nullptr ? nullptr : const_cast<FormObject*>(found->node);
}

class Merger {
 public:
  Merger(const FormObject& base, const FormObject& ours, const FormObject& theirs, TFormMerge& result)
      : FBase(base), FOurs(ours), FTheirs(theirs), FResult(result) {}

  FormObject Run() {
    // The result starts as a copy of ours, spans included, so whatever no step touches is later
    // copied byte for byte. Properties go first, while the copy still has the shape of ours and
    // the same ids; removals and additions then change the shape.
    FormObject merged = FOurs.Root();
    MergeProperties(merged);
    RemoveWhatTheyRemoved(merged);
    AddWhatTheyAdded(merged);
    return merged;
  }

 private:
  // Holds a reference to the caller's tree and an index pointing into it, so the three trees must
  // live as long as the Merger.
  struct Version {
    explicit Version(const FormObject& root) : root(root), index(root) {}
    const FormObject& Root() const { return root; }
    const FormObject& root;
    FormIndex index;
  };

  void Conflict(const String& path, const String& ours, const String& theirs) {
    FResult.Conflicts.push_back({path, ours, theirs});
  }
  static String Shown(const FormProperty* prop) {
    return prop == nullptr ? "(default)" : formfiles::ValueText(prop->Value);
  }
  static bool Same(const FormProperty* a, const FormProperty* b) {
    // Two absent properties are the same, an absent and a present one are not: setting or dropping
    // a property counts as a change like any other.
    if (a == nullptr || b == nullptr) return a == b;
    return formfiles::SameValue(a->Value, b->Value);
  }

  // Each property of a component all three have: theirs where only they changed it.
  void MergeProperties(FormObject& merged) {
    // Properties change, the tree does not: one index of it serves every component.
    const FormIndex mergedIndex(merged);
    for (const IndexedObject& o : FOurs.index.Objects()) {
      const IndexedObject* b = FBase.index.Find(o.id);
      const IndexedObject* t = FTheirs.index.Find(o.id);
      // A component missing from base or theirs is left to the removing and adding steps.
      if (b == nullptr || t == nullptr) continue;
      // Find cannot fail here: the copy has the shape of ours and so yields the same ids.
      auto* m = const_cast<FormObject*>(mergedIndex.Find(o.id)->node);
      // The union of names from all three versions, so that a property only theirs has, or only
      // ours dropped, is looked at too. Being a sorted set, it also makes a component's conflicts
      // come out in name order, not file order.
      std::set<std::string> names;
      for (const auto* node : {b->node, o.node, t->node}) {
        for (const FormProperty& prop : node->Properties) names.insert(UpperCase(prop.Name));
      }
      for (const std::string& name : names) {
        const FormProperty* bp = formfiles::FindProperty(*b->node, name);
        const FormProperty* op = formfiles::FindProperty(*o.node, name);
        const FormProperty* tp = formfiles::FindProperty(*t->node, name);
        if (Same(op, tp) || Same(bp, tp)) continue;  // the same on both sides, or only ours changed it
        const String path = o.path + "." + (tp ? tp->Name : op ? op->Name : bp->Name);
        // Theirs differs from both others at this point. Base 10, ours 10, theirs 20 gives 20;
        // base 10, ours 15, theirs 20 is a conflict, and 15 stays in the result.
        if (!Same(bp, op)) {
          Conflict(path, Shown(op), Shown(tp));
          continue;
        }
        Apply(*m, *t->node, name, tp);
      }
    }
  }

  // Sets (or, for null, removes) a property of `m` as theirs has it, written anew in its place.
  static void Apply(FormObject& m, const FormObject& theirs, const std::string& name,
                    const FormProperty* value) {
    auto it = m.Properties.begin();
    for (; it != m.Properties.end() && !SameText(it->Name, name); ++it) {
    }
    if (value == nullptr) {
      if (it != m.Properties.end()) m.Properties.erase(it);
      return;
    }
    FormProperty written = *value;
    // The span belongs to theirs' bytes; zeroed, it makes the writer produce the property from its
    // value.
    written.Begin = written.End = 0;
    if (it != m.Properties.end()) {
      *it = written;
      return;
    }
    // A new one goes after the property theirs has before it, when ours has that one too.
    size_t at = 0;
    // Each earlier property of theirs that `m` also has moves the insertion point behind it, so
    // the nearest one decides. Theirs A, B, New, C and ours A, C: A sets `at` to 1, B is not
    // found, and the result is A, New, C. Without any match the new one goes first.
    for (const FormProperty& prop : theirs.Properties) {
      if (SameText(prop.Name, name)) break;
      for (size_t i = 0; i < m.Properties.size(); ++i) {
        if (SameText(m.Properties[i].Name, prop.Name)) at = i + 1;
      }
    }
    m.Properties.insert(m.Properties.begin() + static_cast<std::ptrdiff_t>(at), written);
  }

  // Components are matched by id, so a named one that theirs renamed appears here as removed and
  // in AddWhatTheyAdded as added.
  void RemoveWhatTheyRemoved(FormObject& merged) {
    for (const IndexedObject& b : FBase.index.Objects()) {
      // Only the root has an empty parentId, and it is never removed.
      if (b.parentId.empty()) continue;
      const IndexedObject* o = FOurs.index.Find(b.id);
      const IndexedObject* t = FTheirs.index.Find(b.id);
      // When theirs lacks the parent too, the parent's own turn decides for everything below it.
      const bool parentGone = FTheirs.index.Find(b.parentId) == nullptr;
      // Ours removed what theirs changed: this is reported, and the component stays out because
      // the result began as ours.
      if (t != nullptr && o == nullptr && !formfiles::SameObject(*b.node, *t->node)) {
        Conflict(b.path, "(removed)", "(changed)");
      }
      if (t != nullptr || o == nullptr || parentGone) continue;
      // The comparison takes in the whole subtree, so a change of ours anywhere below keeps the
      // entire component, with a conflict.
      if (!formfiles::SameObject(*b.node, *o->node)) {
        Conflict(o->path, "(changed)", "(removed)");
        continue;
      }
      if (FormObject* parent = Mutable(merged, o->parentId)) {
        auto& children = parent->Children;
        for (auto it = children.begin(); it != children.end(); ++it) {
          if (&*it == Mutable(merged, o->id)) {
            children.erase(it);
            break;
          }
        }
      }
    }
  }

  void AddWhatTheyAdded(FormObject& merged) {
    for (const IndexedObject& t : FTheirs.index.Objects()) {
      // An object whose parent is also new in theirs is skipped, since it arrives inside the copy
      // of that parent. The root's empty parentId matches no id, so the root is skipped as well.
      if (FBase.index.Find(t.id) != nullptr || FBase.index.Find(t.parentId) == nullptr) continue;
      if (const IndexedObject* o = FOurs.index.Find(t.id)) {
        // Both sides added this id. Equal objects need nothing; for different ones ours stays and
        // the conflict is noted.
        if (!formfiles::SameObject(*o->node, *t.node)) Conflict(t.path, "(added)", "(added differently)");
        continue;
      }
      FormObject* parent = Mutable(merged, t.parentId);
      if (parent == nullptr) continue;  // its parent is gone on our side: nothing to put it in
      FormObject added = *t.node;
      Unspan(added);
      // After the sibling theirs has before it, when ours has it too; else first.
      size_t at = 0;
      const IndexedObject* theirsParent = FTheirs.index.Find(t.parentId);
      // Theirs A, New, B and ours A, X, B: A is found at 0, so `at` is 1 and the result is A, New,
      // X, B. Unnamed siblings have no name to match and count by place instead: one at place 1
      // moves `at` to at least 2, if ours has that many children.
      for (size_t i = 0; i < t.place; ++i) {
        const FormObject& sibling = theirsParent->node->Children[i];
        for (size_t k = 0; k < parent->Children.size(); ++k) {
          if (SameText(parent->Children[k].Name, sibling.Name) && !sibling.Name.empty()) at = k + 1;
        }
        if (sibling.Name.empty() && i < parent->Children.size()) at = std::max(at, i + 1);
      }
      parent->Children.insert(
          parent->Children.begin() + static_cast<std::ptrdiff_t>(std::min(at, parent->Children.size())),
          std::move(added));
    }
  }

  Version FBase, FOurs, FTheirs;
  TFormMerge& FResult;
};

class TreeWriter {
 public:
  TreeWriter(const formfiles::FormDocument& doc, std::string& out) : FDoc(doc), FOut(out) {}

  // Copies a node that has a span piece by piece, since its properties or children may have
  // changed even where its header did not. Spans must be offsets into FDoc.Bytes. A removed
  // property or child needs no handling: it is not in the node, so its bytes are not copied.
  void Object(const FormObject& node, int indent) {
    if (!HasSpan(node)) {
      Layout([&](std::string& s) {
        FDoc.Binary ? formfiles::WriteBinaryObject(node, s) : formfiles::WriteTextObject(node, indent, s);
      });
      return;
    }
    FOut.append(FDoc.Bytes, node.Begin, node.HeaderEnd - node.Begin);
    for (const FormProperty& prop : node.Properties) {
      if (prop.End > prop.Begin) {
        FOut.append(FDoc.Bytes, prop.Begin, prop.End - prop.Begin);
      } else {
        Layout([&](std::string& s) {
          FDoc.Binary ? formfiles::WriteBinaryProperty(prop, s)
                      : formfiles::WriteTextProperty(prop, indent + 2, s);
        });
      }
    }
    // The zero byte that closes a binary property list is in none of the pieces copied above, so
    // it is written here.
    if (FDoc.Binary) FOut.push_back('\0');
    for (const FormObject& child : node.Children) Object(child, indent + 2);
    FOut.append(FDoc.Bytes, node.EndBegin, node.End - node.EndBegin);
  }

 private:
  template <class F>
  void Layout(F write) {
    // The new piece gets a string of its own so that line endings are dealt with in it alone, not
    // in bytes already copied. The flag is off for binary forms, where a byte 10 need not be a
    // line break.
    std::string piece;
    write(piece);
    formfiles::AppendInLineEndings(FOut, piece, !FDoc.Binary && FDoc.Crlf);
  }
  const formfiles::FormDocument& FDoc;
  std::string& FOut;
};

}  // namespace

// A conflict does not stop the merge: Bytes always holds a whole form, with our side kept at each
// place listed in Conflicts. The three parsed documents must stay alive to the end, because the
// merger and the writer refer into them.
TFormMerge MergeForms(const std::string& base, const std::string& ours, const std::string& theirs) {
  const auto b = formfiles::ParseDocument(base);
  const auto o = formfiles::ParseDocument(ours);
  const auto t = formfiles::ParseDocument(theirs);
  TFormMerge result;
  const FormObject merged = Merger(b->Root, o->Root, t->Root, result).Run();
  std::string& out = result.Bytes;
  // What stands before the root, such as a byte order mark, and what follows it come from ours
  // unchanged.
  out.append(o->Bytes, 0, o->Root.Begin);
  TreeWriter(*o, out).Object(merged, 0);
  out.append(o->Bytes, o->Root.End, std::string::npos);
  // Runs last, when the root and the bytes after it are all in `out`.
  formfiles::FollowResourceSize(*o, out);
  return result;
}

}  // namespace vcl
