// libFuzzer target: the text form parser and its round trip through the binary form.
#include "fuzz/FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::TextParserInput(data, size);
  return 0;
}
