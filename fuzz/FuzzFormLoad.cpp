// libFuzzer target: the full load of a form (text or binary) with a deck into live components.
#include <cstdlib>

#include "fuzz/FuzzInputs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("VCL_BACKEND", "headless", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FormLoadInput(data, size);
  return 0;
}
