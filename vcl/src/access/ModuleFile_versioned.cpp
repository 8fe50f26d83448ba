// Each build of the class library maps the module built against it.
#include <string>

#include "access/AccessModule.h"

namespace vcl::access {

String ModuleFileName() { return "libvclatk" + std::to_string(VCL_VERSION) + ".so"; }

}  // namespace vcl::access
