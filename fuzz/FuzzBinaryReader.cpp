// libFuzzer target: the binary form reader.
#include "fuzz/FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::BinaryReaderInput(data, size);
  return 0;
}
