// Building a deck through the API on a shown form and looking at it, beside the peer toolkit
// doing the same in the same run: N AddGroup calls (each repaints every header, by contract)
// then one capture, against Qt 5's QToolBox::addItem N times then grab().
#include <benchmark/benchmark.h>
#include <vcl/Testing.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "Scene.h"

namespace deckbench {
namespace {

// The deck a user drops on a form: 150 x 300, headers of the automatic thickness.
void BuildShownCapture(benchmark::State& state) {
  const auto n = static_cast<Integer>(state.range(0));
  for (auto _ : state) {
    DeckScene scene(150, 300, 0);
    const auto start = std::chrono::steady_clock::now();
    for (Integer i = 0; i < n; ++i) scene.deck->AddGroup();
    benchmark::DoNotOptimize(testing::Capture(scene.deck).Pixels.data());
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

// N AddGroup calls on a shown form, or on one never shown, with 1-pixel headers.
void BuildLarge(benchmark::State& state) {
  const auto n = static_cast<Integer>(state.range(0));
  for (auto _ : state) {
    DeckScene scene(150, 300, 0, 1, state.range(1) != 0);
    const auto start = std::chrono::steady_clock::now();
    for (Integer i = 0; i < n; ++i) scene.deck->AddGroup();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

// Quadratic by contract, so one round each.
BENCHMARK(BuildShownCapture)
    ->Arg(512)
    ->Arg(4096)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// 20,000 groups take seconds on a shown form: only when DECKBENCH_LARGE is set.
[[maybe_unused]] const bool large = [] {
  if (std::getenv("DECKBENCH_LARGE") != nullptr) {
    benchmark::RegisterBenchmark("BuildLarge", BuildLarge)
        ->ArgNames({"groups", "shown"})
        ->Args({20000, 1})
        ->Args({20000, 0})
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

[[maybe_unused]] const bool paired = [] {
  for (const char* n : {"512", "4096"})
    PairWithReference(std::string("BuildShownCapture/") + n + "/iterations:1/manual_time",
                      std::string("QToolBoxBuild/") + n + "/iterations:1/manual_time");
  return true;
}();

}  // namespace
}  // namespace deckbench
