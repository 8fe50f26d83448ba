// The edit box: typing, the editing keys, the selection and the clipboard, driven by posted
// keys; and what it draws (caret, selection) at named pixels.
#include "ControlsFixture.h"
#include "vcl/Clipbrd.h"

namespace vcl::ctltest {
namespace {

// One step of a script: text to type, or a key with its shift state.
struct Input {
  String text;
  // Zero marks a text step. Play looks at the key first, so the text of a step with a key is
  // ignored.
  Word key = 0;
  TShiftState shift;
};
Input Key(Word key, TShiftState shift = TShiftState()) { return Input{"", key, shift}; }
Input Type(String text) { return Input{std::move(text), 0, {}}; }

// Puts one focused edit box on a shown form. Input is posted to the form, which passes it to the
// focused control, so a test that moves the focus away stops reaching FEdit.
class EditTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ShowForm();
    // The click test relies on this position: form x is 10 plus the box's x, and form y 20 is row
    // 10 of the box.
    FEdit = Add<TEdit>(FForm, Bounds(10, 10, 150, 21));
    FEdit->SetOnChange([this](TObject*) { ++FChanges; });
    FEdit->SetFocus();
  }
  void Pump() { Application->ProcessMessages(); }

  // Posts the whole script before handling any of it; the queue keeps the order, so a key acts on
  // the text typed by the steps before it.
  void Play(const std::vector<Input>& script) {
    for (const Input& in : script) {
      if (in.key != 0) {
        testing::PostKey(FForm, in.key, in.shift);
      } else {
        testing::PostText(FForm, in.text);
      }
    }
    Pump();
  }

  TEdit* FEdit = nullptr;
  int FChanges = 0;
};

// Each script starts from an empty box. For "one two" the caret is at 7 after typing, Left makes
// it 6 and Ctrl+Left stops at 4, the start of "two". With two spaces, Ctrl+Left goes from 8 to 5
// and then to 0, crossing both spaces in one step. Ctrl+Shift+Right over "один два" selects 5:
// four letters and the space.
TEST_F(EditTest, EditingKeysChangeTextCaretAndSelection) {
  struct Case {
    const char* name;
    std::vector<Input> script;
    String text;
    // selStart is the left end of the selection whichever way it was made; with selLength 0 it is
    // the caret. Positions count letters, so "Иван Петров" ends at 11.
    Integer selStart, selLength;
  };
  const TShiftState shift{ssShift}, ctrl{ssCtrl};
  const std::vector<Case> cases = {
      {"typing", {Type("Иван Петров")}, "Иван Петров", 11, 0},
      {"backspace", {Type("abc"), Key(VK_BACK)}, "ab", 2, 0},
      {"backspace at start", {Type("ab"), Key(VK_HOME), Key(VK_BACK)}, "ab", 0, 0},
      {"delete", {Type("abc"), Key(VK_HOME), Key(VK_DELETE)}, "bc", 0, 0},
      {"delete at end", {Type("abc"), Key(VK_DELETE)}, "abc", 3, 0},
      {"insert in the middle", {Type("ac"), Key(VK_LEFT), Type("b")}, "abc", 2, 0},
      {"shift+left selects", {Type("abcd"), Key(VK_LEFT, shift), Key(VK_LEFT, shift)}, "abcd", 2, 2},
      {"typing replaces the selection", {Type("abcd"), Key(VK_HOME, shift), Type("ж")}, "ж", 1, 0},
      {"left collapses to the start",
       {Type("abcd"), Key(VK_LEFT, shift), Key(VK_LEFT, shift), Key(VK_LEFT)},
       "abcd",
       2,
       0},
      {"right collapses to the end",
       {Type("abcd"), Key(VK_HOME), Key(VK_RIGHT, shift), Key(VK_RIGHT)},
       "abcd",
       1,
       0},
      {"right stops at the end", {Type("ab"), Key(VK_RIGHT), Key(VK_RIGHT)}, "ab", 2, 0},
      {"ctrl+a selects all", {Type("abc"), Key('A', ctrl)}, "abc", 0, 3},
      {"backspace removes the selection", {Type("abc"), Key('A', ctrl), Key(VK_BACK)}, "", 0, 0},
      {"ctrl+left to the word's start", {Type("one two"), Key(VK_LEFT), Key(VK_LEFT, ctrl)}, "one two", 4, 0},
      {"ctrl+left over spaces", {Type("one  two"), Key(VK_LEFT, ctrl), Key(VK_LEFT, ctrl)}, "one  two", 0, 0},
      {"ctrl+right to the next word", {Type("one two"), Key(VK_HOME), Key(VK_RIGHT, ctrl)}, "one two", 4, 0},
      {"ctrl+shift+right selects a word",
       {Type("один два"), Key(VK_HOME), Key(VK_RIGHT, TShiftState{ssCtrl, ssShift})},
       "один два",
       0,
       5},
      {"shift+end from home", {Type("abc"), Key(VK_HOME), Key(VK_RIGHT), Key(VK_END, shift)}, "abc", 1, 2},
  };
  for (const Case& c : cases) {
    // Clears the previous case's text and puts the caret back at 0.
    FEdit->SetText("");
    Play(c.script);
    EXPECT_EQ(FEdit->GetText(), c.text) << c.name;
    EXPECT_EQ(FEdit->GetSelStart(), c.selStart) << c.name;
    EXPECT_EQ(FEdit->GetSelLength(), c.selLength) << c.name;
  }
}

