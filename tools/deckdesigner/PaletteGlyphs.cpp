/*
 * Draws small pictures for the platform's own controls, for palette buttons whose class has no
 * bitmap in a package. DrawStandardGlyph looks the class name up in a table of drawing functions
 * and runs the one found on a painter that shifts glyph coordinates to the button's place. The
 * painter works on the caller's canvas and changes its pen, brush and font as it goes, so the font
 * and brush are put back afterwards. Within a glyph the order of calls matters, as later shapes
 * paint over earlier ones.
 */
#include "PaletteGlyphs.h"

#include <vcl/Buttons.h>
#include <vcl/ExtCtrls.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

namespace deckdesigner {

using namespace vcl;

namespace {

// Drawing in the glyph's own coordinates (0..23 both ways).
class TGlyphPainter {
 public:
  TGlyphPainter(TCanvas* canvas, Integer left, Integer top) : FCanvas(canvas), FLeft(left), FTop(top) {}

  // The right and bottom edges are left out, so a fill over the whole glyph ends at 24, not 23.
  void Fill(Integer x1, Integer y1, Integer x2, Integer y2, TColor color) {
    FCanvas->GetBrush()->SetColor(color);
    FCanvas->FillRect(Rect(FLeft + x1, FTop + y1, FLeft + x2, FTop + y2));
  }
  // Both ends are drawn, unlike Fill's, so a line from a point to itself still gives one pixel.
  void Line(Integer x1, Integer y1, Integer x2, Integer y2, TColor color) {
    FCanvas->GetPen()->SetColor(color);
    FCanvas->MoveTo(FLeft + x1, FTop + y1);
    FCanvas->LineTo(FLeft + x2, FTop + y2);
    FCanvas->SetPixel(FLeft + x2, FTop + y2, color);  // LineTo leaves the last pixel out
  }
  // The one-pixel outline just inside (x1, y1)-(x2, y2): top and left in `topLeft`, bottom and
  // right in `bottomRight`.
  void Outline(Integer x1, Integer y1, Integer x2, Integer y2, TColor topLeft, TColor bottomRight) {
    // The corners at the top right and bottom left are drawn twice and end up in `bottomRight`.
    Line(x1, y1, x2 - 1, y1, topLeft);
    Line(x1, y1, x1, y2 - 1, topLeft);
    Line(x1, y2 - 1, x2 - 1, y2 - 1, bottomRight);
    Line(x2 - 1, y1, x2 - 1, y2 - 1, bottomRight);
  }
  // A field sunk into the face: shadow above and left, highlight below and right, and inside that
  // the frame colour above and left.
  void Sunken(Integer x1, Integer y1, Integer x2, Integer y2, TColor inside = clWindow) {
    // The inside comes first, since it covers the whole rectangle and would wipe out the edges.
    Fill(x1, y1, x2, y2, inside);
    Outline(x1, y1, x2, y2, clBtnShadow, clBtnHighlight);
    Line(x1 + 1, y1 + 1, x2 - 2, y1 + 1, clWindowFrame);
    Line(x1 + 1, y1 + 1, x1 + 1, y2 - 2, clWindowFrame);
  }
  // An etched frame, as a group box or a bevel has: a shadow outline, a highlight one pixel down
  // and right.
  void Etched(Integer x1, Integer y1, Integer x2, Integer y2) {
    Outline(x1, y1, x2 - 1, y2 - 1, clBtnShadow, clBtnShadow);
    // Drawn second, so the highlight wins where the two outlines cross. Etched(2, 3, 23, 22) has
    // its shadow in columns 2 to 21 and its highlight in columns 3 to 22.
    Outline(x1 + 1, y1 + 1, x2, y2, clBtnHighlight, clBtnHighlight);
  }
  // The lines of a list's items at rows `ys`, the one at `selected` in the highlight's text colour.
  void ItemLines(Integer x1, Integer x2, std::initializer_list<Integer> ys, Integer selected = -1) {
    for (Integer y : ys) Line(x1, y, x2, y, y == selected ? clHighlightText : clWindowText);
  }
  void Raised(Integer x1, Integer y1, Integer x2, Integer y2) {
    TRect r = Rect(FLeft + x1, FTop + y1, FLeft + x2, FTop + y2);
    DrawButtonFace(FCanvas, r, 1, bsNew, false, false, false);
  }
  // A tick from (x, y): down two, then up four.
  void Tick(Integer x, Integer y, TColor color) {
    // Three strokes, each a row lower, make the tick three pixels thick: Tick(3, 10) covers
    // columns 3 to 9 and rows 8 to 14.
    for (Integer w = 0; w < 3; ++w) {
      Line(x, y + w, x + 2, y + 2 + w, color);
      Line(x + 2, y + 2 + w, x + 6, y - 2 + w, color);
    }
  }
  // A round button at (x, y), 12 pixels across or a small one of 7, with its dot when
  // `checked`: the ring shaded as a sunken field, the inside the window colour.
  void Radio(Integer x, Integer y, bool checked, bool small = false) {
    // The rows of a ring must each hold an 'o', because the first and last one bound the columns
    // painted. What lies outside them is left alone, so the button face shows around the circle.
    static const std::vector<String> kRing = {
        "....oooo....", "..oo....oo..", ".o........o.", ".o........o.", "o..........o", "o..........o",
        "o..........o", "o..........o", ".o........o.", ".o........o.", "..oo....oo..", "....oooo....",
    };
    static const std::vector<String> kSmallRing = {
        "..ooo..", ".o...o.", "o.....o", "o.....o", "o.....o", ".o...o.", "..ooo..",
    };
    const std::vector<String>& ring = small ? kSmallRing : kRing;
    const Integer size = static_cast<Integer>(ring.size());
    for (Integer row = 0; row < size; ++row) {
      const String& line = ring[static_cast<size_t>(row)];
      const size_t first = line.find('o'), last = line.rfind('o');
      for (size_t col = first; col <= last; ++col) {
        const Integer c = static_cast<Integer>(col);
        // The diagonal from the lower left to the upper right splits the ring: in the large one,
        // row 1 column 9 adds up to 10 and is shadow, row 2 column 10 adds up to 12 and is
        // highlight.
        const TColor ringColor = row + c <= size - 1 ? clBtnShadow : clBtnHighlight;
        Pixel(x + c, y + row, line[col] == 'o' ? ringColor : clWindow);
      }
    }
    if (!checked) return;
    if (small) {
      // Two crossing bars make a plus of five pixels around the centre, (3, 3).
      Fill(x + 2, y + 3, x + 5, y + 4, clWindowText);
      Fill(x + 3, y + 2, x + 4, y + 5, clWindowText);
    } else {
      // Two overlapping rectangles make a 4 by 4 dot without its corners, in columns and rows 4 to
      // 7.
      Fill(x + 5, y + 4, x + 7, y + 8, clWindowText);
      Fill(x + 4, y + 5, x + 8, y + 7, clWindowText);
    }
  }
  void Pixel(Integer x, Integer y, TColor color) { FCanvas->SetPixel(FLeft + x, FTop + y, color); }
  void Text(Integer x, Integer y, const String& text, Integer height, TColor color, bool bold = false) {
    TFont* font = FCanvas->GetFont();
    font->SetHeight(height);
    font->SetColor(color);
    font->SetStyle(bold ? TFontStyles{fsBold} : TFontStyles{});
    // A clear brush keeps the text from painting a box over what is already drawn; the solid one
    // set afterwards is what later fills need.
    FCanvas->GetBrush()->SetStyle(bsClear);
    FCanvas->TextOut(FLeft + x, FTop + y, text);
    FCanvas->GetBrush()->SetStyle(bsSolid);
  }

