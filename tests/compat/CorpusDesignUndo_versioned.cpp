// Real form files edited and the edits undone: deleting every control of the form at once (with
// what is on them), and a property of each named component set, then undone, saves each file
// byte for byte as it was. A delete's undo gives back the very components, with their references.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/Files.h"
#include "compat/CorpusFiles.h"
#include "groupdeck/deck/GroupDeck.h"
#include "vcl/DesignDocument.h"

namespace vcl::test {
namespace {

namespace fs = std::filesystem;
using test_files::Slurp;

TEST(CorpusDesignUndo, EditsUndoneSaveEachFileAsItWas) {
  RegisterClasses({groupdeck::TGroupDeck::StaticClass()});
  const fs::path dir = fs::temp_directory_path() / ("corpus_design_undo_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const auto files = corpus::Files();
  ASSERT_GE(files.size(), 50u);
  size_t deleted = 0;
  for (const auto& source : files) {
    SCOPED_TRACE(source.filename().string());
    const std::string text = Slurp(source);
    const fs::path path = dir / "form.dfm";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    TDesignDocument document(OpenDesignFormFile(path.string()));
    TCustomForm* form = document.Form();
    std::vector<String> controls;
    for (Integer i = 0; i < form->GetControlCount(); ++i) {
      TControl* control = form->GetControl(i);
      if (!control->GetName().empty() && control->GetOwner() == form) controls.push_back(control->GetName());
    }
    if (!controls.empty()) {
      document.Run(DeleteCommand(form, controls));
      deleted += controls.size();
      EXPECT_EQ(form->GetControlCount(), 0);
      document.Undo();
    }
    for (Integer i = 0; i < form->GetComponentCount(); ++i) {
      const String name = form->GetComponent(i)->GetName();
      if (name.empty() || GetPropInfo(form->GetComponent(i), "Tag") == nullptr) continue;
      document.Run(SetPropertyCommand(form, name, "Tag", "77"));
      document.Undo();
    }
    document.Save();
    EXPECT_EQ(Slurp(path), text);
  }
  EXPECT_GT(deleted, 100u);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vcl::test
