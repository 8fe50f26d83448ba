// TObject and the class metadata walk.
#include "vcl/System.h"

namespace vcl {

// Gives objects their run-time class identity through TClassInfo records linked by Parent; the
// inheritance test climbs that chain comparing addresses, counts a class as its own ancestor, and
// answers false for null.
TObject::~TObject() = default;

TClass TObject::StaticClass() {
  static const TClassInfo info{"TObject", nullptr, nullptr, nullptr};
  return &info;
}

String TObject::ClassName() const { return ClassType()->Name; }

TClass TObject::ClassParent() const { return ClassType()->Parent; }

bool TObject::InheritsFrom(TClass cls) const { return ClassInheritsFrom(ClassType(), cls); }

bool ClassInheritsFrom(TClass cls, TClass ancestor) {
  if (ancestor == nullptr) return false;
  for (; cls != nullptr; cls = cls->Parent) {
    if (cls == ancestor) return true;
  }
  return false;
}

}  // namespace vcl
