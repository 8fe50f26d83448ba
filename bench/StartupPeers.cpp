// Whole programs beside their peers, wall time of each run (the children are in bench/startup/):
// - StartupPaint: a form with an 8-group deck painted once to PNG, beside the same with Qt 5's
//   QToolBox (`StartupPaintQt`, where Qt is installed); headless and offscreen.
// - StartupEmpty: a program linked to the class library that exits at once, beside one linked
//   to Qt Widgets; the counter `objects` is how many shared objects each maps.
// - ConvertOne / ConvertPages: `formtool convert --to binary` of a one-component form and of the
//   generated 10,000-page form, beside a process that does nothing (`/bin/true`).
// - FirstLoadPackage: the first LoadPackage of the deck's package in a process, beside a bare
//   dlopen of the same file (`FirstDlopen`); the child times the call itself.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Children.h"
#include "Scene.h"

namespace deckbench {
namespace {

// The children built against this benchmark's version of the libraries (formtool is 4.0's).
const std::string kSuffix = VCL_VERSION == 30 ? "30" : "";

std::string Scratch(const std::string& name) {
  return "/tmp/deckbench-" + std::to_string(getpid()) + "-" + name;
}

// No display for either toolkit; Qt is given a runtime folder of its own, as a session has.
std::vector<std::string> HeadlessEnvironment() {
  struct Runtime {
    std::string dir = Scratch("runtime");
    Runtime() { mkdir(dir.c_str(), 0700); }
    ~Runtime() { std::filesystem::remove_all(dir); }
  };
  static const Runtime made;
  const std::string& runtime = made.dir;
  return ChildEnvironment(
      {"VCL_BACKEND", "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"},
      {"VCL_BACKEND=headless", "QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + runtime});
}

// Times whole runs of `argv`; `objects` (when the child prints a count) becomes a counter.
void TimeRuns(benchmark::State& state, const std::vector<std::string>& argv, bool countsObjects = false) {
  const std::vector<std::string> env = HeadlessEnvironment();
  double objects = 0;
  for (auto _ : state) {
    const ChildRun run = RunChild(argv, env);
    if (!run.ok) {
      state.SkipWithError(("cannot run " + argv[0]).c_str());
      return;
    }
    state.SetIterationTime(run.wall);
    if (countsObjects) objects = std::stod(run.output);
  }
  if (countsObjects) state.counters["objects"] = objects;
}

void StartupPaint(benchmark::State& state) {
  TimeRuns(state, {BesideBenchmark("deckpaintprobe" + kSuffix), Scratch("deck.png")});
  std::remove(Scratch("deck.png").c_str());
}
void StartupEmpty(benchmark::State& state) {
  TimeRuns(state, {BesideBenchmark("deckpaintprobe" + kSuffix), "--empty"}, true);
}
BENCHMARK(StartupPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);
BENCHMARK(StartupEmpty)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

#ifdef DECKBENCH_HAVE_QT
void StartupPaintQt(benchmark::State& state) {
  TimeRuns(state, {BesideBenchmark("qtpaintprobe"), Scratch("qt.png")});
  std::remove(Scratch("qt.png").c_str());
}
void StartupEmptyQt(benchmark::State& state) {
  TimeRuns(state, {BesideBenchmark("qtpaintprobe"), "--empty"}, true);
}
BENCHMARK(StartupPaintQt)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);
BENCHMARK(StartupEmptyQt)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);
const bool kPairedQt =
    (PairWithReference("StartupPaint/iterations:40/manual_time", "StartupPaintQt/iterations:40/manual_time"),
     PairWithReference("StartupEmpty/iterations:40/manual_time", "StartupEmptyQt/iterations:40/manual_time"),
     true);
#endif

// The generated form of bench/FormsFiles.cpp with `pages` pages, as a file.
std::string FormFile(int pages) {
  const std::string path = Scratch("pages" + std::to_string(pages) + ".dfm");
  std::ofstream out(path);
  out << "object BenchForm: TForm\n  Left = 0\n";
  if (pages > 0) out << "  object Deck1: TGroupDeck\n    Left = 8\n";
  for (int i = 0; i < pages; ++i) {
    out << "    object TDeckPage\n      Caption = 'Group" << i << "'\n      Enabled = True\n"
        << "      object Button" << i << ": TButton\n        Left = 8\n        Top = 8\n        Width = 75\n"
        << "        Height = 25\n        Caption = 'Button " << i << "'\n        TabOrder = 0\n      end\n"
        << "    end\n";
  }
  if (pages > 0) out << "  end\n";
  out << "end\n";
  return path;
}

void Convert(benchmark::State& state, int pages) {
  const std::string in = FormFile(pages);
  TimeRuns(state, {BesideBenchmark("formtool"), "convert", "--to", "binary", in, in + ".bin"});
  std::remove(in.c_str());
  std::remove((in + ".bin").c_str());
}
void ConvertOne(benchmark::State& state) { Convert(state, 0); }
void ConvertPages(benchmark::State& state) { Convert(state, 10000); }
void SpawnTrue(benchmark::State& state) { TimeRuns(state, {"/bin/true"}); }
BENCHMARK(ConvertOne)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);
BENCHMARK(ConvertPages)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(SpawnTrue)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

// The child prints the call's own time in nanoseconds.
void FirstLoad(benchmark::State& state, const char* how) {
  const std::vector<std::string> env = HeadlessEnvironment();
  const std::string probe = BesideBenchmark("deckloadprobe" + kSuffix);
  const std::string package = BesideBenchmark("libdeckpack" + std::to_string(VCL_VERSION) + ".so");
  for (auto _ : state) {
    const ChildRun run = RunChild({probe, how, package}, env);
    if (!run.ok) {
      state.SkipWithError("the load probe failed");
      return;
    }
    state.SetIterationTime(std::stod(run.output) * 1e-9);
  }
}
void FirstLoadPackage(benchmark::State& state) { FirstLoad(state, "load"); }
void FirstDlopen(benchmark::State& state) { FirstLoad(state, "dlopen"); }
BENCHMARK(FirstLoadPackage)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(100);
BENCHMARK(FirstDlopen)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(100);

const bool kPaired =
    (PairWithReference("ConvertOne/iterations:40/manual_time", "SpawnTrue/iterations:40/manual_time"),
     PairWithReference("FirstLoadPackage/iterations:100/manual_time",
                       "FirstDlopen/iterations:100/manual_time"),
     true);

}  // namespace
}  // namespace deckbench
