/*
 * Scans a form's text line by line for event assignments and builds do-nothing methods to stand in
 * for the handlers. A stack of class names follows the nesting of objects, so each assignment is
 * typed by the class it stands in. The type name found there later selects the closure type in
 * DesignTimeMethod, so the names the two use must agree.
 */
#include "FormHandlers.h"

#include <vcl/Forms.h>

#include <algorithm>
#include <any>
#include <regex>
#include <sstream>

namespace deckdesigner {

using namespace vcl;

namespace {

// The event type of property `name` of class `className`; TNotifyEvent when unknown.
String EventTypeOf(const String& className, const String& name) {
  TClass cls = GetClass(className);
  if (cls == nullptr) cls = TForm::StaticClass();  // the root's class is the file's own
  const TPropList* props = GetPropList(cls);
  const TPropInfo* prop = props != nullptr ? props->Find(name) : nullptr;
  // A property that exists but is not of method kind counts as unknown too.
  if (prop == nullptr || prop->Type == nullptr || prop->Type->Kind != tkMethod) return "TNotifyEvent";
  return prop->Type->Name;
}

// The std::any holds exactly E, and any_cast succeeds only for that exact type, so the caller must
// pass the event already built as the property's type.
template <class E>
std::any Named(E event, const String& name) {
  event.SetMethodName(name);
  return event;
}

}  // namespace

std::vector<TFormHandler> FormHandlers(const std::string& text) {
  // Captures the class, with or without an instance name and a trailing index: "inherited Button1:
  // TButton [2]" gives TButton.
  static const std::regex object(
      R"(^\s*(?:object|inherited|inline)\s+(?:\w+\s*:\s*)?(\w+)\s*(?:\[\d+\])?\s*$)", std::regex::icase);
  static const std::regex item(R"(^\s*item\s*$)", std::regex::icase);
  // The optional ">" accepts the "end>" that closes the last item of a collection.
  static const std::regex end(R"(^\s*end>?\s*$)", std::regex::icase);
  static const std::regex assignment(R"(^\s*(On\w+)\s*=\s*([A-Za-z_]\w*)\s*$)", std::regex::icase);
  std::vector<String> classes;  // of the objects the line is inside, innermost last
  std::vector<TFormHandler> handlers;
  std::istringstream lines(text);
  std::string line;
  std::smatch match;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (std::regex_match(line, match, object)) {
      classes.push_back(match[1].str());
    } else if (std::regex_match(line, item)) {
      // The entry is still needed to balance the item's own "end", which would otherwise pop the
      // enclosing object.
      classes.push_back("");  // a collection item: its properties are not looked up
    } else if (std::regex_match(line, end)) {
      if (!classes.empty()) classes.pop_back();
    } else if (std::regex_match(line, match, assignment)) {
      const String name = match[2].str();
      // Names are compared without regard to case, and the first assignment decides the type: a
      // later one under another event type adds nothing.
      const bool known = std::any_of(handlers.begin(), handlers.end(),
                                     [&](const TFormHandler& h) { return SameText(h.Name, name); });
      if (known) continue;
      const String owner = classes.empty() ? String() : classes.back();
      // For "OnClick = ButtonClick" inside "object Button1: TButton", this looks up OnClick in
      // TButton and stores ButtonClick with the type found.
      handlers.push_back({name, EventTypeOf(owner, match[1].str())});
    }
  }
  return handlers;
}

TPublishedMethod DesignTimeMethod(const TFormHandler& handler) {
  // At design time no handler runs: each closure is empty of effect, but typed and named.
  const auto nothing = [](auto&&...) {};
  // The [=] lambdas below copy the string behind this reference, so the returned method does not
  // depend on the handler staying alive.
  const String& name = handler.Name;
  const String& type = handler.EventType;
  std::function<std::any(TObject*)> bind;
  if (type == "TMouseEvent") {
    bind = [=](TObject*) { return Named(TMouseEvent(nothing), name); };
  } else if (type == "TMouseMoveEvent") {
    bind = [=](TObject*) { return Named(TMouseMoveEvent(nothing), name); };
  } else if (type == "TDragDropEvent" || type == "TEndDragEvent") {
    bind = [=](TObject*) { return Named(TDragDropEvent(nothing), name); };
  } else if (type == "TDragOverEvent") {
    bind = [=](TObject*) { return Named(TDragOverEvent(nothing), name); };
  } else if (type == "TStartDragEvent") {
    bind = [=](TObject*) { return Named(TStartDragEvent(nothing), name); };
  } else if (type == "TCloseEvent") {
    bind = [=](TObject*) { return Named(TCloseEvent(nothing), name); };
  } else {
    bind = [=](TObject*) { return Named(TNotifyEvent(nothing), name); };
  }
  return {name, std::move(bind)};
}

}  // namespace deckdesigner
