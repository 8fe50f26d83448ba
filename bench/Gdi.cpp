// The platform's drawing beside memory speed: one slide step (a blit of the page area from a
// bitmap plus the fill of the band it uncovers) and a capture, each against memcpy of the same
// bytes in the same run.
#include <benchmark/benchmark.h>
#include <vcl/Testing.h>

#include <cstring>
#include <vector>

#include "Scene.h"

namespace deckbench {
namespace {

void Memcpy(benchmark::State& state) {
  const auto bytes = static_cast<std::size_t>(state.range(0) * state.range(1) * 4);
  std::vector<char> from(bytes, 1), to(bytes, 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// One slide step onto a deck without groups at (margin, margin) of a form 2 x margin pixels
// larger: its window DC sees one clip rectangle, as the deck's does while its pages are hidden.
void SlideStepWithMargin(benchmark::State& state, Integer margin) {
  const auto width = static_cast<Integer>(state.range(0)), height = static_cast<Integer>(state.range(1));
  DeckScene scene(width + 2 * margin, height + 2 * margin, 0);
  scene.deck->SetBounds(margin, margin, width, height);
  Application->ProcessMessages();
  TBitmap picture;
  picture.SetWidth(width);
  picture.SetHeight(height);
  HDC source = picture.GetCanvas()->GetHandle();
  HDC target = GetDC(scene.deck->GetHandle());
  HBRUSH brush = CreateSolidBrush(RGB(192, 192, 192));
  const TRect band{0, 0, width, 1};
  for (auto _ : state) {
    BitBlt(target, 0, 1, width, height - 1, source, 0, 0, SRCCOPY);
    FillRect(target, &band, brush);
  }
  DeleteObject(brush);
  ReleaseDC(scene.deck->GetHandle(), target);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * width * height * 4);
}

// The deck at (8, 8) of its form, as a deck sits on a form: its rows are not contiguous on the
// form's surface.
void SlideStep(benchmark::State& state) { SlideStepWithMargin(state, 8); }

// The deck filling its form (as in the default slide's benchmark): its rows follow each other
// on the surface, and the step is one block.
void SlideStepFlush(benchmark::State& state) { SlideStepWithMargin(state, 0); }

void CaptureDeck(benchmark::State& state) {
  DeckScene scene(static_cast<Integer>(state.range(0)), static_cast<Integer>(state.range(1)), 8);
  for (auto _ : state) benchmark::DoNotOptimize(testing::Capture(scene.deck).Pixels.data());
}

void Sizes(benchmark::internal::Benchmark* b) { b->Args({150, 300})->Args({1280, 800})->Args({1920, 1080}); }

BENCHMARK(Memcpy)->Apply(Sizes);
BENCHMARK(SlideStep)->Apply(Sizes);
BENCHMARK(SlideStepFlush)->Apply(Sizes);
BENCHMARK(CaptureDeck)->Apply(Sizes);

[[maybe_unused]] const bool paired = [] {
  for (const char* size : {"150/300", "1280/800", "1920/1080"}) {
    PairWithReference(std::string("SlideStep/") + size, std::string("Memcpy/") + size);
    PairWithReference(std::string("SlideStepFlush/") + size, std::string("Memcpy/") + size);
    PairWithReference(std::string("CaptureDeck/") + size, std::string("Memcpy/") + size);
  }
  return true;
}();

}  // namespace
}  // namespace deckbench
