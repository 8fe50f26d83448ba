// The component palette: pages and the component classes on them, as the design host shows
// them.
#include <algorithm>

#include "design/PackageScopedRegistry.h"
#include "vcl/Classes.h"
#include "vcl/Packages.h"

namespace vcl {

namespace {

struct Page {
  String name;
  std::vector<TComponentClass> classes;
};
using Pages = std::vector<Page>;

// A package's classes leave the palette before the package is unmapped; a page emptied that way
// goes with them.
void DropPackageClasses(Pages& pages, HPACKAGE package) {
  std::erase_if(pages, [package](Page& page) {
    const auto dropped = std::erase_if(
        page.classes, [package](TComponentClass cls) { return PackageContainsAddress(package, cls); });
    return dropped > 0 && page.classes.empty();
  });
}

using Palette = design::PackageScopedRegistry<Pages, DropPackageClasses>;

}  // namespace

void RegisterComponents(const String& page, std::initializer_list<TComponentClass> classes) {
  if (page.empty()) throw EComponentError("A palette page needs a name");
  for (TComponentClass cls : classes) {
    if (cls == nullptr) throw EComponentError("Cannot register a component without a class");
  }
  RegisterClasses(classes);  // raises for a name taken by another class, before the palette changes
  Palette::Modify([&](Pages& pages) {
    auto it = std::find_if(pages.begin(), pages.end(), [&](const Page& p) { return p.name == page; });
    if (it == pages.end()) it = pages.insert(pages.end(), Page{page, {}});
    for (TComponentClass cls : classes) {
      if (std::find(it->classes.begin(), it->classes.end(), cls) == it->classes.end())
        it->classes.push_back(cls);
    }
  });
}

std::vector<String> GetPalettePages() {
  return Palette::Inspect([](const Pages& pages) {
    std::vector<String> names;
    for (const Page& p : pages) names.push_back(p.name);
    return names;
  });
}

std::vector<TComponentClass> GetPaletteClasses(const String& page) {
  return Palette::Inspect([&](const Pages& pages) {
    for (const Page& p : pages) {
      if (p.name == page) return p.classes;
    }
    return std::vector<TComponentClass>{};
  });
}

}  // namespace vcl
