// The window system and the GDI: handles, rectangles, windows, messages, device contexts,
// regions, drawing and fonts. Names and values follow the classic desktop API that the
// controls are written against; everything here is our own implementation.
#pragma once

#include <cstdint>
#include <functional>

#include "vcl/System.h"

namespace vcl {

// The desktop API's names for the class library's own types (System.h), so each width is said once.
using DWORD = Cardinal;
using UINT = Cardinal;
using BOOL = LongInt;
using BYTE = Byte;
using WORD = Word;
using LONG = LongInt;
using ATOM = Word;
using COLORREF = Cardinal;  // 0x00BBGGRR
// Message parameters are as wide as a pointer: they carry handles and addresses.
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// Handles are opaque: their values index checked tables and are never dereferenced.
struct HWND__;
struct HDC__;
struct HGDIOBJ__;
using HWND = HWND__*;
using HDC = HDC__*;
using HGDIOBJ = HGDIOBJ__*;
using HRGN = HGDIOBJ;
using HFONT = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HPEN = HGDIOBJ;
using HBITMAP = HGDIOBJ;
using HMENU = void*;
using HINSTANCE = void*;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// ---- Rectangles and points (half-open: Right and Bottom are exclusive) ----------------------

struct TPoint {
  Integer X = 0, Y = 0;
  constexpr bool operator==(const TPoint&) const = default;
};

struct TRect {
  Integer Left = 0, Top = 0, Right = 0, Bottom = 0;
  constexpr Integer Width() const { return Right - Left; }
  constexpr Integer Height() const { return Bottom - Top; }
  constexpr bool operator==(const TRect&) const = default;
};

struct TSize {
  Integer cx = 0, cy = 0;
  constexpr bool operator==(const TSize&) const = default;
};

using RECT = TRect;
using POINT = TPoint;
using SIZE = TSize;

constexpr TRect Rect(Integer left, Integer top, Integer right, Integer bottom) {
  return TRect{left, top, right, bottom};
}
constexpr TPoint Point(Integer x, Integer y) { return TPoint{x, y}; }
TRect Bounds(Integer left, Integer top, Integer width, Integer height);

// Rectangle operations. Arithmetic saturates at the 32-bit limits instead of overflowing.
BOOL SetRect(TRect* rect, Integer left, Integer top, Integer right, Integer bottom);
BOOL SetRectEmpty(TRect* rect);
BOOL CopyRect(TRect* dst, const TRect* src);
BOOL InflateRect(TRect* rect, Integer dx, Integer dy);
BOOL OffsetRect(TRect* rect, Integer dx, Integer dy);
BOOL IntersectRect(TRect* dst, const TRect* a, const TRect* b);  // FALSE and empty when disjoint
BOOL UnionRect(TRect* dst, const TRect* a, const TRect* b);
BOOL SubtractRect(TRect* dst, const TRect* a, const TRect* b);
BOOL IsRectEmpty(const TRect* rect);  // Right <= Left or Bottom <= Top
BOOL EqualRect(const TRect* a, const TRect* b);
BOOL PtInRect(const TRect* rect, TPoint pt);

constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) {
  return static_cast<LPARAM>(static_cast<std::uint32_t>(lo) | (static_cast<std::uint32_t>(hi) << 16));
}
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

// ---- Windows --------------------------------------------------------------------------------

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

struct WNDCLASSA {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  HBRUSH hbrBackground = nullptr;
  const char* lpszClassName = nullptr;
};

struct CREATESTRUCTA {
  void* lpCreateParams = nullptr;
  HWND hwndParent = nullptr;
  Integer cy = 0, cx = 0, y = 0, x = 0;
  LONG style = 0;
  const char* lpszName = nullptr;
  const char* lpszClass = nullptr;
  DWORD dwExStyle = 0;
};

struct WINDOWPOS {
  HWND hwnd = nullptr;
  HWND hwndInsertAfter = nullptr;
  Integer x = 0, y = 0, cx = 0, cy = 0;
  UINT flags = 0;
};

struct NCCALCSIZE_PARAMS {
  TRect rgrc[3];
  WINDOWPOS* lppos = nullptr;
};

