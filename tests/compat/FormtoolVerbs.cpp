// formtool verbs / verb on a form file: the editor's captions, a verb run in design mode and
// saved in the file's own format, the dialog answered or cancelled, and every refusal leaving
// the files as they were.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/Files.h"
#include "compat/FormtoolRun.h"

namespace vcl::test {
namespace {

using test_files::Slurp;

namespace fs = std::filesystem;

const fs::path kDeckForm = VCL_SOURCE_DIR "/tests/groupdeck/data/deck_three_pages.dfm";

class FormtoolVerbs : public ::testing::Test {
 protected:
  void SetUp() override {
    FDir = fs::temp_directory_path() / ("formtool_verbs_" + std::to_string(getpid()));
    fs::create_directories(FDir);
    FFile = FDir / "form.dfm";
    fs::copy_file(kDeckForm, FFile, fs::copy_options::overwrite_existing);
  }
  void TearDown() override { fs::remove_all(FDir); }
  std::string Q(const fs::path& p) const { return "'" + p.string() + "'"; }

  fs::path FDir, FFile;
};

TEST_F(FormtoolVerbs, ListsTheCaptionsWithTheirIndexes) {
  const ToolRun run = Formtool("verbs " + Q(FFile) + " Deck1");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output,
            "0 Add Group...\n1 Remove Group...\n2 Rename Group...\n3 Go forvard...\n4 Go Backvard...\n"
            "5 Disable Group\n6 Move Forvard...\n7 Move Backvard...\n");
}

TEST_F(FormtoolVerbs, RenameAnsweredGoesToOutAndKeepsTheHandlerName) {
  const fs::path out = FDir / "out.dfm";
  const std::string before = Slurp(FFile);
  // "Заказы": the dialog's answer is UTF-8 on the command line, #codes in the text file.
  const ToolRun run = Formtool("verb " + Q(FFile) + " Deck1 2 --answer 'Заказы' -o " + Q(out));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Slurp(FFile), before);
  const std::string saved = Slurp(out);
  EXPECT_NE(saved.find("Caption = #1047#1072#1082#1072#1079#1099"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("Caption = 'Group1'"), std::string::npos);
  // The tool has none of the form's code; the handler's name survives the round trip.
  EXPECT_NE(saved.find("OnChangeActiveGroup = DeckChange"), std::string::npos) << saved;
}

TEST_F(FormtoolVerbs, CancelledRenameKeepsTheCaptionAndAddGroupSavesOverTheFile) {
  ASSERT_EQ(Formtool("verb " + Q(FFile) + " Deck1 2").status, 0);
  EXPECT_NE(Slurp(FFile).find("Caption = 'Group1'"), std::string::npos);

  ASSERT_EQ(Formtool("verb " + Q(FFile) + " Deck1 0").status, 0);
  EXPECT_NE(Slurp(FFile).find("Caption = 'Group4'"), std::string::npos);
}

// An answer no dialog took is a user's mistake to hear of (standard error); the verb still runs.
TEST_F(FormtoolVerbs, AnAnswerNoDialogTakesIsReported) {
  const struct {
    const char* verb;
    std::string output;
  } cases[] = {
      {"5", "formtool: verb 5 (Disable Group) opened no dialog: --answer 'Orders' was not used\n"},
      {"2", ""},  // Rename Group asks for the caption
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.verb);
    const ToolRun run =
        Formtool("verb " + Q(FFile) + " Deck1 " + c.verb + " --answer Orders -o " + Q(FDir / "out.dfm"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, c.output);
  }
}

TEST_F(FormtoolVerbs, BinaryFilesStayBinary) {
  const fs::path bin = FDir / "form.bin";
  ASSERT_EQ(Formtool("convert --to binary " + Q(FFile) + " " + Q(bin)).status, 0);
  ASSERT_EQ(Formtool("verb " + Q(bin) + " Deck1 5").status, 0);
  const std::string saved = Slurp(bin);
  EXPECT_EQ(saved.compare(0, 4, "TPF0"), 0);
  // Group1 is disabled, and the activation moved on to the enabled Orders page.
  const fs::path text = FDir / "back.dfm";
  ASSERT_EQ(Formtool("convert --to text " + Q(bin) + " " + Q(text)).status, 0);
  const std::string back = Slurp(text);
  EXPECT_NE(back.find("Caption = 'Group1'\n      Enabled = False"), std::string::npos) << back;
  EXPECT_NE(back.find("ActiveGroupIndex = 1\n"), std::string::npos);
  EXPECT_NE(back.find("object DeckForm: TDeckForm\n"), std::string::npos);
}

TEST_F(FormtoolVerbs, RefusalsNameTheProblemAndTouchNoFile) {
  const std::string before = Slurp(FFile);
  const fs::path out = FDir / "never.dfm";
  const struct {
    std::string args;
    int status;
    std::string fragment;
  } cases[] = {
      {"verbs " + Q(FFile) + " Nope", 1, "Component Nope not found"},
      {"verb " + Q(FFile) + " Nope 0 -o " + Q(out), 1, "Component Nope not found"},
      {"verb " + Q(FFile) + " Deck1 8 -o " + Q(out), 1, "out of range"},
      {"verb " + Q(FFile) + " OkButton 0 -o " + Q(out), 1, "out of range"},
      {"verb " + Q(FFile) + " Deck1 x", 2, "verb index 'x' is not a number"},
      {"verb " + Q(FFile) + " Deck1 -1", 2, "unknown option '-1'"},
      {"verb " + Q(FFile) + " Deck1", 2, "verb needs FILE COMPONENT INDEX"},
      {"verb " + Q(FFile) + " Deck1 0 --answer", 2, "--answer needs a value"},
      {"verbs /nonexistent.dfm Deck1", 1, "Cannot open file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun run = Formtool(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.output.find(c.fragment), std::string::npos) << run.output;
  }
  EXPECT_EQ(Slurp(FFile), before);
  EXPECT_FALSE(fs::exists(out));
}

}  // namespace
}  // namespace vcl::test
