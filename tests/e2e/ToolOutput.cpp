// A tool's progress lines reach a pipe while it runs, not when it exits: the demo, left with
// its window open on the private X server, has printed its line before it is stopped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "XSession.h"

namespace e2e {
namespace {

TEST(ToolOutput, DemoLineArrivesWhileItsWindowIsOpen) {
  if (!SkipReason().empty()) GTEST_SKIP() << "no end-to-end tests: " << SkipReason();
  ASSERT_EQ(StartError(), "");
  const std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::string demo = (dir / "deckdemo").string();
  if (access(demo.c_str(), X_OK) != 0) GTEST_SKIP() << "no demo built next to the tests";
  const std::string png = (dir / ("tool-output-" + std::to_string(getpid()) + ".png")).string();

  const RunResult r = e2e::Run({demo, "--png", png}, 5000);
  std::filesystem::remove(png);
  EXPECT_EQ(r.status, -1) << "the demo ended on its own although its window was open: " << r.err;
  EXPECT_EQ(r.out, png + "\n") << r.err;
}

}  // namespace
}  // namespace e2e
