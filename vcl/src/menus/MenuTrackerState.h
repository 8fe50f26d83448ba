// The open menu's state, shared by the tracker's files (MenuTracker.cpp: opening, closing and
// the mouse; MenuTrackerKeys.cpp: the keys). Not installed.
#pragma once

#include <vector>

#include "menus/MenuWindow.h"

namespace vcl::menus::tracking {

struct TrackState {
  TMenu* menu = nullptr;
  TCustomForm* form = nullptr;  // the bar's form; nullptr for a pop-up menu
  Integer barIndex = -1;
  std::vector<TMenuWindow*> levels;  // level 0 is the bar item's or the pop-up's drop-down
  bool pressedInMenu = false;        // the button went down over a drop-down
  // A press outside closed the menus: this hidden drop-down keeps the capture until the button
  // comes up, so the release reaches nothing under it either.
  TMenuWindow* swallowing = nullptr;
};

TrackState& State();
TMenuWindow* Deepest();  // the last level, nullptr when no drop-down is open
void CloseLevelsFrom(size_t level);
void OpenSubMenu(size_t level, bool select);  // the hot item's of `level`
void RedrawBar();
// The item `index` of `level` taken: its sub-menu opens, or it is chosen.
void Activate(size_t level, Integer index, bool select);

}  // namespace vcl::menus::tracking
