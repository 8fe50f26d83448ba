// Registration: the palette entry and the editor for the deck's class and its descendants;
// the designer's hold on the mouse; and the verb runner's answers to bad requests.
#include "groupdeck/DeckFixture.h"
#include "groupdeck/design/GroupsEditor.h"
#include "groupdeck/design/Register.h"

namespace groupdeck::test {

using namespace vcl;

namespace {

// A deck class of an application's own, derived from the custom class.
class TMyDeck : public TCustomGroupDeck {
  VCL_DECLARE_CLASS(TMyDeck, TCustomGroupDeck)
 public:
  using TCustomGroupDeck::TCustomGroupDeck;
};
VCL_DEFINE_CLASS(TMyDeck, TCustomGroupDeck, nullptr, nullptr)

class RegisterTest : public ShownDeck {
 protected:
  static void SetUpTestSuite() { GroupDeck_Register(); }
};

TEST_F(RegisterTest, ThePaletteHoldsTheDeckOnTarvikAndNotTheCustomClass) {
  const std::vector<String> pages = GetPalettePages();
  ASSERT_EQ(std::count(pages.begin(), pages.end(), "TARVIK"), 1);
  EXPECT_EQ(GetPaletteClasses("TARVIK"), std::vector<TComponentClass>{TGroupDeck::StaticClass()});
  for (const String& page : pages) {
    for (TComponentClass cls : GetPaletteClasses(page))
      EXPECT_NE(cls, TCustomGroupDeck::StaticClass()) << page;
  }
  EXPECT_EQ(GetClass("TGroupDeck"), TGroupDeck::StaticClass());  // form files can name it
  groupdeck::Register();  // a second install changes nothing on the palette
  EXPECT_EQ(GetPaletteClasses("TARVIK").size(), 1u);
}

TEST_F(RegisterTest, EveryDeckClassGetsTheGroupEditorAndOtherComponentsDoNot) {
  TDesignSession session(form);
  auto* mine = new TMyDeck(form);
  mine->SetParent(form);
  for (TComponent* component : std::vector<TComponent*>{deck, mine}) {
    auto editor = GetComponentEditor(component, &session);
    EXPECT_TRUE(Is<TCustomGroupsEditor>(editor.get())) << component->ClassName();
    EXPECT_EQ(editor->GetVerbCount(), 8);
    EXPECT_EQ(editor->GetComponent(), component);
    EXPECT_EQ(editor->GetDesigner(), &session);
  }
  auto plain = GetComponentEditor(form, &session);
  EXPECT_FALSE(Is<TCustomGroupsEditor>(plain.get()));
  EXPECT_EQ(plain->GetVerbCount(), 0);
}

TEST_F(RegisterTest, InTheDesignerAClickOnAHeaderSelectsTheDeckAndADoubleClickAddsAGroup) {
  AddGroups(3);
  TDesignSession session(form);
  EXPECT_TRUE(deck->IsDesigning());
  EXPECT_TRUE(deck->GetGroup(0)->IsDesigning());
  // The header of group 2 lies in the trailing stack at the deck's bottom.
  const TRect header = deck->GetGroupRect(2);
  const Integer x = 8 + (header.Left + header.Right) / 2, y = 8 + (header.Top + header.Bottom) / 2;
  vcl::testing::PostMouseDown(form, mbLeft, x, y);
  vcl::testing::PostMouseUp(form, mbLeft, x, y);
  Application->ProcessMessages();
  EXPECT_EQ(session.GetSelection(), deck);
  EXPECT_EQ(deck->GetActiveGroupIndex(), 0);
  EXPECT_EQ(changes, 0);

  // Edit runs verb 0: a double-click adds a group and marks the form modified.
  PostMessageA(deck->GetHandle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(10, 10));
  Application->ProcessMessages();
  EXPECT_EQ(deck->GetGroupCount(), 4);
  EXPECT_EQ(session.GetModifiedCount(), 1);
}

TEST_F(RegisterTest, TheVerbRunnerNamesWhatIsWrongAndRunsNothing) {
  AddGroups(2);
  deck->SetName("Deck1");
  form->SetName("Form1");
  EXPECT_EQ(DesignVerbs(form, "Deck1"),
            (std::vector<String>{"Add Group...", "Remove Group...", "Rename Group...", "Go forvard...",
                                 "Go Backvard...", "Disable Group", "Move Forvard...", "Move Backvard..."}));
  EXPECT_THROW(DesignVerbs(form, "Nobody"), EComponentError);
  struct Case {
    String name;
    Integer index;
    String error;
  };
  const std::vector<Case> cases = {
      {"Nobody", 0, "Component Nobody not found on form Form1"},
      {"Deck1", 8, "Verb index 8 is out of range: Deck1 has verbs 0 to 7"},
      {"Deck1", -1, "Verb index -1 is out of range: Deck1 has verbs 0 to 7"},
      {"Form1", 0, "Verb index 0 is out of range: Form1 has no verbs"},
  };
  for (const Case& c : cases) {
    TVerbRun run = RunDesignVerb(form, c.name, c.index, std::nullopt);
    EXPECT_FALSE(run.Ran) << c.name;
    EXPECT_EQ(run.Error, c.error);
    EXPECT_EQ(run.Modified, 0);
  }
  EXPECT_EQ(deck->GetGroupCount(), 2);

  TVerbRun rename = RunDesignVerb(form, "deck1", 2, String("Итоги"));
  EXPECT_TRUE(rename.Ran) << rename.Error;
  EXPECT_EQ(rename.Modified, 1);
  ASSERT_EQ(rename.Asked.size(), 1u);
  EXPECT_EQ(deck->GetGroup(0)->GetCaption(), "Итоги");
  EXPECT_FALSE(deck->IsDesigning());  // the session ended with the run
}

}  // namespace
}  // namespace groupdeck::test
