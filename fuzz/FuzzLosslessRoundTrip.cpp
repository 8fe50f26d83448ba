// libFuzzer target: a form the lossless reader accepts, saved without a change, is its input.
#include <cstdlib>

#include "fuzz/FuzzInputs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("VCL_BACKEND", "headless", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::LosslessRoundTripInput(data, size);
  return 0;
}
