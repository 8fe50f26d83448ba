// The contract between the class library and its accessibility module (vcl/atk/): a library of
// its own that the class library maps only when a screen reader's bus can be there, because
// linking the toolkit libraries it needs would cost every program milliseconds at start-up.
#pragma once

#include "vcl/System.h"

namespace vcl::access {

// Run by the message loop whenever it is about to wait: the module serves the bus there.
using IdleFunction = void (*)();

// The module's one export, unmangled under kModuleEntry. It connects to the accessibility bus
// and returns the idle function, or nullptr when it stays off: no bus announced (unless
// `forced`), or none that answers.
using ModuleStart = IdleFunction (*)(bool forced);
inline constexpr const char* kModuleEntry = "vcl_access_module_start";

// The module's file for this build of the class library (libvclatk40.so or libvclatk30.so).
String ModuleFileName();

}  // namespace vcl::access
