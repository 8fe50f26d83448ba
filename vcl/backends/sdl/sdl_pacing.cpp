/*
 * Converts changed pixels to time at a fixed rate and accumulates it in a due time that tells the
 * caller how long to wait.
 */
#include "sdl/sdl_pacing.h"

#include <algorithm>

namespace vcl::win32::sdl {

DrawingPace::Clock::duration DrawingPace::Cost(std::int64_t pixels) {
  using namespace std::chrono;
  const std::int64_t ns = std::max<std::int64_t>(0, pixels) * 1'000'000 / kPixelsPerMs;
  return duration_cast<Clock::duration>(nanoseconds(ns));
}

DrawingPace::Clock::time_point DrawingPace::Charge(std::int64_t pixels, Clock::time_point now) {
  // A due time 25 ms in the past restarts at now; one 15 ms in the past is kept, so that lag
  // absorbs the next costs.
  if (now - due_ > kCatchUp) due_ = now;
  due_ += Cost(pixels);
  return due_ - now >= kSmallestWait ? due_ : now;
}

}  // namespace vcl::win32::sdl
