// The loader's private model, shared by Loader.cpp (mapping, unloading, the public calls) and
// LoaderPlan.cpp (checking a package and its requirements from their files first). Private to
// vcl/src/packages.
#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "vcl/Packages.h"

namespace vcl {

// A loaded package: what its file says, its mapping and who uses it.
class TLoadedPackage {
 public:
  String Name;
  String Path;  // canonical
  TPackageDescription Description;
  void* Handle = nullptr;  // the platform's is taken when first needed (HandleOf in Loader.cpp)
  String LoadedAs;         // the platform: the name the dynamic linker knows it by
  const TPackageInfoTable* Table = nullptr;
  TPackageProc Finalize = nullptr;
  bool IsPlatform = false;    // the running class library: never unmapped
  Integer CallerUses = 0;     // LoadPackage calls not yet undone by UnloadPackage
  Integer DependentUses = 0;  // loaded packages that require this one
  std::vector<TLoadedPackage*> Requires;
  bool Registered = false;
};

namespace packages {

struct Registry {
  std::recursive_mutex lock;                              // a unit's initialization may load a package
  std::vector<std::unique_ptr<TLoadedPackage>> packages;  // load order
  bool platformAdded = false;
  std::vector<std::pair<Integer, TPackageUnloadHandler>> unloadHandlers;
  Integer nextHandlerId = 1;
};

// The running class library's resources, as its file at `path` holds them, read from the copy
// mapped with its code: the first load spares a second reading of the library's file.
TPackageFile OwnPackageFile(const String& path);

// The canonical path of a file; raises EPackageError naming the reason it has none.
String Canonical(const String& path);
TLoadedPackage* FindByName(Registry& r, const String& name);

// A package about to be mapped, with what its file says.
struct Planned {
  String Path;
  TPackageDescription Description;
};

// Checks the package at `path` (canonical; `named` as the caller named it) and everything it
// requires, from their files alone: requirements before the packages that need them. Raises
// EPackageError for the first thing that keeps it from loading.
std::vector<Planned> PlanLoad(Registry& r, const String& path, const String& named);

}  // namespace packages
}  // namespace vcl
