// Reading an inherited form or an inline frame over its ancestor's form, found among the user's files.
#include "classes/ReadEngine.h"
#include "formfiles/FormAncestors.h"

namespace vcl::formfiles {

// Applies the ancestors of an inherited form to a component, farthest first, so that nearer forms
// are read over them. ReadInheritance finds the parent class and ReadFormOfClass reads its form,
// coming back to ReadInheritance when that form is inherited too. Meanwhile FState points at the
// ancestor's document, and is put back afterwards. An ancestor that cannot be found becomes a
// note, not an exception.
void ReadEngine::ReadInheritance(TComponent* target, const FormObject& node, const String& path, int depth) {
  const String parent = FindAncestorClass(path, node.ClassName);
  if (parent.empty()) {
    Note(fnMissingAncestor,
         "Ancestor of " + node.ClassName + " not found: no unit " + UnitFileOf(path) +
             " beside the form declares it",
         node.Pos);
  } else if (!ReadFormOfClass(target, parent, depth)) {
    Note(fnMissingAncestor, "Form of " + parent + ", the ancestor of " + node.ClassName + ", not found",
         node.Pos);
  }
}

bool ReadEngine::ReadFormOfClass(TComponent* target, const String& className, int depth) {
  const String path = FindFormOfClass(className, Folders(), CurrentPath());
  // ancestry holds the forms now being read, so a form that leads back to itself stops here
  // instead of recursing.
  if (path.empty() || depth >= kMaxAncestry || FState.ancestry.count(path) != 0) return false;
  std::shared_ptr<const FormDocument> doc;
  try {
    TFileStream file(path, fmOpenRead);
    doc = ParseDocument(file.ReadRest());
  } catch (const Exception& e) {
    Note(fnMissingAncestor, "Form of " + className + " in " + path + " cannot be read: " + e.Message(),
         FilePos{});
    return false;
  }
  // The document state changes only after a successful parse, so the returns above have nothing to
  // restore.
  FState.ancestry.insert(path);
  const auto savedDocument = FState.document;
  const String savedPath = FState.documentPath;
  const bool savedFromAncestor = FState.fromAncestor;
  FState.document = doc;
  FState.documentPath = path;
  FState.fromAncestor = true;
  auto restore = [&] {
    FState.document = savedDocument;
    FState.documentPath = savedPath;
    FState.fromAncestor = savedFromAncestor;
    FState.ancestry.erase(path);
  };
  try {
    if (doc->Root.Flags & ffInherited) ReadInheritance(target, doc->Root, path, depth + 1);
    Read(target, doc->Root);
  } catch (...) {
    restore();
    throw;
  }
  restore();
  return true;
}

bool ReadEngine::FrameFormFound(const String& className) {
  return !FindFormOfClass(className, Folders(), CurrentPath()).empty();
}

String ReadEngine::CurrentPath() const {
  // While an ancestor is read, its own path leads the search for the next one.
  return FState.documentPath.empty() ? FReader.GetFileName() : FState.documentPath;
}

std::vector<String> ReadEngine::Folders() const {
  std::vector<String> folders;
  if (!FReader.GetFileName().empty()) folders.push_back(FolderOf(FReader.GetFileName()));
  for (const String& folder : FReader.GetAncestorFolders()) folders.push_back(folder);
  return folders;
}

}  // namespace vcl::formfiles
