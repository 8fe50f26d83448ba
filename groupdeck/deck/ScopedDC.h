// A device context taken for one drawing or measurement and released when the scope ends,
// also when the scope ends with an exception. Private to the package's sources.
#pragma once

#include <vcl/Windows.h>

namespace groupdeck {

class ScopedDC {
 public:
  // `dc` came from GetDC or GetWindowDC for `wnd` (nullptr for the screen).
  ScopedDC(vcl::HWND wnd, vcl::HDC dc) : FWnd(wnd), FDc(dc) {}
  ScopedDC(const ScopedDC&) = delete;
  ScopedDC& operator=(const ScopedDC&) = delete;
  ~ScopedDC() {
    try {
      vcl::ReleaseDC(FWnd, FDc);
    } catch (...) {  // a destructor cannot pass a failure on
    }
  }
  vcl::HDC Get() const { return FDc; }

 private:
  vcl::HWND FWnd;
  vcl::HDC FDc;
};

}  // namespace groupdeck
