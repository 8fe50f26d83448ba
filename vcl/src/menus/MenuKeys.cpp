// The keys menus take from the focused control: Alt alone selects the bar, Alt and a letter
// opens a bar item, a shortcut runs its item or action from anywhere in the form, Shift+F10 and
// the context-menu key open the control's pop-up menu, and an open menu takes every key.
#include "controls/ControlsInternal.h"
#include "menus/MenusInternal.h"

namespace vcl::menus {

namespace {

bool altAlone = false;  // Alt went down and nothing else since

TCustomForm* RootForm(TWinControl* control) {
  TWinControl* root = control;
  while (root->GetParent() != nullptr) root = root->GetParent();
  return As<TCustomForm>(root);
}

Integer FirstVisible(const TMenuItem* root) {
  for (Integer i = 0; i < root->GetCount(); ++i) {
    if (root->GetItem(i)->GetVisible()) return i;
  }
  return -1;
}

// The control's pop-up menus up its parents, then the form's menu, then its action lists.
bool RunShortCut(TWinControl* focused, TCustomForm* form, TShortCut shortCut) {
  for (TControl* c = focused; c != nullptr; c = c->GetParent()) {
    if (TPopupMenu* popup = c->GetPopupMenu(); popup != nullptr && popup->IsShortCut(shortCut)) return true;
  }
  if (form == nullptr) return false;
  if (auto* menu = As<TMenu>(form->GetMenu()); menu != nullptr && menu->IsShortCut(shortCut)) return true;
  for (Integer i = 0; i < form->GetComponentCount(); ++i) {
    if (auto* list = As<TCustomActionList>(form->GetComponent(i));
        list != nullptr && list->IsShortCut(shortCut))
      return true;
  }
  return false;
}

bool IsLetterOrDigit(Word key) { return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'); }

bool KeyDown(TWinControl* focused, TCustomForm* form, Word key, TShiftState shift) {
  if (key == VK_MENU) {
    altAlone = true;
    return false;
  }
  altAlone = false;
  if (key == VK_SHIFT || key == VK_CONTROL) return false;
  if ((key == VK_F10 && shift == TShiftState{ssShift}) || (key == VK_APPS && shift.Empty())) {
    return focused->Perform(WM_CONTEXTMENU, 0, MAKELPARAM(0xFFFF, 0xFFFF)) != 0;
  }
  if (form != nullptr && shift == TShiftState{ssAlt} && IsLetterOrDigit(key)) {
    if (TMainMenu* bar = BarMenu(form)) {
      if (TMenuItem* item = bar->GetItems()->FindAccelerator(key); item != nullptr && item->GetEnabled()) {
        OpenBarItem(form, item->GetMenuIndex(), true);
        return true;
      }
    }
  }
  return RunShortCut(focused, form, ShortCut(key, shift));
}

bool HandleMenuKey(TWinControl* focused, UINT message, Word key, TShiftState shift) {
  if (focused->IsDesigning()) return false;
  if (TrackedMenu() != nullptr) {
    if (message == WM_KEYDOWN) {
      altAlone = false;
      return TrackKey(key, shift);
    }
    return true;  // an open menu takes the releases and the characters too
  }
  TCustomForm* form = RootForm(focused);
  if (message == WM_KEYDOWN) return KeyDown(focused, form, key, shift);
  if (message == WM_KEYUP && key == VK_MENU && altAlone) {
    altAlone = false;
    if (form != nullptr && BarMenu(form) != nullptr) {
      SelectBar(form, FirstVisible(BarMenu(form)->GetItems()));
      return true;
    }
  }
  return false;
}

const bool installed = [] {
  detail::SetMenuKeyHandler(&HandleMenuKey);
  return true;
}();

}  // namespace

}  // namespace vcl::menus
