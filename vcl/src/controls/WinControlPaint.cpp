// Painting of a TWinControl: WM_PAINT and WM_ERASEBKGND, the children without windows that it
// draws on its own DC, and PaintTo.
#include <algorithm>

#include "controls/ControlsInternal.h"
#include "vcl/Controls.h"
#include "vcl/GdiScopes.h"

namespace vcl {

namespace {

// An off-screen DC with a bitmap of the given size. The members end in reverse order: the
// bitmap is put out of the DC, deleted, then the DC.
struct OffscreenDC {
  OffscreenDC(HDC compatible, Integer width, Integer height)
      : FDc(CreateCompatibleDC(compatible)), FBitmap(CreateCompatibleBitmap(compatible, width, height)) {
    if (FDc && FBitmap) FSelected = SelectedObject(FDc.Get(), FBitmap.Get());
  }
  bool Ok() const { return static_cast<bool>(FSelected); }
  HDC Get() const { return FDc.Get(); }

  ScopedMemoryDC FDc;
  ScopedObject FBitmap;
  SelectedObject FSelected;
};

}  // namespace

void TWinControl::WMPaint(TWMPaint& message) {
  ++FPaintCount;
  PaintHandler(message);
}

void TWinControl::WMEraseBkgnd(TWMEraseBkgnd& message) {
  // An opaque control paints every pixel itself; erasing first would only flicker (and would
  // wipe a picture that the control's Paint still means to move).
  if (!FControlStyle.Contains(csOpaque) && message.DC != nullptr) {
    TRect client = GetClientRect();
    const ScopedObject brush(CreateSolidBrush(ColorToRGB(FColor)));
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
  if (FHandle == nullptr) return;
  PAINTSTRUCT ps;
  HWND hwnd = FHandle;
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
    auto it = std::find(FControls.begin(), FControls.end(), first);
    if (it != FControls.end()) start = static_cast<size_t>(it - FControls.begin());
  }
  TRect clip;
  const bool haveClip = GetClipBox(dc, &clip) != ERROR;
  for (size_t i = start; i < FControls.size(); ++i) {
    auto* control = As<TGraphicControl>(FControls[i]);
    if (control == nullptr || !control->FVisible || control->FWidth <= 0 || control->FHeight <= 0) continue;
    TRect bounds = control->GetBoundsRect(), visible;
    if (haveClip && !IntersectRect(&visible, &bounds, &clip)) continue;
    const OffscreenDC mem(dc, control->FWidth, control->FHeight);
    if (!mem.Ok()) continue;
    BitBlt(mem.Get(), 0, 0, control->FWidth, control->FHeight, dc, control->FLeft, control->FTop, SRCCOPY);
    const Integer left = control->FLeft, top = control->FTop, width = control->FWidth,
                  height = control->FHeight;
    TAliveCheck alive(control);
    detail::PaintOnCanvas(control->FCanvas, mem.Get(), [control] { control->Paint(); });
    BitBlt(dc, left, top, width, height, mem.Get(), 0, 0, SRCCOPY);
    if (!alive.Alive()) break;  // Paint freed the control; the list may be gone with it
  }
}

void TWinControl::PaintTo(HDC dc, Integer x, Integer y) {
  if (dc == nullptr || FWidth <= 0 || FHeight <= 0) return;
  const OffscreenDC mem(dc, FWidth, FHeight);
  if (!mem.Ok()) return;
  TAliveCheck alive(this);
  Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(mem.Get()), reinterpret_cast<LPARAM>(mem.Get()));
  Perform(WM_PAINT, reinterpret_cast<WPARAM>(mem.Get()), 0);
  if (!alive.Alive()) return;  // its Paint freed it
  for (size_t i = 0; i < FControls.size(); ++i) {
    auto* win = As<TWinControl>(FControls[i]);
    if (win != nullptr && win->FVisible) win->PaintTo(mem.Get(), win->FLeft, win->FTop);
  }
  BitBlt(dc, x, y, FWidth, FHeight, mem.Get(), 0, 0, SRCCOPY);
}

// DoubleBuffered is kept for the form files of other tools: children that follow their
// parent take its value.
void TWinControl::SetDoubleBuffered(bool value) {
  FParentDoubleBuffered = false;
  if (FDoubleBuffered == value) return;
  FDoubleBuffered = value;
  ParentDoubleBufferedChanged();
}

void TWinControl::SetParentDoubleBuffered(bool value) {
  if (FParentDoubleBuffered == value) return;
  FParentDoubleBuffered = value;
  if (value && FParent != nullptr && FDoubleBuffered != FParent->FDoubleBuffered) {
    FDoubleBuffered = FParent->FDoubleBuffered;
    ParentDoubleBufferedChanged();
  }
}

void TWinControl::ParentDoubleBufferedChanged() {
  for (size_t i = 0; i < FControls.size(); ++i) {
    auto* win = As<TWinControl>(FControls[i]);
    if (win == nullptr || !win->FParentDoubleBuffered || win->FDoubleBuffered == FDoubleBuffered) continue;
    win->FDoubleBuffered = FDoubleBuffered;
    win->ParentDoubleBufferedChanged();
  }
}

}  // namespace vcl
