// The difference of two versions of a form, component by component and property by property.
#include <algorithm>
#include <map>
#include <set>

#include "formfiles/FormIndex.h"

namespace vcl {

namespace {

using formfiles::FormIndex;
using formfiles::FormObject;
using formfiles::IndexedObject;

// Works in two passes: the properties of a give removals and changes, then those of b not yet in
// seen give additions. The upper-case keys make that second test ignore case. Removals and changes
// carry a's path, additions b's.
void DiffProperties(const IndexedObject& a, const IndexedObject& b, std::vector<TFormChange>& out) {
  std::set<std::string> seen;
  for (const formfiles::FormProperty& prop : a.node->Properties) {
    seen.insert(UpperCase(prop.Name));
    const formfiles::FormProperty* other = formfiles::FindProperty(*b.node, prop.Name);
    const String path = a.path + "." + prop.Name;
    if (other == nullptr) {
      out.push_back({fcPropertyRemoved, path, formfiles::ValueText(prop.Value), ""});
    } else if (!formfiles::SameValue(prop.Value, other->Value)) {
      // SameValue compares types first, so the same number stored as vaInt8 and as vaInt16 counts
      // as a change.
      out.push_back(
          {fcPropertyChanged, path, formfiles::ValueText(prop.Value), formfiles::ValueText(other->Value)});
    }
  }
  for (const formfiles::FormProperty& prop : b.node->Properties) {
    if (seen.count(UpperCase(prop.Name)) == 0) {
      out.push_back({fcPropertyAdded, b.path + "." + prop.Name, "", formfiles::ValueText(prop.Value)});
    }
  }
}

const char* ClassOf(const IndexedObject& o) { return o.node->ClassName.c_str(); }

// Named children of one parent in both versions whose order changed: those outside the longest
// run the two orders share (so one insertion does not show every later sibling as moved).
void ReorderedChildren(const FormObject& a, const FormObject& b, const String& path,
                       std::vector<TFormChange>& out) {
  std::vector<std::string> inA, inB;
  std::set<std::string> namesA, namesB;
  for (const FormObject& c : a.Children) {
    if (!c.Name.empty()) namesA.insert(UpperCase(c.Name));
  }
  // namesA must be complete before this loop filters by it, and namesB before the next loop does.
  for (const FormObject& c : b.Children) {
    if (!c.Name.empty() && namesA.count(UpperCase(c.Name)) != 0) inB.push_back(UpperCase(c.Name));
    if (!c.Name.empty()) namesB.insert(UpperCase(c.Name));
  }
  for (const FormObject& c : a.Children) {
    if (!c.Name.empty() && namesB.count(UpperCase(c.Name)) != 0) inA.push_back(UpperCase(c.Name));
  }
  const size_t n = inA.size(), m = inB.size();
  // A single shared child has no order to lose. The table takes about n * m cells, and above a
  // million of them order changes go unreported.
  if (n < 2 || n * m > 1000000) return;
  std::vector<std::vector<unsigned>> run(n + 1, std::vector<unsigned>(m + 1, 0));
  // run[i][j] is the length of the longest run, gaps allowed, shared by inA from i and inB from j.
  // It is filled from the end because each cell needs its later neighbours; the extra row and
  // column stay 0.
  for (size_t i = n; i-- > 0;) {
    for (size_t j = m; j-- > 0;) {
      run[i][j] = inA[i] == inB[j] ? run[i + 1][j + 1] + 1 : std::max(run[i + 1][j], run[i][j + 1]);
    }
  }
  std::set<std::string> kept;
  // Follows the table forward to collect one longest run. For A, B turned into B, A both
  // neighbours are 1, the tie skips A, B is kept, and A is reported as moved to after B.
  for (size_t i = 0, j = 0; i < n && j < m;) {
    if (inA[i] == inB[j]) {
      kept.insert(inA[i]);
      ++i;
      ++j;
    } else if (run[i + 1][j] >= run[i][j + 1]) {
      ++i;
    } else {
      ++j;
    }
  }
  std::map<std::string, std::string> spelled;  // upper-case name -> the name as written
  for (const FormObject& c : b.Children) spelled[UpperCase(c.Name)] = c.Name;
  for (size_t j = 0; j < m; ++j) {
    if (kept.count(inB[j]) != 0) continue;
    // The neighbour named is the previous child that both versions share, so a newly added sibling
    // between them is not mentioned.
    const std::string after = j == 0 ? std::string("first") : "after " + spelled[inB[j - 1]];
    out.push_back({fcMoved, path + "." + spelled[inB[j]], "its place", after});
  }
}

}  // namespace

String TFormChange::Describe() const {
  switch (Kind) {
    case fcAdded:
      return "+ " + Path + " (" + After + ")";
    case fcRemoved:
      return "- " + Path + " (" + Before + ")";
    case fcMoved:
      return "> " + Path + ": moved from " + Before + " to " + After;
    case fcPropertyChanged:
      return "~ " + Path + ": " + Before + " -> " + After;
    case fcPropertyAdded:
      return "~ " + Path + ": (default) -> " + After;
    case fcPropertyRemoved:
      return "~ " + Path + ": " + Before + " -> (default)";
  }
  return Path;
}

std::vector<TFormChange> DiffForms(const std::string& before, const std::string& after) {
  const auto a = formfiles::ParseDocument(before);
  const auto b = formfiles::ParseDocument(after);
  // The indexed objects point at nodes inside the two documents, so a and b have to stay alive
  // while the indexes are used.
  const FormIndex ia(a->Root), ib(b->Root);
  std::vector<TFormChange> out;
  for (const IndexedObject& oa : ia.Objects()) {
    const IndexedObject* ob = ib.Find(oa.id);
    if (ob == nullptr) {
      out.push_back({fcRemoved, oa.path, ClassOf(oa), ""});
      continue;
    }
    if (oa.node->ClassName != ob->node->ClassName) {
      out.push_back({fcPropertyChanged, oa.path + ".<class>", ClassOf(oa), ClassOf(*ob)});
    }
    if (oa.parentId != ob->parentId) {
      const IndexedObject* pa = ia.Find(oa.parentId);
      const IndexedObject* pb = ib.Find(ob->parentId);
      out.push_back({fcMoved, ob->path, pa != nullptr ? pa->path : "", pb != nullptr ? pb->path : ""});
    }
    DiffProperties(oa, *ob, out);
    // A named child that went to another parent is in only one of the two lists, so it is reported
    // through its parent id and not here.
    ReorderedChildren(*oa.node, *ob->node, ob->path, out);
  }
  // Additions come last, after everything found while walking the older form.
  for (const IndexedObject& ob : ib.Objects()) {
    if (ia.Find(ob.id) == nullptr) out.push_back({fcAdded, ob.path, "", ClassOf(ob)});
  }
  return out;
}

}  // namespace vcl
