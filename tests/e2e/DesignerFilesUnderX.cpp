// The designer's edits, files and focus with real X input: keys reach the form after the verb
// menu and the rename dialog close, the dialog opens over the form, a deck's page offers the
// deck's verbs, Delete and Ctrl+Z/Ctrl+Y go through the history with the title's mark, closing
// with unsaved changes asks (Cancel keeps them, Save writes them), copy and paste go through the
// display's clipboard, and a form placed far off the screen is shown on it without moving in its
// file.
#include "DesignerFixture.h"
#include "XCloseRequest.h"

namespace e2e {
namespace {

using vcl::TPoint;

class DesignerFiles : public DesignerUnderX {
 protected:
  // Waits until the output holds `text` `count` times.
  static bool WaitForCount(const DesignerProcess& designer, const std::string& text, size_t count) {
    for (int i = 0; i < 250; ++i) {
      const std::string out = designer.Output();
      size_t seen = 0;
      for (size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++seen;
      if (seen >= count) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // The verb menu's item `index` for a menu opened by a right-click at `at`.
  static TPoint MenuItem(TPoint at, int index) { return TPoint{at.X + 40, at.Y + 2 + 2 + index * 20 + 10}; }
};

TEST_F(DesignerFiles, KeysReachTheFormAfterTheMenuAndTheDialogWhichOpensOverTheForm) {
  DesignerProcess designer({Designer(), formPath.string()}, folder.Path().string());
  XWindow form, palette;
  WaitForDesigner(designer, "Deck", form, palette);
  if (HasFatalFailure()) return;

  // A right-click on the deck's page (not a header) offers the deck's verbs.
  const TPoint onPage{80, 120};
  ClickAt(form, onPage, 3);
  ASSERT_TRUE(designer.WaitForOutput("menu Deck1")) << designer.Output();
  ClickAt(form, MenuItem(onPage, 3), 1);  // "Go forvard..."
  ASSERT_TRUE(designer.WaitForOutput("ran \"Go forvard...\" on Deck1")) << designer.Output();
  // No click in between: the form has the keyboard again.
  Xdotool({"key", "ctrl+s"});
  ASSERT_TRUE(WaitForCount(designer, "saved " + formPath.string(), 1))
      << designer.Output() << designer.Errors();

  const TPoint header{120, 16};
  ClickAt(form, header, 3);
  ASSERT_TRUE(WaitForCount(designer, "menu Deck1", 2)) << designer.Output();
  ClickAt(form, MenuItem(header, 2), 1);  // "Rename Group..."
  const XWindow dialog = WaitForWindow("Rename");
  ASSERT_FALSE(dialog.id.empty());
  const TPoint middle{(dialog.bounds.Left + dialog.bounds.Right) / 2,
                      (dialog.bounds.Top + dialog.bounds.Bottom) / 2};
  EXPECT_TRUE(middle.X >= form.bounds.Left && middle.X < form.bounds.Right && middle.Y >= form.bounds.Top &&
              middle.Y < form.bounds.Bottom)
      << "the dialog's middle (" << middle.X << ", " << middle.Y << ") is off the form";
  Xdotool({"type", "--delay", "30", "Files"});
  Xdotool({"key", "Return"});
  ASSERT_TRUE(designer.WaitForOutput("ran \"Rename Group...\" on Deck1")) << designer.Output();
  Xdotool({"key", "ctrl+s"});
  ASSERT_TRUE(WaitForCount(designer, "saved " + formPath.string(), 2))
      << designer.Output() << designer.Errors();
  EXPECT_EQ(designer.Stop(), 0) << designer.Errors();
  EXPECT_EQ(PageCaptions(Slurp(formPath)), (std::vector<std::string>{"Group1", "Files", "Group3"}));
}

TEST_F(DesignerFiles, ADeckLooksAsBeforeOnceTheSelectionLeavesIt) {
  DesignerProcess designer({Designer(), formPath.string()}, folder.Path().string());
  XWindow form, palette;
  WaitForDesigner(designer, "Deck", form, palette);
  if (HasFatalFailure()) return;
  const TRect headers{form.bounds.Left + 8, form.bounds.Top + 8, form.bounds.Left + 158,
                      form.bounds.Top + 60};
  const Image before = Crop(Screen(), headers);
  ClickAt(form, TPoint{120, 16}, 1);
  ASSERT_TRUE(designer.WaitForOutput("selected Deck1")) << designer.Output();
  ClickAt(form, TPoint{300, 350}, 1);
  ASSERT_TRUE(designer.WaitForOutput("selected DeckForm")) << designer.Output();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the repaints done
  const Image after = Crop(Screen(), headers);
  int differing = 0;
  for (int y = 0; y < before.Height; ++y) {
    for (int x = 0; x < before.Width; ++x) differing += before.Pixel(x, y) != after.Pixel(x, y) ? 1 : 0;
  }
  // Captions drawn a second time over themselves would be bolder.
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(designer.Stop(), 0) << designer.Errors();
}

TEST_F(DesignerFiles, ClosingWithUnsavedChangesAsksAndCancelKeepsThem) {
  CloseRequester closer(Display());
  ASSERT_TRUE(closer.Connected());
  DesignerProcess designer({Designer(), formPath.string()}, folder.Path().string());
  XWindow form, palette;
  WaitForDesigner(designer, "Deck", form, palette);
  if (HasFatalFailure()) return;
  const std::string title = "deckdesigner - " + formPath.string();

  ClickAt(form, TPoint{40, 45}, 1);  // the button on the first page
  ASSERT_TRUE(designer.WaitForOutput("selected OkButton")) << designer.Output();
  Xdotool({"key", "Delete"});
  EXPECT_FALSE(WaitForWindow(title + " \\*").id.empty()) << "no mark while modified";
  Xdotool({"key", "ctrl+z"});
  EXPECT_FALSE(WaitForWindow(title).id.empty()) << "the mark stays after undoing back to the file";
  Xdotool({"key", "ctrl+y"});
  EXPECT_FALSE(WaitForWindow(title + " \\*").id.empty());

  // Cancel (Escape): the designer stays open with the change.
  ASSERT_TRUE(closer.RequestClose(form.id));
  XWindow question = WaitForWindow("deckdesigner");
  ASSERT_FALSE(question.id.empty()) << designer.Output();
  Image shown = Screen();
  vcl::testing::SavePng(Crop(shown, question.bounds), BuildFolder() + "/deckdesigner-ask-save.png");
  Xdotool({"key", "Escape"});
  ASSERT_TRUE(designer.WaitForOutput("asked to save form.dfm: cancel")) << designer.Output();
  EXPECT_FALSE(WaitForWindow(title + " \\*").id.empty());
  EXPECT_FALSE(WaitForWindow("Deck").id.empty());

  // Save (Enter, the default): written, and the designer ends.
  ASSERT_TRUE(closer.RequestClose(form.id));
  question = WaitForWindow("deckdesigner");
  ASSERT_FALSE(question.id.empty());
  Xdotool({"key", "Return"});
  ASSERT_TRUE(designer.WaitForOutput("saved " + formPath.string())) << designer.Output() << designer.Errors();
  EXPECT_EQ(designer.Stop(), 0) << designer.Errors();
  const std::string saved = Slurp(formPath);
  EXPECT_EQ(saved.find("OkButton"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Caption = 'Orders'"), std::string::npos) << saved;
}

TEST_F(DesignerFiles, ANewFormAsksFirstAndDiscardDropsTheChanges) {
  DesignerProcess designer({Designer(), formPath.string()}, folder.Path().string());
  XWindow form, palette;
  WaitForDesigner(designer, "Deck", form, palette);
  if (HasFatalFailure()) return;
  ClickAt(form, TPoint{40, 45}, 1);
  ASSERT_TRUE(designer.WaitForOutput("selected OkButton")) << designer.Output();
  Xdotool({"key", "Delete"});
  Xdotool({"key", "ctrl+n"});
  XWindow question = WaitForWindow("deckdesigner");
  ASSERT_FALSE(question.id.empty()) << designer.Output();
  Xdotool({"key", "Escape"});  // Cancel: the form and its change stay
  ASSERT_TRUE(designer.WaitForOutput("asked to save form.dfm: cancel")) << designer.Output();
  EXPECT_FALSE(WaitForWindow("Deck").id.empty());

  Xdotool({"key", "ctrl+n"});
  question = WaitForWindow("deckdesigner");
  ASSERT_FALSE(question.id.empty());
  // Discard, the middle button of the three.
  const TPoint discard{(question.bounds.Right - question.bounds.Left) / 2,
                       question.bounds.Bottom - question.bounds.Top - 24};
  ClickAt(question, discard, 1);
  ASSERT_TRUE(designer.WaitForOutput("asked to save form.dfm: discard")) << designer.Output();
  EXPECT_FALSE(WaitForWindow("Form1").id.empty()) << designer.Output();
  EXPECT_EQ(designer.Stop(), 0) << designer.Errors();
  EXPECT_EQ(Slurp(formPath), kDeckForm);  // nothing was saved
}

TEST_F(DesignerFiles, CopyAndPasteGoThroughTheClipboard) {
  DesignerProcess designer({Designer(), formPath.string()}, folder.Path().string());
  XWindow form, palette;
  WaitForDesigner(designer, "Deck", form, palette);
  if (HasFatalFailure()) return;
  ClickAt(form, TPoint{40, 45}, 1);
  ASSERT_TRUE(designer.WaitForOutput("selected OkButton")) << designer.Output();
  Xdotool({"key", "ctrl+c"});
  Xdotool({"key", "ctrl+v"});  // onto the page the button is on, as Button1
  Xdotool({"key", "ctrl+s"});
  ASSERT_TRUE(designer.WaitForOutput("saved " + formPath.string())) << designer.Output() << designer.Errors();
  EXPECT_EQ(designer.Stop(), 0) << designer.Errors();
  const std::string saved = Slurp(formPath);
  EXPECT_NE(saved.find("      object Button1: TButton\n        Left = 8\n        Top = 8\n"),
            std::string::npos)
      << saved;
  EXPECT_NE(saved.find("object OkButton: TButton"), std::string::npos) << saved;
}

TEST_F(DesignerFiles, AFormFarOffTheScreenIsShownOnItAndStaysWhereItsFileSays) {
  std::string text = kDeckForm;
  text.replace(text.find("  Left = 0\n  Top = 0\n"), 20, "  Left = 3000\n  Top = 2000\n");
  WriteFile(formPath, text);
  DesignerProcess designer({Designer(), formPath.string()}, folder.Path().string());
  ASSERT_TRUE(designer.WaitForOutput("opened")) << designer.Errors();
  // On the platform's screen (1920 x 1080, whatever the display's size).
  XWindow form = WaitForWindow("Deck");
  const XWindow palette = WaitForWindow("deckdesigner - .*");
  ASSERT_FALSE(form.id.empty());
  std::string error;
  for (int i = 0; i < 100 && form.bounds.Right > 1920 && FindWindow("Deck", form, error); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the display moves it a little later
  EXPECT_LE(form.bounds.Right, 1920);
  EXPECT_LE(form.bounds.Bottom, 1080);
  EXPECT_LE(palette.bounds.Bottom, 1080);
  Xdotool({"windowfocus", "--sync", form.id});
  Xdotool({"key", "ctrl+s"});
  ASSERT_TRUE(designer.WaitForOutput("saved " + formPath.string())) << designer.Output() << designer.Errors();
  EXPECT_EQ(designer.Stop(), 0) << designer.Errors();
  EXPECT_EQ(Slurp(formPath), text);
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// `deckdesigner --run` as a user runs it: a script's edits saved, and a failing line named with
// its text and the reason, the exit status 1 and nothing saved after it.
TEST(DesignerCommandLine, RunsAScriptAndNamesTheLineThatFails) {
  Folder folder;
  const fs::path form = folder.Path() / "form.dfm", script = folder.Path() / "edits.txt";
  WriteFile(form, kDeckForm);
  WriteFile(script, "# rename the button and save\nselect OkButton\nset Caption 'Send'\nsave\n");
  RunResult r = e2e::Run({Designer(), "--run", script.string(), form.string()});
  EXPECT_EQ(r.status, 0) << r.err;
  std::string expected = kDeckForm;
  expected.replace(expected.find("Caption = 'OK'"), 14, "Caption = 'Send'");
  EXPECT_EQ(Slurp(form), expected);

  WriteFile(form, kDeckForm);
  WriteFile(script, "select OkButton\nset Caption 'Send'\nset Color clNoSuchColour\nsave\n");
  r = e2e::Run({Designer(), "--run", script.string(), form.string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("edits.txt:3: set Color clNoSuchColour: "), std::string::npos) << r.err;
  EXPECT_EQ(Slurp(form), kDeckForm);  // the save after it never ran

  r = e2e::Run({Designer(), "--help"});
  EXPECT_NE(r.out.find("--run SCRIPT"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace e2e
