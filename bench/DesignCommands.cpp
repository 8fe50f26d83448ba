// The designer's commands on forms of 100 and 1,000 buttons, each beside doing the same edit by
// hand: a caption set through the command layer (the component's whole published state taken
// for the undo, the value read by the form reader) and undone, beside the setter called twice;
// a button deleted and its delete undone (every component's references looked at), beside
// freeing the button and making it again.
#include "vcl/DesignCommands.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Scene.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

const bool kHeadless = (setenv("VCL_BACKEND", "headless", 0), true);

std::unique_ptr<vcl::TForm> ButtonsForm(int count) {
  auto form = std::make_unique<vcl::TForm>(nullptr);
  form->SetName("BenchForm");
  form->SetBounds(0, 0, 800, 600);
  for (int i = 0; i < count; ++i) {
    auto* button = new vcl::TButton(form.get());
    button->SetName("Button" + std::to_string(i));
    button->SetParent(form.get());
    button->SetBounds(i % 10 * 80, i / 10 * 30, 75, 25);
  }
  return form;
}

void BM_DesignSetCaptionCommand(benchmark::State& state) {
  auto form = ButtonsForm(static_cast<int>(state.range(0)));
  vcl::TCommandStack stack;
  for (auto _ : state) {
    stack.Run(vcl::SetPropertyCommand(form.get(), "Button50", "Caption", "'Go on'"));
    stack.Undo();
  }
  stack.Clear();
}

void BM_DesignSetCaptionByHand(benchmark::State& state) {
  auto form = ButtonsForm(static_cast<int>(state.range(0)));
  auto* button = static_cast<vcl::TButton*>(form->FindComponent("Button50"));
  for (auto _ : state) {
    button->SetCaption("Go on");
    button->SetCaption("Button50");
  }
}

void BM_DesignDeleteCommand(benchmark::State& state) {
  auto form = ButtonsForm(static_cast<int>(state.range(0)));
  vcl::TCommandStack stack;
  for (auto _ : state) {
    stack.Run(vcl::DeleteCommand(form.get(), {"Button50"}));
    stack.Undo();
  }
  stack.Clear();
}

void BM_DesignDeleteByHand(benchmark::State& state) {
  auto form = ButtonsForm(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    delete form->FindComponent("Button50");
    auto* button = new vcl::TButton(form.get());
    button->SetName("Button50");
    button->SetParent(form.get());
    button->SetBounds(0, 150, 75, 25);
  }
}

[[maybe_unused]] const bool paired = [] {
  for (const char* n : {"100", "1000"}) {
    deckbench::PairWithReference(std::string("BM_DesignSetCaptionCommand/") + n,
                                 std::string("BM_DesignSetCaptionByHand/") + n);
    deckbench::PairWithReference(std::string("BM_DesignDeleteCommand/") + n,
                                 std::string("BM_DesignDeleteByHand/") + n);
  }
  return true;
}();

}  // namespace

BENCHMARK(BM_DesignSetCaptionCommand)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DesignSetCaptionByHand)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DesignDeleteCommand)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DesignDeleteByHand)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
