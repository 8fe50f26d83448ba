// Header drawing as it reaches the screen: raised faces, upright and turned captions in their
// justifications, the greyed look of disabled groups, and what a failure leaves behind.
#include <gmock/gmock.h>

#include "RenderFixture.h"

namespace groupdeck::render_test {

using namespace vcl;

namespace {

// The interior DrawButtonFace leaves inside its bevel.
TRect Interior(const TRect& g) { return Rect(g.Left + 1, g.Top + 1, g.Right - 2, g.Bottom - 2); }

// Edges may coincide. Callers first make sure that the ink is not empty, since an empty rectangle
// says nothing about where a caption lies.
bool Contains(const TRect& outer, const TRect& inner) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

class HeaderTest : public DeckOnForm {
 protected:
  // Ink of the caption of header `index`: what differs from the face inside the interior.
  TRect CaptionInk(const vcl::testing::Image& shot, Integer index, TColor background = clBtnFace) {
    // Only the interior is searched, because the bevel differs from the face colour as well and
    // would count as ink.
    return shot.InkBounds(Interior(deck->GetGroupRect(index)), Rgb(background));
  }
  Integer FontHeight() { return deck->GetFontHeight(deck->GetGroupFont()); }
};

TEST_F(HeaderTest, HeadersAreRaisedFaces) {
  for (TGroupPosition position : {tgVertical, tgHorizontal}) {
    deck->SetGroupPosition(position);
    // The groups are added on the first pass only; the second pass turns the same deck and so also
    // covers a change of position with groups present.
    if (deck->GetGroupCount() == 0) AddGroups(3);
    const vcl::testing::Image shot = Shot();
    for (Integer i = 0; i < 3; ++i) {
      const TRect g = deck->GetGroupRect(i);
      SCOPED_TRACE(::testing::Message() << "position " << position << " header " << i);
      EXPECT_THAT(shot.Pixel(g.Left, g.Top), ::testing::AnyOf(Rgb(clBtnHighlight), Rgb(cl3DLight)));
      // Right and Bottom lie just outside the rectangle, so its last pixel is one less in each
      // direction.
      EXPECT_THAT(shot.Pixel(g.Right - 1, g.Bottom - 1),
                  ::testing::AnyOf(Rgb(cl3DDkShadow), Rgb(clBtnShadow)));
      // Far from the left-justified caption the interior is plain face.
      const TRect r = Interior(g);
      EXPECT_EQ(shot.Pixel(r.Right - 3, r.Top + 3), Rgb(clBtnFace));
      // The bevel takes one pixel at the left and top, so the interior's first pixel must already
      // be plain face.
      EXPECT_EQ(shot.Pixel(r.Left, r.Top), Rgb(clBtnFace));
    }
  }
}

TEST_F(HeaderTest, UprightCaptionsAreJustifiedInsideTheirTextRectangle) {
  AddGroups(3);
  const TRect r = Interior(deck->GetGroupRect(0));
  // Repeats the rule of the text rectangle with the font height measured on the deck, so the test
  // does not depend on a fixed font size. An interior 14 high and a font 13 high give d = 0.
  const Integer d = (r.Bottom - r.Top - FontHeight()) / 2;
  const TRect t = Rect(r.Left + 2, r.Top + d, r.Right - 2, r.Bottom);
  for (TGroupJustification j : {tjLeftText, tjCenterText, tjRightText}) {
    SCOPED_TRACE(::testing::Message() << "justification " << j);
    deck->SetGroupJustification(j);
    const vcl::testing::Image shot = Shot();
    const TRect ink = CaptionInk(shot, 0);
    ASSERT_FALSE(IsRectEmpty(&ink));
    EXPECT_TRUE(Contains(t, ink));
    EXPECT_GT(InkPixels(shot, ink, clWindowText, clBtnFace), 0);
    if (j == tjLeftText) {
      // The two pixels of play allow for the blank margin a glyph has inside its cell; the right
      // and centred cases get the same allowance.
      EXPECT_LE(ink.Left, t.Left + 2);
    }
    if (j == tjRightText) {
      EXPECT_GE(ink.Right, t.Right - 2);
    }
    if (j == tjCenterText) {
      EXPECT_NEAR((ink.Left + ink.Right) / 2.0, (t.Left + t.Right) / 2.0, 2.0);
    }
  }
}

TEST_F(HeaderTest, TurnedCaptionsAreJustifiedAlongTheHeader) {
  deck->SetGroupPosition(tgHorizontal);
  AddGroups(3);
  const TRect r = Interior(deck->GetGroupRect(0));
  const Integer fh = FontHeight();
  // With an interior 14 wide and a font 13 high, x is r.Left + 0 + 13. The ink must then lie
  // between x - fh and x.
  const Integer x = r.Left + (r.Right - r.Left - fh) / 2 + fh;  // the cells lie left of x
  for (TGroupJustification j : {tjLeftText, tjCenterText, tjRightText}) {
    SCOPED_TRACE(::testing::Message() << "justification " << j);
    deck->SetGroupJustification(j);
    const vcl::testing::Image shot = Shot();
    const TRect ink = CaptionInk(shot, 0);
    ASSERT_FALSE(IsRectEmpty(&ink));
    EXPECT_LE(ink.Right, x);
    EXPECT_GE(ink.Left, x - fh);
    EXPECT_GT(ink.Bottom - ink.Top, ink.Right - ink.Left);  // "Group1" runs along the header
    if (j == tjLeftText) {
      EXPECT_LE(ink.Bottom, r.Bottom - 4);
      // The caption ends 4 pixels above the interior's bottom, and up to 3 more are allowed for
      // the glyph's own margin.
      EXPECT_GE(ink.Bottom, r.Bottom - 4 - 3);
    }
    if (j == tjRightText) {
      EXPECT_GE(ink.Top, r.Top + 4);
      EXPECT_LE(ink.Top, r.Top + 4 + 3);
    }
    if (j == tjCenterText) {
      // The centred caption sits 4 pixels above the true middle, because the layout takes its
      // margin of 4 off here too.
      EXPECT_NEAR((ink.Top + ink.Bottom) / 2.0, (r.Top + r.Bottom) / 2.0 - 4, 3.0);
    }
  }
}

TEST_F(HeaderTest, TurnedCaptionReadsDownwards) {
  deck->SetGroupPosition(tgHorizontal);
  // Right justification puts the start of a turned caption near the top of the header, so the T is
  // expected in the first rows.
  deck->SetGroupJustification(tjRightText);
  AddGroups(2);
  deck->GetGroup(0)->SetCaption("T....");
  const vcl::testing::Image shot = Shot();
  const TRect ink = CaptionInk(shot, 0);
  // The scan for the dots begins 12 rows below the top; with a shorter caption it would have
  // little or nothing to look at.
  ASSERT_GT(ink.Bottom - ink.Top, 16);
  const TColor face = Rgb(clBtnFace);
  // Glyph tops face right: the bar of the T is the rightmost ink, and it comes first.
  for (Integer y = ink.Top; y < ink.Bottom; ++y) {
    // Text running upwards would have the T at the lower end, and its bar would turn up far below
    // the first ten rows.
    if (shot.Pixel(ink.Right - 1, y) != face) {
      EXPECT_LT(y, ink.Top + 10) << "y " << y;
    }
  }
  // The dots follow below it, on the baseline at the left.
  Integer dotsBelow = 0;
  // The first 12 rows are skipped, since the foot of the T reaches the baseline too and would be
  // counted as a dot.
  for (Integer y = ink.Top + 12; y < ink.Bottom; ++y)
    for (Integer x = ink.Left; x < ink.Left + 3; ++x) dotsBelow += shot.Pixel(x, y) != face ? 1 : 0;
  EXPECT_GT(dotsBelow, 0);
}

TEST_F(HeaderTest, DisabledUprightHeaderIsGreyedInPlace) {
  AddGroups(3);
  // Taken before the group is disabled, as the reference for the position of the caption and for
  // the neighbouring header.
  const vcl::testing::Image enabled = Shot();
  deck->GetGroup(1)->SetEnabled(false);
  deck->Repaint();
  const vcl::testing::Image shot = Shot();
  const TRect r = Interior(deck->GetGroupRect(1));
  const Integer d = (r.Bottom - r.Top - FontHeight()) / 2;
  const TRect t = Rect(r.Left + 2, r.Top + d, r.Right - 2, r.Bottom);
  // The grey fill is the text rectangle widened by one pixel at each side and shortened by one at
  // the top and bottom.
  const TRect fill = Rect(t.Left - 1, t.Top + 1, t.Right + 1, t.Bottom - 1);
  const Integer mid = (fill.Top + fill.Bottom) / 2;
  // Each edge is probed twice, once on its last grey pixel and once just outside, so a fill that
  // is one pixel off fails. The upper and lower probes sit 5 pixels from the right end, away from
  // the left-justified caption.
  EXPECT_EQ(shot.Pixel(fill.Left, mid), Rgb(clBtnShadow));
  EXPECT_EQ(shot.Pixel(fill.Right - 1, mid), Rgb(clBtnShadow));
  EXPECT_EQ(shot.Pixel(fill.Right - 5, fill.Top), Rgb(clBtnShadow));
  EXPECT_EQ(shot.Pixel(fill.Right - 5, fill.Bottom - 1), Rgb(clBtnShadow));
  EXPECT_EQ(shot.Pixel(fill.Left - 1, mid), Rgb(clBtnFace));
  EXPECT_EQ(shot.Pixel(fill.Right, mid), Rgb(clBtnFace));
  EXPECT_EQ(shot.Pixel(fill.Right - 5, fill.Top - 1), Rgb(clBtnFace));
  EXPECT_EQ(shot.Pixel(fill.Right - 5, fill.Bottom), Rgb(clBtnFace));
  EXPECT_GT(InkPixels(shot, fill, clInactiveBorder, clBtnShadow), 0);
  // No pixel of the normal text colour may be left, or the enabled caption would show through the
  // grey one.
  EXPECT_EQ(InkPixels(shot, fill, clWindowText, clBtnShadow), 0);
  // The grey caption is where the normal one was.
  EXPECT_EQ(shot.InkBounds(fill, Rgb(clBtnShadow)), CaptionInk(enabled, 1));
  // Its neighbours are untouched.
  EXPECT_GT(InkPixels(enabled, Interior(deck->GetGroupRect(2)), clWindowText, clBtnFace), 0);
  EXPECT_GT(InkPixels(shot, Interior(deck->GetGroupRect(2)), clWindowText, clBtnFace), 0);
}

TEST_F(HeaderTest, DisabledTurnedHeaderMovesItsCaptionOnePixelRightAndDown) {
  deck->SetGroupPosition(tgHorizontal);
  AddGroups(3);
  const vcl::testing::Image enabled = Shot();
  deck->GetGroup(2)->SetEnabled(false);
  deck->Repaint();
  const vcl::testing::Image shot = Shot();
  const TRect r = Interior(deck->GetGroupRect(2));
  // For a turned header the fill is the whole interior less one pixel all round, not a rectangle
  // derived from the text.
  const TRect fill = Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
  // The probes stay near the top because the left-justified caption lies at the bottom of a turned
  // header.
  EXPECT_EQ(shot.Pixel(fill.Left, fill.Top + 5), Rgb(clBtnShadow));
  EXPECT_EQ(shot.Pixel(fill.Right - 1, fill.Top + 5), Rgb(clBtnShadow));
  EXPECT_EQ(shot.Pixel(fill.Left + 3, fill.Top), Rgb(clBtnShadow));
  EXPECT_EQ(shot.Pixel(fill.Left - 1, fill.Top + 5), Rgb(clBtnFace));
  EXPECT_EQ(shot.Pixel(fill.Right, fill.Top + 5), Rgb(clBtnFace));
  EXPECT_EQ(shot.Pixel(fill.Left + 3, fill.Top - 1), Rgb(clBtnFace));
  EXPECT_GT(InkPixels(shot, fill, clInactiveBorder, clBtnShadow), 0);
  TRect moved = CaptionInk(enabled, 2);
  // The caption keeps its offset but is placed from the corner of the shrunk fill, which lies one
  // pixel right and down.
  OffsetRect(&moved, 1, 1);
  EXPECT_EQ(shot.InkBounds(fill, Rgb(clBtnShadow)), moved);
}

TEST_F(HeaderTest, UnderAFrameTheCaptionKeepsWindowCoordinatesWhileTheFaceMoves) {
  AddGroups(2);
  // The area keeps clear of the bevel with and without the border, so both searches see only the
  // caption.
  const TRect area = Rect(3, 3, 140, 14);  // window coordinates inside header 0 in both cases
  const vcl::testing::Image plain = Shot();
  deck->SetBorderStyle(bsSingle);
  deck->Repaint();
  const vcl::testing::Image framed = Shot();
  EXPECT_EQ(plain.Pixel(0, 5), Rgb(clBtnHighlight));   // the face's left edge at the window's
  EXPECT_EQ(framed.Pixel(1, 5), Rgb(clBtnHighlight));  // one pixel in, behind the border
  const TRect ink = plain.InkBounds(area, Rgb(clBtnFace));
  ASSERT_FALSE(IsRectEmpty(&ink));
  // The ink is equal in window coordinates: the border moves the face by a pixel, but not the
  // caption, which is written through the window's device context.
  EXPECT_EQ(framed.InkBounds(area, Rgb(clBtnFace)), ink);
}

TEST_F(HeaderTest, CaptionColourIsTheGroupFontColourAtTheTimeOfDrawing) {
  AddGroups(2);
  deck->GetGroupFont()->SetColor(clRed);
  deck->DrawGroup(1);  // draws at once, also outside a paint
  const vcl::testing::Image shot = Shot();
  EXPECT_GT(InkPixels(shot, Interior(deck->GetGroupRect(1)), clRed, clBtnFace), 0);
  EXPECT_EQ(InkPixels(shot, Interior(deck->GetGroupRect(1)), clWindowText, clBtnFace), 0);
  // Header 0 stays as it was. Setting the colour does not redraw the headers by itself, even
  // though Shot handles all waiting messages first.
  EXPECT_EQ(InkPixels(shot, Interior(deck->GetGroupRect(0)), clRed, clBtnFace), 0);
}

TEST_F(HeaderTest, IndexOutsideTheListDrawsNothing) {
  AddGroups(2);
  const vcl::testing::Image before = Shot();
  const TGdiCounts counts = SettledGdiCounts();
  // 2 equals the number of groups and is the first index past the end.
  for (Integer index : {-1, 2, 1000}) {
    GdiLog log;
    deck->DrawGroup(index);
    EXPECT_TRUE(log.calls.empty()) << "index " << index;
  }
  // The log sees only BitBlt and FillRect, so the pixels are compared as well to catch drawing by
  // other calls.
  EXPECT_TRUE(Shot().Pixels == before.Pixels);
  EXPECT_EQ(SettledGdiCounts(), counts);
}

struct FaultCase {
  const char* operation;
  TGroupPosition position;
  const char* message;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.operation << " in position " << c.position; }

class HeaderFaultTest : public HeaderTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(HeaderFaultTest, FailureGivesEverythingBack) {
  const FaultCase c = GetParam();
  deck->SetGroupPosition(c.position);
  AddGroups(3);
  const TGdiCounts counts = SettledGdiCounts();
  {
    GdiFault fault(c.operation);
    // The fault ends with this block. The counts and the second call then show the state after the
    // failure, with the operation working again.
    EXPECT_EQ(FailureOf([&] { deck->DrawGroup(2); }), c.message);
  }
  EXPECT_EQ(SettledGdiCounts(), counts);
  EXPECT_EQ(FailureOf([&] { deck->DrawGroup(2); }), "");  // the window DC was given back
}

// Putting the old font back into the window DC fails once the caption is written: the turned
// font is still given back, since releasing the DC lets go of it.
TEST_F(HeaderTest, FailingFontRestoreStillGivesTheTurnedFontBack) {
  deck->SetGroupPosition(tgHorizontal);
  AddGroups(3);
  const TGdiCounts counts = SettledGdiCounts();
  bool written = false;
  SetGdiFaultHook([&](const char* op) {
    // SelectObject has to work until the text is written, because the turned font is put into the
    // DC by the same call. After that, each further SelectObject fails until the hook is removed.
    if (std::string(op) == "TextOutA") written = true;
    if (written && std::string(op) == "SelectObject") throw InjectedFault();
  });
  // The call is not wrapped in FailureOf: an exception leaving DrawGroup would fail the test, so
  // the failed restore has to stay inside.
  deck->DrawGroup(2);
  SetGdiFaultHook({});
  // Shows that the text was reached; without it the fault would not have been armed and equal
  // counts would mean nothing.
  EXPECT_TRUE(written);
  EXPECT_EQ(SettledGdiCounts(), counts);
}

// A failure while the face is drawn is reported with the header's index, while one from the
// caption arrives unchanged and gets "other: " from FailureOf. The position has to match the
// operation: DrawTextExA belongs to upright captions, TextOutA to turned ones. An operation that
// is not called would give an empty message and fail the case.
INSTANTIATE_TEST_SUITE_P(
    Faults, HeaderFaultTest,
    ::testing::Values(FaultCase{"FillRect", tgVertical, "Error On ButtonFace DrawGroup[2]"},  // the face
                      FaultCase{"FillRect", tgHorizontal, "Error On ButtonFace DrawGroup[2]"},
                      FaultCase{"GetWindowDC", tgVertical, "other: injected"},
                      FaultCase{"CreateFontIndirectA", tgHorizontal, "other: injected"},
                      FaultCase{"DrawTextExA", tgVertical, "other: injected"},
                      FaultCase{"TextOutA", tgHorizontal, "other: injected"},
                      FaultCase{"GetTextExtentPointA", tgHorizontal, "other: injected"}));

}  // namespace
}  // namespace groupdeck::render_test
