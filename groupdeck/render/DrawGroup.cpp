// One group header: a raised button face on the control's canvas and the caption, upright or
// turned, written on the window's DC.
#include <vcl/Buttons.h>
#include <vcl/GdiScopes.h>
#include <vcl/Saturate.h>

#include <algorithm>
#include <limits>

#include "groupdeck/deck/GroupDeck.h"
#include "groupdeck/render/CaptionLayout.h"

namespace groupdeck {

using namespace vcl;
namespace {

// The greyed look of a disabled header, in this order: a clear brush, the caption colour, then
// the fill colour (which makes the brush solid again for the fill that follows).
void StartDisabledCaption(TCanvas* canvas, HDC dc) {
  canvas->GetBrush()->SetStyle(bsClear);
  SetTextColor(dc, ColorToRGB(clInactiveBorder));
  canvas->GetBrush()->SetColor(clBtnShadow);
}

// The dotted focus rectangle of the focused header, on the edge of the face's interior: a
// header is only a little taller than its caption, and one pixel further in would cross it.
// The canvas's pen and brush are given back as they were: the caller's drawing goes on with them.
void DrawHeaderFocus(TCanvas* canvas, const TRect& r) {
  if (r.Right - r.Left < 2 || r.Bottom - r.Top < 2) return;
  TPen pen;
  pen.Assign(canvas->GetPen());
  TBrush brush;
  brush.Assign(canvas->GetBrush());
  auto restore = [&] {
    canvas->GetPen()->Assign(&pen);
    canvas->GetBrush()->Assign(&brush);
  };
  try {
    canvas->GetPen()->SetStyle(psDot);
    canvas->GetPen()->SetWidth(1);
    canvas->GetPen()->SetColor(clWindowText);
    canvas->GetBrush()->SetStyle(bsClear);
    canvas->Rectangle(r);
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

Integer TextLength(const String& text) {
  return static_cast<Integer>(std::min<size_t>(text.size(), std::numeric_limits<Integer>::max()));
}

}  // namespace

void TCustomGroupDeck::DrawGroup(Integer index) {
  // A deck not placed on anything has no window to draw on yet (captions set before SetParent);
  // its headers are drawn by the first paint once it has one.
  if (!HandleAllocated() && GetParent() == nullptr) return;
  // The window DC and the caption's font are given back when the drawing ends, also when it
  // ends with an exception. The turned font is declared first so that it goes last: a font
  // still selected (its deselection failed) cannot be deleted, but once the DC is released
  // nothing holds it.
  ScopedObject turnedFont;
  const HWND wnd = GetHandle();
  const ScopedDC dc(wnd, GetWindowDC(wnd));
  SelectedObject font;
  SetBkMode(dc.Get(), TRANSPARENT);
  if (index < 0 || index >= GetGroupCount()) return;

  TCanvas* canvas = GetCanvas();
  TRect r;
  try {
    const TRect g = GetGroupRect(index);
    r = DrawButtonFace(canvas, g, 1, bsNew, true, false, false);
  } catch (...) {
    throw EdeckException("Error On ButtonFace DrawGroup[" + IntToStr(index) + "]");
  }

  TDeckPage* page = GetGroup(index);
  const String caption = page != nullptr ? page->GetCaption() : "Not Found at " + IntToStr(index);
  const Integer length = TextLength(caption);
  const bool enabled = page == nullptr || page->GetEnabled();
  const Integer fh = GetFontHeight(FGroupFont);

  if (FGroupPosition == tgVertical) {
    font = SelectedObject(dc.Get(), canvas->GetFont()->GetHandle());
    TRect t = CaptionTextRect(r, fh);
    const UINT format = CaptionFormat(FGroupJustification);
    if (enabled) {
      SetTextColor(dc.Get(), ColorToRGB(FGroupFont->GetColor()));
    } else {
      StartDisabledCaption(canvas, dc.Get());
      canvas->FillRect(DisabledCaptionFill(t));
    }
    DrawTextExA(dc.Get(), caption.c_str(), length, &t, format, nullptr);
  } else {
    const LOGFONTA lf = TurnedCaptionFont(*FGroupFont);
    turnedFont.Reset(CreateFontIndirectA(&lf));
    font = SelectedObject(dc.Get(), turnedFont.Get());
    TSize extent;
    GetTextExtentPointA(dc.Get(), caption.c_str(), length, &extent);
    const TPoint offset = TurnedCaptionOffset(r, fh, extent.cx, FGroupJustification);
    TPoint origin = AddPoints(Point(r.Left, r.Top), offset);
    if (enabled) {
      SetTextColor(dc.Get(), ColorToRGB(FGroupFont->GetColor()));
    } else {
      StartDisabledCaption(canvas, dc.Get());
      TRect inner = r;
      InflateRect(&inner, -1, -1);
      canvas->FillRect(inner);
      // The offsets of the full interior from the shrunk one's corner: 1 pixel right and down.
      origin = AddPoints(Point(inner.Left, inner.Top), offset);
    }
    TextOutA(dc.Get(), origin.X, origin.Y, caption.c_str(), length);
  }
  if (ShowsHeaderFocus(index)) DrawHeaderFocus(canvas, r);
}

}  // namespace groupdeck
