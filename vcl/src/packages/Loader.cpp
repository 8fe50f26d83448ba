// The package loader: checks a package and everything it requires from their files, and only then
// maps them, requirements first, and runs their Initialize.
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>

#include "packages/LoaderRegistry.h"
#include "packages/Symbols.h"
#include "vcl/Classes.h"
#include "vcl/Packages.h"

namespace vcl {

namespace packages {

// realpath itself: std::filesystem::canonical answers the same through it, but the first call
// in a process cost about 20 microseconds more, a fifth of a package's first load.
String Canonical(const String& path) {
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) throw EPackageError(path + ": " + std::strerror(errno));
  return resolved;
}

TLoadedPackage* FindByName(Registry& r, const String& name) {
  for (auto& p : r.packages)
    if (SameText(p->Name, name)) return p.get();
  return nullptr;
}

}  // namespace packages

namespace {

using packages::Canonical;
using packages::FindByName;
using packages::Planned;
using packages::Registry;

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

TLoadedPackage* FindByPath(Registry& r, const String& path) {
  for (auto& p : r.packages)
    if (p->Path == path) return p.get();
  return nullptr;
}

// The running class library is a package too; it is added the first time the registry is used,
// so that packages requiring it find it loaded.
void AddPlatform(Registry& r) {
  if (r.platformAdded) return;
  const String loadedAs = packages::FileOfAddress(reinterpret_cast<const void*>(&PlatformUnitTable));
  const String path = Canonical(loadedAs);
  auto p = std::make_unique<TLoadedPackage>();
  p->Path = path;
  p->Description = packages::OwnPackageFile(path).Description();
  p->Name = p->Description.Name();
  p->LoadedAs = loadedAs;
  p->Table = &PlatformUnitTable();
  p->IsPlatform = true;
  p->DependentUses = 1;  // the process that runs on it
  // The process started the library's units; they stay up for as long as it runs.
  InitializeUnits(*p->Table);
  r.packages.push_back(std::move(p));
  r.platformAdded = true;
}

// A package's handle. The platform's is only asked of the dynamic linker when it is needed (its
// code looked up or an address checked), which most processes never do: even for a library
// mapped already, dlopen costs a quarter of a package's first load.
void* HandleOf(TLoadedPackage* p) {
  if (!p->Handle && p->IsPlatform) p->Handle = dlopen(p->LoadedAs.c_str(), RTLD_NOW | RTLD_NOLOAD);
  return p->Handle;
}

Registry& LockedRegistry(std::unique_lock<std::recursive_mutex>& guard) {
  Registry& r = TheRegistry();
  guard = std::unique_lock(r.lock);
  AddPlatform(r);
  return r;
}

// The class registry sits below the loader, so it is told directly rather than through a handler.
// Runs after Finalize (a unit's finalization may still look its classes up) and before dlclose.
void ForgetClassesOf(void* handle) {
  UnRegisterClassesIf([handle](TClass cls) { return packages::InLibrary(handle, cls); });
}

// Takes one use of `p` away; at the last, finalizes and unmaps it and releases its requirements.
// Failures of a finalization are collected so that every package is still unmapped.
void Release(Registry& r, TLoadedPackage* p, std::exception_ptr& failure) {
  if (p->IsPlatform || p->CallerUses + p->DependentUses > 0) return;
  // Each step runs even when the one before failed; the first failure is reported.
  auto attempt = [&](const char* step, const std::function<void()>& run) {
    try {
      run();
    } catch (const std::exception& e) {
      if (!failure)
        failure = std::make_exception_ptr(
            EPackageError(step + (" of package " + p->Name) + " failed: " + e.what()));
    } catch (...) {
      if (!failure)
        failure = std::make_exception_ptr(EPackageError(step + (" of package " + p->Name) + " failed"));
    }
  };
  const auto handlers = r.unloadHandlers;  // a copy: a handler may remove itself
  for (const auto& entry : handlers) attempt("an unload handler", [&] { entry.second(p); });
  if (p->Finalize) attempt("finalization", p->Finalize);
  if (p->Handle) {
    ForgetClassesOf(p->Handle);
    dlclose(p->Handle);
  }
  std::vector<TLoadedPackage*> required = p->Requires;
  r.packages.erase(std::find_if(r.packages.begin(), r.packages.end(), [p](auto& q) { return q.get() == p; }));
  for (TLoadedPackage* q : required) {
    --q->DependentUses;
    Release(r, q, failure);
  }
}

// Maps one planned package and runs its Initialize; its requirements are loaded already.
TLoadedPackage* Map(Registry& r, Planned planned) {
  auto p = std::make_unique<TLoadedPackage>();
  p->Path = planned.Path;
  p->Name = planned.Description.Name();
  p->Description = std::move(planned.Description);

  dlerror();
  p->Handle = dlopen(p->Path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!p->Handle) {
    const char* message = dlerror();
    throw EPackageError(p->Path + ": cannot be mapped: " + (message ? message : "unknown error"));
  }
  try {
    auto table =
        reinterpret_cast<TPackageInfoTableProc>(packages::OwnSymbol(p->Handle, "GetPackageInfoTable"));
    auto initialize = reinterpret_cast<TPackageProc>(packages::OwnSymbol(p->Handle, "Initialize"));
    p->Finalize = reinterpret_cast<TPackageProc>(packages::OwnSymbol(p->Handle, "Finalize"));
    if (!table || !initialize || !p->Finalize)
      throw EPackageError(p->Path + ": does not export Initialize, Finalize and GetPackageInfoTable");
    p->Table = table();
    for (const auto& required : p->Description.Requires) {
      TLoadedPackage* q = FindByName(r, required);
      p->Requires.push_back(q);
      ++q->DependentUses;
    }
    try {
      initialize();
    } catch (const std::exception& e) {
      throw EPackageError(p->Path + ": initialization failed: " + e.what());
    } catch (...) {
      throw EPackageError(p->Path + ": initialization failed");
    }
  } catch (...) {
    for (TLoadedPackage* q : p->Requires) --q->DependentUses;
    ForgetClassesOf(p->Handle);  // a unit may have registered a class before one failed
    dlclose(p->Handle);
    throw;
  }
  r.packages.push_back(std::move(p));
  return r.packages.back().get();
}

bool IsLoaded(Registry& r, HPACKAGE package) {
  return std::any_of(r.packages.begin(), r.packages.end(), [package](auto& p) { return p.get() == package; });
}

TLoadedPackage* Checked(Registry& r, HPACKAGE package) {
  if (!IsLoaded(r, package)) throw EPackageError("not a loaded package");
  return package;
}

}  // namespace

