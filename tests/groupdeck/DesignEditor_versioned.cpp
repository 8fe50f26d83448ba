// The group editor's verbs on a deck in the designer: captions, conditions, what changes, what
// repaints, the rename dialog and the Modified notification, as one table of cases.
#include <optional>

#include "groupdeck/DeckFixture.h"
#include "groupdeck/design/GroupsEditor.h"
#include "groupdeck/design/Register.h"

namespace groupdeck::test {

using namespace vcl;

namespace {

class GroupsEditorTest : public ShownDeck {
 protected:
  void SetUp() override {
    ShownDeck::SetUp();
    session = std::make_unique<TDesignSession>(form);
  }
  void TearDown() override {
    session.reset();
    ShownDeck::TearDown();
  }
  // A fresh deck in the designer with `groups` groups, the pages of `disabled` disabled and
  // group `active` active.
  void Prepare(Integer groups, Integer active, const std::vector<Integer>& disabled) {
    Restart();  // a new form and deck, and a new session on them
    AddGroups(groups);
    for (Integer i : disabled) deck->GetGroup(i)->SetEnabled(false);
    if (active >= 0) deck->SetActiveGroupIndex(active);
    Settle();
  }
  std::vector<bool> Enabled() const {
    std::vector<bool> out;
    for (Integer i = 0; i < deck->GetGroupCount(); ++i) out.push_back(deck->GetGroup(i)->GetEnabled());
    return out;
  }
  // Made as the designer makes it for a deck.
  std::unique_ptr<TComponentEditor> Editor() {
    return std::make_unique<TCustomGroupsEditor>(deck, session.get());
  }

