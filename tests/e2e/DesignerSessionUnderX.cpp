// A whole designer session on a real form file with real X input: a control moved with the
// mouse and with an arrow key, a caption and a colour edited in the inspector, a deck placed from
// the palette with three groups added by its verb, two undone and one redone, a button copied to
// the deck's page, saved and quit. The saved file differs from the opened one by exactly those
// edits. The palette's menu bar undoes a step, saves and quits.
#include <vcl/Forms.h>
#include <vcl/PropertyList.h>
#include <vcl/StdCtrls.h>

#include "DesignerFixture.h"
#include "groupdeck/deck/GroupDeck.h"

namespace e2e {
namespace {

using vcl::TPoint;

// Two buttons on a form of 467 x 449 at the screen's top left corner, made with another tool.
const char* const kCorpusForm =
    VCL_SOURCE_DIR "/tests/compat/corpus/tu204f__delphi__sample_setting_ini_files_UnitMainForm.dfm";

class DesignerSession : public DesignerUnderX {
 protected:
  // The inspector's list row of the property `name` of `sample`'s class, found among its
  // published rows so that a property published later does not move the keys. Walking down the
  // list opens each object it passes (Margins, Font), so their sub-rows count too.
  static int RowIndex(vcl::TComponent* sample, const char* name) {
    std::unique_ptr<vcl::TComponent> owned(sample);
    int index = 0;
    auto walk = [&](auto& self, const std::vector<vcl::TPropertyRow>& rows) -> bool {
      for (const vcl::TPropertyRow& row : rows) {
        if (row.Path == name) return true;
        ++index;
        if (self(self, row.Sub)) return true;
      }
      return false;
    };
    if (walk(walk, vcl::ListProperties(sample, nullptr))) return index;
    ADD_FAILURE() << name << " is not published";
    return 0;
  }
  // Chooses the row `index`: a click in the list, Home, then Down keys.
  void ChooseRow(const XWindow& inspector, int index) {
    ClickAt(inspector, TPoint{60, 22}, 1);
    Xdotool({"windowfocus", "--sync", inspector.id});
    Xdotool({"key", "Home"});
    if (index > 0) Xdotool({"key", "--repeat", std::to_string(index), "--delay", "5", "Down"});
  }
  // The field of the editor under the list (a panel of 150 pixels at the inspector's bottom).
  static TPoint EditorField(const XWindow& inspector) {
    return TPoint{60, inspector.bounds.Bottom - inspector.bounds.Top - 150 + 32};
  }
  // The palette window's bar: File, then Edit; a drop-down's items below the bar, 17 pixels
  // each, a separator 9.
  static constexpr TPoint kFileOnBar{15, 9}, kEditOnBar{45, 9};
  static TPoint DropDownItem(TPoint barItem, int index, int separatorsAbove) {
    return TPoint{barItem.X + 30, kMenuBarHeight + 2 + index * 17 + separatorsAbove * 9 + 8};
  }
  // The verb menu's item `index` for a menu opened by a right-click at `at`.
  static TPoint MenuItem(TPoint at, int index) { return TPoint{at.X + 40, at.Y + 2 + 2 + index * 20 + 10}; }
  static size_t Count(const std::string& text, const std::string& part) {
    size_t seen = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++seen;
    return seen;
  }
  bool WaitForCount(const DesignerProcess& designer, const std::string& text, size_t count) {
    for (int i = 0; i < 250; ++i) {
      if (Count(designer.Output(), text) >= count) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // Replaces the text of the inspector's field (shorter than 24 characters) with `text` and
  // applies it with Return.
  void TypeIntoField(const XWindow& inspector, const std::string& text) {
    ClickAt(inspector, EditorField(inspector), 1);
    Xdotool({"windowfocus", "--sync", inspector.id});
    Xdotool({"key", "End"});
    Xdotool({"key", "--repeat", "24", "--delay", "5", "BackSpace"});
    Xdotool({"type", "--delay", "20", text});
    Xdotool({"key", "Return"});
  }
};

TEST_F(DesignerSession, EditsOfAWholeSessionAreWhatTheSavedFileChanges) {
  const std::string opened = Slurp(kCorpusForm);
  ASSERT_FALSE(opened.empty());
  WriteFile(formPath, opened);
  DesignerProcess designer({Designer(), formPath.string()}, folder.Path().string());
  XWindow form, palette;
  WaitForDesigner(designer, "MainForm", form, palette);
  if (HasFatalFailure()) return;
  const XWindow inspector = WaitForWindow("Object Inspector");
  ASSERT_FALSE(inspector.id.empty());

  // Button1 at (8, 8), dragged by (40, 42): (48, 50), on the grid (48, 48); Right: (49, 48).
  Xdotool({"mousemove", "--window", form.id, "20", "18", "mousedown", "1"});
  Xdotool({"mousemove", "--window", form.id, "40", "40"});
  Xdotool({"mousemove", "--window", form.id, "60", "60"});
  Xdotool({"mouseup", "1"});
  ASSERT_TRUE(designer.WaitForOutput("selected Button1")) << designer.Output();
  Xdotool({"key", "Right"});

  // Its caption, typed in the inspector.
  ChooseRow(inspector, RowIndex(new vcl::TButton(nullptr), "Caption"));
  TypeIntoField(inspector, "Go");

  // The form's colour: a colour's list also takes a typed name.
  ClickAt(form, TPoint{400, 30}, 1);
  ASSERT_TRUE(designer.WaitForOutput("selected MainForm")) << designer.Output();
  ChooseRow(inspector, RowIndex(new vcl::TForm(nullptr), "Color"));
  TypeIntoField(inspector, "clInfoBk");

  // The palette's Standard page: a picture on each button.
  ClickAt(palette, OnPalette(85, 10), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // painted
  const XWindow placed = WaitForWindow("deckdesigner - .*");    // where it stands now
  vcl::testing::SavePng(Crop(Screen(), placed.bounds), BuildFolder() + "/deckdesigner-palette.png");
  // A deck from the palette (its first page, its first button), three groups with its verb Add Group.
  ClickAt(palette, OnPalette(20, 10), 1);
  ClickAt(palette, OnPalette(18, 38), 1);
  ClickAt(form, TPoint{200, 80}, 1);
  ASSERT_TRUE(designer.WaitForOutput("placed GroupDeck1 on MainForm"))
      << designer.Output() << designer.Errors();
  const TPoint onDeck{260, 250};
  for (size_t n = 1; n <= 3; ++n) {
    ClickAt(form, onDeck, 3);
    ASSERT_TRUE(WaitForCount(designer, "menu GroupDeck1", n)) << designer.Output();
    ClickAt(form, MenuItem(onDeck, 0), 1);
    ASSERT_TRUE(WaitForCount(designer, "ran \"Add Group...\" on GroupDeck1", n)) << designer.Output();
  }
  // The form, the palette, the tree and the inspector showing the deck, kept beside the test.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the panes repainted
  vcl::testing::SavePng(Crop(Screen(), TRect{0, 0, 850, 750}), BuildFolder() + "/deckdesigner-session.png");

  // Two groups undone (one from the palette's Edit menu, whose Undo names the verb, chosen with
  // the keys), one of them redone: the deck has two.
  ClickAt(palette, kEditOnBar, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the drop-down painted
  vcl::testing::SavePng(Crop(Screen(), TRect{placed.bounds.Left, 0, placed.bounds.Right, 140}),
                        BuildFolder() + "/deckdesigner-edit-menu.png");
  Xdotool({"key", "Down", "Return"});  // the open menu has the keys: its first item, Undo
  Xdotool({"windowfocus", "--sync", form.id});
  Xdotool({"key", "ctrl+z", "ctrl+y"});

  // Button2 copied onto the deck's active page.
  ClickAt(form, TPoint{120, 20}, 1);
  ASSERT_TRUE(designer.WaitForOutput("selected Button2")) << designer.Output();
  Xdotool({"key", "ctrl+c"});
  ClickAt(form, onDeck, 1);
  ASSERT_TRUE(designer.WaitForOutput("selected GroupDeck1.<page")) << designer.Output();
  Xdotool({"key", "ctrl+v"});

  // Saved from the File menu opened on the form with Alt+F, its Save chosen by its letter; then
  // the bar's File, Quit: nothing is left unsaved, so the designer ends without a question.
  Xdotool({"key", "alt+f"});
  Xdotool({"key", "s"});
  ASSERT_TRUE(designer.WaitForOutput("saved " + formPath.string())) << designer.Output() << designer.Errors();
  ClickAt(palette, kFileOnBar, 1);
  ClickAt(palette, DropDownItem(kFileOnBar, 4, 1), 1);  // Quit, below a separator
  EXPECT_EQ(designer.WaitForExit(), 0) << designer.Output() << designer.Errors();

  const std::string saved = Slurp(formPath);
  std::string changes;
  for (const vcl::TFormChange& change : vcl::DiffForms(opened, saved)) changes += change.Describe() + "\n";
  EXPECT_EQ(changes,
            "~ MainForm.Color: clBtnFace -> clInfoBk\n"
            "~ MainForm.Button1.Left: 8 -> 49\n"
            "~ MainForm.Button1.Top: 8 -> 48\n"
            "~ MainForm.Button1.Caption: 'Button1' -> 'Go'\n"
            "+ MainForm.GroupDeck1 (TGroupDeck)\n"
            "+ MainForm.GroupDeck1.<page 1> (TDeckPage)\n"
            "+ MainForm.GroupDeck1.<page 1>.Button3 (TButton)\n"
            "+ MainForm.GroupDeck1.<page 2> (TDeckPage)\n")
      << saved;
  // What was added: the deck where it was placed, two groups, the copy on the first one.
  EXPECT_NE(saved.find("  object GroupDeck1: TGroupDeck\n    Left = 200\n    Top = 80\n"), std::string::npos)
      << saved;
  EXPECT_EQ(PageCaptions(saved), (std::vector<std::string>{"Group1", "Group2"})) << saved;
  EXPECT_NE(
      saved.find(
          "      object Button3: TButton\n        Left = 89\n        Top = 8\n"
          "        Width = 75\n        Height = 25\n        Caption = 'Button2'\n        TabOrder = 0\n"),
      std::string::npos)
      << saved;
}

}  // namespace
}  // namespace e2e
