// formtool as a user runs it: exit status and message for each way of calling it, and files
// that come out of convert and render. Runs the formtool of the same build (the tests' working
// directory is the build directory).
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/Files.h"
#include "compat/FormtoolRun.h"
#include "vcl/Classes.h"

namespace vcl::test {
namespace {

using test_files::Slurp;

const std::string kCorpus = VCL_SOURCE_DIR "/tests/compat/corpus/";
const std::string kDeckForm = VCL_SOURCE_DIR "/tests/groupdeck/data/deck_three_pages.dfm";

TEST(Formtool, StatusAndMessageForEachCall) {
  const std::filesystem::path bad =
      std::filesystem::temp_directory_path() / ("formtool_bad_" + std::to_string(getpid()) + ".dfm");
  std::ofstream(bad) << "object Form1: TForm\n  Left = = 1\nend\n";
  const std::filesystem::path panel =
      std::filesystem::temp_directory_path() / ("formtool_panel_" + std::to_string(getpid()) + ".dfm");
  std::ofstream(panel) << "object Panel1: TPanel\nend\n";
  const struct {
    std::string args;
    int status;
    std::string fragment;
  } cases[] = {
      {"--help", 0, "usage: formtool <command>"},
      {"", 2, "usage: formtool <command>"},
      {"frob", 2, "formtool: unknown command 'frob'"},
      {"--frob", 2, "formtool: unknown option '--frob'"},
      {"convert --to xml a b", 2, "formtool: unknown format 'xml'"},
      {"convert a b", 2, "convert needs --to binary|text IN OUT"},
      {"check", 2, "check needs FILE"},
      {"check " + kDeckForm, 0,
       "DeckForm: TForm\n  Deck1: TGroupDeck\n    TDeckPage\n      OkButton: TButton\n"},
      {"check " + bad.string(), 1, "Invalid property value (at line 2, column 10)"},
      {"check " + kCorpus + "kopfee__delphiproject__CommonUnit_FormWait.dfm", 1,
       "Property BorderWidth does not exist in TForm (at line 5, column 3)"},
      {"check /nonexistent.dfm", 1, "Cannot open file \"/nonexistent.dfm\""},
      {"convert --to binary " + bad.string() + " /dev/null/x", 1,
       "Invalid property value (at line 2, column 10)"},
      {"render " + panel.string() + " /dev/null/x.png", 1, "the root is a TPanel, not a form"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun run = Formtool(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.output.find(c.fragment), std::string::npos) << run.output;
  }
  std::filesystem::remove(bad);
  std::filesystem::remove(panel);
}

TEST(Formtool, ConvertBothWaysAndRender) {
  const auto dir = std::filesystem::temp_directory_path() / ("formtool_convert_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string bin = (dir / "deck.bin").string(), text = (dir / "deck.dfm").string();
  ASSERT_EQ(Formtool("convert --to binary " + kDeckForm + " " + bin).status, 0);
  EXPECT_EQ(Slurp(bin).compare(0, 4, "TPF0"), 0);
  ASSERT_EQ(Formtool("convert --to text " + bin + " " + text).status, 0);
  EXPECT_EQ(Slurp(text), Slurp(kDeckForm));
  const std::string png = (dir / "deck.png").string();
  ASSERT_EQ(Formtool("render " + bin + " " + png).status, 0);
  EXPECT_EQ(Slurp(png).compare(1, 3, "PNG"), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vcl::test