  std::unique_ptr<TDesignSession> session;
};

TEST_F(GroupsEditorTest, EachVerbActsAsItsConditionSaysRepaintsAndReportsTheChange) {
  using Names = std::vector<std::string>;
  using Flags = std::vector<bool>;
  const Names abc = {"Group1", "Group2", "Group3"};
  const Flags on3 = {true, true, true};
  struct Case {
    const char* name;
    Integer groups, active;
    std::vector<Integer> disabled;
    Integer verb;
    std::optional<String> answer;  // the rename dialog: confirmed with this text, or cancelled
    String caption;                // GetVerb before the verb runs
    Names captions;                // after
    Integer activeAfter;
    Flags enabled;
    bool painted;  // the deck painted during the verb
    size_t dialogs;
  };
  const std::vector<Case> cases = {
      {"add to an empty deck", 0, -1, {}, 0, {}, "Add Group...", {"Group1"}, 0, {true}, true, 0},
      {"add at the end",
       3,
       1,
       {},
       0,
       {},
       "Add Group...",
       {"Group1", "Group2", "Group3", "Group4"},
       1,
       {true, true, true, true},
       true,
       0},
      {"remove the active group",
       3,
       1,
       {},
       1,
       {},
       "Remove Group...",
       {"Group1", "Group3"},
       1,
       {true, true},
       true,
       0},
      {"remove without groups", 0, -1, {}, 1, {}, "Remove Group...", {}, -1, {}, true, 0},
      {"rename confirmed",
       3,
       1,
       {},
       2,
       "Сводка",
       "Rename Group...",
       {"Group1", "Сводка", "Group3"},
       1,
       on3,
       true,
       1},
      {"rename cancelled", 3, 1, {}, 2, std::nullopt, "Rename Group...", abc, 1, on3, true, 1},
      {"rename to nothing", 3, 1, {}, 2, "", "Rename Group...", {"Group1", "", "Group3"}, 1, on3, true, 1},
      {"rename without groups", 0, -1, {}, 2, "x", "Rename Group...", {}, -1, {}, false, 0},
      {"go forward", 3, 1, {}, 3, {}, "Go forvard...", abc, 2, on3, true, 0},
      {"go forward from the last", 3, 2, {}, 3, {}, "Go forvard...", abc, 2, on3, true, 0},
      {"go forward onto a disabled group",
       3,
       0,
       {1},
       3,
       {},
       "Go forvard...",
       abc,
       1,
       {true, false, true},
       true,
       0},
      {"go forward without groups", 0, -1, {}, 3, {}, "Go forvard...", {}, -1, {}, true, 0},
      {"go backward", 3, 2, {}, 4, {}, "Go Backvard...", abc, 1, on3, true, 0},
      {"go backward from the first", 3, 0, {}, 4, {}, "Go Backvard...", abc, 0, on3, true, 0},
      {"go backward without groups", 0, -1, {}, 4, {}, "Go Backvard...", {}, -1, {}, true, 0},
      // Disabling the active page moves the activation to the next enabled group.
      {"disable", 3, 1, {}, 5, {}, "Disable Group", abc, 2, {true, false, true}, true, 0},
      {"enable", 3, 1, {1}, 5, {}, "Enable Group", abc, 1, on3, true, 0},
      {"toggle without groups", 0, -1, {}, 5, {}, "nothing Pages", {}, -1, {}, true, 0},
      // The active index keeps its number: the neighbour moved into it becomes active.
      {"move forward", 3, 1, {}, 6, {}, "Move Forvard...", {"Group1", "Group3", "Group2"}, 1, on3, true, 0},
      {"move forward from the last", 3, 2, {}, 6, {}, "Move Forvard...", abc, 2, on3, false, 0},
      {"move backward", 3, 1, {}, 7, {}, "Move Backvard...", {"Group2", "Group1", "Group3"}, 1, on3, true, 0},
      {"move backward from the last",
       3,
       2,
       {},
       7,
       {},
       "Move Backvard...",
       {"Group1", "Group3", "Group2"},
       2,
       on3,
       true,
       0},
      {"move backward from the first", 3, 0, {}, 7, {}, "Move Backvard...", abc, 0, on3, false, 0},
      {"index 8", 3, 1, {}, 8, {}, "", abc, 1, on3, false, 0},
      {"index -1", 3, 1, {}, -1, {}, "", abc, 1, on3, false, 0},
  };
  for (const Case& c : cases) {
    Prepare(c.groups, c.active, c.disabled);
    auto editor = Editor();
    EXPECT_EQ(editor->GetVerbCount(), 8) << c.name;
    EXPECT_EQ(editor->GetVerb(c.verb), c.caption) << c.name;
    TInputQueryAnswer dialog(c.answer);
    const Integer paintsBefore = Paints();
    editor->ExecuteVerb(c.verb);
    EXPECT_EQ(Captions(), c.captions) << c.name;
    EXPECT_EQ(deck->GetActiveGroupIndex(), c.activeAfter) << c.name;
    EXPECT_EQ(Enabled(), c.enabled) << c.name;
    EXPECT_EQ(Paints() > paintsBefore, c.painted) << c.name;
    EXPECT_EQ(session->GetModifiedCount(), 1) << c.name;
    ASSERT_EQ(dialog.Asked().size(), c.dialogs) << c.name;
    if (c.dialogs == 1) {
      EXPECT_EQ(dialog.Asked()[0].Caption, "Rename") << c.name;
      EXPECT_EQ(dialog.Asked()[0].Prompt, "Введите новое наименование") << c.name;
      EXPECT_EQ(dialog.Asked()[0].Value, "Group2") << c.name;  // the page's caption to start from
    }
  }
}

TEST_F(GroupsEditorTest, AVerbTheDeckRaisesInSendsNoModified) {
  Prepare(3, 0, {});
  deck->SetOnChangeActiveGroup(TNotifyEvent([](TObject*) { throw Exception("handler failed"); }));
  auto editor = Editor();
  try {
    editor->ExecuteVerb(3);
    ADD_FAILURE() << "the deck's exception did not reach the designer";
  } catch (const EdeckException& e) {
    EXPECT_STREQ(e.what(), "Error SetActiveGroupIndex");
  }
  EXPECT_EQ(session->GetModifiedCount(), 0);
  // The same through the verb runner: the message comes back and nothing is counted.
  Register();
  deck->SetName("Deck1");
  TVerbRun run = RunDesignVerb(form, "Deck1", 3, std::nullopt);
  EXPECT_FALSE(run.Ran);
  EXPECT_EQ(run.Error, "Error SetActiveGroupIndex");
  EXPECT_EQ(run.Modified, 0);
}

TEST_F(GroupsEditorTest, TheCaptionOfVerbFiveFollowsTheActivePageAtEachCall) {
  Prepare(2, 0, {1});
  auto editor = Editor();
  EXPECT_EQ(editor->GetVerb(5), "Disable Group");
  deck->SetActiveGroupIndex(1);
  EXPECT_EQ(editor->GetVerb(5), "Enable Group");
  deck->DeleteGroup(deck->GetGroup(1));
  deck->DeleteGroup(deck->GetGroup(0));
  EXPECT_EQ(editor->GetVerb(5), "nothing Pages");
}

}  // namespace
}  // namespace groupdeck::test
