// DrawTextExA: justification, vertical placement, ellipsis, prefixes, clipping, measuring.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GdiFixture.h"
#include "vcl/Windows.h"

namespace vcl {
namespace {

using namespace gdi_test;

// Checks DrawTextExA mostly by comparing pictures: a test draws into a rectangle, works out where
// the text should start, and compares the whole canvas with plain TextOutA output at that point.
// Expected positions come from measured widths, so they follow the font, while the line height of
// 13 is fixed in the expectations. The canvas keeps its ink between draws, so it is cleared before
// each new picture within a test.
class GdiDrawText : public ::testing::Test {
 protected:
  Canvas canvas{120, 40};
  GdiDrawText() { SetBkMode(canvas.dc(), TRANSPARENT); }

  Integer Width(const std::string& text) {
    TSize size;
    GetTextExtentPointA(canvas.dc(), text.data(), static_cast<Integer>(text.size()), &size);
    return size.cx;
  }
  // The rectangle is taken by value, so a format that changes it leaves the caller's copy alone;
  // tests that need the measured rectangle call DrawTextExA directly.
  Integer Draw(const std::string& text, TRect rect, UINT format) {
    return DrawTextExA(canvas.dc(), text.data(), static_cast<Integer>(text.size()), &rect, format, nullptr);
  }
  // What TextOutA draws for `text` at (x, y) on a fresh canvas of the same size.
  std::unique_ptr<Canvas> Reference(const std::string& text, Integer x, Integer y) {
    // Uses the same size and background mode as the tested canvas, and no test here selects a
    // font, so differing pixels come from placement, clipping or the text itself.
    auto ref = std::make_unique<Canvas>(canvas.Width(), canvas.Height());
    SetBkMode(ref->dc(), TRANSPARENT);
    TextOutA(ref->dc(), x, y, text.data(), static_cast<Integer>(text.size()));
    return ref;
  }
  // Compares the full canvas, not just the text's rectangle, so stray ink anywhere fails. The
  // other canvas must be at least as large, as Reference makes it.
  bool SamePixels(const Canvas& other) {
    for (Integer y = 0; y < canvas.Height(); ++y)
      for (Integer x = 0; x < canvas.Width(); ++x)
        if (canvas.Pixel(x, y) != other.Pixel(x, y)) return false;
    return true;
  }
};

TEST_F(GdiDrawText, JustificationPlacesInkInsideTheRectangleInOrder) {
  const TRect rect{10, 5, 110, 25};
  const std::string text = "Caption";
  const Integer w = Width(text);
  TRect boxes[3];
  const UINT flags[3] = {DT_LEFT, DT_CENTER, DT_RIGHT};
  for (int i = 0; i < 3; ++i) {
    canvas.Clear(kWhite);
    EXPECT_EQ(Draw(text, rect, DT_SINGLELINE | flags[i]), 13);
    boxes[i] = canvas.InkBounds(kWhite);
    TRect inside;
    // The intersection equals the ink only when the ink lies wholly inside the rectangle.
    // IntersectRect returns false for an empty result, so a blank canvas fails too.
    EXPECT_TRUE(IntersectRect(&inside, &boxes[i], &rect) && inside == boxes[i]) << Describe(boxes[i]);
  }
  EXPECT_LT(boxes[0].Left, boxes[1].Left);
  EXPECT_LT(boxes[1].Left, boxes[2].Left);
  // Each is the same drawing as TextOutA at the aligned start.
  const Integer starts[3] = {rect.Left, rect.Left + (rect.Width() - w) / 2, rect.Right - w};
  for (int i = 0; i < 3; ++i) {
    canvas.Clear(kWhite);
    Draw(text, rect, DT_SINGLELINE | flags[i]);
    EXPECT_TRUE(SamePixels(*Reference(text, starts[i], rect.Top))) << "flag " << flags[i];
  }
}

TEST_F(GdiDrawText, VerticalPlacementOfASingleLine) {
  const TRect rect{0, 4, 120, 34};  // 30 high, the cell 13
  struct Case {
    UINT flag;
    Integer cellTop, result;
  };
  for (Case c :
       {Case{DT_TOP, 4, 13}, Case{DT_VCENTER, 4 + (30 - 13) / 2, 8 + 13}, Case{DT_BOTTOM, 34 - 13, 30}}) {
    canvas.Clear(kWhite);
    EXPECT_EQ(Draw("Hy", rect, DT_SINGLELINE | c.flag), c.result) << c.flag;
    EXPECT_TRUE(SamePixels(*Reference("Hy", 0, c.cellTop))) << c.flag;
  }
}

TEST_F(GdiDrawText, EndEllipsisCutsCharactersToFit) {
  const std::string text = "A caption far too long for its header";
  const TRect rect{4, 2, 64, 20};
  // Without an overflow there would be nothing to shorten and the test would prove nothing.
  ASSERT_GT(Width(text), rect.Width());
  // The longest prefix that fits together with "...".
  std::string prefix;
  // Stops at the first length that no longer fits in the 60 pixels, relying on the width growing
  // with each added character.
  for (std::size_t n = 1; n <= text.size() && Width(text.substr(0, n)) + Width("...") <= rect.Width(); ++n) {
    prefix = text.substr(0, n);
  }
  ASSERT_FALSE(prefix.empty());
  Draw(text, rect, DT_SINGLELINE | DT_END_ELLIPSIS);
  TRect ink = canvas.InkBounds(kWhite), inside;
  EXPECT_TRUE(IntersectRect(&inside, &ink, &rect) && inside == ink) << Describe(ink);
  EXPECT_TRUE(SamePixels(*Reference(prefix + "...", rect.Left, rect.Top)));

  // Right-justified, the shortened text ends at the right edge.
  canvas.Clear(kWhite);
  Draw(text, rect, DT_SINGLELINE | DT_END_ELLIPSIS | DT_RIGHT);
  // The start is measured from the shortened text with its dots, not from the original string.
  EXPECT_TRUE(SamePixels(*Reference(prefix + "...", rect.Right - Width(prefix + "..."), rect.Top)));

  // Room for two dots only: as much of "..." as fits.
  canvas.Clear(kWhite);
  // Exactly as wide as two dots, so no character of the text and no third dot has room.
  TRect tiny{4, 2, 4 + Width(".."), 20};
  Draw(text, tiny, DT_SINGLELINE | DT_END_ELLIPSIS);
  EXPECT_TRUE(SamePixels(*Reference("..", tiny.Left, tiny.Top)));

  // Text that fits is left alone.
  canvas.Clear(kWhite);
  Draw("Short", rect, DT_SINGLELINE | DT_END_ELLIPSIS);
  EXPECT_TRUE(SamePixels(*Reference("Short", rect.Left, rect.Top)));
}

TEST_F(GdiDrawText, ClippedToTheRectangleUnlessNoClip) {
  const TRect rect{10, 5, 30, 25};
  const std::string text = "Overflowing";
  Draw(text, rect, DT_SINGLELINE);
  // Right is exclusive, so ink in the last column allowed, x = 29, gives a bound of 30, equal to
  // the rectangle's.
  EXPECT_LE(canvas.InkBounds(kWhite).Right, rect.Right);
  canvas.Clear(kWhite);
  Draw(text, rect, DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(canvas.InkBounds(kWhite).Right, rect.Right);
  EXPECT_TRUE(SamePixels(*Reference(text, rect.Left, rect.Top)));
}

TEST_F(GdiDrawText, TextThatCannotShowAnswersAsTextThatDoes) {
  // The same calls on a rectangle the clip shows and on one it does not: the results (heights,
  // offsets, the length drawn) are the same, and only the shown one leaves ink.
  struct Case {
    const char* text;
    UINT format;
  };
  const Case cases[] = {
      {"Caption", DT_SINGLELINE | DT_END_ELLIPSIS},
      {"Centred", DT_SINGLELINE | DT_VCENTER},
      {"Low", DT_SINGLELINE | DT_BOTTOM},
      {"one\ntwo\r\nthree", 0},
      {"end\n", 0},
      {"mark\n&", 0},
      {"&&\r\r", DT_NOPREFIX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DRAWTEXTPARAMS shownParams{sizeof(DRAWTEXTPARAMS), 4, 0, 0, 0};
    DRAWTEXTPARAMS hiddenParams = shownParams;
    TRect shown{10, 2, 70, 38}, hidden{10, 2, 70, 38};
    canvas.Clear(kWhite);
    const Integer shownResult = DrawTextExA(canvas.dc(), c.text, -1, &shown, c.format, &shownParams);
    EXPECT_LT(canvas.Count(kWhite), 120 * 40);
    canvas.Clear(kWhite);
    IntersectClipRect(canvas.dc(), 80, 0, 120, 40);
    EXPECT_EQ(DrawTextExA(canvas.dc(), c.text, -1, &hidden, c.format, &hiddenParams), shownResult);
    SelectClipRgn(canvas.dc(), nullptr);
    EXPECT_EQ(hiddenParams.uiLengthDrawn, shownParams.uiLengthDrawn);
    EXPECT_EQ(canvas.Count(kWhite), 120 * 40);
  }
  // Unclipped text may leave a rectangle the clip does not show and land where it does.
  canvas.Clear(kWhite);
  TRect unseen{-30, 5, -1, 25};
  IntersectClipRect(canvas.dc(), 0, 0, 120, 40);
  Draw("Overflowing text", unseen, DT_SINGLELINE | DT_NOCLIP);
  SelectClipRgn(canvas.dc(), nullptr);
  EXPECT_LT(canvas.Count(kWhite), 120 * 40);
}

TEST_F(GdiDrawText, CalcRectMeasuresAndDrawsNothing) {
  // Starts as a single pixel to show that measuring keeps the left and top and replaces the right
  // and bottom.
  TRect r{7, 3, 8, 4};
  EXPECT_EQ(DrawTextExA(canvas.dc(), "Measure me", -1, &r, DT_CALCRECT | DT_SINGLELINE, nullptr), 13);
  EXPECT_EQ(r, (TRect{7, 3, 7 + Width("Measure me"), 3 + 13}));
  EXPECT_EQ(canvas.Count(kWhite), 120 * 40);

  // Lines break at spaces to fit the width; a word wider than it keeps its own line.
  r = TRect{0, 0, Width("two words") + 1, 0};
  EXPECT_EQ(DrawTextExA(canvas.dc(), "two words two words", -1, &r, DT_CALCRECT | DT_WORDBREAK, nullptr), 26);
  EXPECT_EQ(r.Bottom, 26);
  EXPECT_EQ(r.Right, Width("two words"));
  // Without DT_WORDBREAK the width of 5 breaks nothing; only the line ends do. "\r\n" counts as
  // one break, giving three lines, 3 * 13 = 39, and the right edge grows to the widest.
  r = TRect{0, 0, 5, 0};
  EXPECT_EQ(DrawTextExA(canvas.dc(), "one\ntwo\r\nthree", -1, &r, DT_CALCRECT, nullptr), 39);
  EXPECT_EQ(r.Right, Width("three"));
  EXPECT_EQ(canvas.Count(kWhite), 120 * 40);
}

TEST_F(GdiDrawText, PrefixUnderlinesTheMarkedCharacter) {
  TEXTMETRICA tm;
  GetTextMetricsA(canvas.dc(), &tm);
  const TRect rect{2, 2, 118, 30};
  // One row below the baseline. The letters of "File" have no descenders, so ink in this row can
  // only be the underline.
  const Integer underlineRow = rect.Top + tm.tmAscent + 1;
  Draw("&File", rect, DT_SINGLELINE);
  // "File" without the '&', with a line under the F only.
  const Integer f = Width("F");
  // With an F 7 pixels wide, x = 2 to 8 must be black and the other 109 pixels up to x = 117
  // white.
  EXPECT_EQ(canvas.Count(TRect{rect.Left, underlineRow, rect.Left + f, underlineRow + 1}, kBlack), f);
  EXPECT_EQ(canvas.Count(TRect{rect.Left + f, underlineRow, rect.Right, underlineRow + 1}, kWhite),
            rect.Right - rect.Left - f);
  canvas.Clear(kWhite);
  Draw("&File", rect, DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_TRUE(SamePixels(*Reference("&File", rect.Left, rect.Top)));
  canvas.Clear(kWhite);
  // A doubled '&' draws one '&' and marks nothing; an underline under the D would break the match.
  Draw("R&&D", rect, DT_SINGLELINE);
  EXPECT_TRUE(SamePixels(*Reference("R&D", rect.Left, rect.Top)));
}

}  // namespace
}  // namespace vcl
