// The window manager's side of the backends: the registry they add themselves to, the choice
// of one (VCL_BACKEND names it; otherwise SDL when it is registered and a display is present,
// else headless) and what they read of a window.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "windowing/WindowTable.h"

namespace vcl::win32 {
namespace {

// Made on first use, so registrations from any file's static initialisation find it.
std::vector<std::pair<std::string, BackendFactory>>& Registry() {
  static std::vector<std::pair<std::string, BackendFactory>> registry;
  return registry;
}

bool DisplayPresent() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && x11[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}

Backend* ChooseBackend() {
  const char* requested = std::getenv("VCL_BACKEND");
  bool wantSdl = requested != nullptr && std::strcmp(requested, "sdl") == 0;
  bool wantHeadless = requested != nullptr && std::strcmp(requested, "headless") == 0;
  if (!wantHeadless && (wantSdl || DisplayPresent())) {
    if (BackendFactory sdl = FindBackend("sdl")) {
      if (Backend* backend = sdl()) return backend;
      if (wantSdl) std::fprintf(stderr, "vcl: the sdl backend cannot start; using headless\n");
    } else if (wantSdl) {
      std::fprintf(stderr, "vcl: built without SDL2; using the headless backend\n");
    }
  }
  BackendFactory headless = FindBackend("headless");
  Backend* backend = headless != nullptr ? headless() : nullptr;
  if (backend == nullptr) {
    // Only a backend asked for from a static initialiser, before the backends registered, ends here.
    std::fprintf(stderr, "vcl: no headless backend is registered\n");
    std::abort();
  }
  return backend;
}

}  // namespace

void RegisterBackend(const char* name, BackendFactory factory) {
  if (name == nullptr || factory == nullptr || FindBackend(name) != nullptr) return;
  Registry().emplace_back(name, factory);
}

BackendFactory FindBackend(const char* name) {
  for (const auto& [registered, factory] : Registry())
    if (registered == name) return factory;
  return nullptr;
}

String WindowTitle(HWND hwnd) {
  const wm::Window* w = wm::LookUp(hwnd);
  return w != nullptr ? w->text : String();
}

Backend& CurrentBackend() {
  // Never destroyed: windows may still be torn down by static destructors at exit.
  static Backend* backend = ChooseBackend();
  return *backend;
}

}  // namespace vcl::win32
