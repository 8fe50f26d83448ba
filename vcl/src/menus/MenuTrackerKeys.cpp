// The keys of an open menu: along the bar, up and down a drop-down, into and out of sub-menus,
// Enter and the accelerator letters to choose, Escape one level back, Alt out.
#include "menus/MenuTrackerState.h"

namespace vcl::menus {

using namespace tracking;

bool TrackKey(Word key, TShiftState shift) {
  TrackState& s = State();
  if (s.menu == nullptr) return false;
  TMenuWindow* deepest = Deepest();
  const size_t level = s.levels.empty() ? 0 : s.levels.size() - 1;
  switch (key) {
    case VK_MENU:
      CloseAll();
      return true;
    case VK_ESCAPE:
      if (s.levels.size() > 1) {
        CloseLevelsFrom(level);
      } else if (!s.levels.empty() && s.form != nullptr) {
        CloseLevelsFrom(0);  // back to the bar, its item still selected
        RedrawBar();
      } else {
        CloseAll();
      }
      return true;
    case VK_UP:
    case VK_DOWN:
      if (deepest == nullptr) {
        OpenBarItem(s.form, s.barIndex, true);
      } else {
        deepest->SetHot(deepest->NextSelectable(deepest->GetHot(), key == VK_DOWN));
      }
      return true;
    case VK_LEFT:
    case VK_RIGHT: {
      if (key == VK_RIGHT && deepest != nullptr) {
        const Integer hot = deepest->GetHot();
        if (hot >= 0 && HasVisibleItem(deepest->GetParentItem()->GetItem(hot))) {
          OpenSubMenu(level, true);
          return true;
        }
      }
      if (key == VK_LEFT && s.levels.size() > 1) {
        CloseLevelsFrom(level);
        return true;
      }
      if (s.form == nullptr) return true;
      // Along the bar, round, skipping hidden items; an open drop-down moves with it.
      TMenuItem* root = s.menu->GetItems();
      const Integer count = root->GetCount();
      Integer next = s.barIndex;
      for (Integer step = 0; step < count; ++step) {
        next = (next + (key == VK_RIGHT ? 1 : count - 1)) % count;
        if (root->GetItem(next)->GetVisible()) break;
      }
      if (deepest != nullptr) {
        OpenBarItem(s.form, next, true);
      } else {
        SelectBar(s.form, next);
      }
      return true;
    }
    case VK_RETURN:
      if (deepest == nullptr) {
        OpenBarItem(s.form, s.barIndex, true);
      } else if (deepest->GetHot() >= 0) {
        Activate(level, deepest->GetHot(), true);
      }
      return true;
    default:
      break;
  }
  // A letter or digit: the item it is the accelerator of.
  const bool letter = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
  if (letter && !shift.Contains(ssCtrl)) {
    if (deepest == nullptr) {
      if (TMenuItem* item = s.menu->GetItems()->FindAccelerator(key))
        OpenBarItem(s.form, item->GetMenuIndex(), true);
    } else if (TMenuItem* item = deepest->GetParentItem()->FindAccelerator(key)) {
      Activate(level, item->GetMenuIndex(), true);
    }
  }
  return true;  // an open menu takes every key
}

}  // namespace vcl::menus
