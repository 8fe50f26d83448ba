// A seeded sequence of input for the demo: clicks on headers, keys, pointer moves, the pointer
// leaving, resizes. The same seed gives the same steps on every machine (no library
// distribution, whose results the standard leaves open).
#pragma once

#include <vcl/Windows.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace e2e {

struct DemoStep {
  enum Kind { kClickHeader, kMoveToHeader, kMove, kKey, kLeave, kResize } kind = kMove;
  int x = 0, y = 0;   // kMove, kResize (width, height)
  int header = 0;     // kClickHeader, kMoveToHeader: an index into the headers then shown
  vcl::Word key = 0;  // kKey: a virtual-key code
  std::string Describe() const;
};

class DemoSteps {
 public:
  explicit DemoSteps(std::uint32_t seed) : FRandom(seed) {}
  // The next step for a window of `width` x `height` showing `headers` headers.
  DemoStep Next(int width, int height, int headers);

 private:
  int Below(int n) { return static_cast<int>(FRandom() % static_cast<std::uint32_t>(n)); }
  std::mt19937 FRandom;
};

// xdotool's name of a key DemoSteps sends.
const char* KeyName(vcl::Word key);

}  // namespace e2e
