// Packages: shared libraries that carry their description, version block and palette bitmaps in a
// resource section of their own, and the loader that maps them.
//
// A package's file is read without running any of its code (ReadPackageFile), so a loader or a tool
// can check what a package needs before it maps it. LoadPackage refuses a package whose required
// packages are missing before the package's code runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "vcl/SysUtils.h"

namespace vcl {

// Every fault of a package file or of loading one: the message names the file or package.
class EPackageError : public Exception {
 public:
  using Exception::Exception;
};

// ------------------------------------------------------------------ the resource section
// The ELF section that holds a package's resources.
inline constexpr const char* kPackageResourceSection = ".vclres";

// Section layout (little-endian): "VRES", u16 format (1), u16 0, u32 count, then `count` entries
// of 20 bytes: u32 type, u16 language, u16 name length, u32 name offset, u32 data offset,
// u32 data size. Offsets count from the start of the section.
inline constexpr std::uint16_t kResourceFormat = 1;
inline constexpr std::size_t kResourceHeaderSize = 12;
inline constexpr std::size_t kResourceEntrySize = 20;
inline constexpr std::size_t kMaxResourceNameLength = 64;
// Far above any package's resources; a larger section (a sparse hostile file) is refused before
// it is read into memory.
inline constexpr std::uint64_t kMaxResourceSectionSize = 64u << 20;

enum TResourceType : Cardinal { rtBitmap = 2, rtRCData = 10, rtVersion = 16 };

inline constexpr Word kLangNeutral = 0x0000;
inline constexpr Word kLangRussian = 0x0419;

struct TPackageResource {
  Cardinal Type = 0;
  String Name;  // upper-case letters, digits and '_'
  Word Language = kLangNeutral;
  std::vector<Byte> Data;
};

// Splits a resource section. Raises EPackageError for a section that is not one, truncated
// data, entries that reach past the end, bad names and duplicate entries.
std::vector<TPackageResource> ParseResourceSection(const Byte* data, std::size_t size);

// ------------------------------------------------------------------ PACKAGEINFO
// Layout: u32 flags, u8 module type, u16 requires count, each name as u8 length + bytes,
// u16 unit count, each unit as u8 flags, u8 length + bytes. Nothing may follow.
enum TPackageFlag : Cardinal {
  pfNeverBuild = 0x01,  // never rebuilt implicitly
  pfDesignOnly = 0x02,
  pfRunOnly = 0x04,
};
inline constexpr Cardinal kKnownPackageFlags = pfNeverBuild | pfDesignOnly | pfRunOnly;

enum TModuleType : Byte { mtPackage = 0, mtLibrary = 1, mtProgram = 2 };

enum TUnitFlag : Byte {
  ufMainUnit = 0x01,     // the package's own main unit, named like the package
  ufPackageUnit = 0x02,  // the unit that makes the file a package
  ufWeakUnit = 0x04,     // every package carries its own copy (SysInit): never a duplicate
};
inline constexpr Byte kKnownUnitFlags = ufMainUnit | ufPackageUnit | ufWeakUnit;

struct TPackageUnit {
  String Name;
  Byte Flags = 0;
};

struct TPackageDescription {
  Cardinal Flags = 0;
  TModuleType ModuleType = mtPackage;
  std::vector<String> Requires;
  std::vector<TPackageUnit> Contains;
  // The name of the unit flagged main: the package's name.
  String Name() const;
};

// Package and unit names are identifiers (a letter or '_', then letters, digits, '_'; at most 63
// characters): they become file names and symbol names, so nothing else is accepted.
bool IsValidPackageName(const String& name);

TPackageDescription ParsePackageInfo(const std::vector<Byte>& data);

// ------------------------------------------------------------------ PACKAGEOPTIONS
// Layout: u16 switch count, each as u8 length + text; u16 alias count, each as two such texts
// (alias, unit). Nothing may follow.
struct TPackageOptions {
  std::vector<String> Switches;
  std::vector<std::pair<String, String>> UnitAliases;
};

TPackageOptions ParsePackageOptions(const std::vector<Byte>& data);

// ------------------------------------------------------------------ the version block
// Layout: "VVER", u16 x4 file version, u16 x4 product version, u16 language, u16 code page,
// u16 string count, each string as u8 key length + key, u16 value length + value (bytes in the
// code page). Nothing may follow.
struct TVersionInfo {
  Word FileVersion[4] = {0, 0, 0, 0};
  Word ProductVersion[4] = {0, 0, 0, 0};
  Word Language = 0;
  Word CodePage = 0;
  std::vector<std::pair<String, String>> Strings;  // in stored order, values as stored
};

TVersionInfo ParseVersionInfo(const std::vector<Byte>& data);
String VersionToString(const Word (&version)[4]);  // "2.0.0.53"

// ------------------------------------------------------------------ palette bitmaps
// A bitmap resource: a device-independent bitmap without the file header (BITMAPINFOHEADER,
// colour table, rows). Palette bitmaps are 4 bits per pixel, uncompressed, at most 256 x 256.
struct TPaletteBitmap {
  Integer Width = 0;
  Integer Height = 0;
  Integer BitsPerPixel = 0;
  std::vector<Integer> Colors;  // the colour table as TColor values 0x00BBGGRR
  std::vector<Byte> Indices;    // colour index of each pixel, top row first

