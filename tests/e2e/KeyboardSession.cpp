// The deck driven by the real keyboard: X key events (xdotool, through XTest) reach the SDL
// window, Tab brings the focus to the deck, the arrow keys move the focused header and Enter
// activates its group, and the screen shows the focus rectangle where the focused header is.
#include <vcl/StdCtrls.h>

#include "DeckWindow.h"
#include "XSession.h"
#include "common/Pixels.h"

namespace groupdeck::e2e_test {

using namespace vcl;

namespace {

using test_pixels::Rgb;

class KeyboardSession : public DeckWindow {
 protected:
  void SetUp() override {
    DeckWindow::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    before = new TButton(form);
    before->SetParent(form);
    before->SetCaption("Before");
    before->SetBounds(200, 12, 100, 24);
    before->SetTabOrder(0);
    deck->SetKeyboardNavigation(true);
    deck->GetGroup(1)->SetEnabled(false);
    deck->SetOnKeyDown(TKeyEvent([this](TObject*, Word& key, TShiftState) { keys.push_back(key); }));
    before->SetFocus();
    // The X input focus on the window, so that the server sends the keys there.
    const e2e::RunResult focus = e2e::Run({"xdotool", "windowfocus", "--sync", window.id});
    ASSERT_EQ(focus.status, 0) << focus.err;
  }

  void Key(const char* name) {
    const e2e::RunResult r = e2e::Run({"xdotool", "key", name});
    EXPECT_EQ(r.status, 0) << "xdotool key " << name << ": " << r.err;
  }

  // The header's focus look on the screen: the dotted rectangle starts on its interior's top
  // left pixel, and the pixel beside it is face.
  static bool ShowsFocus(const Image& shown, const TRect& interior) {
    return shown.Pixel(interior.Left, interior.Top) == Rgb(clWindowText) &&
           shown.Pixel(interior.Left + 1, interior.Top) == Rgb(clBtnFace);
  }

  TButton* before = nullptr;
  std::vector<Word> keys;  // the keys the deck was given, as OnKeyDown saw them
};

TEST_F(KeyboardSession, TabArrowsAndEnterActivateAGroup) {
  Image shown;
  Key("Tab");
  ASSERT_TRUE(PumpUntil([&] { return deck->Focused(); })) << "Tab never brought the focus to the deck";
  EXPECT_EQ(deck->GetFocusedGroupIndex(), 0);
  EXPECT_TRUE(ScreenUntil([&](const Image& s) { return ShowsFocus(s, HeaderInterior(0)); }, shown));

  // Group 1 is disabled: Down goes from 0 to 2, the next Down to 3, Up back to 2.
  Key("Down");
  ASSERT_TRUE(PumpUntil([&] { return deck->GetFocusedGroupIndex() == 2; })) << deck->GetFocusedGroupIndex();
  Key("Down");
  Key("Up");
  ASSERT_TRUE(PumpUntil([&] { return keys.size() == 3; })) << keys.size();
  EXPECT_EQ(keys, (std::vector<Word>{VK_DOWN, VK_DOWN, VK_UP}));
  EXPECT_EQ(deck->GetFocusedGroupIndex(), 2);
  EXPECT_TRUE(ScreenUntil(
      [&](const Image& s) { return ShowsFocus(s, HeaderInterior(2)) && !ShowsFocus(s, HeaderInterior(0)); },
      shown));
  EXPECT_TRUE(activeAtChange.empty());

  Key("Return");
  ASSERT_TRUE(PumpUntil([&] { return !activeAtChange.empty(); })) << "Enter activated nothing";
  EXPECT_EQ(activeAtChange, std::vector<Integer>{2});
  EXPECT_TRUE(deck->GetGroup(2)->GetVisible());
  const TPoint page = PageCentre();
  EXPECT_TRUE(ScreenUntil(
      [&](const Image& s) {
        return s.Pixel(page.X, page.Y) == Rgb(pageColors[2]) && ShowsFocus(s, HeaderInterior(2));
      },
      shown));
  EXPECT_EQ(shown.CountColor(TRect{0, 0, shown.Width, shown.Height}, Rgb(pageColors[0])), 0);
  EXPECT_EQ(DifferenceFromSurface(shown), "");
  std::string path = ScreenshotPath();  // beside the other screenshot, named for this session
  path.replace(path.rfind("screenshot"), std::string("screenshot").size(), "keyboard");
  vcl::testing::SavePng(shown, path);

  // Tab leaves the deck, and the screen drops the focus rectangle.
  Key("Tab");
  ASSERT_TRUE(PumpUntil([&] { return before->Focused(); })) << "Tab did not leave the deck";
  EXPECT_TRUE(ScreenUntil([&](const Image& s) { return !ShowsFocus(s, HeaderInterior(2)); }, shown));
  EXPECT_EQ(DifferenceFromSurface(shown), "");
}

}  // namespace
}  // namespace groupdeck::e2e_test
