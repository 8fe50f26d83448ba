// Designer scripts: one command a line, run through the document, stopping at the first failure.
#include <cctype>
#include <sstream>

#include "vcl/DesignDocument.h"

namespace vcl {

namespace {

// Text of blanks alone gives an empty string, since `begin` runs up to `end`. The casts are needed
// because isspace is undefined for negative char values, which bytes above 127 can be.
String Trim(const String& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

// The first word of `rest`, which keeps what follows it.
String NextWord(String& rest) {
  // Trimming first means the word is empty only when nothing is left, which is how callers tell a
  // missing argument. Blanks inside the remainder are kept.
  rest = Trim(rest);
  size_t end = 0;
  while (end < rest.size() && !std::isspace(static_cast<unsigned char>(rest[end]))) ++end;
  String word = rest.substr(0, end);
  rest = Trim(rest.substr(end));
  return word;
}

// A missing word gets its own message naming `what`; a word that is no number is left to StrToInt
// to refuse.
Integer NextNumber(String& rest, const char* what) {
  const String word = NextWord(rest);
  if (word.empty()) throw EConvertError(String("Missing ") + what);
  return StrToInt(word);
}

void NoMore(const String& rest) {
  if (!rest.empty()) throw EConvertError("Unexpected '" + rest + "'");
}

// The form counts as no selection here, so move, size and parent cannot be applied to it.
TControl* SelectedControl(TDesignDocument& document) {
  auto* control = As<TControl>(document.Selected());
  if (control == nullptr || control == document.Form()) throw EComponentError("No control selected");
  return control;
}

// Only the command word is lowercased; arguments keep their case. Every problem is raised as an
// exception, which RunDesignScript turns into the reported failure.
void RunLine(TDesignDocument& document, const String& line) {
  String rest = line;
  const String command = LowerCase(NextWord(rest));
  TCustomForm* form = document.Form();
  if (command == "select") {
    document.Select({rest});  // a name may hold a space: Deck1.<page 2>
  } else if (command == "set") {
    const String prop = NextWord(rest);
    if (document.Selected() == nullptr) throw EComponentError("Nothing selected");
    // The value is all that follows the property name, inner blanks included: "set Caption Hello
    // world" passes "Hello world". Only the first selected component is changed.
    document.Run(SetPropertyCommand(form, document.Selection().front(), prop, rest));
  } else if (command == "move" || command == "size") {
    // The declarators run left to right, so `a` takes the first word and `b` the second.
    const Integer a = NextNumber(rest, "number"), b = NextNumber(rest, "number");
    NoMore(rest);
    TControl* control = SelectedControl(document);
    const TRect r = control->GetBoundsRect();
    // For a control 75 wide and 25 high, "move 10 20" gives Rect(10, 20, 85, 45). Size keeps the
    // left top corner and moves the other one.
    const TRect to = command == "move" ? Rect(a, b, a + r.Width(), b + r.Height())
                                       : Rect(r.Left, r.Top, r.Left + a, r.Top + b);
    document.Run(SetBoundsCommand(form, document.Selection().front(), to));
  } else if (command == "add") {
    const String cls = NextWord(rest), parent = NextWord(rest);
    if (cls.empty() || parent.empty()) throw EConvertError("add needs a class and a parent");
    TRect bounds{};  // empty: the class's own size
    if (!rest.empty()) {
      const Integer x = NextNumber(rest, "X"), y = NextNumber(rest, "Y");
      // A position without a size gives an empty rectangle at that point: 8 16 becomes Rect(8, 16,
      // 8, 16), and 8 16 75 25 becomes Rect(8, 16, 83, 41). Numbers come in pairs, so X without Y
      // raises.
      bounds = Rect(x, y, x, y);
      if (!rest.empty()) {
        const Integer w = NextNumber(rest, "width"), h = NextNumber(rest, "height");
        bounds = Rect(x, y, x + w, y + h);
      }
    }
    NoMore(rest);
    // Picked before the command runs, so that the new component can be selected by the same name
    // afterwards.
    const String name = UniqueComponentName(form, cls);
    document.Run(CreateCommand(form, cls, parent, bounds, name));
    document.Select({name});
  } else if (command == "parent") {
    if (rest.empty()) throw EConvertError("parent needs a parent");
    TControl* control = SelectedControl(document);
    document.Run(ReparentCommand(form, document.Selection().front(), rest, control->GetBoundsRect()));
  } else if (command == "delete") {
    NoMore(rest);
    document.DeleteSelection();
  } else if (command == "verb") {
    const Integer index = NextNumber(rest, "verb index");
    // With nothing after the index the verb gets no argument at all, which differs from an empty
    // one.
    document.RunVerb(index, rest.empty() ? std::nullopt : std::optional<String>(rest));
  } else if (command == "undo" || command == "redo") {
    NoMore(rest);
    command == "undo" ? document.Undo() : document.Redo();
  } else if (command == "copy" || command == "cut") {
    NoMore(rest);
    // The cast makes both branches void, as the conditional needs; the copied result is not used
    // here.
    command == "copy" ? (void)document.CopySelection() : document.CutSelection();
  } else if (command == "paste") {
    document.Paste(rest);  // a parent's name may hold a space: Deck1.<page 2>
  } else if (command == "save") {
    NoMore(rest);
    document.Save();
  } else if (command == "saveas") {
    if (rest.empty()) throw EConvertError("saveas needs a path");
    document.SaveAs(rest);
  } else {
    throw EConvertError("Unknown command '" + command + "'");
  }
}

}  // namespace

// Line numbers start at 1 and count blank and comment lines too, so they match the script as an
// editor shows it. Nothing is rolled back here: the commands before the failing line stay done.
std::optional<TScriptFailure> RunDesignScript(TDesignDocument& document, const String& script) {
  std::istringstream in(script);
  Integer number = 0;
  for (String line; std::getline(in, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const String text = Trim(line);
    // A # opens a comment only as the first character after trimming; later in a line it belongs
    // to the argument, as in "set Caption #1".
    if (text.empty() || text[0] == '#') continue;
    try {
      RunLine(document, text);
    } catch (const std::exception& e) {
      return TScriptFailure{number, text, e.what()};
    }
  }
  return std::nullopt;
}

}  // namespace vcl
