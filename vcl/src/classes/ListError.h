// Private helpers of the classes unit.
#pragma once

#include "vcl/Classes.h"

namespace vcl::classes_detail {

// EListError "List index out of bounds (N)".
[[noreturn]] void ListIndexError(Integer index);

}  // namespace vcl::classes_detail