HPACKAGE LoadPackage(const String& path) {
  std::unique_lock<std::recursive_mutex> guard;
  Registry& r = LockedRegistry(guard);
  const String canonical = Canonical(path);
  if (TLoadedPackage* loaded = FindByPath(r, canonical)) {
    ++loaded->CallerUses;
    return loaded;
  }

  std::vector<Planned> plan = packages::PlanLoad(r, canonical, path);

  // Everything is known to be there: map, requirements first. A failure unmaps what this call
  // mapped, newest first.
  std::vector<TLoadedPackage*> mapped;
  try {
    for (auto& planned : plan) mapped.push_back(Map(r, std::move(planned)));
  } catch (...) {
    std::exception_ptr ignored;
    for (auto it = mapped.rbegin(); it != mapped.rend(); ++it)
      if (IsLoaded(r, *it)) Release(r, *it, ignored);  // a newer one may have released it already
    throw;
  }
  TLoadedPackage* root = mapped.back();
  ++root->CallerUses;
  return root;
}

void UnloadPackage(HPACKAGE package) {
  std::unique_lock<std::recursive_mutex> guard;
  Registry& r = LockedRegistry(guard);
  TLoadedPackage* p = Checked(r, package);
  if (p->CallerUses == 0)
    throw EPackageError("package " + p->Name +
                        " was not loaded by LoadPackage (it is required by a loaded package" +
                        String(p->IsPlatform ? " or is the running class library)" : ")"));
  --p->CallerUses;
  std::exception_ptr failure;
  Release(r, p, failure);
  if (failure) std::rethrow_exception(failure);
}

String PackageName(HPACKAGE package) {
  std::unique_lock<std::recursive_mutex> guard;
  return Checked(LockedRegistry(guard), package)->Name;
}

String PackagePath(HPACKAGE package) {
  std::unique_lock<std::recursive_mutex> guard;
  return Checked(LockedRegistry(guard), package)->Path;
}

const TPackageDescription& PackageDescription(HPACKAGE package) {
  std::unique_lock<std::recursive_mutex> guard;
  return Checked(LockedRegistry(guard), package)->Description;
}

Integer PackageUseCount(HPACKAGE package) {
  std::unique_lock<std::recursive_mutex> guard;
  TLoadedPackage* p = Checked(LockedRegistry(guard), package);
  return p->CallerUses + p->DependentUses;
}

HPACKAGE FindLoadedPackage(const String& name) {
  std::unique_lock<std::recursive_mutex> guard;
  return FindByName(LockedRegistry(guard), name);
}

std::vector<String> LoadedPackageNames() {
  std::unique_lock<std::recursive_mutex> guard;
  std::vector<String> names;
  for (auto& p : LockedRegistry(guard).packages) names.push_back(p->Name);
  return names;
}

Integer AddPackageUnloadHandler(TPackageUnloadHandler handler) {
  std::unique_lock<std::recursive_mutex> guard;
  Registry& r = LockedRegistry(guard);
  r.unloadHandlers.emplace_back(r.nextHandlerId, std::move(handler));
  return r.nextHandlerId++;
}

void RemovePackageUnloadHandler(Integer id) {
  std::unique_lock<std::recursive_mutex> guard;
  auto& handlers = LockedRegistry(guard).unloadHandlers;
  handlers.erase(std::remove_if(handlers.begin(), handlers.end(), [id](auto& h) { return h.first == id; }),
                 handlers.end());
}

bool PackageContainsAddress(HPACKAGE package, const void* address) {
  std::unique_lock<std::recursive_mutex> guard;
  return packages::InLibrary(HandleOf(Checked(LockedRegistry(guard), package)), address);
}

std::vector<String> RegisterPackageUnits(HPACKAGE package) {
  std::unique_lock<std::recursive_mutex> guard;
  TLoadedPackage* p = Checked(LockedRegistry(guard), package);
  std::vector<String> ran;
  if (p->Registered || !HandleOf(p)) return ran;
  // Register runs once, even when one of them fails: the failure passes to the host.
  p->Registered = true;
  for (const auto& unit : p->Description.Contains) {
    auto proc = reinterpret_cast<TPackageProc>(packages::OwnSymbol(p->Handle, unit.Name + "_Register"));
    if (!proc) continue;
    proc();
    ran.push_back(unit.Name);
  }
  return ran;
}

}  // namespace vcl
