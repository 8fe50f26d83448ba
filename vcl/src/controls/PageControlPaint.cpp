// The page control's tabs: their places (one row, or rows with the active tab's row next to the
// page) and the classic look of raised tabs over a raised page frame.
#include <algorithm>

#include "controls/ButtonGlyph.h"
#include "controls/ControlsInternal.h"
#include "vcl/ComCtrls.h"

namespace vcl {

namespace {
constexpr Integer kTabPadding = 6;  // left and right of a caption
constexpr Integer kRaise = 2;       // the active tab stands this much higher and wider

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
  const Integer room = std::max<Integer>(GetClientWidth() - 2 * kRaise, 1);
  // Rows from the top; each tab its caption's width (accelerator mark left out) plus padding.
  std::vector<std::vector<TabPlace>> rows(1);
  Integer x = 0;
  for (TTabSheet* page : FPages) {
    if (!page->GetTabVisible()) continue;
    String shown;
    const String& caption = page->GetCaption();
    for (size_t i = 0; i < caption.size(); ++i) {
      if (caption[i] == '&' && i + 1 < caption.size()) ++i;
      shown += caption[i];
    }
    const Integer width = FTabWidth > 0
                              ? FTabWidth
                              : canvas->TextWidth(shown) + 2 * kTabPadding + ImageRoom(page->GetImageIndex());
    if (FMultiLine && x > 0 && x + width > room) {
      rows.emplace_back();
      x = 0;
    }
    rows.back().push_back({page, Bounds(kRaise + x, 0, width, rowHeight)});
    x += width;
  }
  // One row too wide: it starts at the first tab scrolled to.
  FScrolling = !FMultiLine && x > room;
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
      OffsetRect(&tab.rect, 0, kRaise + static_cast<Integer>(r) * rowHeight);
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

TRect TPageControl::GetDisplayRect() {
  const TRect client = GetClientRect();
  const Integer top = Tabs().empty() ? 0 : kRaise + FRows * RowHeight();
  return Rect(client.Left + 4, client.Top + top + 4, std::max(client.Right - 4, client.Left + 4),
              std::max(client.Bottom - 4, client.Top + top + 4));
}

void TPageControl::Paint() {
  TCanvas* canvas = GetCanvas();
  const TRect client = GetClientRect();
  TBrush* brush = canvas->GetBrush();
  brush->SetStyle(bsSolid);
  brush->SetColor(FColor);
  canvas->FillRect(client);
  const std::vector<TabPlace> tabs = Tabs();
  const Integer frameTop = tabs.empty() ? 0 : kRaise + FRows * RowHeight();
  TRect frame = Rect(client.Left, frameTop, client.Right, client.Bottom);
  DrawEdge(canvas->GetHandle(), &frame, EDGE_RAISED, BF_RECT);

  canvas->SetFont(FFont);
  TRect activeCaption{};
  auto drawTab = [&](const TabPlace& tab, bool active) {
    TRect r = tab.rect;
    if (active) r = Rect(r.Left - kRaise, r.Top - kRaise, r.Right + kRaise, r.Bottom + 1);
    brush->SetColor(FColor);
    canvas->FillRect(Rect(r.Left, r.Top, r.Right, active ? r.Bottom + 1 : r.Bottom));
    // Left and top in highlight with a cut corner, right in shadow and dark shadow; no bottom.
    HDC dc = canvas->GetHandle();
    auto line = [&](TRect span, Integer color) { FillRect(dc, &span, GetSysColorBrush(color)); };
    line(Rect(r.Left, r.Top + 2, r.Left + 1, r.Bottom), COLOR_BTNHIGHLIGHT);
    line(Rect(r.Left + 1, r.Top + 1, r.Left + 2, r.Top + 2), COLOR_BTNHIGHLIGHT);
    line(Rect(r.Left + 2, r.Top, r.Right - 2, r.Top + 1), COLOR_BTNHIGHLIGHT);
    line(Rect(r.Right - 2, r.Top + 1, r.Right - 1, r.Bottom), COLOR_BTNSHADOW);
    line(Rect(r.Right - 1, r.Top + 2, r.Right, r.Bottom), COLOR_3DDKSHADOW);
    TRect text = r;
    if (active) OffsetRect(&text, 0, -1);
    if (const Integer room = ImageRoom(tab.page->GetImageIndex()); room > 0) {
      FImages->Draw(canvas, text.Left + kTabPadding, (text.Top + text.Bottom - FImages->GetHeight()) / 2,
                    tab.page->GetImageIndex());
      text.Left += room;
    }
    detail::DrawStateText(dc, tab.page->GetCaption(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                          GetEnabled() && tab.page->GetEnabled(),
                          tab.page->FHighlighted ? clHighlight : FFont->GetColor());
    if (active) activeCaption = Rect(r.Left + 3, r.Top + 3, r.Right - 3, r.Bottom - 2);
  };
  for (const TabPlace& tab : tabs)
    if (tab.page != FActivePage) drawTab(tab, false);
  for (const TabPlace& tab : tabs)
    if (tab.page == FActivePage) drawTab(tab, true);
  if (Focused() && !IsRectEmpty(&activeCaption)) detail::DrawFocusFrame(canvas, activeCaption);
  if (FScrolling) PaintScrollButtons(canvas);
}

}  // namespace vcl
