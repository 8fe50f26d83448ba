// Integer geometry of the graphics units computes wide and saturates: coordinates come from
// callers and 32-bit signed overflow is undefined.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "vcl/System.h"

namespace vcl::graphics {

constexpr Integer SatAdd(Integer a, Int64 b) { return SaturateInteger(Int64{a} + b); }

}  // namespace vcl::graphics
