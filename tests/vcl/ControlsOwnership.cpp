// Ownership and destruction: who frees a control, and that freeing leaves no dangling link.
#include "ControlsFixture.h"

namespace vcl::ctltest {
namespace {

// Counts its own destruction.
class Counted : public TCustomControl {
 public:
  Counted(TComponent* owner, int* deaths) : TCustomControl(owner), FDeaths(deaths) {}
  // The counter belongs to the fixture, so it is still there when a form deleted in the test or in
  // TearDown frees its controls.
  ~Counted() override { ++*FDeaths; }

 private:
  int* FDeaths;
};

// The parameter says whether the form is shown first, so the same tree is freed once with window
// handles and once without.
class OwnershipTest : public FormTest, public ::testing::WithParamInterface<bool> {
 protected:
  Counted* Make(TComponent* owner, TWinControl* parent) {
    auto* c = new Counted(owner, &FDeaths);
    c->SetParent(parent);
    return c;
  }
  int FDeaths = 0;
};

// The tree: form > panel > child > grandchild, owners mixed between the form and the panel.
TEST_P(OwnershipTest, FormFreesEverythingOnItAtAnyDepth) {
  if (GetParam()) ShowForm();  // with windows and without
  Counted* panel = Make(FForm, FForm);
  Counted* child = Make(panel, panel);
  // Reached by two routes: the form owns it, while its parent is owned by the panel. Whichever
  // route frees it first must take it off the other, or it would be deleted twice.
  Make(FForm, child);    // owned by the form, parented two levels down
  Make(FForm, nullptr);  // owned, never parented
  if (GetParam()) {
    ASSERT_TRUE(child->HandleAllocated());
  }

  delete FForm;
  // TearDown deletes FForm again, which does nothing once the pointer is null.
  FForm = nullptr;
  // One death each for the panel, the child, the grandchild and the control without a parent. A
  // leak would give fewer than 4.
  EXPECT_EQ(FDeaths, 4);
}

INSTANTIATE_TEST_SUITE_P(Windows, OwnershipTest, ::testing::Bool());

TEST_F(FormTest, DeletingAChildDetachesItFromParentAndOwner) {
  ShowForm();
  auto* panel = Add<TPanel>(FForm, Bounds(0, 0, 100, 100));
  auto* child = Add<TPanel>(panel, Bounds(5, 5, 20, 20));
  child->SetName("Child");
  // Taken before the delete, because the control cannot be asked for its handle afterwards.
  HWND hwnd = child->GetHandle();
  // Add makes the form the owner whatever the parent is, so the child counts here although it sits
  // on the panel.
  const Integer owned = FForm->GetComponentCount();

  delete child;

  EXPECT_EQ(panel->GetControlCount(), 0);
  EXPECT_EQ(FForm->GetComponentCount(), owned - 1);
  EXPECT_EQ(FForm->FindComponent("Child"), nullptr);
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(FindControl(hwnd), nullptr);
}

TEST_F(FormTest, ParentFreesChildrenOwnedBySomeoneElse) {
  ShowForm();
  auto* other = new TComponent(nullptr);
  auto* panel = Add<TPanel>(FForm, Bounds(0, 0, 100, 100));
  auto* child = new TPanel(other);
  child->SetParent(panel);

  // Parentage alone is enough to free the child, as neither the panel nor the form owns it.
  delete panel;  // frees the child, which leaves its owner's list as it goes

  EXPECT_EQ(other->GetComponentCount(), 0);
  delete other;
}

TEST_F(FormTest, OwnerFreesAControlParentedElsewhere) {
  ShowForm();
  auto* other = new TComponent(nullptr);
  auto* child = new TPanel(other);
  child->SetParent(FForm);
  HWND hwnd = child->GetHandle();

  // The opposite case: the owner goes while the parent lives on, so the form must lose both the
  // child and its window.
  delete other;

  EXPECT_EQ(FForm->GetControlCount(), 0);
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(FormTest, ParentCannotBeItselfOrItsOwnDescendant) {
  auto* panel = Add<TPanel>(FForm, Bounds(0, 0, 100, 100));
  auto* child = Add<TPanel>(panel, Bounds(0, 0, 10, 10));
  EXPECT_THROW(panel->SetParent(panel), EInvalidOperation);
  EXPECT_THROW(panel->SetParent(child), EInvalidOperation);
  // Both refused calls must leave the old link as it was. Accepting either would close a loop in
  // the parent chain.
  EXPECT_EQ(panel->GetParent(), FForm);
}

TEST_F(FormTest, ReparentingMovesTheWindowAndKeepsItsChildren) {
  ShowForm();
  auto* a = Add<TPanel>(FForm, Bounds(0, 0, 100, 100));
  auto* b = Add<TPanel>(FForm, Bounds(150, 0, 100, 100));
  auto* child = Add<TPanel>(a, Bounds(5, 5, 40, 40));
  auto* grandchild = Add<TPanel>(child, Bounds(2, 2, 10, 10));
  // The grandchild needs a window before the move, since the checks below are about carrying an
  // existing window tree along.
  ASSERT_TRUE(grandchild->HandleAllocated());

  child->SetParent(b);

  EXPECT_EQ(a->GetControlCount(), 0);
  ASSERT_EQ(b->GetControlCount(), 1);
  // GetParent with a handle asks Windows, not the control, so this checks that the real window
  // moved along with the child lists.
  EXPECT_EQ(GetParent(child->GetHandle()), b->GetHandle());
  EXPECT_EQ(GetParent(grandchild->GetHandle()), child->GetHandle());
  EXPECT_TRUE(grandchild->Showing());
}

TEST_F(FormTest, AControlWithoutParentHasNoWindow) {
  auto* loose = new TPanel(FForm);
  loose->SetName("Loose");
  try {
    loose->GetHandle();
    // Reached only if GetHandle did not throw. FAIL also leaves the test, so the check after the
    // catch is skipped.
    FAIL() << "a child window without a parent window was made";
  } catch (const EInvalidOperation& e) {
    // The name set above must appear in the message, which tells the user which control is at
    // fault.
    EXPECT_EQ(e.Message(), "Control 'Loose' has no parent window");
  }
  // The failed attempt must not leave a half-made handle behind.
  EXPECT_FALSE(loose->HandleAllocated());
}

}  // namespace
}  // namespace vcl::ctltest
