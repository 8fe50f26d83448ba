// Headless input and capture for tests and tools. Input is posted like real input: the
// window manager hit-tests it down the window tree and the message loop delivers it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "vcl/Controls.h"

namespace vcl {
class TCustomForm;
}

namespace vcl::testing {

// Coordinates are client coordinates of `form` (a top-level control).
void PostMouseMove(TWinControl* form, Integer x, Integer y);
void PostMouseDown(TWinControl* form, TMouseButton button, Integer x, Integer y);
void PostMouseUp(TWinControl* form, TMouseButton button, Integer x, Integer y);
void PostMouseLeave(TWinControl* form);  // the pointer leaves the top-level window

// Keys for `form`'s top-level window, delivered to the control with the focus when the
// message loop takes them. The keys of `shift` (Shift, Ctrl, Alt) are held around the key.
// A press of Backspace, Tab, Enter or Escape also types its character, as a keyboard does.
void PostKeyDown(TWinControl* form, Word key, TShiftState shift);
void PostKeyUp(TWinControl* form, Word key, TShiftState shift);
// Typed text (UTF-8): one WM_CHAR per character.
void PostText(TWinControl* form, const String& utf8);
// Down and up of one key, the keys of `shift` held around both, as typed.
void PostKey(TWinControl* form, Word key, TShiftState shift = TShiftState());

// Called with a modal form once it is shown, before its message loop runs; tests post the
// input that answers it here. An empty function removes the hook.
void SetModalShownHook(std::function<void(TCustomForm*)> hook);

// A copy of a window's pixels, frame included.
struct Image {
  Integer Width = 0, Height = 0;
  std::vector<std::uint32_t> Pixels;         // 0x00BBGGRR, row by row
  TColor Pixel(Integer x, Integer y) const;  // clNone outside
  // Bounding box of the pixels that differ from `background` inside `area` (empty if none).
  TRect InkBounds(const TRect& area, TColor background) const;
  Integer CountColor(const TRect& area, TColor color) const;
};

// A window wider or taller than kMaxSurfaceSide (Windows.h) raises EOutOfResources.
Image Capture(TWinControl* control);
Image CaptureClient(TWinControl* control);  // the client area only
void SavePng(const Image& image, const String& path);

// Repaint probe: WM_PAINT messages handled by the control so far.
Integer PaintCount(TWinControl* control);

}  // namespace vcl::testing
