// The slide seen on a real screen: while a click's slide runs, a second thread keeps reading
// the X server's screen, and the pictures between the one before and the one after the slide
// are its steps as the display showed them.
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "DeckWindow.h"
#include "XReader.h"
#include "XSession.h"
#include "common/Pixels.h"

namespace groupdeck::e2e_test {

using namespace vcl;

namespace {

using test_pixels::Rgb;

// Reads the window's part of the screen over and over until stopped, keeping each picture that
// differs from the one before it.
class ScreenRecorder {
 public:
  explicit ScreenRecorder(const TRect& window) : FWindow(window) {
    FThread = std::thread([this] {
      e2e::ScreenReader reader(e2e::Display());
      if (!reader.Connected()) {
        std::lock_guard lock(FMutex);
        FError = "cannot open display " + e2e::Display();
        return;
      }
      while (!FStop) {
        Image part;
        if (!reader.Read(FWindow, part)) {
          std::lock_guard lock(FMutex);
          FError = "the server did not give the window's part of the screen";
          break;
        }
        std::lock_guard lock(FMutex);
        if (FFrames.empty() || FFrames.back().Pixels != part.Pixels) FFrames.push_back(std::move(part));
      }
    });
  }
  ~ScreenRecorder() { Stop(); }

  void Stop() {
    FStop = true;
    if (FThread.joinable()) FThread.join();
  }
  std::vector<Image> Frames() {
    std::lock_guard lock(FMutex);
    return FFrames;
  }
  std::string Error() {
    std::lock_guard lock(FMutex);
    return FError;
  }

 private:
  TRect FWindow;
  std::atomic<bool> FStop{false};
  std::mutex FMutex;
  std::vector<Image> FFrames;
  std::string FError;
  std::thread FThread;
};

TEST_F(DeckWindow, DefaultSlideShowsItsStepsOnTheScreen) {
  Image before;
  ASSERT_TRUE(ScreenUntil([&](const Image& s) { return DifferenceFromSurface(s).empty(); }, before));
  const TPoint page = PageCentre();

  ScreenRecorder recorder(window.bounds);
  // The recorder's first picture is the window before the click.
  ASSERT_TRUE(PumpUntil([&] { return !recorder.Frames().empty() || !recorder.Error().empty(); }));
  // The first and the last copy of the slide, for the figure printed below.
  std::chrono::steady_clock::time_point firstCopy, lastCopy;
  vcl::SetGdiRecorder([&](const vcl::TGdiCall& call) {
    if (call.Op != vcl::TGdiCall::kBitBlt) return;
    lastCopy = std::chrono::steady_clock::now();
    if (firstCopy == std::chrono::steady_clock::time_point{}) firstCopy = lastCopy;
  });
  ClickAt(HeaderCentre(3), 1);
  const bool changed = PumpUntil([&] { return !activeAtChange.empty(); });
  vcl::SetGdiRecorder({});
  ASSERT_TRUE(changed) << "OnChangeActiveGroup never fired";
  Image after;
  ASSERT_TRUE(
      ScreenUntil([&](const Image& s) { return s.Pixel(page.X, page.Y) == Rgb(pageColors[3]); }, after));
  ASSERT_TRUE(ScreenUntil([&](const Image& s) { return DifferenceFromSurface(s).empty(); }, after));
  recorder.Stop();
  ASSERT_EQ(recorder.Error(), "");

  // The steps are the pictures between the one before and the final one that show nothing of
  // the new page yet (after the last step the new page and the headers paint). In them the old
  // page's colour shrinks from one to the next as the steps copy the headers over it.
  const TRect whole{0, 0, before.Width, before.Height};
  std::vector<Image> steps;
  for (const Image& frame : recorder.Frames()) {
    if (frame.Pixels != before.Pixels && frame.Pixels != after.Pixels &&
        frame.CountColor(whole, Rgb(pageColors[3])) == 0) {
      steps.push_back(frame);
    }
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(lastCopy - firstCopy).count();
  EXPECT_GE(steps.size(), 3u) << "the slide took " << ms << " ms";
  Integer oldPage = before.CountColor(whole, Rgb(pageColors[0]));
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Integer left = steps[i].CountColor(whole, Rgb(pageColors[0]));
    EXPECT_LT(left, oldPage) << "step " << i;
    oldPage = left;
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    vcl::testing::SavePng(steps[i], ScreenshotPath() + ".slide-" + std::to_string(i) + ".png");
  }
  std::printf("slide: %zu pictures between before and after; first to last copy %lld ms\n", steps.size(),
              static_cast<long long>(ms));
}

}  // namespace
}  // namespace groupdeck::e2e_test
