// Inherited forms and inline frames read over their ancestors' forms, found through the units
// beside them: the whole form is there to see and edit, and a save writes only what differs
// from the ancestor.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/Files.h"
#include "vcl/DsgnIntf.h"
#include "vcl/StdCtrls.h"

namespace vcl::test {
namespace {

namespace fs = std::filesystem;
using test_files::Slurp;

const fs::path kFixtures = VCL_SOURCE_DIR "/tests/compat/ancestors";

class AncestorForms : public ::testing::Test {
 protected:
  void SetUp() override {
    FDir = fs::temp_directory_path() / ("ancestor_forms_" + std::to_string(getpid()));
    fs::create_directories(FDir / "common");
    for (const char* name : {"FmAddCategoryDlg.dfm", "FmAddCategoryDlg.pas", "FrCategoryDescEdit.dfm"})
      fs::copy_file(kFixtures / name, FDir / name);
    // The ancestor lives in another folder, given as an ancestors' folder.
    for (const char* name : {"FmGenericDlg.dfm", "FmGenericDlg.pas"})
      fs::copy_file(kFixtures / name, FDir / "common" / name);
    FForm = (FDir / "FmAddCategoryDlg.dfm").string();
  }
  void TearDown() override { fs::remove_all(FDir); }

  TDesignFormFile Open() { return OpenDesignFormFile(FForm, {(FDir / "common").string()}); }
  static bool Noted(const TDesignFormFile& file, const std::string& fragment) {
    for (const TFormNote& note : file.Notes) {
      if (note.Message.find(fragment) != std::string::npos) return true;
    }
    return false;
  }

  fs::path FDir;
  String FForm;
};

TEST_F(AncestorForms, TheAncestorsComponentsAreThere) {
  const TDesignFormFile file = Open();
  // From the ancestor's form, and from the frame's form inside the inherited panel.
  for (const char* name : {"bvlBottom", "pnlBody", "btnHelp", "frmDescription"})
    EXPECT_NE(file.Form->FindComponent(name), nullptr) << name;
  TComponent* frame = file.Form->FindComponent("frmDescription");
  ASSERT_NE(frame, nullptr);
  auto* edit = As<TEdit>(frame->FindComponent("edDescription"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->GetParent(), frame);
  EXPECT_EQ(edit->GetWidth(), 300);
  // The ancestor's ancestor is not in any folder: said once, with the file it is named in.
  EXPECT_TRUE(Noted(file, "Form of TBaseDlg, the ancestor of TGenericDlg, not found"));
  EXPECT_FALSE(Noted(file, "Ancestor for 'pnlBody' not found"));
  EXPECT_TRUE(Noted(file, "Ancestor for 'btnOK' not found"));  // TBaseDlg's, kept whole
}

TEST_F(AncestorForms, SaveWritesOnlyWhatDiffersFromTheAncestor) {
  const std::string before = Slurp(FForm);
  TDesignFormFile file = Open();
  SaveDesignFormFile(file);
  EXPECT_EQ(Slurp(FForm), before);

  // A component of the ancestor that the file does not mention, moved; one on the frame,
  // given a text.
  As<TControl>(file.Form->FindComponent("btnHelp"))->SetLeft(700);
  As<TEdit>(file.Form->FindComponent("frmDescription")->FindComponent("edDescription"))->SetText("new");
  SaveDesignFormFile(file);
  const std::string after = Slurp(FForm);
  EXPECT_NE(after.find("  inherited btnHelp: TButton\n    Left = 700\n  end\n"), std::string::npos) << after;
  EXPECT_NE(after.find("      inherited edDescription: TEdit\n        Text = 'new'\n      end\n"),
            std::string::npos)
      << after;
  EXPECT_EQ(after.find("bvlBottom"), std::string::npos) << "the ancestor's unchanged components stay out";
  EXPECT_EQ(after.find("lblDescription"), std::string::npos);
}

TEST_F(AncestorForms, WithoutTheUnitEachInheritedEntryIsKeptWhole) {
  fs::remove(FDir / "FmAddCategoryDlg.pas");
  const std::string before = Slurp(FForm);
  TDesignFormFile file = Open();
  EXPECT_TRUE(Noted(file, "Ancestor of TAddCategoryDlg not found: no unit FmAddCategoryDlg.pas"));
  EXPECT_TRUE(Noted(file, "Ancestor for 'pnlBody' not found: kept whole as read"));
  EXPECT_EQ(file.Form->FindComponent("btnHelp"), nullptr);
  SaveDesignFormFile(file);
  EXPECT_EQ(Slurp(FForm), before);
}

}  // namespace
}  // namespace vcl::test
