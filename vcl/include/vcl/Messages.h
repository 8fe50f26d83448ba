// Window and control message numbers and the message records handlers take.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <type_traits>

#include "vcl/Windows.h"

namespace vcl {

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_MOUSEACTIVATE = 0x0021;
constexpr UINT WM_WINDOWPOSCHANGING = 0x0046;
constexpr UINT WM_CONTEXTMENU = 0x007B;  // LParam the screen point; (-1, -1) from the keyboard
constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
constexpr UINT WM_NCCREATE = 0x0081;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_NCCALCSIZE = 0x0083;
constexpr UINT WM_NCHITTEST = 0x0084;
constexpr UINT WM_NCPAINT = 0x0085;
constexpr UINT WM_NCACTIVATE = 0x0086;
constexpr UINT WM_GETDLGCODE = 0x0087;
// Mouse over a window's frame or menu bar: WParam the hit-test answer, LParam the screen point.
constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
constexpr UINT WM_NCLBUTTONUP = 0x00A2;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_TIMER = 0x0113;  // WParam the timer's id, LParam its TIMERPROC (or 0)
constexpr UINT WM_MOUSEFIRST = 0x0200;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
constexpr UINT WM_MOUSEWHEEL = 0x020A;
constexpr UINT WM_MOUSELAST = 0x020A;
constexpr UINT WM_CAPTURECHANGED = 0x0215;
constexpr UINT WM_MOUSELEAVE = 0x02A3;
constexpr UINT WM_USER = 0x0400;

// Mouse-message key flags in WParam.
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;

// WM_SIZE kinds.
constexpr UINT SIZE_RESTORED = 0;

// WM_GETDLGCODE answers: the keys a control handles itself instead of leaving them to the form.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;

// Hit-test answers.
constexpr LRESULT HTERROR = -2;
constexpr LRESULT HTTRANSPARENT = -1;
constexpr LRESULT HTNOWHERE = 0;
constexpr LRESULT HTCLIENT = 1;
constexpr LRESULT HTCAPTION = 2;
constexpr LRESULT HTMENU = 5;
constexpr LRESULT HTBORDER = 18;

// Control messages of the class library.
constexpr UINT CM_BASE = 0xB000;
constexpr UINT CM_ACTIVATE = CM_BASE + 0;
constexpr UINT CM_DEACTIVATE = CM_BASE + 1;
constexpr UINT CM_GOTFOCUS = CM_BASE + 2;
constexpr UINT CM_LOSTFOCUS = CM_BASE + 3;
constexpr UINT CM_CANCELMODE = CM_BASE + 4;
constexpr UINT CM_FOCUSCHANGED = CM_BASE + 7;
constexpr UINT CM_PARENTFONTCHANGED = CM_BASE + 8;
constexpr UINT CM_PARENTCOLORCHANGED = CM_BASE + 9;
constexpr UINT CM_HITTEST = CM_BASE + 10;
constexpr UINT CM_VISIBLECHANGED = CM_BASE + 11;
constexpr UINT CM_ENABLEDCHANGED = CM_BASE + 12;
constexpr UINT CM_COLORCHANGED = CM_BASE + 13;
constexpr UINT CM_FONTCHANGED = CM_BASE + 14;
constexpr UINT CM_CURSORCHANGED = CM_BASE + 15;
constexpr UINT CM_CTL3DCHANGED = CM_BASE + 16;
constexpr UINT CM_PARENTCTL3DCHANGED = CM_BASE + 17;
constexpr UINT CM_TEXTCHANGED = CM_BASE + 18;
constexpr UINT CM_MOUSEENTER = CM_BASE + 19;
constexpr UINT CM_MOUSELEAVE = CM_BASE + 20;
constexpr UINT CM_DIALOGKEY = CM_BASE + 21;       // Tab, Enter, Escape for the form, WParam the key
constexpr UINT CM_SETMODALRESULT = CM_BASE + 22;  // a button's ModalResult for its form, in WParam
constexpr UINT CM_DIALOGCHAR = CM_BASE + 23;      // Alt+letter offered to each control, WParam the key
constexpr UINT CM_SHOWINGCHANGED = CM_BASE + 25;
constexpr UINT CM_ENTER = CM_BASE + 26;
constexpr UINT CM_EXIT = CM_BASE + 27;
constexpr UINT CM_RELEASE = CM_BASE + 33;
constexpr UINT CM_SHOWHINTCHANGED = CM_BASE + 34;
constexpr UINT CM_PARENTSHOWHINTCHANGED = CM_BASE + 35;
constexpr UINT CM_CONTROLLISTCHANGE = CM_BASE + 44;
constexpr UINT CM_RECREATEWND = CM_BASE + 51;
// In the designer, before a mouse message goes to the designer: a control that answers non-zero
// takes it itself (WParam and LParam as the mouse message's; LParam the client point).
constexpr UINT CM_DESIGNHITTEST = CM_BASE + 28;

static_assert(CM_ENABLEDCHANGED == 0xB00C && CM_MOUSEENTER == 0xB013 && CM_MOUSELEAVE == 0xB014);

// The general message record.
struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

// Typed views of a TMessage: what every record holds. A record adds its own fields, decoded
// from WParam and LParam on construction; `Result` writes through to the message, so
// `inherited` handling can be passed `Base`.
struct MessageRecord {
  TMessage& Base;
  UINT Msg;
  LRESULT& Result;

