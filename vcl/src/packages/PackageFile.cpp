// A package file's resources, read from disk without mapping the library.
#include <fstream>
#include <iterator>

#include "packages/ElfSection.h"

namespace vcl {

namespace {

constexpr const char* kPackageInfo = "PACKAGEINFO";
constexpr const char* kPackageOptions = "PACKAGEOPTIONS";
constexpr const char* kVersionName = "1";  // the first (and only) version block

std::vector<Byte> ReadWholeFile(const String& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw EPackageError(path + ": cannot be opened");
  std::vector<Byte> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) throw EPackageError(path + ": cannot be read");
  return bytes;
}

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

TPackageFile ReadPackageFile(const String& path) { return ReadPackageImage(ReadWholeFile(path), path); }

TPackageFile ReadPackageImage(const std::vector<Byte>& image, const String& path) {
  TPackageFile file;
  file.Path = path;
  const std::vector<Byte> section = packages::ReadElfSection(image, kPackageResourceSection, path);
  try {
    file.Resources = ParseResourceSection(section.data(), section.size());
  } catch (const EPackageError& e) {
    throw EPackageError(path + ": " + e.Message());
  }
  return file;
}

}  // namespace vcl
