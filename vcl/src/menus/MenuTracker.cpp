// The open menu: a form's bar item or a pop-up menu, with its chain of drop-downs. Only one
// menu is open at a time; the deepest drop-down holds the mouse capture, and the keys reach the
// tracker from the focused control (MenuKeys.cpp), so the focus never moves into a menu.
#include <memory>

#include "menus/MenuTrackerState.h"

namespace vcl::menus {

namespace tracking {

TrackState& State() {
  static TrackState state;
  return state;
}

// Drop-downs hidden while one of their handlers may still run are freed when the loop gets back.
void Discard(TMenuWindow* window) {
  window->Close();
  window->Release();
}

void CloseLevelsFrom(size_t level) {
  TrackState& s = State();
  while (s.levels.size() > level) {
    TMenuWindow* window = s.levels.back();
    s.levels.pop_back();
    Discard(window);
  }
  if (!s.levels.empty()) {
    SetCapture(s.levels.back()->GetHandle());
  } else {
    ReleaseCapture();
  }
}

TMenuWindow* Deepest() { return State().levels.empty() ? nullptr : State().levels.back(); }

// Opens a drop-down for `parent` at a point of the screen as the next level.
TMenuWindow* OpenLevel(TMenuItem* parent, TPoint screen, bool select) {
  auto* window = new TMenuWindow(parent);
  State().levels.push_back(window);
  window->OpenAt(screen);
  if (select) window->SetHot(window->NextSelectable(-1, true));
  SetCapture(window->GetHandle());
  return window;
}

// The sub-menu of the hot item of `level`, opened to its right.
void OpenSubMenu(size_t level, bool select) {
  TrackState& s = State();
  TMenuWindow* window = s.levels[level];
  const Integer hot = window->GetHot();
  if (hot < 0) return;
  TMenuItem* item = window->GetParentItem()->GetItem(hot);
  if (!HasVisibleItem(item) || !item->GetEnabled()) return;
  CloseLevelsFrom(level + 1);
  const TRect r = window->ItemRect(hot);
  const TPoint at = window->ClientToScreen(Point(r.Right, r.Top - kFrame));
  OpenLevel(item, at, select);
}

void RedrawBar() {
  if (TCustomForm* form = State().form) InvalidateBar(form);
}

// Runs a chosen item once every menu is closed: its handler may open a dialog or free the menu.
void Choose(TMenuItem* item) {
  CloseAll();
  item->Click();
}

void Activate(size_t level, Integer index, bool select) {
  TMenuWindow* window = State().levels[level];
  TMenuItem* item = window->GetParentItem()->GetItem(index);
  if (item->IsLine() || !item->GetEnabled()) return;
  window->SetHot(index);
  if (HasVisibleItem(item)) {
    OpenSubMenu(level, select);
  } else {
    Choose(item);
  }
}

// The level whose drop-down shows `screen`, deepest first; -1 when none.
Integer LevelAt(TPoint screen) {
  const auto& levels = State().levels;
  for (size_t i = levels.size(); i-- > 0;) {
    if (levels[i]->ContainsScreen(screen)) return static_cast<Integer>(i);
  }
  return -1;
}

}  // namespace tracking

using namespace tracking;

TMenu* TrackedMenu() { return State().menu; }
TCustomForm* TrackedForm() { return State().form; }
Integer TrackedBarIndex() { return State().barIndex; }
bool TrackedBarOpen() { return State().form != nullptr && !State().levels.empty(); }

void OpenBarItem(TCustomForm* form, Integer index, bool select) {
  TMainMenu* menu = BarMenu(form);
  if (menu == nullptr || index < 0 || index >= menu->GetItems()->GetCount()) return;
  TMenuItem* item = menu->GetItems()->GetItem(index);
  const std::vector<TRect> rects = BarItemRects(form);
  if (State().menu != menu || State().form != form) CloseAll();
  TrackState& s = State();
  CloseLevelsFrom(0);
  s.menu = menu;
  s.form = form;
  s.barIndex = index;
  // An item of the bar without items to show runs at once, as a bar command does.
  if (!HasVisibleItem(item)) {
    if (item->GetEnabled()) Choose(item);
    return;
  }
  if (item->GetEnabled()) {
    TRect window;
    GetWindowRect(form->GetHandle(), &window);
    const TRect r = rects[static_cast<size_t>(index)];
    OpenLevel(item, Point(window.Left + r.Left, window.Top + r.Bottom + 1), select);
  }
  RedrawBar();
}

void SelectBar(TCustomForm* form, Integer index) {
  TMainMenu* menu = BarMenu(form);
  if (menu == nullptr) return;
  CloseAll();
  TrackState& s = State();
  s.menu = menu;
  s.form = form;
  s.barIndex = index;
  RedrawBar();
}

void OpenPopup(TPopupMenu* menu, TPoint screen) {
  CloseAll();
  if (!HasVisibleItem(menu->GetItems())) return;
  State().menu = menu;
  TMenuWindow* window = OpenLevel(menu->GetItems(), screen, false);
  // The point is the menu's left, right or centre as its Alignment says.
  const Integer width = window->GetWidth();
  if (menu->GetAlignment() == paRight) window->SetLeft(screen.X - width);
  if (menu->GetAlignment() == paCenter) window->SetLeft(screen.X - width / 2);
}

void CloseAll() {
  TrackState& s = State();
  TCustomForm* form = s.form;
  CloseLevelsFrom(0);
  if (s.swallowing != nullptr) Discard(s.swallowing);
  s = TrackState{};
  if (form != nullptr) InvalidateBar(form);
}

void MenuChangedWhileOpen(TMenu* menu) {
  if (State().menu != menu) return;
  for (TMenuWindow* window : State().levels) window->Invalidate();
  RedrawBar();
}

void TreeChanging(TMenu* menu) {
  if (menu != nullptr && State().menu == menu) CloseAll();
}

void FormDeactivated(TCustomForm* form, HWND next) {
  TrackState& s = State();
  if (s.menu == nullptr) return;
  TCustomForm* owner = s.form;
  if (auto* popup = As<TPopupMenu>(s.menu); owner == nullptr && popup != nullptr) {
    if (auto* control = As<TControl>(popup->GetPopupComponent())) owner = GetParentForm(control);
  }
  bool ours = form == owner;
  for (TMenuWindow* level : s.levels) {
    if (level->HandleAllocated() && level->GetHandle() == next) return;
    ours = ours || level == form;
  }
  if (owner != nullptr && owner->HandleAllocated() && owner->GetHandle() == next) return;
  if (ours) CloseAll();
}

void TrackMouseMove(TPoint screen) {
  TrackState& s = State();
  if (s.menu == nullptr) return;
  const Integer level = LevelAt(screen);
  if (level >= 0) {
    TMenuWindow* window = s.levels[static_cast<size_t>(level)];
    const Integer index = window->ItemAt(screen);
    if (index < 0 || window->GetParentItem()->GetItem(index)->IsLine()) return;
    window->SetHot(index);
    // Resting on an item with items opens them; on another item, deeper levels close.
    if (HasVisibleItem(window->GetParentItem()->GetItem(index))) {
      if (static_cast<size_t>(level) + 1 >= s.levels.size() ||
          s.levels[static_cast<size_t>(level) + 1]->GetParentItem() !=
              window->GetParentItem()->GetItem(index))
        OpenSubMenu(static_cast<size_t>(level), false);
    } else {
      CloseLevelsFrom(static_cast<size_t>(level) + 1);
    }
    return;
  }
  // Over another item of the bar while one is open: that one opens instead.
  if (s.form != nullptr) {
    const Integer bar = BarItemAt(s.form, screen);
    if (bar >= 0 && bar != s.barIndex) OpenBarItem(s.form, bar, false);
  }
}

void TrackMouseDown(TPoint screen) {
  TrackState& s = State();
  if (s.menu == nullptr) return;
  if (LevelAt(screen) >= 0) {
    s.pressedInMenu = true;
    return;
  }
  // Every menu closes and the press, and its release, go nowhere else.
  TMenuWindow* keep = s.levels.empty() ? nullptr : s.levels.front();
  if (keep != nullptr) s.levels.erase(s.levels.begin());
  CloseAll();
  if (keep == nullptr) return;
  keep->Close();
  State().swallowing = keep;
  SetCapture(keep->GetHandle());
}

void TrackMouseUp(TPoint screen) {
  if (TMenuWindow* spent = State().swallowing) {
    State().swallowing = nullptr;
    ReleaseCapture();
    Discard(spent);
    return;
  }
  const Integer level = LevelAt(screen);
  if (level < 0) return;  // the release of the press that opened the menu, or outside
  TMenuWindow* window = State().levels[static_cast<size_t>(level)];
  const Integer index = window->ItemAt(screen);
  if (index < 0) return;
  TMenuItem* item = window->GetParentItem()->GetItem(index);
  if (HasVisibleItem(item)) return;  // a sub-menu opens on resting, not on release
  if (!item->IsLine() && item->GetEnabled()) Choose(item);
}

}  // namespace vcl::menus
