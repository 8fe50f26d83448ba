// The components without windows that form files may name (timers, action lists and their
// actions), registered by name when the library loads.
#include "vcl/ActnList.h"
#include "vcl/ExtCtrls.h"

namespace vcl {
namespace {

const bool registered = [] {
  RegisterClasses({TTimer::StaticClass(), TActionList::StaticClass(), TAction::StaticClass()});
  return true;
}();

}  // namespace
}  // namespace vcl
