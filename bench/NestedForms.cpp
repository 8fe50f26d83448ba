// Showing a form whose panels are nested N deep (each panel alClient in the one before, with a
// button), as form files make them, beside a flat form with the same windows side by side.
// A nest must cost about what the flat form costs: no window's ancestors walked per window.
#include <benchmark/benchmark.h>

#include <string>

#include "Scene.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace deckbench {
namespace {

// A hidden 400 x 300 form holding `count` panels with a button each: nested when `nested`,
// else in a grid of 20 columns directly on the form.
TForm* PanelsForm(Integer count, bool nested) {
  auto* form = new TForm(nullptr);
  form->SetBounds(0, 0, 400, 300);
  TWinControl* parent = form;
  for (Integer i = 0; i < count; ++i) {
    auto* panel = new TPanel(form);
    panel->SetParent(parent);
    if (nested) {
      panel->SetAlign(alClient);
      parent = panel;
    } else {
      panel->SetBounds((i % 20) * 20, (i / 20) * 24, 20, 24);
    }
    auto* button = new TButton(form);
    button->SetParent(panel);
    button->SetBounds(1, 1, 10, 8);
  }
  return form;
}

void ShowPanels(benchmark::State& state, bool nested) {
  const auto count = static_cast<Integer>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    TForm* form = PanelsForm(count, nested);
    state.ResumeTiming();
    form->Show();
    Application->ProcessMessages();
    state.PauseTiming();
    delete form;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count * 2);  // windows: panels and buttons
}

void ShowNested(benchmark::State& state) { ShowPanels(state, true); }
void ShowFlat(benchmark::State& state) { ShowPanels(state, false); }

BENCHMARK(ShowNested)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowFlat)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool paired = [] {
  for (const char* n : {"50", "100", "200"}) {
    PairWithReference(std::string("ShowNested/") + n, std::string("ShowFlat/") + n);
  }
  return true;
}();

}  // namespace
}  // namespace deckbench
