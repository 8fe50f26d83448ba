// The headless backend: no display at all. Surfaces live only in the window manager; tests
// inject input with vcl/Testing.h and read the pixels back.

#include <chrono>
#include <thread>

#include "platform/Platform.h"

namespace vcl::win32 {
namespace {

class HeadlessBackend final : public Backend {
 public:
  const char* Name() const override { return "headless"; }
  void SurfaceCreated(HWND, pixman_image_t*) override {}
  void SurfaceDestroyed(HWND) override {}
  void Damaged(HWND, const TRect&) override {}
  void Shown(HWND, bool) override {}
  // Nothing ever arrives, so a wait is just a short sleep: GetMessageA with an empty queue
  // then blocks without spinning a core, as it would waiting for a display.
  bool PumpEvents(int timeoutMs) override {
    if (timeoutMs > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs < 10 ? timeoutMs : 10));
    return true;
  }
};

Backend* CreateHeadlessBackend() { return new HeadlessBackend; }

const BackendRegistration gRegistration("headless", CreateHeadlessBackend);

}  // namespace

}  // namespace vcl::win32
