// The fill-rate arithmetic that paces drawing on real windows, on a clock the test moves.
#ifdef VCL_HAVE_SDL
#include <gtest/gtest.h>

#include <vector>

#include "sdl/SdlPacing.h"

namespace vcl::win32::sdl {
namespace {

using namespace std::chrono_literals;
using Clock = DrawingPace::Clock;

TEST(DrawingPace, CostIsThePixelsAtTheFillRate) {
  EXPECT_EQ(DrawingPace::Cost(0), Clock::duration::zero());
  EXPECT_EQ(DrawingPace::Cost(-5), Clock::duration::zero());
  EXPECT_EQ(DrawingPace::Cost(DrawingPace::kPixelsPerMs), 1ms);
  EXPECT_EQ(DrawingPace::Cost(DrawingPace::kPixelsPerMs * 250), 250ms);
  // A default slide's copies, 5 863 650 pixels in all, last about a quarter of a second.
  EXPECT_GT(DrawingPace::Cost(5'863'650), 230ms);
  EXPECT_LT(DrawingPace::Cost(5'863'650), 270ms);
}

// Each step: the time of the call (from the start) and its pixels, and how long after the
// call's time the caller is told to wait.
TEST(DrawingPace, ChargesAddUpAndAreSleptOffInWholeChunks) {
  struct Step {
    Clock::duration at;
    std::int64_t pixels;
    Clock::duration wait;
  };
  const std::int64_t ms = DrawingPace::kPixelsPerMs;
  const std::vector<std::vector<Step>> cases = {
      // Below the smallest wait the debt is carried; once it reaches it, it is slept off.
      {{0ms, ms, 0ms}, {0ms, ms / 2, 0ms}, {0ms, ms / 2, 2ms}},
      // A caller that slept until the due time owes only the next call's cost.
      {{0ms, 3 * ms, 3ms}, {3ms, 3 * ms, 3ms}, {6ms, 3 * ms, 3ms}},
      // Falling behind a little (a slow present) is caught up on the next calls...
      {{0ms, 3 * ms, 3ms}, {13ms, 12 * ms, 2ms}},
      // ...but a pause longer than the catch-up is idle time and not saved up.
      {{0ms, 3 * ms, 3ms}, {100ms, 3 * ms, 3ms}},
  };
  for (std::size_t c = 0; c < cases.size(); ++c) {
    DrawingPace pace;
    const Clock::time_point start = Clock::now();
    for (std::size_t s = 0; s < cases[c].size(); ++s) {
      const Step& step = cases[c][s];
      const Clock::time_point now = start + step.at;
      EXPECT_EQ(pace.Charge(step.pixels, now) - now, step.wait) << "case " << c << " step " << s;
    }
  }
}

}  // namespace
}  // namespace vcl::win32::sdl
#endif
