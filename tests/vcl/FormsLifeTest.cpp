// A form's life as its handlers see it: the order of its events from reading to freeing, the
// client size, modal results from buttons, Enter and Escape, KeyPreview and the Position.
#include <memory>

#include "ControlsFixture.h"

namespace vcl::ctltest {
namespace {

// Logs its events by the handler names a form file binds.
class TLifeForm : public TForm {
  VCL_DECLARE_CLASS(TLifeForm, TForm)
 public:
  explicit TLifeForm(TComponent* owner) : TForm(owner) {}
  // Static because the form is made by the reader and OnCreate runs during that reading, before a
  // test holds any pointer to the form. It points at the fixture's list only between SetUp and
  // TearDown; while it is null, Note drops the event.
  static std::vector<std::string>* log;
  bool refuse = false;
  // Copied over the action on every close, whatever value the form passed in. With caHide the form
  // outlives Close, so a test can look at it afterwards and has to delete it itself.
  TCloseAction closeAction = caHide;
  void Note(const char* what) {
    if (log != nullptr) log->push_back(what);
  }
  // The label sits inside the panel at the very end of the form text, so finding it loaded shows
  // that nested controls are finished too. Otherwise a different string is logged, which makes the
  // comparison in the test fail with a telling message.
  void FormCreate(TObject*) {
    // Every control read with the form is there and loaded.
    auto* label = As<TLabel>(FindComponent("Last"));
    Note(label != nullptr && !label->IsLoading() ? "Create" : "Create too early");
  }
  void FormShow(TObject*) { Note("Show"); }
  void FormActivate(TObject*) { Note("Activate"); }
  void FormDeactivate(TObject*) { Note("Deactivate"); }
  void FormResize(TObject*) { Note("Resize"); }
  void FormCloseQuery(TObject*, bool& canClose) {
    Note("CloseQuery");
    canClose = !refuse;
  }
  void FormClose(TObject*, TCloseAction& action) {
    Note("Close");
    action = closeAction;
  }
  void FormHide(TObject*) { Note("Hide"); }
  void FormDestroy(TObject*) { Note("Destroy"); }
};
std::vector<std::string>* TLifeForm::log = nullptr;

// The form text names its class and handlers only as strings. This definition and the published
// methods below let the reader turn them into an object and bound events, so a handler added to
// the text needs an entry here under the same name.
VCL_DEFINE_CLASS(TLifeForm, TForm, ComponentFactory<TLifeForm>, nullptr)
const bool kPublished = RegisterPublished(TLifeForm::StaticClass(), {},
                                          {
                                              PublishedMethod("FormCreate", &TLifeForm::FormCreate),
                                              PublishedMethod("FormShow", &TLifeForm::FormShow),
                                              PublishedMethod("FormActivate", &TLifeForm::FormActivate),
                                              PublishedMethod("FormDeactivate", &TLifeForm::FormDeactivate),
                                              PublishedMethod("FormResize", &TLifeForm::FormResize),
                                              PublishedMethod("FormCloseQuery", &TLifeForm::FormCloseQuery),
                                              PublishedMethod("FormClose", &TLifeForm::FormClose),
                                              PublishedMethod("FormHide", &TLifeForm::FormHide),
                                              PublishedMethod("FormDestroy", &TLifeForm::FormDestroy),
                                          });

const char* const kLifeForm =
    "object LifeForm: TLifeForm\n"
    "  ClientHeight = 120\n  ClientWidth = 200\n"
    "  OnActivate = FormActivate\n  OnClose = FormClose\n  OnCloseQuery = FormCloseQuery\n"
    "  OnCreate = FormCreate\n  OnDestroy = FormDestroy\n  OnDeactivate = FormDeactivate\n"
    "  OnHide = FormHide\n  OnResize = FormResize\n  OnShow = FormShow\n"
    "  object Panel1: TPanel\n    object Last: TLabel\n      Caption = 'last'\n    end\n  end\n"
    "end\n";

class FormLifeTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    // Set before any form is read, since reading already logs "Create".
    TLifeForm::log = &FLog;
  }
  void TearDown() override {
    // Cleared before the base class tears down, so a form freed there finds no log to write to.
    TLifeForm::log = nullptr;
    testing::SetModalShownHook(nullptr);
    FormTest::TearDown();
  }
  // Takes the same way as a stored form: text to binary, then a component made from the class name
  // in it. The form has no owner, so the caller frees it, unless caFree does.
  TLifeForm* ReadLifeForm() {
    TStringStream in(ToBinaryText(kLifeForm));
    return As<TLifeForm>(in.ReadComponent(nullptr));
  }
  static std::string ToBinaryText(const char* text) {
    TStringStream in(text);
    TMemoryStream out;
    ObjectTextToBinary(in, out);
    return out.Data();
  }
  // Hands out the log and leaves it empty, so each expectation sees only the events since the
  // previous call.
  std::vector<std::string> Take() { return std::exchange(FLog, {}); }
  std::vector<std::string> FLog;
};

