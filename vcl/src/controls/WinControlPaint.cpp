// Painting of a TWinControl: WM_PAINT and WM_ERASEBKGND, the children without windows that it
// draws on its own DC, and PaintTo.
#include <algorithm>

#include "controls/ControlsInternal.h"
#include "vcl/Controls.h"

namespace vcl {

namespace {

// An off-screen DC with a bitmap of the given size; everything is given back on every path.
class MemoryDC {
 public:
  MemoryDC(HDC compatible, Integer width, Integer height)
      : dc_(CreateCompatibleDC(compatible)), bitmap_(CreateCompatibleBitmap(compatible, width, height)) {
    if (dc_ != nullptr && bitmap_ != nullptr) old_ = SelectObject(dc_, bitmap_);
  }
  ~MemoryDC() {
    if (old_ != nullptr) SelectObject(dc_, old_);
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
    if (dc_ != nullptr) DeleteDC(dc_);
  }
  MemoryDC(const MemoryDC&) = delete;
  MemoryDC& operator=(const MemoryDC&) = delete;
  bool Ok() const { return old_ != nullptr; }
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_ = nullptr;
};

class SolidBrush {
 public:
  explicit SolidBrush(TColor color) : brush_(CreateSolidBrush(ColorToRGB(color))) {}
  ~SolidBrush() {
    if (brush_ != nullptr) DeleteObject(brush_);
  }
  SolidBrush(const SolidBrush&) = delete;
  SolidBrush& operator=(const SolidBrush&) = delete;
  HBRUSH Get() const { return brush_; }

 private:
  HBRUSH brush_;
};

}  // namespace

void TWinControl::WMPaint(TWMPaint& message) {
  ++paintCount_;
  PaintHandler(message);
}

void TWinControl::WMEraseBkgnd(TWMEraseBkgnd& message) {
  // An opaque control paints every pixel itself; erasing first would only flicker (and would
  // wipe a picture that the control's Paint still means to move).
  if (!controlStyle_.Contains(csOpaque) && message.DC != nullptr) {
    TRect client = GetClientRect();
    SolidBrush brush(color_);
    FillRect(message.DC, &client, brush.Get());
  }
  message.Result = 1;
}

void TWinControl::PaintHandler(TWMPaint& message) {
  // Paint may run outside code that frees this control; then only the DC is given back.
  TAliveCheck alive(this);
  if (message.DC != nullptr) {
    PaintWindow(message.DC);
    if (alive.Alive()) PaintControls(message.DC, nullptr);
    return;
  }
  if (handle_ == nullptr) return;
  PAINTSTRUCT ps;
  HWND hwnd = handle_;
  HDC dc = BeginPaint(hwnd, &ps);
  if (dc == nullptr) return;
  try {
    PaintWindow(dc);
    if (alive.Alive()) PaintControls(dc, nullptr);
  } catch (...) {
    EndPaint(hwnd, &ps);
    throw;
  }
  EndPaint(hwnd, &ps);
}

void TWinControl::PaintWindow(HDC dc) {}

// Children without a window draw on this control's DC. The DC has no movable origin, so each
// one paints into an off-screen bitmap holding what lies beneath it (transparent parts show
// it), which then goes back through the DC's clip.
void TWinControl::PaintControls(HDC dc, TControl* first) {
  size_t start = 0;
  if (first != nullptr) {
    auto it = std::find(controls_.begin(), controls_.end(), first);
    if (it != controls_.end()) start = static_cast<size_t>(it - controls_.begin());
  }
  TRect clip;
  const bool haveClip = GetClipBox(dc, &clip) != ERROR;
  for (size_t i = start; i < controls_.size(); ++i) {
    auto* control = As<TGraphicControl>(controls_[i]);
    if (control == nullptr || !control->visible_ || control->width_ <= 0 || control->height_ <= 0) continue;
    TRect bounds = control->GetBoundsRect(), visible;
    if (haveClip && !IntersectRect(&visible, &bounds, &clip)) continue;
    MemoryDC mem(dc, control->width_, control->height_);
    if (!mem.Ok()) continue;
    BitBlt(mem.Get(), 0, 0, control->width_, control->height_, dc, control->left_, control->top_, SRCCOPY);
    const Integer left = control->left_, top = control->top_, width = control->width_,
                  height = control->height_;
    TAliveCheck alive(control);
    detail::PaintOnCanvas(control->canvas_, mem.Get(), [control] { control->Paint(); });
    BitBlt(dc, left, top, width, height, mem.Get(), 0, 0, SRCCOPY);
    if (!alive.Alive()) break;  // Paint freed the control; the list may be gone with it
  }
}

void TWinControl::PaintTo(HDC dc, Integer x, Integer y) {
  if (dc == nullptr || width_ <= 0 || height_ <= 0) return;
  MemoryDC mem(dc, width_, height_);
  if (!mem.Ok()) return;
  TAliveCheck alive(this);
  Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(mem.Get()), reinterpret_cast<LPARAM>(mem.Get()));
  Perform(WM_PAINT, reinterpret_cast<WPARAM>(mem.Get()), 0);
  if (!alive.Alive()) return;  // its Paint freed it
  for (size_t i = 0; i < controls_.size(); ++i) {
    auto* win = As<TWinControl>(controls_[i]);
    if (win != nullptr && win->visible_) win->PaintTo(mem.Get(), win->left_, win->top_);
  }
  BitBlt(dc, x, y, width_, height_, mem.Get(), 0, 0, SRCCOPY);
}

}  // namespace vcl
