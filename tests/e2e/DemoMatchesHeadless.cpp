// The demo in a real SDL window and the same form headless, given the same seeded input (real
// X input for the window, posted input for the headless form): after every step, once both
// have settled, the window's pixels on the X screen equal the headless capture, and the flat
// decks' frames and what lies around their pages equal a twin of the headless form repainted
// whole (what the same state looks like when painted afresh).
//
// E2E_DEMO_SEEDS (default "1,2,3") and E2E_DEMO_STEPS (default 30; the full run is 200) choose
// the run; each seed's line names the variables that replay it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "DeckDesignerProcess.h"
#include "DemoPictures.h"
#include "DemoSteps.h"
#include "ReplayProcess.h"
#include "XReader.h"
#include "XScreen.h"
#include "XSession.h"
#include "common/Files.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using vcl::testing::Image;

constexpr const char* kDemoTitle = "Group deck demo";
constexpr TPoint kWindowAt{40, 30};
constexpr TPoint kOffScreenCorner{1020, 764};  // outside any size a step gives the window
// A slide at the slowest speed a step can set, paced as a real window paces it, ends well within.
constexpr int kSettleMs = 8000;

std::vector<std::uint32_t> Seeds() {
  const char* text = std::getenv("E2E_DEMO_SEEDS");
  std::vector<std::uint32_t> seeds;
  std::istringstream list(text != nullptr ? text : "1,2,3");
  for (std::string item; std::getline(list, item, ',');)
    if (!item.empty()) seeds.push_back(static_cast<std::uint32_t>(std::stoul(item)));
  return seeds;
}

int Steps() {
  const char* text = std::getenv("E2E_DEMO_STEPS");
  return text != nullptr ? std::atoi(text) : 30;
}

// Gives `s` to the real window and answers the same step as replay commands, one per line;
// none for what a window system would not report (a move to where the pointer already is).
std::string Send(const DemoStep& s, const XWindow& window, const std::vector<TPoint>& headers,
                 std::optional<TPoint>& pointer) {
  std::string error;
  bool sent = true;
  std::string command;
  const auto at = [](TPoint p) { return std::to_string(p.X) + " " + std::to_string(p.Y); };
  const auto pointTo = [&](TPoint p) {
    if (pointer && pointer->X == p.X && pointer->Y == p.Y) return;
    pointer = p;
    command = "move " + at(p);
    sent = MovePointer(window, p, error);
  };
  switch (s.kind) {
    case DemoStep::kClickHeader:
      // xdotool moves before it clicks; the replay is told of the move only when there is one.
      pointTo(headers[s.header]);
      if (!command.empty()) command += "\n";
      command += "click " + at(headers[s.header]);
      sent = Click(window, headers[s.header], 1, error);
      break;
    case DemoStep::kMoveToHeader:
      pointTo(headers[s.header]);
      break;
    case DemoStep::kMove:
      pointTo(TPoint{s.x, s.y});
      break;
    case DemoStep::kKey:
      command = "key " + std::to_string(s.key);
      sent = Run({"xdotool", "key", KeyName(s.key)}).status == 0;
      break;
    case DemoStep::kLeave:
      if (!pointer) break;
      pointer.reset();
      command = "leave";
      sent = MovePointerOnScreen(kOffScreenCorner, error);
      break;
    case DemoStep::kResize:
      command = "size " + std::to_string(s.x) + " " + std::to_string(s.y);
      sent = Run({"xdotool", "windowsize", "--sync", window.id, std::to_string(s.x), std::to_string(s.y)})
                 .status == 0;
      // A window that shrinks from under the pointer hears that the pointer left it.
      if (pointer && (pointer->X >= s.x || pointer->Y >= s.y)) {
        pointer.reset();
        command += "\nleave";
      }
      break;
  }
  EXPECT_TRUE(sent) << s.Describe() << ": " << error;
  return command;
}

class DemoMatchesHeadless : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!SkipReason().empty()) GTEST_SKIP() << "no end-to-end tests: " << SkipReason();
    ASSERT_EQ(StartError(), "");
  }

  // Runs one seed; the number of the step that differed, or -1.
  int RunSeed(std::uint32_t seed, int steps);

  test_files::ScratchFolder scratch{"deckdemo-e2e"};
  const fs::path& folder = scratch.Path();
};

