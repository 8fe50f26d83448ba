// Waiting in a test that shows its own windows: messages pumped until a condition holds.
#pragma once

#include <vcl/Forms.h>

#include <chrono>
#include <functional>
#include <thread>

namespace e2e {

// Pumps messages until `done` holds; false when it still does not after `timeoutMs`.
inline bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    vcl::Application->ProcessMessages();
    if (done()) return true;
    if (Clock::now() >= deadline) return false;
    // Long enough not to spin, short next to the X round trips of a poll.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace e2e
