// Real form files made with other tools, read losslessly as the tools read them: every one
// opens, and read and saved without a change gives its bytes back, text and binary alike.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/Files.h"
#include "common/FormFormats.h"
#include "compat/CorpusFiles.h"
#include "groupdeck/deck/GroupDeck.h"
#include "vcl/DsgnIntf.h"

namespace vcl::test {
namespace {

namespace fs = std::filesystem;
using test_files::Slurp;

class CorpusLossless : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses({groupdeck::TGroupDeck::StaticClass()});
    FDir = fs::temp_directory_path() / ("corpus_lossless_" + std::to_string(getpid()));
    fs::create_directories(FDir);
  }
  void TearDown() override { fs::remove_all(FDir); }

  // The bytes a read of `data` and a save without a change write.
  std::string ReadAndSave(const std::string& data, const std::string& name) {
    const fs::path in = FDir / name, out = FDir / ("saved-" + name);
    std::ofstream(in, std::ios::binary) << data;
    const TDesignFormFile file = OpenDesignFormFile(in.string());
    SaveDesignFormFile(file, out.string());
    return Slurp(out);
  }

  fs::path FDir;
};

TEST_F(CorpusLossless, EveryFileSavedUnchangedIsByteIdentical) {
  const auto files = corpus::Files();
  ASSERT_GE(files.size(), 50u);
  for (const auto& path : files) {
    SCOPED_TRACE(path.filename().string());
    const std::string text = Slurp(path);
    EXPECT_EQ(ReadAndSave(text, "form.dfm"), text);
    const std::string binary = form_formats::ToBinary(text);
    EXPECT_EQ(ReadAndSave(binary, "form.bin.dfm"), binary);
  }
}

}  // namespace
}  // namespace vcl::test
