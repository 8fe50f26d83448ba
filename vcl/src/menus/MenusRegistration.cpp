// The menu classes that form files may name, registered by name when the library loads.
#include "vcl/Menus.h"

namespace vcl {
namespace {

const bool registered = [] {
  RegisterClasses({TMenuItem::StaticClass(), TMainMenu::StaticClass(), TPopupMenu::StaticClass()});
  return true;
}();

}  // namespace
}  // namespace vcl
