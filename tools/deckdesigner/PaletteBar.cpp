/*
 * Draws a row of tabs with a row of class buttons below it, and turns left presses on them into a
 * chosen page or an armed class. Refresh fills the page and class lists that painting and hit
 * testing both walk, and both take their rectangles from TabRect and ButtonRect, so a press lands
 * on what is drawn there. The armed class stays in FArmed until a second press, Disarm or Refresh
 * clears it.
 */
#include "PaletteBar.h"

#include <vcl/Buttons.h>
#include <vcl/Classes.h>

#include <algorithm>

#include "PaletteGlyphs.h"

namespace deckdesigner {

using namespace vcl;

namespace {

constexpr Integer kTabPadding = 8;
constexpr Integer kBitmapSize = 24;

// The bitmap with its lower-left colour left out, so the button face shows through.
void DrawTransparent(TCanvas* canvas, const TPaletteBitmap& bitmap, Integer left, Integer top) {
  // A pixel of this colour is skipped wherever it lies, inside the picture as well as around it.
  const Integer transparent = bitmap.TransparentColor();
  for (Integer y = 0; y < bitmap.Height; ++y) {
    for (Integer x = 0; x < bitmap.Width; ++x) {
      const Integer color = bitmap.PixelAt(x, y);
      if (color != transparent) canvas->SetPixel(left + x, top + y, static_cast<TColor>(color));
    }
  }
}

// PtInRect counts the left and top edges in and the right and bottom ones out, so a point on the
// edge two tabs share belongs to the right-hand one.
bool Inside(TRect r, TPoint p) { return PtInRect(&r, p) != 0; }

}  // namespace

TPaletteBar::TPaletteBar(TComponent* owner, const TDesignPackages& packages)
    : TCustomControl(owner), FPackages(packages) {
  Refresh();
}

void TPaletteBar::Refresh() {
  FPages = GetPalettePages();
  // The list may have become shorter than the page index kept from before; the first page is shown
  // then.
  if (FPage >= static_cast<Integer>(FPages.size())) FPage = 0;
  FClasses = FPages.empty() ? std::vector<TClass>{} : GetPaletteClasses(FPages[static_cast<size_t>(FPage)]);
  // The new class list need not hold the armed class, so no button might show it as pressed.
  FArmed = nullptr;
  Invalidate();
}

void TPaletteBar::Disarm() {
  FArmed = nullptr;
  Invalidate();
}

// Adds up the widths from the left: texts 30 and 40 wide give tabs from 2 to 48 and from 48 to
// 104. The font is set here because MouseDown calls this outside Paint, and the widths must match
// the text DrawTabs writes. An index without a tab gives an empty rectangle, which no point is
// inside.
TRect TPaletteBar::TabRect(Integer page) {
  TCanvas* canvas = GetCanvas();
  canvas->SetFont(GetFont());
  Integer left = 2;
  for (Integer i = 0; i < static_cast<Integer>(FPages.size()); ++i) {
    const Integer width = canvas->TextWidth(FPages[static_cast<size_t>(i)]) + 2 * kTabPadding;
    if (i == page) return Rect(left, 2, left + width, kTabHeight);
    left += width;
  }
  return Rect(0, 0, 0, 0);
}

Integer TPaletteBar::WidthNeeded() {
  // No text is measured: the canvas is not asked for before the window is made.
  Integer width = 0;
  for (const String& page : FPages) {
    const Integer count = static_cast<Integer>(GetPaletteClasses(page).size());
    // With ten classes the last button runs from 274 to 302, which asks for 306. A page without
    // classes asks for ButtonRect(-1), whose right edge is 2, and so for 6.
    width = std::max(width, ButtonRect(count - 1).Right + 4);
  }
  return width;
}

TRect TPaletteBar::ButtonRect(Integer index) const {
  const Integer left = 4 + index * (kButtonSize + 2);
  return Rect(left, kTabHeight + 4, left + kButtonSize, kTabHeight + 4 + kButtonSize);
}

void TPaletteBar::Paint() {
  TCanvas* canvas = GetCanvas();
  canvas->GetBrush()->SetColor(clBtnFace);
  canvas->FillRect(GetClientRect());
  DrawTabs();
  for (Integer i = 0; i < static_cast<Integer>(FClasses.size()); ++i) DrawButton(i);
}

void TPaletteBar::DrawTabs() {
  TCanvas* canvas = GetCanvas();
  const Integer right = GetClientWidth();
  // The line the tabs stand on; the chosen tab breaks through it.
  canvas->GetPen()->SetColor(clBtnHighlight);
  canvas->MoveTo(0, kTabHeight);
  canvas->LineTo(right, kTabHeight);
  for (Integer i = 0; i < static_cast<Integer>(FPages.size()); ++i) {
    TRect r = TabRect(i);
    const bool chosen = i == FPage;
    if (!chosen) r.Top += 2;
    canvas->GetBrush()->SetColor(clBtnFace);
    // The chosen tab is filled one row further down, over the line drawn before the loop; the
    // others end just above it.
    canvas->FillRect(Rect(r.Left, r.Top, r.Right, chosen ? kTabHeight + 1 : kTabHeight));
    canvas->GetPen()->SetColor(clBtnHighlight);
    canvas->MoveTo(r.Left, chosen ? kTabHeight : kTabHeight - 1);
    canvas->LineTo(r.Left, r.Top);
    canvas->LineTo(r.Right - 1, r.Top);
    canvas->GetPen()->SetColor(clBtnShadow);
    canvas->MoveTo(r.Right - 1, r.Top + 1);
    canvas->LineTo(r.Right - 1, chosen ? kTabHeight + 1 : kTabHeight);
    canvas->GetBrush()->SetStyle(bsClear);
    canvas->GetFont()->SetColor(clBtnText);
    canvas->TextOut(r.Left + kTabPadding, r.Top + 2, FPages[static_cast<size_t>(i)]);
    canvas->GetBrush()->SetStyle(bsSolid);
  }
}

void TPaletteBar::DrawButton(Integer index) {
  TCanvas* canvas = GetCanvas();
  const TClass cls = FClasses[static_cast<size_t>(index)];
  const bool down = cls == FArmed;
  const TRect inner = DrawButtonFace(canvas, ButtonRect(index), 1, bsNew, false, down, false);
  // The picture moves one pixel right and down with a pressed button.
  const Integer left = inner.Left + (inner.Width() - kBitmapSize) / 2 + (down ? 1 : 0);
  const Integer top = inner.Top + (inner.Height() - kBitmapSize) / 2 + (down ? 1 : 0);
  if (const TPaletteBitmap* bitmap = FPackages.BitmapOf(cls->Name)) {
    DrawTransparent(canvas, *bitmap, left, top);
  } else if (!DrawStandardGlyph(canvas, cls->Name, left, top)) {
    // A class without a bitmap shows the start of its name.
    canvas->GetBrush()->SetStyle(bsClear);
    canvas->TextOut(left, top + 4, String(cls->Name).substr(0, 3));
    canvas->GetBrush()->SetStyle(bsSolid);
  }
}

void TPaletteBar::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TCustomControl::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  const TPoint p{x, y};
  for (Integer i = 0; i < static_cast<Integer>(FPages.size()); ++i) {
    if (Inside(TabRect(i), p)) {
      FPage = i;
      // Reads the classes of the page just set and disarms, even when the tab was the chosen one
      // already.
      Refresh();
      return;
    }
  }
  for (Integer i = 0; i < static_cast<Integer>(FClasses.size()); ++i) {
    if (Inside(ButtonRect(i), p)) {
      const TClass cls = FClasses[static_cast<size_t>(i)];
      // Arming a class replaces the one armed before. A press in the gap between buttons reaches
      // neither loop's body and leaves it armed.
      FArmed = FArmed == cls ? nullptr : cls;
      Invalidate();
      return;
    }
  }
}

}  // namespace deckdesigner
