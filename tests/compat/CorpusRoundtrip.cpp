// Real form files made with other tools: each converts text -> binary -> text -> binary with
// the same bytes and the same text, and reads as syntax without error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/Files.h"
#include "common/FormFormats.h"
#include "compat/CorpusFiles.h"
#include "vcl/Classes.h"

namespace vcl::test {
namespace {

using corpus::Files;

using test_files::Slurp;

using form_formats::ToBinary;
using form_formats::ToText;

TEST(Corpus, EveryFileRoundTripsStably) {
  const auto files = Files();
  ASSERT_GE(files.size(), 50u);
  for (const auto& path : files) {
    SCOPED_TRACE(path.filename().string());
    const std::string binary = ToBinary(Slurp(path));
    ASSERT_EQ(binary.compare(0, 4, "TPF0"), 0);
    const std::string text = ToText(binary);
    EXPECT_EQ(ToBinary(text), binary);
    EXPECT_EQ(ToText(ToBinary(text)), text);
  }
}

// Our text keeps the source's layout line for line, apart from the line ends: the writers'
// conventions are the ones these files were written with.
TEST(Corpus, OurTextMatchesTheSourceLayout) {
  for (const auto& path : Files()) {
    SCOPED_TRACE(path.filename().string());
    std::string source = Slurp(path);
    source.erase(std::remove(source.begin(), source.end(), '\r'), source.end());
    if (source.empty() || source.back() != '\n') source += '\n';
    EXPECT_EQ(ToText(ToBinary(source)), source);
  }
}

}  // namespace
}  // namespace vcl::test
