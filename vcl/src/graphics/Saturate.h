// Integer geometry of the graphics units computes wide and saturates: coordinates come from
// callers and 32-bit signed overflow is undefined.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "vcl/System.h"

namespace vcl::graphics {

constexpr Integer Saturate(Int64 value) {
  return static_cast<Integer>(
      std::clamp<Int64>(value, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max()));
}

constexpr Integer SatAdd(Integer a, Int64 b) { return Saturate(Int64{a} + b); }

}  // namespace vcl::graphics
