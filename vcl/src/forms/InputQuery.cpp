// InputQuery: a form with a prompt, an edit box and OK and Cancel buttons, shown modal; and
// the handler that answers it without a window.
#include <algorithm>
#include <memory>

#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace vcl {

namespace {

TInputQueryHandler& Handler() {
  static TInputQueryHandler handler;
  return handler;
}

constexpr Integer kMargin = 8;
constexpr Integer kButtonWidth = 75, kButtonHeight = 25;

// The dialog's controls, laid out from the prompt's size: the form is wide enough for the
// prompt and never narrower than the two buttons side by side need.
struct QueryDialog {
  std::unique_ptr<TForm> form;
  TEdit* edit = nullptr;

  QueryDialog(const String& caption, const String& prompt, const String& value) : form(new TForm(nullptr)) {
    form->SetName("InputQueryDialog");
    form->SetCaption(caption);
    form->SetBorderStyle(fbsDialog);
    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    label->SetCaption(prompt);
    label->SetBounds(kMargin, kMargin, label->GetWidth(), label->GetHeight());
    const Integer width = std::max<Integer>(label->GetWidth(), 233);
    edit = new TEdit(form.get());
    edit->SetParent(form.get());
    edit->SetBounds(kMargin, label->GetTop() + label->GetHeight() + 4, width, 21);
    edit->SetText(value);
    edit->SelectAll();
    const Integer clientWidth = width + 2 * kMargin;
    const Integer buttonsTop = edit->GetTop() + edit->GetHeight() + 12;
    auto* ok = AddButton("OK", mrOk, clientWidth / 2 - kButtonWidth - 4, buttonsTop);
    ok->SetDefault(true);
    auto* cancel = AddButton("Cancel", mrCancel, clientWidth / 2 + 4, buttonsTop);
    cancel->SetCancel(true);
    const Integer clientHeight = buttonsTop + kButtonHeight + kMargin;
    const TPoint at = CentredPosition(clientWidth, clientHeight);
    form->SetBounds(at.X, at.Y, clientWidth, clientHeight);
    form->SetActiveControl(edit);
  }

  // Over the middle of the active form, where the user is looking, or of the screen.
  static TPoint CentredPosition(Integer width, Integer height) {
    TRect area = Rect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    TCustomForm* active = Screen != nullptr ? Screen->GetActiveForm() : nullptr;
    if (active != nullptr && active->HandleAllocated() && active->GetVisible()) {
      GetWindowRect(active->GetHandle(), &area);
    }
    return TPoint{std::max<Integer>(area.Left + (area.Width() - width) / 2, 0),
                  std::max<Integer>(area.Top + (area.Height() - height) / 2, 0)};
  }

  TButton* AddButton(const String& caption, TModalResult result, Integer left, Integer top) {
    auto* button = new TButton(form.get());
    button->SetParent(form.get());
    button->SetCaption(caption);
    button->SetModalResult(result);
    button->SetBounds(left, top, kButtonWidth, kButtonHeight);
    return button;
  }
};

}  // namespace

bool InputQuery(const String& caption, const String& prompt, String& value) {
  if (TInputQueryHandler handler = Handler()) return handler(caption, prompt, value);
  QueryDialog dialog(caption, prompt, value);
  if (dialog.form->ShowModal() != mrOk) return false;
  value = dialog.edit->GetText();
  return true;
}

TInputQueryHandler SetInputQueryHandler(TInputQueryHandler handler) {
  TInputQueryHandler previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}

TInputQueryAnswer::TInputQueryAnswer(std::optional<String> answer) : FAnswer(std::move(answer)) {
  FPrevious = SetInputQueryHandler([this](const String& caption, const String& prompt, String& value) {
    FAsked.push_back({caption, prompt, value});
    if (!FAnswer) return false;
    value = *FAnswer;
    return true;
  });
}

TInputQueryAnswer::~TInputQueryAnswer() { SetInputQueryHandler(std::move(FPrevious)); }

}  // namespace vcl
