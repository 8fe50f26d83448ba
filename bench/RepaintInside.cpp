// Repaint of a deck whose headers all lie inside it, per header, at growing group counts: the
// deck is as tall as its 1-pixel headers plus a 300-pixel page, so every header is drawn and
// its caption laid out (RepaintAll keeps one 300-pixel deck, where long decks' headers fall
// outside the window).
#include <benchmark/benchmark.h>

#include <string>

#include "Scene.h"

namespace deckbench {
namespace {

void RepaintInside(benchmark::State& state) {
  const auto n = static_cast<Integer>(state.range(0));
  DeckScene scene(150, n + 300, n, 1);
  for (auto _ : state) scene.deck->Repaint();
  state.counters["per_header"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(RepaintInside)->Arg(8)->Arg(64)->Arg(512)->Arg(4096)->Unit(benchmark::kMicrosecond);

[[maybe_unused]] const bool paired = [] {
  for (const char* n : {"64", "512", "4096"})
    PairWithReference(std::string("RepaintInside/") + n, "RepaintInside/8", std::stod(n), 8);
  return true;
}();

}  // namespace
}  // namespace deckbench
