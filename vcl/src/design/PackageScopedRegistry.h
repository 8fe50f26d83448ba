// A registry that packages fill when they register: its entries, guarded by a mutex, live as long
// as the program (packages register on it and may unload after it would otherwise be destroyed),
// and the entries a package brought leave before the package is unmapped.
#pragma once

#include <mutex>
#include <utility>

#include "vcl/Packages.h"

namespace vcl::design {

// Entries is the container; DropPackage erases from it what `package` brought (its classes, or
// code that lies in it) and runs under the registry's lock.
template <class Entries, void (*DropPackage)(Entries& entries, HPACKAGE package)>
class PackageScopedRegistry {
 public:
  // Runs `change` on the entries under the lock. The first change installs the unload hook.
  template <class Change>
  static decltype(auto) Modify(Change&& change) {
    WatchPackageUnloads();
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    return std::forward<Change>(change)(state.entries);
  }

  // Runs `read` on the entries under the lock.
  template <class Read>
  static decltype(auto) Inspect(Read&& read) {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    return std::forward<Read>(read)(std::as_const(state.entries));
  }

 private:
  struct State {
    std::mutex mutex;
    Entries entries;
  };

  static State& TheState() {
    static auto* state = new State;  // outlives every package that registers on it
    return *state;
  }

  // Runs under the loader's lock, which an unload holds while it calls the hooks.
  static void DropPackageEntries(HPACKAGE package) {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    DropPackage(state.entries, package);
  }

  // Installed before the registry's lock is taken: the loader's lock always comes first.
  static void WatchPackageUnloads() {
    static std::once_flag once;
    std::call_once(once, [] { AddPackageUnloadHandler(&DropPackageEntries); });
  }
};

}  // namespace vcl::design
