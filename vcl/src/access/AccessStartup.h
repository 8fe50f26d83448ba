// Whether the accessibility layer starts, decided once, when the message loop first waits.
#pragma once

namespace vcl::access {

enum class AccessMode {
  Off,     // nothing is loaded
  Probe,   // the module is loaded and looks for the bus itself
  Forced,  // the module is loaded and connects to whatever bus it finds
};

// `setting`: VCL_ACCESSIBILITY ("0" off, "1" forced, else automatic). `backend`: the display
// backend's name; the headless one has no screen to read. `busAnnounced`: the environment names
// an accessibility or a session bus, on which a screen reader's bus would be found.
AccessMode AccessModeFor(const char* setting, const char* backend, bool busAnnounced);

}  // namespace vcl::access
