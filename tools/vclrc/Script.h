// The resource script of vclrc: its lines, and the compiler that turns them into resources.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace vclrc {

using Bytes = std::vector<std::uint8_t>;

// A fault of the script or its files; the message names the line.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void Put8(Bytes& out, unsigned v) { out.push_back(static_cast<std::uint8_t>(v)); }
inline void Put16(Bytes& out, unsigned v) {
  Put8(out, v & 0xFF);
  Put8(out, (v >> 8) & 0xFF);
}
inline void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
inline void PutShort(Bytes& out, const std::string& s) {
  if (s.size() > 255) throw Failure("text longer than 255 bytes: " + s);
  Put8(out, static_cast<unsigned>(s.size()));
  out.insert(out.end(), s.begin(), s.end());
}

// One statement: its words, quotes removed, with its line number.
struct Line {
  int number;
  std::vector<std::string> words;
};

// The words of one line of text; '#' starts a comment, "quoted" words may hold spaces.
std::vector<std::string> Split(const std::string& text, int number);
// Replaces each @NAME@ by its value; an undefined name is an error.
std::string Substitute(std::string text, const std::map<std::string, std::string>& defines, int number);
// A number (decimal, or 0x hexadecimal) of at most `max`.
unsigned Number(const std::string& text, unsigned max, const Line& line);
// Four 16-bit parts "A.B.C.D".
void PutVersion(Bytes& out, const std::string& text, const Line& line);

struct Resource {
  std::uint32_t type;
  std::string name;
  std::uint16_t language;
  Bytes data;
};

// Compiles the statements; files are looked for in `base`.
std::vector<Resource> Compile(std::vector<Line> lines, const std::filesystem::path& base);

}  // namespace vclrc
