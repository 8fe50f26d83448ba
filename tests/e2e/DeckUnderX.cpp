// The deck in a real window: the X server shows what the window's surface holds, the real
// pointer hot-tracks headers, and real clicks activate groups and slide to their pages.
#include "DeckWindow.h"
#include "common/Pixels.h"

namespace groupdeck::e2e_test {

using namespace vcl;

namespace {

using test_pixels::Rgb;

TEST_F(DeckWindow, ScreenShowsTheFormWhereThePlatformPutIt) {
  TRect frame;
  GetWindowRect(form->GetHandle(), &frame);
  EXPECT_EQ(window.bounds.Left, frame.Left);
  EXPECT_EQ(window.bounds.Top, frame.Top);
  EXPECT_EQ(window.bounds.Width(), frame.Width());
  EXPECT_EQ(window.bounds.Height(), frame.Height());

  Image shown;
  ASSERT_TRUE(ScreenUntil([&](const Image& s) { return DifferenceFromSurface(s).empty(); }, shown))
      << DifferenceFromSurface(shown);
  // Named pixels, so that a surface and a screen that agree on something wrong still fail:
  // header faces right of their captions, and the active page's colour.
  for (Integer index : {0, 1, 3}) {
    const TRect inside = HeaderInterior(index);
    EXPECT_EQ(shown.Pixel(inside.Right - 3, (inside.Top + inside.Bottom) / 2), Rgb(clBtnFace)) << index;
  }
  const TPoint page = PageCentre();
  EXPECT_EQ(shown.Pixel(page.X, page.Y), Rgb(pageColors[0]));
  EXPECT_EQ(shown.CountColor(TRect{0, 0, shown.Width, shown.Height}, Rgb(pageColors[2])), 0);
}

TEST_F(DeckWindow, RealPointerHotTracksTheHeaderUnderIt) {
  Image shown;
  PointAt(HeaderCentre(2));
  ASSERT_TRUE(PumpUntil([&] { return deck->GetHotGroupIndex() == 2; })) << deck->GetHotGroupIndex();
  EXPECT_TRUE(ScreenUntil([&](const Image& s) { return LooksHot(s, 2); }, shown));
  EXPECT_TRUE(LooksNormal(shown, 1));
  EXPECT_TRUE(LooksNormal(shown, 3));

  PointAt(HeaderCentre(3));
  ASSERT_TRUE(PumpUntil([&] { return deck->GetHotGroupIndex() == 3; })) << deck->GetHotGroupIndex();
  EXPECT_TRUE(ScreenUntil([&](const Image& s) { return LooksHot(s, 3); }, shown));
  EXPECT_TRUE(LooksNormal(shown, 2));

  // Leaving the window puts the hot header back to normal.
  PointAway();
  ASSERT_TRUE(PumpUntil([&] { return leaves > 0; })) << "OnMouseLeave never fired";
  EXPECT_EQ(deck->GetHotGroupIndex(), -1);
  EXPECT_TRUE(ScreenUntil([&](const Image& s) { return LooksNormal(s, 3); }, shown));
  EXPECT_EQ(DifferenceFromSurface(shown), "");
  EXPECT_EQ(deck->GetActiveGroupIndex(), 0);
  EXPECT_TRUE(activeAtChange.empty());
}

TEST_F(DeckWindow, RealClickOnAHeaderActivatesItsGroup) {
  // The right button reaches the deck (its release is the sign) but activates nothing.
  ClickAt(HeaderCentre(1), 3);
  ASSERT_TRUE(PumpUntil([&] { return !mouseUps.empty(); })) << "the right click never arrived";
  EXPECT_EQ(mouseUps, std::vector<TMouseButton>{mbRight});
  EXPECT_EQ(deck->GetActiveGroupIndex(), 0);
  EXPECT_TRUE(activeAtChange.empty());

  ClickAt(HeaderCentre(2), 1);
  ASSERT_TRUE(PumpUntil([&] { return !activeAtChange.empty(); })) << "OnChangeActiveGroup never fired";
  EXPECT_EQ(activeAtChange, std::vector<Integer>{2});
  EXPECT_EQ(deck->GetActiveGroupIndex(), 2);
  EXPECT_TRUE(deck->GetGroup(2)->GetVisible());
  EXPECT_FALSE(deck->GetGroup(0)->GetVisible());

  // The slide is over on the screen too: page 2 where the page is now, nothing of page 0 left,
  // and the header of group 2 moved up into the leading stack.
  Image shown;
  const TPoint page = PageCentre();
  EXPECT_TRUE(
      ScreenUntil([&](const Image& s) { return s.Pixel(page.X, page.Y) == Rgb(pageColors[2]); }, shown));
  EXPECT_EQ(shown.CountColor(TRect{0, 0, shown.Width, shown.Height}, Rgb(pageColors[0])), 0);
  EXPECT_LT(HeaderInterior(2).Bottom, page.Y);
  EXPECT_EQ(DifferenceFromSurface(shown), "");

  // Hot tracking follows header 1 to its new place at the top.
  PointAt(HeaderCentre(1));
  ASSERT_TRUE(PumpUntil([&] { return deck->GetHotGroupIndex() == 1; })) << deck->GetHotGroupIndex();
  EXPECT_TRUE(ScreenUntil([&](const Image& s) { return LooksHot(s, 1); }, shown));
  EXPECT_TRUE(LooksNormal(shown, 2));
  Image screen;
  std::string error;
  ASSERT_TRUE(e2e::Screenshot(screen, error)) << error;
  vcl::testing::SavePng(screen, ScreenshotPath());

  // Back to the first group, the slide the other way.
  ClickAt(HeaderCentre(0), 1);
  ASSERT_TRUE(PumpUntil([&] { return activeAtChange.size() == 2; })) << activeAtChange.size();
  EXPECT_EQ(activeAtChange, (std::vector<Integer>{2, 0}));
  const TPoint firstPage = PageCentre();
  EXPECT_TRUE(ScreenUntil(
      [&](const Image& s) { return s.Pixel(firstPage.X, firstPage.Y) == Rgb(pageColors[0]); }, shown));
  EXPECT_EQ(shown.CountColor(TRect{0, 0, shown.Width, shown.Height}, Rgb(pageColors[2])), 0);
  EXPECT_EQ(DifferenceFromSurface(shown), "");
}

}  // namespace
}  // namespace groupdeck::e2e_test
