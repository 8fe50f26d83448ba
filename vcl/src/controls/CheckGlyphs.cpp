// The check box's and the radio button's glyphs, drawn pixel row by pixel row as the classic
// desktop draws them at 13 x 13 and 12 x 12.
#include "controls/ControlsInternal.h"
#include "vcl/StdCtrls.h"

namespace vcl {

namespace {

void Span(TCanvas* canvas, Integer x, Integer y, Integer width, TColor color) {
  canvas->GetBrush()->SetColor(color);
  canvas->FillRect(Rect(x, y, x + width, y + 1));
}

// o: the outer ring, i: the inner ring, w: the field; the upper left half of each ring is dark.
constexpr const char* kRadio[] = {
    "....oooo....", "..ooiiiioo..", ".oiiwwwwiio.", ".oiwwwwwwio.", "oiwwwwwwwwio", "oiwwwwwwwwio",
    "oiwwwwwwwwio", "oiwwwwwwwwio", ".oiwwwwwwio.", ".oiiwwwwiio.", "..ooiiiioo..", "....oooo....",
};

// The dot, 4 x 4 in the middle.
constexpr const char* kDot[] = {".##.", "####", "####", ".##."};

}  // namespace

void DrawCheckGlyph(TCanvas* canvas, const TRect& box, TCheckBoxState state, bool enabled, bool pressed) {
  TRect r = Rect(box.Left, box.Top, box.Left + 13, box.Top + 13);
  canvas->GetBrush()->SetStyle(bsSolid);
  DrawEdge(canvas->GetHandle(), &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  // The field turns to the face colour while pressed, when disabled and when grayed.
  const bool face = pressed || !enabled || state == cbGrayed;
  canvas->GetBrush()->SetColor(face ? clBtnFace : clWindow);
  canvas->FillRect(r);
  if (state == cbUnchecked) return;
  const TColor mark = !enabled || state == cbGrayed ? clBtnShadow : clWindowText;
  detail::DrawCheckMark(canvas, TPoint{r.Left + 1, r.Top + 1}, mark);
}

void DrawRadioGlyph(TCanvas* canvas, const TRect& box, bool checked, bool enabled, bool pressed) {
  canvas->GetBrush()->SetStyle(bsSolid);
  const TColor field = pressed || !enabled ? clBtnFace : clWindow;
  for (Integer y = 0; y < 12; ++y) {
    for (Integer x = 0; x < 12; ++x) {
      const char c = kRadio[y][x];
      if (c == '.') continue;
      const bool upperLeft = x + y < 11;
      TColor color = field;
      if (c == 'o') color = upperLeft ? clBtnShadow : clBtnHighlight;
      if (c == 'i') color = upperLeft ? cl3DDkShadow : cl3DLight;
      Span(canvas, box.Left + x, box.Top + y, 1, color);
    }
  }
  if (!checked) return;
  const TColor dot = enabled ? clWindowText : clBtnShadow;
  for (Integer y = 0; y < 4; ++y) {
    for (Integer x = 0; x < 4; ++x) {
      if (kDot[y][x] == '#') Span(canvas, box.Left + 4 + x, box.Top + 4 + y, 1, dot);
    }
  }
}

}  // namespace vcl
