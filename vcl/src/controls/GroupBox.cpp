// The group box (an etched frame with its caption) and the radio group drawn inside one.
#include "controls/ControlsInternal.h"
#include "controls/PublishedTables.h"
#include "vcl/GdiScopes.h"
#include "vcl/StdCtrls.h"

namespace vcl {

// Paints an etched frame with a caption and, for the radio group, a grid of items that are drawn
// rather than created as child controls. CaptionHeight is the shared measure: it places the
// frame's top line, the area left for children and the first row of items. ItemRect serves both
// Paint and MouseDown, so a press hits the item seen at that spot. Mouse and arrow keys both end
// in SetItemIndex, which repaints and calls Click when the index changes.
VCL_DEFINE_CLASS(TCustomGroupBox, TCustomControl, ComponentFactory<TCustomGroupBox>, &detail::GroupBoxProps)
VCL_DEFINE_CLASS(TGroupBox, TCustomGroupBox, ComponentFactory<TGroupBox>, &detail::GroupBoxProps)
VCL_DEFINE_CLASS(TCustomRadioGroup, TCustomGroupBox, ComponentFactory<TCustomRadioGroup>,
                 &detail::RadioGroupProps)
VCL_DEFINE_CLASS(TRadioGroup, TCustomRadioGroup, ComponentFactory<TRadioGroup>, &detail::RadioGroupProps)

namespace {

void DrawCaptionText(TCanvas* canvas, const String& text, TRect rect, bool enabled, TColor color) {
  HDC dc = canvas->GetHandle();
  // Otherwise DrawText would fill the cells behind the letters with the device context's
  // background colour.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorToRGB(enabled ? color : clGrayText));
  DrawTextA(dc, text.c_str(), static_cast<Integer>(text.size()), &rect,
            DT_SINGLELINE | DT_NOPREFIX | DT_LEFT);
}

}  // namespace

// ---- TCustomGroupBox ------------------------------------------------------------------------

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks});
  SetBounds(FLeft, FTop, 185, 105);
  FColor = clBtnFace;
}

// Measured on the screen, so laying out children never makes the window.
Integer TCustomGroupBox::CaptionHeight() {
  const ScopedDC dc(nullptr, GetDC(nullptr));
  // Without a device context nothing can be measured, so a fixed height keeps the layout usable.
  if (!dc) return 13;
  // Declared after dc, so it is destroyed before the device context it works on.
  const SelectedObject font(dc.Get(), FFont->GetHandle());
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc.Get(), &metrics);
  return metrics.tmHeight;
}

void TCustomGroupBox::AlignControls(TControl* control, TRect& rect) {
  // Children start below the caption and two pixels inside the frame: with a 13 pixel caption, an
  // area of 0, 0, 185, 105 becomes 2, 15, 183, 103.
  rect.Top += CaptionHeight();
  InflateRect(&rect, -2, -2);
  inherited::AlignControls(control, rect);
}

