// The contract between the class library and its SDL2 backend module (SdlBackend.cpp and
// SdlEvents.cpp, built as libvclsdl<V>.so). The library does not link SDL2: SDL and the
// display, audio and codec libraries under it would be mapped by every program at start-up,
// headless ones and the tools included. The library maps the module when it chooses the sdl
// backend, which is when the first window is made with a display present.
#pragma once

#include "platform/Platform.h"

namespace vcl::win32::sdl {

// The module's one export, unmangled under kModuleEntry: starts SDL's video and returns the
// backend, or nullptr when no display answers.
using ModuleStart = Backend* (*)();
inline constexpr const char* kModuleEntry = "vcl_sdl_backend_start";

// The module's file for this build of the class library (libvclsdl40.so or libvclsdl30.so).
String ModuleFileName();

}  // namespace vcl::win32::sdl
