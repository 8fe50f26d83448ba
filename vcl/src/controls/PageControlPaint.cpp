// The page control's tabs: their places (one row, or rows with the active tab's row next to the
// page, on the side TabPosition names) and the page frame; the tabs' look is PageControlTabs.cpp.
#include <algorithm>

#include "controls/ControlsInternal.h"
#include "controls/PageControlMetrics.h"
#include "vcl/ComCtrls.h"

namespace vcl {

namespace {
using detail::kButtonGap;
using detail::kTabPadding;
constexpr Integer kRaise = detail::kTabRaise;

// Tabs are measured before the control has a window (a form being read): on a bitmap's canvas.
TCanvas* MeasuringCanvas(TFont* font) {
  static TBitmap* const bitmap = [] {
    auto* b = new TBitmap;
    b->SetSize(1, 1);
    return b;
  }();
  bitmap->GetCanvas()->SetFont(font);
  return bitmap->GetCanvas();
}
}  // namespace

Integer TPageControl::RowHeight() {
  if (FTabHeight > 0) return FTabHeight;
  const Integer text = MeasuringCanvas(FFont)->TextHeight("Wg") + 5;
  return FImages != nullptr ? std::max<Integer>(text, FImages->GetHeight() + 4) : text;
}

Integer TPageControl::ImageRoom(Integer imageIndex) const {
  if (FImages == nullptr || imageIndex < 0 || imageIndex >= FImages->GetCount()) return 0;
  return FImages->GetWidth() + 3;
}

const std::vector<TPageControl::TabPlace>& TPageControl::Tabs() {
  if (FTabsValid) return FTabs;
  FTabs.clear();
  TCanvas* canvas = MeasuringCanvas(FFont);
  const Integer rowHeight = RowHeight();
  const Integer room =
      std::max<Integer>((IsVertical() ? GetClientHeight() : GetClientWidth()) - 2 * kRaise, 1);
  const bool multiLine = FMultiLine || IsVertical();  // tabs on a side always wrap
  const Integer gap = FStyle == tsTabs ? 0 : kButtonGap;
  // Rows from the top; each tab its caption's width (accelerator mark left out) plus padding.
  std::vector<std::vector<TabPlace>> rows(1);
  Integer x = 0;
  for (TTabSheet* page : FPages) {
    if (!page->GetTabVisible()) continue;
    const String shown = detail::TabCaptionShown(page->GetCaption());
    const Integer width = FTabWidth > 0
                              ? FTabWidth
                              : canvas->TextWidth(shown) + 2 * kTabPadding + ImageRoom(page->GetImageIndex());
    if (multiLine && x > 0 && x + width > room) {
      rows.emplace_back();
      x = 0;
    }
    rows.back().push_back({page, Bounds(kRaise + x, 0, width, rowHeight)});
    x += width + gap;
  }
  if (x > 0) x -= gap;
  // One row too wide: it starts at the first tab scrolled to.
  FScrolling = !multiLine && x > room;
  if (FScrolling) {
    std::vector<TabPlace>& row = rows[0];
    FFirstTab = std::clamp<Integer>(FFirstTab, 0, static_cast<Integer>(row.size()) - 1);
    const Integer shift = row[static_cast<size_t>(FFirstTab)].rect.Left - kRaise;
    row.erase(row.begin(), row.begin() + FFirstTab);
    for (TabPlace& tab : row) OffsetRect(&tab.rect, -shift, 0);
  } else {
    FFirstTab = 0;
  }
  // The active tab's row goes last, next to the page, as the classic control moves it.
  auto active = std::find_if(rows.begin(), rows.end(), [this](const std::vector<TabPlace>& row) {
    return std::any_of(row.begin(), row.end(), [this](const TabPlace& t) { return t.page == FActivePage; });
  });
  if (active != rows.end()) std::rotate(rows.begin(), active + 1, rows.end());
  FRows = static_cast<Integer>(rows.size());
  for (size_t r = 0; r < rows.size(); ++r) {
    for (TabPlace tab : rows[r]) {
      OffsetRect(&tab.rect, 0, kRaise + static_cast<Integer>(r) * (rowHeight + gap));
      tab.rect = FromStrip(tab.rect);
      FTabs.push_back(tab);
    }
  }
  FTabsValid = true;
  return FTabs;
}

TRect TPageControl::TabRect(Integer index) {
  TTabSheet* page = GetPage(index);
  for (const TabPlace& tab : Tabs())
    if (tab.page == page) return tab.rect;
  return TRect{};
}

Integer TPageControl::IndexOfTabAt(Integer x, Integer y) {
  // The active tab is drawn over its neighbours, so it is hit first.
  for (const TabPlace& tab : Tabs()) {
    if (tab.page != FActivePage) continue;
    TRect r = tab.rect;
    InflateRect(&r, kRaise, kRaise);
    if (PtInRect(&r, Point(x, y))) return tab.page->GetPageIndex();
  }
  for (const TabPlace& tab : Tabs())
    if (PtInRect(&tab.rect, Point(x, y))) return tab.page->GetPageIndex();
  return -1;
}

TRect TPageControl::StripSide(Integer thickness) {
  const Integer w = GetClientWidth(), h = GetClientHeight();
  return FromStrip(Rect(0, 0, IsVertical() ? h : w, thickness));
}

TRect TPageControl::FromStrip(const TRect& r) {
  const Integer w = GetClientWidth(), h = GetClientHeight();
  switch (FTabPosition) {
    case tpBottom:
      return Rect(r.Left, h - r.Bottom, r.Right, h - r.Top);
    case tpLeft:
      return Rect(r.Top, r.Left, r.Bottom, r.Right);
    case tpRight:
      return Rect(w - r.Bottom, r.Left, w - r.Top, r.Right);
    default:
      return r;
  }
}

TRect TPageControl::GetDisplayRect() {
  const TRect client = GetClientRect();
  const bool buttons = FStyle != tsTabs;
  const Integer strip =
      Tabs().empty() ? 0 : kRaise + FRows * RowHeight() + (buttons ? FRows * kButtonGap : 0);
  // Tabs: inside the raised frame beyond the strip; buttons: no frame, the client beyond them.
  const Integer inset = buttons ? 0 : 4;
  TRect r = Rect(client.Left + inset, client.Top + inset, client.Right - inset, client.Bottom - inset);
  switch (FTabPosition) {
    case tpBottom:
      r.Bottom -= strip;
      break;
    case tpLeft:
      r.Left += strip;
      break;
    case tpRight:
      r.Right -= strip;
      break;
    default:
      r.Top += strip;
      break;
  }
  r.Right = std::max(r.Right, r.Left);
  r.Bottom = std::max(r.Bottom, r.Top);
  return r;
}

void TPageControl::Paint() {
  TCanvas* canvas = GetCanvas();
  const TRect client = GetClientRect();
  TBrush* brush = canvas->GetBrush();
  brush->SetStyle(bsSolid);
  brush->SetColor(FColor);
  canvas->FillRect(client);
  const std::vector<TabPlace> tabs = Tabs();
  if (FStyle == tsTabs) {
    // The frame beyond the tabs, which the active tab joins.
    const TRect strip = StripSide(tabs.empty() ? 0 : kRaise + FRows * RowHeight());
    TRect frame = client;
    switch (FTabPosition) {
      case tpBottom:
        frame.Bottom = strip.Top;
        break;
      case tpLeft:
        frame.Left = strip.Right;
        break;
      case tpRight:
        frame.Right = strip.Left;
        break;
      default:
        frame.Top = strip.Bottom;
        break;
    }
    DrawEdge(canvas->GetHandle(), &frame, EDGE_RAISED, BF_RECT);
  }
  canvas->SetFont(FFont);
  for (const TabPlace& tab : tabs)
    if (tab.page != FActivePage) PaintTab(canvas, tab, false);
  for (const TabPlace& tab : tabs)
    if (tab.page == FActivePage) PaintTab(canvas, tab, true);
  if (FScrolling) PaintScrollButtons(canvas);
}

}  // namespace vcl
