// The sdl backend's registration in the class library: its factory maps the SDL2 module found
// beside the library and starts it. Nothing of SDL is mapped before, so a headless program
// never maps it at all.
#include <dlfcn.h>

#include <cstdio>

#include "sdl/SdlModule.h"

namespace vcl::win32::sdl {
namespace {

Backend* StartSdlModule() {
  const String path = LibraryFolder() + "/" + ModuleFileName();
  // Stays mapped once loaded: SDL keeps threads and handlers of its own until the process ends.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  auto start = module != nullptr ? reinterpret_cast<ModuleStart>(dlsym(module, kModuleEntry)) : nullptr;
  if (start == nullptr) {
    std::fprintf(stderr, "vcl: the SDL2 backend cannot be loaded: %s\n", dlerror());
    return nullptr;
  }
  return start();
}

const BackendRegistration gRegistration("sdl", StartSdlModule);

}  // namespace
}  // namespace vcl::win32::sdl
