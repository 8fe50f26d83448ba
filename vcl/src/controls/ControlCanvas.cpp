// TControlCanvas: a canvas whose DC is its control's client DC, fetched on first use outside
// a paint and given back by FreeDeviceContexts after each message, or when the window goes.
#include <algorithm>
#include <utility>
#include <vector>

#include "controls/ControlsInternal.h"
#include "vcl/Controls.h"

namespace vcl {

VCL_DEFINE_CLASS(TControlCanvas, TCanvas, nullptr, nullptr)

namespace {

// The canvases holding a DC of their own, with the window it belongs to. Never destroyed:
// canvases may be freed during static destruction.
std::vector<std::pair<TControlCanvas*, HWND>>& HeldDCs() {
  static auto* held = new std::vector<std::pair<TControlCanvas*, HWND>>;
  return *held;
}

}  // namespace

TControlCanvas::~TControlCanvas() { FreeHandle(); }

void TControlCanvas::SetControl(TControl* control) {
  if (FControl == control) return;
  FreeHandle();
  FControl = control;
}

void TControlCanvas::FreeHandle() {
  if (FOwnDC == nullptr) return;
  HDC dc = FOwnDC;
  HWND wnd = FOwnWnd;
  FOwnDC = nullptr;
  FOwnWnd = nullptr;
  auto& held = HeldDCs();
  std::erase_if(held, [this](const auto& entry) { return entry.first == this; });
  SetHandle(nullptr);
  ReleaseDC(wnd, dc);
}

void TControlCanvas::CreateHandle() {
  if (FControl == nullptr) throw EInvalidOperation("Canvas does not allow drawing");
  FreeHandle();
  // A windowed control draws on its client area. One without a window has a DC only while
  // its parent paints it; outside a paint it gets the screen DC, which measures text right
  // and shows nothing.
  HWND wnd = nullptr;
  if (auto* win = As<TWinControl>(FControl)) wnd = win->GetHandle();
  HDC dc = GetDC(wnd);
  if (dc == nullptr) throw EOutOfResources("Out of system resources");
  FOwnDC = dc;
  FOwnWnd = wnd;
  HeldDCs().emplace_back(this, wnd);
  SetHandle(dc);
}

void FreeDeviceContexts() {
  auto& held = HeldDCs();
  while (!held.empty()) held.back().first->FreeHandle();
}

namespace detail {

void FreeDeviceContextsOf(HWND hwnd) {
  auto& held = HeldDCs();
  for (;;) {
    auto it =
        std::find_if(held.begin(), held.end(), [hwnd](const auto& entry) { return entry.second == hwnd; });
    if (it == held.end()) return;
    it->first->FreeHandle();
  }
}

void PaintOnCanvas(TCanvas* canvas, HDC dc, const std::function<void()>& paint) {
  auto* controlCanvas = As<TControlCanvas>(canvas);
  if (controlCanvas != nullptr) controlCanvas->FreeHandle();  // a DC fetched outside a paint
  // A paint further out (a nested message loop painted this control again) keeps its DC.
  HDC outer = canvas->HandleAllocated() ? canvas->GetHandle() : nullptr;
  canvas->SetHandle(dc);
  // The paint may free the control, and the canvas with it; then there is nothing to restore.
  const TAliveCheck alive(controlCanvas != nullptr ? controlCanvas->GetControl() : nullptr);
  const bool watched = alive.Alive();
  auto restore = [&] {
    if (watched && !alive.Alive()) return;
    if (controlCanvas != nullptr) controlCanvas->FreeHandle();
    canvas->SetHandle(outer);
  };
  try {
    paint();
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

}  // namespace detail

}  // namespace vcl
