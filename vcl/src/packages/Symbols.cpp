// Symbol lookup restricted to one library, through the dynamic linker's link maps.
#include "packages/Symbols.h"

#include <dlfcn.h>
#include <link.h>

namespace vcl::packages {

bool InLibrary(void* handle, const void* address) {
  link_map* own = nullptr;
  // Null handles and addresses are answered here, so OwnSymbol can pass on the result of a failed
  // dlsym unchecked.
  if (!handle || !address || dlinfo(handle, RTLD_DI_LINKMAP, &own) != 0 || !own) return false;
  Dl_info info;
  link_map* holder = nullptr;
  // The linker keeps one link map per loaded object, so equal pointers mean the same library.
  // dladdr1 gives 0 for an address in no mapped object.
  return dladdr1(address, &info, reinterpret_cast<void**>(&holder), RTLD_DL_LINKMAP) != 0 && holder == own;
}

void* OwnSymbol(void* handle, const String& name) {
  void* symbol = dlsym(handle, name.c_str());
  return InLibrary(handle, symbol) ? symbol : nullptr;
}

String FileOfAddress(const void* address) {
  Dl_info info;
  if (dladdr(address, &info) == 0 || !info.dli_fname || !*info.dli_fname)
    throw EPackageError("the library holding the class library cannot be found");
  return info.dli_fname;
}

}  // namespace vcl::packages
