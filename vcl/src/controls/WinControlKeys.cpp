// TWinControl's keyboard handling: the key messages and their events, the keys a form takes
// for itself (Tab, Enter, Escape), and focus traversal in tab order.
#include <algorithm>
#include <cctype>

#include "controls/ControlsInternal.h"
#include "vcl/Controls.h"

namespace vcl {

TShiftState KeyboardShiftState() {
  TShiftState shift;
  if (GetKeyState(VK_SHIFT) < 0) shift += ssShift;
  if (GetKeyState(VK_CONTROL) < 0) shift += ssCtrl;
  if (GetKeyState(VK_MENU) < 0) shift += ssAlt;
  return shift;
}

namespace {

detail::MenuKeyHandler gMenuKeys = nullptr;

bool MenuTakes(TWinControl* focused, UINT message, Word key, TShiftState shift) {
  return gMenuKeys != nullptr && gMenuKeys(focused, message, key, shift);
}

TWinControl* RootOf(TWinControl* control) {
  while (control->GetParent() != nullptr) control = control->GetParent();
  return control;
}

// The WM_GETDLGCODE answer a control must give to keep `key` from the form.
LRESULT DialogCodeFor(WPARAM key) {
  switch (key) {
    case VK_TAB:
      return DLGC_WANTTAB;
    case VK_RETURN:
    case VK_ESCAPE:
      return DLGC_WANTALLKEYS;
    default:
      return 0;
  }
}

// CM_DIALOGCHAR to every control below `parent`, children first in z-order; true once one takes it.
bool OfferDialogChar(TWinControl* parent, Word key) {
  const bool letter = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
  if (!letter) return false;
  for (Integer i = 0; i < parent->GetControlCount(); ++i) {
    TControl* child = parent->GetControl(i);
    if (!child->GetVisible()) continue;
    if (child->Perform(CM_DIALOGCHAR, key, 0) != 0) return true;
    if (auto* container = As<TWinControl>(child); container != nullptr && OfferDialogChar(container, key))
      return true;
  }
  return false;
}

}  // namespace

void detail::SetMenuKeyHandler(MenuKeyHandler handler) { gMenuKeys = handler; }

char32_t AcceleratorOf(const String& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;  // "&&" is an ampersand shown, no accelerator
      continue;
    }
    const auto c = static_cast<unsigned char>(caption[i + 1]);
    return static_cast<char32_t>(c < 0x80 ? std::toupper(c) : c);
  }
  return 0;
}

bool IsAccel(Word key, const String& caption) {
  const char32_t mark = AcceleratorOf(caption);
  const auto upper = static_cast<char32_t>(key < 0x80 ? std::toupper(key) : key);
  return mark != 0 && mark == upper;
}

bool TWinControl::IsFormKey(WPARAM key) {
  const LRESULT wanted = DialogCodeFor(key);
  if (wanted == 0) return false;
  return (Perform(WM_GETDLGCODE, key, 0) & (wanted | DLGC_WANTALLKEYS)) == 0;
}

// The form that sees this control's keys first (KeyPreview), or nullptr.
TWinControl* TWinControl::KeyPreviewer() {
  TWinControl* root = RootOf(this);
  return root != this && root->PreviewsKeys() ? root : nullptr;
}

void TWinControl::WMKeyDown(TWMKey& message) {
  Word key = static_cast<Word>(message.CharCode);
  const TShiftState shift = KeyboardShiftState();
  if (MenuTakes(this, WM_KEYDOWN, key, shift)) return;
  if (TWinControl* form = KeyPreviewer()) {
    const TAliveCheck alive(this);
    form->KeyDown(key, shift);
    if (key == 0 || !alive.Alive()) return;
  }
  if (IsFormKey(key)) {
    TAliveCheck alive(this);
    // Ctrl+Tab goes to the containers round the focus first: a page control turns its pages.
    if (key == VK_TAB && shift.Contains(ssCtrl)) {
      for (TWinControl* up = this; up != nullptr && up->GetParent() != nullptr; up = up->GetParent()) {
        if (up->Perform(CM_DIALOGKEY, key, message.KeyData) != 0 || !alive.Alive()) return;
      }
    }
    const LRESULT done = RootOf(this)->Perform(CM_DIALOGKEY, key, message.KeyData);
    if (done != 0 || !alive.Alive()) return;
  }
  // Alt+letter: the control whose caption marks that letter takes it (a button clicks, a page
  // control turns to the tab), before the focused control sees the key.
  if (shift.Contains(ssAlt) && !shift.Contains(ssCtrl) && OfferDialogChar(RootOf(this), key)) return;
  KeyDown(key, shift);
  if (key != 0) DefaultHandler(message.Base);
}

void TWinControl::WMKeyUp(TWMKey& message) {
  Word key = static_cast<Word>(message.CharCode);
  const TShiftState shift = KeyboardShiftState();
  if (MenuTakes(this, WM_KEYUP, key, shift)) return;
  if (TWinControl* form = KeyPreviewer()) {
    const TAliveCheck alive(this);
    form->KeyUp(key, shift);
    if (key == 0 || !alive.Alive()) return;
  }
  KeyUp(key, shift);
  if (key != 0) DefaultHandler(message.Base);
}

void TWinControl::WMChar(TWMKey& message) {
  // The character of a key the form took is not typed into the control as well.
  if (IsFormKey(message.CharCode)) return;
  if (MenuTakes(this, WM_CHAR, static_cast<Word>(message.CharCode), KeyboardShiftState())) return;
  TKeyChar key = static_cast<TKeyChar>(message.CharCode);
  if (TWinControl* form = KeyPreviewer()) {
    const TAliveCheck alive(this);
    form->KeyPress(key);
    if (key == 0 || !alive.Alive()) return;
  }
  KeyPress(key);
  if (key != 0) DefaultHandler(message.Base);
}

void TWinControl::KeyDown(Word& key, TShiftState shift) {
  if (auto handler = FOnKeyDown) handler(this, key, shift);
}

void TWinControl::KeyUp(Word& key, TShiftState shift) {
  if (auto handler = FOnKeyUp) handler(this, key, shift);
}

void TWinControl::KeyPress(TKeyChar& key) {
  if (auto handler = FOnKeyPress) handler(this, key);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
  for (TWinControl* child : FTabList) {
    list.push_back(child);
    child->GetTabOrderList(list);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  if (list.empty()) return nullptr;
  if (!goForward) std::reverse(list.begin(), list.end());
  auto start = std::find(list.begin(), list.end(), current);
  // From the control after `current` (or from the first one), round once.
  const auto count = static_cast<std::ptrdiff_t>(list.size());
  const std::ptrdiff_t first = start == list.end() ? 0 : (start - list.begin() + 1) % count;
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    TWinControl* candidate = list[static_cast<size_t>((first + i) % count)];
    if (checkTabStop && !candidate->GetTabStop()) continue;
    if (!candidate->CanFocus() || !candidate->Showing()) continue;
    return candidate;
  }
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
  TWinControl* next = FindNextControl(current, goForward, checkTabStop);
  if (next != nullptr && next != current) next->SetFocus();
}

}  // namespace vcl
