// Keyboard focus: SetFocus moves it, OnEnter and OnExit follow it, the form keeps its active
// control, and a control that is disabled or hidden gives the focus up.
#include "controls_fixture.h"

namespace vcl::ctltest {
namespace {

// Moves the keyboard focus between two probe controls on a shown form and checks the focus state,
// the form's active control and the order of events. SetUp shows the form before adding the
// probes, then gives both the same handlers, which write "enter a" or "exit b" into log_. Name
// compares the sender with the two pointers.
class FocusTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ShowForm();
    a_ = Add<Probe>(form_, Bounds(10, 10, 50, 50));
    b_ = Add<Probe>(form_, Bounds(100, 10, 50, 50));
    for (Probe* p : {a_, b_}) {
      p->SetOnEnter([this](TObject* s) { log_.push_back("enter " + Name(s)); });
      p->SetOnExit([this](TObject* s) { log_.push_back("exit " + Name(s)); });
    }
  }
  std::string Name(TObject* s) const { return s == a_ ? "a" : s == b_ ? "b" : "?"; }
  Probe* a_ = nullptr;
  Probe* b_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(FocusTest, EnterAndExitFollowTheFocus) {
  a_->SetFocus();
  EXPECT_TRUE(a_->Focused());
  EXPECT_EQ(form_->GetActiveControl(), a_);

  b_->SetFocus();
  EXPECT_FALSE(a_->Focused());
  EXPECT_TRUE(b_->Focused());
  EXPECT_EQ(form_->GetActiveControl(), b_);
  // The exit of the old control comes before the entry of the new one.
  EXPECT_EQ(log_, (std::vector<std::string>{"enter a", "exit a", "enter b"}));
  EXPECT_EQ(a_->Count(WM_KILLFOCUS), 1);
  EXPECT_EQ(b_->Count(WM_SETFOCUS), 1);
}

TEST_F(FocusTest, DisablingTheFocusedControlMovesTheFocusAway) {
  a_->SetFocus();
  a_->SetEnabled(false);
  EXPECT_FALSE(a_->Focused());
  EXPECT_FALSE(IsWindowEnabled(a_->GetHandle()));
  // There is no "enter b": the focus leaves a without passing to the other probe.
  EXPECT_EQ(log_, (std::vector<std::string>{"enter a", "exit a"}));

  a_->SetEnabled(true);
  EXPECT_TRUE(IsWindowEnabled(a_->GetHandle()));
}

TEST_F(FocusTest, HidingTheFocusedControlMovesTheFocusAway) {
  a_->SetFocus();
  a_->Hide();
  EXPECT_FALSE(a_->Focused());
}

TEST_F(FocusTest, AControlThatCannotTakeTheFocusRefusesIt) {
  b_->SetEnabled(false);
  EXPECT_FALSE(b_->CanFocus());
  EXPECT_THROW(b_->SetFocus(), EInvalidOperation);
  // A control that is itself enabled still cannot take the focus while its form is hidden.
  form_->Hide();
  EXPECT_FALSE(a_->CanFocus());
}

TEST_F(FocusTest, FreeingTheActiveControlClearsIt) {
  b_->SetFocus();
  ASSERT_EQ(form_->GetActiveControl(), b_);
  // The form outlives the control, so its active control must be cleared or it would point to
  // freed memory.
  delete b_;
  b_ = nullptr;
  EXPECT_EQ(form_->GetActiveControl(), nullptr);
}

}  // namespace
}  // namespace vcl::ctltest