 private:
  TCanvas* FCanvas;
  Integer FLeft, FTop;
};

using TGlyph = std::function<void(TGlyphPainter&)>;

// The table is built at the first call and shared by later ones. Keys are exact class names, and
// each function draws within the 24 by 24 square.
const std::map<String, TGlyph>& Glyphs() {
  static const std::map<String, TGlyph> glyphs = {
      {"TLabel", [](TGlyphPainter& p) { p.Text(5, 2, "A", -19, clWindowText, true); }},
      {"TEdit",
       [](TGlyphPainter& p) {
         p.Sunken(0, 6, 24, 19);
         p.Text(4, 6, "ab", -11, clWindowText);
         p.Line(17, 9, 17, 15, clWindowText);
       }},
      {"TMemo",
       [](TGlyphPainter& p) {
         p.Sunken(1, 1, 23, 23);
         // Lines at rows 6, 10, 14 and 18, the last one shorter, as the end of a paragraph.
         for (Integer i = 0; i < 4; ++i) p.Line(5, 6 + 4 * i, i == 3 ? 12 : 18, 6 + 4 * i, clWindowText);
       }},
      {"TButton",
       [](TGlyphPainter& p) {
         p.Raised(0, 5, 24, 19);
         p.Text(6, 5, "OK", -10, clBtnText);
       }},
      {"TCheckBox",
       [](TGlyphPainter& p) {
         p.Sunken(1, 6, 13, 18);
         p.Tick(3, 10, clWindowText);
         p.Line(16, 12, 22, 12, clWindowText);
       }},
      {"TRadioButton",
       [](TGlyphPainter& p) {
         p.Radio(0, 6, true);
         p.Line(15, 12, 22, 12, clWindowText);
       }},
      {"TListBox",
       [](TGlyphPainter& p) {
         p.Sunken(1, 1, 23, 23);
         // The selection bar covers rows 8 to 12 and has to be there before the item line at row
         // 10 is drawn on it in the highlight's text colour.
         p.Fill(3, 8, 21, 13, clHighlight);
         p.ItemLines(5, 16, {5, 10, 15, 19}, 10);
       }},
      {"TComboBox",
       [](TGlyphPainter& p) {
         p.Sunken(0, 6, 24, 19);
         p.Line(4, 12, 10, 12, clWindowText);
         p.Raised(13, 8, 22, 17);
         // A down arrow from three centred lines, 5, 3 and 1 pixels wide.
         for (Integer i = 0; i < 3; ++i) p.Line(15 + i, 11 + i, 19 - i, 11 + i, clBtnText);
       }},
      {"TGroupBox",
       [](TGlyphPainter& p) {
         p.Etched(1, 5, 24, 23);
         // Opens a gap in the frame's top edge, one pixel wider than the caption on either side.
         p.Fill(4, 2, 14, 9, clBtnFace);
         p.Fill(5, 5, 13, 7, clWindowText);  // its caption
       }},
      {"TRadioGroup",
       [](TGlyphPainter& p) {
         p.Etched(0, 1, 24, 24);
         p.Radio(4, 5, true, true);
         p.Radio(4, 13, false, true);
         p.Line(13, 8, 19, 8, clWindowText);
         p.Line(13, 16, 19, 16, clWindowText);
       }},
      {"TPanel",
       [](TGlyphPainter& p) {
         p.Raised(1, 3, 23, 21);
         p.Line(7, 12, 16, 12, clBtnShadow);
       }},
      {"TBitBtn",
       [](TGlyphPainter& p) {
         p.Raised(0, 4, 24, 20);
         p.Tick(4, 10, clGreen);
         p.Line(13, 12, 19, 12, clBtnText);
       }},
      {"TBevel",
       [](TGlyphPainter& p) {
         p.Etched(2, 3, 23, 22);
         p.Etched(6, 7, 19, 18);
       }},
      {"TMainMenu",
       [](TGlyphPainter& p) {
         p.Fill(1, 2, 23, 8, clBtnFace);
         p.Line(1, 8, 22, 8, clBtnShadow);
         p.Fill(3, 3, 9, 8, clHighlight);
         p.Line(4, 5, 7, 5, clHighlightText);
         p.Line(12, 5, 19, 5, clWindowText);
         // The open menu hangs below the bar's shadow line, its left edge in line with the
         // highlighted item.
         p.Fill(3, 9, 15, 22, clWindow);
         p.Line(3, 9, 3, 21, clWindowFrame);
         p.Line(3, 21, 14, 21, clWindowFrame);
         p.Line(14, 9, 14, 21, clWindowFrame);
         p.ItemLines(5, 12, {12, 15, 18});
       }},
      {"TPopupMenu",
       [](TGlyphPainter& p) {
         // The menu is drawn before the pointer, whose lower rows reach over its left edge.
         p.Fill(5, 3, 22, 21, clBtnFace);
         p.Outline(5, 3, 22, 21, clBtnHighlight, clWindowFrame);
         p.Fill(7, 10, 20, 14, clHighlight);
         p.ItemLines(9, 18, {7, 12, 17}, 12);
         // The pointer that opened it.
         for (Integer i = 0; i < 6; ++i) p.Line(1, 1 + i, 1 + i, 1 + i, clWindowText);
       }},
      {"TActionList",
       [](TGlyphPainter& p) {
         p.Sunken(1, 1, 23, 23);
         const TColor marks[] = {clRed, clGreen, clBlue};
         for (Integer i = 0; i < 3; ++i) {
           // Squares of 4 pixels, 5 apart, leave one row free between them.
           p.Fill(5, 5 + 5 * i, 9, 9 + 5 * i, marks[i]);
           p.Line(11, 7 + 5 * i, 19, 7 + 5 * i, clWindowText);
         }
       }},
      {"TTimer",
       [](TGlyphPainter& p) {
         // The ring fills columns and rows 6 to 17, and both hands start at (12, 12).
         p.Radio(6, 6, false);
         p.Fill(8, 3, 16, 5, clWindowFrame);  // the crown
         p.Line(12, 12, 12, 8, clWindowText);
         p.Line(12, 12, 15, 12, clRed);
       }},
  };
  return glyphs;
}

}  // namespace

// Returns false with nothing drawn for a class not in the table, and the palette then writes the
// start of its name instead.
bool DrawStandardGlyph(TCanvas* canvas, const String& className, Integer left, Integer top) {
  const auto found = Glyphs().find(className);
  if (found == Glyphs().end()) return false;
  // The canvas's font is the palette's, for the tabs and the names of classes without a picture.
  TFont font;
  // Takes a copy of the settings, since Text changes the canvas's own font in place.
  font.Assign(canvas->GetFont());
  TGlyphPainter painter(canvas, left, top);
  found->second(painter);
  canvas->SetFont(&font);
  // Fill leaves its last colour in the brush, clHighlight after the list box for one. The pen is
  // not put back; the palette sets its colour before drawing its tabs.
  canvas->GetBrush()->SetColor(clBtnFace);
  canvas->GetBrush()->SetStyle(bsSolid);
  return true;
}

}  // namespace deckdesigner
