// The base of fonts, pens and brushes: a change notification their users (canvases, controls)
// listen to.
#include "vcl/Graphics.h"

namespace vcl {

VCL_DEFINE_CLASS(TGraphicsObject, TPersistent, nullptr, nullptr)

void TGraphicsObject::Changed() { FOnChange(this); }

}  // namespace vcl
