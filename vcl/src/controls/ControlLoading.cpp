// What a control does once a form file it was read from is all in: its constraints take
// effect, and an action waiting for it (a form's OnCreate) runs.
#include <functional>
#include <vector>

#include "controls/ControlsInternal.h"
#include "vcl/Controls.h"

namespace vcl {

namespace detail {

namespace {

// Actions waiting for a control's Loaded. Usually none; a stale one (the read failed before
// its control was loaded) goes when the next is added.
struct AfterLoadedAction {
  TAliveCheck control;
  const TControl* pointer;
  std::function<void()> action;
};
std::vector<AfterLoadedAction>& AfterLoadedActions() {
  static auto* actions = new std::vector<AfterLoadedAction>;
  return *actions;
}

void RunAfterLoadedActions(const TControl* control) {
  auto& actions = AfterLoadedActions();
  for (size_t i = 0; i < actions.size(); ++i) {
    if (actions[i].pointer != control || !actions[i].control.Alive()) continue;
    std::function<void()> action = std::move(actions[i].action);
    actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(i));
    action();
    return;
  }
}

}  // namespace

void RunAfterLoaded(const TControl* control, std::function<void()> action) {
  auto& actions = AfterLoadedActions();
  std::erase_if(actions, [](const AfterLoadedAction& a) { return !a.control.Alive(); });
  actions.push_back({TAliveCheck(control), control, std::move(action)});
}

}  // namespace detail

void TControl::Loaded() {
  TComponent::Loaded();
  if (FConstraints != nullptr && FConstraints->Limits()) SetBounds(FLeft, FTop, FWidth, FHeight);
  if (!detail::AfterLoadedActions().empty()) detail::RunAfterLoadedActions(this);
}

}  // namespace vcl