struct PAINTSTRUCT {
  HDC hdc = nullptr;
  BOOL fErase = FALSE;
  TRect rcPaint;
};

struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  TPoint pt;
};

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;
constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;
constexpr DWORD WS_EX_CONTROLPARENT = 0x00010000;
constexpr DWORD WS_EX_TOOLWINDOW = 0x00000080;

// Class styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;

// ShowWindow.
constexpr Integer SW_HIDE = 0;
constexpr Integer SW_SHOWNORMAL = 1;
constexpr Integer SW_SHOWNOACTIVATE = 4;
constexpr Integer SW_SHOW = 5;

// SetWindowPos.
inline const HWND HWND_TOP = nullptr;
inline const HWND HWND_BOTTOM = reinterpret_cast<HWND>(std::intptr_t{1});
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;

// GetWindow.
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_CHILD = 5;

// Get/SetWindowLongPtr.
constexpr Integer GWL_STYLE = -16;
constexpr Integer GWL_EXSTYLE = -20;
constexpr Integer GWLP_USERDATA = -21;

// RedrawWindow.
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_VALIDATE = 0x0008;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_ERASENOW = 0x0200;
constexpr UINT RDW_FRAME = 0x0400;
constexpr UINT RDW_NOFRAME = 0x0800;

// PeekMessage.
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

// GetSystemMetrics.
constexpr Integer SM_CXSCREEN = 0;
constexpr Integer SM_CYSCREEN = 1;
constexpr Integer SM_CXBORDER = 5;
constexpr Integer SM_CYBORDER = 6;

ATOM RegisterClassA(const WNDCLASSA* wc);  // re-registering a name replaces nothing, returns 0
BOOL GetClassInfoA(HINSTANCE, const char* className, WNDCLASSA* wc);
// Sends WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE and WM_MOVE as the classic system does;
// a top-level window (no parent) gets a backend surface. Returns nullptr on failure.
HWND CreateWindowExA(DWORD exStyle, const char* className, const char* windowName, DWORD style, Integer x,
                     Integer y, Integer width, Integer height, HWND parent, HMENU menu, HINSTANCE instance,
                     void* param);
BOOL DestroyWindow(HWND hwnd);  // children first; sends WM_DESTROY, WM_NCDESTROY
BOOL IsWindow(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
HWND GetParent(HWND hwnd);
HWND SetParent(HWND hwnd, HWND newParent);
HWND GetWindow(HWND hwnd, UINT cmd);  // z-order: GW_CHILD gives the topmost child
HWND GetDesktopWindow();
std::intptr_t GetWindowLongPtrA(HWND hwnd, Integer index);
std::intptr_t SetWindowLongPtrA(HWND hwnd, Integer index, std::intptr_t value);
BOOL ShowWindow(HWND hwnd, Integer cmd);  // returns the previous visibility
BOOL IsWindowVisible(HWND hwnd);          // the window and all its ancestors are visible
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, Integer x, Integer y, Integer cx, Integer cy, UINT flags);
BOOL MoveWindow(HWND hwnd, Integer x, Integer y, Integer width, Integer height, BOOL repaint);
BOOL BringWindowToTop(HWND hwnd);
BOOL GetWindowRect(HWND hwnd, TRect* rect);  // screen coordinates, frame included
BOOL GetClientRect(HWND hwnd, TRect* rect);  // (0, 0, client width, client height)
BOOL ClientToScreen(HWND hwnd, TPoint* pt);
BOOL ScreenToClient(HWND hwnd, TPoint* pt);
Integer MapWindowPoints(HWND from, HWND to, TPoint* points, UINT count);
HWND WindowFromPoint(TPoint screenPt);  // runs the WM_NCHITTEST chain (HTTRANSPARENT passes on)
HWND ChildWindowFromPoint(HWND parent, TPoint clientPt);
BOOL SetWindowTextA(HWND hwnd, const char* text);
Integer GetWindowTextA(HWND hwnd, char* buffer, Integer size);
Integer GetSystemMetrics(Integer index);

