// The window manager's private model: window records, the checked handle table and the helpers
// that the Window*.cpp and Queue*.cpp files share. Private to vcl/src/windowing.
#pragma once

#include <pixman.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vcl/Windows.h"
#include "windowing/WindowRegion.h"

namespace vcl::win32::wm {

struct WindowClass {
  std::string name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  HBRUSH background = nullptr;
};

// What the window manager derives from the tree for a shown window, kept until the next change
// of the tree (WindowTreeGeneration): its place on the surface, its shown children and its
// visible regions. Each is derived from the parent's, so a deep tree costs one step per window.
// A shown window's place changes only with the generation; a hidden one's may change without,
// so places are kept only for windows shown on screen.
struct ClipCache {
  unsigned generation = 0;
  bool placeValid = false;            // the window is shown on screen at this generation, and here is where
  TPoint windowOrigin, clientOrigin;  // surface coordinates
  HWND topLevel = nullptr;            // whose surface it draws on
  bool childrenValid = false;
  std::vector<HWND> shownChildren;  // children with WS_VISIBLE, topmost first
  bool regionValid[2][2] = {};
  Region regions[2][2];  // [client][excludeChildren], surface coordinates
};

struct Window {
  HWND handle = nullptr;
  const WindowClass* cls = nullptr;  // classes are never unregistered, so this stays valid
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  HWND parent = nullptr;       // child windows only; a top-level window has none
  HWND owner = nullptr;        // a top-level window created with a parent handle
  std::vector<HWND> children;  // z-order, topmost first
  TRect rect;                  // window rectangle in parent client coordinates (top-level: screen)
  TRect client;                // client rectangle, same coordinates
  std::string text;
  std::intptr_t userData = 0;
  Region update;              // client coordinates
  bool ncPending = false;     // the frame must be repainted (WM_NCPAINT)
  bool erasePending = false;  // the next BeginPaint sends WM_ERASEBKGND
  bool destroying = false;
  bool desktop = false;
  unsigned paintSerial = 0;                 // bumped by BeginPaint and validation
  pixman_image_t* surface = nullptr;        // top-level windows only; nullptr while the size is empty
  mutable std::unique_ptr<ClipCache> clip;  // made on first use; see VisibleRegion
};

// ---- WindowTable.cpp -----------------------------------------------------------------------

// The record behind a handle; nullptr for stale, foreign or null handles. Never keep the
// pointer across a call into a window procedure: re-look the handle up afterwards.
Window* LookUp(HWND hwnd);
HWND AddWindow(std::unique_ptr<Window> window);
void RemoveWindow(HWND hwnd);  // frees the record; the handle becomes stale
// Marks a change of the window tree that can change where DCs may draw.
void TreeChanged();
const WindowClass* FindClass(const char* name);
std::vector<HWND>& TopLevelOrder();  // visible and hidden top-level windows, topmost first
// The list that holds `w` in z-order: its parent's children, or the top-level list.
std::vector<HWND>* SiblingList(const Window& w);
// Every live window below `root` in pre-order (parents before children, topmost first),
// `root` included.
std::vector<HWND> Subtree(HWND root);

inline bool IsTopLevel(const Window& w) { return w.parent == nullptr; }
inline bool HasStyle(const Window& w, DWORD bits) { return (w.style & bits) != 0; }

// ---- WindowGeometry.cpp --------------------------------------------------------------------

// Positions on the surface of the window's top-level window; a top-level window's corner is (0, 0).
TPoint WindowSurfaceOrigin(const Window& w);
TPoint ClientSurfaceOrigin(const Window& w);
TPoint WindowScreenOrigin(const Window& w);
TPoint ClientScreenOrigin(const Window& w);
// How often a window's origin has been derived from its parent's so far: the work a deep tree
// multiplies (tests read it).
std::uint64_t OriginDerivations();
// The window and all its ancestors have WS_VISIBLE.
bool ShownOnScreen(const Window& w);
// The top-level window whose surface `w` draws on.
const Window* TopLevelWindow(const Window& w);
// The frame widths that DefWindowProcA's WM_NCCALCSIZE takes off each side.
Integer DefaultFrameWidth(const Window& w);
// Asks the window for its client rectangle (WM_NCCALCSIZE) for its current window rectangle.
// The window may be destroyed meanwhile: returns false then.
bool RecalcClientRect(HWND hwnd, const TRect& oldRect, const TRect& oldClient);

// ---- WindowVisible.cpp ---------------------------------------------------------------------

// The window's kept derivations, emptied first when the tree changed since they were made.
ClipCache& CacheOf(const Window& w);

// The children of `w` that have WS_VISIBLE, topmost first. Valid until the tree changes: copy it
// before calling into a window procedure.
const std::vector<HWND>& ShownChildren(const Window& w);

// The part of `w`'s window (or client) rectangle its ancestors and the visible siblings above it
// (at every level) leave uncovered, in surface coordinates; minus the parts of its visible
// children inside its client area when `excludeChildren` (a child is clipped to its parent's
// client area, so it never covers the frame). Limited to `limit` (surface coordinates) when
// given. Computed once per tree generation and window.
Region VisibleRegion(const Window& w, bool client, bool excludeChildren, const TRect* limit = nullptr);

// Records what each window below a root owns on its surface before a change of geometry,
// z-order or visibility; Commit() invalidates, window by window, what each one newly shows
// (client part: update region; frame part: pending WM_NCPAINT).
class Exposure {
 public:
  Exposure(HWND root, const TRect& damageSurface);
  void Commit();

