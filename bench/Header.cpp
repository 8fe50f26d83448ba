// One upright header's draw beside its parts, in the same run: the button face, the caption
// text and a plain fill of the header's rectangle, each drawn on the deck as DrawGroup draws.
#include <benchmark/benchmark.h>
#include <vcl/Buttons.h>

#include "Scene.h"
#include "groupdeck/render/CaptionLayout.h"

namespace deckbench {
namespace {

// Opens the deck's canvas, which DrawGroup draws the face on.
class CanvasDeck : public TGroupDeck {
 public:
  using TGroupDeck::GetCanvas;
};

struct Header {
  DeckScene scene{150, 300, 8};
  TRect rect = scene.deck->GetGroupRect(0);
  TCanvas* canvas = static_cast<CanvasDeck*>(scene.deck)->GetCanvas();
};

void HeaderFace(benchmark::State& state) {
  Header h;
  for (auto _ : state) DrawButtonFace(h.canvas, h.rect, 1, bsNew, true, false, false);
}

void HeaderCaption(benchmark::State& state) {
  Header h;
  HWND wnd = h.scene.deck->GetHandle();
  const Integer fh = h.scene.deck->GetFontHeight(h.scene.deck->GetGroupFont());
  TRect inner = h.rect;
  InflateRect(&inner, -1, -1);
  for (auto _ : state) {
    HDC dc = GetWindowDC(wnd);
    HGDIOBJ old = SelectObject(dc, h.scene.deck->GetGroupFont()->GetHandle());
    SetBkMode(dc, TRANSPARENT);
    TRect t = CaptionTextRect(inner, fh);
    DrawTextExA(dc, "Group1", 6, &t, CaptionFormat(tjLeftText), nullptr);
    SelectObject(dc, old);
    ReleaseDC(wnd, dc);
  }
}

void HeaderFill(benchmark::State& state) {
  Header h;
  HWND wnd = h.scene.deck->GetHandle();
  HBRUSH brush = CreateSolidBrush(RGB(192, 192, 192));
  for (auto _ : state) {
    HDC dc = GetWindowDC(wnd);
    FillRect(dc, &h.rect, brush);
    ReleaseDC(wnd, dc);
  }
  DeleteObject(brush);
}

BENCHMARK(HeaderFace);
BENCHMARK(HeaderCaption);
BENCHMARK(HeaderFill);

[[maybe_unused]] const bool paired = [] {
  for (const char* part : {"HeaderFace", "HeaderCaption", "HeaderFill"})
    PairWithReference(part, "DrawGroup/8");
  return true;
}();

}  // namespace
}  // namespace deckbench
