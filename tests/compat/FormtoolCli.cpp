// formtool as a user runs it: exit status and message for each way of calling it, and files
// that come out of convert and render. Runs the formtool of the same build (the tests' working
// directory is the build directory).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
  const std::filesystem::path unknown =
      std::filesystem::temp_directory_path() / ("formtool_unknown_" + std::to_string(getpid()) + ".dfm");
  std::ofstream(unknown) << "object Form1: TForm\n  object Thing1: TFrobnicator\n    Left = 1\n  end\nend\n";
  // Sizes a six-line form declares: a render would ask for gigabytes, or terabytes.
  const std::filesystem::path tall =
      std::filesystem::temp_directory_path() / ("formtool_tall_" + std::to_string(getpid()) + ".dfm");
  std::ofstream(tall)
      << "object Form1: TForm\n  Left = 0\n  Top = 0\n  Width = 300\n  Height = 200000\nend\n";
  const std::filesystem::path huge =
      std::filesystem::temp_directory_path() / ("formtool_huge_" + std::to_string(getpid()) + ".dfm");
  std::ofstream(huge) << "object Form1: TForm\n  ClientWidth = 300\n  ClientHeight = 2147483647\nend\n";
  // Not form files: a folder, an empty file, a FIFO (which would block a plain open).
  const std::filesystem::path odd =
      std::filesystem::temp_directory_path() / ("formtool_odd_" + std::to_string(getpid()));
  std::filesystem::create_directories(odd / "folder.dfm");
  std::ofstream(odd / "empty.dfm").flush();
  ASSERT_EQ(mkfifo((odd / "fifo.dfm").c_str(), 0600), 0);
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
       "DeckForm: TDeckForm\n  Deck1: TGroupDeck\n    TDeckPage\n      OkButton: TButton\n"},
      {"check " + bad.string(), 1, "Invalid property value (at line 2, column 10)"},
      {"check " + unknown.string(), 0,
       ": note: Class TFrobnicator not found: kept as a placeholder (at line 2, column 3)\n"
       "Form1: TForm\n  Thing1: TFrobnicator (placeholder)\n"},
      {"check --strict " + unknown.string(), 1,
       ": error: Class TFrobnicator not found: kept as a placeholder (at line 2, column 3)"},
      {"check /nonexistent.dfm", 1, "Cannot open file \"/nonexistent.dfm\": No such file or directory"},
      {"check " + (odd / "folder.dfm").string(), 1, "folder.dfm\": it is a directory"},
      {"render " + (odd / "fifo.dfm").string() + " x.png", 1, "fifo.dfm\": it is not a regular file"},
      {"verbs " + (odd / "empty.dfm").string() + " Deck1", 1, "empty.dfm: The form file is empty"},
      {"convert --to text " + (odd / "folder.dfm").string() + " x", 1, "it is a directory"},
      {"convert --to binary " + bad.string() + " /dev/null/x", 1,
       "Invalid property value (at line 2, column 10)"},
      {"render " + panel.string() + " /dev/null/x.png", 1, "Cannot create the folder of /dev/null/x.png"},
      {"render " + tall.string() + " /dev/null/x.png", 1,
       "Cannot capture 'Form1': 300 x 200000 pixels is more than a window surface holds (8192 x 8192)"},
      {"render " + huge.string() + " /dev/null/x.png", 1, "pixels is more than a window surface holds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun run = Formtool(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.output.find(c.fragment), std::string::npos) << run.output;
  }
  std::filesystem::remove(bad);
  std::filesystem::remove(panel);
  std::filesystem::remove(unknown);
  std::filesystem::remove(tall);
  std::filesystem::remove(huge);
  std::filesystem::remove_all(odd);
}

// A form made only of registered controls, written whole by the writer, is the IDE's file again
// (line endings aside): the published tables, defaults and storage rules match its writer's.
TEST(Formtool, RewriteOfARegisteredFormIsTheFile) {
  const std::string form = kCorpus + "tu204f__delphi__sample_setting_ini_files_UnitMainForm.dfm";
  const auto out =
      std::filesystem::temp_directory_path() / ("formtool_rewrite_" + std::to_string(getpid()) + ".dfm");
  ASSERT_EQ(Formtool("rewrite " + form + " " + out.string()).status, 0);
  std::string expected = Slurp(form);
  expected.erase(std::remove(expected.begin(), expected.end(), '\r'), expected.end());
  EXPECT_EQ(Slurp(out), expected);
  std::filesystem::remove(out);
}

TEST(Formtool, ConvertBothWaysAndRender) {
  const auto dir = std::filesystem::temp_directory_path() / ("formtool_convert_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string bin = (dir / "deck.bin").string(), text = (dir / "deck.dfm").string();
  // ASSERT stops here on failure, because each later step reads the file this one writes.
  ASSERT_EQ(Formtool("convert --to binary " + kDeckForm + " " + bin).status, 0);
  EXPECT_EQ(Slurp(bin).compare(0, 4, "TPF0"), 0);
  ASSERT_EQ(Formtool("convert --to text " + bin + " " + text).status, 0);
  // Equality holds only while the source form is already laid out exactly as the text writer would
  // write it.
  EXPECT_EQ(Slurp(text), Slurp(kDeckForm));
  const std::string png = (dir / "deck.png").string();
  ASSERT_EQ(Formtool("render " + bin + " " + png).status, 0);
  // A PNG file starts with the byte 0x89, so the letters are compared from offset 1.
  EXPECT_EQ(Slurp(png).compare(1, 3, "PNG"), 0);
  std::filesystem::remove_all(dir);
}

// Out of memory is a message and status 1, for every command. The sanitizers' shadow memory
// needs more address space than any such limit leaves, so they skip it.
TEST(Formtool, RunningOutOfMemoryIsAMessage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "an address-space limit leaves AddressSanitizer no room";
#else
  // 400,000 buttons: 44 MB of text that takes about 190 MB to convert (the converters keep no
  // tree of the form); the limit leaves 150 MB.
  const auto big =
      std::filesystem::temp_directory_path() / ("formtool_big_" + std::to_string(getpid()) + ".dfm");
  {
    std::ofstream out(big);
    out << "object Form1: TForm\n";
    for (int i = 0; i < 400000; ++i)
      out << "  object Button" << i << ": TButton\n    Left = " << i << "\n    Caption = 'Button " << i
          << " with a caption long enough'\n  end\n";
    out << "end\n";
  }
  const std::string out = big.string() + ".bin";
  const test_programs::RunResult run = test_programs::Run(
      {"/bin/sh", "-c", "ulimit -v 150000; ./formtool convert --to binary " + big.string() + " " + out},
      300000);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "formtool: convert: out of memory\n");
  EXPECT_FALSE(std::filesystem::exists(out));
  std::filesystem::remove(big);
#endif
}

}  // namespace
}  // namespace vcl::test
