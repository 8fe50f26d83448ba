// Hit testing of the children without a window keeps to the z-order through restacking,
// reparenting, removal and freeing, with windowed siblings interleaved.
#include "ControlsFixture.h"

namespace vcl::ctltest {
namespace {

TLabel* AddLabel(TComponent* owner, TWinControl* parent, TRect bounds) {
  auto* label = new TLabel(owner);
  label->SetParent(parent);
  label->SetAutoSize(false);
  label->SetBounds(bounds.Left, bounds.Top, bounds.Right - bounds.Left, bounds.Bottom - bounds.Top);
  return label;
}

TEST_F(FormTest, HitTestFollowsRestackReparentAndFree) {
  ShowForm();
  auto* back = AddLabel(FForm, FForm, Bounds(0, 0, 50, 50));
  auto* panel = Add<TPanel>(FForm, Bounds(100, 0, 60, 60));
  auto* front = AddLabel(FForm, FForm, Bounds(25, 25, 50, 50));
  const TPoint both = Point(30, 30);
  ASSERT_EQ(FForm->ControlAtPos(both, false), front);

  back->BringToFront();
  EXPECT_EQ(FForm->ControlAtPos(both, false), back);
  back->SendToBack();
  EXPECT_EQ(FForm->ControlAtPos(both, false), front);
  panel->SendToBack();  // a windowed sibling moving does not reorder the others
  EXPECT_EQ(FForm->ControlAtPos(both, false), front);
  EXPECT_EQ(FForm->ControlAtPos(Point(110, 10), false, true), panel);

  front->SetParent(panel);  // now at (25, 25) inside the panel
  EXPECT_EQ(FForm->ControlAtPos(both, false), back);
  EXPECT_EQ(panel->ControlAtPos(both, false), front);
  back->BringToFront();  // still a child of the form only
  EXPECT_EQ(panel->ControlAtPos(both, false), front);

  FForm->RemoveControl(back);
  EXPECT_EQ(FForm->ControlAtPos(both, false), nullptr);
  FForm->InsertControl(back);
  EXPECT_EQ(FForm->ControlAtPos(both, false), back);

  delete front;
  EXPECT_EQ(panel->ControlAtPos(both, true), nullptr);
  delete back;
  EXPECT_EQ(FForm->ControlAtPos(both, true), nullptr);
}

}  // namespace
}  // namespace vcl::ctltest
