// The standard controls driven as a user drives them: clicks and keys in, state and events out,
// one table per control.
#include "ControlsFixture.h"
#include "vcl/StdCtrlsButtons.h"
#include "vcl/StdCtrlsLists.h"

namespace vcl::ctltest {
namespace {

// One input: a click at a point of the control, a key, or text typed.
struct Input {
  // The kind decides which fields count: Click reads only `at`, Key reads `key` and `shift`, Text
  // reads `text`.
  enum Kind { Click, Key, Text } kind;
  Word key = 0;
  TShiftState shift;
  String text;
  TPoint at;
};
// The braces follow the field order kind, key, shift, text, at, so a field added or moved in Input
// changes all three helpers. The point is in the control's client coordinates.
Input ClickAt(Integer x, Integer y) { return {Input::Click, 0, {}, "", Point(x, y)}; }
Input Press(Word key, TShiftState shift = {}) { return {Input::Key, key, shift, "", {}}; }
Input Typed(const String& text) { return {Input::Text, 0, {}, text, {}}; }

// Shows the form before each test, so that Play can give a control the focus and post input to the
// form. Each test runs a table of cases on a freshly made control and deletes it at the end of the
// case, so no state or focus carries over to the next.
class StandardControls : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ShowForm();
  }
  // Plays `inputs` on `control` (focused first), counting the events `events` points at.
  void Play(TWinControl* control, const std::vector<Input>& inputs) {
    // Keys and text are posted to the form, not to the control, so the focus decides who gets
    // them. The messages of the focus change are run before the first input.
    control->SetFocus();
    Application->ProcessMessages();
    for (const Input& in : inputs) {
      switch (in.kind) {
        case Input::Click: {
          // The mouse is posted in the form's coordinates, so the point goes through the screen's:
          // (5, 8) on a control at (10, 10) becomes (15, 18) on the form.
          const TPoint p = control->ClientToScreen(in.at);
          const TPoint f = FForm->ScreenToClient(p);
          testing::PostMouseDown(FForm, mbLeft, f.X, f.Y);
          testing::PostMouseUp(FForm, mbLeft, f.X, f.Y);
          break;
        }
        case Input::Key:
          testing::PostKey(FForm, in.key, in.shift);
          break;
        case Input::Text:
          testing::PostText(FForm, in.text);
          break;
      }
      // Run after each input, so the next one meets the state the last one left, as when a second
      // click unchecks the box.
      Application->ProcessMessages();
    }
  }
  int FEvents = 0;
};

