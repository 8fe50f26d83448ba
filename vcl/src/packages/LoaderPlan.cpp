// Planning a load: a package and everything it requires are checked from their files (names,
// requirements found beside it, units not loaded twice) before any of them is mapped.
#include <algorithm>
#include <filesystem>

#include "packages/LoaderRegistry.h"

namespace vcl::packages {
namespace {

constexpr std::size_t kMaxRequireDepth = 32;

// The last part of a path, as std::filesystem::path::filename gives it, without the cost of
// that code's first run in a process, which is paid on every first load.
String FileName(const String& path) { return path.substr(path.rfind('/') + 1); }

struct Planner {
  Registry& r;
  std::vector<Planned> plan;  // requirements before the packages that need them

  const Planned* PlannedByName(const String& name) const {
    for (const auto& p : plan)
      if (SameText(p.Description.Name(), name)) return &p;
    return nullptr;
  }

  // Where a required package is looked for: beside the package that needs it, then beside the
  // class library.
  std::vector<String> Candidates(const String& requiringPath, const String& name) const {
    const String file = "lib" + name + ".so";
    std::vector<String> out{(std::filesystem::path(requiringPath).parent_path() / file).string()};
    for (auto& p : r.packages)
      if (p->IsPlatform) {
        String beside = (std::filesystem::path(p->Path).parent_path() / file).string();
        if (beside != out.front()) out.push_back(beside);
      }
    return out;
  }

  // A unit of `d` that a loaded or planned package already holds.
  void CheckUnits(const String& path, const TPackageDescription& d) const {
    for (const auto& unit : d.Contains) {
      if (unit.Flags & ufWeakUnit) continue;
      auto holds = [&](const TPackageDescription& other) {
        return std::any_of(other.Contains.begin(), other.Contains.end(), [&](const TPackageUnit& u) {
          return !(u.Flags & ufWeakUnit) && SameText(u.Name, unit.Name);
        });
      };
      for (auto& p : r.packages)
        if (holds(p->Description))
          throw EPackageError(path + ": unit " + unit.Name + " is already loaded from package " + p->Name);
      for (const auto& p : plan)
        if (holds(p.Description))
          throw EPackageError(path + ": unit " + unit.Name + " is also contained in package " +
                              p.Description.Name());
    }
  }

  // `path` is canonical; `named` is the path as the caller or the lookup named it (a link, say).
  void Visit(const String& path, const String& named, std::vector<String>& chain) {
    if (chain.size() > kMaxRequireDepth) throw EPackageError(path + ": packages are required too deeply");
    TPackageDescription d = ReadPackageFile(path).Description();
    if (d.ModuleType != mtPackage) throw EPackageError(path + ": not a package module");
    const String name = d.Name();
    // Requirements are found by file name, so a package is only what its file is named after.
    const String fileName = FileName(named);
    const String expected = "lib" + name + ".so";
    if (!SameText(fileName, expected) && !SameText(FileName(path), expected))
      throw EPackageError(named + ": the file is named " + fileName + ", but the package in it is " + name +
                          " (" + expected + ")");
    for (const auto& c : chain)
      if (SameText(c, name))
        throw EPackageError(path + ": package " + name + " requires itself through its requirements");
    if (TLoadedPackage* loaded = FindByName(r, name))
      throw EPackageError(path + ": a package named " + name + " is already loaded from " + loaded->Path);
    if (PlannedByName(name)) return;

    chain.push_back(name);
    for (const auto& required : d.Requires) {
      if (FindByName(r, required) || PlannedByName(required)) continue;
      String found;
      String looked;
      for (const auto& candidate : Candidates(path, required)) {
        looked += (looked.empty() ? "" : ", ") + candidate;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
          found = candidate;
          break;
        }
      }
      if (found.empty())
        throw EPackageError(path + ": required package " + required +
                            " is not loaded and was not found (looked for " + looked + ")");
      const String canonical = Canonical(found);
      for (const auto& c : chain)
        if (SameText(c, required))
          throw EPackageError(path + ": package " + required + " requires itself through its requirements");
      Visit(canonical, found, chain);
      if (!PlannedByName(required))
        throw EPackageError(found + ": is not the package " + required +
                            " (its main unit is named otherwise)");
    }
    chain.pop_back();
    CheckUnits(path, d);
    plan.push_back({path, std::move(d)});
  }
};

}  // namespace

std::vector<Planned> PlanLoad(Registry& r, const String& path, const String& named) {
  Planner planner{r, {}};
  std::vector<String> chain;
  planner.Visit(path, named, chain);
  return std::move(planner.plan);
}

}  // namespace vcl::packages
