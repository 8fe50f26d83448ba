// Component editors and the registry that finds the one for a component's class.
#include <map>
#include <mutex>

#include "vcl/DsgnIntf.h"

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

}  // namespace

void TComponentEditor::Edit() {
  if (GetVerbCount() > 0) ExecuteVerb(0);
}

void RegisterComponentEditor(TComponentClass componentClass, TComponentEditorClass editorClass) {
  if (componentClass == nullptr || editorClass.Create == nullptr) {
    throw EComponentError("A component editor needs a component class and an editor class");
  }
  EditorRegistry& registry = Editors();
  std::lock_guard lock(registry.mutex);
  registry.editors[componentClass] = editorClass;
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
