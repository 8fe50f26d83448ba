// The GUI thread's message queue: sent messages call the procedure at once; posted messages
// and mouse input wait in one FIFO; WM_PAINT is made up when nothing else waits.
//
// Mouse input is routed (capture, hit test) when it reaches the front of the queue rather than
// when it arrives, so a SetCapture made while handling a button press already applies to the
// moves queued behind it, as on the classic desktop.

#include <cstdint>
#include <deque>

#include "platform/Platform.h"
#include "vcl/Messages.h"
#include "windowing/WindowTable.h"

namespace vcl::win32::wm {
namespace {

// How long GetMessageA lets the backend wait for events before it looks at the queue again.
constexpr int kWaitSliceMs = 10;

const HWND kThreadMessagesOnly = reinterpret_cast<HWND>(std::intptr_t{-1});

struct Entry {
  std::uint64_t serial = 0;
  MSG msg;
  bool pointer = false;   // `event` still has to be routed into `msg`
  bool routing = false;   // being routed right now (a procedure runs the queue re-entrantly)
  bool keyboard = false;  // `msg.hwnd` is still the top-level window, not the focus window
  PointerEvent event;
};

struct Queue {
  std::deque<Entry> entries;
  std::uint64_t nextSerial = 1;
  TPoint lastPos;
};

Queue& TheQueue() {
  static auto* queue = new Queue;
  return *queue;
}

void Append(Entry e) {
  Queue& q = TheQueue();
  e.serial = q.nextSerial++;
  e.msg.time = GetTickCount();
  if (!e.pointer) e.msg.pt = CurrentCursorPos();
  q.entries.push_back(e);
}

bool InRange(UINT message, UINT filterMin, UINT filterMax) {
  return (filterMin == 0 && filterMax == 0) || (message >= filterMin && message <= filterMax);
}

bool Matches(const MSG& m, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (m.message == WM_QUIT && m.hwnd == nullptr) return true;  // never filtered out
  if (hwnd == kThreadMessagesOnly) {
    if (m.hwnd != nullptr) return false;
  } else if (hwnd != nullptr && m.hwnd != hwnd) {
    return false;
  }
  return InRange(m.message, filterMin, filterMax);
}

// Routes the pointer entry `serial` in place; false when it went nowhere and was dropped.
void Route(std::uint64_t serial) {
  Queue& q = TheQueue();
  auto find = [&]() -> Entry* {
    for (Entry& e : q.entries) {
      if (e.serial == serial) return &e;
    }
    return nullptr;
  };
  Entry* e = find();
  if (e == nullptr) return;
  e->routing = true;
  PointerEvent ev = e->event;
  MSG routed;
  bool delivered = RoutePointerEvent(ev, &routed);  // sends WM_NCHITTEST
  e = find();
  if (e == nullptr) return;
  if (!delivered) {
    std::erase_if(q.entries, [&](const Entry& x) { return x.serial == serial; });
    return;
  }
  routed.time = e->msg.time;
  routed.pt = ev.screen;
  e->msg = routed;
  e->pointer = false;
  e->routing = false;
}

bool TakeQueued(MSG* out, HWND hwnd, UINT filterMin, UINT filterMax, bool remove) {
  Queue& q = TheQueue();
  for (std::size_t i = 0; i < q.entries.size();) {
    Entry& e = q.entries[i];
    if (e.routing) {
      ++i;
      continue;
    }
    if (e.pointer) {
      Route(e.serial);
      i = 0;  // routing ran procedures: the queue may look different now
      continue;
    }
    if (e.keyboard) {
      e.keyboard = false;
      e.msg.hwnd = RouteKeyboardEvent(e.msg);
      if (e.msg.hwnd == nullptr) {
        q.entries.erase(q.entries.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
    }
    if (Matches(e.msg, hwnd, filterMin, filterMax)) {
      *out = e.msg;
      if (remove) q.entries.erase(q.entries.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
    ++i;
  }
  return false;
}

bool TakePaint(MSG* out, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (hwnd == kThreadMessagesOnly || !InRange(WM_PAINT, filterMin, filterMax)) return false;
  HWND target = NextWindowToPaint(hwnd);
  if (target == nullptr) return false;
  *out = MSG{};
  out->hwnd = target;
  out->message = WM_PAINT;
  out->time = GetTickCount();
  out->pt = CurrentCursorPos();
  return true;
}

}  // namespace

void DropPostedMessages(HWND hwnd) {
  KillTimersOf(hwnd);
  std::erase_if(TheQueue().entries,
                [&](const Entry& e) { return e.pointer ? e.event.topLevel == hwnd : e.msg.hwnd == hwnd; });
}

void PostPointerEvent(const PointerEvent& ev) {
  Entry e;
  e.pointer = true;
  e.event = ev;
  e.msg.pt = ev.screen;
  Append(e);
}

void PostKeyboardEvent(HWND topLevel, UINT message, WPARAM wParam, LPARAM lParam) {
  Entry e;
  e.keyboard = true;
  e.msg.hwnd = topLevel;
  e.msg.message = message;
  e.msg.wParam = wParam;
  e.msg.lParam = lParam;
  Append(e);
}

}  // namespace vcl::win32::wm

namespace vcl::win32 {

namespace {
IdleHandler gIdleHandler = nullptr;
}

void SetIdleHandler(IdleHandler handler) { gIdleHandler = handler; }
IdleHandler CurrentIdleHandler() { return gIdleHandler; }

}  // namespace vcl::win32

namespace vcl {

namespace {
void RunIdleHandler() {
  if (win32::gIdleHandler != nullptr) win32::gIdleHandler();
}
}  // namespace

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const wm::Window* w = LookUp(hwnd);
  if (w == nullptr) return 0;
  WNDPROC proc = w->proc != nullptr ? w->proc : DefWindowProcA;
  return proc(hwnd, msg, wParam, lParam);
}

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd != nullptr && LookUp(hwnd) == nullptr) return FALSE;
  wm::Entry e;
  e.msg.hwnd = hwnd;
  e.msg.message = msg;
  e.msg.wParam = wParam;
  e.msg.lParam = lParam;
  wm::Append(e);
  return TRUE;
}

void PostQuitMessage(Integer exitCode) {
  PostMessageA(nullptr, WM_QUIT, static_cast<WPARAM>(static_cast<std::intptr_t>(exitCode)), 0);
}

BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg) {
  if (msg == nullptr) return FALSE;
  bool remove = (removeMsg & PM_REMOVE) != 0;
  for (int round = 0; round < 2; ++round) {
    if (wm::TakeQueued(msg, hwnd, filterMin, filterMax, remove) ||
        wm::TakePaint(msg, hwnd, filterMin, filterMax) ||
        wm::TakeTimer(msg, hwnd, filterMin, filterMax, remove)) {
      wm::TheQueue().lastPos = msg->pt;
      return TRUE;
    }
    // Only when nothing waits: let the backend turn display events into messages.
    if (round == 0) win32::CurrentBackend().PumpEvents(0);
  }
  return FALSE;
}

BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (msg == nullptr) return FALSE;
  for (;;) {
    if (PeekMessageA(msg, hwnd, filterMin, filterMax, PM_REMOVE))
      return msg->message == WM_QUIT ? FALSE : TRUE;
    RunIdleHandler();
    if (!win32::CurrentBackend().PumpEvents(wm::MsUntilNextTimer(wm::kWaitSliceMs))) {
      *msg = MSG{};
      msg->message = WM_QUIT;  // the display is gone: end the loop
      return FALSE;
    }
  }
}

BOOL WaitMessage() {
  for (;;) {
    MSG m;
    if (PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE)) return TRUE;
    RunIdleHandler();
    if (!win32::CurrentBackend().PumpEvents(wm::MsUntilNextTimer(wm::kWaitSliceMs))) return FALSE;
  }
}

BOOL TranslateMessage(const MSG* msg) { return FALSE; }

LRESULT DispatchMessageA(const MSG* msg) {
  if (msg != nullptr && msg->message == WM_TIMER && msg->lParam != 0) {
    reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
    return 0;
  }
  if (msg == nullptr || msg->hwnd == nullptr) return 0;
  if (msg->message == WM_PAINT) {
    // The queue makes WM_PAINT up from the update region; whatever was validated since is skipped.
    wm::DispatchPaint(msg->hwnd);
    return 0;
  }
  return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

DWORD GetMessagePos() {
  TPoint p = wm::TheQueue().lastPos;
  return static_cast<DWORD>(MAKELPARAM(static_cast<WORD>(p.X), static_cast<WORD>(p.Y)));
}

}  // namespace vcl
