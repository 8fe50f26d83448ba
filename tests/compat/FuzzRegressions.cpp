// Every input that ever made a fuzz target fail, kept under fuzz/regressions/<target>/, is run
// again through what that target does with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "fuzz/FuzzInputs.h"

namespace vcl::test {
namespace {

using Input = std::function<void(const std::uint8_t*, std::size_t)>;

TEST(FuzzRegressions, EveryKeptInputRunsCleanly) {
  // Each key is the name of a folder under the root and picks the function its files go to, so a
  // new folder needs an entry here.
  const std::map<std::string, Input> targets = {
      {"fuzz_text_parser", fuzzing::TextParserInput},
      {"fuzz_binary_reader", fuzzing::BinaryReaderInput},
      {"fuzz_form_load", fuzzing::FormLoadInput},
      {"fuzz_lossless_round_trip", fuzzing::LosslessRoundTripInput},
  };
  const std::filesystem::path root = VCL_SOURCE_DIR "/fuzz/regressions";
  int replayed = 0;
  for (const auto& dir : std::filesystem::directory_iterator(root)) {
    if (!dir.is_directory()) continue;
    const auto target = targets.find(dir.path().filename().string());
    // A folder without an entry ends the test at once, so its inputs can't go unnoticed.
    ASSERT_NE(target, targets.end()) << "no target named " << dir.path().filename();
    for (const auto& file : std::filesystem::directory_iterator(dir.path())) {
      SCOPED_TRACE(file.path().string());
      std::ifstream in(file.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      const std::string data = bytes.str();
      // Nothing is checked here on return: an input passes when the call comes back without
      // crashing or throwing. An empty file is passed on with size 0.
      target->second(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
      ++replayed;
    }
  }
  // Folders that hold no files would otherwise let the test pass with nothing run.
  EXPECT_GT(replayed, 0);
}

}  // namespace
}  // namespace vcl::test
