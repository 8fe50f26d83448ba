// Truncated, foreign and hostile package files: each gets a clear EPackageError, never a crash.
#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include "PackageFiles.h"
#include "packages/ElfSection.h"

using namespace vcl;

namespace {

using Bytes = std::vector<Byte>;

using packagetest::FileBytes;

// Reads the built file from disk on each call and returns all its bytes, so a caller may damage
// its own copy freely.
Bytes DeckImage() { return FileBytes(packagetest::BuiltFile("deckpack" + packagetest::Version())); }

// Both writers copy in the machine's own byte order and accept any offset, aligned or not. They do
// not grow the vector: `at` plus the value's size must lie inside it.
void Put32(Bytes& b, std::size_t at, std::uint32_t v) { std::memcpy(&b[at], &v, 4); }
void Put16(Bytes& b, std::size_t at, std::uint16_t v) { std::memcpy(&b[at], &v, 2); }

// The message of the EPackageError that `run` raises ("" when it raises none).
String ErrorOf(const std::function<void()>& run) {
  // Only EPackageError is caught. Any other exception leaves this function and fails the test, so
  // a parser that lets a std::bad_alloc or std::out_of_range through does not pass.
  try {
    run();
  } catch (const EPackageError& e) {
    return e.Message().empty() ? "(empty message)" : e.Message();
  }
  return "";
}

// One way to spoil valid input: `damage` edits a copy in place, and `message` has to occur
// somewhere in the resulting error.
struct Case {
  const char* what;
  std::function<void(Bytes&)> damage;
  const char* message;  // a part of the expected message
};

// Parses the good input first, since otherwise a parser that rejects everything could satisfy the
// cases. The ASSERT leaves only this helper, not the calling test.
void ExpectErrors(const Bytes& good, const std::vector<Case>& cases,
                  const std::function<void(const Bytes&)>& parse) {
  ASSERT_EQ(ErrorOf([&] { parse(good); }), "") << "the undamaged input must parse";
  for (const Case& c : cases) {
    // A fresh copy per case keeps one case's damage out of the next, so each error has a single
    // cause.
    Bytes bad = good;
    c.damage(bad);
    const String message = ErrorOf([&] { parse(bad); });
    EXPECT_FALSE(message.empty()) << c.what << ": accepted";
    EXPECT_NE(message.find(c.message), String::npos) << c.what << ": got \"" << message << "\"";
  }
}

TEST(BadPackageFile, ResourceSection) {
  const Bytes section = packages::ReadElfSection(DeckImage(), kPackageResourceSection, "deck");
  // Offsets used below: format at 4, reserved field at 6 and entry count at 8 in the header; name
  // length at 6, data offset at 12 and data size at 16 within an entry.
  const std::size_t entry0 = kResourceHeaderSize, entry1 = kResourceHeaderSize + kResourceEntrySize;
  // The values near 2^32 also catch sums done in 32 bits: offset 0xFFFFFFF0 plus a size of 0x20
  // would wrap to 0x10 and seem to lie inside. The duplicate case needs at least two entries in
  // the built section.
  const std::vector<Case> cases{
      {"empty", [](Bytes& b) { b.clear(); }, "truncated"},
      {"foreign signature", [](Bytes& b) { b[0] = 'X'; }, "bad signature"},
      {"newer format", [](Bytes& b) { Put16(b, 4, 2); }, "unsupported format 2"},
      {"reserved field set", [](Bytes& b) { Put16(b, 6, 1); }, "reserved field is 1, not 0"},
      {"count beyond the data", [](Bytes& b) { Put32(b, 8, 0xFFFFFFFFu); }, "do not fit"},
      {"entry table cut", [=](Bytes& b) { b.resize(entry1 + 3); }, "do not fit"},
      {"data offset beyond", [=](Bytes& b) { Put32(b, entry0 + 12, 0xFFFFFFF0u); }, "data lies outside"},
      {"data size beyond", [=](Bytes& b) { Put32(b, entry0 + 16, 0xFFFFFFFFu); }, "data lies outside"},
      {"name length beyond", [=](Bytes& b) { Put16(b, entry0 + 6, 0xFFFF); }, "name lies outside"},
      {"empty name", [=](Bytes& b) { Put16(b, entry0 + 6, 0); }, "bad resource name"},
      {"duplicate entry", [=](Bytes& b) { std::memcpy(&b[entry1], &b[entry0], kResourceEntrySize); },
       "duplicate resource"},
      {"data cut short", [](Bytes& b) { b.resize(b.size() - 1); }, "outside the section"},
      {"every entry claims the whole section",
       [=](Bytes& b) {
         // Rewrites the first four entries, so the section must have that many. Offset 0 with the
         // full size is in bounds for each entry alone; only the total, four times the section,
         // gives them away.
         for (std::size_t at = entry0; at < entry0 + 4 * kResourceEntrySize; at += kResourceEntrySize) {
           Put32(b, at + 12, 0);
           Put32(b, at + 16, static_cast<std::uint32_t>(b.size()));
         }
       },
       "claim more data than the section holds"},
  };
  ExpectErrors(section, cases, [](const Bytes& b) { ParseResourceSection(b.data(), b.size()); });
}

TEST(BadPackageFile, PackageInfo) {
  // The data is copied into `good` within this statement, before the temporary package file that
  // owns it is destroyed.
  const Bytes good = ReadPackageFile(packagetest::BuiltFile("deckpack" + packagetest::Version()))
                         .Find(rtRCData, "PACKAGEINFO")
                         ->Data;
  // Layout: flags (4), module type (1), requires count (2) at 5, first name length at 7.
  const std::size_t firstUnit = 7 + 1 + good[7] + 2;
  // The "../x" case overwrites four characters and keeps the length byte, so the required name
  // must have at least four. Clearing the flags at firstUnit removes the main unit only because
  // the main unit comes first.
  const std::vector<Case> cases{
      {"empty", [](Bytes& b) { b.clear(); }, "truncated"},
      {"unknown flag", [](Bytes& b) { b[1] = 0x01; }, "unknown flags"},
      {"design-only and run-only", [](Bytes& b) { b[0] |= pfDesignOnly | pfRunOnly; },
       "both design-only and run-only"},
      {"unknown module type", [](Bytes& b) { b[4] = 9; }, "unknown module type"},
      {"requires beyond the data", [](Bytes& b) { Put16(b, 5, 0xFFFF); }, "PACKAGEINFO: "},
      {"required name that climbs out of the folder", [](Bytes& b) { std::memcpy(&b[8], "../x", 4); },
       "bad required package name"},
      {"units beyond the data", [=](Bytes& b) { Put16(b, firstUnit - 2, 0xFFFF); }, "truncated"},
      {"no main unit", [=](Bytes& b) { b[firstUnit] = 0; }, "exactly one main unit"},
      {"unknown unit flag", [=](Bytes& b) { b[firstUnit] = 0x80; }, "unknown flags"},
      {"trailing bytes", [](Bytes& b) { b.push_back(0); }, "unexpected bytes at the end"},
  };
  ExpectErrors(good, cases, [](const Bytes& b) { ParsePackageInfo(b); });
}

TEST(BadPackageFile, VersionBlockAndOptions) {
  const TPackageFile file = ReadPackageFile(packagetest::BuiltFile("deckpack" + packagetest::Version()));
  // Cutting to 10 bytes ends the block before the 16-bit field at 24 that the strings case
  // overwrites. Dropping just the last byte leaves everything before it intact, so the parser has
  // to check the final value's length too.
  const std::vector<Case> versionCases{
      {"foreign signature", [](Bytes& b) { b[1] = 'X'; }, "bad signature"},
      {"cut in the fixed part", [](Bytes& b) { b.resize(10); }, "truncated"},
      {"strings beyond the data", [](Bytes& b) { Put16(b, 24, 0xFFFF); }, "truncated"},
      {"value longer than the data", [](Bytes& b) { b.resize(b.size() - 1); }, "truncated"},
  };
  ExpectErrors(file.Find(rtVersion, "1")->Data, versionCases, [](const Bytes& b) { ParseVersionInfo(b); });
  // The options start with a 16-bit count of switches. The extra byte at the end shows that the
  // parser must use up its input exactly.
  const std::vector<Case> optionCases{
      {"switches beyond the data", [](Bytes& b) { Put16(b, 0, 0xFFFF); }, "truncated"},
      {"trailing bytes", [](Bytes& b) { b.push_back(1); }, "unexpected bytes"},
  };
  ExpectErrors(file.Find(rtRCData, "PACKAGEOPTIONS")->Data, optionCases,
               [](const Bytes& b) { ParsePackageOptions(b); });
}

TEST(BadPackageFile, PaletteBitmap) {
  const TPackageFile file = ReadPackageFile(packagetest::BuiltFile("deckpack" + packagetest::Version()));
  // BITMAPINFOHEADER: size 0, width 4, height 8, planes 12, bits 14, compression 16, colours used 32.
  const std::vector<Case> cases{
      {"empty", [](Bytes& b) { b.clear(); }, "truncated"},
      {"foreign header", [](Bytes& b) { Put32(b, 0, 12); }, "unsupported header size"},
      {"8 bits per pixel", [](Bytes& b) { Put16(b, 14, 8); }, "unsupported depth"},
      {"no width", [](Bytes& b) { Put32(b, 4, 0); }, "is not 1 to 256"},
      {"huge width", [](Bytes& b) { Put32(b, 4, 0x7FFFFFFF); }, "is not 1 to 256"},
      {"most negative height", [](Bytes& b) { Put32(b, 8, 0x80000000u); }, "bad height"},
      {"compressed", [](Bytes& b) { Put32(b, 16, 2); }, "compressed"},
      {"more colours than 4 bits hold", [](Bytes& b) { Put32(b, 32, 17); }, "do not fit"},
      {"pixels use colours beyond the table", [](Bytes& b) { Put32(b, 32, 2); }, "uses colour"},
      {"rows cut short", [](Bytes& b) { b.resize(b.size() - 5); }, "truncated"},
  };
  ExpectErrors(file.Find(rtBitmap, "TGROUPDECK")->Data, cases, [](const Bytes& b) { ParsePaletteBitmap(b); });
}

using packagetest::SectionHeaderAt;

// Where the name of the section whose header is at `header` is stored.
std::size_t SectionNameAt(const Bytes& image, std::size_t header) {
  // Headers are copied out with memcpy because a byte vector promises no alignment for the ELF
  // structs. Nothing is range-checked, so the image must still be intact when this is called.
  Elf64_Ehdr eh;
  std::memcpy(&eh, image.data(), sizeof eh);
  Elf64_Shdr names, own;
  // e_shstrndx is the index of the section that holds all section names; sh_name is an offset into
  // it. If that section starts at 0x5000 and sh_name is 0x1B, the name is at 0x501B.
  std::memcpy(&names, &image[eh.e_shoff + eh.e_shstrndx * sizeof(Elf64_Shdr)], sizeof names);
  std::memcpy(&own, &image[header], sizeof own);
  return names.sh_offset + own.sh_name;
}

TEST(BadPackageFile, ElfFile) {
  const Bytes image = DeckImage();
  const std::size_t header = SectionHeaderAt(image, kPackageResourceSection);
  // Offset 0 is the ELF header itself, so it can never be a section header. Stopping here keeps
  // the cases below from overwriting the wrong bytes.
  ASSERT_NE(header, 0u);
  Elf64_Shdr sh;
  std::memcpy(&sh, &image[header], sizeof sh);
  // 64 bytes is exactly the ELF header, so its table offset survives and points past the end. 0x28
  // is where that offset (e_shoff) is stored. The rename skips the leading dot, giving ".Xclres".
  // The last case leaves the ELF structure valid, so the error comes from the resource parser and
  // must still carry the file's name.
  const std::vector<Case> cases{
      {"not ELF",
       [](Bytes& b) {
         b.assign({'h', 'e', 'l', 'l', 'o'});
       },
       "not an ELF file"},
      {"only the ELF signature", [](Bytes& b) { b.resize(4); }, "not an ELF file"},
      {"cut after the ELF header", [](Bytes& b) { b.resize(64); }, "section table lies past the end"},
      {"cut in half", [](Bytes& b) { b.resize(b.size() / 2); }, "section table lies past the end"},
      {"section table beyond the file", [](Bytes& b) { std::memset(&b[0x28], 0x7F, 8); }, "deck.so: "},
      {"no section table", [](Bytes& b) { std::memset(&b[0x28], 0, 8); }, "has no section table"},
      {"section size beyond the file",
       [=](Bytes& b) { std::memset(&b[header + offsetof(Elf64_Shdr, sh_size)], 0x7F, 8); },
       "section reaches past the end of the file"},
      {"section without data",
       [=](Bytes& b) { Put32(b, header + offsetof(Elf64_Shdr, sh_type), SHT_NOBITS); }, "holds no data"},
      {"section renamed away", [=](Bytes& b) { b[SectionNameAt(b, header) + 1] = 'X'; },
       "no .vclres section: not a package"},
      {"count in the section beyond its data", [=](Bytes& b) { Put32(b, sh.sh_offset + 8, 1000000); },
       "deck.so: resource section: 1000000 entries do not fit"},
  };
  // "deck.so" is only the label for messages; the bytes come from memory.
  ExpectErrors(image, cases, [](const Bytes& b) { ReadPackageImage(b, "deck.so"); });
}

TEST(BadPackageFile, SparseFileWithAHugeSection) {
  // A file of over 100 MiB, mostly a hole, whose resource section claims 100 MiB of it: it is
  // refused from its header, not read into memory. The section table moves behind the hole.
  Bytes image = DeckImage();
  const std::size_t header = SectionHeaderAt(image, kPackageResourceSection);
  Elf64_Ehdr eh;
  std::memcpy(&eh, image.data(), sizeof eh);
  // The table is copied while e_shoff still has its old value, which the index into the copy below
  // depends on as well.
  Bytes table(image.begin() + eh.e_shoff, image.begin() + eh.e_shoff + eh.e_shnum * sizeof(Elf64_Shdr));
  Elf64_Shdr sh;
  std::memcpy(&sh, &image[header], sizeof sh);
  // 100 MiB is over the 64 MiB limit the message names.
  sh.sh_size = 100u << 20;
  std::memcpy(&table[header - eh.e_shoff], &sh, sizeof sh);
  // The table goes right where the enlarged section ends, so the section lies fully inside the
  // file and only the size limit can refuse it.
  eh.e_shoff = sh.sh_offset + sh.sh_size;
  std::memcpy(image.data(), &eh, sizeof eh);

  const String path = packagetest::ScratchFile("libsparse.so");
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    // Seeking past the end before writing leaves a gap that reads as zeros and, where the file
    // system supports holes, takes no disk space. The closing brace then flushes and closes the
    // file before it is read.
    out.seekp(static_cast<std::streamoff>(eh.e_shoff));
    out.write(reinterpret_cast<const char*>(table.data()), static_cast<std::streamsize>(table.size()));
  }
  EXPECT_EQ(ErrorOf([&] { ReadPackageFile(path); }), path + ": the .vclres section is larger than 64 MiB");
  std::remove(path.c_str());
}

