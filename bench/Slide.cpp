// The default slide's steps on their own, as the deck draws them (the package's own plan: a
// blit from the captured bitmap, then the fill of the uncovered band), beside memcpy of the
// same bytes, step by step, in the same run.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "Scene.h"
#include "groupdeck/render/SlidePlan.h"

namespace deckbench {
namespace {

// The plan of the switch from the first group to the second of an 8-group 150 x 300 deck. As
// during a slide, no page is shown while the steps run.
TSlidePlan FirstToSecond(DeckScene& scene) {
  scene.deck->SetScrollSpeed(1 << 20);  // show the second group without steps
  scene.deck->SetActiveGroupIndex(1);
  const TSlidePlan plan = PlanSlide(tgVertical, 0, 1, scene.deck->GetGroupHeight(), 0,
                                    scene.deck->GetPageRect(), scene.deck->GetClientRect());
  scene.deck->GetGroup(1)->SetVisible(false);
  Application->ProcessMessages();
  return plan;
}

void SlideSteps(benchmark::State& state) {
  DeckScene scene(150, 300, 8);
  const TSlidePlan plan = FirstToSecond(scene);
  const std::vector<TSlideStep> steps = SlideSteps(plan);
  TBitmap picture;
  picture.SetWidth(plan.Width);
  picture.SetHeight(plan.Height);
  HDC source = picture.GetCanvas()->GetHandle();
  HDC target = GetDC(scene.deck->GetHandle());
  HBRUSH brush = CreateSolidBrush(RGB(192, 192, 192));
  for (auto _ : state) {
    for (const TSlideStep& s : steps) {
      BitBlt(target, s.Dst.X, s.Dst.Y, s.Size.cx, s.Size.cy, source, s.Src.X, s.Src.Y, SRCCOPY);
      FillRect(target, &s.Fill, brush);
    }
  }
  DeleteObject(brush);
  ReleaseDC(scene.deck->GetHandle(), target);
  state.counters["steps"] = static_cast<double>(steps.size());
}

void MemcpySteps(benchmark::State& state) {
  DeckScene scene(150, 300, 8);
  const TSlidePlan plan = FirstToSecond(scene);
  const std::vector<TSlideStep> steps = SlideSteps(plan);
  const auto bytes = static_cast<std::size_t>(plan.Width) * static_cast<std::size_t>(plan.Height) * 4;
  std::vector<char> from(bytes, 1), to(bytes, 0);
  for (auto _ : state) {
    for (const TSlideStep& s : steps) {
      std::memcpy(to.data(), from.data(), static_cast<std::size_t>(s.Size.cx) * s.Size.cy * 4);
      benchmark::ClobberMemory();
    }
  }
}

BENCHMARK(SlideSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemcpySteps)->Unit(benchmark::kMicrosecond);

[[maybe_unused]] const bool paired = [] {
  PairWithReference("SlideSteps", "MemcpySteps");
  return true;
}();

}  // namespace
}  // namespace deckbench
