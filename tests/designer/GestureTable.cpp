// Mouse and key gestures on a designed form, as a table: what each leaves (bounds, parent,
// selection) and how many undo steps it made; undoing them all gives the form back.
#include <vcl/Testing.h>

#include "DesignerFixture.h"

namespace deckdesigner::test {
namespace {

using namespace vcl;
namespace t = vcl::testing;

// Key is a whole key press, while Hold and Release bracket other steps, so that a modifier stays
// down during the clicks and drags between them.
enum class Do { Down, Move, Up, Key, Hold, Release };

struct Step {
  Do what;
  Integer x = 0, y = 0;  // form client coordinates; for Key: x is the key
  TShiftState shift{};   // for Key
};

Step Down(Integer x, Integer y) { return {Do::Down, x, y}; }
Step Move(Integer x, Integer y) { return {Do::Move, x, y}; }
Step Up(Integer x, Integer y) { return {Do::Up, x, y}; }
Step Key(Word key, TShiftState shift = {}) { return {Do::Key, key, 0, shift}; }
Step Hold(Word key) { return {Do::Hold, key}; }
Step Release(Word key) { return {Do::Release, key}; }
// A press, a move on the way and the release.
std::vector<Step> Drag(Integer x0, Integer y0, Integer x1, Integer y1) {
  // The midpoint uses integer division: Drag(20, 20, 47, 33) passes through (33, 26) before it
  // reaches (47, 33).
  return {Down(x0, y0), Move((x0 + x1) / 2, (y0 + y1) / 2), Move(x1, y1), Up(x1, y1)};
}
std::vector<Step> Click(Integer x, Integer y) { return {Down(x, y), Up(x, y)}; }
// The first list is taken by value and extended, so nested calls read in the order in which the
// steps are played.
std::vector<Step> Then(std::vector<Step> a, const std::vector<Step>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One row of the table: the steps to play on a fresh form and what must hold after the last of
// them. The checked control need not be the selected one: a click on a deck's page is checked
// through Deck1's bounds while the selection is the page.
struct Case {
  const char* what;
  std::vector<Step> steps;
  const char* control;  // whose bounds and parent are checked
  // Relative to the control's parent after the gesture. Edit1 starts at (8, 8) in Panel1, which is
  // (128, 24) on the form; dragged by (200, 170) it comes to (328, 194), and the grid makes that
  // (328, 192) with the form as its parent.
  TRect bounds;         // left, top, width, height
  const char* parent;
  std::vector<String> selection;
  // Counts commands, not controls or mouse moves: a drag of two selected controls is 1, four arrow
  // keys are 4, and a gesture that just selects is 0.
  int undoSteps;
};

class Gestures : public DesignedForm {
 protected:
  // Messages are processed after each step, so a step acts on the selection, capture and key state
  // the previous one left.
  void Play(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      switch (s.what) {
        case Do::Down:
          // The pointer is brought to the spot before the button goes down there, as with a real
          // mouse.
          t::PostMouseMove(form, s.x, s.y);
          t::PostMouseDown(form, mbLeft, s.x, s.y);
          break;
        case Do::Move:
          t::PostMouseMove(form, s.x, s.y);
          break;
        case Do::Up:
          t::PostMouseUp(form, mbLeft, s.x, s.y);
          break;
        case Do::Key:
          t::PostKey(form, static_cast<Word>(s.x), s.shift);
          break;
        case Do::Hold:
          // The shift set is left empty: the modifier takes effect through the key itself being
          // down.
          t::PostKeyDown(form, static_cast<Word>(s.x), {});
          break;
        case Do::Release:
          t::PostKeyUp(form, static_cast<Word>(s.x), {});
          break;
      }
      Settle();
    }
  }
};

// The expected bounds follow from the drag's offset. From (20, 20) to (60, 70) Button1 would land
// at (56, 66), and the grid gives (56, 64). To (47, 33) its right edge would be at 118, so it goes
// onto the panel's edge at 120 and the left becomes 45, while the top goes from 29 to 32. In the
// panel, (146, 56) less the panel's (120, 16) is (26, 40), which becomes (24, 40). Sizing moves
// just the dragged edges: the right one goes from 91 to 111 and onto 112, a width of 96.
TEST_F(Gestures, TableOfGestures) {
  // Button1 (16, 16) 75 x 25 and Deck1 (16, 140) 200 x 140 on the form; Panel1 (120, 16)
  // 160 x 100 holding Edit1 at (8, 8) 100 x 21. The grid is 8 px.
  const std::vector<Case> cases = {
      {"a click selects and moves nothing",
       Click(20, 20),
       "Button1",
       {16, 16, 75, 25},
       "Form1",
       {"Button1"},
       0},
      {"a jitter under the threshold moves nothing",
       {Down(20, 20), Move(22, 21), Up(22, 21)},
       "Button1",
       {16, 16, 75, 25},
       "Form1",
       {"Button1"},
       0},
      {"a drag moves onto the grid",
       Drag(20, 20, 60, 70),
       "Button1",
       {56, 64, 75, 25},
       "Form1",
       {"Button1"},
       1},
      {"an edge near a sibling's goes onto it (the panel's left at 120)",
       Drag(20, 20, 47, 33),
       "Button1",
       {45, 32, 75, 25},
       "Form1",
       {"Button1"},
       1},
      {"Alt held: no grid, no guides",
       Then({Hold(VK_MENU)}, Then(Drag(20, 20, 47, 33), {Release(VK_MENU)})),
       "Button1",
       {43, 29, 75, 25},
       "Form1",
       {"Button1"},
       1},
      {"dropped on the panel: moved into it, on its grid",
       Drag(20, 20, 150, 60),
       "Button1",
       {24, 40, 75, 25},
       "Panel1",
       {"Button1"},
       1},
      {"dropped on the deck's page: moved onto it, on its grid",
       Drag(20, 20, 60, 200),
       "Button1",
       {40, 40, 75, 25},
       "Deck1.<page 1>",
       {"Button1"},
       1},
      {"dropped on the form from the panel",
       Drag(130, 30, 330, 200),
       "Edit1",
       {328, 192, 100, 21},
       "Form1",
       {"Edit1"},
       1},
      {"the bottom-right handle sizes onto the grid",
       Then(Click(20, 20), Drag(90, 40, 110, 52)),
       "Button1",
       {16, 16, 96, 40},
       "Form1",
       {"Button1"},
       1},
      {"the top-left handle sizes from the other corner",
       Then(Click(20, 20), Drag(16, 16, 9, 3)),
       "Button1",
       {8, 0, 83, 41},
       "Form1",
       {"Button1"},
       1},
      {"a drag on a deck's page is a rubber band: the page stays",
       Drag(100, 250, 150, 270),
       "Deck1",
       {16, 140, 200, 140},
       "Form1",
       {"Deck1.<page 1>"},
       0},
      {"Shift+click adds; a drag moves both as one step",
       Then(Click(20, 20),
            Then({Hold(VK_SHIFT)}, Then(Click(100, 145), Then({Release(VK_SHIFT)}, Drag(20, 20, 36, 28))))),
       "Deck1",
       {32, 148, 200, 140},
       "Form1",
       {"Button1", "Deck1"},
       1},
      {"Shift+click on a selected one takes it out",
       Then(Click(20, 20),
            Then({Hold(VK_SHIFT)}, Then(Click(100, 145), Then(Click(20, 20), {Release(VK_SHIFT)})))),
       "Deck1",
       {16, 140, 200, 140},
       "Form1",
       {"Deck1"},
       0},
      {"a rubber band on the form selects what it touches",
       Drag(10, 10, 100, 150),
       "Button1",
       {16, 16, 75, 25},
       "Form1",
       {"Button1", "Deck1"},
       0},
      {"Ctrl on a panel starts a band inside it",
       Then({Hold(VK_CONTROL)}, Then(Drag(125, 20, 200, 40), {Release(VK_CONTROL)})),
       "Edit1",
       {8, 8, 100, 21},
       "Panel1",
       {"Edit1"},
       0},
      {"arrows move by a pixel, Ctrl by the grid, Shift sizes; a step each",
       Then(Click(20, 20),
            {Key(VK_RIGHT), Key(VK_DOWN, {ssCtrl}), Key(VK_RIGHT, {ssShift}), Key(VK_UP, {ssShift, ssCtrl})}),
       "Button1",
       {17, 24, 76, 17},
       "Form1",
       {"Button1"},
       4},
      {"arrows on a deck's page do nothing",
       Then(Click(100, 250), {Key(VK_LEFT)}),
       "Deck1",
       {16, 140, 200, 140},
       "Form1",
       {"Deck1.<page 1>"},
       0},
      {"Esc selects the parent, twice up to the form",
       Then(Click(130, 30), {Key(VK_ESCAPE), Key(VK_ESCAPE)}),
       "Edit1",
       {8, 8, 100, 21},
       "Panel1",
       {"Form1"},
       0},
      {"Tab steps to the next component, Shift+Tab back",
       Then(Click(20, 20), {Key(VK_TAB), Key(VK_TAB), Key(VK_TAB), Key(VK_TAB, {ssShift})}),
       "Button1",
       {16, 16, 75, 25},
       "Form1",
       {"Edit1"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework has already run SetUp before the body, so each case first discards the form it
    // finds and builds its own; the last form is left to the framework's TearDown. The command
    // stack survives this, which is why each case has to end with everything undone.
    TearDown();
    SetUp();
    Play(c.steps);
    EXPECT_EQ(BoundsOf(c.control), c.bounds);
    // The page has no name of its own, so the parent is compared by its designed name, such as
    // Deck1.<page 1>.
    EXPECT_EQ(DesignedComponentName(form, Control(c.control)->GetParent()), c.parent);
    EXPECT_EQ(Selected(), c.selection);
    // The list is never emptied between cases, so one message also fails the cases after it. The
    // first message is read only when the check fails, that is, when there is one.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(gestures->Feedback().Outlines().size(), 0u) << "the drag's outline stays after it";
    // Taken before the undo, which changes the bounds. Cases without undo steps have nothing to
    // compare and get an empty rectangle.
    const TRect before = c.undoSteps > 0 ? BoundsOf(c.control) : TRect{};
    EXPECT_EQ(UndoAll(), c.undoSteps);
    if (c.undoSteps > 0) {
      // This compares with the bounds the gesture left, so a case with undo steps must check a
      // control whose bounds within its parent the gesture really changes.
      EXPECT_NE(BoundsOf(c.control), before);
    }
  }
}

}  // namespace
}  // namespace deckdesigner::test
