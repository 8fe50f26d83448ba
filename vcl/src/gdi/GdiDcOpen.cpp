// Opening and releasing window and screen DCs: a released one is kept and handed out again.
#include <memory>

#include "gdi/GdiDc.h"
#include "gdi/GdiWindowDc.h"

namespace vcl::win32 {
namespace {

// Released window and screen DCs, kept to be handed out again under a new handle: drawing a
// header opens and releases a window DC and a screen DC, and a DC of the same window in the
// same window tree sees the same surface, origin and visible region. Made once, never
// destroyed: static destructors may still release DCs.
struct SpareDCs {
  std::unique_ptr<DeviceContext> window, screen;
};

SpareDCs& Spares() {
  static SpareDCs* spares = new SpareDCs;
  return *spares;
}

bool ScreenSized(const DeviceContext& dc) {
  const pixman_box32_t& e = dc.base.extents;
  return e.x1 == 0 && e.y1 == 0 && e.x2 == GetSystemMetrics(SM_CXSCREEN) &&
         e.y2 == GetSystemMetrics(SM_CYSCREEN);
}

HDC OpenScreenDC() {
  std::unique_ptr<DeviceContext>& spare = Spares().screen;
  if (spare != nullptr && ScreenSized(*spare)) return AsDC(AddObject(std::move(spare)));
  return NewScreenDC();
}

HDC OpenWindowDC(HWND hwnd, bool client) {
  std::unique_ptr<DeviceContext>& spare = Spares().window;
  if (spare != nullptr && spare->treeGeneration != WindowTreeGeneration()) {
    spare.reset();  // its window may be gone: its surface is not held any longer
  } else if (spare != nullptr && spare->hwnd == hwnd && spare->clientArea == client) {
    return AsDC(AddObject(std::move(spare)));
  }
  return CreateWindowSurfaceDC(hwnd, client, nullptr);
}

// A released DC becomes the spare of its kind, started again so that it holds none of the
// caller's objects (which may be deleted now). A paint's DC, cut to its update region, is not
// kept.
void KeepSpare(std::unique_ptr<GdiObject> object) {
  auto* dc = static_cast<DeviceContext*>(object.get());
  if (dc == nullptr || dc->hasExtraClip) return;
  dc->Restart();
  std::unique_ptr<DeviceContext>& spare =
      dc->target == DeviceContext::Target::kScreen ? Spares().screen : Spares().window;
  spare.reset(static_cast<DeviceContext*>(object.release()));
}

}  // namespace
}  // namespace vcl::win32

namespace vcl {

using namespace win32;

HDC GetDC(HWND hwnd) {
  RunFaultHook("GetDC");
  return hwnd == nullptr ? OpenScreenDC() : OpenWindowDC(hwnd, true);
}

HDC GetWindowDC(HWND hwnd) {
  RunFaultHook("GetWindowDC");
  return hwnd == nullptr ? OpenScreenDC() : OpenWindowDC(hwnd, false);
}

// Any DC that GetDC or GetWindowDC gave is released, whichever window is named with it.
Integer ReleaseDC(HWND hwnd, HDC dc) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || context->target == DeviceContext::Target::kMemory) return 0;
  KeepSpare(TakeObject(dc));
  return 1;
}

}  // namespace vcl
