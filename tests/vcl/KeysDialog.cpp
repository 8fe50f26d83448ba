// InputQuery: the real modal dialog answered with posted keys, and the handler that answers
// it without a window.
#include "ControlsFixture.h"
#include "vcl/Dialogs.h"

namespace vcl::ctltest {
namespace {

// Runs InputQuery twice over: through its real modal window, and through TInputQueryAnswer objects
// that reply without one. InputQuery returns once the dialog is closed, so Ask installs a hook
// that runs when the dialog is shown, records its state and then posts the input that will close
// it. The tests compare the recorded state, the returned flag and the value after the call. An
// answer that does not close the dialog would leave Ask waiting.
class InputQueryTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ShowForm();
  }
  void TearDown() override {
    // The hook set by Ask stays installed after Ask returns and captures this fixture, so it must
    // go before the fixture does.
    testing::SetModalShownHook(nullptr);
    FormTest::TearDown();
  }

  // Runs InputQuery on the real dialog; `answer` posts input to the shown dialog.
  bool Ask(String& value, std::function<void(TCustomForm*)> answer) {
    // `answer` is captured by copy because the hook outlives the parameter.
    testing::SetModalShownHook([&, answer](TCustomForm* dialog) {
      FDialog = dialog;
      // This has to be read while the dialog is up: by the time InputQuery returns, the form is
      // enabled again.
      FMainEnabledDuringDialog = IsWindowEnabled(FForm->GetHandle()) != FALSE;
      for (Integer i = 0; i < dialog->GetComponentCount(); ++i) {
        if (auto* label = As<TLabel>(dialog->GetComponent(i))) FPrompt = label->GetCaption();
        if (auto* edit = As<TEdit>(dialog->GetComponent(i))) {
          // Text, selection and focus are read before `answer` runs, so they show the dialog's own
          // starting state.
          FStartText = edit->GetText();
          FStartSelection = edit->GetSelLength();
          FEditFocused = edit->Focused();
        }
      }
      FCaption = dialog->GetCaption();
      answer(dialog);
    });
    return InputQuery("Rename", "Введите новое наименование", value);
  }

  TCustomForm* FDialog = nullptr;
  // Starts at the value the test rejects, so a first dialog whose hook did not run fails the
  // check.
  bool FMainEnabledDuringDialog = true;
  bool FEditFocused = false;
  String FCaption, FPrompt, FStartText;
  Integer FStartSelection = -1;
};

TEST_F(InputQueryTest, EnterConfirmsTheTypedTextEscapeAndCloseCancel) {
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
         // End drops the selection and puts the caret after the sixth letter, so " 2" is appended
         // instead of replacing "Группа".
         testing::PostKey(d, VK_END);
         testing::PostText(d, " 2");
         testing::PostKey(d, VK_RETURN);
       },
       true, "Группа 2"},
      {"emptied and Enter",
       [](TCustomForm* d) {
         // An empty answer is still a confirmed one; the returned flag, not the text, tells it
         // from a cancel.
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
         // Posted rather than sent, so the close waits in the queue behind the typed text.
         PostMessageA(d->GetHandle(), WM_CLOSE, 0, 0);
       },
       false, "Группа"},
      {"Tab to OK and Space",
       [](TCustomForm* d) {
         testing::PostText(d, "y");
         testing::PostKey(d, VK_TAB);
         testing::PostKey(d, VK_SPACE);
       },
       true, "y"},
      {"Tab twice to Cancel and Enter",
       [](TCustomForm* d) {
         testing::PostText(d, "y");
         testing::PostKey(d, VK_TAB);
         testing::PostKey(d, VK_TAB);
         // With Cancel focused, Enter presses that button and not OK, so the typed "y" is dropped.
         testing::PostKey(d, VK_RETURN);
       },
       false, "Группа"},
  };
  for (const Case& c : cases) {
    String value = "Группа";
    EXPECT_EQ(Ask(value, c.answer), c.confirmed) << c.name;
    EXPECT_EQ(value, c.value) << c.name;
    EXPECT_EQ(FCaption, "Rename") << c.name;
    EXPECT_EQ(FPrompt, "Введите новое наименование") << c.name;
    EXPECT_EQ(FStartText, "Группа") << c.name;
    EXPECT_EQ(FStartSelection, 6) << c.name;
    EXPECT_TRUE(FEditFocused) << c.name;
    EXPECT_FALSE(FMainEnabledDuringDialog) << c.name;
    EXPECT_TRUE(IsWindowEnabled(FForm->GetHandle())) << c.name;
  }
}

TEST_F(InputQueryTest, TheFocusComesBackToWhereItWas) {
  auto* edit = new TEdit(FForm);
  edit->SetParent(FForm);
  edit->SetFocus();
  String value;
  EXPECT_TRUE(Ask(value, [](TCustomForm* d) {
    testing::PostText(d, "z");
    testing::PostKey(d, VK_RETURN);
  }));
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(Screen->GetActiveForm(), FForm);
  testing::PostText(FForm, "q");  // and typing goes on in the form's edit box
  Application->ProcessMessages();
  EXPECT_EQ(edit->GetText(), "q");
  EXPECT_EQ(value, "z");
}

TEST_F(InputQueryTest, AHandlerAnswersWithoutAWindowAndTheOldOneComesBack) {
  String value = "old";
  {
    // Answers nest: the innermost living one replies, and its destruction at the end of the scope
    // brings this one back.
    TInputQueryAnswer confirm(String("новое"));
    {
      TInputQueryAnswer cancel(std::nullopt);
      EXPECT_FALSE(InputQuery("Rename", "prompt", value));
      EXPECT_EQ(value, "old");
      // ASSERT, because the lines below index the first entry.
      ASSERT_EQ(cancel.Asked().size(), 1u);
      EXPECT_EQ(cancel.Asked()[0].Caption, "Rename");
      EXPECT_EQ(cancel.Asked()[0].Prompt, "prompt");
      EXPECT_EQ(cancel.Asked()[0].Value, "old");
    }
    EXPECT_TRUE(InputQuery("Rename", "prompt", value));
    EXPECT_EQ(value, "новое");
    // One entry: the question answered by the inner object did not reach this one.
    EXPECT_EQ(confirm.Asked().size(), 1u);
  }
  // No handler left: the real dialog runs (and is answered here by keys).
  EXPECT_TRUE(Ask(value, [](TCustomForm* d) { testing::PostKey(d, VK_RETURN); }));
  // Enter alone confirms the starting text, so the value left by the handler comes back unchanged.
  EXPECT_EQ(value, "новое");
}

}  // namespace
}  // namespace vcl::ctltest
