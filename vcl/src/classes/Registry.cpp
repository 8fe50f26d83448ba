// The class registry: the classes the form reader may create by name.
#include <algorithm>
#include <mutex>

#include "vcl/Classes.h"

namespace vcl {

namespace {

// Holds the classes that can be looked up by name, behind one mutex shared by the functions below.
// Registering, removing and looking up each take the lock for their whole work, and Lookup relies
// on its caller holding it. Names compare without regard to case.
struct ClassRegistry {
  std::mutex mutex;
  std::vector<TClass> classes;
  // Grows with each class added and is not lowered by removal, so a changed number means that
  // something was registered since.
  Integer additions = 0;
};

// Never freed: classes may be looked up from static destructors.
ClassRegistry& Registry() {
  static auto* registry = new ClassRegistry;
  return *registry;
}

TClass Lookup(const ClassRegistry& registry, const String& name) {
  for (TClass cls : registry.classes) {
    if (SameText(cls->Name, name)) return cls;
  }
  return nullptr;
}

}  // namespace

void RegisterClass(TClass cls) {
  if (cls == nullptr) return;
  ClassRegistry& registry = Registry();
  std::lock_guard lock(registry.mutex);
  // Registering the same class again does nothing; a different class with the same name raises
  // EFilerError.
  if (std::find(registry.classes.begin(), registry.classes.end(), cls) != registry.classes.end()) return;
  if (Lookup(registry, cls->Name) != nullptr) {
    throw EFilerError(String("A class named ") + cls->Name + " already exists");
  }
  registry.classes.push_back(cls);
  ++registry.additions;
}

void RegisterClasses(std::initializer_list<TClass> classes) {
  for (TClass cls : classes) RegisterClass(cls);
}

void UnRegisterClass(TClass cls) {
  ClassRegistry& registry = Registry();
  std::lock_guard lock(registry.mutex);
  const auto it = std::find(registry.classes.begin(), registry.classes.end(), cls);
  if (it != registry.classes.end()) registry.classes.erase(it);
}

void UnRegisterClassesIf(const std::function<bool(TClass)>& belongs) {
  ClassRegistry& registry = Registry();
  std::lock_guard lock(registry.mutex);
  // The predicate runs with the mutex held, so it must not call back into the registry.
  std::erase_if(registry.classes, belongs);
}

TClass GetClass(const String& name) {
  ClassRegistry& registry = Registry();
  std::lock_guard lock(registry.mutex);
  return Lookup(registry, name);
}

TClass FindClass(const String& name) {
  TClass cls = GetClass(name);
  if (cls == nullptr) throw EClassNotFound("Class " + name + " not found");
  return cls;
}

Integer RegisteredClassAdditions() {
  ClassRegistry& registry = Registry();
  std::lock_guard lock(registry.mutex);
  return registry.additions;
}

}  // namespace vcl
