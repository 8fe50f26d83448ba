// What each fuzz target does with one input, shared with the test that replays the inputs kept
// under fuzz/regressions/. Malformed input must end in the readers' own errors, nothing else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "vcl/Classes.h"
#include "vcl/Forms.h"

namespace fuzzing {

// Text form to binary and, when it parses, back to text and binary again: both directions
// must agree on anything the parser accepts.
inline void TextParserInput(const std::uint8_t* data, std::size_t size) {
  vcl::TStringStream in(std::string(reinterpret_cast<const char*>(data), size));
  vcl::TMemoryStream binary;
  try {
    vcl::ObjectTextToBinary(in, binary);
  } catch (const vcl::EParserError&) {
    return;
  }
  binary.SetPosition(0);
  vcl::TMemoryStream text;
  try {
    vcl::ObjectBinaryToText(binary, text);
  } catch (const vcl::EReadError&) {
    return;  // e.g. a float that has no text form
  }
  text.SetPosition(0);
  vcl::TMemoryStream again;
  vcl::ObjectTextToBinary(text, again);
  if (again.Data() != binary.Data()) __builtin_trap();
}

inline void BinaryReaderInput(const std::uint8_t* data, std::size_t size) {
  vcl::TStringStream in(std::string(reinterpret_cast<const char*>(data), size));
  vcl::TMemoryStream text;
  try {
    vcl::ObjectBinaryToText(in, text);
  } catch (const vcl::EReadError&) {
  } catch (const vcl::EWriteError&) {
  }
}

}  // namespace fuzzing
