// Splitting a package's resource section into its resources.
#include <set>
#include <tuple>

#include "packages/ByteReader.h"

namespace vcl {

namespace {

bool IsResourceName(const String& name) {
  if (name.empty() || name.size() > kMaxResourceNameLength) return false;
  for (char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// A range [offset, offset + size) inside a section of `total` bytes, without overflow.
bool InSection(std::uint64_t offset, std::uint64_t size, std::size_t total) {
  return offset <= total && size <= total - offset;
}

}  // namespace

std::vector<TPackageResource> ParseResourceSection(const Byte* data, std::size_t size) {
  packages::ByteReader in(data, size, "resource section");
  if (in.Text(4, "signature") != "VRES") in.Fail("not a resource section (bad signature)");
  const auto format = in.U16("format");
  if (format != kResourceFormat) in.Fail("unsupported format " + std::to_string(format));
  // Zero in every file we write: anything else is a layout this reader does not know.
  const auto reserved = in.U16("reserved");
  if (reserved != 0) in.Fail("reserved field is " + std::to_string(reserved) + ", not 0");
  const std::uint64_t count = in.U32("count");
  if (count > (size - kResourceHeaderSize) / kResourceEntrySize)
    in.Fail(std::to_string(count) + " entries do not fit in " + std::to_string(size) + " bytes");

  std::vector<TPackageResource> out;
  out.reserve(static_cast<std::size_t>(count));
  std::set<std::tuple<Cardinal, String, Word>> seen;
  // Entries may share bytes, but together they may not claim more than the section holds: a
  // hostile table of entries that all point at the whole section would copy it once per entry.
  std::uint64_t claimed = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    TPackageResource r;
    r.Type = in.U32("type");
    r.Language = in.U16("language");
    const std::uint64_t nameLength = in.U16("name length");
    const std::uint64_t nameOffset = in.U32("name offset");
    const std::uint64_t dataOffset = in.U32("data offset");
    const std::uint64_t dataSize = in.U32("data size");
    const String entry = "entry " + std::to_string(i);
    if (!InSection(nameOffset, nameLength, size)) in.Fail(entry + ": name lies outside the section");
    if (!InSection(dataOffset, dataSize, size)) in.Fail(entry + ": data lies outside the section");
    claimed += dataSize;
    if (claimed > size) in.Fail(entry + ": the entries claim more data than the section holds");
    r.Name.assign(reinterpret_cast<const char*>(data + nameOffset), static_cast<std::size_t>(nameLength));
    if (!IsResourceName(r.Name)) in.Fail(entry + ": bad resource name");
    if (!seen.emplace(r.Type, r.Name, r.Language).second) in.Fail(entry + ": duplicate resource " + r.Name);
    r.Data.assign(data + dataOffset, data + dataOffset + dataSize);
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace vcl
