// Saving a file: the old contents or the new ones, never a part, under no name at all, whatever
// kills the process; the file keeps its mode and stays where its links point; a failure says why.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "common/Files.h"
#include "vcl/SysUtils.h"

namespace vcl::test {
namespace {

namespace fs = std::filesystem;
using test_files::Slurp;

// Gives each test a scratch folder named after the process id and removes it with all it holds
// afterwards. The tests save through Save, which passes the bytes to ReplaceFileContents and
// returns its error number, 0 for success. They then look at the file itself and at the whole
// folder through Names, so a part file left beside the target shows up as an extra name.
class SaveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    FDir = fs::temp_directory_path() / ("save_file_" + std::to_string(getpid()));
    fs::create_directories(FDir);
  }
  void TearDown() override { fs::remove_all(FDir); }
  static int Save(const fs::path& path, const std::string& bytes) {
    return ReplaceFileContents(path.string(), bytes.data(), bytes.size());
  }
  // A directory iterator promises no order, so the names are sorted to compare with a fixed list.
  // It does not descend: "inside" of folder.dfm is not listed.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(FDir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path FDir;
};

TEST_F(SaveFile, KeepsTheModeAndWritesThroughLinks) {
  const fs::path file = FDir / "form.dfm", link = FDir / "link.dfm";
  std::ofstream(file) << "old";
  ::chmod(file.c_str(), 0640);
  // The relative target resolves against the link's own folder, not the working directory of the
  // test.
  fs::create_symlink("form.dfm", link);
  ASSERT_EQ(Save(link, "new"), 0);
  EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
  EXPECT_EQ(Slurp(file), "new");
  struct stat info {};
  ::stat(file.c_str(), &info);
  // The mask drops the file type bits of st_mode and keeps the permission bits.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(Names(), (std::vector<std::string>{"form.dfm", "link.dfm"}));
}

TEST_F(SaveFile, EachFailureSaysWhy) {
  const fs::path shared = FDir / "shared.dfm";
  std::ofstream(shared) << "old";
  fs::create_hard_link(shared, FDir / "other.dfm");
  fs::create_directories(FDir / "folder.dfm" / "inside");
  const struct {
    fs::path path;
    std::string reason;
  } cases[] = {
      {shared, "it has other hard links, which a save would leave with the old contents"},
      {FDir / "missing" / "form.dfm", "No such file or directory"},
      {FDir / "folder.dfm", "Is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    const int error = Save(c.path, "new");
    ASSERT_NE(error, 0);
    EXPECT_EQ(ReplaceFileError(error), c.reason);
  }
  EXPECT_EQ(Slurp(shared), "old");
  // The failed saves neither created the folder "missing" nor left a part file behind.
  EXPECT_EQ(Names(), (std::vector<std::string>{"folder.dfm", "other.dfm", "shared.dfm"}));
}

// A process killed while it saves leaves the old file or the new one, and nothing beside it.
TEST_F(SaveFile, AKilledSaveLeavesNoPart) {
  const fs::path file = FDir / "form.dfm";
  const std::string old = "old contents";
  std::ofstream(file) << old;
  // The file carries over from one delay to the next, so once a save has completed, later rounds
  // start from the big contents.
  for (const int delayMs : {0, 2, 10, 40}) {
    SCOPED_TRACE(delayMs);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const std::string big(64 << 20, 'x');
      // The child must never leave this loop: it would run on into the test's own code and
      // TearDown, and delete the parent's folder.
      for (;;) Save(file, big);  // until killed
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    ::kill(child, SIGKILL);
    // The kill does not wait, so the child is reaped before the folder is examined; until then it
    // could still be changing it.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"form.dfm"}));
    // The size alone tells the two contents apart: 12 bytes for the old, 67108864 for the new.
    const auto size = fs::file_size(file);
    EXPECT_TRUE(size == old.size() || size == (64u << 20)) << size;
  }
}

}  // namespace
}  // namespace vcl::test
