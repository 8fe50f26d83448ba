// Start-up with the accessibility layer: the processor time of a fresh process (bench/startup/)
// that shows a form with a deck and waits in the message loop, where the layer decides whether
// to start, for 20 ms.
// Beside it the same start with the layer switched off before it looks (VCL_ACCESSIBILITY=0,
// the start-up as it was before the layer), and with the layer forced on, which maps the ATK
// module and tries the bridge: what a program nobody reads is spared.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Children.h"
#include "Scene.h"

namespace deckbench {

namespace {

void Startup(benchmark::State& state, const char* setting) {
  // No bus named, the headless display, and `setting` as VCL_ACCESSIBILITY (nullptr: unset).
  std::vector<std::string> add{"VCL_BACKEND=headless"};
  if (setting != nullptr) add.push_back(std::string("VCL_ACCESSIBILITY=") + setting);
  const std::vector<std::string> env = ChildEnvironment(
      {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "VCL_ACCESSIBILITY", "VCL_BACKEND"}, add);
  const std::string probe = BesideBenchmark("deckstartprobe");
  for (auto _ : state) {
    const ChildRun run = RunChild({probe}, env);
    if (!run.ok) {
      state.SkipWithError("the probe failed");
      return;
    }
    // The child's processor time: its start-up and the layer's decision, without the wait.
    state.SetIterationTime(run.processor);
  }
}

void StartupNoBus(benchmark::State& state) { Startup(state, nullptr); }
void StartupLayerOff(benchmark::State& state) { Startup(state, "0"); }
void StartupLayerForced(benchmark::State& state) { Startup(state, "1"); }

BENCHMARK(StartupNoBus)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);
BENCHMARK(StartupLayerOff)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);
BENCHMARK(StartupLayerForced)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

const bool kPaired =
    (PairWithReference("StartupNoBus/iterations:40/manual_time", "StartupLayerOff/iterations:40/manual_time"),
     PairWithReference("StartupLayerForced/iterations:40/manual_time",
                       "StartupLayerOff/iterations:40/manual_time"),
     true);

}  // namespace

}  // namespace deckbench
