// Text beyond Latin: fallback faces for characters the font lacks, right-to-left ordering,
// joining, and measurement that agrees with the drawing; and Latin and Cyrillic kept to the
// classic one-glyph-per-character output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GdiFixture.h"
#include "vcl/Windows.h"

namespace vcl {
namespace {

using namespace gdi_test;

class GdiTextScripts : public ::testing::Test {
 protected:
  GdiTextScripts() : canvas(400, 40), font(TestFont("MS Sans Serif", -13)) {
    old = SelectObject(canvas.dc(), font.Get());
    SetBkMode(canvas.dc(), TRANSPARENT);
  }
  ~GdiTextScripts() override { SelectObject(canvas.dc(), old); }

  Integer Width(const std::string& text) {
    TSize size{-1, -1};
    EXPECT_TRUE(GetTextExtentPoint32A(canvas.dc(), text.data(), static_cast<Integer>(text.size()), &size));
    return size.cx;
  }
  void Draw(const std::string& text, Integer x = 2) {
    TextOutA(canvas.dc(), x, 4, text.data(), static_cast<Integer>(text.size()));
  }
  // The pieces drawn each on its own, each where the previous one's measured width ends, and
  // laid over each other as one run's glyphs are: the darker ink wins where they overlap.
  std::vector<COLORREF> Pieces(const std::vector<std::string>& pieces) {
    std::vector<COLORREF> out;
    Integer x = 2;
    for (const std::string& piece : pieces) {
      const std::vector<COLORREF> one = Whole(piece, x);
      if (out.empty()) out.assign(one.size(), kWhite);
      for (std::size_t i = 0; i < one.size(); ++i) {
        out[i] = RGB(std::min(GetRValue(out[i]), GetRValue(one[i])),
                     std::min(GetGValue(out[i]), GetGValue(one[i])),
                     std::min(GetBValue(out[i]), GetBValue(one[i])));
      }
      x += Width(piece);
    }
    return out;
  }
  std::vector<COLORREF> Whole(const std::string& text, Integer x = 2) {
    canvas.Clear(kWhite);
    Draw(text, x);
    return Pixels();
  }
  std::vector<COLORREF> Pixels() const {
    std::vector<COLORREF> out;
    for (Integer y = 0; y < canvas.Height(); ++y)
      for (Integer x = 0; x < canvas.Width(); ++x) out.push_back(canvas.Pixel(x, y));
    return out;
  }