TEST_F(FormLifeTest, EventsComeInTheOrderOfTheFormsLife) {
  TLifeForm* form = ReadLifeForm();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(Take(), std::vector<std::string>{"Create"});
  form->Show();
  Application->ProcessMessages();
  // Showing makes the window, whose first size is a resize as well.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Show", "Resize", "Activate"}));
  form->SetBounds(form->GetLeft(), form->GetTop(), 260, 150);
  // No messages are pumped in between: the resize is reported within SetBounds itself.
  EXPECT_EQ(Take(), std::vector<std::string>{"Resize"});
  form->refuse = true;  // OnCloseQuery keeps the form
  form->Close();
  // A refusal ends the closing at once; OnClose is not even asked for its action.
  EXPECT_EQ(Take(), std::vector<std::string>{"CloseQuery"});
  EXPECT_TRUE(form->GetVisible());
  form->refuse = false;
  form->Close();
  const std::vector<std::string> closing = Take();
  // Only the first three events are pinned down, so others may follow Hide. The size must be
  // asserted, as the next line takes an iterator three past the beginning.
  ASSERT_GE(closing.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(closing.begin(), closing.begin() + 3),
            (std::vector<std::string>{"CloseQuery", "Close", "Hide"}));
  EXPECT_FALSE(form->GetVisible());
  delete form;  // the handler of the form's own class runs while the whole form is there
  EXPECT_EQ(Take(), std::vector<std::string>{"Destroy"});
}

TEST_F(FormLifeTest, AFormTheFileMakesVisibleIsShownOnceCreated) {
  std::string text = kLifeForm;
  // Puts Visible ahead of every handler line, so it is read before OnCreate and OnShow are bound.
  // Both must still run, and in that order.
  text.insert(text.find("  OnActivate"), "  Visible = True\n");
  TStringStream in(ToBinaryText(text.c_str()));
  std::unique_ptr<TComponent> form(in.ReadComponent(nullptr));
  EXPECT_EQ(Take(), (std::vector<std::string>{"Create", "Show"}));
  // Read again into the form already shown: created again, not shown again.
  ReadFormData("object LifeForm: TLifeForm\n  OnCreate = FormCreate\n  OnShow = FormShow\nend\n", form.get());
  // The second text has no label, but the one from the first reading is still in the form, so
  // FormCreate logs plain "Create".
  EXPECT_EQ(Take(), std::vector<std::string>{"Create"});
}

TEST_F(FormLifeTest, AnotherFormShownDeactivatesTheFirst) {
  std::unique_ptr<TLifeForm> form(ReadLifeForm());
  form->Show();
  Take();
  auto* other = new TForm(nullptr);
  other->Show();
  // The other form is a plain TForm that logs nothing, so this entry can only come from the first.
  EXPECT_EQ(Take(), std::vector<std::string>{"Deactivate"});
  delete other;
}

TEST_F(FormLifeTest, CaFreeFromOnCloseFreesTheFormAndRunsOnDestroy) {
  TLifeForm* form = ReadLifeForm();
  form->Show();
  form->closeAction = caFree;
  // Made while the form still exists; after Close and the message loop, the pointer itself may no
  // longer be used.
  const TAliveCheck alive(form);
  Take();
  form->Close();
  Application->ProcessMessages();
  EXPECT_FALSE(alive.Alive());
  const std::vector<std::string> log = Take();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Destroy");
}

// The designer shows and frees a form without its life's handlers (a control's OnResize is
// the control's, as for every control).
TEST_F(FormLifeTest, AFormBeingDesignedRunsNoHandlersOfItsLife) {
  TLifeForm* form = new TLifeForm(nullptr);
  // Must come before the reading, which would otherwise already run OnCreate. That is why the form
  // is constructed here and not by ReadLifeForm.
  form->SetDesigning(true);
  TReader reader;
  ReadFormData(kLifeForm, form, &reader);
  form->Show();
  form->Close();
  delete form;
  std::vector<std::string> log = Take();
  std::erase(log, "Resize");
  EXPECT_EQ(log, std::vector<std::string>{});
}

TEST_F(FormTest, ClientSizeSizesTheFormAroundIt) {
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "shown" : "without a window");
    if (shown) ShowForm();
    FForm->SetClientWidth(410);
    FForm->SetClientHeight(230);
    EXPECT_EQ(FForm->GetClientWidth(), 410);
    EXPECT_EQ(FForm->GetClientHeight(), 230);
    EXPECT_EQ(FForm->GetClientRect(), Rect(0, 0, 410, 230));
  }
  TForm read(nullptr);
  ReadFormData("object F: TForm\n  ClientHeight = 77\n  ClientWidth = 99\nend\n", &read);
  read.Show();
  EXPECT_EQ(read.GetClientRect(), Rect(0, 0, 99, 77));
}

