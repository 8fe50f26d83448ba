// Helpers of the graphics tests: pixel colours, a scratch folder, and GDI object accounting.
#pragma once

#include <gtest/gtest.h>
#include <vcl/Graphics.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/Pixels.h"

namespace vcl::graphics_test {

using test_pixels::Rgb;

// A bitmap of the given size filled with one colour.
inline void Fill(TBitmap& bitmap, Integer width, Integer height, TColor color) {
  // The size comes first, as the fill needs the pixels to exist. The canvas brush keeps the colour
  // after the call.
  bitmap.SetSize(width, height);
  bitmap.GetCanvas()->GetBrush()->SetColor(color);
  bitmap.GetCanvas()->FillRect(Rect(0, 0, width, height));
}

// A fresh folder per test, removed afterwards.
class ScratchDir {
 public:
  ScratchDir() {
    // mkdtemp replaces the six X characters in place, so it needs a writable string, and the real
    // path is read from that string afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "vcl-graphics-XXXXXX").string();
    // Records a failure but does not stop the constructor.
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    FPath = pattern;
  }
  ~ScratchDir() {
    std::error_code ec;
    // The error_code form does not throw on a file system error, which a destructor must not let
    // out.
    std::filesystem::remove_all(FPath, ec);
  }
  // A copy would name the same folder, and the first of the two to be destroyed would remove it
  // under the other.
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::string File(const std::string& name) const { return (FPath / name).string(); }
  // Directory order is unspecified, so sort the names before comparing them with a list.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(FPath))
      names.push_back(entry.path().filename());
    return names;
  }

 private:
  std::filesystem::path FPath;
};

// A file that cannot be opened gives an empty vector, the same as an empty file.
inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Bytes 78 56 34 12 give 0x12345678. The top byte is widened to unsigned before the shift, since a
// value of 0x80 or more would not fit a signed int. The readers do not check bounds: the caller
// makes sure that at + 3, or at + 1 for Le16, is inside the vector.
inline std::uint32_t Le32(const std::vector<std::uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
inline std::uint32_t Le16(const std::vector<std::uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
inline std::uint32_t Be32(const std::vector<std::uint8_t>& b, size_t at) {
  return (static_cast<std::uint32_t>(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

}  // namespace vcl::graphics_test
