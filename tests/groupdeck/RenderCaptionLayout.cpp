// Caption placement and the turned caption font, computed without drawing.
#include <gtest/gtest.h>
#include <vcl/Saturate.h>

#include <cstring>
#include <string>

#include "groupdeck/render/CaptionLayout.h"

namespace groupdeck {

using namespace vcl;

namespace {

// The text rectangle is 2 pixels narrower on each side and starts d lower, while its bottom stays.
// Here d = (14 - 13) div 2 = 0. The disabled fill is then one pixel wider on each side and one
// lower at the top and higher at the bottom.
TEST(CaptionLayoutTest, UprightCaptionIsCentredAcrossTheHeader) {
  // The face of (0, 0, 150, 17) has the interior (1, 1, 148, 15); the font is 13 high.
  const TRect t = CaptionTextRect(Rect(1, 1, 148, 15), 13);
  EXPECT_EQ(t, Rect(3, 1, 146, 15));
  EXPECT_EQ(DisabledCaptionFill(t), Rect(2, 2, 147, 14));
  // A 40-pixel header: d = (37 - 13) div 2 = 12.
  EXPECT_EQ(CaptionTextRect(Rect(1, 1, 148, 38), 13), Rect(3, 13, 146, 38));
  // A font taller than the header: d truncates toward zero, (2 - 13) div 2 = -5.
  EXPECT_EQ(CaptionTextRect(Rect(1, 1, 148, 3), 13), Rect(3, -4, 146, 3));
}

// The three values share 32800 and differ only in the 0, 1 or 2 added for the justification.
TEST(CaptionLayoutTest, UprightFormatFlagsFollowTheJustification) {
  EXPECT_EQ(CaptionFormat(tjLeftText), 32800u);
  EXPECT_EQ(CaptionFormat(tjCenterText), 32801u);
  EXPECT_EQ(CaptionFormat(tjRightText), 32802u);
}

struct TurnedCase {
  TGroupJustification justification;
  TPoint origin;
};

void PrintTo(const TurnedCase& c, std::ostream* os) { *os << "justification " << c.justification; }

class TurnedCaptionTest : public ::testing::TestWithParam<TurnedCase> {};

// The header (0, 0, 17, 300) has the interior (1, 1, 15, 298); the font is 13 high and the
// caption 40 pixels long.
TEST_P(TurnedCaptionTest, OriginFollowsTheJustification) {
  const TRect interior = Rect(1, 1, 15, 298);
  // The offset is relative to the interior's top left corner. Across, it is (14 - 13) div 2 + 13 =
  // 13, because the turned glyph cells extend to the left of the origin; this gives X = 14 in
  // every case.
  const TPoint offset = TurnedCaptionOffset(interior, 13, 40, GetParam().justification);
  EXPECT_EQ(AddPoints(Point(interior.Left, interior.Top), offset), GetParam().origin);
}

// The interior is 297 long. Left gives 297 - 40 - 4 = 253, centre (297 - 40) div 2 - 4 = 124 and
// right 4; adding the interior's top, 1, gives the expected Y values.
INSTANTIATE_TEST_SUITE_P(Justifications, TurnedCaptionTest,
                         ::testing::Values(TurnedCase{tjLeftText, {14, 254}},  // ends 4 above the bottom
                                           TurnedCase{tjCenterText, {14, 125}},
                                           TurnedCase{tjRightText, {14, 5}}));  // starts 4 below the top

// The offset (13, 253) still comes from the full interior but is added to the corner (2, 2), so
// the caption lands one pixel right of and below the enabled one at (14, 254).
TEST(CaptionLayoutTest, DisabledTurnedCaptionKeepsTheOffsetsFromTheShrunkInterior) {
  const TPoint offset = TurnedCaptionOffset(Rect(1, 1, 15, 298), 13, 40, tjLeftText);
  EXPECT_EQ(AddPoints(Point(2, 2), offset), Point(15, 255));
}

TEST(CaptionLayoutTest, LongTurnedCaptionStartsAboveTheHeader) {
  const TPoint offset = TurnedCaptionOffset(Rect(1, 1, 15, 298), 13, 400, tjLeftText);
  // The offset is -107: a caption that is too long is not clamped to the header. With right
  // justification the length plays no part and the offset stays 4.
  EXPECT_EQ(offset.Y, 297 - 400 - 4);
  EXPECT_EQ(TurnedCaptionOffset(Rect(1, 1, 15, 298), 13, 400, tjRightText).Y, 4);
}

TEST(TurnedCaptionFontTest, DescribesTheGroupFontTurnedDownwards) {
  TFont font;
  font.SetName("Tahoma");
  font.SetHeight(-13);
  font.SetCharset(RUSSIAN_CHARSET);
  const LOGFONTA lf = TurnedCaptionFont(font);
  EXPECT_EQ(lf.lfHeight, -13);
  EXPECT_EQ(lf.lfWidth, 0);
  // Escapement counts tenths of a degree counterclockwise, so 2700 makes the text run downwards.
  EXPECT_EQ(lf.lfEscapement, 2700);
  EXPECT_EQ(lf.lfOrientation, 0);
  EXPECT_EQ(lf.lfWeight, 400);
  EXPECT_EQ(lf.lfItalic, 0);
  EXPECT_EQ(lf.lfUnderline, 0);
  EXPECT_EQ(lf.lfStrikeOut, 0);
  EXPECT_EQ(lf.lfCharSet, RUSSIAN_CHARSET);
  EXPECT_EQ(lf.lfOutPrecision, 7);
  EXPECT_EQ(lf.lfClipPrecision, 0);
  EXPECT_EQ(lf.lfQuality, 0);
  EXPECT_EQ(lf.lfPitchAndFamily, 0);
  EXPECT_STREQ(lf.lfFaceName, "Tahoma");
}

TEST(TurnedCaptionFontTest, StylesCarryOver) {
  TFont font;
  font.SetStyle(TFontStyles{fsBold, fsItalic, fsUnderline, fsStrikeOut});
  const LOGFONTA all = TurnedCaptionFont(font);
  EXPECT_EQ(all.lfWeight, 700);
  EXPECT_EQ(all.lfItalic, 1);
  EXPECT_EQ(all.lfUnderline, 1);
  EXPECT_EQ(all.lfStrikeOut, 1);
  // The same font object is used again, so each style must be read afresh and none may linger from
  // the first call.
  font.SetStyle(TFontStyles{fsItalic});
  const LOGFONTA italic = TurnedCaptionFont(font);
  EXPECT_EQ(italic.lfWeight, 400);
  EXPECT_EQ(italic.lfItalic, 1);
  EXPECT_EQ(italic.lfUnderline, 0);
}

TEST(TurnedCaptionFontTest, OnlyTheExactClassicFaceNameBecomesArial) {
  TFont font;
  // Pins the default face name, on which the replacement below depends. The comparison is exact:
  // another letter case or a trailing blank lets the name through unchanged.
  EXPECT_EQ(font.GetName(), "MS Sans Serif");
  EXPECT_STREQ(TurnedCaptionFont(font).lfFaceName, "Arial");
  font.SetName("ms sans serif");
  EXPECT_STREQ(TurnedCaptionFont(font).lfFaceName, "ms sans serif");
  font.SetName("MS Sans Serif ");
  EXPECT_STREQ(TurnedCaptionFont(font).lfFaceName, "MS Sans Serif ");
}

TEST(TurnedCaptionFontTest, LongFaceNameIsCutToTheFieldAtACharacterBoundary) {
  TFont font;
  font.SetName(std::string(40, 'x'));
  // The field holds 32 bytes including the terminating zero.
  EXPECT_EQ(std::strlen(TurnedCaptionFont(font).lfFaceName), 31u);
  // 30 ASCII letters and a two-byte letter: the letter does not fit and is left out whole.
  font.SetName(std::string(30, 'x') + "\xD0\x96" + "y");
  // The letter would need bytes 31 and 32, but only 31 are available. The "y" after it is not
  // moved up into the free byte.
  EXPECT_EQ(std::string(TurnedCaptionFont(font).lfFaceName), std::string(30, 'x'));
}

}  // namespace
}  // namespace groupdeck
