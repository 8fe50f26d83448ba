// Symbol lookup restricted to one library. Which library holds an address is read off the
// loaded segments (dl_iterate_phdr), not with dladdr, which searches the symbol tables for the
// nearest symbol: that cost tens of microseconds per call in a library of thousands of
// symbols, several times in every load and once per registered class in every unload.
#include "packages/Symbols.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace vcl::packages {

namespace {

struct Holder {
  ElfW(Addr) address = 0;
  const char* name = nullptr;  // as the dynamic linker knows the object
  ElfW(Addr) base = 0;
};

// The mapped object one of whose loaded segments holds `holder.address`.
bool FindHolder(Holder& holder) {
  auto visit = [](dl_phdr_info* info, size_t, void* data) {
    auto& h = *static_cast<Holder*>(data);
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
      const ElfW(Phdr)& segment = info->dlpi_phdr[i];
      if (segment.p_type != PT_LOAD) continue;
      const ElfW(Addr) start = info->dlpi_addr + segment.p_vaddr;
      if (h.address >= start && h.address - start < segment.p_memsz) {
        h.name = info->dlpi_name;
        h.base = info->dlpi_addr;
        return 1;
      }
    }
    return 0;
  };
  return dl_iterate_phdr(visit, &holder) != 0;
}

}  // namespace

bool InLibrary(void* handle, const void* address) {
  link_map* own = nullptr;
  if (!handle || !address || dlinfo(handle, RTLD_DI_LINKMAP, &own) != 0 || !own) return false;
  Holder holder;
  holder.address = reinterpret_cast<ElfW(Addr)>(address);
  // Each object is mapped at a load bias of its own; the name tells apart a main program that
  // was not built position-independent (bias 0) from a library.
  return FindHolder(holder) && holder.base == own->l_addr && own->l_name != nullptr &&
         std::strcmp(holder.name, own->l_name) == 0;
}

void* OwnSymbol(void* handle, const String& name) {
  void* symbol = dlsym(handle, name.c_str());
  return InLibrary(handle, symbol) ? symbol : nullptr;
}

String FileOfAddress(const void* address) {
  Holder holder;
  holder.address = reinterpret_cast<ElfW(Addr)>(address);
  if (!FindHolder(holder) || !holder.name || !*holder.name)
    throw EPackageError("the library holding the class library cannot be found");
  return holder.name;
}

}  // namespace vcl::packages
