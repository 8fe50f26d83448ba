// The component tree of the designed form: its lines, a click that selects, and the highlight
// that follows the selection made on the form.
#include <vcl/Testing.h>

#include "DesignerFixture.h"
#include "tools/deckdesigner/ComponentTree.h"

namespace deckdesigner::test {
namespace {

using namespace vcl;
namespace t = vcl::testing;

using ComponentTree = DesignedForm;

TEST_F(ComponentTree, ListsTheHierarchySelectsAndFollows) {
  TComponentTree tree(form);
  tree.OnSelect = [this](TComponent* c) { gestures->Selection().Select(c); };
  gestures->OnSelectionChange = [&] { tree.Follow(gestures->Selection().Primary()); };
  tree.Window()->Show();
  Settle();
  EXPECT_EQ(tree.Lines(), (std::vector<String>{
                              "Form1: TForm",
                              "   Data1: TComponent",
                              "   Button1: TButton",
                              "   Panel1: TPanel",
                              "      Edit1: TEdit",
                              "      Label1: TLabel",
                              "   Deck1: TGroupDeck",
                              "      <page 1>: TDeckPage 'Group1'",
                              "      <page 2>: TDeckPage 'Group2'",
                          }));

  // A click on the line of Edit1 selects it on the form.
  TListBox* list = tree.List();
  Integer y = 0;
  while (y < list->GetHeight() && list->ItemAtPos(TPoint{10, y}) != 4) ++y;
  ASSERT_LT(y, list->GetHeight());
  t::PostMouseDown(list, mbLeft, 10, y);
  t::PostMouseUp(list, mbLeft, 10, y);
  Settle();
  EXPECT_EQ(Selected(), std::vector<String>{"Edit1"});

  // A click on the form's button moves the highlight to its line.
  t::PostMouseMove(form, 20, 20);
  t::PostMouseDown(form, mbLeft, 20, 20);
  t::PostMouseUp(form, mbLeft, 20, 20);
  Settle();
  EXPECT_EQ(list->GetItemIndex(), 2);

  // A control moved into the panel is listed under it once the tree is rebuilt.
  ASSERT_NO_THROW(commands.Run(ReparentCommand(form, "Button1", "Panel1", Rect(8, 32, 83, 57))));
  tree.Rebuild(gestures->Selection().Primary());
  EXPECT_EQ(tree.Lines()[2], "   Panel1: TPanel");
  EXPECT_EQ(tree.Lines()[5], "      Button1: TButton");
  EXPECT_EQ(list->GetItemIndex(), 5);
}

}  // namespace
}  // namespace deckdesigner::test