// Update regions and painting.
BOOL InvalidateRect(HWND hwnd, const TRect* rect, BOOL erase);  // rect null: the whole client area
BOOL InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase);
BOOL ValidateRect(HWND hwnd, const TRect* rect);
BOOL RedrawWindow(HWND hwnd, const TRect* rect, HRGN rgn, UINT flags);
BOOL UpdateWindow(HWND hwnd);  // sends WM_PAINT now when the update region is not empty
BOOL GetUpdateRect(HWND hwnd, TRect* rect, BOOL erase);
Integer GetUpdateRgn(HWND hwnd, HRGN rgn, BOOL erase);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);  // clipped to the update region, which it validates
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);

// Messages.
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Takes the next posted message; when the queue is empty, synthesises WM_PAINT for a window
// with a non-empty update region. Never blocks.
BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg);
// Waits (through the backend) until a message is available; FALSE on WM_QUIT.
BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL WaitMessage();
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageA(const MSG* msg);
void PostQuitMessage(Integer exitCode);
LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
DWORD GetTickCount();
DWORD GetMessagePos();  // screen position of the last message taken, as LOWORD/HIWORD

// Timers. Each due timer makes one WM_TIMER when no other message waits (a late timer fires
// once, not once per period missed), to `hwnd`'s procedure or, with a TIMERPROC, to it from
// DispatchMessageA. With a null `hwnd` the id is made and returned; 0 when `hwnd` is stale.
// An elapse below 10 ms counts as 10, as the classic system does.
using UINT_PTR = std::uintptr_t;
using TIMERPROC = void (*)(HWND hwnd, UINT msg, UINT_PTR id, DWORD time);
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

// Mouse capture and keyboard focus.
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
HWND SetFocus(HWND hwnd);  // sends WM_KILLFOCUS to the old, WM_SETFOCUS to the new window
HWND GetFocus();
HWND GetActiveWindow();
HWND SetActiveWindow(HWND hwnd);
BOOL GetCursorPos(TPoint* pt);

// ---- GDI ------------------------------------------------------------------------------------

constexpr Integer ERROR = 0;
constexpr Integer NULLREGION = 1;
constexpr Integer SIMPLEREGION = 2;
constexpr Integer COMPLEXREGION = 3;

constexpr Integer RGN_AND = 1;
constexpr Integer RGN_OR = 2;
constexpr Integer RGN_XOR = 3;
constexpr Integer RGN_DIFF = 4;
constexpr Integer RGN_COPY = 5;

constexpr Integer TRANSPARENT = 1;
constexpr Integer OPAQUE = 2;

constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

constexpr UINT TA_LEFT = 0;
constexpr UINT TA_TOP = 0;

// Stock objects.
constexpr Integer WHITE_BRUSH = 0;
constexpr Integer BLACK_BRUSH = 4;
constexpr Integer NULL_BRUSH = 5;
constexpr Integer WHITE_PEN = 6;
constexpr Integer BLACK_PEN = 7;
constexpr Integer NULL_PEN = 8;
constexpr Integer SYSTEM_FONT = 13;
constexpr Integer DEFAULT_GUI_FONT = 17;

// Pen styles.
constexpr Integer PS_SOLID = 0;
constexpr Integer PS_DASH = 1;
constexpr Integer PS_DOT = 2;
constexpr Integer PS_DASHDOT = 3;
constexpr Integer PS_DASHDOTDOT = 4;
constexpr Integer PS_NULL = 5;
constexpr Integer PS_INSIDEFRAME = 6;

// Brush styles.
constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HATCHED = 2;

struct LOGBRUSH {
  UINT lbStyle = BS_SOLID;
  COLORREF lbColor = 0;
  std::intptr_t lbHatch = 0;
};

