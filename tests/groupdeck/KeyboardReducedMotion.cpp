// Reduced motion: the application-wide setting, read from the environment, under which an
// activation shows the new page at once and ends exactly where the slide would have ended.
#include <cstdlib>
#include <optional>

#include "RenderFixture.h"

namespace groupdeck::render_test {

using namespace vcl;

namespace {

TEST(ReducedMotion, ReadFromTheEnvironmentWhenTheApplicationIsMade) {
  const char* saved = std::getenv("VCL_REDUCED_MOTION");
  // The value is copied because the setenv and unsetenv calls below may invalidate the pointer
  // getenv returned. An empty optional keeps unset apart from set to an empty string.
  const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
  // Exactly "1" turns the setting on; "10" and "yes" do not. A null pointer stands for the
  // variable being unset.
  const std::vector<std::pair<const char*, bool>> cases = {
      {nullptr, false}, {"1", true}, {"0", false}, {"", false}, {"yes", false}, {"10", false},
  };
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(value ? value : "(unset)");
    if (value != nullptr) {
      setenv("VCL_REDUCED_MOTION", value, 1);
    } else {
      unsetenv("VCL_REDUCED_MOTION");
    }
    // Made anew in each pass, after the variable has been changed, so that it picks up this row's
    // value.
    TApplication app(nullptr);
    EXPECT_EQ(app.GetReducedMotion(), expected);
  }
  if (before) {
    setenv("VCL_REDUCED_MOTION", before->c_str(), 1);
  } else {
    unsetenv("VCL_REDUCED_MOTION");
  }
  EXPECT_NE(Application, nullptr);  // a second application object leaves the global alone
}

struct MotionCase {
  const char* name;
  TGroupPosition position;
  Integer from, to;
};

void PrintTo(const MotionCase& c, std::ostream* os) { *os << c.name; }

class ReducedMotionSlide : public DeckOnForm, public ::testing::WithParamInterface<MotionCase> {
 protected:
  void TearDown() override {
    // The setting belongs to the global application object and outlives the form, so it would
    // otherwise carry over into later tests and into the next Activate.
    Application->SetReducedMotion(false);
    DeckOnForm::TearDown();
  }

  struct Outcome {
    vcl::testing::Image shot;
    Integer copies = 0;  // BitBlt calls during the activation: the capture and the steps
    Integer changes = 0;
    std::vector<Integer> visible;
  };

  Outcome Activate(bool reduced) {
    const MotionCase& c = GetParam();
    // Replaces the deck left by the test's own set-up or by the previous run, so both runs start
    // alike.
    TearDown();
    DeckOnForm::SetUp();
    if (c.position == tgHorizontal) deck->SetBounds(8, 8, 300, 150);
    deck->SetGroupPosition(c.position);
    AddGroups(4);
    // Four different colors make a wrong or misplaced page show up in the pixel comparison.
    const TColor pages[] = {clAqua, clYellow, clLime, clFuchsia};
    for (Integer i = 0; i < 4; ++i) deck->GetGroup(i)->SetColor(pages[i]);
    deck->SetScrollSpeed(10);
    // Comes before the event handler and the log, so reaching the starting group counts neither as
    // a change nor as copies.
    deck->SetActiveGroupIndex(c.from);
    Application->ProcessMessages();
    Application->SetReducedMotion(reduced);
    Outcome out;
    deck->SetOnChangeActiveGroup(TNotifyEvent([&](TObject*) { ++out.changes; }));
    {
      // Closed before the screenshot, so the count holds only what the activation itself copied.
      GdiLog log;
      deck->SetActiveGroupIndex(c.to);
      for (const TGdiCall& call : log.calls) out.copies += call.Op == TGdiCall::kBitBlt ? 1 : 0;
    }
    out.shot = Shot();
    for (Integer i = 0; i < deck->GetGroupCount(); ++i)
      if (deck->GetGroup(i)->GetVisible()) out.visible.push_back(i);
    return out;
  }
};

TEST_P(ReducedMotionSlide, RunsNoStepsAndEndsAsTheSlideEnds) {
  const Outcome slid = Activate(false);
  const Outcome reduced = Activate(true);
  // Guards the comparison: the first run must really have slid.
  EXPECT_GT(slid.copies, 2);
  EXPECT_EQ(reduced.copies, 0);
  EXPECT_EQ(reduced.changes, 1);
  EXPECT_EQ(reduced.visible, std::vector<Integer>{GetParam().to});
  // The deck is the one from the reduced run, and -1 means no outgoing group is left recorded.
  EXPECT_EQ(TGroupDeckTesting::PrevGroupIndex(deck), -1);
  ASSERT_EQ(reduced.shot.Pixels.size(), slid.shot.Pixels.size());
  // Differences are counted so that a mismatch gives one failure, not one for each pixel.
  Integer differing = 0;
  for (size_t i = 0; i < slid.shot.Pixels.size(); ++i)
    differing += slid.shot.Pixels[i] != reduced.shot.Pixels[i];
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Slides, ReducedMotionSlide,
                         ::testing::Values(MotionCase{"VerticalDown", tgVertical, 0, 3},
                                           MotionCase{"VerticalUp", tgVertical, 3, 1},
                                           MotionCase{"HorizontalRight", tgHorizontal, 1, 2},
                                           MotionCase{"HorizontalLeft", tgHorizontal, 2, 0}),
                         [](const ::testing::TestParamInfo<MotionCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace groupdeck::render_test