  Canvas canvas;
  ScopedObject font;
  HGDIOBJ old;
};

// No kerning and no shaping: a line is its characters drawn one by one at their own advances
// ("AV", "Te" and "To" kern in the Liberation faces, so shaping would move them).
TEST_F(GdiTextScripts, LatinAndCyrillicAreTheirCharactersSideBySide) {
  const std::vector<std::vector<std::string>> cases = {
      {"A", "V", "A", "T", "A", "R"},
      {"T", "e", "a", " ", "T", "o", "w", "n"},
      {"С", "ъ", "е", "ш", "ь", " ", "ё", "ж"},
      {"1", "9", "9", "5", "—", "«", "Ё", "»"},
  };
  for (const auto& pieces : cases) {
    std::string text;
    for (const std::string& p : pieces) text += p;
    EXPECT_EQ(Whole(text), Pieces(pieces)) << text;
  }
}

// Right to left: the first character in memory is drawn rightmost, and numbers inside keep
// their own order; a left-to-right word before it stays first.
TEST_F(GdiTextScripts, HebrewIsDrawnRightToLeft) {
  struct Case {
    std::string text;
    std::vector<std::string> shown;  // left to right; each piece drawn on its own
  };
  const std::vector<Case> cases = {
      {"אב", {"ב", "א"}},
      {"שלום", {"ם", "ו", "ל", "ש"}},
      {"Go אב", {"G", "o", " ", "ב", "א"}},
      // A number between two right-to-left words: the words swap places around it.
      {"אב12גד", {"גד", "12", "אב"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Whole(c.text), Pieces(c.shown)) << c.text;
}

// Arabic letters take their joined forms next to each other, so the word differs from its
// letters drawn one by one, and it is ordered right to left as a whole.
TEST_F(GdiTextScripts, ArabicLettersJoin) {
  const std::string word = "بيت";
  EXPECT_NE(Whole(word), Pieces({"ت", "ي", "ب"}));
  canvas.Clear(kWhite);
  Draw(word);
  const TRect ink = canvas.InkBounds(kWhite);
  EXPECT_FALSE(IsRectEmpty(&ink));
  EXPECT_GE(ink.Left, 2);
  EXPECT_LE(ink.Right, 2 + Width(word) + 1) << Describe(ink);
}

// Characters the deck's face lacks come from a face that has them: each draws its own shape
// (not one empty box for all) inside the measured width.
TEST_F(GdiTextScripts, MissingCharactersComeFromAFallbackFace) {
  const std::vector<std::string> cases = {"文", "件", "あ", "한"};
  std::vector<std::vector<COLORREF>> drawn;
  for (const std::string& ch : cases) {
    drawn.push_back(Whole(ch));
    const TRect ink = canvas.InkBounds(kWhite);
    EXPECT_FALSE(IsRectEmpty(&ink)) << ch;
    EXPECT_GT(Width(ch), 6) << ch;
    EXPECT_LE(ink.Right, 2 + Width(ch) + 1) << ch << " " << Describe(ink);
  }
  for (std::size_t i = 1; i < drawn.size(); ++i) EXPECT_NE(drawn[i], drawn[0]) << cases[i];
  // Mixed with the face's own characters, the Latin ones keep their classic glyphs.
  EXPECT_EQ(Whole("A文B"), Pieces({"A", "文", "B"}));
}

// What is measured is what is drawn: the extent, the width DT_CALCRECT reports, and a
// right-aligned draw into a rectangle of exactly that width, which must lose no ink.
TEST_F(GdiTextScripts, MeasuringAgreesWithDrawing) {
  const std::vector<std::string> cases = {"Files",        "Файлы",       "文件和文件夹",
                                          "البحث عن ملف", "סימניות (3)", "Mail دفتر 12"};
  for (const std::string& text : cases) {
    const Integer width = Width(text);
    TRect calc{10, 0, 10, 0};
    DrawTextExA(canvas.dc(), const_cast<char*>(text.c_str()), -1, &calc,
                DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX, nullptr);
    EXPECT_EQ(calc.Right - calc.Left, width) << text;

    canvas.Clear(kWhite);
    Draw(text, 20);
    const TRect free = canvas.InkBounds(kWhite);
    canvas.Clear(kWhite);
    TRect box{20, 4, 20 + width, 40};
    DrawTextExA(canvas.dc(), const_cast<char*>(text.c_str()), -1, &box,
                DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX, nullptr);
    const TRect clipped = canvas.InkBounds(kWhite);
    EXPECT_EQ(Describe(clipped), Describe(free)) << text;
  }
}

// A caption too long for its header loses its logical end, right to left too, and what is
// left is shaped again with the dots, so joined letters keep their forms.
TEST_F(GdiTextScripts, EllipsisCutsTheLogicalEnd) {
  struct Case {
    std::string text, shown;
  };
  const std::vector<Case> cases = {
      {"שלום עולם", "שלום..."}, {"مرحبا بالعالم", "مرحبا..."}, {"Files and folders", "Files..."}};
  for (const Case& c : cases) {
    const std::vector<COLORREF> expected = Whole(c.shown);
    canvas.Clear(kWhite);
    TRect box{2, 4, 2 + Width(c.shown) + 1, 40};
    DrawTextExA(canvas.dc(), const_cast<char*>(c.text.c_str()), -1, &box,
                DT_END_ELLIPSIS | DT_SINGLELINE | DT_NOPREFIX, nullptr);
    EXPECT_EQ(Pixels(), expected) << c.text;
  }
}

// Word wrap breaks between right-to-left words too; each line is ordered on its own.
TEST_F(GdiTextScripts, WrappedRightToLeftLinesAreOrderedOnTheirOwn) {
  TEXTMETRICA tm;
  ASSERT_TRUE(GetTextMetricsA(canvas.dc(), &tm));
  const std::string text = "שלום שלום";
  TRect calc{0, 0, Width("שלום") + 2, 0};
  DrawTextExA(canvas.dc(), const_cast<char*>(text.c_str()), -1, &calc, DT_CALCRECT | DT_WORDBREAK, nullptr);
  EXPECT_EQ(calc.Bottom, 2 * tm.tmHeight);
  EXPECT_EQ(calc.Right, Width("שלום"));
}

}  // namespace
}  // namespace vcl