// A dialog: an edit box, a default OK button and a cancel button, each with its ModalResult.
class ModalTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ShowForm();
    FDialog = new TForm(nullptr);
    FDialog->SetBounds(20, 20, 200, 100);
    FEdit = Add<TEdit>(FDialog, Rect(8, 8, 150, 29));
    FOk = Add<TButton>(FDialog, Rect(8, 60, 83, 85));
    FOk->SetDefault(true);
    FOk->SetModalResult(mrOk);
    FCancel = Add<TButton>(FDialog, Rect(90, 60, 165, 85));
    FCancel->SetCancel(true);
    FCancel->SetModalResult(mrCancel);
  }
  void TearDown() override {
    // The hook holds a lambda that refers to this test's objects, so it must not outlast them.
    testing::SetModalShownHook(nullptr);
    delete FDialog;
    FormTest::TearDown();
  }
  // Runs the dialog; `answer` posts input to it once it is shown.
  TModalResult Run(std::function<void()> answer) {
    // Has to be in place before ShowModal, which returns only when the dialog has ended. An answer
    // that does not end the dialog would leave the test waiting.
    testing::SetModalShownHook([answer](TCustomForm*) { answer(); });
    return FDialog->ShowModal();
  }
  TForm* FDialog = nullptr;
  TEdit* FEdit = nullptr;
  TButton* FOk = nullptr;
  TButton* FCancel = nullptr;
};

TEST_F(ModalTest, AButtonsModalResultEndsTheModalForm) {
  const TModalResult result = Run([this] {
    // The cancel button spans 90 to 165 across and 60 to 85 down, so (100, 70) hits it; the OK
    // button ends at 83.
    testing::PostMouseDown(FDialog, mbLeft, 100, 70);  // the cancel button
    testing::PostMouseUp(FDialog, mbLeft, 100, 70);
  });
  EXPECT_EQ(result, mrCancel);
  EXPECT_FALSE(FDialog->GetVisible());
  // The same dialog runs a second time, so the earlier mrCancel must not linger.
  EXPECT_EQ(Run([this] { FOk->Click(); }), mrOk);
}

TEST_F(ModalTest, EnterClicksTheDefaultButtonEscapeTheCancelButton) {
  EXPECT_EQ(Run([this] { testing::PostKey(FDialog, VK_RETURN); }), mrOk);  // the edit box has the focus
  EXPECT_EQ(Run([this] { testing::PostKey(FDialog, VK_ESCAPE); }), mrCancel);
}

TEST_F(ModalTest, OnCloseQueryCanKeepTheModalFormOpen) {
  int asked = 0;
  // The first query counts to 1 and refuses; the second counts to 2 and agrees.
  FDialog->SetOnCloseQuery(TCloseQueryEvent([&](TObject*, bool& canClose) { canClose = ++asked > 1; }));
  EXPECT_EQ(Run([this] {
              FOk->Click();  // refused: the dialog stays, its result is taken back
              testing::PostKey(FDialog, VK_ESCAPE);
            }),
            mrCancel);
  EXPECT_EQ(asked, 2);
}

TEST_F(FormTest, KeyPreviewLetsTheFormSeeAndTakeKeysFirst) {
  auto* edit = Add<TEdit>(FForm, Rect(8, 8, 150, 29));
  std::vector<std::string> seen;
  FForm->SetOnKeyPress(TKeyPressEvent([&](TObject* sender, TKeyChar& key) {
    seen.push_back(sender == FForm ? "form" : "other");
    // A zeroed key goes no further: the edit box's handler is not called and its text does not
    // change.
    if (key == U'x') key = 0;  // the form takes it
  }));
  edit->SetOnKeyPress(TKeyPressEvent([&](TObject*, TKeyChar&) { seen.push_back("edit"); }));
  ShowForm();
  edit->SetFocus();
  testing::PostText(FForm, "a");
  Application->ProcessMessages();
  EXPECT_EQ(seen, std::vector<std::string>{"edit"});  // without KeyPreview only the edit box
  seen.clear();
  FForm->SetKeyPreview(true);
  testing::PostText(FForm, "ax");
  Application->ProcessMessages();
  // The "a" passes the form and then the edit box; the "x" stops at the form.
  EXPECT_EQ(seen, (std::vector<std::string>{"form", "edit", "form"}));
  // One "a" from each posted text; the "x" never arrived.
  EXPECT_EQ(edit->GetText(), "aa");
}

TEST_F(FormTest, ACentredFormIsPlacedWhenShown) {
  FForm->SetBounds(0, 0, 200, 100);
  // Only takes effect on showing, and then overrides the left and top set above while keeping the
  // size.
  FForm->SetPosition(poScreenCenter);
  ShowForm();
  EXPECT_EQ(FForm->GetLeft(), (Screen->GetWidth() - 200) / 2);
  EXPECT_EQ(FForm->GetTop(), (Screen->GetHeight() - 100) / 2);
  auto* owned = new TForm(FForm);
  owned->SetBounds(0, 0, 100, 50);
  owned->SetPosition(poOwnerFormCenter);
  owned->Show();
  // The owner is 200 by 100 and this form 100 by 50, so it is inset by (200 - 100) / 2 = 50 and
  // (100 - 50) / 2 = 25. Its right and bottom edges follow at 50 + 100 = 150 and 25 + 50 = 75.
  EXPECT_EQ(owned->GetBoundsRect(),
            Rect(FForm->GetLeft() + 50, FForm->GetTop() + 25, FForm->GetLeft() + 150, FForm->GetTop() + 75));
}

}  // namespace
}  // namespace vcl::ctltest
