// The application: the message loop, exceptions that handlers let escape, closing forms and
// the screen's list of forms.
#include <stdexcept>

#include "ControlsFixture.h"

namespace vcl::ctltest {
namespace {

// Drives real windows through posted and sent messages to check the application's loop and the
// life of forms. Posted messages wait in the queue until ProcessMessages or Run dispatches them,
// so the tests compare the state before and after that call. kPing and kPing + 1 are private
// message numbers that the probes count or answer by throwing. Freeing a form by caFree or Release
// also waits for the loop, and a flag outside the form records when it happens.
constexpr UINT kPing = WM_USER + 5;

TEST_F(FormTest, ProcessMessagesDispatchesWhatWasPosted) {
  ShowForm();
  auto* probe = Add<Probe>(FForm, Bounds(0, 0, 10, 10));
  const Integer calls = Application->GetProcessMessagesCalls();

  PostMessageA(probe->GetHandle(), kPing, 7, 9);
  PostMessageA(probe->GetHandle(), kPing, 8, 10);
  EXPECT_EQ(probe->Count(kPing), 0);
  Application->ProcessMessages();

  EXPECT_EQ(probe->Count(kPing), 2);
  EXPECT_EQ(probe->Last(kPing)->WParam, 8u);
  EXPECT_EQ(probe->Last(kPing)->LParam, 10);
  // The counter goes up once per call, not per message: two were dispatched here.
  EXPECT_EQ(Application->GetProcessMessagesCalls(), calls + 1);
}

TEST_F(FormTest, AnExceptionFromAHandlerGoesToHandleException) {
  ShowForm();
  auto* probe = Add<Probe>(FForm, Bounds(0, 0, 10, 10));
  probe->onMessage = [](TMessage& m) {
    if (m.Msg == kPing) throw Exception("boom");
    if (m.Msg == kPing + 1) throw std::runtime_error("not ours");
  };
  std::vector<std::string> reported;
  Application->SetOnException([&](TObject* sender, const Exception& e) {
    // The handler receives a vcl Exception even for the std::runtime_error, whose text is carried
    // over.
    reported.push_back(sender == Application ? e.Message() : "wrong sender");
  });

  PostMessageA(probe->GetHandle(), kPing, 0, 0);
  EXPECT_NO_THROW(Application->ProcessMessages());
  // A sent message reaches the window without passing through ProcessMessages, so this covers
  // exceptions caught outside the loop.
  EXPECT_NO_THROW(SendMessageA(probe->GetHandle(), kPing + 1, 0, 0));

  EXPECT_EQ(reported, (std::vector<std::string>{"boom", "not ours"}));
  EXPECT_EQ(Application->GetLastExceptionMessage(), "not ours");
}

TEST_F(FormTest, AFailingPaintIsReportedOnceAndNotRetried) {
  ShowForm();
  auto* probe = Add<Probe>(FForm, Bounds(0, 0, 10, 10));
  Integer paints = 0;
  probe->onMessage = [&](TMessage& m) {
    // Throwing stops at the hundredth paint, so if a failed paint were repeated the test would end
    // with a wrong count and not hang.
    if (m.Msg == WM_PAINT && ++paints < 100) throw Exception("paint failed");
  };
  Integer reports = 0;
  Application->SetOnException([&](TObject*, const Exception&) { ++reports; });

  probe->Invalidate();
  Application->ProcessMessages();

  EXPECT_EQ(paints, 1);
  EXPECT_EQ(reports, 1);
}

// Records that it was freed.
class TrackedForm : public TForm {
 public:
  TrackedForm(TComponent* owner, bool* freed) : TForm(owner), FFreed(freed) {}
  ~TrackedForm() override { *FFreed = true; }

