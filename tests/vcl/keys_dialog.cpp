// InputQuery: the real modal dialog answered with posted keys, and the handler that answers
// it without a window.
#include "controls_fixture.h"
#include "vcl/Dialogs.h"

namespace vcl::ctltest {
namespace {

class InputQueryTest : public FormTest {
 protected:
  // The form has to be on screen first, because Ask checks that its window is disabled while the
  // dialog is up.
  void SetUp() override {
    FormTest::SetUp();
    ShowForm();
  }
  void TearDown() override {
    // The hook set by Ask writes to this fixture's fields, so it must not outlive the test.
    testing::SetModalShownHook(nullptr);
    FormTest::TearDown();
  }

  // Runs InputQuery on the real dialog; `answer` posts input to the shown dialog.
  bool Ask(String& value, std::function<void(TCustomForm*)> answer) {
    // Installed before the call, since InputQuery returns only when the dialog has ended. The hook
    // records the dialog's state before any input is posted, and it holds its own copy of `answer`
    // because it stays installed after Ask returns.
    testing::SetModalShownHook([&, answer](TCustomForm* dialog) {
      dialog_ = dialog;
      mainEnabledDuringDialog_ = IsWindowEnabled(form_->GetHandle()) != FALSE;
      for (Integer i = 0; i < dialog->GetComponentCount(); ++i) {
        if (auto* label = As<TLabel>(dialog->GetComponent(i))) prompt_ = label->GetCaption();
        if (auto* edit = As<TEdit>(dialog->GetComponent(i))) {
          startText_ = edit->GetText();
          startSelection_ = edit->GetSelLength();
          editFocused_ = edit->Focused();
        }
      }
      caption_ = dialog->GetCaption();
      answer(dialog);
    });
    return InputQuery("Rename", "Введите новое наименование", value);
  }

  TCustomForm* dialog_ = nullptr;
  // These start as the opposite of what the tests expect, so a hook that never ran makes the
  // checks fail.
  bool mainEnabledDuringDialog_ = true;
  bool editFocused_ = false;
  String caption_, prompt_, startText_;
  Integer startSelection_ = -1;
};

TEST_F(InputQueryTest, EnterConfirmsTheTypedTextEscapeAndCloseCancel) {
  // `confirmed` is InputQuery's result and `value` the caller's string afterwards; a cancelled
  // dialog must leave it at the starting text.
  struct Case {
    const char* name;
    std::function<void(TCustomForm*)> answer;
    bool confirmed;
    String value;
  };
  const std::vector<Case> cases = {
      // The starting text is selected, so typing replaces it.
      {"typed and Enter",
       [](TCustomForm* d) {
         testing::PostText(d, "Сводка");
         testing::PostKey(d, VK_RETURN);
       },
       true, "Сводка"},
      {"edited and Enter",
       [](TCustomForm* d) {
         // End drops the selection and puts the caret behind the last letter, so the text is
         // appended instead of replacing.
         testing::PostKey(d, VK_END);
         testing::PostText(d, " 2");
         testing::PostKey(d, VK_RETURN);
       },
       true, "Группа 2"},
      {"emptied and Enter",
       [](TCustomForm* d) {
         // Delete removes the selected starting text, and an empty answer still counts as
         // confirmed.
         testing::PostKey(d, VK_DELETE);
         testing::PostKey(d, VK_RETURN);
       },
       true, ""},
      {"typed and Escape",
       [](TCustomForm* d) {
         testing::PostText(d, "x");
         testing::PostKey(d, VK_ESCAPE);
       },
       false, "Группа"},
      {"window closed",
       [](TCustomForm* d) {
         testing::PostText(d, "x");
         PostMessageA(d->GetHandle(), WM_CLOSE, 0, 0);
       },
       false, "Группа"},
      {"Tab to OK and Space",
       [](TCustomForm* d) {
         testing::PostText(d, "y");
         // One Tab goes from the edit box to OK, which Space then presses.
         testing::PostKey(d, VK_TAB);
         testing::PostKey(d, VK_SPACE);
       },
       true, "y"},
      {"Tab twice to Cancel and Enter",
       [](TCustomForm* d) {
         testing::PostText(d, "y");
         testing::PostKey(d, VK_TAB);
         testing::PostKey(d, VK_TAB);
         // With Cancel focused, Enter presses that button and not OK, so the typed text is
         // dropped.
         testing::PostKey(d, VK_RETURN);
       },
       false, "Группа"},
  };
  for (const Case& c : cases) {
    String value = "Группа";
    EXPECT_EQ(Ask(value, c.answer), c.confirmed) << c.name;
    EXPECT_EQ(value, c.value) << c.name;
    EXPECT_EQ(caption_, "Rename") << c.name;
    EXPECT_EQ(prompt_, "Введите новое наименование") << c.name;
    EXPECT_EQ(startText_, "Группа") << c.name;
    // The starting text has six letters, so all of it is selected; counted in UTF-8 bytes it would
    // be 12.
    EXPECT_EQ(startSelection_, 6) << c.name;
    EXPECT_TRUE(editFocused_) << c.name;
    EXPECT_FALSE(mainEnabledDuringDialog_) << c.name;
    EXPECT_TRUE(IsWindowEnabled(form_->GetHandle())) << c.name;
  }
}

TEST_F(InputQueryTest, TheFocusComesBackToWhereItWas) {
  auto* edit = new TEdit(form_);
  edit->SetParent(form_);
  edit->SetFocus();
  String value;
  EXPECT_TRUE(Ask(value, [](TCustomForm* d) {
    testing::PostText(d, "z");
    testing::PostKey(d, VK_RETURN);
  }));
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(Screen->GetActiveForm(), form_);
  // Posted to the form rather than the edit box, so it arrives there only if the focus really came
  // back.
  testing::PostText(form_, "q");  // and typing goes on in the form's edit box
  Application->ProcessMessages();
  EXPECT_EQ(edit->GetText(), "q");
  EXPECT_EQ(value, "z");
}

TEST_F(InputQueryTest, AHandlerAnswersWithoutAWindowAndTheOldOneComesBack) {
  String value = "old";
  {
    // Handlers nest: the inner one answers while it lives, and leaving its scope brings this one
    // back. An empty optional stands for Cancel.
    TInputQueryAnswer confirm(String("новое"));
    {
      TInputQueryAnswer cancel(std::nullopt);
      EXPECT_FALSE(InputQuery("Rename", "prompt", value));
      EXPECT_EQ(value, "old");
      ASSERT_EQ(cancel.Asked().size(), 1u);
      EXPECT_EQ(cancel.Asked()[0].Caption, "Rename");
      EXPECT_EQ(cancel.Asked()[0].Prompt, "prompt");
      EXPECT_EQ(cancel.Asked()[0].Value, "old");
    }
    EXPECT_TRUE(InputQuery("Rename", "prompt", value));
    EXPECT_EQ(value, "новое");
    // Just one question reached the outer handler, so the first call went to the inner one alone.
    EXPECT_EQ(confirm.Asked().size(), 1u);
  }
  // No handler left: the real dialog runs (and is answered here by keys).
  EXPECT_TRUE(Ask(value, [](TCustomForm* d) { testing::PostKey(d, VK_RETURN); }));
  EXPECT_EQ(value, "новое");
}

}  // namespace
}  // namespace vcl::ctltest