// System colour indexes.
constexpr Integer COLOR_SCROLLBAR = 0;
constexpr Integer COLOR_BACKGROUND = 1;
constexpr Integer COLOR_ACTIVECAPTION = 2;
constexpr Integer COLOR_INACTIVECAPTION = 3;
constexpr Integer COLOR_MENU = 4;
constexpr Integer COLOR_WINDOW = 5;
constexpr Integer COLOR_WINDOWFRAME = 6;
constexpr Integer COLOR_MENUTEXT = 7;
constexpr Integer COLOR_WINDOWTEXT = 8;
constexpr Integer COLOR_CAPTIONTEXT = 9;
constexpr Integer COLOR_ACTIVEBORDER = 10;
constexpr Integer COLOR_INACTIVEBORDER = 11;
constexpr Integer COLOR_APPWORKSPACE = 12;
constexpr Integer COLOR_HIGHLIGHT = 13;
constexpr Integer COLOR_HIGHLIGHTTEXT = 14;
constexpr Integer COLOR_BTNFACE = 15;
constexpr Integer COLOR_BTNSHADOW = 16;
constexpr Integer COLOR_GRAYTEXT = 17;
constexpr Integer COLOR_BTNTEXT = 18;
constexpr Integer COLOR_INACTIVECAPTIONTEXT = 19;
constexpr Integer COLOR_BTNHIGHLIGHT = 20;
constexpr Integer COLOR_3DDKSHADOW = 21;
constexpr Integer COLOR_3DLIGHT = 22;
constexpr Integer COLOR_INFOTEXT = 23;
constexpr Integer COLOR_INFOBK = 24;
constexpr Integer COLOR_3DFACE = COLOR_BTNFACE;
constexpr Integer COLOR_3DSHADOW = COLOR_BTNSHADOW;
constexpr Integer COLOR_3DHIGHLIGHT = COLOR_BTNHIGHLIGHT;

// DrawEdge.
constexpr UINT BDR_RAISEDOUTER = 0x0001;
constexpr UINT BDR_SUNKENOUTER = 0x0002;
constexpr UINT BDR_RAISEDINNER = 0x0004;
constexpr UINT BDR_SUNKENINNER = 0x0008;
constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
constexpr UINT EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
constexpr UINT EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
constexpr UINT EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
constexpr UINT BF_LEFT = 0x0001;
constexpr UINT BF_TOP = 0x0002;
constexpr UINT BF_RIGHT = 0x0004;
constexpr UINT BF_BOTTOM = 0x0008;
constexpr UINT BF_RECT = 0x000F;
constexpr UINT BF_MIDDLE = 0x0800;
constexpr UINT BF_SOFT = 0x1000;
constexpr UINT BF_ADJUST = 0x2000;
constexpr UINT BF_FLAT = 0x4000;
constexpr UINT BF_MONO = 0x8000;

// DrawText.
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;
constexpr UINT DT_END_ELLIPSIS = 0x8000;

struct DRAWTEXTPARAMS {
  UINT cbSize = sizeof(DRAWTEXTPARAMS);
  Integer iTabLength = 0, iLeftMargin = 0, iRightMargin = 0;
  UINT uiLengthDrawn = 0;
};

// Fonts.
constexpr Integer LF_FACESIZE = 32;
constexpr Integer FW_NORMAL = 400;
constexpr Integer FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE SYMBOL_CHARSET = 2;
constexpr BYTE RUSSIAN_CHARSET = 204;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE OUT_TT_PRECIS = 4;
constexpr BYTE OUT_TT_ONLY_PRECIS = 7;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE DEFAULT_PITCH = 0;

struct LOGFONTA {
  LONG lfHeight = 0;
  LONG lfWidth = 0;
  LONG lfEscapement = 0;  // tenths of a degree; 0 and 2700 (baseline down the screen) are drawn
  LONG lfOrientation = 0;
  LONG lfWeight = 0;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = 0;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  BYTE lfQuality = 0;
  BYTE lfPitchAndFamily = 0;
  char lfFaceName[LF_FACESIZE] = {};
};

struct TEXTMETRICA {
  LONG tmHeight = 0;  // ascent + descent
  LONG tmAscent = 0;
  LONG tmDescent = 0;
  LONG tmInternalLeading = 0;
  LONG tmExternalLeading = 0;
  LONG tmAveCharWidth = 0;
  LONG tmMaxCharWidth = 0;
  LONG tmWeight = 0;
  LONG tmOverhang = 0;
  BYTE tmItalic = 0, tmUnderlined = 0, tmStruckOut = 0, tmPitchAndFamily = 0, tmCharSet = 0;
};

