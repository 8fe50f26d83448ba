// The windowless placeholder: a component of a class the program does not have, without a
// place on a form (a data set, a timer, a menu item). It publishes nothing; its streamed record
// keeps every property and writes it back.
#pragma once

#include "vcl/Classes.h"

namespace vcl {

// Its class record derives from TComponent's and carries the file's class name.
class TPlaceholderComponent : public TComponent {
 public:
  TPlaceholderComponent(TComponent* owner, const String& className);
  TClass ClassType() const override { return FClass; }

 private:
  TClass FClass;
};

}  // namespace vcl
