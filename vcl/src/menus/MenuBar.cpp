// The bar of a form's main menu: it takes the top of the form's window below the caption, and
// the form's client area is what is left under it.
#include "menus/MenusInternal.h"
#include "vcl/GdiScopes.h"

namespace vcl::menus {

namespace {

// The client area's corner in window coordinates.
TPoint ClientCorner(TCustomForm* form) {
  HWND hwnd = form->GetHandle();
  TRect window;
  // Both points are in screen coordinates, so their difference is the offset inside the window: a
  // window at (100, 50) whose client origin is at (104, 92) gives (4, 42).
  GetWindowRect(hwnd, &window);
  TPoint origin{0, 0};
  ClientToScreen(hwnd, &origin);
  return TPoint{origin.X - window.Left, origin.Y - window.Top};
}

}  // namespace

bool HasVisibleItem(const TMenuItem* parent) {
  for (Integer i = 0; i < parent->GetCount(); ++i) {
    if (parent->GetItem(i)->GetVisible()) return true;
  }
  return false;
}

// A main menu whose items are all hidden counts as no bar, so BarHeight falls to 0 and the client
// area gets the space back.
TMainMenu* BarMenu(TCustomForm* form) {
  auto* menu = As<TMainMenu>(form->GetMenu());
  if (menu == nullptr || !HasVisibleItem(menu->GetItems())) return nullptr;
  return menu;
}

Integer BarHeight(TCustomForm* form) { return BarMenu(form) != nullptr ? kBarHeight : 0; }

TRect BarRect(TCustomForm* form) {
  if (BarMenu(form) == nullptr || !form->HandleAllocated()) return TRect{};
  const TPoint corner = ClientCorner(form);
  // The bar lies directly above the client area, so its bottom is the client corner's Y and its
  // top is in the non-client part of the window.
  return Rect(corner.X, corner.Y - kBarHeight, corner.X + form->GetClientWidth(), corner.Y);
}

std::vector<TRect> BarItemRects(TCustomForm* form) {
  std::vector<TRect> rects;
  TMainMenu* menu = BarMenu(form);
  if (menu == nullptr) return rects;
  const TRect bar = BarRect(form);
  const ScopedDC dc(nullptr, GetDC(nullptr));
  if (!dc) return rects;
  const SelectedObject font(dc.Get(), MenuFont()->GetHandle());
  Integer x = bar.Left;
  const TMenuItem* root = menu->GetItems();
  for (Integer i = 0; i < root->GetCount(); ++i) {
    const TMenuItem* item = root->GetItem(i);
    if (!item->GetVisible()) {
      // The empty rectangle keeps positions in step with item indices, which BarItemAt and
      // PaintBar use directly. With the second of three items hidden, the third still sits at
      // index 2.
      rects.push_back(TRect{});
      continue;
    }
    const Integer width = BarItemWidth(dc.Get(), item);
    rects.push_back(Rect(x, bar.Top + 1, x + width, bar.Bottom - 1));
    x += width;
  }
  return rects;
}

Integer BarItemAt(TCustomForm* form, TPoint screen) {
  if (!form->HandleAllocated()) return -1;
  TRect window;
  GetWindowRect(form->GetHandle(), &window);
  const TPoint at{screen.X - window.Left, screen.Y - window.Top};
  const std::vector<TRect> rects = BarItemRects(form);
  for (size_t i = 0; i < rects.size(); ++i) {
    // An empty rectangle contains no point, so the index of a hidden item is not returned.
    if (PtInRect(&rects[i], at)) return static_cast<Integer>(i);
  }
  return -1;
}

void PaintBar(TCustomForm* form) {
  TMainMenu* menu = BarMenu(form);
  if (menu == nullptr || !form->HandleAllocated()) return;
  // A window DC is needed because the bar is outside the client area; its origin is the window's
  // corner, the same one BarRect measures from.
  const ScopedDC dc(form->GetHandle(), GetWindowDC(form->GetHandle()));
  if (!dc) return;
  TRect bar = BarRect(form);
  FillRect(dc.Get(), &bar, GetSysColorBrush(COLOR_MENU));
  const SelectedObject font(dc.Get(), MenuFont()->GetHandle());
  const std::vector<TRect> rects = BarItemRects(form);
  const bool tracked = TrackedForm() == form;
  for (size_t i = 0; i < rects.size(); ++i) {
    if (IsRectEmpty(&rects[i])) continue;
    Integer state = 0;
    // State 2 is an item whose drop-down is open, 1 one that is only selected, 0 the rest.
    if (tracked && TrackedBarIndex() == static_cast<Integer>(i)) state = TrackedBarOpen() ? 2 : 1;
    PaintBarItem(dc.Get(), menu->GetItems()->GetItem(static_cast<Integer>(i)), rects[i], state);
  }
}

void InvalidateBar(TCustomForm* form) {
  // Paints at once instead of queueing a paint message, since the bar is not part of the client
  // area that such a message covers.
  if (form->HandleAllocated() && form->Showing()) PaintBar(form);
}

void BarLayoutChanged(TCustomForm* form) {
  if (form->HandleAllocated()) {
    // The window keeps its size; the client area under the bar grows or shrinks.
    SetWindowPos(form->GetHandle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // Follows the frame change, so the bar is painted at the place the new client corner gives it.
    InvalidateBar(form);
  } else {
    form->Realign();
  }
}

void BarMouseDown(TCustomForm* form, TPoint screen) {
  const Integer index = BarItemAt(form, screen);
  if (index < 0) return;
  // A press on the item that is already open closes the menu; a press on another item moves the
  // opening there.
  if (TrackedForm() == form && TrackedBarIndex() == index && TrackedBarOpen()) {
    CloseAll();
    return;
  }
  OpenBarItem(form, index, false);
}

}  // namespace vcl::menus
