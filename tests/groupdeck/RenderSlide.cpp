// Real slides on the headless display: what reaches the screen step by step, and how they end.
#include <optional>

#include "RenderFixture.h"
#include "groupdeck/render/SlidePlan.h"

namespace groupdeck::render_test {

using namespace vcl;

namespace {

// The slide as it was drawn: the capture and then the copies and fills on the control's DC.
struct DrawnSlide {
  std::optional<TGdiCall> capture;
  std::vector<TGdiCall> steps;  // on the control's DC from the first copy out of the bitmap on
  Integer copiesFromBitmap = 0;
};

DrawnSlide FindSlide(const std::vector<TGdiCall>& calls, const TSlidePlan& plan) {
  DrawnSlide out;
  size_t i = 0;
  for (; i < calls.size(); ++i) {
    const TGdiCall& c = calls[i];
    if (c.Op == TGdiCall::kBitBlt && c.Dst == Rect(0, 0, plan.Width, plan.Height) &&
        c.Src == Point(plan.Capture.Left, plan.Capture.Top)) {
      out.capture = c;
      break;
    }
  }
  if (!out.capture) return out;
  const HDC screen = out.capture->SrcDC;
  const HDC bitmap = out.capture->DC;
  bool started = false;
  for (++i; i < calls.size(); ++i) {
    const TGdiCall& c = calls[i];
    const bool fromBitmap = c.Op == TGdiCall::kBitBlt && c.SrcDC == bitmap;
    if (fromBitmap) ++out.copiesFromBitmap;
    started = started || (fromBitmap && c.DC == screen);
    if (started && c.DC == screen) out.steps.push_back(c);
  }
  return out;
}

struct SlideCase {
  const char* name;
  TGroupPosition position;
  Integer width, height;
  Integer from, to, speed;
  TRect newPage;
};

void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.name; }

class RealSlideTest : public DeckOnForm, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(RealSlideTest, DrawsThePlannedStepsAndEndsInTheNewLayout) {
  const SlideCase c = GetParam();
  deck->SetBounds(8, 8, c.width, c.height);
  deck->SetGroupPosition(c.position);
  AddGroups(4);
  deck->SetGroupHeight(20);
  deck->SetActiveGroupIndex(c.from);
  deck->SetScrollSpeed(c.speed);
  Application->ProcessMessages();

