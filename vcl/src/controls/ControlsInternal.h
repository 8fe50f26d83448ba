// Contract between the files of the controls unit and the units above it (forms, testing).
// Not installed.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>

#include "vcl/Controls.h"

namespace vcl::detail {

// Where the window procedure sends an exception that escaped a handler: it never lets one
// cross the window manager. The forms unit points this at Application->HandleException; the
// default (nullptr) writes "Exception: <message>" to standard error.
using ExceptionReporter = void (*)(const std::exception& e);
void SetExceptionReporter(ExceptionReporter reporter);
void ReportException(const std::exception& e);

// Runs `action` right after `control`'s Loaded (once). A form whose OnCreate must wait until
// every control read with it is loaded names the last one read.
void RunAfterLoaded(const TControl* control, std::function<void()> action);
// The order in which controls were made: a larger number was made later.
std::uint64_t ConstructionSerial(const TControl* control);

// Points `field` (a reference `self` holds) at `value`, moving self's free notification from
// the old component to the new one, so the reference is cleared when its component goes.
template <class T>
void SetReference(TComponent* self, T*& field, T* value) {
  if (field == value) return;
  if (field != nullptr) field->RemoveFreeNotification(self);
  field = value;
  if (value != nullptr) value->FreeNotification(self);
}

// A published reference to another component of the form: bound by name once the whole form
// is read, written while it points at one.
template <class C, class T>
TPropInfo ReferenceProp(const char* name, Integer index, const TTypeInfo* type, T* (C::*get)() const,
                        void (C::*set)(T*)) {
  TPropInfo p = ObjectProp(name, index, type, get);
  p.SetObject = [set](TObject* o, TObject* v) { (static_cast<C*>(o)->*set)(As<T>(v)); };
  return p.StoredWhen([get](TObject* o) { return (static_cast<C*>(o)->*get)() != nullptr; });
}

// The capture bookkeeping forgets a control that goes away.
void ForgetCaptureControl(const TControl* control);

// Releases the DCs that control canvases fetched on `hwnd` outside a paint (its window goes).
void FreeDeviceContextsOf(HWND hwnd);

// Binds `canvas` (a TControlCanvas) to a paint DC for the duration of `paint`, then gives it
// back its previous state; an outer paint of the same canvas keeps its DC.
void PaintOnCanvas(TCanvas* canvas, HDC dc, const std::function<void()>& paint);

// Keeps `origin + extent` inside 32 bits and the extent non-negative, so bounds arithmetic
// never overflows.
Integer ClampExtent(Integer origin, Integer extent);

// Mouse and key messages: in the designer they go to the form's designer first.
inline bool IsDesignerInput(UINT msg) {
  return (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) || msg == WM_KEYDOWN || msg == WM_KEYUP ||
         msg == WM_CHAR;
}

// A dotted focus rectangle just inside `rect`, one pixel wide, every other pixel set.
void DrawFocusFrame(TCanvas* canvas, const TRect& rect);

// Draws `text` in `rect` with DrawTextA's `flags` on a transparent background: in `color` when
// enabled, else engraved (highlight one pixel down and right under the shadow).
void DrawStateText(HDC dc, const String& text, TRect rect, UINT flags, bool enabled, TColor color);

// The 7 x 7 tick of a check box or a checked menu item, its top left corner at `topLeft`.
void DrawCheckMark(TCanvas* canvas, TPoint topLeft, TColor color);

// A solid triangle seven pixels tall and four wide pointing right (or left), around `centre`.
void DrawSideArrow(TCanvas* canvas, TPoint centre, bool right, TColor color);

// The shift state of the MK_* flags of a mouse message.
TShiftState KeysToShiftState(WPARAM keys);

// Keys a menu takes before the control with the focus sees them (Alt, accelerators, shortcuts,
// the context-menu keys, and every key while a menu is open): the menus unit installs it.
// `message` is WM_KEYDOWN, WM_KEYUP or WM_CHAR; true when the menu took the key.
using MenuKeyHandler = bool (*)(TWinControl* focused, UINT message, Word key, TShiftState shift);
void SetMenuKeyHandler(MenuKeyHandler handler);

// `bitmap` at (x, y) without the colour of its bottom-left pixel (a menu item's picture);
// disabled, its dark pixels engraved.
void DrawTransparentBitmap(TCanvas* canvas, TBitmap* bitmap, Integer x, Integer y, bool enabled);

// The mouse came over `control` (or left it): the status bars with AutoHint in its form show
// its hint (StatusBarHints.cpp).
void MouseHintChanged(TControl* control, bool entered);

// TControl's published table, which every control's table and the form's start from (the other
// tables: PublishedTables.h).
const TPropList* ControlProps();

}  // namespace vcl::detail