 protected:
  explicit MessageRecord(TMessage& m) : Base(m), Msg(m.Msg), Result(m.Result) {}
};

struct TWMNoParams : MessageRecord {
  explicit TWMNoParams(TMessage& m) : MessageRecord(m) {}
};

// A point packed in LParam as two signed 16-bit halves, as the classic records read it.
struct MessagePointRecord : MessageRecord {
  Smallint XPos, YPos;

 protected:
  explicit MessagePointRecord(TMessage& m)
      : MessageRecord(m),
        XPos(static_cast<Smallint>(LOWORD(static_cast<std::uintptr_t>(m.LParam)))),
        YPos(static_cast<Smallint>(HIWORD(static_cast<std::uintptr_t>(m.LParam)))) {}
};

struct TWMSize : MessageRecord {
  UINT SizeType;
  Word Width;
  Word Height;
  explicit TWMSize(TMessage& m)
      : MessageRecord(m),
        SizeType(static_cast<UINT>(m.WParam)),
        Width(LOWORD(static_cast<std::uintptr_t>(m.LParam))),
        Height(HIWORD(static_cast<std::uintptr_t>(m.LParam))) {}
};

struct TWMMove : MessagePointRecord {
  explicit TWMMove(TMessage& m) : MessagePointRecord(m) {}
};

struct TWMNCHitTest : MessagePointRecord {  // XPos, YPos in screen coordinates
  explicit TWMNCHitTest(TMessage& m) : MessagePointRecord(m) {}
};

struct TWMNCCalcSize : MessageRecord {
  BOOL CalcValidRects;
  NCCALCSIZE_PARAMS* CalcSize_Params;  // rgrc[0]: proposed client rectangle, parent coordinates
  explicit TWMNCCalcSize(TMessage& m)
      : MessageRecord(m),
        CalcValidRects(static_cast<BOOL>(m.WParam)),
        CalcSize_Params(reinterpret_cast<NCCALCSIZE_PARAMS*>(m.LParam)) {}
};

struct TWMNCPaint : MessageRecord {
  HRGN RGN;  // update region in screen coordinates, or 1 for the whole frame
  explicit TWMNCPaint(TMessage& m) : MessageRecord(m), RGN(reinterpret_cast<HRGN>(m.WParam)) {}
};

struct TWMSetFocus : MessageRecord {
  HWND FocusedWnd;  // the window that lost the focus
  explicit TWMSetFocus(TMessage& m) : MessageRecord(m), FocusedWnd(reinterpret_cast<HWND>(m.WParam)) {}
};

struct TWMKillFocus : MessageRecord {
  HWND FocusedWnd;  // the window that gets the focus
  explicit TWMKillFocus(TMessage& m) : MessageRecord(m), FocusedWnd(reinterpret_cast<HWND>(m.WParam)) {}
};

struct TWMMouse : MessagePointRecord {  // XPos, YPos in client coordinates
  WPARAM Keys;
  explicit TWMMouse(TMessage& m) : MessagePointRecord(m), Keys(m.WParam) {}
};
using TWMMouseMove = TWMMouse;
using TWMLButtonDown = TWMMouse;

struct TWMPaint : MessageRecord {
  HDC DC;  // nullptr: BeginPaint/EndPaint are used
  explicit TWMPaint(TMessage& m) : MessageRecord(m), DC(reinterpret_cast<HDC>(m.WParam)) {}
};

struct TWMEraseBkgnd : MessageRecord {
  HDC DC;
  explicit TWMEraseBkgnd(TMessage& m) : MessageRecord(m), DC(reinterpret_cast<HDC>(m.WParam)) {}
};

struct TWMWindowPosMsg : MessageRecord {
  WINDOWPOS* WindowPos;
  explicit TWMWindowPosMsg(TMessage& m)
      : MessageRecord(m), WindowPos(reinterpret_cast<WINDOWPOS*>(m.LParam)) {}
};

// WM_KEYDOWN, WM_KEYUP (CharCode a virtual key) and WM_CHAR (CharCode a Unicode code point).
struct TWMKey : MessageRecord {
  DWORD CharCode;
  LPARAM KeyData;
  explicit TWMKey(TMessage& m)
      : MessageRecord(m), CharCode(static_cast<DWORD>(m.WParam)), KeyData(m.LParam) {}
};

using TCMEnabledChanged = TWMNoParams;
using TCMMouseEnter = TWMNoParams;
using TCMMouseLeave = TWMNoParams;

// One message a class handles itself and its handler, which may be a handler of a base class.
// A class keeps the messages it answers in a static table in its Dispatch and passes the
// others on to its base:
//
//   void TButton::Dispatch(TMessage& message) {
//     static const MessageEntry<TButton> kMessages[] = {
//         {WM_GETDLGCODE, &TButton::WMGetDlgCode},
//         {CM_DIALOGKEY, &TButton::CMDialogKey},
//     };
//     if (!DispatchByTable(kMessages, *this, message)) inherited::Dispatch(message);
//   }
//
// A handler that wants the inherited handling too calls the base's Dispatch (or the base's
// handler) itself.
template <class T>
class MessageEntry {
 public:
  // Owner is T or a base of T (the cast to T's member pointer says so at compile time). Record
  // is TMessage or one of the records above, built from the message on the way in.
  template <class Owner, class Record>
  MessageEntry(UINT msg, void (Owner::*handler)(Record&))
      : FMsg(msg),
        FHandler(std::bit_cast<StoredHandler>(static_cast<void (T::*)(Record&)>(handler))),
        FCall(&CallAs<Record>) {
    static_assert(std::is_same_v<Record, TMessage> || std::is_base_of_v<MessageRecord, Record>,
                  "a message handler takes a TMessage or a message record");
  }

