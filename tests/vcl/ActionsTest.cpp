// Actions: what a menu item or a control takes from its action and stores of it, running an action from its
// item or its shortcut, and the list as a form's component in files.
#include "ControlsFixture.h"
#include "vcl/ActnList.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Menus.h"
#include "vcl/Streams.h"

namespace vcl::ctltest {
namespace {

// This text is both the input and the expected output: from ActionList1 on, a load and a save must
// give it back character for character, so indentation and property order matter. Open1 leaves
// everything but Default to its action, Own1 overrides the caption, and Hidden1 shows that Visible
// is taken too.
const char* const kActionForm =
    "object ActionForm: TForm\n"
    "  Left = 0\n"
    "  Top = 0\n"
    "  Caption = 'A'\n"
    "  ClientHeight = 100\n"
    "  ClientWidth = 200\n"
    "  PopupMenu = PopupMenu1\n"
    "  object ActionList1: TActionList\n"
    "    Left = 536\n"
    "    Top = 16\n"
    "    object actOpen: TAction\n"
    "      Category = 'File'\n"
    "      Caption = '&Open'\n"
    "      Checked = True\n"
    "      Hint = 'Open a file'\n"
    "      ShortCut = 16463\n"
    "    end\n"
    "    object actHidden: TAction\n"
    "      Caption = 'Hidden'\n"
    "      Visible = False\n"
    "    end\n"
    "  end\n"
    "  object PopupMenu1: TPopupMenu\n"
    "    Left = 8\n"
    "    Top = 72\n"
    "    object Open1: TMenuItem\n"
    "      Action = actOpen\n"
    "      Default = True\n"
    "    end\n"
    "    object Own1: TMenuItem\n"
    "      Action = actOpen\n"
    "      Caption = 'My own'\n"
    "    end\n"
    "    object Hidden1: TMenuItem\n"
    "      Action = actHidden\n"
    "    end\n"
    "  end\n"
    "end\n";

class ActionTest : public FormTest {
 protected:
  void SetUp() override {
    // The base class goes first, because the lines below already use FForm.
    FormTest::SetUp();
    FForm->SetName("ActionForm");
    FForm->GetFont()->SetHeight(-11);
  }
  template <class T>
  T* Find(const char* name) {
    auto* found = As<T>(FForm->FindComponent(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
};

// The form is read from text and checked, written back and compared, and only then is the action
// changed. That order matters, because the later changes would no longer match the text.
TEST_F(ActionTest, ItemsTakeWhatTheFileDoesNotSayFromTheirActionAndStoreOnlyThat) {
  TForm form(nullptr);
  ReadFormData(kActionForm, &form);
  auto* open = As<TMenuItem>(form.FindComponent("Open1"));
  auto* own = As<TMenuItem>(form.FindComponent("Own1"));
  auto* hidden = As<TMenuItem>(form.FindComponent("Hidden1"));
  auto* action = As<TAction>(form.FindComponent("actOpen"));
  // Stops the test when a component is missing or of another class, since all these pointers are
  // dereferenced below.
  ASSERT_TRUE(open && own && hidden && action);
  EXPECT_EQ(open->GetCaption(), "&Open");
  EXPECT_TRUE(open->GetChecked());
  EXPECT_EQ(open->GetHint(), "Open a file");
  EXPECT_EQ(open->GetShortCut(), 16463);
  EXPECT_EQ(own->GetCaption(), "My own");
  // The text gives Hidden1 no Visible line, so the False can only come from actHidden.
  EXPECT_FALSE(hidden->GetVisible());
  EXPECT_EQ(action->GetActionList(), form.FindComponent("ActionList1"));
  EXPECT_EQ(action->GetCategory(), "File");
  // The comparison starts at ActionList1, which leaves the form's own properties above it out of
  // account.
  const std::string written = FormFileRewritten(&form, true);
  EXPECT_EQ(written.substr(written.find("  object ActionList1")),
            std::string(kActionForm).substr(std::string(kActionForm).find("  object ActionList1")));
  // A change of the action reaches its items, except what an item set itself.
  action->SetCaption("&Open...");
  action->SetEnabled(false);
  EXPECT_EQ(open->GetCaption(), "&Open...");
  EXPECT_FALSE(open->GetEnabled());
  EXPECT_EQ(own->GetCaption(), "My own");  // what the item set itself stays
  // The action goes: its items keep what it gave them and point at nothing.
  delete action;
  // The link must be cleared when the action is destroyed, or the item would keep a pointer to
  // freed memory. The caption that stays is the last one received, "&Open...", not the "&Open" of
  // the file.
  EXPECT_EQ(open->GetAction(), nullptr);
  EXPECT_EQ(open->GetCaption(), "&Open...");
}

// One action is reached in two ways, by a click on the item and by its shortcut, and a single
// counter shows which of the attempts really ran it.
TEST_F(ActionTest, AnItemRunsItsActionAndAShortCutRunsItFromTheForm) {
  auto* list = new TActionList(FForm);
  auto* action = new TAction(FForm);
  action->SetActionList(list);
  action->SetCaption("&Run");
  action->SetShortCut(ShortCut('R', TShiftState{ssCtrl}));
  Integer runs = 0, updates = 0;
  action->SetOnExecute([&](TObject*) { ++runs; });
  action->SetOnUpdate([&](TObject*) { ++updates; });
  // The item is not put into any menu, so the shortcut has to find the action by way of the form
  // and its action list.
  auto* item = new TMenuItem(FForm);
  item->SetAction(action);
  // The edit has the focus during the key steps. Its text must still be empty at the end, which
  // shows that the shortcut was not typed into it as well.
  auto* edit = Add<TEdit>(FForm, Bounds(5, 5, 80, 21));
  ShowForm();
  edit->SetFocus();

  // The expected counts are running totals, because runs is not reset between steps: 1, 2, 2, 2,
  // 12. The steps also build on each other, since the fourth needs the action that the third
  // disabled.
  const struct {
    const char* name;
    std::function<void()> input;
    Integer runs;
  } steps[] = {
      {"item click", [&] { item->Click(); }, 1},
      {"Ctrl+R in the edit",
       [&] {
         testing::PostKey(FForm, 'R', TShiftState{ssCtrl});
         Application->ProcessMessages();
       },
       2},
      {"disabled: the click does nothing",
       [&] {
         // The order matters. Disabling the action also disables its items, so the item is enabled
         // afterwards; the click then gets past the item and must be stopped by the action.
         action->SetEnabled(false);
         item->SetEnabled(true);  // the item may say otherwise; the action still refuses
         item->Click();
       },
       2},
      {"disabled: the shortcut is taken and does nothing",
       [&] {
         testing::PostKey(FForm, 'R', TShiftState{ssCtrl});
         Application->ProcessMessages();
       },
       2},
      {"an OnClick of the item's own runs instead",
       [&] {
         // The action is enabled again so that it could run. The item's handler adds 10, taking
         // the total from 2 to 12; if the action ran as well, it would be 13.
         action->SetEnabled(true);
         item->SetOnClick([&](TObject*) { runs += 10; });
         item->Click();
       },
       12},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.input();
    EXPECT_EQ(runs, step.runs);
  }
  // Only that it ran is checked, not how often, since the count depends on how many times the
  // state is asked for.
  EXPECT_GT(updates, 0);  // OnUpdate ran before each use
  EXPECT_EQ(edit->GetText(), "");
}

// The menu item is linked to the first action only, so its check mark shows whether a change made
// through the second one travels all the way to a linked item.
TEST_F(ActionTest, AutoCheckAndGroupsCheckOneActionAtATime) {
  auto* list = new TActionList(FForm);
  TAction* actions[2];
  // The loop variable is a reference to the pointer, so the assignment fills the array itself.
  for (TAction*& a : actions) {
    a = new TAction(FForm);
    a->SetActionList(list);
    a->SetGroupIndex(1);
    a->SetAutoCheck(true);
  }
  auto* item = new TMenuItem(FForm);
  item->SetAction(actions[0]);
  item->Click();
  EXPECT_TRUE(actions[0]->GetChecked());
  EXPECT_TRUE(item->GetChecked());
  // The second action is run directly, without an item. Sharing group 1, it unchecks the first
  // action, which in turn passes the change on to the menu item.
  actions[1]->Execute();
  EXPECT_TRUE(actions[1]->GetChecked());
  EXPECT_FALSE(actions[0]->GetChecked());
  EXPECT_FALSE(item->GetChecked());
}

}  // namespace
}  // namespace vcl::ctltest

namespace vcl::ctltest {
namespace {

// The button is written to a file twice, first with everything taken from the action and then with
// a caption of its own, so the two texts show when a property becomes the button's own.
TEST_F(ActionTest, AButtonFollowsItsActionAndAFileStoresOnlyWhereItDiffers) {
  auto* list = new TActionList(FForm);
  // The list, the action and the button need names, because the file refers to the action by name
  // and the searches below look for the button's.
  list->SetName("ActionList1");
  auto* action = new TAction(FForm);
  action->SetName("actGo");
  action->SetActionList(list);
  action->SetCaption("&Go");
  Integer runs = 0;
  action->SetOnExecute([&](TObject*) { ++runs; });
  auto* button = Add<TButton>(FForm, Bounds(8, 8, 75, 25));
  button->SetName("Button1");
  button->SetAction(action);
  EXPECT_EQ(button->GetCaption(), "&Go");
  button->Click();
  EXPECT_EQ(runs, 1);
  // Disabled before the form is written, so that a button storing its own state would produce an
  // Enabled line for the check to catch.
  action->SetEnabled(false);
  EXPECT_FALSE(button->GetEnabled());
  const std::string linked = FormFileBytes(FForm, true);
  // This runs from the button's header to the end of the text, not just to the end of its entry.
  // The check for Caption therefore also relies on the action, which has a caption, being written
  // before the button.
  const std::string entry = linked.substr(linked.find("object Button1"));
  EXPECT_EQ(entry.find("Caption"), std::string::npos) << entry;
  EXPECT_EQ(entry.find("Enabled"), std::string::npos) << entry;
  EXPECT_NE(entry.find("    Action = actGo\n"), std::string::npos) << entry;
  // From here on the caption is the button's own: it is written to the file, and the action's next
  // caption no longer replaces it.
  button->SetCaption("Stop");
  const std::string own = FormFileBytes(FForm, true);
  EXPECT_NE(own.find("    Caption = 'Stop'\n"), std::string::npos) << own;
  action->SetCaption("&Run");
  EXPECT_EQ(button->GetCaption(), "Stop");  // what the button set itself stays

  // A check box shows the action's Checked too, and does not store it.
  auto* box = Add<TCheckBox>(FForm, Bounds(8, 40, 100, 17));
  box->SetName("CheckBox1");
  // Checked is set before the link is made, so linking alone has to bring it over. It is then
  // switched off and on again, which leaves the box checked when the form is written; otherwise a
  // missing Checked line would prove nothing.
  action->SetChecked(true);
  box->SetAction(action);
  EXPECT_TRUE(box->GetChecked());
  action->SetChecked(false);
  EXPECT_FALSE(box->GetChecked());
  action->SetChecked(true);
  const std::string boxes = FormFileBytes(FForm, true);
  const std::string boxEntry = boxes.substr(boxes.find("object CheckBox1"));
  EXPECT_EQ(boxEntry.find("Checked = True"), std::string::npos) << boxEntry;
}

}  // namespace
}  // namespace vcl::ctltest

namespace vcl::ctltest {
namespace {

// A speed button and a status bar publish Action where the class library does, take the action's
// state, and a file stores only what differs from it; a list box keeps its ScrollWidth.
const char* const kLinkedControls =
    "object ActionForm: TForm\n"
    "  Left = 0\n"
    "  Top = 0\n"
    "  Caption = 'A'\n"
    "  ClientHeight = 100\n"
    "  ClientWidth = 200\n"
    "  object ActionList1: TActionList\n"
    "    Left = 160\n"
    "    Top = 8\n"
    "    object actBold: TAction\n"
    "      Caption = 'B'\n"
    "      Checked = True\n"
    "      GroupIndex = 3\n"
    "      Hint = 'Bold'\n"
    "    end\n"
    "  end\n"
    "  object SpeedButton1: TSpeedButton\n"
    "    Left = 8\n"
    "    Top = 8\n"
    "    Width = 23\n"
    "    Height = 22\n"
    "    Action = actBold\n"
    "  end\n"
    "  object SpeedButton2: TSpeedButton\n"
    "    Left = 32\n"
    "    Top = 8\n"
    "    Width = 23\n"
    "    Height = 22\n"
    "    Action = actBold\n"
    "    Caption = 'Mine'\n"
    "  end\n"
    "  object ListBox1: TListBox\n"
    "    Left = 8\n"
    "    Top = 32\n"
    "    Width = 100\n"
    "    Height = 40\n"
    "    ItemHeight = 13\n"
    "    ScrollWidth = 240\n"
    "    TabOrder = 0\n"
    "  end\n"
    "  object StatusBar1: TStatusBar\n"
    "    Left = 0\n"
    "    Top = 81\n"
    "    Width = 200\n"
    "    Height = 19\n"
    "    Action = actBold\n"
    "    Panels = <>\n"
    "  end\n"
    "end\n";

// The two speed buttons share one action but differ in what they set themselves, so each property
// can be seen to follow or to stay on its own.
TEST_F(ActionTest, SpeedButtonsAndStatusBarsFollowTheirActionAndStoreOnlyWhatDiffers) {
  TForm form(nullptr);
  ReadFormData(kLinkedControls, &form);
  auto* linked = As<TSpeedButton>(form.FindComponent("SpeedButton1"));
  auto* own = As<TSpeedButton>(form.FindComponent("SpeedButton2"));
  auto* bar = As<TStatusBar>(form.FindComponent("StatusBar1"));
  auto* list = As<TListBox>(form.FindComponent("ListBox1"));
  auto* action = As<TAction>(form.FindComponent("actBold"));
  ASSERT_TRUE(linked && own && bar && list && action);
  EXPECT_EQ(linked->GetCaption(), "B");
  // Speed buttons take more than a caption: the action's GroupIndex becomes theirs, and its
  // Checked becomes Down.
  EXPECT_EQ(linked->GetGroupIndex(), 3);
  EXPECT_TRUE(linked->GetDown());
  EXPECT_EQ(own->GetCaption(), "Mine");
  EXPECT_EQ(bar->GetHint(), "Bold");
  EXPECT_EQ(list->GetScrollWidth(), 240);
  const std::string lines = kLinkedControls, rewritten = FormFileRewritten(&form, true);
  EXPECT_EQ(rewritten.substr(rewritten.find("  object ActionList1")),
            lines.substr(lines.find("  object ActionList1")));

  // Unchecked, the action brings both buttons of its group up; what a button set itself is
  // written, what it took is not.
  action->SetChecked(false);
  EXPECT_FALSE(linked->GetDown());
  action->SetChecked(true);
  // The link is broken for one property at a time. SpeedButton1 now has a group of its own and
  // stays at 5 when the action moves to 4, while SpeedButton2, which set only its caption, follows
  // to 4.
  linked->SetGroupIndex(5);
  action->SetGroupIndex(4);
  EXPECT_EQ(linked->GetGroupIndex(), 5);
  EXPECT_EQ(own->GetGroupIndex(), 4);
  const std::string written = FormFileRewritten(&form, true);
  // The length of 160 takes in the whole entry, about 136 characters with its GroupIndex line, and
  // ends within the header of SpeedButton2. A longer piece would reach that button's Caption line
  // and fail the last check.
  const std::string entry = written.substr(written.find("object SpeedButton1"), 160);
  EXPECT_NE(entry.find("    GroupIndex = 5\n"), std::string::npos) << entry;
  EXPECT_EQ(entry.find("Caption"), std::string::npos) << entry;
}

}  // namespace
}  // namespace vcl::ctltest
