// The designer's gestures, tree and inspector with real X input: a control dragged with the
// mouse lands on the grid, an arrow key moves it a pixel, a caption typed in the inspector and a
// boolean picked there are applied, a click in the tree selects; the saved file differs from
// the opened one by exactly those edits.
#include <vcl/PropertyList.h>
#include <vcl/StdCtrls.h>

#include "DesignerFixture.h"
#include "groupdeck/deck/GroupDeck.h"

namespace e2e {
namespace {

using vcl::TPoint;

class DesignerPanes : public DesignerUnderX {
 protected:
  // The inspector's list row `index` and its editor field, in the inspector window's coordinates
  // (a title line, the list, the editor's panel of 150 pixels at the bottom).
  static TPoint Row(int index) { return TPoint{60, 22 + 13 * index}; }
  // The list row of a property of a class, found among its published rows (folded), so that a
  // property published later does not move the clicks.
  static int RowOf(vcl::TComponent* sample, const char* name) {
    std::unique_ptr<vcl::TComponent> owned(sample);
    const std::vector<vcl::TPropertyRow> rows = vcl::ListProperties(sample, nullptr);
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].Name == name) return static_cast<int>(i);
    ADD_FAILURE() << name << " is not published";
    return 0;
  }
  static TPoint EditorField(const XWindow& inspector) {
    return TPoint{60, inspector.bounds.Bottom - inspector.bounds.Top - 150 + 32};
  }
  // Saves with Ctrl+S (which works in each of the designer's windows) and waits for the
  // `count`-th save.
  void SaveAndWait(DesignerProcess& designer, size_t count) {
    Xdotool({"key", "ctrl+s"});
    for (int i = 0; i < 250; ++i) {
      const std::string out = designer.Output();
      size_t seen = 0;
      for (size_t at = out.find("saved "); at != std::string::npos; at = out.find("saved ", at + 1)) ++seen;
      if (seen >= count) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ADD_FAILURE() << "no save " << count << ": " << designer.Output() << designer.Errors();
  }
};

TEST_F(DesignerPanes, DragArrowInspectorAndTreeEditTheSavedFile) {
  const std::string opened = Slurp(formPath);
  DesignerProcess designer({Designer(), formPath.string()}, folder.Path().string());
  XWindow form, palette;
  WaitForDesigner(designer, "Deck", form, palette);
  if (HasFatalFailure()) return;
  const XWindow tree = WaitForWindow("Structure"), inspector = WaitForWindow("Object Inspector");
  ASSERT_FALSE(tree.id.empty());
  ASSERT_FALSE(inspector.id.empty());
  // The panes open after the form: input sent before they have painted can land while the
  // windows are still being arranged (seen on a loaded machine). Painted: no longer the black and
  // white weave of the bare screen.
  for (const XWindow* w : {&tree, &inspector}) {
    const TPoint inside{w->bounds.Left + 4, w->bounds.Top + 4};
    bool painted = false;
    for (int i = 0; i < 100 && !painted; ++i) {
      const auto pixel = Screen().Pixel(inside.X, inside.Y);
      painted = pixel != 0 && pixel != 0xFFFFFF;
      if (!painted) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(painted) << w->id << " never painted";
  }

  // OkButton is at (16, 33) on the form (the deck at 8, 8, its first page 17 below its top).
  // Dragged by (40, 42): at (48, 50) on the page, (48, 48) on its grid.
  // The press selects first; the moves follow once the designer has taken it, as a hand would.
  Xdotool({"mousemove", "--window", form.id, "20", "38", "mousedown", "1"});
  ASSERT_TRUE(designer.WaitForOutput("selected OkButton")) << designer.Output();
  Xdotool({"mousemove", "--window", form.id, "40", "60"});
  Xdotool({"mousemove", "--window", form.id, "60", "80"});
  Xdotool({"mouseup", "1"});
  SaveAndWait(designer, 1);
  EXPECT_NE(Slurp(formPath).find("Left = 48\n        Top = 48"), std::string::npos) << Slurp(formPath);
  Xdotool({"key", "Right"});
  SaveAndWait(designer, 2);
  EXPECT_NE(Slurp(formPath).find("Left = 49\n        Top = 48"), std::string::npos) << Slurp(formPath);

  // The inspector shows OkButton: a click on its Caption row, the field under the list takes a new one.
  ClickAt(inspector, Row(RowOf(new vcl::TButton(nullptr), "Caption")), 1);
  ClickAt(inspector, EditorField(inspector), 1);
  Xdotool({"windowfocus", "--sync", inspector.id});
  Xdotool({"key", "End", "BackSpace", "BackSpace"});
  Xdotool({"type", "--delay", "30", "Go"});
  Xdotool({"key", "Return"});
  SaveAndWait(designer, 3);
  EXPECT_NE(Slurp(formPath).find("Caption = 'Go'"), std::string::npos) << Slurp(formPath);

  // The tree's second line is Deck1; its Flat row a list of False and True.
  ClickAt(tree, TPoint{40, 2 + 13 + 6}, 1);
  ASSERT_TRUE(designer.WaitForOutput("selected Deck1")) << designer.Output();
  ClickAt(inspector, Row(RowOf(new groupdeck::TGroupDeck(nullptr), "Flat")), 1);
  ClickAt(inspector, EditorField(inspector), 1);
  // A click on the field opens the list; Down walks to True and Return takes it.
  Xdotool({"key", "Down", "Return"});
  SaveAndWait(designer, 4);
  EXPECT_EQ(designer.Stop(), 0) << designer.Errors();

  std::vector<std::string> changes;
  for (const vcl::TFormChange& change : vcl::DiffForms(opened, Slurp(formPath)))
    changes.push_back(change.Describe());
  EXPECT_EQ(changes.size(), 4u);
  for (const char* expected :
       {"DeckForm.Deck1.<page 1>.OkButton.Left", "OkButton.Top", "OkButton.Caption", "Deck1.Flat"}) {
    EXPECT_TRUE(std::any_of(changes.begin(), changes.end(),
                            [&](const std::string& c) { return c.find(expected) != std::string::npos; }))
        << expected << " not among the changes";
  }
}

}  // namespace
}  // namespace e2e
