// Showing controls: Show asks every parent up the chain to show its child (ShowControl),
// windows are made when a control comes on the screen, and Showing follows the chain.
#include "ControlsFixture.h"

namespace vcl::ctltest {
namespace {

using Requests = std::vector<std::pair<TControl*, TControl*>>;  // (asked, for)

// Logs each ShowControl request it gets and then passes it on. Logging before the inherited call
// puts the nearest parent first in the log, and without that call the request would stop here. The
// log is borrowed from the test.
class ShowRecorder : public TCustomControl {
 public:
  ShowRecorder(TComponent* owner, Requests* log) : TCustomControl(owner), FLog(log) {}
  void ShowControl(TControl* control) override {
    FLog->emplace_back(this, control);
    inherited::ShowControl(control);
  }

 private:
  Requests* FLog;
};

TEST_F(FormTest, ShowAsksEachParentUpTheChain) {
  ShowForm();
  Requests log;
  auto* outer = new ShowRecorder(FForm, &log);
  outer->SetParent(FForm);
  auto* middle = new ShowRecorder(FForm, &log);
  middle->SetParent(outer);
  auto* inner = Add<Probe>(middle, Bounds(0, 0, 10, 10));
  // Hidden first, so that Show below is a real change of state.
  inner->Hide();

  inner->Show();

  // The request for inner goes to middle, which then asks outer to show middle. The form is no
  // recorder, so its own turn leaves no entry.
  EXPECT_EQ(log, (Requests{{middle, inner}, {outer, middle}}));
  EXPECT_TRUE(inner->GetVisible());
  EXPECT_TRUE(inner->Showing());
}

TEST_F(FormTest, WindowsAreMadeWhenTheControlComesOnTheScreen) {
  auto* panel = Add<TPanel>(FForm, Bounds(0, 0, 100, 100));
  auto* hidden = Add<TPanel>(panel, Bounds(0, 0, 10, 10));
  hidden->Hide();
  EXPECT_FALSE(panel->HandleAllocated());

  ShowForm();
  EXPECT_TRUE(panel->HandleAllocated());
  EXPECT_TRUE(panel->Showing());
  // Showing the form makes windows only for visible children; this one waits for its own Show.
  EXPECT_FALSE(hidden->HandleAllocated());

  hidden->Show();
  EXPECT_TRUE(hidden->HandleAllocated());
  EXPECT_TRUE(IsWindowVisible(hidden->GetHandle()));

  auto* late = Add<TPanel>(panel, Bounds(20, 0, 10, 10));  // parented under a shown parent
  EXPECT_TRUE(late->HandleAllocated());
  EXPECT_TRUE(late->Showing());
}

TEST_F(FormTest, ShowingFollowsEveryParent) {
  ShowForm();
  auto* panel = Add<TPanel>(FForm, Bounds(0, 0, 100, 100));
  auto* child = Add<TPanel>(panel, Bounds(0, 0, 10, 10));
  ASSERT_TRUE(child->Showing());

  panel->Hide();
  EXPECT_FALSE(child->Showing());
  // GetVisible is the child's own flag and survives the parent's Hide, which is why showing the
  // parent again is enough to bring the child back.
  EXPECT_TRUE(child->GetVisible());
  EXPECT_FALSE(IsWindowVisible(child->GetHandle()));

  panel->Show();
  EXPECT_TRUE(child->Showing());

  FForm->SetVisible(false);
  EXPECT_FALSE(child->Showing());
}

TEST_F(FormTest, BringToFrontAndSendToBackReorderTheWindows) {
  ShowForm();
  auto* a = Add<TPanel>(FForm, Bounds(0, 0, 50, 50));
  auto* b = Add<TPanel>(FForm, Bounds(20, 20, 50, 50));
  ASSERT_EQ(FForm->GetControl(1), b);

  a->BringToFront();
  // The control list runs from back to front, while GW_CHILD gives the topmost window, so the last
  // control must match the first window.
  EXPECT_EQ(FForm->GetControl(1), a);
  EXPECT_EQ(GetWindow(FForm->GetHandle(), GW_CHILD), a->GetHandle());  // topmost child

  a->SendToBack();
  EXPECT_EQ(FForm->GetControl(0), a);
  EXPECT_EQ(GetWindow(FForm->GetHandle(), GW_CHILD), b->GetHandle());
}

TEST_F(FormTest, ControlsAtAPositionAreFoundFrontFirst) {
  ShowForm();
  auto* back = new TLabel(FForm);
  back->SetParent(FForm);
  // With automatic sizing on, a label without a caption might not keep the 50 by 50 that the
  // points below rely on.
  back->SetAutoSize(false);
  back->SetBounds(0, 0, 50, 50);
  auto* front = new TLabel(FForm);
  front->SetParent(FForm);
  front->SetAutoSize(false);
  front->SetBounds(25, 25, 50, 50);
  auto* windowed = Add<TPanel>(FForm, Bounds(100, 100, 20, 20));

  // The labels overlap from 25 to 50, so (30, 30) lies in both and the later one wins.
  EXPECT_EQ(FForm->ControlAtPos(Point(30, 30), false), front);
  EXPECT_EQ(FForm->ControlAtPos(Point(10, 10), false), back);
  // Windowed controls are left out unless the third argument asks for them.
  EXPECT_EQ(FForm->ControlAtPos(Point(110, 110), false), nullptr);
  EXPECT_EQ(FForm->ControlAtPos(Point(110, 110), false, true), windowed);
  front->SetEnabled(false);
  // With false as the second argument a disabled control is passed over and the one behind it is
  // found; with true it counts again.
  EXPECT_EQ(FForm->ControlAtPos(Point(30, 30), false), back);
  EXPECT_EQ(FForm->ControlAtPos(Point(30, 30), true), front);
}

}  // namespace
}  // namespace vcl::ctltest