  const TSlidePlan plan =
      PlanSlide(c.position, c.from, c.to, 20, c.speed, c.newPage, Rect(0, 0, c.width, c.height));
  const std::vector<TSlideStep> expected = SlideSteps(plan);
  ASSERT_GE(expected.size(), 2u);
  const size_t middle = expected.size() / 2;
  const vcl::testing::Image oldPicture = Shot();
  bool oldPageHidden = false, newPageShown = true;
  std::optional<vcl::testing::Image> middleFrame;  // right after the middle step's copy
  {
    std::optional<HDC> bitmapDC;
    size_t copies = 0;
    GdiLog log([&](const TGdiCall& call) {
      if (call.Op == TGdiCall::kBitBlt && !bitmapDC && call.Dst == Rect(0, 0, plan.Width, plan.Height)) {
        bitmapDC = call.DC;
        return;
      }
      if (!bitmapDC) return;
      if (call.Op == TGdiCall::kBitBlt && call.SrcDC == *bitmapDC && ++copies == 1) {
        oldPageHidden = !deck->GetGroup(c.from)->GetVisible();
        newPageShown = deck->GetGroup(c.to)->GetVisible();
      }
      // The recorder runs before the call draws: at the middle step's fill its copy is done.
      if (call.Op == TGdiCall::kFillRect && copies == middle + 1 && !middleFrame) {
        middleFrame = vcl::testing::Capture(deck);
      }
    });
    deck->SetActiveGroupIndex(c.to);
    const DrawnSlide drawn = FindSlide(log.calls, plan);
    ASSERT_TRUE(drawn.capture.has_value());
    ASSERT_EQ(drawn.copiesFromBitmap, static_cast<Integer>(expected.size()));
    ASSERT_GE(drawn.steps.size(), 2 * expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      const TGdiCall& copy = drawn.steps[2 * i];
      const TGdiCall& fill = drawn.steps[2 * i + 1];
      const TSlideStep& e = expected[i];
      EXPECT_EQ(copy.Op, TGdiCall::kBitBlt) << "step " << i;
      EXPECT_EQ(copy.Dst, Rect(e.Dst.X, e.Dst.Y, e.Dst.X + e.Size.cx, e.Dst.Y + e.Size.cy)) << "step " << i;
      EXPECT_EQ(copy.Src, e.Src) << "step " << i;
      EXPECT_EQ(fill.Op, TGdiCall::kFillRect) << "step " << i;
      EXPECT_EQ(fill.Dst, e.Fill) << "step " << i;
    }
  }
  EXPECT_TRUE(oldPageHidden);
  EXPECT_FALSE(newPageShown);
  // The middle frame shows the old picture moved: also where the old page was.
  ASSERT_TRUE(middleFrame.has_value());
  const TSlideStep& step = expected[middle];
  Integer mismatches = 0;
  for (Integer y = 0; y < step.Size.cy; y += 3) {
    for (Integer x = 0; x < step.Size.cx; x += 3) {
      const TColor was =
          oldPicture.Pixel(plan.Capture.Left + step.Src.X + x, plan.Capture.Top + step.Src.Y + y);
      mismatches += middleFrame->Pixel(step.Dst.X + x, step.Dst.Y + y) != was ? 1 : 0;
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(TGroupDeckTesting::PrevGroupIndex(deck), -1);
  EXPECT_EQ(deck->GetPageRect(), c.newPage);
  for (Integer i = 0; i < 4; ++i) EXPECT_EQ(deck->GetGroup(i)->GetVisible(), i == c.to) << "page " << i;

  // The last picture is the one a plain paint of the new state gives.
  const vcl::testing::Image afterSlide = Shot();
  deck->Repaint();
  const vcl::testing::Image repainted = Shot();
  EXPECT_TRUE(afterSlide.Pixels == repainted.Pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Slides, RealSlideTest,
    ::testing::Values(SlideCase{"VerticalUp", tgVertical, 150, 300, 3, 1, 50, Rect(0, 40, 150, 260)},
                      SlideCase{"VerticalDown", tgVertical, 150, 300, 1, 3, 50, Rect(0, 80, 150, 300)},
                      SlideCase{"HorizontalLeft", tgHorizontal, 300, 150, 0, 2, 60, Rect(60, 0, 280, 150)},
                      SlideCase{"HorizontalRight", tgHorizontal, 300, 150, 2, 0, 60, Rect(20, 0, 240, 150)},
                      SlideCase{"VerticalSlow", tgVertical, 150, 300, 0, 3, 7, Rect(0, 80, 150, 300)}),
    [](const ::testing::TestParamInfo<SlideCase>& info) { return std::string(info.param.name); });

class SlideTest : public DeckOnForm {
 protected:
  Integer CopiesOfSlideTo(Integer index) {
    Integer copies = 0;
    std::optional<HDC> bitmap;
    GdiLog log;
    deck->SetActiveGroupIndex(index);
    // The capture is the only copy into a DC that is then copied from.
    for (const TGdiCall& a : log.calls) {
      if (a.Op != TGdiCall::kBitBlt) continue;
      if (!bitmap) {
        for (const TGdiCall& b : log.calls)
          if (b.Op == TGdiCall::kBitBlt && b.SrcDC == a.DC) bitmap = a.DC;
        continue;
      }
      if (a.SrcDC == *bitmap) ++copies;
    }
    return copies;
  }
};

TEST_F(SlideTest, UnsetSpeedBecomesOnePixelPerStep) {
  AddGroups(4);  // 17-pixel headers: from group 0 to 1 the new page is 232 pixels high
  ASSERT_EQ(deck->GetScrollSpeed(), 0);
  EXPECT_EQ(CopiesOfSlideTo(1), 232 - 1);
  EXPECT_EQ(deck->GetScrollSpeed(), 1);
}

TEST_F(SlideTest, SpeedAsLargeAsTheNewPageDrawsNoStepButSwitchesPages) {
  AddGroups(4);
  deck->SetScrollSpeed(232);
  EXPECT_EQ(CopiesOfSlideTo(1), 0);
  EXPECT_EQ(TGroupDeckTesting::PrevGroupIndex(deck), -1);
  EXPECT_TRUE(deck->GetGroup(1)->GetVisible());
  EXPECT_FALSE(deck->GetGroup(0)->GetVisible());
}

TEST_F(SlideTest, SecondPaintWithoutActivationDoesNotSlide) {
  AddGroups(3);
  deck->SetScrollSpeed(10);
  ASSERT_GT(CopiesOfSlideTo(2), 0);
  GdiLog log;
  deck->Repaint();
  for (const TGdiCall& call : log.calls) EXPECT_NE(call.Op, TGdiCall::kBitBlt);
}

TEST_F(SlideTest, OldIndexNamingNoGroupHidesNothingAndSlides) {
  AddGroups(4);
  deck->SetGroupHeight(20);
  deck->SetActiveGroupIndex(1);
  deck->SetScrollSpeed(10);
  Application->ProcessMessages();
  TGroupDeckTesting::SetPendingSlide(deck, 9);  // as if groups 4 to 9 had gone since the activation
  EXPECT_EQ(FailureOf([&] { deck->Repaint(); }), "");
  EXPECT_EQ(TGroupDeckTesting::PrevGroupIndex(deck), -1);
  for (Integer i = 0; i < 4; ++i) EXPECT_EQ(deck->GetGroup(i)->GetVisible(), i == 1) << "page " << i;
}

TEST_F(SlideTest, AbsurdGroupHeightSlidesWithinTheClientArea) {
  AddGroups(4);
  deck->SetActiveGroupIndex(3);
  deck->SetScrollSpeed(25);
  deck->SetGroupHeight(-100000);
  Application->ProcessMessages();
  GdiLog log;
  EXPECT_EQ(FailureOf([&] { deck->SetActiveGroupIndex(1); }), "");
  EXPECT_EQ(TGroupDeckTesting::PrevGroupIndex(deck), -1);
  EXPECT_TRUE(deck->GetGroup(1)->GetVisible());
  const TRect client = deck->GetClientRect();
  Integer copies = 0;
  for (const TGdiCall& call : log.calls) {
    if (call.Op != TGdiCall::kBitBlt) continue;
    ++copies;
    EXPECT_LE(call.Dst.Right - call.Dst.Left, client.Right);
    EXPECT_LE(call.Dst.Bottom - call.Dst.Top, client.Bottom);
  }
  EXPECT_GT(copies, 1);
  EXPECT_LE(copies, 1 + client.Bottom / 25 + 1);
}

TEST_F(SlideTest, FailedSlideStaysPendingUntilAPaintSucceeds) {
  AddGroups(4);
  deck->SetScrollSpeed(40);
  Application->ProcessMessages();
  TGroupDeckTesting::SetPendingSlide(deck, 3);  // the activation's repaint did not get to run
  {
    GdiFault fault("BitBlt");
    EXPECT_EQ(FailureOf([&] { deck->Paint(); }), "Error Draw TCustomGroupDeck");
  }
  EXPECT_EQ(TGroupDeckTesting::PrevGroupIndex(deck), 3);
  EXPECT_EQ(FailureOf([&] { deck->Paint(); }), "");
  EXPECT_EQ(TGroupDeckTesting::PrevGroupIndex(deck), -1);
}

// Wider or higher than 65536 pixels, or more pixels than a bitmap may have: the slide cannot
// capture the old picture, so it ends without steps and the new page shows at once.
struct OversizeCase {
  Integer width, height;
  TGroupPosition position;
};

class OversizeSlideTest : public DeckOnForm, public ::testing::WithParamInterface<OversizeCase> {};

TEST_P(OversizeSlideTest, EndsWithoutStepsAndLaterPaintsSucceed) {
  const OversizeCase c = GetParam();
  deck->SetBounds(8, 8, c.width, c.height);
  deck->SetGroupPosition(c.position);
  AddGroups(3);
  deck->SetScrollSpeed(1000);
  deck->SetActiveGroupIndex(2);
  TGroupDeckTesting::SetPendingSlide(deck, 0);  // from 0 to 2 once more, as the click left it
  GdiLog log;
  EXPECT_EQ(FailureOf([&] { deck->Paint(); }), "");
  EXPECT_EQ(TGroupDeckTesting::PrevGroupIndex(deck), -1);
  for (Integer i = 0; i < 3; ++i) EXPECT_EQ(deck->GetGroup(i)->GetVisible(), i == 2) << "page " << i;
  for (const TGdiCall& call : log.calls) EXPECT_NE(call.Op, TGdiCall::kBitBlt);
  EXPECT_EQ(FailureOf([&] { deck->Paint(); }), "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, OversizeSlideTest,
                         ::testing::Values(OversizeCase{65537, 300, tgVertical},
                                           OversizeCase{150, 70000, tgHorizontal},
                                           OversizeCase{30000, 30000, tgVertical}));  // 9 * 10^8 pixels

// A flat control's client area is one pixel smaller on each side than its bounds; the capture
// and every copy of the slide stay inside it, on every side.
struct FlatSlideCase {
  TGroupPosition position;
  Integer from, to;
};

class FlatSlideTest : public DeckOnForm, public ::testing::WithParamInterface<FlatSlideCase> {};

TEST_P(FlatSlideTest, CaptureAndCopiesStayInsideTheClientArea) {
  const FlatSlideCase c = GetParam();
  deck->SetBorderStyle(bsSingle);  // the style change makes the window take the flat frame
  deck->SetFlat(true);
  deck->SetGroupPosition(c.position);
  AddGroups(3);
  deck->SetScrollSpeed(9);
  deck->SetActiveGroupIndex(c.from);
  Application->ProcessMessages();
  const TRect client = deck->GetClientRect();
  ASSERT_EQ(client, Rect(0, 0, 148, 298));
  GdiLog log;
  deck->SetActiveGroupIndex(c.to);
  Integer copies = 0;
  for (const TGdiCall& call : log.calls) {
    if (call.Op != TGdiCall::kBitBlt) continue;
    ++copies;
    // The capture reads the control's DC at Src; the copies write it at Dst.
    const bool capture = copies == 1;
    const TPoint at = capture ? call.Src : Point(call.Dst.Left, call.Dst.Top);
    const Integer w = call.Dst.Right - call.Dst.Left, h = call.Dst.Bottom - call.Dst.Top;
    EXPECT_GE(at.X, 0) << "copy " << copies;
    EXPECT_GE(at.Y, 0) << "copy " << copies;
    EXPECT_LE(at.X + w, client.Right) << "copy " << copies;
    EXPECT_LE(at.Y + h, client.Bottom) << "copy " << copies;
  }
  EXPECT_GT(copies, 2);
}

INSTANTIATE_TEST_SUITE_P(BothPositionsBothWays, FlatSlideTest,
                         ::testing::Values(FlatSlideCase{tgVertical, 0, 2}, FlatSlideCase{tgVertical, 2, 0},
                                           FlatSlideCase{tgHorizontal, 0, 2},
                                           FlatSlideCase{tgHorizontal, 2, 0}));

}  // namespace
}  // namespace groupdeck::render_test