// GetObjectA for a bitmap. Bitmaps are 32 bits per pixel, x8r8g8b8, top row first.
struct BITMAP {
  LONG bmType = 0;
  LONG bmWidth = 0;
  LONG bmHeight = 0;
  LONG bmWidthBytes = 0;
  WORD bmPlanes = 1;
  WORD bmBitsPixel = 32;
  void* bmBits = nullptr;  // the pixels (bmWidthBytes per row); nullptr for a 0 x 0 bitmap
};

// Device contexts. GetDC(nullptr) is the screen (used for font metrics).
HDC GetDC(HWND hwnd);        // origin at the client area, clipped to the visible client area
HDC GetWindowDC(HWND hwnd);  // origin at the window's corner, frame included
Integer ReleaseDC(HWND hwnd, HDC dc);
HDC CreateCompatibleDC(HDC dc);  // a memory DC; select a bitmap into it to draw
BOOL DeleteDC(HDC dc);
HWND WindowFromDC(HDC dc);

HBITMAP CreateCompatibleBitmap(HDC dc, Integer width, Integer height);  // 32-bit, black
HBITMAP CreateBitmap(Integer width, Integer height, UINT planes, UINT bitsPerPixel, const void* bits);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj);  // returns the previous object of that kind
BOOL DeleteObject(HGDIOBJ obj);             // FALSE for a stale handle or a selected object
HGDIOBJ GetStockObject(Integer index);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH* lb);
HPEN CreatePen(Integer style, Integer width, COLORREF color);
HFONT CreateFontIndirectA(const LOGFONTA* lf);
Integer GetObjectA(HGDIOBJ obj, Integer size, void* buffer);  // LOGFONTA for fonts
HGDIOBJ GetCurrentObject(HDC dc, UINT type);
constexpr UINT OBJ_PEN = 1;
constexpr UINT OBJ_BRUSH = 2;
constexpr UINT OBJ_FONT = 6;
constexpr UINT OBJ_BITMAP = 7;

COLORREF GetSysColor(Integer index);
HBRUSH GetSysColorBrush(Integer index);  // a stock brush: never deleted by DeleteObject
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
Integer SetBkMode(HDC dc, Integer mode);
Integer GetBkMode(HDC dc);
UINT SetTextAlign(HDC dc, UINT align);

// Drawing.
Integer FillRect(HDC dc, const TRect* rect, HBRUSH brush);
Integer FrameRect(HDC dc, const TRect* rect, HBRUSH brush);
BOOL Rectangle(HDC dc, Integer left, Integer top, Integer right, Integer bottom);
BOOL DrawEdge(HDC dc, TRect* rect, UINT edge, UINT flags);
BOOL BitBlt(HDC dst, Integer x, Integer y, Integer width, Integer height, HDC src, Integer srcX, Integer srcY,
            DWORD rop);
BOOL PatBlt(HDC dc, Integer x, Integer y, Integer width, Integer height, DWORD rop);
BOOL MoveToEx(HDC dc, Integer x, Integer y, TPoint* previous);
BOOL LineTo(HDC dc, Integer x, Integer y);
COLORREF SetPixel(HDC dc, Integer x, Integer y, COLORREF color);
COLORREF GetPixel(HDC dc, Integer x, Integer y);  // CLR_INVALID outside
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Text.
BOOL TextOutA(HDC dc, Integer x, Integer y, const char* text, Integer length);
BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* tm);
BOOL GetTextExtentPointA(HDC dc, const char* text, Integer length, TSize* size);
BOOL GetTextExtentPoint32A(HDC dc, const char* text, Integer length, TSize* size);
Integer DrawTextA(HDC dc, const char* text, Integer length, TRect* rect, UINT format);
Integer DrawTextExA(HDC dc, const char* text, Integer length, TRect* rect, UINT format,
                    DRAWTEXTPARAMS* params);

