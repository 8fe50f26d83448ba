// Window DCs: what the GDI and the window manager ask of each other, and nobody else. The GDI
// draws into the surfaces the window manager keeps, so it asks where a window DC draws (in
// platform/Platform.h, which the captures use too), when to look again and whom to tell; the
// window manager opens window DCs for BeginPaint and GetDC and reads update regions. The window
// manager stands on the GDI: it includes this header and defines the first part; the GDI
// includes nothing of the window manager.
#pragma once

#include <pixman.h>

#include "vcl/Windows.h"

namespace vcl::win32 {

// ---- Provided by the window manager (vcl/src/windowing/) ------------------------------------

// Bumped whenever a window is created, destroyed, moved, resized, shown, hidden, restacked,
// reparented or restyled, or a surface is replaced. A window DC compares it with the value it
// last saw and recomputes where it may draw, so a DC taken before a change (the paint DC while
// a page is hidden mid-paint) follows the window tree as it is now.
// Read on every drawing call of a window DC, so read inline.
extern unsigned gWindowTreeGeneration;
inline unsigned WindowTreeGeneration() { return gWindowTreeGeneration; }

// The top-level window whose surface changes drawing on `hwnd` are reported for: the live
// top-level owner of `hwnd` when it has a surface and is not the desktop, else nullptr. It stays
// the same until the window tree changes (WindowTreeGeneration), so window DCs keep it.
HWND DamageTargetOf(HWND hwnd);

// Tells the backend that a part of a DamageTargetOf window's surface changed (surface
// coordinates, inside the surface: the painter reports only what it drew, which its clip keeps
// on the surface). Empty rectangles are not reported.
void SurfaceDamaged(HWND topLevel, const TRect& surfaceRect);

// ---- Provided by the GDI (vcl/src/gdi/) ------------------------------------------------------

// A DC that draws into a window's surface. `extraClip` (surface coordinates, may be null) is
// intersected with the visible part: BeginPaint passes the update region here.
HDC CreateWindowSurfaceDC(HWND hwnd, bool client, const pixman_region32_t* extraClip);
void DestroyWindowSurfaceDC(HDC dc);

// Region handles and their pixman data (device coordinates). nullptr for a stale handle.
pixman_region32_t* RegionData(HRGN rgn);
HRGN CreateRegionFromPixman(const pixman_region32_t* region);

}  // namespace vcl::win32