TEST(BadPackageFile, FilesThatAreNoPackage) {
  EXPECT_NE(ErrorOf([] { ReadPackageFile("/nonexistent/libnothing.so"); }).find("cannot be opened"),
            String::npos);
  // An ELF file that is no package: this test binary.
  EXPECT_NE(ErrorOf([] { ReadPackageFile("/proc/self/exe"); }).find("no .vclres section"), String::npos);
  // Linux lets a directory be opened for reading, so this error has to come from a check of the
  // file type, not from a failed open.
  EXPECT_NE(ErrorOf([] { ReadPackageFile("/tmp"); }).find("not a regular file"), String::npos);
  // A package file cut short on disk: the section table it names is not there.
  const String cut = packagetest::ScratchFile("libcut.so");
  Bytes half = DeckImage();
  half.resize(half.size() / 2);
  // The temporary stream is destroyed at the end of this statement, which closes the file before
  // the next line reads it.
  std::ofstream(cut, std::ios::binary).write(reinterpret_cast<const char*>(half.data()), half.size());
  EXPECT_EQ(ErrorOf([&] { ReadPackageFile(cut); }),
            cut + ": the section table lies past the end of the file (cut short?)");
  // A package without a description reports which resource is missing.
  TPackageFile empty;
  // A default package file holds no resources, and Path only supplies the prefix of the message;
  // no x.so has to exist.
  empty.Path = "x.so";
  EXPECT_EQ(ErrorOf([&] { empty.Description(); }), "x.so: no PACKAGEINFO resource");
}

}  // namespace
