// The palette's pictures of the platform's controls: each draws inside its box of 24 x 24 pixels
// and nowhere else, no two alike, and a class without one draws nothing.
#include <gtest/gtest.h>
#include <vcl/Graphics.h>

#include <set>
#include <vector>

#include "tools/deckdesigner/PaletteGlyphs.h"

namespace deckdesigner::test {
namespace {

using namespace vcl;

constexpr Integer kSide = 32, kAt = 4, kGlyph = 24;

// The pixels of a 32 x 32 button face with the class's picture drawn at (4, 4); empty when the
// class has none.
std::vector<TColor> Drawn(const String& className, bool& drew) {
  TBitmap bitmap;
  bitmap.SetSize(kSide, kSide);
  TCanvas* canvas = bitmap.GetCanvas();
  canvas->GetBrush()->SetColor(clBtnFace);
  canvas->FillRect(Rect(0, 0, kSide, kSide));
  drew = DrawStandardGlyph(canvas, className, kAt, kAt);
  std::vector<TColor> pixels;
  for (Integer y = 0; y < kSide; ++y)
    for (Integer x = 0; x < kSide; ++x) pixels.push_back(canvas->GetPixel(x, y));
  return pixels;
}

TEST(PaletteGlyphs, EachStandardControlHasItsOwnPictureInItsBox) {
  const TColor face = ColorToRGB(clBtnFace);
  std::set<std::vector<TColor>> seen;
  for (const char* name : {"TLabel", "TEdit", "TMemo", "TButton", "TCheckBox", "TRadioButton", "TListBox",
                           "TComboBox", "TGroupBox", "TRadioGroup", "TPanel", "TBitBtn", "TBevel",
                           "TMainMenu", "TPopupMenu", "TActionList", "TTimer"}) {
    SCOPED_TRACE(name);
    bool drew = false;
    const std::vector<TColor> pixels = Drawn(name, drew);
    EXPECT_TRUE(drew);
    int inside = 0, outside = 0;
    for (Integer y = 0; y < kSide; ++y) {
      for (Integer x = 0; x < kSide; ++x) {
        if (pixels[static_cast<size_t>(y * kSide + x)] == face) continue;
        const bool in = x >= kAt && x < kAt + kGlyph && y >= kAt && y < kAt + kGlyph;
        (in ? inside : outside) += 1;
      }
    }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
    EXPECT_TRUE(seen.insert(pixels).second) << "the same picture as another class";
  }
}

TEST(PaletteGlyphs, AClassWithoutAPictureDrawsNothing) {
  bool drew = true;
  const std::vector<TColor> pixels = Drawn("TNoSuchControl", drew);
  EXPECT_FALSE(drew);
  for (TColor pixel : pixels) ASSERT_EQ(pixel, ColorToRGB(clBtnFace));
}

}  // namespace
}  // namespace deckdesigner::test
