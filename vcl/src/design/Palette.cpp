// The component palette: pages and the component classes on them, as the design host shows
// them.
#include <algorithm>
#include <mutex>

#include "vcl/Classes.h"
#include "vcl/Packages.h"

namespace vcl {

namespace {

struct Page {
  String name;
  std::vector<TComponentClass> classes;
};

struct Palette {
  std::mutex mutex;
  std::vector<Page> pages;
};

Palette& ThePalette() {
  static auto* palette = new Palette;  // outlives every package that registers on it
  return *palette;
}

// A package's classes leave the palette before the package is unmapped; a page emptied that way
// goes with them.
void DropPackageClasses(HPACKAGE package) {
  Palette& palette = ThePalette();
  std::lock_guard lock(palette.mutex);
  std::erase_if(palette.pages, [package](Page& page) {
    const auto dropped = std::erase_if(
        page.classes, [package](TComponentClass cls) { return PackageContainsAddress(package, cls); });
    return dropped > 0 && page.classes.empty();
  });
}

// Installed on the first registration, before the palette's lock is taken: the loader's lock
// always comes first.
void WatchPackageUnloads() {
  static std::once_flag once;
  std::call_once(once, [] { AddPackageUnloadHandler(DropPackageClasses); });
}

}  // namespace

void RegisterComponents(const String& page, std::initializer_list<TComponentClass> classes) {
  if (page.empty()) throw EComponentError("A palette page needs a name");
  for (TComponentClass cls : classes) {
    if (cls == nullptr) throw EComponentError("Cannot register a component without a class");
  }
  WatchPackageUnloads();
  RegisterClasses(classes);  // raises for a name taken by another class, before the palette changes
  Palette& palette = ThePalette();
  std::lock_guard lock(palette.mutex);
  auto it =
      std::find_if(palette.pages.begin(), palette.pages.end(), [&](const Page& p) { return p.name == page; });
  if (it == palette.pages.end()) it = palette.pages.insert(palette.pages.end(), Page{page, {}});
  for (TComponentClass cls : classes) {
    if (std::find(it->classes.begin(), it->classes.end(), cls) == it->classes.end())
      it->classes.push_back(cls);
  }
}

std::vector<String> GetPalettePages() {
  Palette& palette = ThePalette();
  std::lock_guard lock(palette.mutex);
  std::vector<String> names;
  for (const Page& p : palette.pages) names.push_back(p.name);
  return names;
}

std::vector<TComponentClass> GetPaletteClasses(const String& page) {
  Palette& palette = ThePalette();
  std::lock_guard lock(palette.mutex);
  for (const Page& p : palette.pages) {
    if (p.name == page) return p.classes;
  }
  return {};
}

}  // namespace vcl