int DemoMatchesHeadless::RunSeed(std::uint32_t seed, int steps) {
  const std::string demo = BuildFolder() + "/deckdemo";
  std::string error, answer;
  // Both start with the pointer outside the window.
  EXPECT_TRUE(MovePointerOnScreen(kOffScreenCorner, error)) << error;
  DesignerProcess real({demo, "--png", (folder / "real-start.png").string()}, folder.string());
  ReplayProcess headless({demo, "--replay"}, (folder / "replay.err").string());
  // A twin given the same input, repainted whole before each capture: the state painted afresh.
  ReplayProcess repainted({demo, "--replay"}, (folder / "repainted.err").string());
  EXPECT_TRUE(real.Started() && headless.Started() && repainted.Started());
  XWindow window;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!FindWindow(kDemoTitle, window, error)) {
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "the demo's window never appeared: " << error << real.Errors();
      return 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Away from the screen's corner, where window and screen coordinates would agree.
  EXPECT_EQ(e2e::Run({"xdotool", "windowmove", "--sync", window.id, std::to_string(kWindowAt.X),
                      std::to_string(kWindowAt.Y)})
                .status,
            0);
  for (ReplayProcess* replay : {&headless, &repainted}) {
    EXPECT_TRUE(
        replay->Ask("place " + std::to_string(kWindowAt.X) + " " + std::to_string(kWindowAt.Y), answer) &&
        answer == "ok")
        << answer;
  }
  FindWindow(kDemoTitle, window, error);
  EXPECT_EQ(e2e::Run({"xdotool", "windowfocus", "--sync", window.id}).status, 0);
  ScreenReader screen(Display());
  EXPECT_TRUE(screen.Connected());
  DemoSteps script(seed);
  std::vector<std::string> done;
  const std::string capture = (folder / "headless.raw").string();
  int width = 0, height = 0;
  std::vector<TPoint> headers;
  std::optional<TPoint> pointer;  // in the window; none while outside
  for (int step = 0; step <= steps; ++step) {
    if (step > 0) {
      const DemoStep s = script.Next(width, height, static_cast<int>(headers.size()));
      done.push_back(s.Describe());
      std::istringstream commands(Send(s, window, headers, pointer));
      for (std::string command; std::getline(commands, command);)
        for (ReplayProcess* replay : {&headless, &repainted})
          EXPECT_TRUE(replay->Ask(command, answer) && answer == "ok") << command << ": " << answer;
      if (s.kind == DemoStep::kResize) FindWindow(kDemoTitle, window, error);
    }
    Image expected, shown;
    EXPECT_TRUE(headless.Ask("capture " + capture, answer) && answer == "ok" &&
                ReadCapture(capture, expected))
        << answer;
    width = expected.Width;
    height = expected.Height;
    EXPECT_TRUE(headless.Ask("headers", answer));
    headers.clear();
    // A header the window is too small to show cannot be clicked.
    for (const TPoint p : ParsePoints(answer))
      if (p.X >= 0 && p.Y >= 0 && p.X < width && p.Y < height) headers.push_back(p);
    const TRect area{window.bounds.Left, window.bounds.Top, window.bounds.Left + width,
                     window.bounds.Top + height};
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSettleMs);
    std::string difference = "the screen could not be read";
    while (std::chrono::steady_clock::now() < until) {
      if (screen.Read(area, shown) && (difference = Difference(shown, expected)).empty()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const std::string stem = (fs::path(BuildFolder()) / ("demo-seed" + std::to_string(seed))).string();
    std::string history;
    for (std::size_t i = 0; i < done.size(); ++i) history += "\n  " + std::to_string(i + 1) + ": " + done[i];
    if (!difference.empty()) {
      vcl::testing::SavePng(shown, stem + "-screen.png");
      vcl::testing::SavePng(expected, stem + "-headless.png");
      vcl::testing::SavePng(DifferenceImage(shown, expected), stem + "-difference.png");
      ADD_FAILURE() << "seed " << seed << ", step " << step << ": " << difference << " (" << stem
                    << "-*.png); the steps:" << history;
      return step;
    }
    // Both sides run the same drawing code, so what only drawing in steps leaves (a slide's
    // remains, a header drawn over the frame) is on both: the flat decks' frames and what lies
    // around their pages must look as the same state painted afresh.
    EXPECT_TRUE(headless.Ask("flat-decks", answer));
    const std::vector<FlatDeck> flatDecks = ParseFlatDecks(answer);
    Image fresh;
    EXPECT_TRUE(repainted.Ask("repaint", answer) && answer == "ok" &&
                repainted.Ask("capture " + capture, answer) && answer == "ok" && ReadCapture(capture, fresh))
        << answer;
    difference = Difference(expected, fresh, &flatDecks);
    if (difference.empty()) continue;
    vcl::testing::SavePng(expected, stem + "-headless.png");
    vcl::testing::SavePng(fresh, stem + "-fresh.png");
    vcl::testing::SavePng(DifferenceImage(expected, fresh), stem + "-fresh-difference.png");
    ADD_FAILURE() << "seed " << seed << ", step " << step
                  << ": the window (and the headless form) against the "
                  << "same state painted afresh: " << difference << " (" << stem
                  << "-*.png); the steps:" << history;
    return step;
  }
  return -1;
}

TEST_F(DemoMatchesHeadless, AfterEveryStepOfSeededInput) {
  const int steps = Steps();
  for (const std::uint32_t seed : Seeds()) {
    const auto start = std::chrono::steady_clock::now();
    const int differed = RunSeed(seed, steps);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::printf("seed %u: %s (%lld ms; replay: E2E_DEMO_SEEDS=%u E2E_DEMO_STEPS=%d)\n", seed,
                differed < 0 ? (std::to_string(steps) + " steps, no difference").c_str()
                             : ("differs at step " + std::to_string(differed)).c_str(),
                static_cast<long long>(ms.count()), seed, steps);
  }
}

}  // namespace
}  // namespace e2e
