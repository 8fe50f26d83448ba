// Starts the accessibility layer the first time the message loop waits, when the display is
// real and a bus is announced (or VCL_ACCESSIBILITY=1). Otherwise it unhooks itself at once:
// a program nobody reads maps no library and runs no code of it.
#include "access/AccessStartup.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "access/AccessModule.h"
#include "platform/Platform.h"

namespace vcl::access {

AccessMode AccessModeFor(const char* setting, const char* backend, bool busAnnounced) {
  if (setting != nullptr && std::strcmp(setting, "0") == 0) return AccessMode::Off;
  if (setting != nullptr && std::strcmp(setting, "1") == 0) return AccessMode::Forced;
  if (backend == nullptr || std::strcmp(backend, "headless") == 0) return AccessMode::Off;
  return busAnnounced ? AccessMode::Probe : AccessMode::Off;
}

namespace {

bool Named(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && value[0] != '\0';
}

void FirstIdle() {
  win32::SetIdleHandler(nullptr);  // decided once
  const bool announced = Named("AT_SPI_BUS_ADDRESS") || Named("DBUS_SESSION_BUS_ADDRESS");
  const AccessMode mode =
      AccessModeFor(std::getenv("VCL_ACCESSIBILITY"), win32::CurrentBackend().Name(), announced);
  if (mode == AccessMode::Off) return;
  const String path = win32::LibraryFolder() + "/" + ModuleFileName();
  // The module stays mapped once loaded: the toolkit libraries under it cannot be unloaded.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  auto start = module != nullptr ? reinterpret_cast<ModuleStart>(dlsym(module, kModuleEntry)) : nullptr;
  if (start == nullptr) {
    if (mode == AccessMode::Forced) std::fprintf(stderr, "vcl: no accessibility module: %s\n", dlerror());
    return;
  }
  if (IdleFunction idle = start(mode == AccessMode::Forced)) win32::SetIdleHandler(idle);
}

struct Registration {
  Registration() { win32::SetIdleHandler(&FirstIdle); }
};
const Registration gRegistration;

}  // namespace

}  // namespace vcl::access
