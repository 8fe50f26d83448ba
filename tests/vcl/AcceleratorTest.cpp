// '&' in a caption marks its accelerator: drawn underlined, not as a character, on labels (unless
// ShowAccelChar is off) and buttons.
#include <gtest/gtest.h>

#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/Testing.h"

namespace vcl::test {
namespace {

TEST(Accelerator, ALabelMeasuresItsCaptionWithoutTheMark) {
  TForm form(nullptr);
  auto label = [&](const char* caption, bool accel) {
    auto* l = new TLabel(&form);
    l->SetParent(&form);
    l->SetShowAccelChar(accel);
    l->SetCaption(caption);
    return l->GetWidth();
  };
  EXPECT_EQ(label("&Close", true), label("Close", true));
  EXPECT_GT(label("&Close", false), label("Close", false)) << "shown as it is, '&' takes its place";
  EXPECT_GT(label("A && B", true), label("A B", true)) << "'&&' is one ampersand";
}

// The button with "&Help" draws what "Help" draws, plus the underline below the H: no ink of an
// '&' glyph anywhere, and some ink more (the underline) than without the mark.
TEST(Accelerator, AButtonUnderlinesItsAccelerator) {
  auto ink = [](const char* caption) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 120, 60);
    auto* button = new TButton(&form);
    button->SetParent(&form);
    button->SetBounds(10, 10, 90, 30);
    button->SetCaption(caption);
    form.Show();
    Application->ProcessMessages();
    const testing::Image image = testing::Capture(button);
    return image.CountColor(Rect(4, 4, image.Width - 4, image.Height - 4), clBlack);
  };
  const int marked = ink("&Help"), plain = ink("Help");
  EXPECT_GT(marked, plain);
  EXPECT_LT(marked, plain + 12) << "an underline, not an '&' glyph";
}

}  // namespace
}  // namespace vcl::test
