// Which build of the class library this is. The only file of the library compiled once per
// version: everything else is shared by both builds.
#include "vcl/System.h"

#ifndef VCL_VERSION
#error "VCL_VERSION must be 40 or 30"
#endif
static_assert(VCL_VERSION == 40 || VCL_VERSION == 30, "VCL_VERSION must be 40 or 30");

namespace vcl {

Integer VclVersion() { return VCL_VERSION; }

String VclPackageName() { return VCL_VERSION == 40 ? "vcl40" : "vcl30"; }

}  // namespace vcl
