// Where the test binaries find the built packages: beside the class library they run with.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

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

// A file name in the temporary folder of this process alone: both builds' binaries (and other
// checkouts' suites) run at the same time and would otherwise write over each other's files.
inline std::string ScratchFile(const std::string& name) {
  return ::testing::TempDir() + std::to_string(getpid()) + "-" + name;
}

// Whether the library is mapped in this process now.
inline bool Mapped(const std::string& path) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

// "40" or "30": the build this binary runs against.
inline std::string Version() { return vcl::VclPackageName().substr(3); }

}  // namespace packagetest
