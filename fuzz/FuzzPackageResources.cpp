// libFuzzer target for the package resource reader: the input is either a whole package file
// (ELF) or a resource section; every resource found is parsed by the record reader of its kind.
// The only failure allowed is EPackageError.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "vcl/Packages.h"

namespace {

void ParseAll(const vcl::TPackageFile& file) {
  auto attempt = [](auto parse) {
    try {
      parse();
    } catch (const vcl::EPackageError&) {
    }
  };
  attempt([&] { file.Description(); });
  attempt([&] { file.Options(); });
  attempt([&] { file.Version(); });
  for (const vcl::TPackageResource& r : file.Resources) {
    attempt([&] { vcl::ParsePackageInfo(r.Data); });
    attempt([&] { vcl::ParsePackageOptions(r.Data); });
    attempt([&] { vcl::ParseVersionInfo(r.Data); });
    attempt([&] {
      const vcl::TPaletteBitmap b = vcl::ParsePaletteBitmap(r.Data);
      (void)b.TransparentColor();
    });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vcl::TPackageFile file;
  file.Path = "input";
  try {
    if (size >= 4 && std::memcmp(data,
                                 "\x7f"
                                 "ELF",
                                 4) == 0)
      file = vcl::ReadPackageImage(std::vector<vcl::Byte>(data, data + size), "input");
    else
      file.Resources = vcl::ParseResourceSection(data, size);
  } catch (const vcl::EPackageError&) {
    return 0;
  }
  ParseAll(file);
  return 0;
}
