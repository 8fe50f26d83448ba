// Where the test binaries find the built packages: beside the class library they run with.
#pragma once

#include <filesystem>
#include <string>

#include "vcl/Packages.h"

namespace packagetest {

inline std::string BuiltFile(const std::string& packageName) {
  const std::string dir =
      std::filesystem::path(vcl::PackagePath(vcl::FindLoadedPackage(vcl::VclPackageName())))
          .parent_path()
          .string();
  return dir + "/lib" + packageName + ".so";
}

// "40" or "30": the build this binary runs against.
inline std::string Version() { return vcl::VclPackageName().substr(3); }

}  // namespace packagetest
