// The clock and the timers of the message loop. A due timer makes its WM_TIMER only when no
// other message and no paint waits, once however late it is, as the classic system does.
#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/Platform.h"
#include "vcl/Messages.h"
#include "windowing/WindowTable.h"

namespace vcl::win32::wm {
namespace {

constexpr UINT kMinimumElapse = 10;

struct Timer {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  UINT elapse = 0;
  DWORD due = 0;
  TIMERPROC proc = nullptr;
};

struct Timers {
  std::vector<Timer> list;
  UINT_PTR nextThreadId = 1;
  bool manual = false;
  DWORD manualNow = 0;
};

Timers& TheTimers() {
  static auto* timers = new Timers;
  return *timers;
}

// Ticks wrap after 49 days: a timer is due when the time since it was due is "positive".
bool IsDue(DWORD due, DWORD now) { return static_cast<std::int32_t>(now - due) >= 0; }

bool InFilter(UINT filterMin, UINT filterMax) {
  return (filterMin == 0 && filterMax == 0) || (WM_TIMER >= filterMin && WM_TIMER <= filterMax);
}

}  // namespace

bool TakeTimer(MSG* out, HWND hwnd, UINT filterMin, UINT filterMax, bool remove) {
  if (!InFilter(filterMin, filterMax)) return false;
  const DWORD now = GetTickCount();
  for (Timer& t : TheTimers().list) {
    if (!IsDue(t.due, now)) continue;
    if (hwnd != nullptr && t.hwnd != hwnd) continue;
    *out = MSG{};
    out->hwnd = t.hwnd;
    out->message = WM_TIMER;
    out->wParam = t.id;
    out->lParam = reinterpret_cast<LPARAM>(t.proc);
    out->time = now;
    out->pt = CurrentCursorPos();
    if (remove) t.due = now + t.elapse;
    return true;
  }
  return false;
}

void KillTimersOf(HWND hwnd) {
  if (hwnd == nullptr) return;
  std::erase_if(TheTimers().list, [hwnd](const Timer& t) { return t.hwnd == hwnd; });
}

int MsUntilNextTimer(int longest) {
  if (TheTimers().manual) return longest;  // the manual clock does not move while waiting
  const DWORD now = GetTickCount();
  int wait = longest;
  for (const Timer& t : TheTimers().list) {
    if (IsDue(t.due, now)) return 0;
    wait = std::min(wait, static_cast<int>(t.due - now));
  }
  return wait;
}

}  // namespace vcl::win32::wm

namespace vcl::win32 {

void UseManualClock(DWORD start) {
  wm::TheTimers().manual = true;
  wm::TheTimers().manualNow = start;
}

void AdvanceManualClock(DWORD ms) { wm::TheTimers().manualNow += ms; }

void UseSteadyClock() { wm::TheTimers().manual = false; }

}  // namespace vcl::win32

namespace vcl {

DWORD GetTickCount() {
  if (wm::TheTimers().manual) return wm::TheTimers().manualNow;
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  return static_cast<DWORD>(static_cast<std::uint64_t>(ms.count()));
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  if (hwnd != nullptr && LookUp(hwnd) == nullptr) return 0;
  auto& timers = wm::TheTimers();
  if (hwnd == nullptr) {
    id = timers.nextThreadId++;
  } else {
    KillTimer(hwnd, id);  // the same id again replaces the timer
  }
  wm::Timer t;
  t.hwnd = hwnd;
  t.id = id;
  t.elapse = std::max(elapse, wm::kMinimumElapse);
  t.due = GetTickCount() + t.elapse;
  t.proc = proc;
  timers.list.push_back(t);
  return hwnd == nullptr ? id : (id != 0 ? id : 1);
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  auto& list = wm::TheTimers().list;
  const auto before = list.size();
  std::erase_if(list, [&](const wm::Timer& t) { return t.hwnd == hwnd && t.id == id; });
  return list.size() != before ? TRUE : FALSE;
}

}  // namespace vcl