  UINT Msg() const { return FMsg; }
  void Call(T& self, TMessage& message) const { FCall(self, FHandler, message); }

 private:
  // Every handler's member pointer kept as bytes of one size, so a table holds handlers of any
  // record; only CallAs, made for the handler's own record type, turns them back into it.
  using StoredHandler = std::array<std::byte, sizeof(void (T::*)(TMessage&))>;

  template <class Record>
  static void CallAs(T& self, const StoredHandler& stored, TMessage& message) {
    const auto handler = std::bit_cast<void (T::*)(Record&)>(stored);
    if constexpr (std::is_same_v<Record, TMessage>) {
      (self.*handler)(message);
    } else {
      Record record(message);
      (self.*handler)(record);
    }
  }

  UINT FMsg;
  StoredHandler FHandler;
  void (*FCall)(T& self, const StoredHandler& stored, TMessage& message);
};

// Runs the handler `table` lists for the message; false when it lists none (the caller then
// passes the message on). A few entries a class: a plain scan is all it takes.
template <class T, std::size_t N>
bool DispatchByTable(const MessageEntry<T> (&table)[N], T& self, TMessage& message) {
  for (const MessageEntry<T>& entry : table) {
    if (entry.Msg() == message.Msg) {
      entry.Call(self, message);
      return true;
    }
  }
  return false;
}

}  // namespace vcl
