// deckbench: the project's benchmarks on the headless display. Besides Google Benchmark's own
// flags: --chart=PATH draws the cost of the deck's work against the group count into a PNG.
// After the run a summary prints each figure beside its reference from the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Chart.h"
#include "Scene.h"

namespace deckbench {
namespace {

struct Pair {
  std::string work, reference;
  double workUnits, referenceUnits;
};

std::vector<Pair>& Pairs() {
  static std::vector<Pair> pairs;
  return pairs;
}

// Console output as usual, plus the CPU time per iteration (ns) of every plain run by name; with
// repetitions the median stands for the name.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so files and pipes get plain text.
  SummaryReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations == 0) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      const std::string name = run.run_name.str();
      // CPU time: on a busy machine the real time also counts the time the process waited for a
      // core. Manual times (building groups) are real times by nature.
      const bool manual = name.find("manual_time") != std::string::npos;
      const double seconds = manual ? run.real_accumulated_time : run.cpu_accumulated_time;
      if (median || FTimes.count(name) == 0)
        FTimes[name] = seconds / static_cast<double>(run.iterations) * 1e9;
    }
  }

  const std::map<std::string, double>& Times() const { return FTimes; }

 private:
  std::map<std::string, double> FTimes;
};

void PrintSummary(const std::map<std::string, double>& times) {
  std::printf("\n%-22s %12s   %-18s %12s   %s\n", "work", "ns/unit", "reference", "ns/unit", "ratio");
  for (const Pair& p : Pairs()) {
    auto w = times.find(p.work), r = times.find(p.reference);
    if (w == times.end() || r == times.end()) continue;
    const double work = w->second / p.workUnits, reference = r->second / p.referenceUnits;
    std::printf("%-22s %12.0f   %-18s %12.0f   %.2f\n", p.work.c_str(), work, p.reference.c_str(), reference,
                work / reference);
  }
}

}  // namespace

void PairWithReference(const std::string& work, const std::string& reference, double workUnits,
                       double referenceUnits) {
  Pairs().push_back(Pair{work, reference, workUnits, referenceUnits});
}

}  // namespace deckbench

int main(int argc, char** argv) {
  setenv("VCL_BACKEND", "headless", 1);
  std::string chart;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--chart=", 8) == 0) {
      chart = argv[i] + 8;
    } else {
      args.push_back(argv[i]);
    }
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  deckbench::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  deckbench::PrintSummary(reporter.Times());
  if (!chart.empty()) {
    try {
      deckbench::DrawChart(reporter.Times(), chart);
      std::printf("chart: %s\n", chart.c_str());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "deckbench: %s\n", e.what());
      return 1;
    }
  }
  return 0;
}
