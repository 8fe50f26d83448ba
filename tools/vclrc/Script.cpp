// Reading the lines of a resource script.
#include "Script.h"

#include <sstream>

namespace vclrc {

// Text helpers for reading a resource script: Substitute fills in the @NAME@ values of a line,
// Split cuts it into words, and Number and PutVersion turn single words into checked values.
// Faults are thrown as Failure with the line number.
std::vector<std::string> Split(const std::string& text, int number) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      std::string word;
      for (++i;; ++i) {
        if (i >= text.size()) throw Failure("line " + std::to_string(number) + ": unterminated text");
        if (text[i] == '"') break;
        // The backslash is skipped and the next character taken as it is, so a quote after it does
        // not end the word.
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        word += text[i];
      }
      ++i;
      words.push_back(word);
    } else {
      // An unquoted word also ends at '#', so abc#note gives the word abc and the rest is a
      // comment.
      std::size_t end = text.find_first_of(" \t\r#", i);
      if (end == std::string::npos) end = text.size();
      words.push_back(text.substr(i, end - i));
      i = end;
    }
  }
  return words;
}

std::string Substitute(std::string text, const std::map<std::string, std::string>& defines, int number) {
  std::size_t at = 0;
  while ((at = text.find('@', at)) != std::string::npos) {
    const std::size_t end = text.find('@', at + 1);
    if (end == std::string::npos) throw Failure("line " + std::to_string(number) + ": unmatched @");
    const auto it = defines.find(text.substr(at + 1, end - at - 1));
    if (it == defines.end())
      throw Failure("line " + std::to_string(number) + ": @" + text.substr(at + 1, end - at - 1) +
                    "@ is not defined");
    text.replace(at, end - at + 1, it->second);
    // The search goes on behind the inserted value, so an @ inside a value is not expanded again.
    at += it->second.size();
  }
  return text;
}

unsigned Number(const std::string& text, unsigned max, const Line& line) {
  std::size_t used = 0;
  unsigned long value = 0;
  try {
    // Base 0 lets the prefix choose: 0x0409 is hexadecimal, 1033 decimal, and a leading 0 means
    // octal, so 010 is 8.
    value = std::stoul(text, &used, 0);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || value > max)
    throw Failure("line " + std::to_string(line.number) + ": bad number " + text);
  return static_cast<unsigned>(value);
}

void PutVersion(Bytes& out, const std::string& text, const Line& line) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, '.');) parts.push_back(part);
  if (parts.size() != 4) throw Failure("line " + std::to_string(line.number) + ": a version has four parts");
  for (const auto& part : parts) Put16(out, Number(part, 0xFFFF, line));
}

}  // namespace vclrc
