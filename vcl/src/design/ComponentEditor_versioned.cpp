// Component editors and the registry that finds the one for a component's class.
#include <map>
#include <mutex>

#include "vcl/DsgnIntf.h"
#include "vcl/Packages.h"

namespace vcl {

VCL_DEFINE_CLASS(TFormDesigner, TObject, nullptr, nullptr)
VCL_DEFINE_CLASS(TComponentEditor, TObject, nullptr, nullptr)

namespace {

struct EditorRegistry {
  std::mutex mutex;
  std::map<TComponentClass, TComponentEditorClass> editors;
};

EditorRegistry& Editors() {
  static auto* registry = new EditorRegistry;  // outlives every package that registers on it
  return *registry;
}

// An editor registered from a package goes before the package is unmapped: for one of its
// component classes, or with an editor whose code lies in it.
void DropPackageEditors(HPACKAGE package) {
  EditorRegistry& registry = Editors();
  std::lock_guard lock(registry.mutex);
  std::erase_if(registry.editors, [package](const auto& entry) {
    return PackageContainsAddress(package, entry.first) ||
           PackageContainsAddress(package, reinterpret_cast<const void*>(entry.second.Create));
  });
}

// Installed on the first registration, before the registry's lock is taken: the loader's lock
// always comes first.
void WatchPackageUnloads() {
  static std::once_flag once;
  std::call_once(once, [] { AddPackageUnloadHandler(DropPackageEditors); });
}

}  // namespace

void TComponentEditor::Edit() {
  if (GetVerbCount() > 0) ExecuteVerb(0);
}

void RegisterComponentEditor(TComponentClass componentClass, TComponentEditorClass editorClass) {
  if (componentClass == nullptr || editorClass.Create == nullptr) {
    throw EComponentError("A component editor needs a component class and an editor class");
  }
  WatchPackageUnloads();
  EditorRegistry& registry = Editors();
  std::lock_guard lock(registry.mutex);
  registry.editors[componentClass] = editorClass;
}

std::vector<TComponentClass> ComponentEditorClasses() {
  EditorRegistry& registry = Editors();
  std::lock_guard lock(registry.mutex);
  std::vector<TComponentClass> classes;
  for (const auto& entry : registry.editors) classes.push_back(entry.first);
  return classes;
}

std::unique_ptr<TComponentEditor> GetComponentEditor(TComponent* component, TDesigner* designer) {
  if (component == nullptr) throw EComponentError("No component to edit");
  TComponentEditorClass found;
  {
    EditorRegistry& registry = Editors();
    std::lock_guard lock(registry.mutex);
    for (TClass cls = component->ClassType(); cls != nullptr && found.Create == nullptr; cls = cls->Parent) {
      auto it = registry.editors.find(cls);
      if (it != registry.editors.end()) found = it->second;
    }
  }
  if (found.Create == nullptr) return std::make_unique<TComponentEditor>(component, designer);
  return found.Create(component, designer);
}

}  // namespace vcl
