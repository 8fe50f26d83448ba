// Pacing of drawing on real windows. Our software GDI draws far faster than the screens the
// classic controls were made for, so an animation drawn step by step inside one message (the
// deck's slide) would be over before the next frame is shown. The real-window backend
// therefore charges each drawing call for the pixels it changed, at a fixed fill rate, and
// makes the drawing thread wait off the charge; frames are presented at a steady rate
// meanwhile, so the steps are seen as they happen. The headless backend charges nothing.
#pragma once

#include <chrono>
#include <cstdint>

namespace vcl::win32::sdl {

class DrawingPace {
 public:
  using Clock = std::chrono::steady_clock;

  // Pixels the display is taken to change per millisecond: a default slide across a 150 x 300
  // deck (231 copies, 5.9 million pixels in all) then lasts about a quarter of a second.
  static constexpr std::int64_t kPixelsPerMs = 24000;
  // Owed time below this is carried to the next call rather than slept off: short sleeps
  // overshoot.
  static constexpr Clock::duration kSmallestWait = std::chrono::milliseconds(2);
  // Drawing that falls behind the pace by up to this much (presenting frames takes time too)
  // catches up on the following calls; a longer pause is idle time, which is not saved up.
  static constexpr Clock::duration kCatchUp = std::chrono::milliseconds(20);

  // The time `pixels` changed pixels take on the paced display.
  static Clock::duration Cost(std::int64_t pixels);

  // Charges a drawing call that changed `pixels` at time `now`; returns the time the caller
  // should wait until (`now` when it need not wait).
  Clock::time_point Charge(std::int64_t pixels, Clock::time_point now);

 private:
  Clock::time_point FDue{};
};

}  // namespace vcl::win32::sdl
