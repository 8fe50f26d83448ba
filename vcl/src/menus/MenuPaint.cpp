// How menus look: the bar's captions and the drop-downs' items in the classic style (check
// marks or pictures, separators, grey disabled items, shortcut texts, sub-menu arrows).
#include <algorithm>

#include "controls/ControlsInternal.h"
#include "menus/MenusInternal.h"
#include "vcl/GdiScopes.h"

namespace vcl::menus {

namespace {

// Measures and paints menu items with one shared font and one set of column constants, so what is
// drawn lines up with what was measured. DropDownSize, ItemHeight and ShortCutColumn work out a
// drop-down's layout on a screen DC, and PaintDropDownItem fills it in; BarItemWidth and
// PaintBarItem do the same for the bar. The text helpers measure with whatever font the DC holds,
// so MenuFont has to be selected before they are called.
Integer VisibleWidth(HDC dc, const String& caption) {
  TRect r{0, 0, 0, 0};
  // Draws nothing and only widens r. The ampersand that marks an accelerator takes no width, so
  // "&File" measures as "File".
  DrawTextA(dc, caption.c_str(), static_cast<Integer>(caption.size()), &r, DT_CALCRECT | DT_SINGLELINE);
  return r.Width();
}

// Counts an ampersand as an ordinary character, which suits shortcut texts, since they are drawn
// with DT_NOPREFIX.
Integer TextWidthIn(HDC dc, const String& text) {
  TSize size{0, 0};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<Integer>(text.size()), &size);
  return size.cx;
}

// Text with its accelerator underlined; disabled text is embossed, as the classic menus draw it.
// Under the highlight a disabled item is plain grey instead.
void DrawCaption(HDC dc, const String& text, TRect r, UINT flags, bool enabled, bool hot, TColor color) {
  detail::DrawStateText(dc, text, r, flags, enabled || hot, enabled ? color : clGrayText);
}

void Fill(TCanvas* canvas, const TRect& r, TColor color) {
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(color);
  canvas->FillRect(r);
}

// A radio item's bullet: a round dot six pixels across.
void PaintBullet(TCanvas* canvas, TPoint centre, TColor color) {
  // Half the width of each pixel row. Around (10, 10) the rows run from y 7 to 12: the first
  // covers x 9 and 10, the second x 7 to 12, because the right edge is excluded.
  static const Integer kHalfWidth[] = {1, 3, 3, 3, 3, 1};
  for (Integer i = 0; i < 6; ++i) {
    const Integer y = centre.Y - 3 + i;
    Fill(canvas, Rect(centre.X - kHalfWidth[i], y, centre.X + kHalfWidth[i], y + 1), color);
  }
}

}  // namespace

// Shared by measuring and painting and kept for the life of the process, so callers must not
// change it.
TFont* MenuFont() {
  static TFont* const font = new TFont();  // the platform's default GUI face and size
  return font;
}

Integer TextHeightOf(HDC dc) {
  TSize size{0, 0};
  GetTextExtentPoint32A(dc, "Wg", 2, &size);
  return size.cy;
}

Integer ItemHeight(const TMenuItem* item) {
  if (item->IsLine()) return kSeparatorHeight;
  // PaintPicture draws its frame two pixels outside the picture on each side, hence 4.
  const Integer picture = PictureSize(item).cy + 4;  // room for its frame
  const ScopedDC dc(nullptr, GetDC(nullptr));
  if (!dc) return std::max<Integer>(picture, 17);
  const SelectedObject font(dc.Get(), MenuFont()->GetHandle());
  // The tallest need wins: text 13 high asks for 17 and a picture 16 high for 20, so the item gets
  // 20.
  return std::max<Integer>({TextHeightOf(dc.Get()) + 4, 17, picture});
}

Integer ShortCutColumn(const TMenuItem* parent, Integer width) {
  const ScopedDC dc(nullptr, GetDC(nullptr));
  Integer widest = 0;
  if (dc) {
    const SelectedObject font(dc.Get(), MenuFont()->GetHandle());
    for (Integer i = 0; i < parent->GetCount(); ++i) {
      const TMenuItem* item = parent->GetItem(i);
      if (item->GetVisible() && item->GetShortCut() != 0)
        widest = std::max(widest, TextWidthIn(dc.Get(), ShortCutToText(item->GetShortCut())));
    }
  }
  // Undoes the sum in DropDownSize: for a width computed there, what remains is the left frame,
  // the check column, the widest caption and the gap, which is where the shortcut texts start.
  return width - kFrame - kArrowColumn - widest;
}

