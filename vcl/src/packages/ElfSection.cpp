// Reading one section of an ELF file through libelf; the file is only read, never mapped to run.
#include "packages/ElfSection.h"

#include <gelf.h>
#include <libelf.h>

#include <cstring>
#include <memory>

namespace vcl::packages {

namespace {

struct ElfCloser {
  void operator()(Elf* elf) const { elf_end(elf); }
};

[[noreturn]] void Fail(const String& what, const String& message) {
  throw EPackageError(what + ": " + message);
}

String ElfError() {
  const char* message = elf_errmsg(-1);
  return message ? message : "unknown libelf error";
}

}  // namespace

std::vector<Byte> ReadElfSection(const std::vector<Byte>& image, const char* name, const String& what) {
  if (image.size() < 4 || std::memcmp(image.data(), ELFMAG, SELFMAG) != 0) Fail(what, "not an ELF file");
  if (elf_version(EV_CURRENT) == EV_NONE) Fail(what, "libelf cannot be initialised: " + ElfError());
  // libelf reads from the buffer without writing it; the cast only fits its C signature.
  std::unique_ptr<Elf, ElfCloser> elf(
      elf_memory(const_cast<char*>(reinterpret_cast<const char*>(image.data())), image.size()));
  if (!elf) Fail(what, "not an ELF file: " + ElfError());
  if (elf_kind(elf.get()) != ELF_K_ELF) Fail(what, "not an ELF file");

  // libelf treats a section table it cannot reach as none; a cut or damaged file says so here.
  GElf_Ehdr header;
  if (!gelf_getehdr(elf.get(), &header)) Fail(what, "damaged ELF header: " + ElfError());
  if (header.e_shoff == 0) Fail(what, "has no section table: not a package");
  const std::uint64_t tableSize = std::uint64_t{header.e_shnum} * header.e_shentsize;
  if (header.e_shoff > image.size() || tableSize > image.size() - header.e_shoff)
    Fail(what, "the section table lies past the end of the file (cut short?)");
  std::size_t sections = 0;
  if (elf_getshdrnum(elf.get(), &sections) != 0 || sections == 0)
    Fail(what, "damaged section table: " + ElfError());

  std::size_t namesIndex = 0;
  if (elf_getshdrstrndx(elf.get(), &namesIndex) != 0) Fail(what, "damaged section table: " + ElfError());

  Elf_Scn* found = nullptr;
  GElf_Shdr foundHeader{};
  for (Elf_Scn* scn = elf_nextscn(elf.get(), nullptr); scn; scn = elf_nextscn(elf.get(), scn)) {
    GElf_Shdr header;
    if (!gelf_getshdr(scn, &header)) Fail(what, "damaged section header: " + ElfError());
    const char* sectionName = elf_strptr(elf.get(), namesIndex, header.sh_name);
    if (!sectionName || std::strcmp(sectionName, name) != 0) continue;
    if (found) Fail(what, String("more than one ") + name + " section");
    found = scn;
    foundHeader = header;
  }
  if (!found) Fail(what, String("no ") + name + " section: not a package");
  if (foundHeader.sh_type == SHT_NOBITS) Fail(what, String("the ") + name + " section holds no data");
  if (foundHeader.sh_offset > image.size() || foundHeader.sh_size > image.size() - foundHeader.sh_offset)
    Fail(what, String("the ") + name + " section reaches past the end of the file");

  Elf_Data* data = elf_rawdata(found, nullptr);
  if (!data) Fail(what, String("the ") + name + " section cannot be read: " + ElfError());
  if (data->d_size != foundHeader.sh_size || (data->d_size > 0 && !data->d_buf))
    Fail(what, String("the ") + name + " section is damaged");
  const auto* bytes = static_cast<const Byte*>(data->d_buf);
  return std::vector<Byte>(bytes, bytes + data->d_size);
}

}  // namespace vcl::packages
