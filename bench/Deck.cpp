// The deck's own work at growing group counts: activation (with and without slide steps, plus
// a capture), a whole Repaint, one header draw, adding and deleting a group, a hot-track move,
// opening a DC, and the heap each group takes.
#include <benchmark/benchmark.h>
#include <vcl/Testing.h>

#include <chrono>
#include <string>

#include "Scene.h"

namespace deckbench {
namespace {

constexpr Integer kWidth = 150, kHeight = 300;

void Counts(benchmark::internal::Benchmark* b) {
  for (int n : {8, 64, 512, 4096}) b->Arg(n);
}

// Switches between the first two groups of 8 and captures the deck, as a user sees it.
void Activate(benchmark::State& state, bool slide) {
  DeckScene scene(kWidth, kHeight, 8);
  if (!slide) scene.deck->SetScrollSpeed(1 << 20);  // one step would pass the page: none are drawn
  Integer steps = 0;
  {
    SetGdiRecorder([&](const TGdiCall& call) { steps += call.Op == TGdiCall::kBitBlt ? 1 : 0; });
    scene.deck->SetActiveGroupIndex(1);
    SetGdiRecorder({});
  }
  Integer next = 0;
  for (auto _ : state) {
    scene.deck->SetActiveGroupIndex(next);
    benchmark::DoNotOptimize(testing::Capture(scene.deck).Pixels.data());
    next = 1 - next;
  }
  // The blit that takes the old picture is not a step.
  state.counters["steps"] = static_cast<double>(steps > 0 ? steps - 1 : 0);
}

void ActivateNoSteps(benchmark::State& state) { Activate(state, false); }
void ActivateSlide(benchmark::State& state) { Activate(state, true); }

// 1-pixel headers so that every count fits the same deck.
void RepaintAll(benchmark::State& state) {
  const auto n = static_cast<Integer>(state.range(0));
  DeckScene scene(kWidth, kHeight, n, 1);
  for (auto _ : state) scene.deck->Repaint();
  state.counters["per_header"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void DrawGroup(benchmark::State& state) {
  const auto n = static_cast<Integer>(state.range(0));
  DeckScene scene(kWidth, kHeight, n, 1);
  for (auto _ : state) scene.deck->DrawGroup(0);
}

void OpenDC(benchmark::State& state) {
  DeckScene scene(kWidth, kHeight, static_cast<Integer>(state.range(0)), 1);
  HWND hwnd = scene.deck->GetHandle();
  for (auto _ : state) ReleaseDC(hwnd, GetDC(hwnd));
}

// Each AddGroup repaints the whole deck.
void AddDeleteGroup(benchmark::State& state) {
  DeckScene scene(kWidth, kHeight, static_cast<Integer>(state.range(0)), 1);
  for (auto _ : state) {
    const Integer index = scene.deck->AddGroup();
    scene.deck->DeleteGroup(scene.deck->GetGroup(index));
  }
}

void Build(benchmark::State& state, bool shown) {
  const auto n = static_cast<Integer>(state.range(0));
  for (auto _ : state) {
    DeckScene scene(kWidth, kHeight, 0, 1, shown);
    const auto start = std::chrono::steady_clock::now();
    for (Integer i = 0; i < n; ++i) scene.deck->AddGroup();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

void BuildShown(benchmark::State& state) { Build(state, true); }
void BuildHidden(benchmark::State& state) { Build(state, false); }

// The pointer moves between two headers of a flat, hot-tracking deck: a hit test, the header
// that cools down and the one that turns hot.
void HotTrackMove(benchmark::State& state) {
  DeckScene scene(kWidth, kHeight, static_cast<Integer>(state.range(0)), 2);
  scene.deck->SetFlat(true);
  scene.deck->SetHotTrack(true);
  // The two headers under the mouse get the same captions at every N: with many groups the
  // trailing stack covers the leading one and the headers hit there have longer default captions.
  for (Integer y : {1, 3}) {
    const Integer hit = scene.deck->GetGroupAtPos(Point(20, y));
    if (hit >= 0) scene.deck->GetGroup(hit)->SetCaption(y == 1 ? "Hot one" : "Hot two");
  }
  Application->ProcessMessages();
  testing::PostMouseMove(scene.form, 20, 1);
  Application->ProcessMessages();
  const Integer first = scene.deck->GetHotGroupIndex();
  testing::PostMouseMove(scene.form, 20, 3);
  Application->ProcessMessages();
  if (first == scene.deck->GetHotGroupIndex()) state.SkipWithError("the move did not change the hot header");
  Integer y = 1;
  for (auto _ : state) {
    testing::PostMouseMove(scene.form, 20, y);
    Application->ProcessMessages();
    y = y == 1 ? 3 : 1;
  }
}

// The groups go in while the form is hidden (each AddGroup on a shown form repaints); the heap
// is compared with the shown form before and after, so the windows' own records count.
void MemoryPerGroup(benchmark::State& state) {
  const auto n = static_cast<Integer>(state.range(0));
  double perGroup = 0;
  for (auto _ : state) {
    DeckScene scene(kWidth, kHeight, 0, 1, true);
    const std::size_t before = HeapInUse();
    scene.form->Hide();
    for (Integer i = 0; i < n; ++i) scene.deck->AddGroup();
    scene.form->Show();
    Application->ProcessMessages();
    perGroup = static_cast<double>(HeapInUse() - before) / n;
  }
  state.counters["bytes_per_group"] = perGroup;
}

BENCHMARK(ActivateNoSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(ActivateSlide)->Unit(benchmark::kMicrosecond);
BENCHMARK(RepaintAll)->Apply(Counts)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawGroup)->Apply(Counts);
BENCHMARK(OpenDC)->Apply(Counts);
BENCHMARK(AddDeleteGroup)->Apply(Counts)->Unit(benchmark::kMicrosecond);
BENCHMARK(HotTrackMove)->Apply(Counts);
BENCHMARK(BuildHidden)->Apply(Counts)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
// Building is quadratic by nature here (each AddGroup repaints every header), so one round.
BENCHMARK(BuildShown)->Apply(Counts)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryPerGroup)->Arg(512)->Arg(4096)->Iterations(1);

[[maybe_unused]] const bool paired = [] {
  PairWithReference("ActivateNoSteps", "QToolBoxSwitch");
  PairWithReference("ActivateSlide", "QToolBoxSwitch");
  for (const char* n : {"64", "512", "4096"}) {
    PairWithReference(std::string("RepaintAll/") + n, "RepaintAll/8", std::stod(n), 8);
    PairWithReference(std::string("DrawGroup/") + n, "DrawGroup/8");
    PairWithReference(std::string("OpenDC/") + n, "OpenDC/8");
    PairWithReference(std::string("HotTrackMove/") + n, "HotTrackMove/8");
  }
  return true;
}();

}  // namespace
}  // namespace deckbench
