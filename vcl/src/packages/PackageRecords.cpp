// The records of a package's resources: PACKAGEINFO, PACKAGEOPTIONS and the version block.
#include <set>

#include "packages/ByteReader.h"

namespace vcl {

// Accepts 1 to 63 characters, each an ASCII letter, digit or underscore, and no digit first. The
// loader builds a file name from a required package's name, so a slash or dot must not get through
// here.
bool IsValidPackageName(const String& name) {
  if (name.empty() || name.size() > 63) return false;
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (!letter(name[0])) return false;
  for (char c : name)
    if (!letter(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

// Gives the name of the first unit flagged as main, or an empty string when there is none, which
// ParsePackageInfo allows for modules other than packages.
String TPackageDescription::Name() const {
  for (const auto& unit : Contains)
    if (unit.Flags & ufMainUnit) return unit.Name;
  return {};
}

// Reads the fields strictly in stored order: flags, module type, required packages, then units.
// Any breach raises EPackageError through the reader, so a caller never receives a half-filled
// description.
TPackageDescription ParsePackageInfo(const std::vector<Byte>& data) {
  packages::ByteReader in(data.data(), data.size(), "PACKAGEINFO");
  TPackageDescription d;
  d.Flags = in.U32("flags");
  if (d.Flags & ~kKnownPackageFlags) in.Fail("unknown flags " + std::to_string(d.Flags));
  if ((d.Flags & pfDesignOnly) && (d.Flags & pfRunOnly)) in.Fail("both design-only and run-only");
  const auto moduleType = in.U8("module type");
  // Checked before the cast, so ModuleType cannot hold a value above mtProgram.
  if (moduleType > mtProgram) in.Fail("unknown module type " + std::to_string(moduleType));
  d.ModuleType = static_cast<TModuleType>(moduleType);

  std::set<String> names;
  const auto requiredCount = in.U16("requires count");
  for (unsigned i = 0; i < requiredCount; ++i) {
    String name = in.ShortText("required package");
    if (!IsValidPackageName(name)) in.Fail("bad required package name");
    // Lower-cased keys make "Foo" and "foo" duplicates, in line with the loader, which compares
    // names through SameText. The list itself keeps the stored spelling.
    if (!names.insert(LowerCase(name)).second) in.Fail("package " + name + " is required twice");
    d.Requires.push_back(std::move(name));
  }

  // The set is reused for units; without clearing it, a unit named like a required package would
  // be refused as a duplicate.
  names.clear();
  int mainUnits = 0;
  const auto units = in.U16("unit count");
  for (unsigned i = 0; i < units; ++i) {
    TPackageUnit unit;
    unit.Flags = in.U8("unit flags");
    unit.Name = in.ShortText("unit name");
    if (unit.Flags & ~kKnownUnitFlags) in.Fail("unit " + std::to_string(i) + " has unknown flags");
    if (!IsValidPackageName(unit.Name)) in.Fail("bad unit name");
    if (!names.insert(LowerCase(unit.Name)).second) in.Fail("unit " + unit.Name + " is contained twice");
    mainUnits += (unit.Flags & ufMainUnit) ? 1 : 0;
    d.Contains.push_back(std::move(unit));
  }
  in.ExpectEnd();
  // Name() depends on this: with exactly one main unit, a package's name is neither missing nor
  // ambiguous.
  if (d.ModuleType == mtPackage && mainUnits != 1)
    in.Fail("a package has exactly one main unit, this one has " + std::to_string(mainUnits));
  return d;
}

TPackageOptions ParsePackageOptions(const std::vector<Byte>& data) {
  packages::ByteReader in(data.data(), data.size(), "PACKAGEOPTIONS");
  TPackageOptions o;
  const auto switches = in.U16("switch count");
  for (unsigned i = 0; i < switches; ++i) o.Switches.push_back(in.ShortText("switch"));
  const auto aliases = in.U16("alias count");
  for (unsigned i = 0; i < aliases; ++i) {
    // Alias and unit are read in separate statements because C++ leaves the order of evaluating
    // function arguments open, and the alias comes first in the data.
    String alias = in.ShortText("alias");
    String unit = in.ShortText("aliased unit");
    o.UnitAliases.emplace_back(std::move(alias), std::move(unit));
  }
  in.ExpectEnd();
  return o;
}

TVersionInfo ParseVersionInfo(const std::vector<Byte>& data) {
  packages::ByteReader in(data.data(), data.size(), "version block");
  if (in.Text(4, "signature") != "VVER") in.Fail("bad signature");
  TVersionInfo v;
  for (auto& part : v.FileVersion) part = in.U16("file version");
  for (auto& part : v.ProductVersion) part = in.U16("product version");
  v.Language = in.U16("language");
  v.CodePage = in.U16("code page");
  const auto count = in.U16("string count");
  for (unsigned i = 0; i < count; ++i) {
    String key = in.ShortText("string name");
    if (key.empty()) in.Fail("string " + std::to_string(i) + " has no name");
    // Values carry a 16-bit length, so they can reach 65535 bytes where a ShortText stops at 255.
    // An empty value is accepted, an empty name is not.
    String value = in.Text(in.U16("string length"), "string value");
    v.Strings.emplace_back(std::move(key), std::move(value));
  }
  in.ExpectEnd();
  return v;
}

String VersionToString(const Word (&version)[4]) {
  return std::to_string(version[0]) + "." + std::to_string(version[1]) + "." + std::to_string(version[2]) +
         "." + std::to_string(version[3]);
}

}  // namespace vcl
