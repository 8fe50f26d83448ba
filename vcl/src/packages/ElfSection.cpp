// Reading one section of an ELF file through libelf; the file is only read, never mapped to run.
#include "packages/ElfSection.h"

#include <fcntl.h>
#include <gelf.h>
#include <libelf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

// The section `name` of an opened ELF file of `fileSize` bytes.
std::vector<Byte> SectionOf(Elf* elf, std::uint64_t fileSize, const char* name, const String& what) {
  if (!elf) Fail(what, "not an ELF file: " + ElfError());
  if (elf_kind(elf) != ELF_K_ELF) Fail(what, "not an ELF file");

  // libelf treats a section table it cannot reach as none; a cut or damaged file says so here.
  GElf_Ehdr header;
  if (!gelf_getehdr(elf, &header)) Fail(what, "damaged ELF header: " + ElfError());
  if (header.e_shoff == 0) Fail(what, "has no section table: not a package");
  const std::uint64_t tableSize = std::uint64_t{header.e_shnum} * header.e_shentsize;
  if (header.e_shoff > fileSize || tableSize > fileSize - header.e_shoff)
    Fail(what, "the section table lies past the end of the file (cut short?)");
  std::size_t sections = 0;
  if (elf_getshdrnum(elf, &sections) != 0 || sections == 0)
    Fail(what, "damaged section table: " + ElfError());

  std::size_t namesIndex = 0;
  if (elf_getshdrstrndx(elf, &namesIndex) != 0) Fail(what, "damaged section table: " + ElfError());

  Elf_Scn* found = nullptr;
  GElf_Shdr foundHeader{};
  for (Elf_Scn* scn = elf_nextscn(elf, nullptr); scn; scn = elf_nextscn(elf, scn)) {
    GElf_Shdr section;
    if (!gelf_getshdr(scn, &section)) Fail(what, "damaged section header: " + ElfError());
    const char* sectionName = elf_strptr(elf, namesIndex, section.sh_name);
    if (!sectionName || std::strcmp(sectionName, name) != 0) continue;
    if (found) Fail(what, String("more than one ") + name + " section");
    found = scn;
    foundHeader = section;
  }
  if (!found) Fail(what, String("no ") + name + " section: not a package");
  if (foundHeader.sh_type == SHT_NOBITS) Fail(what, String("the ") + name + " section holds no data");
  if (foundHeader.sh_offset > fileSize || foundHeader.sh_size > fileSize - foundHeader.sh_offset)
    Fail(what, String("the ") + name + " section reaches past the end of the file");
  if (foundHeader.sh_size > kMaxResourceSectionSize)
    Fail(what, String("the ") + name + " section is larger than " +
                   std::to_string(kMaxResourceSectionSize >> 20) + " MiB");

  Elf_Data* data = elf_rawdata(found, nullptr);
  if (!data) Fail(what, String("the ") + name + " section cannot be read: " + ElfError());
  if (data->d_size != foundHeader.sh_size || (data->d_size > 0 && !data->d_buf))
    Fail(what, String("the ") + name + " section is damaged");
  const auto* bytes = static_cast<const Byte*>(data->d_buf);
  return std::vector<Byte>(bytes, bytes + data->d_size);
}

void StartLibelf(const String& what) {
  if (elf_version(EV_CURRENT) == EV_NONE) Fail(what, "libelf cannot be initialised: " + ElfError());
}

}  // namespace

std::vector<Byte> ReadElfSection(const std::vector<Byte>& image, const char* name, const String& what) {
  if (image.size() < SELFMAG || std::memcmp(image.data(), ELFMAG, SELFMAG) != 0)
    Fail(what, "not an ELF file");
  StartLibelf(what);
  // libelf reads from the buffer without writing it; the cast only fits its C signature.
  std::unique_ptr<Elf, ElfCloser> elf(
      elf_memory(const_cast<char*>(reinterpret_cast<const char*>(image.data())), image.size()));
  return SectionOf(elf.get(), image.size(), name, what);
}

std::vector<Byte> ReadElfFileSection(const String& path, const char* name) {
  // Read on demand through the descriptor, not mapped: a file cut short while it is read gives
  // an error, not a fault, and the rest of a large library is never read.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail(path, String("cannot be opened: ") + std::strerror(errno));
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) Fail(path, "not a regular file");
  char magic[SELFMAG] = {};
  if (pread(fd, magic, SELFMAG, 0) != SELFMAG || std::memcmp(magic, ELFMAG, SELFMAG) != 0)
    Fail(path, "not an ELF file");
  StartLibelf(path);
  std::unique_ptr<Elf, ElfCloser> elf(elf_begin(fd, ELF_C_READ, nullptr));
  return SectionOf(elf.get(), static_cast<std::uint64_t>(info.st_size), name, path);
}

}  // namespace vcl::packages
