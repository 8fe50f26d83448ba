// The standard controls that form files may name, registered by name when the library loads.
#include "vcl/Buttons.h"
#include "vcl/StdCtrls.h"

namespace vcl {
namespace {

const bool registered = [] {
  RegisterClasses({TCheckBox::StaticClass(), TRadioButton::StaticClass(), TGroupBox::StaticClass(),
                   TRadioGroup::StaticClass(), TBevel::StaticClass(), TMemo::StaticClass(),
                   TListBox::StaticClass(), TComboBox::StaticClass(), TBitBtn::StaticClass()});
  return true;
}();

}  // namespace
}  // namespace vcl
