// A package file's resources, read from disk without mapping the library.
#include "packages/ElfSection.h"
#include "packages/LoaderRegistry.h"

namespace vcl {

namespace {

constexpr const char* kPackageInfo = "PACKAGEINFO";
constexpr const char* kPackageOptions = "PACKAGEOPTIONS";
constexpr const char* kVersionName = "1";  // the first (and only) version block

}  // namespace

const TPackageResource* TPackageFile::Find(Cardinal type, const String& name) const {
  for (const auto& r : Resources)
    if (r.Type == type && r.Name == name) return &r;
  return nullptr;
}

// Each record's parser names the record; the file's path is put in front here.
template <class Parse>
static auto ParseResource(const TPackageFile& file, Cardinal type, const char* name, Parse parse) {
  const TPackageResource* r = file.Find(type, name);
  if (!r) throw EPackageError(file.Path + ": no " + name + " resource");
  try {
    return parse(r->Data);
  } catch (const EPackageError& e) {
    throw EPackageError(file.Path + ": " + e.Message());
  }
}

TPackageDescription TPackageFile::Description() const {
  return ParseResource(*this, rtRCData, kPackageInfo, ParsePackageInfo);
}

TPackageOptions TPackageFile::Options() const {
  return ParseResource(*this, rtRCData, kPackageOptions, ParsePackageOptions);
}

TVersionInfo TPackageFile::Version() const {
  return ParseResource(*this, rtVersion, kVersionName, ParseVersionInfo);
}

std::vector<const TPackageResource*> TPackageFile::Bitmaps() const {
  std::vector<const TPackageResource*> out;
  for (const auto& r : Resources)
    if (r.Type == rtBitmap) out.push_back(&r);
  return out;
}

// The resources of a section read from `path`.
static TPackageFile FromSection(const Byte* section, std::size_t size, const String& path) {
  TPackageFile file;
  file.Path = path;
  try {
    file.Resources = ParseResourceSection(section, size);
  } catch (const EPackageError& e) {
    throw EPackageError(path + ": " + e.Message());
  }
  return file;
}

static TPackageFile FromSection(const std::vector<Byte>& section, const String& path) {
  return FromSection(section.data(), section.size(), path);
}

TPackageFile ReadPackageFile(const String& path) {
  return FromSection(packages::ReadElfFileSection(path, kPackageResourceSection), path);
}

TPackageFile ReadPackageImage(const std::vector<Byte>& image, const String& path) {
  return FromSection(packages::ReadElfSection(image, kPackageResourceSection, path), path);
}

// Written into the class library by the resource compiler (tools/vclrc) beside its section.
// Weak: a program built from the library's objects without its resources (the fuzz targets)
// reads them from its file as any package's.
extern "C" __attribute__((weak)) const unsigned char* vcl_own_package_resources(unsigned long* size);

TPackageFile packages::OwnPackageFile(const String& path) {
  if (vcl_own_package_resources == nullptr) return ReadPackageFile(path);
  unsigned long size = 0;
  const unsigned char* section = vcl_own_package_resources(&size);
  return FromSection(section, size, path);
}

}  // namespace vcl
