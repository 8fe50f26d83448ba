// The platform's classes that form files may name, registered by name when the library loads,
// so a form made of them reads back as live components.
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace vcl {
namespace {

const bool registered = [] {
  RegisterClasses({TForm::StaticClass(), TPanel::StaticClass(), TLabel::StaticClass(), TButton::StaticClass(),
                   TEdit::StaticClass()});
  return true;
}();

}  // namespace
}  // namespace vcl