TEST_F(EditTest, ClipboardCopyCutAndPaste) {
  // The caret is at the end after typing, so two Shift+Left steps select the last two letters.
  Play({Type("hello world"), Key(VK_LEFT, {ssShift}), Key(VK_LEFT, {ssShift}), Key('C', {ssCtrl})});
  EXPECT_EQ(Clipboard()->GetAsText(), "ld");
  // Home drops the selection first; otherwise the paste would replace "ld" instead of inserting at
  // the start.
  Play({Key(VK_HOME), Key('V', {ssCtrl})});
  EXPECT_EQ(FEdit->GetText(), "ldhello world");
  Play({Key('A', {ssCtrl}), Key('X', {ssCtrl})});
  EXPECT_EQ(FEdit->GetText(), "");
  EXPECT_EQ(Clipboard()->GetAsText(), "ldhello world");
  // A pasted text keeps its first line only; MaxLength cuts what does not fit.
  Clipboard()->SetAsText("первая\nвторая");
  // The limit counts letters: of "первая" the first four fit.
  FEdit->SetMaxLength(4);
  Play({Key('V', {ssCtrl})});
  EXPECT_EQ(FEdit->GetText(), "перв");
  // At the limit a typed letter is dropped and does not push out an old one.
  Play({Type("z")});
  EXPECT_EQ(FEdit->GetText(), "перв");
}

TEST_F(EditTest, OnChangeFiresForEachChangeOfTheTextOnly) {
  Play({Type("ab"), Key(VK_LEFT), Key(VK_HOME), Key(VK_BACK)});
  // One change per typed letter. The caret moves add none, nor does Backspace at the start, which
  // has nothing to remove.
  EXPECT_EQ(FChanges, 2);
  FEdit->SetText("xyz");
  EXPECT_EQ(FChanges, 3);
  EXPECT_EQ(FEdit->GetSelStart(), 0);  // a new text puts the caret at the start
  FEdit->SetReadOnly(true);
  // The caret is at 0, so Delete would have removed "x" from a writable box.
  Play({Type("q"), Key(VK_DELETE)});
  EXPECT_EQ(FEdit->GetText(), "xyz");
  EXPECT_EQ(FChanges, 3);
}

