// The glyphs a bit button of a kind shows when the form gives it none: small pictures drawn here
// on fuchsia, the colour their corner makes transparent.
#include <array>
#include <memory>

#include "controls/ButtonGlyph.h"

namespace vcl::detail {

namespace {

// Builds a 16 by 16 picture for a button kind the first time it is asked for and hands out the
// same bitmap from then on. KindGlyph checks the range and keeps the cache, Make lays the fuchsia
// ground and picks the drawing, and the helpers above it add solid rectangles or one letter. They
// all share the brush of the bitmap's canvas, so a helper sets its own colour before it fills.
constexpr Integer kSide = 16;

void Cells(TCanvas* c, TColor color, std::initializer_list<std::array<Integer, 4>> rects) {
  c->GetBrush()->SetColor(color);
  for (const auto& r : rects) c->FillRect(Rect(r[0], r[1], r[2], r[3]));
}

// Two strokes of 2 by 2 squares. With dx 0 the short one steps down from (2, 7) to (5, 10), and
// the long one climbs from (6, 10) to (12, 4). bkAll draws two ticks, shifted by -2 and 3.
void Tick(TCanvas* c, Integer dx) {
  c->GetBrush()->SetColor(clGreen);
  for (Integer i = 0; i < 4; ++i) c->FillRect(Rect(2 + dx + i, 7 + i, 4 + dx + i, 9 + i));
  for (Integer i = 0; i < 7; ++i) c->FillRect(Rect(6 + dx + i, 10 - i, 8 + dx + i, 12 - i));
}

void Cross(TCanvas* c, TColor color) {
  c->GetBrush()->SetColor(color);
  for (Integer i = 0; i < 9; ++i) {
    c->FillRect(Rect(3 + i, 3 + i, 5 + i, 5 + i));
    c->FillRect(Rect(11 - i, 3 + i, 13 - i, 5 + i));
  }
}

void Letter(TCanvas* c, const char* text, TColor color) {
  TFont* font = c->GetFont();
  font->SetName("Arial");
  font->SetHeight(-14);
  font->SetStyle(TFontStyles{fsBold});
  font->SetColor(color);
  // With a clear brush TextOut draws only the strokes of the letter.
  c->GetBrush()->SetStyle(bsClear);
  const TSize size = c->TextExtent(text);
  // Centres the measured text: a letter 10 wide and 16 high starts at (3, 0).
  c->TextOut((kSide - size.cx) / 2, (kSide - size.cy) / 2, text);
  c->GetBrush()->SetStyle(bsSolid);
}

std::unique_ptr<TBitmap> Make(TBitBtnKind kind) {
  auto glyph = std::make_unique<TBitmap>();
  glyph->SetSize(kSide, kSide);
  TCanvas* c = glyph->GetCanvas();
  c->GetBrush()->SetColor(clFuchsia);
  c->FillRect(Rect(0, 0, kSide, kSide));
  switch (kind) {
    case bkOK:
    case bkYes:
      Tick(c, 0);
      break;
    case bkAll:
      Tick(c, -2);
      Tick(c, 3);
      break;
    case bkCancel:
    case bkAbort:
      Cross(c, clRed);
      break;
    case bkNo:
      // A red ring with a bar across.
      Cells(c, clRed,
            {{5, 2, 11, 4},
             {5, 12, 11, 14},
             {2, 5, 4, 11},
             {12, 5, 14, 11},
             {3, 3, 6, 5},
             {10, 3, 13, 5},
             {3, 11, 6, 13},
             {10, 11, 13, 13},
             {4, 7, 12, 9}});
      break;
    case bkHelp:
      Letter(c, "?", clNavy);
      break;
    case bkRetry:
      Letter(c, "R", clGreen);
      break;
    case bkIgnore:
      Letter(c, "I", clOlive);
      break;
    case bkClose:
      // A door ajar in its frame.
      Cells(c, clBlack, {{3, 1, 13, 2}, {3, 1, 4, 15}, {12, 1, 13, 15}, {2, 14, 14, 15}});
      Cells(c, clMaroon, {{4, 2, 10, 14}});
      Cells(c, clYellow, {{8, 8, 9, 9}});
      break;
    case bkCustom:
      return nullptr;
  }
  return glyph;
}

}  // namespace

TBitmap* KindGlyph(TBitBtnKind kind) {
  static std::array<std::unique_ptr<TBitmap>, bkAll + 1> glyphs;
  // The kind is used as an array index below, so the range check has to come first.
  if (kind < bkCustom || kind > bkAll) return nullptr;
  auto& glyph = glyphs[static_cast<size_t>(kind)];
  // For bkCustom Make returns null, so its slot stays empty and the caller gets null. The array
  // owns the bitmaps; callers only borrow them.
  if (glyph == nullptr) glyph = Make(kind);
  return glyph.get();
}

}  // namespace vcl::detail
