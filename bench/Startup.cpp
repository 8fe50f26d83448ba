// Start-up with the accessibility layer: the processor time of a fresh process (bench/startup/)
// that shows a form with a deck and waits in the message loop, where the layer decides whether
// to start, for 20 ms.
// Beside it the same start with the layer switched off before it looks (VCL_ACCESSIBILITY=0,
// the start-up as it was before the layer), and with the layer forced on, which maps the ATK
// module and tries the bridge: what a program nobody reads is spared.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Scene.h"

extern char** environ;

namespace deckbench {

namespace {

// The environment of the child: no bus named, the headless display, and `setting` as
// VCL_ACCESSIBILITY (nullptr: unset).
std::vector<std::string> ChildEnvironment(const char* setting) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (entry.rfind("DBUS_SESSION_BUS_ADDRESS=", 0) == 0 || entry.rfind("AT_SPI_BUS_ADDRESS=", 0) == 0 ||
        entry.rfind("VCL_ACCESSIBILITY=", 0) == 0 || entry.rfind("VCL_BACKEND=", 0) == 0)
      continue;
    env.push_back(entry);
  }
  env.push_back("VCL_BACKEND=headless");
  if (setting != nullptr) env.push_back(std::string("VCL_ACCESSIBILITY=") + setting);
  return env;
}

// Built beside the benchmark (bench/startup/).
std::string ProbePath() {
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string path(self, n > 0 ? static_cast<std::size_t>(n) : 0);
  return path.substr(0, path.rfind('/') + 1) + "deckstartprobe";
}

void Startup(benchmark::State& state, const char* setting) {
  std::vector<std::string> env = ChildEnvironment(setting);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string probe = ProbePath();
  char* argv[] = {probe.data(), nullptr};
  for (auto _ : state) {
    pid_t child = 0;
    if (posix_spawn(&child, probe.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
      state.SkipWithError("cannot start the probe");
      return;
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the probe failed");
      return;
    }
    // The child's processor time: its start-up and the layer's decision, without the wait.
    state.SetIterationTime(static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6);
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
