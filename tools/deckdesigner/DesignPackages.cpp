/*
 * Loads the named packages in order, registers their units and gathers their palette bitmaps by
 * name. A package's bitmaps are parsed before it is loaded, so a bad one stops it early. Handles
 * are kept in load order and released in reverse, so a later package goes before those it may
 * depend on.
 */
#include "DesignPackages.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace deckdesigner {

TDesignPackages::TDesignPackages(const String& folder, const std::vector<String>& names) {
  try {
    for (const String& name : names) {
      const String path = (std::filesystem::path(folder) / ("lib" + name + ".so")).string();
      if (!std::filesystem::is_regular_file(path))
        throw vcl::EPackageError("package " + name + " not found: " + path);
      // The bitmaps are read from the file before any of its code runs; a bad one refuses the package.
      const vcl::TPackageFile file = vcl::ReadPackageFile(path);
      std::map<String, vcl::TPaletteBitmap> bitmaps;
      for (const vcl::TPackageResource* resource : file.Bitmaps()) {
        try {
          bitmaps[resource->Name] = vcl::ParsePaletteBitmap(resource->Data);
        } catch (const std::exception& e) {
          throw vcl::EPackageError(path + ": palette bitmap " + resource->Name + ": " + e.what());
        }
      }
      // The handle is stored before registration, so Unload also covers a package whose
      // registration throws.
      FLoaded.push_back(vcl::LoadPackage(path));
      vcl::RegisterPackageUnits(FLoaded.back());
      // merge keeps entries already there: if two packages carry the same bitmap name, the earlier
      // package's stays.
      FBitmaps.merge(bitmaps);
    }
  } catch (...) {
    // No destructor runs for an object whose constructor throws, so the packages loaded so far are
    // released here.
    Unload();
    throw;
  }
}

TDesignPackages::~TDesignPackages() { Unload(); }

void TDesignPackages::Unload() noexcept {
  for (auto it = FLoaded.rbegin(); it != FLoaded.rend(); ++it) {
    try {
      vcl::UnloadPackage(*it);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "deckdesigner: %s\n", e.what());
    }
  }
  FLoaded.clear();
}

const vcl::TPaletteBitmap* TDesignPackages::BitmapOf(const String& className) const {
  auto it = FBitmaps.find(vcl::UpperCase(className));
  return it == FBitmaps.end() ? nullptr : &it->second;
}

String ExecutableFolder() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return ".";
  return exe.parent_path().string();
}

}  // namespace deckdesigner
