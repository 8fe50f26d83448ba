// formtool package / palette on the deck's package: the output is the checked-in expected text and
// the documented picture; bad input is an error with a message, not a crash.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "PackageFiles.h"
#include "common/Files.h"
#include "tools/formtool/PackageCommands.h"

namespace {

using test_files::Slurp;

// What one command run leaves behind: its exit code and the text it wrote to each of its two
// streams.
struct CommandRun {
  int code;
  std::string out, err;
};

// Command is deduced as a function pointer, so both commands go through here. They write to string
// streams, which lets a test compare the output without starting a process.
template <class Command>
CommandRun Call(Command command, const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = command(args, out, err);
  return {code, out.str(), err.str()};
}

const std::string kSource = VCL_SOURCE_DIR;

TEST(FormtoolPackage, DeckPackageMatchesTheExpectedOutput) {
  // The version is part of the name, so each build is compared with its own expected text, for
  // example deckpack40.txt.
  const std::string name = "deckpack" + packagetest::Version();
  const CommandRun r = Call(RunPackageCommand, {packagetest::BuiltFile(name)});
  EXPECT_EQ(r.code, 0) << r.err;
  const std::string expected = Slurp(kSource + "/groupdeck/package/expected/" + name + ".txt");
  // Two empty strings would compare equal below, so an empty expected text stops the test here.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(r.out, expected);
}

TEST(FormtoolPackage, PaletteIsTheDocumentedPicture) {
  const std::string png = packagetest::ScratchFile("palette.png");
  // The scale has to be the one the documented picture was made with, since the files are compared
  // byte for byte.
  const CommandRun r = Call(
      RunPaletteCommand, {packagetest::BuiltFile("deckpack" + packagetest::Version()), png, "--scale", "8"});
  EXPECT_EQ(r.code, 0) << r.err;
  const std::string documented = Slurp(kSource + "/docs/images/deckpack-palette.png");
  ASSERT_FALSE(documented.empty());
  // Compared inside EXPECT_TRUE so that a mismatch does not print the bytes of both pictures.
  EXPECT_TRUE(Slurp(png) == documented)
      << "docs/images/deckpack-palette.png is not what formtool palette writes";
}

// The deck's package file with its description damaged (an unknown flag) and its bitmap intact.
std::string PackageWithBadDescription() {
  std::vector<vcl::Byte> image =
      packagetest::FileBytes(packagetest::BuiltFile("deckpack" + packagetest::Version()));
  Elf64_Shdr sh;
  std::memcpy(&sh, &image[packagetest::SectionHeaderAt(image, vcl::kPackageResourceSection)], sizeof sh);
  const std::size_t section = sh.sh_offset;
  // Reads a 32-bit value at an offset from the section's start; memcpy avoids an unaligned access.
  auto u32 = [&](std::size_t at) {
    std::uint32_t v;
    std::memcpy(&v, &image[section + at], 4);
    return v;
  };
  // Entries: type 0, language 4, name length 6, name offset 8, data offset 12, data size 16.
  for (std::size_t i = 0; i < u32(8); ++i) {
    const std::size_t entry = vcl::kResourceHeaderSize + i * vcl::kResourceEntrySize;
    // Name and data offsets count from the section's start, not from the entry. The 11 characters
    // are the length of PACKAGEINFO.
    const std::string name(reinterpret_cast<const char*>(&image[section + u32(entry + 8)]), 11);
    // Only the second byte of the data changes, so sizes and offsets stay valid and the reader
    // gets as far as the flags.
    if (name == "PACKAGEINFO") image[section + u32(entry + 12) + 1] = 0x01;
  }
  const std::string path = packagetest::ScratchFile("bad-description.so");
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  return path;
}

TEST(FormtoolPackage, BadArgumentsAndFiles) {
  const std::string badDescription = PackageWithBadDescription();
  const std::string deck = packagetest::BuiltFile("deckpack" + packagetest::Version());
  struct Case {
    bool palette;
    std::vector<std::string> args;
    // 2 for a refused command line, 1 for a file or bitmap that cannot be used.
    int code;
    std::string err;  // a part of the expected error output
  } cases[] = {
      {false, {}, 2, "usage: formtool package"},
      {false, {"/etc/hostname"}, 1, "formtool: /etc/hostname: not an ELF file"},
      {false, {"/proc/self/exe"}, 1, "no .vclres section"},
      {true, {deck}, 2, "usage: formtool palette"},
      {true, {deck, "x.png", "--scale", "0"}, 2, "--scale takes"},
      {true, {deck, "x.png", "--name", "NOSUCH"}, 1, "no palette bitmap named NOSUCH"},
      {true,
       {packagetest::BuiltFile("testpkg_ok" + packagetest::Version()), "x.png"},
       1,
       "no palette bitmap"},
      {true, {deck, "/nonexistent/dir/x.png"}, 1, "formtool: "},
      // What package refuses, palette refuses too, with the same message.
      {false, {badDescription}, 1, "PACKAGEINFO: unknown flags"},
      {true, {badDescription, packagetest::ScratchFile("x.png")}, 1, "PACKAGEINFO: unknown flags"},
  };
  for (const Case& c : cases) {
    const CommandRun r = c.palette ? Call(RunPaletteCommand, c.args) : Call(RunPackageCommand, c.args);
    EXPECT_EQ(r.code, c.code) << c.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    // A failed run must leave standard output empty, with the message on the error stream alone.
    EXPECT_EQ(r.out, "") << c.err;
  }
  // Removed after the loop because two cases read it; the EXPECT checks above do not leave the
  // test early.
  std::remove(badDescription.c_str());
}

}  // namespace
