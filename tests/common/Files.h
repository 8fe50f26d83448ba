// Reading and writing whole files, and a scratch folder for them, in tests of every area.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace test_files {

// The file's bytes; "" when it cannot be read, which the caller's comparison then shows.
inline std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Writes `text` as the whole file, byte for byte.
inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A folder of its own under the temporary directory, named by `stem` and the process (so that
// test binaries run side by side do not share it), emptied at the start and removed at the end.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& stem)
      : FPath(std::filesystem::temp_directory_path() / (stem + "_" + std::to_string(getpid()))) {
    std::filesystem::remove_all(FPath);
    std::filesystem::create_directories(FPath);
  }
  ~ScratchFolder() { std::filesystem::remove_all(FPath); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return FPath; }

 private:
  std::filesystem::path FPath;
};

}  // namespace test_files
