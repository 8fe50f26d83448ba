// Where the test binaries find the built packages: beside the class library they run with.
#pragma once

#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

inline std::vector<vcl::Byte> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<vcl::Byte>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The section header of `name` in a 64-bit ELF image, found by hand so that it can be damaged.
inline std::size_t SectionHeaderAt(const std::vector<vcl::Byte>& image, const char* name) {
  Elf64_Ehdr eh;
  std::memcpy(&eh, image.data(), sizeof eh);
  Elf64_Shdr names;
  std::memcpy(&names, &image[eh.e_shoff + eh.e_shstrndx * sizeof(Elf64_Shdr)], sizeof names);
  for (std::size_t i = 0; i < eh.e_shnum; ++i) {
    const std::size_t at = eh.e_shoff + i * sizeof(Elf64_Shdr);
    Elf64_Shdr sh;
    std::memcpy(&sh, &image[at], sizeof sh);
    if (std::strcmp(reinterpret_cast<const char*>(&image[names.sh_offset + sh.sh_name]), name) == 0)
      return at;
  }
  return 0;
}

}  // namespace packagetest
