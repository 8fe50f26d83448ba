/*
 * Shows a list of verbs in a borderless popup form and reports the one that is clicked. Popup
 * stores the items and the callback, sizes the window to the text and takes the keyboard; the
 * mouse methods follow the hot item and the press. Each way of closing here goes through Dismiss,
 * which drops the callback, hides the window and hands the focus back. ItemRect and ItemAt share
 * one layout, a border of 2 pixels around rows of kItemHeight, and must change together.
 */
#include "VerbMenu.h"

#include <algorithm>
#include <utility>

namespace deckdesigner {

using namespace vcl;

namespace {
constexpr Integer kTextIndent = 18;
constexpr Integer kShortcutGap = 24;

// An item's text and, after a tab, its shortcut.
std::pair<String, String> Split(const String& item) {
  // Only the first tab parts the item; a later one stays in the shortcut.
  const size_t tab = item.find('\t');
  return tab == String::npos ? std::pair<String, String>{item, String()}
                             : std::pair<String, String>{item.substr(0, tab), item.substr(tab + 1)};
}
}  // namespace

TVerbMenu::TVerbMenu(TComponent* owner) : TForm(owner) {
  SetName("VerbMenu");
  SetBorderStyle(fbsNone);
  SetVisible(false);
}

void TVerbMenu::CreateParams(TCreateParams& params) {
  TForm::CreateParams(params);
  // A popup, so a display backend gives it no frame of its own.
  params.Style = (params.Style & ~WS_OVERLAPPED) | WS_POPUP;
}

TRect TVerbMenu::ItemRect(Integer index) {
  return Rect(2, 2 + index * kItemHeight, GetClientWidth() - 2, 2 + (index + 1) * kItemHeight);
}

Integer TVerbMenu::ItemAt(Integer y) const {
  // Needed because division truncates towards zero: y = 1 would give (1 - 2) / 20 = 0, the first
  // item. With three items, y = 45 gives 2 and y = 62, in the lower border, gives -1.
  if (y < 2) return -1;
  const Integer index = (y - 2) / kItemHeight;
  return index < static_cast<Integer>(FItems.size()) ? index : -1;
}

void TVerbMenu::Popup(TPoint screen, const std::vector<String>& items, std::function<void(Integer)> chosen) {
  FItems = items;
  FChosen = std::move(chosen);
  FHot = -1;
  FPressed = false;
  TCanvas* canvas = GetCanvas();
  // The font must be set before measuring, or the widths would not fit the text that is drawn.
  canvas->SetFont(GetFont());
  Integer width = 120;
  for (const String& item : FItems) {
    const auto [text, shortcut] = Split(item);
    const Integer shortcutWidth = shortcut.empty() ? 0 : canvas->TextWidth(shortcut) + kShortcutGap;
    // A text of 60 with a shortcut of 40 needs 60 + 40 + 24 + 36 + 4 = 164 pixels; 120 is the
    // least width.
    width = std::max(width, canvas->TextWidth(text) + shortcutWidth + 2 * kTextIndent + 4);
  }
  const Integer height = static_cast<Integer>(FItems.size()) * kItemHeight + 4;
  SetBounds(screen.X, screen.Y, width, height);
  // When the menu is opened again while still shown, the focus may be its own, so the window
  // remembered first is kept.
  if (!IsOpen()) FFocusBefore = GetFocus();
  Show();
  BringToFront();
  SetFocus();
  Invalidate();
}

void TVerbMenu::Dismiss() {
  // Dropped even when the menu is already closed, so no old callback lingers.
  FChosen = nullptr;
  if (!IsOpen()) return;
  Hide();
  // A hidden window keeps no keyboard: the one that had it takes it back.
  const HWND before = FFocusBefore;
  FFocusBefore = nullptr;
  // The window may have been destroyed or hidden while the menu was open. The `vcl::` picks the
  // platform function over the form's method of the same name.
  if (before != nullptr && IsWindow(before) && IsWindowVisible(before)) vcl::SetFocus(before);
  if (OnDismissed) OnDismissed();
}

void TVerbMenu::Paint() {
  TCanvas* canvas = GetCanvas();
  TRect r = GetClientRect();
  canvas->GetBrush()->SetColor(clBtnFace);
  canvas->FillRect(r);
  DrawEdge(canvas->GetHandle(), &r, EDGE_RAISED, BF_RECT);
  for (Integer i = 0; i < static_cast<Integer>(FItems.size()); ++i) {
    const TRect item = ItemRect(i);
    const bool hot = i == FHot;
    canvas->GetBrush()->SetColor(hot ? clHighlight : clBtnFace);
    canvas->FillRect(item);
    canvas->GetBrush()->SetStyle(bsClear);
    canvas->GetFont()->SetColor(hot ? clHighlightText : clMenuText);
    const auto [text, shortcut] = Split(FItems[static_cast<size_t>(i)]);
    canvas->TextOut(item.Left + kTextIndent, item.Top + 3, text);
    if (!shortcut.empty())
      canvas->TextOut(item.Right - kTextIndent - canvas->TextWidth(shortcut), item.Top + 3, shortcut);
    // Text is drawn with a clear brush; the solid style must return before the next item's
    // background is filled.
    canvas->GetBrush()->SetStyle(bsSolid);
  }
}

void TVerbMenu::MouseMove(TShiftState shift, Integer x, Integer y) {
  TForm::MouseMove(shift, x, y);
  const Integer hot = ItemAt(y);
  if (hot != FHot) {
    FHot = hot;
    Invalidate();
  }
}

void TVerbMenu::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TForm::MouseDown(button, shift, x, y);
  FPressed = true;
}

void TVerbMenu::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TForm::MouseUp(button, shift, x, y);
  // The release of the press that opened the menu is not a choice.
  if (!FPressed) return;
  FPressed = false;
  const Integer index = ItemAt(y);
  // Taken out before Dismiss, which clears FChosen. The index is worked out earlier too, while the
  // items and layout are those that were clicked.
  std::function<void(Integer)> chosen = std::move(FChosen);
  Dismiss();
  // After the menu is gone: the verb may open a dialog of its own.
  if (index >= 0 && chosen) chosen(index);
}

void TVerbMenu::KeyDown(Word& key, TShiftState shift) {
  TForm::KeyDown(key, shift);
  if (key == VK_ESCAPE) Dismiss();
}

}  // namespace deckdesigner
