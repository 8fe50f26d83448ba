// Edits made in the inspector through its own controls, as a table: what each one makes the
// saved form say, one undo step each, a refused value shown and changing nothing; undo brings
// the form and the inspector back.
#include <vcl/Streams.h>
#include <vcl/Testing.h>

#include "DesignerFixture.h"
#include "tools/deckdesigner/Inspector.h"

namespace deckdesigner::test {
namespace {

using namespace vcl;
namespace t = vcl::testing;

// Type sets the editor's text and posts Enter, Pick walks the drop-down list with keys, and Toggle
// clicks the check box of one set element.
enum class Edit { Type, Pick, Toggle };

struct Case {
  const char* component;
  const char* path;
  Edit how;
  const char* input;  // typed text, the item picked, or the set element toggled
  const char* saved;  // a line the saved form holds afterwards; nullptr: refused
};

// The form's saved text is the yardstick: it is taken before an edit, after it and after undo, so
// a change to anything that is written out shows up.
class Inspector : public DesignedForm {
 protected:
  String Saved() { return FormFileBytes(form, true); }

  // Makes the edit as a user would: text typed and Enter, an item picked with the arrow keys,
  // a check box clicked.
  void Make(TInspector& inspector, const Case& c) {
    TForm* window = inspector.Window();
    switch (c.how) {
      case Edit::Type: {
        // Typing goes to the text editor when the row shows it and to the choice editor otherwise.
        // The cast gives both arms of the conditional one type.
        TWinControl* field = inspector.TextEditor()->GetVisible()
                                 ? static_cast<TWinControl*>(inspector.TextEditor())
                                 : inspector.ChoiceEditor();
        field->SetFocus();
        field->SetText(c.input);
        t::PostKey(window, VK_RETURN);
        break;
      }
      case Edit::Pick: {
        TComboBox* list = inspector.ChoiceEditor();
        // A failed fatal assertion in this helper leaves only Make; the test body then goes on to
        // its own checks.
        ASSERT_TRUE(list->GetVisible());
        const Integer wanted = list->GetItems()->IndexOf(c.input);
        ASSERT_GE(wanted, 0) << c.input << " is not offered";
        list->SetFocus();
        // Opened, walked to the item and taken with Enter: one change.
        t::PostKey(window, VK_F4);
        Settle();
        ASSERT_TRUE(list->GetDroppedDown());
        // From index 1 to a wanted 4 this posts VK_DOWN three times, and from 4 to 1 VK_UP three
        // times. An item already chosen needs no arrow key, only the Enter.
        const Word key = wanted > list->GetItemIndex() ? VK_DOWN : VK_UP;
        for (Integer n = std::abs(wanted - list->GetItemIndex()); n > 0; --n) t::PostKey(window, key);
        t::PostKey(window, VK_RETURN);
        break;
      }
      case Edit::Toggle: {
        TCheckBox* box = inspector.SetElement(c.input);
        ASSERT_NE(box, nullptr);
        t::PostMouseDown(box, mbLeft, 4, 8);
        t::PostMouseUp(box, mbLeft, 4, 8);
        break;
      }
    }
    Settle();
  }
};

TEST_F(Inspector, EditsAsATable) {
  // The saved text is not always the typed text: a quote is doubled inside a string, and $00FF8000
  // is written in decimal, 255 * 65536 + 128 * 256 = 16744448.
  const Case cases[] = {
      {"Button1", "Caption", Edit::Type, "Hello, it's me", "Caption = 'Hello, it''s me'"},
      {"Button1", "Name", Edit::Type, "OkButton", "object OkButton: TButton"},
      {"Button1", "Left", Edit::Type, "40", "Left = 40"},
      {"Button1", "Left", Edit::Type, "forty", nullptr},
      {"Button1", "Default", Edit::Pick, "True", "Default = True"},
      {"Button1", "Cursor", Edit::Pick, "crHandPoint", "Cursor = crHandPoint"},
      {"Button1", "Font.Style", Edit::Toggle, "fsItalic", "Font.Style = [fsItalic]"},
      {"Button1", "Font.Name", Edit::Type, "Arial", "Font.Name = 'Arial'"},
      {"Button1", "OnClick", Edit::Type, "Button1Click", "OnClick = Button1Click"},
      {"Button1", "OnClick", Edit::Type, "not a name", nullptr},
      {"Panel1", "Color", Edit::Pick, "clRed", "Color = clRed"},
      {"Panel1", "Color", Edit::Type, "$00FF8000", "Color = 16744448"},
      {"Panel1", "Color", Edit::Type, "clNoSuchColour", nullptr},
      {"Panel1", "Align", Edit::Pick, "alBottom", "Align = alBottom"},
      {"Label1", "FocusControl", Edit::Pick, "Edit1", "FocusControl = Edit1"},
      {"Deck1", "HotTrack", Edit::Pick, "False", "HotTrack = False"},
      {"Deck1", "GroupFont.Color", Edit::Pick, "clBlue", "GroupFont.Color = clBlue"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.component) + "." + c.path + " <- " + c.input);
    // Each row gets a fresh form, because the undo counts below would otherwise include earlier
    // rows. The pair stays balanced: the framework's own SetUp comes before the first TearDown
    // here, and its TearDown follows the last SetUp.
    TearDown();
    SetUp();
    const String original = Saved();
    // Built after SetUp and destroyed at the end of each pass, continue included, so it is gone
    // before the next TearDown.
    TInspector inspector(form, commands);
    inspector.Window()->Show();
    inspector.Inspect(form->FindComponent(c.component));
    ASSERT_TRUE(inspector.ChooseRow(c.path));
    const String before = inspector.ChosenRow()->Value;
    Make(inspector, c);
    const String saved = Saved();
    if (c.saved == nullptr) {
      EXPECT_FALSE(inspector.Error().empty()) << "a refused value says why";
      EXPECT_EQ(saved, original);
      EXPECT_EQ(inspector.ChosenRow()->Value, before);
      // A refused value must leave no undo step behind, not even one that changes nothing.
      EXPECT_EQ(UndoAll(), 0);
      continue;
    }
    EXPECT_EQ(inspector.Error(), "");
    EXPECT_NE(saved.find(c.saved), String::npos) << saved;
    // The description uses the name from before the edit: renaming Button1 to OkButton still reads
    // "Set Button1.Name".
    EXPECT_EQ(commands.UndoDescription(), String("Set ") + c.component + "." + c.path);
    EXPECT_EQ(UndoAll(), 1);
    EXPECT_EQ(Saved(), original);
    // The undo ran through the command list, not through the inspector, so the rows are refreshed
    // before the value is read.
    inspector.Refresh();
    ASSERT_NE(inspector.ChosenRow(), nullptr);
    EXPECT_EQ(inspector.ChosenRow()->Value, before) << "the inspector shows the value undone";
  }
}

TEST_F(Inspector, FoldsObjectsUnderTheirProperty) {
  TInspector inspector(form, commands);
  inspector.Inspect(deck);
  // Asks for the paths again at each call, so the same lambda sees the list before and after a row
  // is chosen.
  auto listed = [&](const char* path) {
    const auto& paths = inspector.ListedPaths();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
  };
  EXPECT_TRUE(listed("GroupFont"));
  EXPECT_FALSE(listed("GroupFont.Color"));
  // Choosing a nested path has to unfold its parent, since the row was not listed a moment ago.
  ASSERT_TRUE(inspector.ChooseRow("GroupFont.Color"));
  EXPECT_TRUE(listed("GroupFont.Color"));
  EXPECT_FALSE(listed("Font.Color")) << "only the chosen object opens";
}

}  // namespace
}  // namespace deckdesigner::test
