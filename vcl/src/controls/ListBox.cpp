// TListBox: rows of items on a sunken field, one selected, a scroll bar when they overflow.
#include <algorithm>

#include "controls/ControlsInternal.h"
#include "controls/PublishedTables.h"
#include "vcl/StdCtrls.h"

namespace vcl {

// Keeps a list of strings, the index of the selected one and the index of the top row, and paints
// the rows that fit. Changes to the strings arrive in ItemsChanged, which sorts if asked and
// brings both indexes back into range. Keys and the mouse go through SelectByUser, which ends in
// Click, while a program setting the index goes straight to SetItemIndex and raises no click.
// VisibleRows is the common measure for scrolling, paging and the scroll bar.
VCL_DEFINE_CLASS(TCustomListBox, TCustomControl, ComponentFactory<TCustomListBox>, &detail::ListBoxProps)
VCL_DEFINE_CLASS(TListBox, TCustomListBox, ComponentFactory<TListBox>, &detail::ListBoxProps)

namespace {
constexpr Integer kBorder = 2;  // the sunken edge
}

TCustomListBox::TCustomListBox(TComponent* owner) : TCustomControl(owner), FItems(new TStrings) {
  // No csClickEvents: OnClick fires when the user changes the selection.
  SetControlStyle({csCaptureMouse, csOpaque, csDoubleClicks});
  SetBounds(FLeft, FTop, 121, 97);
  FColor = clWindow;
  FParentColor = false;
  FTabStop = true;
  // The callback holds a bare this, which works because the list belongs to this control and is
  // deleted in its destructor.
  FItems->SetOnChange([this] { ItemsChanged(); });
}

TCustomListBox::~TCustomListBox() { delete FItems; }

void TCustomListBox::ItemsChanged() {
  if (FSorted) {
    std::vector<String> sorted = FItems->GetStrings();
    if (!std::is_sorted(sorted.begin(), sorted.end())) {
      std::stable_sort(sorted.begin(), sorted.end());
      FItems->SetStrings(sorted);  // comes back here once, already sorted
      return;
    }
  }
  if (FItemIndex >= FItems->Count()) FItemIndex = -1;
  // Setting the same value again is no waste: SetTopIndex clamps it to the new count. With 7
  // visible rows and 10 items the top can be 3; after two items go, it can be at most 1.
  SetTopIndex(FTopIndex);
  Invalidate();
}

void TCustomListBox::SetSorted(bool value) {
  if (FSorted == value) return;
  FSorted = value;
  ItemsChanged();
}

// Counts whole rows only: a height of 97 and rows of 13 give (97 - 4) / 13 = 7. The result is at
// least 1 even for a control too small for a row, so paging and clamping still work.
Integer TCustomListBox::VisibleRows() const {
  return std::max(1, (FHeight - 2 * kBorder) / std::max(1, FItemHeight));
}

void TCustomListBox::SetItemHeight(Integer value) {
  FItemHeight = std::max(1, value);
  Invalidate();
}

void TCustomListBox::SetTopIndex(Integer value) {
  value = std::clamp(value, 0, std::max(0, FItems->Count() - VisibleRows()));
  if (FTopIndex == value) return;
  FTopIndex = value;
  Invalidate();
}

// An index out of range means no selection, -1. The scrolling comes before the test for an
// unchanged index, so setting the current index again still brings its row into view. With 7
// visible rows and top 0, index 9 moves the top to 3.
void TCustomListBox::SetItemIndex(Integer value) {
  if (value < -1 || value >= FItems->Count()) value = -1;
  if (value >= 0) {
    if (value < FTopIndex) SetTopIndex(value);
    if (value >= FTopIndex + VisibleRows()) SetTopIndex(value - VisibleRows() + 1);
  }
  if (FItemIndex == value) return;
  FItemIndex = value;
  Invalidate();
}

// Clamps instead of deselecting, so the key handler may pass values beyond either end. Click comes
// last, so its handler already sees the new index, and it is skipped when the selection stays
// where it was.
void TCustomListBox::SelectByUser(Integer index) {
  if (FItems->Count() == 0) return;
  index = std::clamp(index, 0, FItems->Count() - 1);
  if (index == FItemIndex) return;
  SetItemIndex(index);
  Click();
}

// Gives -1 on the sunken edge and below the last item. With the top at 4 and rows of 13, a Y of 30
// gives 4 + 28 / 13 = 6.
Integer TCustomListBox::ItemAtPos(TPoint pos) const {
  if (pos.X < kBorder || pos.Y < kBorder || pos.X >= FWidth - kBorder || pos.Y >= FHeight - kBorder)
    return -1;
  const Integer index = FTopIndex + (pos.Y - kBorder) / std::max(1, FItemHeight);
  return index < FItems->Count() ? index : -1;
}

void TCustomListBox::Paint() {
  TCanvas* canvas = GetCanvas();
  TRect field = GetClientRect();
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(FColor);
  canvas->FillRect(field);
  // BF_ADJUST shrinks field to the inside of the edge, so the bar and the rows below are placed
  // clear of it.
  DrawEdge(canvas->GetHandle(), &field, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  const bool overflow = FItems->Count() > VisibleRows();
  if (overflow) {
    DrawVerticalScrollBar(canvas, Rect(field.Right - kScrollBarWidth, field.Top, field.Right, field.Bottom),
                          FTopIndex, VisibleRows(), FItems->Count());
    field.Right -= kScrollBarWidth;
  }
  canvas->SetFont(FFont);
  HDC dc = canvas->GetHandle();
  for (Integer i = FTopIndex; i < FItems->Count(); ++i) {
    const Integer top = field.Top + (i - FTopIndex) * FItemHeight;
    if (top >= field.Bottom) break;
    // The last row may fit only in part; it is cut at the field's bottom so that it does not paint
    // over the edge.
    TRect row = Rect(field.Left, top, field.Right, std::min(top + FItemHeight, field.Bottom));
    const bool selected = i == FItemIndex;
    if (selected) {
      canvas->GetBrush()->SetColor(clHighlight);
      canvas->FillRect(row);
    }
    SetTextColor(dc,
                 ColorToRGB(!GetEnabled() ? clGrayText : (selected ? clHighlightText : FFont->GetColor())));
    TRect text = Rect(row.Left + 2, row.Top, row.Right, row.Bottom);
    // Each row: the focus frame of the selected one leaves the DC's background mode changed.
    SetBkMode(dc, TRANSPARENT);
    const String& item = FItems->Get(i);
    DrawTextA(dc, item.c_str(), static_cast<Integer>(item.size()), &text,
              DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    if (selected && Focused()) detail::DrawFocusFrame(canvas, row);
  }
}

void TCustomListBox::Dispatch(TMessage& message) {
  static const MessageEntry<TCustomListBox> kMessages[] = {
      {WM_SETFOCUS, &TCustomListBox::WMFocusRepaint},
      {WM_KILLFOCUS, &TCustomListBox::WMFocusRepaint},
  };
  if (message.Msg == CM_ENABLEDCHANGED || message.Msg == CM_FONTCHANGED) Invalidate();
  if (!DispatchByTable(kMessages, *this, message)) inherited::Dispatch(message);
}

void TCustomListBox::KeyDown(Word& key, TShiftState shift) {
  inherited::KeyDown(key, shift);
  // A page is one row less than what is visible, so one row stays in sight as a guide: 7 visible
  // rows move the selection by 6.
  const Integer page = std::max(1, VisibleRows() - 1);
  const Integer current = FItemIndex;
  switch (key) {
    case VK_UP:
      // Without a selection current is -1, so Up needs its own case, while Down gets to row 0 by
      // adding 1.
      SelectByUser(current < 0 ? 0 : current - 1);
      break;
    case VK_DOWN:
      SelectByUser(current + 1);
      break;
    case VK_HOME:
      SelectByUser(0);
      break;
    case VK_END:
      SelectByUser(FItems->Count() - 1);
      break;
    case VK_PRIOR:
      SelectByUser(current - page);
      break;
    case VK_NEXT:
      SelectByUser(current + page);
      break;
    default:
      // Other keys leave here with their value intact; a handled one is set to 0 below to mark it
      // as used.
      return;
  }
  key = 0;
}

void TCustomListBox::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  if (button == mbLeft && GetEnabled()) {
    if (!Focused() && CanFocus()) SetFocus();
    // Without a bar the limit is the full width, so a click inside the control goes to the items.
    // With one, the limit is where Paint puts the bar's left side.
    const Integer bar = FItems->Count() > VisibleRows() ? FWidth - kBorder - kScrollBarWidth : FWidth;
    if (x >= bar) {
      // The bar's upper half scrolls a page up, the lower half a page down.
      SetTopIndex(FTopIndex + (y < FHeight / 2 ? -VisibleRows() : VisibleRows()));
    } else if (const Integer index = ItemAtPos(Point(x, y)); index >= 0) {
      SelectByUser(index);
    }
  }
  inherited::MouseDown(button, shift, x, y);
}

void TCustomListBox::MouseMove(TShiftState shift, Integer x, Integer y) {
  // Dragging with the left button held moves the selection along. Positions outside the rows give
  // -1 and leave it as it is.
  if (FControlState.Contains(csLButtonDown)) {
    if (const Integer index = ItemAtPos(Point(x, y)); index >= 0) SelectByUser(index);
  }
  inherited::MouseMove(shift, x, y);
}

}  // namespace vcl
