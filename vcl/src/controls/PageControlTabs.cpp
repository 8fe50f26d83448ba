// How the page control's tabs look: raised tabs joined to the page on whichever side they are
// (left and right ones with their captions turned), or buttons (tsButtons raised, pressed when
// active; tsFlatButtons flat until active); HotTrack and the tab under the mouse; and the
// designer's click on a tab.
#include <algorithm>

#include "controls/ButtonGlyph.h"
#include "controls/ControlsInternal.h"
#include "controls/PageControlMetrics.h"
#include "vcl/ComCtrls.h"

namespace vcl {

namespace {

using detail::kTabPadding;
constexpr Integer kRaise = detail::kTabRaise;

void Line(HDC dc, TRect span, Integer color) { FillRect(dc, &span, GetSysColorBrush(color)); }

}  // namespace

void TPageControl::SetTabPosition(TTabPosition value) {
  if (FTabPosition == value) return;
  FTabPosition = value;
  PagesChanged();
}

void TPageControl::SetStyle(TTabStyle value) {
  if (FStyle == value) return;
  FStyle = value;
  PagesChanged();
}

void TPageControl::SetHotTrack(bool value) {
  FHotTrack = value;
  if (!value) SetHotTab(-1);
}

void TPageControl::SetHotTab(Integer index) {
  if (FHotTab == index) return;
  FHotTab = index;
  Invalidate();
}

void TPageControl::MouseMove(TShiftState shift, Integer x, Integer y) {
  if (FHotTrack && GetEnabled()) SetHotTab(IndexOfTabAt(x, y));
  inherited::MouseMove(shift, x, y);
}

void TPageControl::CMMouseLeave(TMessage& message) {
  SetHotTab(-1);
  inherited::Dispatch(message);
}

// The designer leaves a press on another page's tab to the control, which turns to that page,
// and the release of a press the control took; the rest (the active tab, the page) it keeps.
void TPageControl::CMDesignHitTest(TMessage& message) {
  const auto lp = static_cast<std::uintptr_t>(message.LParam);
  const Integer x = static_cast<Smallint>(LOWORD(lp)), y = static_cast<Smallint>(HIWORD(lp));
  const Integer index = IndexOfTabAt(x, y);
  const bool pressed = GetControlState().Contains(csLButtonDown);
  message.Result = pressed || (index >= 0 && index != GetActivePageIndex()) ? 1 : 0;
}

// Edges by the physical side, lit from the top left: the side towards the page stays open.
void TPageControl::PaintTabEdges(HDC dc, const TRect& r, bool active) {
  if (FStyle != tsTabs) {
    TRect face = r;
    const bool hot = FHotTrack && FHotTab >= 0 && GetPage(FHotTab) != nullptr &&
                     TabRect(FHotTab).Left == r.Left && TabRect(FHotTab).Top == r.Top;
    if (FStyle == tsButtons) {
      DrawEdge(dc, &face, active ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    } else if (active) {
      DrawEdge(dc, &face, BDR_SUNKENOUTER, BF_RECT);
    } else if (hot) {
      DrawEdge(dc, &face, BDR_RAISEDINNER, BF_RECT);
    }
    return;
  }
  switch (FTabPosition) {
    case tpTop:
      Line(dc, Rect(r.Left, r.Top + 2, r.Left + 1, r.Bottom), COLOR_BTNHIGHLIGHT);
      Line(dc, Rect(r.Left + 1, r.Top + 1, r.Left + 2, r.Top + 2), COLOR_BTNHIGHLIGHT);
      Line(dc, Rect(r.Left + 2, r.Top, r.Right - 2, r.Top + 1), COLOR_BTNHIGHLIGHT);
      Line(dc, Rect(r.Right - 2, r.Top + 1, r.Right - 1, r.Bottom), COLOR_BTNSHADOW);
      Line(dc, Rect(r.Right - 1, r.Top + 2, r.Right, r.Bottom), COLOR_3DDKSHADOW);
      break;
    case tpBottom:
      Line(dc, Rect(r.Left, r.Top, r.Left + 1, r.Bottom - 2), COLOR_BTNHIGHLIGHT);
      Line(dc, Rect(r.Left + 2, r.Bottom - 2, r.Right - 2, r.Bottom - 1), COLOR_BTNSHADOW);
      Line(dc, Rect(r.Left + 2, r.Bottom - 1, r.Right - 2, r.Bottom), COLOR_3DDKSHADOW);
      Line(dc, Rect(r.Left + 1, r.Bottom - 2, r.Left + 2, r.Bottom - 1), COLOR_3DDKSHADOW);
      Line(dc, Rect(r.Right - 2, r.Top, r.Right - 1, r.Bottom - 1), COLOR_BTNSHADOW);
      Line(dc, Rect(r.Right - 1, r.Top, r.Right, r.Bottom - 2), COLOR_3DDKSHADOW);
      break;
    case tpLeft:
      Line(dc, Rect(r.Left + 2, r.Top, r.Right, r.Top + 1), COLOR_BTNHIGHLIGHT);
      Line(dc, Rect(r.Left + 1, r.Top + 1, r.Left + 2, r.Top + 2), COLOR_BTNHIGHLIGHT);
      Line(dc, Rect(r.Left, r.Top + 2, r.Left + 1, r.Bottom - 2), COLOR_BTNHIGHLIGHT);
      Line(dc, Rect(r.Left + 2, r.Bottom - 2, r.Right, r.Bottom - 1), COLOR_BTNSHADOW);
      Line(dc, Rect(r.Left + 2, r.Bottom - 1, r.Right, r.Bottom), COLOR_3DDKSHADOW);
      Line(dc, Rect(r.Left + 1, r.Bottom - 2, r.Left + 2, r.Bottom - 1), COLOR_3DDKSHADOW);
      break;
    case tpRight:
      Line(dc, Rect(r.Left, r.Top, r.Right - 2, r.Top + 1), COLOR_BTNHIGHLIGHT);
      Line(dc, Rect(r.Right - 2, r.Top + 1, r.Right - 1, r.Bottom - 1), COLOR_BTNSHADOW);
      Line(dc, Rect(r.Right - 1, r.Top + 2, r.Right, r.Bottom - 2), COLOR_3DDKSHADOW);
      Line(dc, Rect(r.Left, r.Bottom - 2, r.Right - 2, r.Bottom - 1), COLOR_BTNSHADOW);
      Line(dc, Rect(r.Left, r.Bottom - 1, r.Right - 2, r.Bottom), COLOR_3DDKSHADOW);
      break;
  }
}

// A caption down the tab (baseline down the screen, the one turn the GDI draws), centred.
void TPageControl::PaintTurnedCaption(HDC dc, const TRect& r, const String& caption, bool enabled,
                                      TColor color) {
  LOGFONTA lf{};
  GetObjectA(FFont->GetHandle(), sizeof(lf), &lf);
  lf.lfEscapement = 2700;
  lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  // Only outline faces turn; the classic bitmap face has an outline look-alike.
  if (String(lf.lfFaceName) == "MS Sans Serif") std::snprintf(lf.lfFaceName, LF_FACESIZE, "%s", "Arial");
  HFONT turned = CreateFontIndirectA(&lf);
  HGDIOBJ old = SelectObject(dc, turned);
  const String text = detail::TabCaptionShown(caption);
  const auto length = static_cast<Integer>(text.size());
  TSize size{0, 0};
  GetTextExtentPoint32A(dc, text.c_str(), length, &size);
  const Integer x = r.Left + (r.Width() - size.cy) / 2 + size.cy, y = r.Top + (r.Height() - size.cx) / 2;
  SetBkMode(dc, TRANSPARENT);
  if (!enabled) {
    SetTextColor(dc, ColorToRGB(clBtnHighlight));
    TextOutA(dc, x + 1, y + 1, text.c_str(), length);
  }
  SetTextColor(dc, ColorToRGB(enabled ? color : clBtnShadow));
  TextOutA(dc, x, y, text.c_str(), length);
  SelectObject(dc, old);
  DeleteObject(turned);
}

void TPageControl::PaintTab(TCanvas* canvas, const TabPlace& tab, bool active) {
  TRect r = tab.rect;
  const bool tabs = FStyle == tsTabs;
  TRect fill = r;
  if (active && tabs) {
    // Larger, and joined to the page across the frame's edge.
    switch (FTabPosition) {
      case tpTop:
        r = Rect(r.Left - kRaise, r.Top - kRaise, r.Right + kRaise, r.Bottom + 1);
        fill = Rect(r.Left, r.Top, r.Right, r.Bottom + 1);
        break;
      case tpBottom:
        r = Rect(r.Left - kRaise, r.Top - 1, r.Right + kRaise, r.Bottom + kRaise);
        fill = Rect(r.Left, r.Top - 1, r.Right, r.Bottom);
        break;
      case tpLeft:
        r = Rect(r.Left - kRaise, r.Top - kRaise, r.Right + 1, r.Bottom + kRaise);
        fill = Rect(r.Left, r.Top, r.Right + 1, r.Bottom);
        break;
      case tpRight:
        r = Rect(r.Left - 1, r.Top - kRaise, r.Right + kRaise, r.Bottom + kRaise);
        fill = Rect(r.Left - 1, r.Top, r.Right, r.Bottom);
        break;
    }
  }
  TBrush* brush = canvas->GetBrush();
  brush->SetColor(FColor);
  canvas->FillRect(fill);
  HDC dc = canvas->GetHandle();
  PaintTabEdges(dc, r, active);

  TRect text = r;
  if (active && tabs) OffsetRect(&text, 0, FTabPosition == tpTop ? -1 : FTabPosition == tpBottom ? 1 : 0);
  if (active && !tabs) OffsetRect(&text, 1, 1);  // a pressed button's face moves
  const bool enabled = GetEnabled() && tab.page->GetEnabled();
  const Integer index = tab.page->GetPageIndex();
  const TColor color =
      tab.page->FHighlighted || (FHotTrack && enabled && index == FHotTab) ? clHighlight : FFont->GetColor();
  if (const Integer room = ImageRoom(tab.page->GetImageIndex()); room > 0) {
    if (IsVertical()) {
      FImages->Draw(canvas, (text.Left + text.Right - FImages->GetWidth()) / 2, text.Top + kTabPadding,
                    tab.page->GetImageIndex());
      text.Top += room;
    } else {
      FImages->Draw(canvas, text.Left + kTabPadding, (text.Top + text.Bottom - FImages->GetHeight()) / 2,
                    tab.page->GetImageIndex());
      text.Left += room;
    }
  }
  if (IsVertical()) {
    PaintTurnedCaption(dc, text, tab.page->GetCaption(), enabled, color);
  } else {
    detail::DrawStateText(dc, tab.page->GetCaption(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE, enabled,
                          color);
  }
  if (active && Focused()) {
    const TRect frame = tabs ? Rect(r.Left + 3, r.Top + 3, r.Right - 3, r.Bottom - 2)
                             : Rect(r.Left + 3, r.Top + 3, r.Right - 3, r.Bottom - 3);
    if (!IsRectEmpty(&frame)) detail::DrawFocusFrame(canvas, frame);
  }
}

}  // namespace vcl
