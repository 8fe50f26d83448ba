// Component editors and the registry that finds the one for a component's class.
#include <map>

#include "design/PackageScopedRegistry.h"
#include "vcl/DsgnIntf.h"
#include "vcl/Packages.h"

namespace vcl {

VCL_DEFINE_CLASS(TFormDesigner, TObject, nullptr, nullptr)
VCL_DEFINE_CLASS(TComponentEditor, TObject, nullptr, nullptr)

namespace {

using EditorMap = std::map<TComponentClass, TComponentEditorClass>;

// An editor registered from a package goes before the package is unmapped: for one of its
// component classes, or with an editor whose code lies in it.
void DropPackageEditors(EditorMap& editors, HPACKAGE package) {
  std::erase_if(editors, [package](const auto& entry) {
    return PackageContainsAddress(package, entry.first) ||
           PackageContainsAddress(package, reinterpret_cast<const void*>(entry.second.Create));
  });
}

using EditorRegistry = design::PackageScopedRegistry<EditorMap, DropPackageEditors>;

}  // namespace

void TComponentEditor::Edit() {
  if (GetVerbCount() > 0) ExecuteVerb(0);
}

void RegisterComponentEditor(TComponentClass componentClass, TComponentEditorClass editorClass) {
  if (componentClass == nullptr || editorClass.Create == nullptr) {
    throw EComponentError("A component editor needs a component class and an editor class");
  }
  EditorRegistry::Modify([&](EditorMap& editors) { editors[componentClass] = editorClass; });
}

std::vector<TComponentClass> ComponentEditorClasses() {
  return EditorRegistry::Inspect([](const EditorMap& editors) {
    std::vector<TComponentClass> classes;
    for (const auto& entry : editors) classes.push_back(entry.first);
    return classes;
  });
}

std::unique_ptr<TComponentEditor> GetComponentEditor(TComponent* component, TDesigner* designer) {
  if (component == nullptr) throw EComponentError("No component to edit");
  // The editor of the nearest class up the chain; it is made after the lock is let go.
  const TComponentEditorClass found = EditorRegistry::Inspect([component](const EditorMap& editors) {
    TComponentEditorClass nearest;
    for (TClass cls = component->ClassType(); cls != nullptr && nearest.Create == nullptr;
         cls = cls->Parent) {
      auto it = editors.find(cls);
      if (it != editors.end()) nearest = it->second;
    }
    return nearest;
  });
  if (found.Create == nullptr) return std::make_unique<TComponentEditor>(component, designer);
  return found.Create(component, designer);
}

}  // namespace vcl