// Regions.
HRGN CreateRectRgn(Integer left, Integer top, Integer right, Integer bottom);
HRGN CreateRectRgnIndirect(const TRect* rect);
Integer CombineRgn(HRGN dst, HRGN a, HRGN b, Integer mode);
Integer OffsetRgn(HRGN rgn, Integer dx, Integer dy);
Integer GetRgnBox(HRGN rgn, TRect* rect);
BOOL PtInRegion(HRGN rgn, Integer x, Integer y);
BOOL EqualRgn(HRGN a, HRGN b);
// Selects a copy of `rgn` (device coordinates) as the clip region; nullptr removes clipping.
// Returns ERROR (0) for a handle that is no region.
Integer SelectClipRgn(HDC dc, HRGN rgn);
Integer OffsetClipRgn(HDC dc, Integer dx, Integer dy);
Integer GetClipBox(HDC dc, TRect* rect);
Integer IntersectClipRect(HDC dc, Integer left, Integer top, Integer right, Integer bottom);
Integer ExcludeClipRect(HDC dc, Integer left, Integer top, Integer right, Integer bottom);

// ---- Keyboard --------------------------------------------------------------------------------

// Virtual-key codes; letters and digits are their upper-case ASCII codes.
constexpr Word VK_BACK = 0x08;
constexpr Word VK_TAB = 0x09;
constexpr Word VK_RETURN = 0x0D;
constexpr Word VK_SHIFT = 0x10;
constexpr Word VK_CONTROL = 0x11;
constexpr Word VK_MENU = 0x12;  // Alt
constexpr Word VK_ESCAPE = 0x1B;
constexpr Word VK_SPACE = 0x20;
constexpr Word VK_PRIOR = 0x21;
constexpr Word VK_NEXT = 0x22;
constexpr Word VK_END = 0x23;
constexpr Word VK_HOME = 0x24;
constexpr Word VK_LEFT = 0x25;
constexpr Word VK_UP = 0x26;
constexpr Word VK_RIGHT = 0x27;
constexpr Word VK_DOWN = 0x28;
constexpr Word VK_INSERT = 0x2D;
constexpr Word VK_DELETE = 0x2E;
constexpr Word VK_F1 = 0x70;
constexpr Word VK_F4 = 0x73;
constexpr Word VK_F10 = 0x79;
constexpr Word VK_APPS = 0x5D;  // the context-menu key

// The state of a key as of the keyboard message being handled: the high bit (a negative
// result) while it is held down.
Smallint GetKeyState(Integer virtualKey);

// ---- Accounting and test hooks of this implementation ---------------------------------------

// The largest surface a top-level window gets, each way (8192 x 8192 pixels: 256 MB). A larger
// window keeps a surface of this size and shows its top left part only; a capture larger than
// this fails (testing::Capture raises EOutOfResources).
constexpr Integer kMaxSurfaceSide = 8192;

// Live objects by kind, so tests can show that a routine gave back what it took. Stock objects
// (GetStockObject, GetSysColorBrush) are not counted.
struct TGdiCounts {
  Integer DCs = 0, Fonts = 0, Regions = 0, Brushes = 0, Pens = 0, Bitmaps = 0;
  Integer Total() const { return DCs + Fonts + Regions + Brushes + Pens + Bitmaps; }
  bool operator==(const TGdiCounts&) const = default;
};
TGdiCounts GetGdiCounts();

// One recorded drawing call. For BitBlt: Dst is (x, y, x + width, y + height) on `DC`,
// Src the source point on `SrcDC`; for FillRect: Dst is the rectangle as passed.
struct TGdiCall {
  enum Kind { kBitBlt, kFillRect } Op;
  HDC DC = nullptr;
  TRect Dst;
  HDC SrcDC = nullptr;
  TPoint Src;
};
// Calls `recorder` for every BitBlt and FillRect, process-wide; an empty function stops.
void SetGdiRecorder(std::function<void(const TGdiCall&)> recorder);
// Calls `hook` with the operation's name ("FillRect", "BitBlt", "DrawEdge", "TextOutA",
// "DrawTextExA", "CreateFontIndirectA", "GetWindowDC", ...) before each GDI operation runs;
// whatever it throws propagates out of the operation. An empty function removes it.
void SetGdiFaultHook(std::function<void(const char* operation)> hook);

}  // namespace vcl