TSize DropDownSize(const TMenuItem* parent) {
  const ScopedDC dc(nullptr, GetDC(nullptr));
  Integer captions = 0, shortCuts = 0, height = 0;
  if (dc) {
    const SelectedObject font(dc.Get(), MenuFont()->GetHandle());
    for (Integer i = 0; i < parent->GetCount(); ++i) {
      const TMenuItem* item = parent->GetItem(i);
      if (!item->GetVisible()) continue;
      height += ItemHeight(item);
      if (item->IsLine()) continue;
      captions = std::max(captions, VisibleWidth(dc.Get(), item->GetCaption()));
      if (item->GetShortCut() != 0)
        shortCuts = std::max(shortCuts, TextWidthIn(dc.Get(), ShortCutToText(item->GetShortCut())));
    }
  }
  const Integer gap = shortCuts > 0 ? kShortCutGap : 0;
  // The minimum height of 4 keeps a drop-down without visible items from shrinking to its frame
  // alone.
  return TSize{2 * kFrame + CheckColumn(parent) + captions + gap + shortCuts + kArrowColumn,
               2 * kFrame + std::max<Integer>(height, 4)};
}

void PaintDropDownItem(TCanvas* canvas, const TMenuItem* item, const TRect& r, bool hot,
                       Integer shortCutLeft) {
  if (item->IsLine()) {
    Fill(canvas, r, clMenu);
    // Two rows make the groove: for r from 10 to 18, y is 13, with the shadow on row 13 and the
    // light on row 14.
    const Integer y = r.Top + r.Height() / 2 - 1;
    Fill(canvas, Rect(r.Left + 1, y, r.Right - 1, y + 1), clBtnShadow);
    Fill(canvas, Rect(r.Left + 1, y + 1, r.Right - 1, y + 2), clBtnHighlight);
    return;
  }
  const bool enabled = item->GetEnabled();
  Fill(canvas, r, hot ? clHighlight : clMenu);
  const TColor ink = hot ? clHighlightText : clMenuText;
  // A disabled item's marks stay grey even under the highlight, as its caption does.
  const TColor markInk = !enabled ? clGrayText : ink;
  const Integer column = CheckColumn(item->GetParentItem());
  const TPoint markCentre{r.Left + column / 2, r.Top + r.Height() / 2};
  // Has to follow the fill of the whole row, because a picture repaints its own column in the menu
  // colour.
  if (PaintPicture(canvas, item, Rect(r.Left, r.Top, r.Left + column, r.Bottom), hot)) {
    // the picture stands for the check mark
  } else if (item->GetChecked()) {
    if (item->GetRadioItem()) {
      PaintBullet(canvas, markCentre, markInk);
    } else {
      detail::DrawCheckMark(canvas, TPoint{markCentre.X - 3, markCentre.Y - 3}, markInk);
    }
  }
  TFont font;
  // Works on a copy: bold set on the shared font would spread to the other items and to the
  // measuring.
  font.Assign(MenuFont());
  if (item->GetDefault()) font.SetStyle(TFontStyles{fsBold});
  canvas->SetFont(&font);
  HDC dc = canvas->GetHandle();
  TRect text = Rect(r.Left + column, r.Top, r.Right - kArrowColumn, r.Bottom);
  DrawCaption(dc, item->GetCaption(), text, DT_SINGLELINE | DT_VCENTER | DT_LEFT, enabled, hot, ink);
  if (item->GetShortCut() != 0) {
    TRect keys = Rect(shortCutLeft, r.Top, r.Right - kArrowColumn, r.Bottom);
    DrawCaption(dc, ShortCutToText(item->GetShortCut()), keys,
                DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX, enabled, hot, ink);
  }
  // A sub-menu whose items are all hidden gets no arrow.
  if (HasVisibleItem(item))
    detail::DrawSideArrow(canvas, TPoint{r.Right - kArrowColumn / 2, markCentre.Y}, true, markInk);
  canvas->GetBrush()->SetStyle(bsSolid);
}

Integer BarItemWidth(HDC dc, const TMenuItem* item) {
  return VisibleWidth(dc, item->GetCaption()) + 2 * kBarItemPad;
}

// Takes the state PaintBar works out: 1 is drawn highlighted, 2 pressed in, and 0 plain.
void PaintBarItem(HDC dc, const TMenuItem* item, const TRect& r, Integer state) {
  TRect face = r;
  const bool selected = state == 1;
  FillRect(dc, &face, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
  // An open item is pressed in; the caption moves with it.
  TRect text = r;
  if (state == 2) {
    DrawEdge(dc, &face, BDR_SUNKENOUTER, BF_RECT);
    // Moves only the caption; the face and its edge stay in place.
    OffsetRect(&text, 1, 1);
  }
  DrawCaption(dc, item->GetCaption(), text, DT_SINGLELINE | DT_VCENTER | DT_CENTER, item->GetEnabled(),
              selected, selected ? clHighlightText : clMenuText);
}

}  // namespace vcl::menus