 private:
  struct Owned {
    HWND hwnd;
    TPoint windowOrigin, clientOrigin;
    Region client, frame;
  };
  std::vector<Owned> Snapshot() const;
  HWND FRoot;
  TRect FDamage;
  std::vector<Owned> FBefore;
};

// ---- WindowSurface.cpp ---------------------------------------------------------------------

// Gives a top-level window a surface of its window size, keeping old pixels that still fit.
void ResizeSurface(HWND topLevel);
void ReleaseSurface(HWND topLevel);  // drops the surface and tells the backend

// ---- WindowPaint.cpp -----------------------------------------------------------------------

// Adds `clientRegion` (client coordinates) to the update region, and to the children's when
// the window has no WS_CLIPCHILDREN or `allChildren` (a child's frame hit marks WM_NCPAINT).
void AddUpdate(HWND hwnd, const Region& clientRegion, bool erase, bool allChildren);
void MarkPaintPending();
// The next window, in paint order, that waits for WM_NCPAINT or WM_PAINT; nullptr if none.
HWND NextWindowToPaint(HWND filter);
// What DispatchMessageA does with WM_PAINT: the frame first, then WM_PAINT if anything is
// still invalid; validates what the procedure left unvalidated.
void DispatchPaint(HWND hwnd);

// ---- WindowPos.cpp -------------------------------------------------------------------------

// Shows or hides without WM_SHOWWINDOW; invalidates what changes on the surface.
void SetShown(HWND hwnd, bool shown);

// ---- WindowFocus.cpp / WindowInput.cpp ----------------------------------------------------

// A window is being destroyed: forget it as focus, active window or capture, without messages.
void ForgetFocus(HWND hwnd);
void ForgetCapture(HWND hwnd);

// ---- QueueMessages.cpp ---------------------------------------------------------------------

void DropPostedMessages(HWND hwnd);  // and its timers

// ---- QueueTimers.cpp -----------------------------------------------------------------------

// The first due timer's WM_TIMER for `hwnd` (nullptr: any), when WM_TIMER passes the filter;
// taking it (`remove`) starts the timer's next period from now.
bool TakeTimer(MSG* out, HWND hwnd, UINT filterMin, UINT filterMax, bool remove);
void KillTimersOf(HWND hwnd);
// How long the loop may wait before the next timer is due (`longest` when none is sooner).
int MsUntilNextTimer(int longest);

// A mouse event waiting in the queue; it is routed (capture, hit test) when it is taken.
struct PointerEvent {
  HWND topLevel = nullptr;
  UINT message = 0;  // WM_MOUSEMOVE, WM_xBUTTONDOWN/UP or WM_MOUSELEAVE
  WPARAM keys = 0;   // MK_* state after the event
  TPoint screen;
};
void PostPointerEvent(const PointerEvent& ev);
// Turns a queued pointer event into a message for its target. False when it goes nowhere.
bool RoutePointerEvent(const PointerEvent& ev, MSG* out);
// The cursor position (screen coordinates) for MSG::pt of posted messages.
TPoint CurrentCursorPos();

// Keyboard input waits in the same queue, posted for its top-level window; it goes to the
// focus window of the moment it is taken, so a Tab that moves the focus sends the keys
// queued behind it to the newly focused control.
void PostKeyboardEvent(HWND topLevel, UINT message, WPARAM wParam, LPARAM lParam);
// WindowKeys.cpp: the window that gets a queued keyboard message (nullptr: drop it); keeps
// the key state that GetKeyState reports.
HWND RouteKeyboardEvent(const MSG& msg);

}  // namespace vcl::win32::wm

// The window manager's API (namespace vcl) is written in terms of this model.
namespace vcl {
namespace wm = win32::wm;
using wm::LookUp;
using wm::Window;
}  // namespace vcl
