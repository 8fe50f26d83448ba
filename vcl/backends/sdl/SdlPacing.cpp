/*
 * Keeps a running due time that each drawing call pushes later by its pixel cost, so small debts
 * add up until they are worth a wait.
 */
#include "sdl/SdlPacing.h"

#include <algorithm>

namespace vcl::win32::sdl {

DrawingPace::Clock::duration DrawingPace::Cost(std::int64_t pixels) {
  using namespace std::chrono;
  const std::int64_t ns = std::max<std::int64_t>(0, pixels) * 1'000'000 / kPixelsPerMs;
  return duration_cast<Clock::duration>(nanoseconds(ns));
}

DrawingPace::Clock::time_point DrawingPace::Charge(std::int64_t pixels, Clock::time_point now) {
  if (now - FDue > kCatchUp) FDue = now;
  FDue += Cost(pixels);
  // A 24,000-pixel call after idle time owes 1 ms and returns now; a second at the same instant
  // owes 2 ms and returns FDue.
  return FDue - now >= kSmallestWait ? FDue : now;
}

}  // namespace vcl::win32::sdl
