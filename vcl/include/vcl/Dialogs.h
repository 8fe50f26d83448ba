// Dialogs: InputQuery, a modal dialog that asks for one line of text.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "vcl/System.h"

namespace vcl {

// Shows a modal dialog titled `caption` with `prompt` above an edit box that starts with
// `value` (all of it selected), and OK and Cancel buttons. Enter or OK confirms: the function
// returns true and `value` holds the edited text. Escape, Cancel or closing the window
// cancels: it returns false and `value` is left as it was. The dialog runs its own message
// loop until it is closed.
bool InputQuery(const String& caption, const String& prompt, String& value);

// Answers InputQuery without a window, for tests and tools: while a handler is set, InputQuery
// calls it instead of showing the dialog and returns what it returns. Returns the handler
// that was set before (an empty function: the real dialog).
using TInputQueryHandler = std::function<bool(const String& caption, const String& prompt, String& value)>;
TInputQueryHandler SetInputQueryHandler(TInputQueryHandler handler);

// For its lifetime, InputQuery confirms `answer` or, without one, cancels; it records what
// it was asked. The handler in place before comes back when it ends.
class TInputQueryAnswer {
 public:
  explicit TInputQueryAnswer(std::optional<String> answer);
  ~TInputQueryAnswer();
  TInputQueryAnswer(const TInputQueryAnswer&) = delete;
  TInputQueryAnswer& operator=(const TInputQueryAnswer&) = delete;

  struct Question {
    String Caption, Prompt, Value;  // Value: the starting text
  };
  const std::vector<Question>& Asked() const { return FAsked; }

 private:
  std::optional<String> FAnswer;
  std::vector<Question> FAsked;
  TInputQueryHandler FPrevious;
};

}  // namespace vcl

namespace vcl {

// Shows a modal dialog titled `caption` with `message` above a row of `buttons`, the first one the
// default (Enter) and button `cancel` the one Escape or closing the window choose, over the middle
// of the active form. Returns the index of the button chosen.
Integer AskQuestion(const String& caption, const String& message, const std::vector<String>& buttons,
                    Integer cancel);
// Answers AskQuestion without a window while set (tests, tools); returns the handler set before.
using TQuestionHandler =
    std::function<Integer(const String& caption, const String& message, const std::vector<String>& buttons)>;
TQuestionHandler SetQuestionHandler(TQuestionHandler handler);

}  // namespace vcl
