// What a window manager sends when the user closes a window: the WM_DELETE_WINDOW message of
// the window's WM_PROTOCOLS, over a connection of its own (the private server runs no window
// manager).
#pragma once

#include <string>

namespace e2e {

class CloseRequester {
 public:
  explicit CloseRequester(const std::string& display);
  ~CloseRequester();
  CloseRequester(const CloseRequester&) = delete;
  CloseRequester& operator=(const CloseRequester&) = delete;

  bool Connected() const { return FDisplay != nullptr; }
  // Asks the client of the window `id` (as xdotool prints it) to close it; true once the server
  // has taken the request.
  bool RequestClose(const std::string& id);

 private:
  void* FDisplay;  // Display*, kept out of this header: Xlib's macros clash with test code
};

}  // namespace e2e
