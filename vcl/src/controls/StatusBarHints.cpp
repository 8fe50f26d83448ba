// AutoHint: status bars showing the hint of the control under the mouse in their form, as the
// application's hint is shown there on the classic desktop.
#include <algorithm>
#include <vector>

#include "controls/ControlsInternal.h"
#include "vcl/ComCtrls.h"

namespace vcl {

namespace {

// The bars with AutoHint, so a mouse move does not search every form for them.
std::vector<TStatusBar*>& AutoHintBars() {
  static std::vector<TStatusBar*> bars;
  return bars;
}

const TControl* RootOf(const TControl* control) {
  while (control->GetParent() != nullptr) control = control->GetParent();
  return control;
}

// The hint shown for a control: its own, else its nearest parent's; of a "short|long" hint the
// long part.
String HintFor(const TControl* control) {
  while (control != nullptr && control->GetHint().empty()) control = control->GetParent();
  if (control == nullptr) return {};
  const String& hint = control->GetHint();
  const size_t bar = hint.find('|');
  return bar == String::npos ? hint : hint.substr(bar + 1);
}

}  // namespace

void TStatusBar::SetAutoHint(bool value) {
  FAutoHint = value;
  auto& bars = AutoHintBars();
  bars.erase(std::remove(bars.begin(), bars.end(), this), bars.end());
  if (value) bars.push_back(this);
}

void TStatusBar::ShowHintText(const String& text) {
  if (IsSimple()) {
    SetSimpleText(text);
  } else {
    GetPanel(0)->SetText(text);
  }
}

void detail::MouseHintChanged(TControl* control, bool entered) {
  if (AutoHintBars().empty() || control->IsDesigning()) return;
  const String hint = entered ? HintFor(control) : String();
  const TControl* root = RootOf(control);
  const std::vector<TStatusBar*> bars = AutoHintBars();  // showing may change the list
  for (TStatusBar* bar : bars)
    if (RootOf(bar) == root && !bar->IsDesigning()) bar->ShowHintText(hint);
}

}  // namespace vcl
