// Shared helper of the object-layer tests.
#pragma once

#include "vcl/SysUtils.h"

namespace vcl::test {

// The message of the E the call raises, or a marker when it raises nothing.
template <class E, class F>
String MessageOf(F&& call) {
  try {
    call();
  } catch (const E& e) {
    return e.Message();
  }
  return "<nothing raised>";
}

}  // namespace vcl::test