void TCustomGroupBox::Paint() {
  TCanvas* canvas = GetCanvas();
  const TRect client = GetClientRect();
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(FColor);
  canvas->FillRect(client);
  const Integer textHeight = CaptionHeight();
  // Starting at half the text height runs the top line through the middle of the caption, at y = 6
  // for a height of 13.
  TRect frame = Rect(0, textHeight / 2, client.Right, client.Bottom);
  DrawEdge(canvas->GetHandle(), &frame, EDGE_ETCHED, BF_RECT);
  if (FText.empty()) return;
  // The caption interrupts the top line, with a pixel of the face on either side.
  TRect caption = Rect(8, 0, 8, textHeight);
  // The font has to be set before the measuring call below, since DT_CALCRECT draws nothing and
  // sizes the rectangle by the current font.
  canvas->SetFont(FFont);
  DrawTextA(canvas->GetHandle(), FText.c_str(), static_cast<Integer>(FText.size()), &caption,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  canvas->FillRect(Rect(caption.Left - 1, 0, caption.Right + 1, textHeight));
  DrawCaptionText(canvas, FText, caption, GetEnabled(), FFont->GetColor());
}

void TCustomGroupBox::Dispatch(TMessage& message) {
  static const MessageEntry<TCustomGroupBox> kMessages[] = {
      {CM_TEXTCHANGED, &TCustomGroupBox::CMRepaint},    {CM_FONTCHANGED, &TCustomGroupBox::CMRepaint},
      {CM_ENABLEDCHANGED, &TCustomGroupBox::CMRepaint}, {WM_SETFOCUS, &TCustomGroupBox::WMFocusRepaint},
      {WM_KILLFOCUS, &TCustomGroupBox::WMFocusRepaint},
  };
  if (!DispatchByTable(kMessages, *this, message)) inherited::Dispatch(message);
}

void TCustomGroupBox::CMRepaint(TMessage& message) {
  inherited::Dispatch(message);
  Invalidate();
}

// ---- TCustomRadioGroup ----------------------------------------------------------------------

TCustomRadioGroup::TCustomRadioGroup(TComponent* owner) : TCustomGroupBox(owner), FItems(new TStrings) {
  // When the list shrinks below the checked item, the field is reset directly, so no Click
  // follows. During loading the index is left alone, as the items may not have arrived yet; Loaded
  // checks it at the end.
  FItems->SetOnChange([this] {
    if (!IsLoading() && FItemIndex >= FItems->Count()) FItemIndex = -1;
    Invalidate();
  });
  FTabStop = true;  // the group takes the focus its buttons would take
}

TCustomRadioGroup::~TCustomRadioGroup() { delete FItems; }

void TCustomRadioGroup::SetItemIndex(Integer value) {
  // Outside loading, an index without an item means no item: with three items, 5 becomes -1.
  if (!IsLoading() && (value < -1 || value >= FItems->Count())) value = -1;
  if (FItemIndex == value) return;
  FItemIndex = value;
  Invalidate();
  // Called last, so a handler already reads the new index.
  if (!IsLoading()) Click();
}

void TCustomRadioGroup::SetColumns(Integer value) {
  // The lower bound also matters to ItemRect, which divides by FColumns.
  value = value < 1 ? 1 : (value > 16 ? 16 : value);
  if (FColumns == value) return;
  FColumns = value;
  Invalidate();
}

void TCustomRadioGroup::Loaded() {
  inherited::Loaded();
  if (FItemIndex < -1 || FItemIndex >= FItems->Count()) FItemIndex = -1;
}

// The items fill the area under the caption column by column, each column as wide as the
// others, the rows sharing the height.
TRect TCustomRadioGroup::ItemRect(Integer index) {
  const Integer count = FItems->Count();
  if (index < 0 || index >= count) return TRect{};
  // Rounded up, so five items in two columns give three per column: 0 to 2 on the left, 3 and 4 on
  // the right. Since count is at least 1 here, the result is never zero and can divide the height
  // below.
  const Integer perColumn = (count + FColumns - 1) / FColumns;
  const Integer columnWidth = (FWidth - 10) / FColumns;
  const Integer textHeight = CaptionHeight();
  const Integer room = FHeight - textHeight - 5;
  const Integer rowHeight = room / perColumn;
  // Half of the pixels the rows can't share goes above the first row. At height 105 with a 13
  // pixel caption, room is 87; four rows of 21 leave 3, so the margin is 13 + 1 + 1 = 15.
  const Integer topMargin = textHeight + 1 + (room % perColumn) / 2;
  const Integer left = (index / perColumn) * columnWidth + 8;
  const Integer top = (index % perColumn) * rowHeight + topMargin;
  return Rect(left, top, left + columnWidth, top + rowHeight);
}

void TCustomRadioGroup::Paint() {
  inherited::Paint();
  TCanvas* canvas = GetCanvas();
  canvas->SetFont(FFont);
  for (Integer i = 0; i < FItems->Count(); ++i) {
    const TRect item = ItemRect(i);
    const Integer glyphTop = item.Top + (item.Height() - 12) / 2;
    DrawRadioGlyph(canvas, Rect(item.Left, glyphTop, item.Left + 12, glyphTop + 12), i == FItemIndex,
                   GetEnabled(), false);
    const String& text = FItems->Get(i);
    TRect caption = Rect(item.Left + 17, item.Top, item.Right, item.Bottom);
    TRect measured = caption;
    DrawTextA(canvas->GetHandle(), text.c_str(), static_cast<Integer>(text.size()), &measured,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    // Measuring shrinks the rectangle to the text's height at the top of the cell, so it is moved
    // down by half of the spare height.
    OffsetRect(&measured, 0, (caption.Height() - measured.Height()) / 2);
    DrawCaptionText(canvas, text, measured, GetEnabled(), FFont->GetColor());
    if (i == FItemIndex && Focused()) {
      TRect focus = Rect(measured.Left - 1, measured.Top, measured.Right + 1, measured.Bottom + 1);
      // A long text can measure wider than its column; the focus frame is cut to the item's cell.
      IntersectRect(&focus, &focus, &item);
      detail::DrawFocusFrame(canvas, focus);
    }
  }
}

void TCustomRadioGroup::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  if (button == mbLeft && GetEnabled()) {
    if (!Focused() && CanFocus()) SetFocus();
    for (Integer i = 0; i < FItems->Count(); ++i) {
      TRect item = ItemRect(i);
      if (!PtInRect(&item, Point(x, y))) continue;
      // A press on an item is the item's click: OnClick comes from the change of ItemIndex
      // (none when the item was checked already), not again from the release.
      SetControlState(GetControlState() - csClicked);
      SetItemIndex(i);
    }
  }
  inherited::MouseDown(button, shift, x, y);
}

// The arrows go round the items, as they go round the radio buttons of a group.
void TCustomRadioGroup::KeyDown(Word& key, TShiftState shift) {
  // The key is passed by reference: if the inherited call sets it to 0, neither branch below
  // matches and the selection stays.
  inherited::KeyDown(key, shift);
  const Integer count = FItems->Count();
  if (count == 0) return;
  if (key == VK_DOWN || key == VK_RIGHT) {
    // With nothing checked, the first item is taken; from the last, the remainder wraps to 0.
    SetItemIndex(FItemIndex < 0 ? 0 : (FItemIndex + 1) % count);
    key = 0;
  } else if (key == VK_UP || key == VK_LEFT) {
    // Both 0 and -1 go to the last item, so the index never drops below zero here.
    SetItemIndex(FItemIndex <= 0 ? count - 1 : FItemIndex - 1);
    key = 0;
  }
}

void TCustomRadioGroup::Dispatch(TMessage& message) { inherited::Dispatch(message); }

}  // namespace vcl