  Byte IndexAt(Integer x, Integer y) const { return Indices[static_cast<std::size_t>(y * Width + x)]; }
  Integer PixelAt(Integer x, Integer y) const { return Colors[IndexAt(x, y)]; }
  // The colour a palette treats as transparent: the lower-left pixel's.
  Integer TransparentColor() const { return PixelAt(0, Height - 1); }
};

TPaletteBitmap ParsePaletteBitmap(const std::vector<Byte>& data);

// ------------------------------------------------------------------ a package file
struct TPackageFile {
  String Path;
  std::vector<TPackageResource> Resources;

  const TPackageResource* Find(Cardinal type, const String& name) const;  // nullptr when absent
  // The parsed resources; raise EPackageError naming the file when absent or malformed.
  TPackageDescription Description() const;
  TPackageOptions Options() const;
  TVersionInfo Version() const;
  std::vector<const TPackageResource*> Bitmaps() const;  // in stored order
};

// Reads a package's resource section from its ELF file with libelf; maps and runs nothing.
TPackageFile ReadPackageFile(const String& path);
// The same for the bytes of a whole file; `path` only names it in messages.
TPackageFile ReadPackageImage(const std::vector<Byte>& image, const String& path);

// ------------------------------------------------------------------ entry points
// Every package exports, as extern "C":
//   const TPackageInfoTable* GetPackageInfoTable();  the unit table
//   void Initialize();                               InitializeUnits(*GetPackageInfoTable())
//   void Finalize();                                 FinalizeUnits(*GetPackageInfoTable())
// and, for each contained unit with design-time registration, void <UnitName>_Register().
struct TUnitEntry {
  const char* Name;
  void (*Init)();
  void (*Fini)();
};

// One entry for each unit the package uses, the units of its required packages included, in
// initialization order.
struct TPackageInfoTable {
  Integer UnitCount;
  const TUnitEntry* Units;
};

using TPackageInfoTableProc = const TPackageInfoTable* (*)();
using TPackageProc = void (*)();

// Runs the initializations in table order. A unit shared with a package already initialized
// (the same entry functions) runs once: it is counted, not run again. When one fails, the ones
// this call ran are finalized in reverse order and the failure passes on.
void InitializeUnits(const TPackageInfoTable& table);
// Runs the finalizations in reverse table order, each when its last user goes.
void FinalizeUnits(const TPackageInfoTable& table);

// The class library's own unit table (it is the package named by VclPackageName()).
const TPackageInfoTable& PlatformUnitTable();

// ------------------------------------------------------------------ the loader
// A loaded package. Valid until its last UnloadPackage.
class TLoadedPackage;
using HPACKAGE = TLoadedPackage*;

// Reads the description, checks that every required package is loaded or found beside the file
// (lib<name>.so) and that no unit is already loaded from another package, and only then maps the
// library (and the found requirements first) and runs Initialize. A package already loaded
// (the same file) is not mapped again: its use count grows. Raises EPackageError naming what is
// missing or wrong; nothing stays mapped after a refusal.
HPACKAGE LoadPackage(const String& path);
// Runs Finalize and unmaps the package when its last use goes; releases the required packages it
// loaded. Raises EPackageError for an unknown handle or a package that a loaded one requires.
void UnloadPackage(HPACKAGE package);

String PackageName(HPACKAGE package);
String PackagePath(HPACKAGE package);
const TPackageDescription& PackageDescription(HPACKAGE package);
Integer PackageUseCount(HPACKAGE package);
// The loaded package of that name (the class library's own package included), or nullptr.
HPACKAGE FindLoadedPackage(const String& name);
std::vector<String> LoadedPackageNames();  // in load order

// Registries that keep classes or code of a package (the palette, component editors, the class
// registry) drop them here: a handler runs for each package just before its Finalize, while its
// code is still mapped. Returns an id for RemovePackageUnloadHandler.
using TPackageUnloadHandler = std::function<void(HPACKAGE)>;
Integer AddPackageUnloadHandler(TPackageUnloadHandler handler);
void RemovePackageUnloadHandler(Integer id);
// Whether `address` (a class record, a function) lies in the package's own library.
bool PackageContainsAddress(HPACKAGE package, const void* address);

// The design host's part: calls each contained unit's exported <UnitName>_Register, in the
// order of the description, the first time it is asked for this package. Returns the names of
// the units whose Register ran (empty on later calls).
std::vector<String> RegisterPackageUnits(HPACKAGE package);

}  // namespace vcl
