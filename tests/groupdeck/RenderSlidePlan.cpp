// The slide's frame arithmetic, computed without drawing.
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <vector>

#include "groupdeck/render/SlidePlan.h"

namespace groupdeck {

using namespace vcl;

namespace {

const TRect kClient150x300 = Rect(0, 0, 150, 300);

TSlideStep Step(TPoint src, TPoint dst, TSize size, TRect fill) { return TSlideStep{src, dst, size, fill}; }

// Four vertical groups of 20 pixels on a 150 x 300 control, ScrollSpeed 50.
TEST(SlidePlanTest, VerticalBackToAnEarlierGroupMovesThePictureDown) {
  // From group 3 to group 1: the new page is (0, 40, 150, 260).
  const TSlidePlan plan = PlanSlide(tgVertical, 3, 1, 20, 50, Rect(0, 40, 150, 260), kClient150x300);
  EXPECT_EQ(plan.Capture, Rect(0, 40, 150, 300));
  EXPECT_EQ(plan.Shift, 40);
  EXPECT_EQ(plan.Width, 150);
  EXPECT_EQ(plan.Height, 260);
  EXPECT_EQ(plan.Bound, 170);
  EXPECT_FALSE(plan.Clipped);
  const std::vector<TSlideStep> expected = {
      Step({0, 0}, {0, 40}, {150, 260}, Rect(0, 90, 150, 40)),  // inverted, handed over as it is
      Step({0, 0}, {0, 90}, {150, 210}, Rect(0, 90, 150, 90)),  // empty
      Step({0, 0}, {0, 140}, {150, 160}, Rect(0, 90, 150, 140)),
      Step({0, 0}, {0, 190}, {150, 110}, Rect(0, 90, 150, 190)),
  };
  EXPECT_EQ(SlideSteps(plan), expected);
}

TEST(SlidePlanTest, VerticalOnToALaterGroupMovesThePictureUp) {
  // From group 1 to group 3: the new page is (0, 80, 150, 300).
  const TSlidePlan plan = PlanSlide(tgVertical, 1, 3, 20, 50, Rect(0, 80, 150, 300), kClient150x300);
  EXPECT_EQ(plan.Capture, Rect(0, 40, 150, 300));
  EXPECT_EQ(plan.Shift, 40);
  EXPECT_EQ(plan.Bound, 170);
  const std::vector<TSlideStep> expected = {
      Step({0, 0}, {0, 40}, {150, 260}, Rect(0, 250, 150, 300)),
      Step({0, 50}, {0, 40}, {150, 210}, Rect(0, 200, 150, 250)),
      Step({0, 100}, {0, 40}, {150, 160}, Rect(0, 150, 150, 200)),
      Step({0, 150}, {0, 40}, {150, 110}, Rect(0, 100, 150, 150)),
  };
  EXPECT_EQ(SlideSteps(plan), expected);
}

TEST(SlidePlanTest, HorizontalOnToALaterGroupMovesThePictureLeft) {
  // 300 x 150, four groups of 20, ScrollSpeed 60, from group 0 to group 2: page (60, 0, 280, 150).
  const TSlidePlan plan = PlanSlide(tgHorizontal, 0, 2, 20, 60, Rect(60, 0, 280, 150), Rect(0, 0, 300, 150));
  EXPECT_EQ(plan.Capture, Rect(20, 0, 280, 150));
  EXPECT_EQ(plan.Shift, 40);
  EXPECT_EQ(plan.Width, 260);
  EXPECT_EQ(plan.Height, 150);
  const std::vector<TSlideStep> expected = {
      Step({0, 0}, {20, 0}, {260, 150}, Rect(220, 0, 280, 150)),
      Step({60, 0}, {20, 0}, {200, 150}, Rect(160, 0, 220, 150)),
      Step({120, 0}, {20, 0}, {140, 150}, Rect(100, 0, 160, 150)),
  };
  EXPECT_EQ(SlideSteps(plan), expected);
}

TEST(SlidePlanTest, HorizontalBackToAnEarlierGroupMovesThePictureRight) {
  // The same control from group 2 to group 0: page (20, 0, 240, 150), widened at the right.
  const TSlidePlan plan = PlanSlide(tgHorizontal, 2, 0, 20, 60, Rect(20, 0, 240, 150), Rect(0, 0, 300, 150));
  EXPECT_EQ(plan.Capture, Rect(20, 0, 280, 150));
  const std::vector<TSlideStep> expected = {
      Step({0, 0}, {20, 0}, {260, 150}, Rect(80, 0, 20, 150)),
      Step({0, 0}, {80, 0}, {200, 150}, Rect(80, 0, 80, 150)),
      Step({0, 0}, {140, 0}, {140, 150}, Rect(80, 0, 140, 150)),
  };
  EXPECT_EQ(SlideSteps(plan), expected);
}

TEST(SlidePlanTest, FlatInsetPageKeepsItsOwnEdgesForCopiesAndFillsFromZero) {
  // Flat insets the page by 1: the copies land at the page's Left, the fills start at 0. The
  // client area of a flat control is 2 pixels smaller than the geometry's 150 x 300, so the
  // page's far edges are cut to it.
  const TSlidePlan plan = PlanSlide(tgVertical, 1, 3, 20, 50, Rect(1, 81, 149, 299), Rect(0, 0, 148, 298));
  EXPECT_EQ(plan.Capture, Rect(1, 41, 148, 298));
  EXPECT_TRUE(plan.Clipped);
  EXPECT_EQ(plan.Shift, 40);
  ASSERT_GT(plan.StepCount, 0);
  const TSlideStep first = SlideStepAt(plan, 0);
  EXPECT_EQ(first.Dst, Point(1, 41));
  EXPECT_EQ(first.Fill, Rect(0, 248, 148, 298));
}

// A flat 150 x 300 (or 300 x 150) control: client area 148 x 298 (298 x 148), pages inset by
// 1 on every side of the geometry's rectangle. Forwards and backwards, in both positions, the
// capture and every copy stay inside the client area.
struct FlatCaptureCase {
  TGroupPosition position;
  Integer prev, active;
  TRect page, client;
};

class FlatCaptureTest : public ::testing::TestWithParam<FlatCaptureCase> {};

TEST_P(FlatCaptureTest, CaptureAndCopiesStayInsideTheClientArea) {
  const FlatCaptureCase c = GetParam();
  const TSlidePlan plan = PlanSlide(c.position, c.prev, c.active, 20, 7, c.page, c.client);
  EXPECT_GE(plan.Capture.Left, c.client.Left);
  EXPECT_GE(plan.Capture.Top, c.client.Top);
  EXPECT_LE(plan.Capture.Right, c.client.Right);
  EXPECT_LE(plan.Capture.Bottom, c.client.Bottom);
  EXPECT_EQ(plan.Width, plan.Capture.Right - plan.Capture.Left);
  EXPECT_EQ(plan.Height, plan.Capture.Bottom - plan.Capture.Top);
  ASSERT_GT(plan.StepCount, 0);
  for (const TSlideStep& step : SlideSteps(plan)) {
    EXPECT_LE(step.Dst.X + step.Size.cx, c.client.Right);
    EXPECT_LE(step.Dst.Y + step.Size.cy, c.client.Bottom);
  }
}

INSTANTIATE_TEST_SUITE_P(
    BothPositionsBothWays, FlatCaptureTest,
    ::testing::Values(FlatCaptureCase{tgVertical, 0, 2, Rect(1, 61, 149, 299), Rect(0, 0, 148, 298)},
                      FlatCaptureCase{tgVertical, 2, 0, Rect(1, 21, 149, 259), Rect(0, 0, 148, 298)},
                      FlatCaptureCase{tgHorizontal, 0, 2, Rect(61, 1, 299, 149), Rect(0, 0, 298, 148)},
                      FlatCaptureCase{tgHorizontal, 2, 0, Rect(21, 1, 259, 149), Rect(0, 0, 298, 148)}));

struct StepCountCase {
  Integer speed;
  Integer expectedSpeed;
  Integer expectedSteps;
};

void PrintTo(const StepCountCase& c, std::ostream* os) { *os << "speed " << c.speed; }

class SlideStepCountTest : public ::testing::TestWithParam<StepCountCase> {};

// A new page 220 pixels high (Q = 220) behind 40 pixels of moving headers.
TEST_P(SlideStepCountTest, OffsetsStopShortOfTheNewPage) {
  const StepCountCase c = GetParam();
  const TSlidePlan plan = PlanSlide(tgVertical, 3, 1, 20, c.speed, Rect(0, 40, 150, 260), kClient150x300);
  EXPECT_EQ(plan.Speed, c.expectedSpeed);
  EXPECT_EQ(plan.StepCount, c.expectedSteps);
  const std::vector<TSlideStep> steps = SlideSteps(plan);
  for (size_t i = 0; i < steps.size(); ++i) {
    const Integer offset = static_cast<Integer>(i) * plan.Speed;
    EXPECT_LT(offset, 220 - plan.Speed);
    EXPECT_EQ(steps[i].Dst.Y, 40 + offset);
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, SlideStepCountTest,
                         ::testing::Values(StepCountCase{0, 1, 219},  // never set: Q - 1 steps of 1
                                           StepCountCase{1, 1, 219}, StepCountCase{50, 50, 4},
                                           StepCountCase{110, 110, 1}, StepCountCase{219, 219, 1},
                                           StepCountCase{220, 220, 0},  // S = Q: no step
                                           StepCountCase{500, 500, 0}));

TEST(SlidePlanTest, StepCountDependsOnlyOnTheNewPageNotOnHowFarTheSlideGoes) {
  // Four groups of 20 on 150 x 300; group 3 active gives the page (0, 80, 150, 300).
  const TSlidePlan far = PlanSlide(tgVertical, 0, 3, 20, 7, Rect(0, 80, 150, 300), kClient150x300);
  const TSlidePlan near = PlanSlide(tgVertical, 2, 3, 20, 7, Rect(0, 80, 150, 300), kClient150x300);
  EXPECT_EQ(far.StepCount, near.StepCount);
  EXPECT_EQ(far.Height, near.Height + 2 * 20);
  EXPECT_EQ(far.Shift, 3 * 20);
  EXPECT_EQ(near.Shift, 20);
}

TEST(SlidePlanTest, WidenedRectangleWithoutAreaGivesNoStep) {
  // Three groups of 200 pixels on a 300-pixel control: the widened rectangle is inverted.
  const TSlidePlan tall = PlanSlide(tgVertical, 0, 1, 200, 1, Rect(0, 400, 150, 100), kClient150x300);
  EXPECT_EQ(tall.Height, -100);
  EXPECT_EQ(tall.StepCount, 0);
  // A control without width: the page is long enough for steps, but there is nothing to copy.
  const TSlidePlan thin = PlanSlide(tgVertical, 3, 1, 20, 50, Rect(0, 40, 0, 260), Rect(0, 0, 0, 300));
  EXPECT_EQ(thin.Width, 0);
  EXPECT_GT(thin.Bound, 0);
  EXPECT_EQ(thin.StepCount, 0);
  EXPECT_TRUE(SlideSteps(thin).empty());
}

TEST(SlidePlanTest, NegativeHeadersAddNoStepsBeyondTheCapture) {
  // GroupHeight -20 from group 0 to 2: the widened edge moves 40 pixels into the page, which
  // still lies inside the client area. Every step copies a part of the captured picture.
  for (const TGroupPosition position : {tgVertical, tgHorizontal}) {
    const TRect page = position == tgVertical ? Rect(0, 10, 150, 290) : Rect(10, 0, 140, 300);
    const TSlidePlan plan = PlanSlide(position, 0, 2, -20, 1, page, kClient150x300);
    const Integer extent = position == tgVertical ? plan.Height : plan.Width;
    ASSERT_GT(extent, 0);
    EXPECT_EQ(plan.Shift, 0);
    EXPECT_LE(plan.StepCount, extent);
    for (const TSlideStep& step : SlideSteps(plan)) {
      EXPECT_GT(step.Size.cx, 0);
      EXPECT_GT(step.Size.cy, 0);
    }
  }
  // INT_MIN headers once made the loop run 2^31 times.
  const TSlidePlan huge =
      PlanSlide(tgVertical, 0, 1, INT_MIN, 1, Rect(1, INT_MIN + 1, 297, 130), Rect(0, 0, 297, 129));
  EXPECT_LE(huge.StepCount, 129);
}

TEST(SlidePlanTest, CaptureNeverGrowsBeyondTheClientArea) {
  // A negative GroupHeight turns the page rectangle inside out: without the clip the capture
  // would be 150 x 200300 pixels and the loop would run 400000 steps.
  const TSlidePlan plan =
      PlanSlide(tgVertical, 3, 1, -100000, 1, Rect(0, -200000, 150, 200300), kClient150x300);
  EXPECT_TRUE(plan.Clipped);
  EXPECT_EQ(plan.Capture, kClient150x300);
  EXPECT_EQ(plan.Shift, 0);
  EXPECT_EQ(plan.StepCount, 299);
  for (const TSlideStep& step : SlideSteps(plan)) {
    EXPECT_LE(step.Size.cx, 150);
    EXPECT_LE(step.Size.cy, 300);
  }
}

TEST(SlidePlanTest, ShiftBeyondTheClientAreaIsCutToIt) {
  // An old index far behind the list (groups went away) widens the page past the bottom.
  const TSlidePlan plan = PlanSlide(tgVertical, 9, 1, 20, 10, Rect(0, 40, 150, 260), kClient150x300);
  EXPECT_TRUE(plan.Clipped);
  EXPECT_EQ(plan.Capture, Rect(0, 40, 150, 300));
  // The 120 pixels cut off come off the headers' share: the new page (220 high) slides in the
  // same 21 steps as without the cut, offsets 0 .. 200 below 260 - 10 - 40.
  EXPECT_EQ(plan.Shift, 40);
  EXPECT_LE(plan.Height, 300);
  EXPECT_EQ(plan.StepCount, 21);
  EXPECT_EQ(plan.StepCount,
            PlanSlide(tgVertical, 2, 1, 20, 10, Rect(0, 40, 150, 260), kClient150x300).StepCount);
}

// The widened edge is cut where it passes the client area, even when the capture's size would
// still fit: an old index far ahead of a page at the top pushes the top edge above row 0.
TEST(SlidePlanTest, WidenedEdgePastTheClientAreaIsCutAlthoughTheSizeFits) {
  const TSlidePlan plan = PlanSlide(tgVertical, 0, 4, 20, 50, Rect(0, 20, 150, 120), kClient150x300);
  EXPECT_TRUE(plan.Clipped);
  EXPECT_EQ(plan.Capture, Rect(0, 0, 150, 120));
  EXPECT_EQ(plan.Shift, 20);
}

TEST(SlidePlanTest, ExtremeValuesStayInsideTheClientArea) {
  const Integer big = std::numeric_limits<Integer>::max();
  const Integer small = std::numeric_limits<Integer>::min();
  const std::vector<Integer> indexes = {0, 1, big};
  const std::vector<Integer> heights = {small, -1, 0, 17, big};
  const std::vector<TRect> pages = {Rect(0, 40, 150, 260), Rect(small, small, big, big),
                                    Rect(0, big, 150, small)};
  for (TGroupPosition position : {tgHorizontal, tgVertical}) {
    for (Integer prev : indexes) {
      for (Integer active : indexes) {
        for (Integer height : heights) {
          for (const TRect& page : pages) {
            const TSlidePlan plan = PlanSlide(position, prev, active, height, 1, page, kClient150x300);
            const Integer extent = position == tgHorizontal ? 150 : 300;
            ASSERT_GE(plan.StepCount, 0);
            ASSERT_LE(plan.StepCount, extent);
            if (plan.StepCount == 0) continue;
            ASSERT_LE(plan.Width, 150);
            ASSERT_LE(plan.Height, 300);
            const TSlideStep last = SlideStepAt(plan, plan.StepCount - 1);
            ASSERT_GT(last.Size.cx, 0);
            ASSERT_GT(last.Size.cy, 0);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace groupdeck
