// What the window manager and the GDI offer the rest of the library and the display backends:
// window surfaces, the idle hook and the clock, bitmap pixels, the backend interface and input.
// Not installed; only vcl/src and vcl/backends include it. What the window manager and the GDI
// ask of each other alone is gdi/GdiWindowDc.h.
#pragma once

#include <pixman.h>

#include <functional>

#include "vcl/Windows.h"

namespace vcl::win32 {

// ---- Provided by the window manager (vcl/src/windowing/) ------------------------------------

// Where a DC for a window draws: the top-level window's surface, the DC origin on that surface,
// and the part of the surface the DC may touch (the window's visible part: clipped by its
// ancestors, by siblings above it, and by children when WS_CLIPCHILDREN).
struct SurfaceTarget {
  pixman_image_t* image = nullptr;  // not owned; nullptr when the window has no surface
  TPoint origin;                    // surface coordinates of the DC's (0, 0)
  pixman_region32_t visible;        // surface coordinates; initialised by the callee
};

// Fills `out` for `hwnd`: `client` = origin at the client area and visible part limited to it;
// otherwise origin at the window's corner, frame included. Returns false for a stale handle;
// then `out.visible` is initialised empty. The caller finalises out.visible.
bool QueryWindowSurface(HWND hwnd, bool client, SurfaceTarget& out);

// The top-level window that owns `hwnd`'s surface (hwnd itself for a top-level window).
HWND TopLevelOf(HWND hwnd);

// Test hook: sees each damage report before the backend does (nullptr: none).
void SetDamageRecorder(std::function<void(HWND topLevel, const TRect& surfaceRect)> recorder);

// The window's text as stored, read without WM_GETTEXT (no window procedure runs, so a backend
// may ask in the middle of ShowWindow); "" for a stale handle.
String WindowTitle(HWND hwnd);

// Run by GetMessageA and WaitMessage each time the queue is empty, just before the thread waits
// for the display (the accessibility layer serves its bus there). nullptr, the default: none.
using IdleHandler = void (*)();
void SetIdleHandler(IdleHandler handler);
IdleHandler CurrentIdleHandler();

// The clock GetTickCount, message times and timers read: the steady clock, or a manual one that
// moves only when a test moves it (the headless display then runs timers deterministically).
void UseManualClock(DWORD start);
void AdvanceManualClock(DWORD ms);
void UseSteadyClock();

// ---- Provided by the GDI (vcl/src/gdi/) ------------------------------------------------------

// The pixels of a bitmap, for readers such as PNG export. nullptr for a stale handle or a
// 0 x 0 bitmap. The image stays owned by the bitmap.
pixman_image_t* BitmapImage(HBITMAP bitmap);

// The folder of the class library's own file (to find the data and modules installed beside
// it); "" when it cannot be told.
String LibraryFolder();

// ---- Backends (vcl/backends/*) --------------------------------------------------------------

class Backend {
 public:
  virtual ~Backend() = default;
  virtual const char* Name() const = 0;
  // A top-level window got its surface, or its surface was replaced after a resize.
  virtual void SurfaceCreated(HWND topLevel, pixman_image_t* surface) = 0;
  virtual void SurfaceDestroyed(HWND topLevel) = 0;
  virtual void Damaged(HWND topLevel, const TRect& surfaceRect) = 0;
  virtual void Shown(HWND topLevel, bool visible) = 0;
  // The program made this shown top-level window the active one: a display gives it the keyboard
  // (a menu or a dialog that closes leaves no window without it).
  virtual void Activated(HWND topLevel) {}
  // A shown top-level window's text changed: its title on the display follows.
  virtual void TitleChanged(HWND topLevel) {}
  // Turns pending display events into posted messages; waits up to `timeoutMs` (0: poll) when
  // nothing is pending. Returns false when the display is gone.
  virtual bool PumpEvents(int timeoutMs) = 0;
  // The clipboard's text. A backend without a system clipboard keeps it in the process.
  virtual void SetClipboardText(const String& text) { FClipboard = text; }
  virtual String GetClipboardText() { return FClipboard; }

 private:
  String FClipboard;
};

// Makes a backend; nullptr when it cannot start here (no display answers).
using BackendFactory = Backend* (*)();

// Each backend adds its factory under its Name() when the library starts, with a static
// BackendRegistration in its own file; the window manager never names a backend's code. A name
// registered twice keeps its first factory.
void RegisterBackend(const char* name, BackendFactory factory);
BackendFactory FindBackend(const char* name);  // nullptr when none is registered under `name`

struct BackendRegistration {
  BackendRegistration(const char* name, BackendFactory factory) { RegisterBackend(name, factory); }
};

// The backend in use: VCL_BACKEND (sdl or headless), default sdl when a display is present
// and the sdl backend is registered, else headless. Created on first use, which must not be a
// static initialiser: the backends register in theirs.
Backend& CurrentBackend();

// Input from a backend or from vcl::testing: a pointer event at a position in the client
// coordinates of a top-level window. The window manager hit-tests it (WM_NCHITTEST chain,
// capture) and posts the mouse message to the target window in its client coordinates.
enum class PointerKind { Move, Down, Up, Leave };
void InjectPointer(HWND topLevel, PointerKind kind, int button /*0 left, 1 right, 2 middle*/,
                   TPoint clientPos);

// Keyboard input for a top-level window, delivered to the focus window when it is taken from
// the queue. A key press of Backspace, Tab, Enter or Escape also brings its WM_CHAR, as the
// classic keyboard does; other text comes as UTF-8 from a text-input event, one WM_CHAR per
// Unicode code point (bytes that are not UTF-8 are read as Windows-1251, as all texts here).
void InjectKey(HWND topLevel, bool down, WPARAM virtualKey);
void InjectText(HWND topLevel, const char* utf8);

}  // namespace vcl::win32
