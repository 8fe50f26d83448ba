// The real form files of tests/compat/corpus (made with other tools), in name order.
#pragma once

#include <algorithm>
#include <filesystem>
#include <vector>

namespace vcl::test::corpus {

inline std::vector<std::filesystem::path> Files() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(VCL_SOURCE_DIR "/tests/compat/corpus")) {
    if (entry.path().extension() == ".dfm") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace vcl::test::corpus
