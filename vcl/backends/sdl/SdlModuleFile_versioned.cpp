/*
 * Builds the module's bare file name from the numeric VCL_VERSION; StartSdlModule prepends the
 * folder.
 */
#include <string>

#include "sdl/SdlModule.h"

namespace vcl::win32::sdl {

String ModuleFileName() { return "libvclsdl" + std::to_string(VCL_VERSION) + ".so"; }

}  // namespace vcl::win32::sdl
