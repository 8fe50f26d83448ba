// Glyphs and pictures with a transparent colour, drawn run by run, beside the same pixels copied
// in one blit and beside the button without a glyph, in the same run.
#include <benchmark/benchmark.h>
#include <vcl/Buttons.h>
#include <vcl/ExtCtrls.h>
#include <vcl/Forms.h>

#include <memory>

#include "Scene.h"

namespace deckbench {
namespace {

// A square picture: fuchsia (its transparent colour) round a green disc.
std::unique_ptr<TBitmap> Picture(Integer side) {
  auto picture = std::make_unique<TBitmap>();
  picture->SetSize(side, side);
  TCanvas* c = picture->GetCanvas();
  // The whole square is filled first, so whatever the disc leaves uncovered, corners included,
  // keeps the transparent colour.
  c->GetBrush()->SetColor(clFuchsia);
  c->FillRect(Rect(0, 0, side, side));
  c->GetBrush()->SetColor(clGreen);
  // Each row of the disc is one centred run whose half width dx grows until it meets the circle.
  // With side 16, row 1 has dy = -7, and 16 + 49 is the first sum not below 64, so dx is 4 and the
  // run covers x 4 to 11. Row 0 starts at 64, so dx stays 0 and nothing is drawn.
  for (Integer y = 0; y < side; ++y) {
    const Integer dy = y - side / 2, half = side / 2;
    Integer dx = 0;
    while (dx * dx + dy * dy < half * half) ++dx;
    if (dx > 0) c->FillRect(Rect(half - dx, y, half + dx, y + 1));
  }
  return picture;
}

// Both variants build the same form and the same picture, and only the SetGlyph call differs.
void SpeedButtonRepaint(benchmark::State& state, bool withGlyph) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 100);
  auto* button = new TSpeedButton(&form);
  button->SetParent(&form);
  button->SetBounds(10, 10, 80, 24);
  button->SetCaption("Open");
  const auto glyph = Picture(16);
  if (withGlyph) button->SetGlyph(glyph.get());
  form.Show();
  // Handling the pending messages here keeps the work of first showing the form out of the timed
  // loop.
  Application->ProcessMessages();
  for (auto _ : state) button->Repaint();
}

void SpeedButtonWithGlyph(benchmark::State& state) { SpeedButtonRepaint(state, true); }
void SpeedButtonWithoutGlyph(benchmark::State& state) { SpeedButtonRepaint(state, false); }

void ImageRepaint(benchmark::State& state, bool transparent) {
  const auto side = static_cast<Integer>(state.range(0));
  TForm form(nullptr);
  form.SetBounds(0, 0, side + 40, side + 60);
  auto* image = new TImage(&form);
  image->SetParent(&form);
  image->SetBounds(10, 10, side, side);
  const auto picture = Picture(side);
  image->GetPicture()->Assign(picture.get());
  image->SetTransparent(transparent);
  form.Show();
  Application->ProcessMessages();
  for (auto _ : state) image->Repaint();
  // An item is one pixel of the image, so the rates of the two sizes can be compared.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * side * side);
}

void ImageTransparent(benchmark::State& state) { ImageRepaint(state, true); }
void ImageOpaque(benchmark::State& state) { ImageRepaint(state, false); }

BENCHMARK(SpeedButtonWithGlyph)->Unit(benchmark::kMicrosecond);
BENCHMARK(SpeedButtonWithoutGlyph)->Unit(benchmark::kMicrosecond);
BENCHMARK(ImageTransparent)->Arg(32)->Arg(256)->Unit(benchmark::kMicrosecond);
BENCHMARK(ImageOpaque)->Arg(32)->Arg(256)->Unit(benchmark::kMicrosecond);

// These strings have to match the registered names, with the Arg value after the slash, so a new
// size needs its own pair here.
[[maybe_unused]] const bool paired = [] {
  PairWithReference("SpeedButtonWithGlyph", "SpeedButtonWithoutGlyph");
  PairWithReference("ImageTransparent/32", "ImageOpaque/32");
  PairWithReference("ImageTransparent/256", "ImageOpaque/256");
  return true;
}();

}  // namespace
}  // namespace deckbench
