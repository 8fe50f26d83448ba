/*
 * Sends a window's client the request to close over an X connection that lives as long as the
 * object; what happens to the window is up to that client.
 */
#include "XCloseRequest.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace e2e {

CloseRequester::CloseRequester(const std::string& display) : FDisplay(XOpenDisplay(display.c_str())) {}

CloseRequester::~CloseRequester() {
  if (FDisplay != nullptr) XCloseDisplay(static_cast<Display*>(FDisplay));
}

bool CloseRequester::RequestClose(const std::string& id) {
  auto* display = static_cast<Display*>(FDisplay);
  if (display == nullptr) return false;
  const auto window = static_cast<Window>(std::strtoul(id.c_str(), nullptr, 10));
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the event goes to the client that created the window, whatever events
  // it selected.
  const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
  // XSendEvent only queues the request; XSync flushes it and waits until the server has processed
  // it.
  XSync(display, False);
  return sent != 0;
}

}  // namespace e2e
