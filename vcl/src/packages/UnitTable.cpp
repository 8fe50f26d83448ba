// Running the unit initializations and finalizations of a package's unit table.
//
// A package's table lists the units of its required packages as well, so a unit can be listed by
// several loaded packages. Each unit is counted by its name and entry functions and runs its
// initialization for its first user and its finalization for its last.
#include <map>
#include <mutex>
#include <tuple>

#include "vcl/Packages.h"

namespace vcl {

namespace {

using UnitKey = std::tuple<String, void (*)(), void (*)()>;

struct UnitCounts {
  std::recursive_mutex lock;  // a unit's initialization may load a package
  std::map<UnitKey, Integer> users;
};

UnitCounts& Counts() {
  static UnitCounts counts;
  return counts;
}

UnitKey KeyOf(const TUnitEntry& unit) { return {unit.Name ? unit.Name : "", unit.Init, unit.Fini}; }

void Run(void (*proc)()) {
  if (proc) proc();
}

}  // namespace

void InitializeUnits(const TPackageInfoTable& table) {
  auto& counts = Counts();
  std::lock_guard guard(counts.lock);
  Integer done = 0;
  try {
    for (; done < table.UnitCount; ++done) {
      const TUnitEntry& unit = table.Units[done];
      Integer& users = counts.users[KeyOf(unit)];
      ++users;
      if (users == 1) {
        try {
          Run(unit.Init);
        } catch (...) {
          --users;
          throw;
        }
      }
    }
  } catch (...) {
    // Undo this call: the units it counted lose a user, in reverse order.
    for (Integer i = done - 1; i >= 0; --i) {
      const TUnitEntry& unit = table.Units[i];
      Integer& users = counts.users[KeyOf(unit)];
      if (--users == 0) {
        try {
          Run(unit.Fini);
        } catch (...) {
          // The initialization failure is the one to report.
        }
      }
    }
    throw;
  }
}

void FinalizeUnits(const TPackageInfoTable& table) {
  auto& counts = Counts();
  std::lock_guard guard(counts.lock);
  std::exception_ptr first;
  for (Integer i = table.UnitCount - 1; i >= 0; --i) {
    const TUnitEntry& unit = table.Units[i];
    auto it = counts.users.find(KeyOf(unit));
    if (it == counts.users.end() || it->second == 0) continue;  // never initialized
    if (--it->second > 0) continue;
    try {
      Run(unit.Fini);
    } catch (...) {
      // The remaining units still finalize; the first failure is reported afterwards.
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace vcl
