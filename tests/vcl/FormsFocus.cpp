// Keyboard focus: SetFocus moves it, OnEnter and OnExit follow it, the form keeps its active
// control, and a control that is disabled or hidden gives the focus up.
#include "ControlsFixture.h"

namespace vcl::ctltest {
namespace {

// Moves the focus between two probes on a shown form and checks the result from three sides: the
// controls' Focused state, the form's active control and a log of enter and exit events. SetUp
// must show the form before focus can be given. The log is shared by both probes, so it also
// proves the order of events across them.
class FocusTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ShowForm();
    FA = Add<Probe>(FForm, Bounds(10, 10, 50, 50));
    FB = Add<Probe>(FForm, Bounds(100, 10, 50, 50));
    for (Probe* p : {FA, FB}) {
      p->SetOnEnter([this](TObject* s) { FLog.push_back("enter " + Name(s)); });
      p->SetOnExit([this](TObject* s) { FLog.push_back("exit " + Name(s)); });
    }
  }
  // Gives "?" for a sender that is neither probe, so an event raised with the wrong sender shows
  // up in the log comparison.
  std::string Name(TObject* s) const { return s == FA ? "a" : s == FB ? "b" : "?"; }
  Probe* FA = nullptr;
  Probe* FB = nullptr;
  std::vector<std::string> FLog;
};

TEST_F(FocusTest, EnterAndExitFollowTheFocus) {
  FA->SetFocus();
  EXPECT_TRUE(FA->Focused());
  EXPECT_EQ(FForm->GetActiveControl(), FA);

  FB->SetFocus();
  EXPECT_FALSE(FA->Focused());
  EXPECT_TRUE(FB->Focused());
  EXPECT_EQ(FForm->GetActiveControl(), FB);
  // The old control's exit comes before the new one's enter.
  EXPECT_EQ(FLog, (std::vector<std::string>{"enter a", "exit a", "enter b"}));
  EXPECT_EQ(FA->Count(WM_KILLFOCUS), 1);
  EXPECT_EQ(FB->Count(WM_SETFOCUS), 1);
}

TEST_F(FocusTest, DisablingTheFocusedControlMovesTheFocusAway) {
  FA->SetFocus();
  FA->SetEnabled(false);
  EXPECT_FALSE(FA->Focused());
  EXPECT_FALSE(IsWindowEnabled(FA->GetHandle()));
  EXPECT_EQ(FLog, (std::vector<std::string>{"enter a", "exit a"}));

  FA->SetEnabled(true);
  EXPECT_TRUE(IsWindowEnabled(FA->GetHandle()));
}

TEST_F(FocusTest, HidingTheFocusedControlMovesTheFocusAway) {
  FA->SetFocus();
  FA->Hide();
  EXPECT_FALSE(FA->Focused());
}

TEST_F(FocusTest, AControlThatCannotTakeTheFocusRefusesIt) {
  FB->SetEnabled(false);
  EXPECT_FALSE(FB->CanFocus());
  EXPECT_THROW(FB->SetFocus(), EInvalidOperation);
  FForm->Hide();
  // FA is itself enabled and was not hidden; the hidden form alone keeps it from taking the focus.
  EXPECT_FALSE(FA->CanFocus());
}

TEST_F(FocusTest, FreeingTheActiveControlClearsIt) {
  FB->SetFocus();
  ASSERT_EQ(FForm->GetActiveControl(), FB);
  delete FB;
  // Name compares senders with FB, so the pointer must not be left dangling.
  FB = nullptr;
  EXPECT_EQ(FForm->GetActiveControl(), nullptr);
}

}  // namespace
}  // namespace vcl::ctltest
