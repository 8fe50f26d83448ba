// Closing a real window: the window manager's close request reaches the form at once, even in
// the middle of a slide at the slowest speed (which, paced for the eye, lasts most of a second).
#include <chrono>
#include <cstdio>

#include "DeckWindow.h"
#include "XCloseRequest.h"
#include "XSession.h"
#include "common/Pixels.h"

namespace groupdeck::e2e_test {

using namespace vcl;

namespace {

using test_pixels::Rgb;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

milliseconds Since(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration_cast<milliseconds>(to - from);
}

TEST_F(DeckWindow, CloseRequestDuringASlideReachesTheFormAtOnce) {
  e2e::CloseRequester windowManager(e2e::Display());
  ASSERT_TRUE(windowManager.Connected());
  deck->SetScrollSpeed(1);
  Clock::time_point requested{}, closed{}, slideStart{};
  int closes = 0;
  bool sent = false;
  // The form stays open, so what follows the refused close can be seen.
  form->SetOnClose(TCloseEvent([&](TObject*, TCloseAction& action) {
    closed = Clock::now();
    ++closes;
    action = caNone;
  }));
  // The request goes out as the slide begins (the event comes just before it).
  deck->SetOnChangeActiveGroup(TNotifyEvent([&](TObject*) {
    slideStart = Clock::now();
    if (closes > 0 || requested != Clock::time_point{}) return;
    sent = windowManager.RequestClose(window.id);
    requested = Clock::now();
  }));

  ClickAt(HeaderCentre(2), 1);
  ASSERT_TRUE(PumpUntil([&] { return closes > 0; })) << "the close request never reached the form";
  ASSERT_TRUE(sent);
  EXPECT_LT(Since(requested, closed), milliseconds(100)) << "the close waited for the slide";
  std::printf("close request answered after %lld ms\n",
              static_cast<long long>(Since(requested, closed).count()));
  // The slide ran to its end all the same.
  EXPECT_EQ(deck->GetActiveGroupIndex(), 2);
  Image shown;
  const TPoint page = PageCentre();
  EXPECT_TRUE(
      ScreenUntil([&](const Image& s) { return s.Pixel(page.X, page.Y) == Rgb(pageColors[2]); }, shown));
  EXPECT_EQ(DifferenceFromSurface(shown), "");

  // Once the request is answered, drawing is paced again: the slide back takes its time.
  ClickAt(HeaderCentre(0), 1);
  ASSERT_TRUE(PumpUntil([&] { return deck->GetActiveGroupIndex() == 0; }));
  const Clock::time_point slideEnd = Clock::now();
  EXPECT_GT(Since(slideStart, slideEnd), milliseconds(150)) << "the slide back was not paced";
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace groupdeck::e2e_test
