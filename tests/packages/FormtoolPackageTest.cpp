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

// The commands run inside the test process with string streams for output and errors, so a test
// can check the exit code and both texts separately. Good runs are compared in full with files
// from the source tree. Bad runs go through a table in which wrong usage gives exit code 2 and an
// unusable file or name gives 1.
struct CommandRun {
  int code;
  std::string out, err;
};

template <class Command>
CommandRun Call(Command command, const std::vector<std::string>& args) {
  std::ostringstream out, err;
  // The command must finish before the streams are read, so its result is kept here instead of
  // being called inside the return.
  const int code = command(args, out, err);
  return {code, out.str(), err.str()};
}

const std::string kSource = VCL_SOURCE_DIR;

TEST(FormtoolPackage, DeckPackageMatchesTheExpectedOutput) {
  const std::string name = "deckpack" + packagetest::Version();
  const CommandRun r = Call(RunPackageCommand, {packagetest::BuiltFile(name)});
  EXPECT_EQ(r.code, 0) << r.err;
  const std::string expected = Slurp(kSource + "/groupdeck/package/expected/" + name + ".txt");
  // An empty expected text would match a command that prints nothing.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(r.out, expected);
}

TEST(FormtoolPackage, PaletteIsTheDocumentedPicture) {
  const std::string png = packagetest::ScratchFile("palette.png");
  const CommandRun r = Call(
      RunPaletteCommand, {packagetest::BuiltFile("deckpack" + packagetest::Version()), png, "--scale", "8"});
  EXPECT_EQ(r.code, 0) << r.err;
  const std::string documented = Slurp(kSource + "/docs/images/deckpack-palette.png");
  ASSERT_FALSE(documented.empty());
  // Compared with == inside EXPECT_TRUE so that a mismatch prints the hint and not two binary
  // images.
  EXPECT_TRUE(Slurp(png) == documented)
      << "docs/images/deckpack-palette.png is not what formtool palette writes";
}

TEST(FormtoolPackage, BadArgumentsAndFiles) {
  const std::string deck = packagetest::BuiltFile("deckpack" + packagetest::Version());
  struct Case {
    // Chooses which of the two commands gets the arguments.
    bool palette;
    std::vector<std::string> args;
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
  };
  for (const Case& c : cases) {
    const CommandRun r = c.palette ? Call(RunPaletteCommand, c.args) : Call(RunPackageCommand, c.args);
    EXPECT_EQ(r.code, c.code) << c.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    // A refused call must leave the output stream empty, so that the message appears only among
    // the errors.
    EXPECT_EQ(r.out, "") << c.err;
  }
}

}  // namespace
