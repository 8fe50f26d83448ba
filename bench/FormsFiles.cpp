// Form files: text -> binary, binary -> text and reading into live components, for generated
// forms of a deck with 1,000 and 10,000 pages, each beside a memcpy of the same bytes; and the
// part ownership plays in reading, beside the same components without an owner.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Scene.h"
#include "groupdeck/deck/GroupDeck.h"
#include "vcl/Classes.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"

namespace {

// The tool-free backend: nothing here is for the screen.
const bool kHeadless = (setenv("VCL_BACKEND", "headless", 0), true);

// A form as our writer writes it: a deck whose pages each carry a caption and a button.
std::string GeneratedText(int pages) {
  std::string text =
      "object BenchForm: TForm\n  Left = 0\n  Top = 0\n  Width = 400\n  Height = 400\n"
      "  object Deck1: TGroupDeck\n    Left = 8\n    Top = 8\n    Width = 150\n    Height = 300\n"
      "    GroupHeight = 17\n    ActiveGroupIndex = 0\n";
  for (int i = 0; i < pages; ++i) {
    const std::string n = std::to_string(i);
    text += "    object TDeckPage\n      Caption = 'Group" + n + "'\n      Enabled = True\n";
    text += "      object Button" + n + ": TButton\n        Left = 8\n        Top = 8\n        Width = 75\n";
    text += "        Height = 25\n        Caption = 'Button " + n + "'\n        TabOrder = 0\n      end\n";
    text += "    end\n";
  }
  return text + "  end\nend\n";
}

std::string ToBinary(const std::string& text) {
  vcl::TStringStream in(text);
  vcl::TMemoryStream out;
  vcl::ObjectTextToBinary(in, out);
  return out.Data();
}

void Memcpy(benchmark::State& state, const std::string& bytes) {
  std::string copy(bytes.size(), '\0');
  for (auto _ : state) {
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void BM_FormsMemcpyText(benchmark::State& state) {
  Memcpy(state, GeneratedText(static_cast<int>(state.range(0))));
}

void BM_FormsTextToBinary(benchmark::State& state) {
  const std::string text = GeneratedText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    vcl::TStringStream in(text);
    vcl::TMemoryStream out;
    vcl::ObjectTextToBinary(in, out);
    benchmark::DoNotOptimize(out.Data().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_FormsMemcpyBinary(benchmark::State& state) {
  Memcpy(state, ToBinary(GeneratedText(static_cast<int>(state.range(0)))));
}

void BM_FormsBinaryToText(benchmark::State& state) {
  const std::string binary = ToBinary(GeneratedText(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    vcl::TStringStream in(binary);
    vcl::TMemoryStream out;
    vcl::ObjectBinaryToText(in, out);
    benchmark::DoNotOptimize(out.Data().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * binary.size()));
}

// Reading builds the deck, its pages and their buttons as live components; freeing the form
// afterwards is not timed.
void BM_FormsReadComponents(benchmark::State& state) {
  vcl::RegisterClasses({groupdeck::TGroupDeck::StaticClass()});
  const std::string binary = ToBinary(GeneratedText(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    auto* form = new vcl::TForm(nullptr);
    vcl::ReadFormData(binary, form);
    state.PauseTiming();
    delete form;
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * binary.size()));
}

// Reading into live components, then showing the form and its first paint and one capture, as
// a program opens a form; freeing it is not timed. Beside Qt's QUiLoader of the same tool box
// (bench/QtToolbox.cpp).
void BM_FormsReadShow(benchmark::State& state) {
  vcl::RegisterClasses({groupdeck::TGroupDeck::StaticClass()});
  const std::string binary = ToBinary(GeneratedText(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    auto* form = new vcl::TForm(nullptr);
    vcl::ReadFormData(binary, form);
    form->Show();
    vcl::Application->ProcessMessages();
    benchmark::DoNotOptimize(vcl::testing::Capture(form));
    state.PauseTiming();
    delete form;
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * binary.size()));
}

// Reading as the tools read users' forms: losslessly, each component tied to its lines, and
// the snapshot a save compares with; beside today's strict read of the same text.
void ReadText(benchmark::State& state, bool lossless) {
  vcl::RegisterClasses({groupdeck::TGroupDeck::StaticClass()});
  const std::string text = GeneratedText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto* form = new vcl::TForm(nullptr);
    vcl::TReader reader;
    reader.SetLossless(lossless);
    vcl::ReadFormData(text, form, &reader);
    state.PauseTiming();
    delete form;
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_FormsReadStrict(benchmark::State& state) { ReadText(state, false); }
void BM_FormsReadLossless(benchmark::State& state) { ReadText(state, true); }

// Saving as text: a form read strictly is written whole in the writer's layout; one read
// losslessly and left unchanged gives its lines back.
void SaveText(benchmark::State& state, bool lossless) {
  vcl::RegisterClasses({groupdeck::TGroupDeck::StaticClass()});
  const std::string text = GeneratedText(static_cast<int>(state.range(0)));
  vcl::TForm form(nullptr);
  vcl::TReader reader;
  reader.SetLossless(lossless);
  vcl::ReadFormData(text, &form, &reader);
  for (auto _ : state) {
    const std::string saved = vcl::FormFileBytes(&form, true);
    benchmark::DoNotOptimize(saved.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_FormsSaveWritten(benchmark::State& state) { SaveText(state, false); }
void BM_FormsSaveKept(benchmark::State& state) { SaveText(state, true); }

// What reading leaves to ownership: a form (which hears every insert and removal) takes N
// components and frees them, beside the same components made and freed without an owner.
void BM_FormsOwnComponents(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto* form = new vcl::TForm(nullptr);
    for (int i = 0; i < n; ++i) new vcl::TComponent(form);
    delete form;
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_FormsUnownedComponents(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  std::vector<vcl::TComponent*> components(static_cast<size_t>(n));
  for (auto _ : state) {
    auto* form = new vcl::TForm(nullptr);
    for (auto*& c : components) c = new vcl::TComponent(nullptr);
    for (auto* c : components) delete c;
    delete form;
  }
  state.SetItemsProcessed(state.iterations() * n);
}

[[maybe_unused]] const bool paired = [] {
  for (const char* n : {"1000", "10000", "100000"}) {
    deckbench::PairWithReference(std::string("BM_FormsOwnComponents/") + n,
                                 std::string("BM_FormsUnownedComponents/") + n);
  }
  for (const char* n : {"1000", "10000"}) {
    deckbench::PairWithReference(std::string("BM_FormsReadComponents/") + n,
                                 std::string("BM_FormsMemcpyBinary/") + n);
    deckbench::PairWithReference(std::string("BM_FormsReadLossless/") + n,
                                 std::string("BM_FormsReadStrict/") + n);
    deckbench::PairWithReference(std::string("BM_FormsSaveKept/") + n,
                                 std::string("BM_FormsSaveWritten/") + n);
  }
  return true;
}();

}  // namespace

BENCHMARK(BM_FormsOwnComponents)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormsUnownedComponents)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormsMemcpyText)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormsTextToBinary)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormsMemcpyBinary)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormsBinaryToText)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormsReadShow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormsReadComponents)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormsReadStrict)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormsReadLossless)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormsSaveWritten)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormsSaveKept)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