TEST_F(StandardControls, CheckBox) {
  const struct {
    const char* name;
    std::vector<Input> inputs;
    bool checked;
    int clicks;
  } cases[] = {
      {"a click checks", {ClickAt(5, 8)}, true, 1},
      {"a second click unchecks", {ClickAt(5, 8), ClickAt(5, 8)}, false, 2},
      {"space toggles", {Press(VK_SPACE)}, true, 1},
      {"other keys do nothing", {Press(VK_RETURN), Press('A')}, false, 0},
      {"Alt and the caption's marked letter toggle", {Press('H', {ssAlt})}, true, 1},
      {"Alt and another letter do not", {Press('C', {ssAlt})}, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* box = Add<TCheckBox>(FForm, Bounds(10, 10, 120, 17));
    // The mark is on the second letter: Alt+H must toggle, and Alt+C, the caption's first letter,
    // must not.
    box->SetCaption("C&heck");
    int clicks = 0;
    box->SetOnClick([&](TObject*) { ++clicks; });
    Play(box, c.inputs);
    EXPECT_EQ(box->GetChecked(), c.checked);
    EXPECT_EQ(clicks, c.clicks);
    delete box;
  }
}

TEST_F(StandardControls, RadioButtonsOfOneParent) {
  const struct {
    const char* name;
    std::vector<Input> inputs;
    int checked;  // which of the three
  } cases[] = {
      {"a click checks it and unchecks the others", {ClickAt(5, 8)}, 0},
      {"the down arrow moves on and checks", {Press(VK_DOWN)}, 1},
      {"down twice", {Press(VK_DOWN), Press(VK_DOWN)}, 2},
      {"up from the first wraps to the last", {Press(VK_UP)}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TRadioButton* radios[3];
    // The tops are 10, 30 and 50 with a height of 17, so the buttons do not overlap. Having the
    // same parent is what makes them exclude each other.
    for (int i = 0; i < 3; ++i) radios[i] = Add<TRadioButton>(FForm, Bounds(10, 10 + 20 * i, 120, 17));
    // Only the first button is given the focus. For "down twice" to end on the third, the second
    // key has to start from the button the first one moved to.
    Play(radios[0], c.inputs);
    // All three are compared, so a button left checked beside the right one fails too.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(radios[i]->GetChecked(), i == c.checked) << i;
    for (TRadioButton* r : radios) delete r;
  }
}

TEST_F(StandardControls, RadioGroup) {
  // Three items in one column, 150 x 90: rows of about 25 pixels under the caption.
  const struct {
    const char* name;
    std::vector<Input> inputs;
    // An index of -1 means no item is checked, as when only the group itself was clicked.
    int index;
    int clicks;
  } cases[] = {
      {"a click on an item checks it, one OnClick", {ClickAt(20, 45)}, 1, 1},
      {"a click on the checked item changes nothing", {ClickAt(20, 45), ClickAt(20, 45)}, 1, 1},
      {"another item: one more", {ClickAt(20, 45), ClickAt(20, 70)}, 2, 2},
      {"a click beside the items is the group's click", {ClickAt(140, 5)}, -1, 1},
      {"the down arrow checks the first", {Press(VK_DOWN)}, 0, 1},
      {"up from none wraps to the last", {Press(VK_UP)}, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // With rows of about 25 pixels ending at 90, the items start near 15: a click at y 45 falls in
    // the second row, one at 70 in the third, and one at 5 above them all.
    auto* group = Add<TRadioGroup>(FForm, Bounds(10, 10, 150, 90));
    group->SetCaption("Group");
    for (const char* item : {"First", "Second", "Third"}) group->GetItems()->Add(item);
    int clicks = 0;
    group->SetOnClick([&](TObject*) { ++clicks; });
    Play(group, c.inputs);
    EXPECT_EQ(group->GetItemIndex(), c.index);
    EXPECT_EQ(clicks, c.clicks);
    delete group;
  }
}

TEST_F(StandardControls, ListBox) {
  const struct {
    const char* name;
    std::vector<Input> inputs;
    Integer index;
    // Counts changes of the selection, not keys: End and then Down gives one, because Down at the
    // last item moves nothing, while down, down, up goes 0, 1, 0 and gives three.
    int clicks;
  } cases[] = {
      {"a click on the second row", {ClickAt(10, 2 + 13 + 5)}, 1, 1},
      {"down from nothing selects the first", {Press(VK_DOWN)}, 0, 1},
      {"down, down, up", {Press(VK_DOWN), Press(VK_DOWN), Press(VK_UP)}, 0, 3},
      {"end and home", {Press(VK_END), Press(VK_HOME)}, 0, 2},
      {"end stays at the last", {Press(VK_END), Press(VK_DOWN)}, 5, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* list = Add<TListBox>(FForm, Bounds(10, 10, 120, 60));
    // Six items, so End lands on index 5.
    for (const char* item : {"Apples", "Pears", "Plums", "Cherries", "Grapes", "Figs"})
      list->GetItems()->Add(item);
    int clicks = 0;
    list->SetOnClick([&](TObject*) { ++clicks; });
    Play(list, c.inputs);
    EXPECT_EQ(list->GetItemIndex(), c.index);
    EXPECT_EQ(clicks, c.clicks);
    // A top index past the selected one would mean the selected row had scrolled off above. The
    // max turns -1, no selection, into 0, the lowest top index.
    EXPECT_LE(list->GetTopIndex(), std::max<Integer>(c.index, 0)) << "the selection is in view";
    delete list;
  }
}

TEST_F(StandardControls, ComboBox) {
  const struct {
    const char* name;
    TComboBoxStyle style;
    std::vector<Input> inputs;
    // Stays -1 when the text was typed and not taken from the list, as with "Teal".
    Integer index;
    String text;
    bool open;
  } cases[] = {
      {"down chooses the next item while closed",
       csDropDownList,
       {Press(VK_DOWN), Press(VK_DOWN)},
       1,
       "Green",
       false},
      {"F4 opens the list, Escape closes it",
       csDropDownList,
       {Press(VK_F4), Press(VK_ESCAPE)},
       -1,
       "",
       false},
      {"F4 opens, down and Enter take an item",
       csDropDownList,
       {Press(VK_F4), Press(VK_DOWN), Press(VK_RETURN)},
       0,
       "Red",
       false},
      {"a letter jumps to an item", csDropDownList, {Typed("b")}, 2, "Blue", false},
      {"typing edits the text", csDropDown, {Typed("Teal")}, -1, "Teal", false},
      {"F4 leaves the list open", csDropDown, {Press(VK_F4)}, -1, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* combo = Add<TComboBox>(FForm, Bounds(10, 10, 120, 21));
    combo->SetStyle(c.style);
    for (const char* item : {"Red", "Green", "Blue"}) combo->GetItems()->Add(item);
    // A combo starts with nothing chosen, so two Downs go from -1 through 0 to 1, "Green".
    Play(combo, c.inputs);
    EXPECT_EQ(combo->GetItemIndex(), c.index);
    EXPECT_EQ(combo->GetText(), c.text);
    EXPECT_EQ(combo->GetDroppedDown(), c.open);
    // The last case ends with its list open; it is closed before the combo is deleted. In the
    // other cases it is closed already.
    combo->SetDroppedDown(false);
    delete combo;
  }
}

TEST_F(StandardControls, Memo) {
  const struct {
    const char* name;
    std::vector<Input> inputs;
    std::vector<String> lines;
  } cases[] = {
      {"typing and Enter make lines", {Typed("ab"), Press(VK_RETURN), Typed("cd")}, {"ab", "cd"}},
      {"backspace at a line's start joins it to the one before",
       {Typed("ab"), Press(VK_RETURN), Press(VK_BACK)},
       {"ab"}},
      {"up moves to the line above",
       {Typed("ab"), Press(VK_RETURN), Typed("cd"), Press(VK_UP), Typed("X")},
       {"abX", "cd"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* memo = Add<TMemo>(FForm, Bounds(10, 10, 150, 80));
    // Cleared before the handler is set, so the count below holds only changes made by the input.
    memo->GetLines()->Clear();
    int changes = 0;
    memo->SetOnChange([&](TObject*) { ++changes; });
    // Up keeps the column: after "cd" the caret is at column 2, so the X lands behind "ab" and
    // gives "abX".
    Play(memo, c.inputs);
    std::vector<String> lines;
    // The lines are compared as a whole list, so an empty line left over after the backspace would
    // fail.
    for (Integer i = 0; i < memo->GetLines()->Count(); ++i) lines.push_back(memo->GetLines()->Get(i));
    EXPECT_EQ(lines, c.lines);
    EXPECT_GT(changes, 0);
    delete memo;
  }
}

// The letter '&' marks, as Alt+letter matches it against a caption.
TEST(Accelerators, TheMarkedLetterInAnyCase) {
  const struct {
    // Letters are given in upper case, as key codes are, whatever the case in the caption. The
    // rows with key 0 make sure a caption without a marked letter does not match "no key": after a
    // trailing '&' comes the string's end, itself a 0.
    Word key;
    const char* caption;
    bool matches;
  } cases[] = {
      {'S', "&Save", true},     {'S', "&save", true},          {'A', "Save &As", true},
      {'S', "Save &As", false}, {'C', "Fish && Chips", false}, {0, "No mark", false},
      {0, "Trailing &", false}, {'1', "&1 notes.txt", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(IsAccel(c.key, c.caption), c.matches);
  }
}

}  // namespace
}  // namespace vcl::ctltest
