// The event handlers a form file assigns (OnClick = ButtonClick), each with the event type of
// its property, and the methods that stand in for them while the form is designed: they do
// nothing and keep the handler's name, so a save writes the assignment back.
#pragma once

#include <vcl/Classes.h>

#include <string>
#include <vector>

namespace deckdesigner {

using vcl::String;

struct TFormHandler {
  String Name;
  String EventType;  // "TNotifyEvent", "TMouseEvent", ...
};

// From the form's text: each handler name once, typed by the first property it is assigned to.
// A property the classes in the file do not publish counts as TNotifyEvent (the reader then
// reports the unknown property itself).
std::vector<TFormHandler> FormHandlers(const std::string& text);

// A method named like the handler whose closure has the handler's event type; an event type
// this host does not know gets a TNotifyEvent closure (the reader refuses it with the property's
// name).
vcl::TPublishedMethod DesignTimeMethod(const TFormHandler& handler);

}  // namespace deckdesigner