 private:
  // Belongs to the caller and must outlive the form, since the destructor writes through it. Tests
  // read this flag because the form itself can no longer be asked.
  bool* FFreed;
};

TEST(FormCloseTest, CaFreeFreesTheFormOnceItsHandlersHaveReturned) {
  bool freed = false;
  auto* form = new TrackedForm(nullptr, &freed);
  form->Show();
  const Integer forms = Screen->GetFormCount();
  form->SetOnClose([](TObject*, TCloseAction& action) { action = caFree; });

  form->Close();
  // Close has returned, yet the form must still exist: its own code and the OnClose handler were
  // running on it. The next pass of the loop deletes it, so the test does not.
  EXPECT_FALSE(freed);
  Application->ProcessMessages();

  EXPECT_TRUE(freed);
  EXPECT_EQ(Screen->GetFormCount(), forms - 1);
}

TEST(FormReleaseTest, ReleaseFromAClickHandlerFreesTheFormAfterTheClick) {
  bool freed = false;
  auto* form = new TrackedForm(nullptr, &freed);
  form->SetBounds(0, 0, 200, 200);
  form->Show();
  auto* button = new TButton(form);
  button->SetParent(form);
  button->SetBounds(10, 10, 80, 30);
  bool upSeen = false;
  button->SetOnClick(TNotifyEvent([form](TObject*) {
    form->Release();
    form->SetCaption("still here");  // the form lives until the loop gets back to it
  }));
  button->SetOnMouseUp(TMouseEvent([&](TObject*, TMouseButton, TShiftState, Integer, Integer) {
    // Stays false if the handler does not run or runs after the form was freed, so one flag checks
    // both.
    upSeen = !freed;  // the rest of the click's handling still finds its control
  }));
  // The point (20, 20) is given in form coordinates and lies inside the button, which spans 10 to
  // 90 across and 10 to 40 down.
  testing::PostMouseDown(form, mbLeft, 20, 20);
  testing::PostMouseUp(form, mbLeft, 20, 20);
  Application->ProcessMessages();
  EXPECT_TRUE(upSeen);
  EXPECT_TRUE(freed);
}

TEST_F(FormTest, CloseHidesByDefaultAndCaNoneKeepsTheForm) {
  ShowForm();
  FForm->Close();
  EXPECT_FALSE(FForm->GetVisible());

  // The first Close hid the form, so it has to be shown again before caNone can be seen to keep it
  // visible.
  ShowForm();
  FForm->SetOnClose([](TObject*, TCloseAction& action) { action = caNone; });
  FForm->Close();
  EXPECT_TRUE(FForm->GetVisible());
}

TEST_F(FormTest, FormsJoinAndLeaveTheScreensList) {
  auto* other = new TForm(nullptr);
  bool listed = false;
  // The form is looked for before Show is called: constructing it is enough to be listed.
  for (Integer i = 0; i < Screen->GetFormCount(); ++i) listed |= Screen->GetForm(i) == other;
  EXPECT_TRUE(listed);
  other->Show();
  EXPECT_EQ(Screen->GetActiveForm(), other);
  const Integer count = Screen->GetFormCount();
  delete other;
  EXPECT_EQ(Screen->GetFormCount(), count - 1);
  EXPECT_EQ(Screen->GetActiveForm(), nullptr);
}

TEST(ApplicationTest, RunWithoutAMainFormReturnsAtOnce) {
  // Stops the test if a main form is left over, because Run would then enter its loop and might
  // not return.
  ASSERT_EQ(Application->GetMainForm(), nullptr);
  Application->Run();
  EXPECT_EQ(Application->GetMainForm(), nullptr);
}

TEST(ApplicationTest, RunEndsWhenTheMainFormCloses) {
  auto* form = new TForm(nullptr);
  Application->SetMainForm(form);
  // Posted before Run because Run does not return until the loop ends. GetHandle supplies the
  // window whose queue holds the message until then.
  PostMessageA(form->GetHandle(), WM_CLOSE, 0, 0);

  Application->Run();  // shows the main form, then handles messages until it closes

  EXPECT_TRUE(Application->GetTerminated());
  EXPECT_TRUE(form->GetVisible());  // closing the main form ends the application, it does not hide
  delete form;
  EXPECT_EQ(Application->GetMainForm(), nullptr);
  Application->ProcessMessages();
}

TEST(ApplicationTest, ScreenIsAt96PixelsPerInch) {
  EXPECT_EQ(Screen->GetPixelsPerInch(), 96);
  EXPECT_GT(Screen->GetWidth(), 0);
  EXPECT_GT(Screen->GetHeight(), 0);
}

}  // namespace
}  // namespace vcl::ctltest
