// The designer's menu bar on a headless palette window: the items offer what the open form
// allows (Undo and Redo naming their step, Cut, Copy and Delete a component other than the form,
// Paste what the clipboard holds), and an item does what its key does.
#include <gtest/gtest.h>
#include <vcl/Clipbrd.h>
#include <vcl/Forms.h>
#include <vcl/Testing.h>

#include <filesystem>

#include "common/Files.h"
#include "tools/deckdesigner/DesignerFiles.h"
#include "tools/deckdesigner/DesignerMenus.h"

namespace deckdesigner::test {
namespace {

using namespace vcl;
namespace fs = std::filesystem;

const char* const kForm = R"(object Form1: TForm1
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  Caption = 'Form1'
  object Button1: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Caption = 'OK'
    TabOrder = 0
  end
end
)";

class DesignerMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    test_files::WriteFile(path, kForm);
    Clipboard()->SetAsText("");
    packages = std::make_unique<TDesignPackages>(std::vector<String>{}, std::vector<String>{});
    window = std::make_unique<TForm>(nullptr);
    bar = new TPaletteBar(window.get(), *packages);
    bar->SetParent(window.get());
    files = std::make_unique<TDesignerFiles>(*window, *bar, std::vector<String>{});
    menus = std::make_unique<TDesignerMenus>(*window, *files);
    files->OnStateChange = [this] { menus->Update(); };
    ASSERT_TRUE(files->Open(path.string()));
  }
  void TearDown() override {
    menus.reset();
    files.reset();
    window.reset();
  }

  // The Edit item with the shortcut of `key` and `shift`.
  TMenuItem* Edit(Word key, TShiftState shift = TShiftState{ssCtrl}) {
    TMenuItem* edit = menus->Bar()->GetItems()->GetItem(1);
    for (Integer i = 0; i < edit->GetCount(); ++i)
      if (edit->GetItem(i)->GetShortCut() == ShortCut(key, shift)) return edit->GetItem(i);
    ADD_FAILURE() << "no Edit item for " << ShortCutToText(ShortCut(key, shift));
    return edit->GetItem(0);
  }
  TComponent* Button() { return files->Document()->Form()->FindComponent("Button1"); }

  test_files::ScratchFolder folder{"designer_menus"};
  fs::path path = folder.Path() / "Form1.dfm";
  std::unique_ptr<TDesignPackages> packages;
  std::unique_ptr<TForm> window;
  TPaletteBar* bar = nullptr;
  std::unique_ptr<TDesignerFiles> files;
  std::unique_ptr<TDesignerMenus> menus;
};

TEST_F(DesignerMenus, ItemsFollowTheFormAndDoWhatTheirKeysDo) {
  TMenuItem *undo = Edit('Z'), *redo = Edit('Y'), *cut = Edit('X'), *copy = Edit('C'), *paste = Edit('V');
  TMenuItem* del = Edit(VK_DELETE, TShiftState{});
  // Opened: nothing to undo or redo, the form selected, the clipboard empty.
  for (TMenuItem* item : {undo, redo, cut, copy, paste, del})
    EXPECT_FALSE(item->GetEnabled()) << item->GetCaption();
  EXPECT_EQ(undo->GetCaption(), "&Undo");

  // A click on the button selects it (the gestures' path); a click on the form selects the form.
  TCustomForm* form = files->Document()->Form();
  vcl::testing::PostMouseDown(form, mbLeft, 20, 18);
  vcl::testing::PostMouseUp(form, mbLeft, 20, 18);
  Application->ProcessMessages();
  ASSERT_EQ(files->Document()->Selected(), Button());
  EXPECT_TRUE(cut->GetEnabled());
  files->Host()->Select(form);  // the host's own path (the tree, a right-click)
  EXPECT_FALSE(cut->GetEnabled());
  files->Host()->Select(Button());
  EXPECT_TRUE(cut->GetEnabled());
  EXPECT_TRUE(copy->GetEnabled());
  EXPECT_TRUE(del->GetEnabled());
  copy->Click();
  EXPECT_NE(Clipboard()->GetAsText().find("object Button1: TButton"), String::npos);
  EXPECT_TRUE(paste->GetEnabled());

  del->Click();
  EXPECT_EQ(Button(), nullptr);
  EXPECT_TRUE(undo->GetEnabled());
  EXPECT_EQ(undo->GetCaption(), "&Undo " + files->Document()->Commands().UndoDescription());
  EXPECT_NE(undo->GetCaption().find("Button1"), String::npos) << undo->GetCaption();
  undo->Click();
  EXPECT_NE(Button(), nullptr);
  EXPECT_FALSE(undo->GetEnabled());
  EXPECT_TRUE(redo->GetEnabled());
  EXPECT_NE(redo->GetCaption().find("Button1"), String::npos) << redo->GetCaption();
  EXPECT_FALSE(files->Document()->Commands().IsModified());

  // Save is the File item of Ctrl+S, and writes the form.
  TMenuItem* save = menus->Bar()->FindShortCut(ShortCut('S', TShiftState{ssCtrl}));
  ASSERT_NE(save, nullptr);
  redo->Click();
  save->Click();
  EXPECT_EQ(test_files::Slurp(path).find("Button1"), std::string::npos);
  EXPECT_FALSE(files->Document()->Commands().IsModified());
}

}  // namespace
}  // namespace deckdesigner::test