TEST_F(EditTest, DrawsCaretAndSelectionWhereTheTextIs) {
  Play({Type("WWW")});
  Pump();
  testing::Image shot = testing::Capture(FEdit);
  // Kept for later: once the last letter is selected, the caret moves to that letter's left and
  // this old position marks its right edge.
  const Integer caret = FEdit->GetCaretX();
  // The text starts at x 4, so a caret after three letters must lie beyond it.
  EXPECT_GT(caret, 4);
  const Integer middle = 10;  // a row through the text
  EXPECT_EQ(shot.Pixel(caret, middle), ColorToRGB(clWindowText));
  EXPECT_EQ(shot.Pixel(caret + 2, middle), ColorToRGB(clWindow));
  // Selecting the last letter paints it on the highlight colour.
  Play({Key(VK_LEFT, {ssShift})});
  shot = testing::Capture(FEdit);
  // The last W, from the new caret to the old one.
  const TRect sel = Rect(FEdit->GetCaretX(), 4, caret, 17);
  EXPECT_GT(shot.CountColor(sel, ColorToRGB(clHighlight)), 0);
  // The selected letter is drawn in the highlight text colour, the others in the font's.
  EXPECT_GT(shot.CountColor(sel, ColorToRGB(clHighlightText)), 0);
  const TRect selAfterCaret =
      Rect(sel.Left + 1, sel.Top, sel.Right, sel.Bottom);  // the caret is at its start
  // The caret column is left out because the caret has the window text colour too, and would be
  // counted as an unhighlighted letter.
  EXPECT_EQ(shot.CountColor(selAfterCaret, ColorToRGB(clWindowText)), 0);
  EXPECT_GT(shot.CountColor(Rect(4, 4, FEdit->GetCaretX(), 17), ColorToRGB(clWindowText)), 0);
  EXPECT_EQ(shot.CountColor(Rect(caret + 1, 4, 140, 17), ColorToRGB(clHighlight)), 0);
  // Without the focus: no caret, no selection shown.
  FEdit->SetEnabled(false);
  Pump();
  shot = testing::Capture(FEdit);
  EXPECT_EQ(shot.CountColor(Rect(0, 0, shot.Width, shot.Height), ColorToRGB(clHighlight)), 0);
}

TEST_F(EditTest, TheCaretStaysInsideTheBoxWhenTheTextIsLongerThanIt) {
  const TRect area = Rect(4, 2, FEdit->GetWidth() - 4, FEdit->GetHeight() - 2);  // inside edge and margin
  // The inside is 150 - 8 = 142 pixels wide, too narrow for 60 of these letters, so the text has
  // to scroll to keep the caret in view.
  Play({Type(String(60, 'W'))});
  EXPECT_GE(FEdit->GetCaretX(), area.Left);
  EXPECT_LT(FEdit->GetCaretX(), area.Right);
  Pump();
  EXPECT_EQ(testing::Capture(FEdit).Pixel(FEdit->GetCaretX(), 10), ColorToRGB(clWindowText));
  Play({Key(VK_HOME)});
  EXPECT_EQ(FEdit->GetCaretX(), area.Left);  // scrolled back to the start
  Play({Key(VK_END)});
  EXPECT_LT(FEdit->GetCaretX(), area.Right);
}

TEST_F(EditTest, AClickPlacesTheCaretAndShiftClickSelects) {
  FEdit->SetText("abcdef");
  Pump();
  FEdit->SetSelStart(6);
  // Measures where the caret stands after "c", so the click below does not depend on the font's
  // letter widths.
  const Integer afterC = [&] {
    FEdit->SetSelStart(3);
    return FEdit->GetCaretX();
  }();
  // Moves the caret away from 3, so that the click itself must bring it there.
  FEdit->SetSelStart(0);
  testing::PostMouseDown(FForm, mbLeft, 10 + afterC, 20);
  testing::PostMouseUp(FForm, mbLeft, 10 + afterC, 20);
  Pump();
  EXPECT_EQ(FEdit->GetSelStart(), 3);
  EXPECT_EQ(FEdit->GetSelLength(), 0);
  // The selection is made by dragging. The press at box x 130 is past the text and sets one end at
  // 6; the move to box x 2 is left of the text's start at 4 and sets the other at 0.
  testing::PostMouseDown(FForm, mbLeft, 140, 20);
  testing::PostMouseMove(FForm, 12, 20);
  testing::PostMouseUp(FForm, mbLeft, 12, 20);
  Pump();
  EXPECT_EQ(FEdit->GetSelStart(), 0);
  EXPECT_EQ(FEdit->GetSelLength(), 6);
}

}  // namespace
}  // namespace vcl::ctltest
