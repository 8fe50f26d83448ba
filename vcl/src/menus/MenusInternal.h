// Contract between the files of the menus unit and the forms unit (a form's bar). Not installed.
#pragma once

#include "vcl/Forms.h"
#include "vcl/Menus.h"

namespace vcl::detail {
const TPropList* MenuItemProps();
const TPropList* MainMenuProps();
const TPropList* PopupMenuProps();
}  // namespace vcl::detail

namespace vcl::menus {

// ---- The bar of a form's main menu (MenuBar.cpp) -------------------------------------------

// Whether any of `parent`'s items is visible (what a bar or a drop-down shows).
bool HasVisibleItem(const TMenuItem* parent);
// The main menu a form shows as its bar: its Menu when that is a TMainMenu with a visible item.
TMainMenu* BarMenu(TCustomForm* form);
// The bar's height: 0 when the form shows none.
Integer BarHeight(TCustomForm* form);
// The bar's rectangle in the form's window coordinates (empty when none).
TRect BarRect(TCustomForm* form);
// The rectangles of the bar's visible items in window coordinates, one per root item (empty
// for a hidden one).
std::vector<TRect> BarItemRects(TCustomForm* form);
Integer BarItemAt(TCustomForm* form, TPoint screen);  // -1 when none
void PaintBar(TCustomForm* form);                     // through the window DC
void InvalidateBar(TCustomForm* form);
// The form's bar gained, lost or changed items: its client area and the bar are made anew.
void BarLayoutChanged(TCustomForm* form);
// A press on the bar (screen coordinates): opens the item's drop-down, or closes it.
void BarMouseDown(TCustomForm* form, TPoint screen);

// ---- Open menus (MenuTracker.cpp) ----------------------------------------------------------

TMenu* TrackedMenu();        // the menu open now, nullptr when none
TCustomForm* TrackedForm();  // the form whose bar is being used, nullptr for a pop-up
Integer TrackedBarIndex();   // the bar item selected, -1 when none
bool TrackedBarOpen();       // its drop-down is open
// Opens a bar item's drop-down (`select`: its first item hot, as from the keyboard).
void OpenBarItem(TCustomForm* form, Integer index, bool select);
// Selects a bar item without opening it (Alt pressed and released).
void SelectBar(TCustomForm* form, Integer index);
void OpenPopup(TPopupMenu* menu, TPoint screen);
void CloseAll();
void MenuChangedWhileOpen(TMenu* menu);  // an open menu redraws what it shows
// Items are about to be added to `menu`'s tree or taken out of it: the menu closes if it is open,
// so no drop-down is left showing an item that goes.
void TreeChanging(TMenu* menu);
// `form` lost the activation to `next`: the menu open for it (or in it) closes, unless `next` is
// one of its own drop-downs or its form (the user went to another window).
void FormDeactivated(TCustomForm* form, HWND next);
// A key while a menu is open: true when the menu took it.
bool TrackKey(Word key, TShiftState shift);
// Mouse input to an open drop-down (it has the capture), in screen coordinates.
void TrackMouseMove(TPoint screen);
void TrackMouseDown(TPoint screen);
void TrackMouseUp(TPoint screen);

// ---- Drawing (MenuPaint.cpp) -----------------------------------------------------------------

TFont* MenuFont();  // the font menus are drawn with
Integer TextHeightOf(HDC dc);
constexpr Integer kBarHeight = 19;
constexpr Integer kBarItemPad = 7;  // left and right of a bar item's caption
constexpr Integer kFrame = 3;       // a drop-down's raised frame and the gap inside it
constexpr Integer kSeparatorHeight = 9;
constexpr Integer kCheckColumn = 18;  // the check mark's column left of the captions
constexpr Integer kArrowColumn = 16;  // the sub-menu arrow's column on the right
constexpr Integer kShortCutGap = 20;  // between the captions and the shortcut texts
Integer ItemHeight(const TMenuItem* item);
// The size a drop-down needs for the visible items of `parent`.
TSize DropDownSize(const TMenuItem* parent);
// Draws one drop-down item in `r` (hot: the selection colours).
void PaintDropDownItem(TCanvas* canvas, const TMenuItem* item, const TRect& r, bool hot,
                       Integer shortCutLeft);

// ---- Items' pictures (MenuImages.cpp) -------------------------------------------------------

constexpr Integer kPictureMargin = 3;  // around a picture in the check column
// The size of the picture an item shows (0 x 0 when none).
TSize PictureSize(const TMenuItem* item);
// The check column of `parent`'s drop-down: kCheckColumn, wider for larger pictures.
Integer CheckColumn(const TMenuItem* parent);
// Draws the item's picture in its check column `column`; false when it has none.
bool PaintPicture(TCanvas* canvas, const TMenuItem* item, const TRect& column, bool hot);

// Where the shortcut texts start in a drop-down of `width` for `parent`'s items.
Integer ShortCutColumn(const TMenuItem* parent, Integer width);
// A bar item's caption in `r` (state: 0 plain, 1 selected by the keyboard, 2 open).
void PaintBarItem(HDC dc, const TMenuItem* item, const TRect& r, Integer state);
Integer BarItemWidth(HDC dc, const TMenuItem* item);

}  // namespace vcl::menus
