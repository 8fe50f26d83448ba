#include "DesignPackages.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace deckdesigner {

namespace {

// lib<name>.so in the first folder that holds it; raises EPackageError naming every place looked in.
String FindPackage(const std::vector<String>& folders, const String& name) {
  String tried;
  for (const String& folder : folders) {
    if (folder.empty()) continue;  // a folder that could not be found, never the current one
    const String path = (std::filesystem::path(folder) / ("lib" + name + ".so")).string();
    if (std::filesystem::is_regular_file(path)) return path;
    tried += (tried.empty() ? "" : ", ") + path;
  }
  throw vcl::EPackageError("package " + name + " not found: " + tried);
}

}  // namespace

TDesignPackages::TDesignPackages(const std::vector<String>& folders, const std::vector<String>& names) {
  try {
    for (const String& name : names) {
      const String path = FindPackage(folders, name);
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
      FLoaded.push_back(vcl::LoadPackage(path));
      vcl::RegisterPackageUnits(FLoaded.back());
      FBitmaps.merge(bitmaps);
    }
  } catch (...) {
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

String ClassLibraryFolder() {
  const vcl::HPACKAGE own = vcl::FindLoadedPackage(vcl::VclPackageName());
  if (own == nullptr) return {};
  return std::filesystem::path(vcl::PackagePath(own)).parent_path().string();
}

String ExecutableFolder() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return ".";
  return exe.parent_path().string();
}

}  // namespace deckdesigner
