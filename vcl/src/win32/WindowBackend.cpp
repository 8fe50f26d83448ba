// Choosing the display backend: VCL_BACKEND names it; otherwise SDL when it was built and a
// display is present, else headless.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "win32/Internal.h"

namespace vcl::win32 {
namespace {

[[maybe_unused]] bool DisplayPresent() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && x11[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}

Backend* ChooseBackend() {
  const char* requested = std::getenv("VCL_BACKEND");
  bool wantSdl = requested != nullptr && std::strcmp(requested, "sdl") == 0;
  bool wantHeadless = requested != nullptr && std::strcmp(requested, "headless") == 0;
#ifdef VCL_HAVE_SDL
  if (!wantHeadless && (wantSdl || DisplayPresent())) {
    if (Backend* sdl = CreateSdlBackend()) return sdl;
    if (wantSdl) std::fprintf(stderr, "vcl: the sdl backend cannot start; using headless\n");
  }
#else
  if (wantSdl) std::fprintf(stderr, "vcl: built without SDL2; using the headless backend\n");
  (void)wantHeadless;
#endif
  return CreateHeadlessBackend();
}

}  // namespace

Backend& CurrentBackend() {
  // Never destroyed: windows may still be torn down by static destructors at exit.
  static Backend* backend = ChooseBackend();
  return *backend;
}

#ifndef VCL_HAVE_SDL
Backend* CreateSdlBackend() { return nullptr; }
#endif

}  // namespace vcl::win32
