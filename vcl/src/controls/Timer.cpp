// TTimer: a platform timer on the thread's queue while the component is enabled and has work.
#include <unordered_map>

#include "controls/PropGuard.h"
#include "vcl/ExtCtrls.h"

namespace vcl {

namespace {

// The running timers by the id the platform gave them: the timer procedure finds its component
// here, so a timer freed while its WM_TIMER waits in the queue is never reached.
std::unordered_map<UINT_PTR, TTimer*>& Running() {
  static auto* running = new std::unordered_map<UINT_PTR, TTimer*>;
  return *running;
}

const TPropList* TimerProps() {
  using T = TTimer;
  static const TPropList list = detail::ComponentTable({
      detail::Guard<T>(
          OrdProp("Enabled", 0, TypeInfoBoolean(), &T::GetEnabled, &T::SetEnabled).WithDefault(1)),
      detail::Guard<T>(OrdProp("Interval", 0, MakeIntType("Cardinal", TIdentMap{}, 0, 0xFFFFFFFFll),
                               &T::GetInterval, &T::SetInterval)
                           .WithDefault(1000)),
      detail::Guard<T>(EventProp("OnTimer", 0, TypeInfoNotifyEvent(), &T::GetOnTimer, &T::SetOnTimer)),
      detail::Guard<T>(
          OrdProp("Left", 0, TypeInfoInteger(), &T::GetDesignLeft, &T::SetDesignLeft).WithDefault(0)),
      detail::Guard<T>(
          OrdProp("Top", 0, TypeInfoInteger(), &T::GetDesignTop, &T::SetDesignTop).WithDefault(0)),
  });
  return &list;
}

}  // namespace

VCL_DEFINE_CLASS(TTimer, TComponent, ComponentFactory<TTimer>, &TimerProps)

TTimer::TTimer(TComponent* owner) : TComponent(owner) {}

TTimer::~TTimer() {
  FEnabled = false;
  UpdateTimer();
}

void TTimer::SetEnabled(bool value) {
  if (FEnabled == value) return;
  FEnabled = value;
  UpdateTimer();
}

void TTimer::SetInterval(Cardinal value) {
  if (FInterval == value) return;
  FInterval = value;
  UpdateTimer();
}

void TTimer::SetOnTimer(const TNotifyEvent& e) {
  FOnTimer = e;
  UpdateTimer();
}

void TTimer::Loaded() {
  TComponent::Loaded();
  UpdateTimer();  // a timer read from a file starts once the form is in
}

// Kills the platform timer and makes a new one when there is work: a change of interval starts
// a whole new period.
void TTimer::UpdateTimer() {
  if (FTimerId != 0) {
    KillTimer(nullptr, FTimerId);
    Running().erase(FTimerId);
    FTimerId = 0;
  }
  if (!FEnabled || FInterval == 0 || !FOnTimer.Assigned() || IsLoading() || IsDesigning() || IsDestroying())
    return;
  FTimerId = SetTimer(nullptr, 0, FInterval, &TTimer::TimerProc);
  if (FTimerId != 0) Running()[FTimerId] = this;
}

void TTimer::TimerProc(HWND, UINT, UINT_PTR id, DWORD) {
  const auto it = Running().find(id);
  if (it != Running().end()) it->second->Timer();
}

void TTimer::Timer() {
  if (auto handler = FOnTimer) handler(this);
}

}  // namespace vcl
