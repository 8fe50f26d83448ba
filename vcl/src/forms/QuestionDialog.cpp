// AskQuestion: a message and a row of buttons, shown modal; and the handler that answers it
// without a window.
#include <algorithm>
#include <memory>

#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace vcl {

namespace {

// The handler lives in a function-local static, built on first use, and is returned by reference
// so that SetQuestionHandler can replace it in place. While it is empty, AskQuestion shows the
// dialog.
TQuestionHandler& Handler() {
  static TQuestionHandler handler;
  return handler;
}

constexpr Integer kMargin = 12;
constexpr Integer kButtonWidth = 75, kButtonHeight = 25, kButtonGap = 8;
// Starting at 100 keeps the first button from giving mrNone, which ShowModal takes as no answer
// yet.
constexpr TModalResult kFirstChoice = 100;  // button i closes the dialog with kFirstChoice + i

// Over the middle of the active form, where the user is looking, or of the screen.
TPoint CentredPosition(Integer width, Integer height) {
  TRect area = Rect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  TCustomForm* active = Screen != nullptr ? Screen->GetActiveForm() : nullptr;
  if (active != nullptr && active->HandleAllocated() && active->GetVisible())
    GetWindowRect(active->GetHandle(), &area);
  // A dialog wider than its area gets a negative offset: 1000 over an 800 wide screen gives -100,
  // raised to 0.
  return TPoint{std::max<Integer>(area.Left + (area.Width() - width) / 2, 0),
                std::max<Integer>(area.Top + (area.Height() - height) / 2, 0)};
}

}  // namespace

Integer AskQuestion(const String& caption, const String& message, const std::vector<String>& buttons,
                    Integer cancel) {
  // Calling a copy lets the handler replace itself while it runs. Its answer is returned
  // unchecked, and it isn't told `cancel`.
  if (TQuestionHandler handler = Handler()) return handler(caption, message, buttons);
  auto form = std::make_unique<TForm>(nullptr);
  form->SetName("QuestionDialog");
  form->SetCaption(caption);
  form->SetBorderStyle(fbsDialog);
  auto* label = new TLabel(form.get());
  label->SetParent(form.get());
  label->SetCaption(message);
  label->SetBounds(kMargin, kMargin, label->GetWidth(), label->GetHeight());
  const Integer count = static_cast<Integer>(buttons.size());
  // Three buttons take 3 * 75 + 2 * 8 = 241; the max keeps an empty list from counting a negative
  // gap.
  const Integer row = count * kButtonWidth + std::max<Integer>(0, count - 1) * kButtonGap;
  const Integer clientWidth = std::max(label->GetWidth(), row) + 2 * kMargin;
  const Integer top = label->GetTop() + label->GetHeight() + 16;
  Integer left = (clientWidth - row) / 2;
  for (Integer i = 0; i < count; ++i) {
    auto* button = new TButton(form.get());
    button->SetParent(form.get());
    button->SetCaption(buttons[static_cast<size_t>(i)]);
    button->SetModalResult(kFirstChoice + i);
    button->SetBounds(left, top, kButtonWidth, kButtonHeight);
    button->SetTabOrder(static_cast<TTabOrder>(i));
    if (i == 0) {
      button->SetDefault(true);
      form->SetActiveControl(button);
    }
    // A `cancel` that matches no index marks no button, yet is still returned when the form is
    // closed.
    if (i == cancel) button->SetCancel(true);
    left += kButtonWidth + kButtonGap;
  }
  const Integer clientHeight = top + kButtonHeight + kMargin;
  const TPoint at = CentredPosition(clientWidth, clientHeight);
  form->SetBounds(at.X, at.Y, clientWidth, clientHeight);
  const TModalResult result = form->ShowModal();
  // Button 2 closes with 102 and gives 2. Close sets mrCancel, which lies below kFirstChoice and
  // so falls through.
  if (result >= kFirstChoice && result < kFirstChoice + count) return result - kFirstChoice;
  return cancel;  // Escape or the window closed
}

// The caller gets the old handler back to reinstate later; passing an empty one brings the dialog
// back.
TQuestionHandler SetQuestionHandler(TQuestionHandler handler) {
  TQuestionHandler previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}

}  // namespace vcl
