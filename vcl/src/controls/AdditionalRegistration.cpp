// The controls of the Additional and Win32 palette pages that form files may name, registered by
// name when the library loads.
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/ImgList.h"

namespace vcl {
namespace {

const bool registered = [] {
  RegisterClasses({TSpeedButton::StaticClass(), TPageControl::StaticClass(), TTabSheet::StaticClass(),
                   TSplitter::StaticClass(), TImage::StaticClass(), TImageList::StaticClass(),
                   TStatusBar::StaticClass()});
  return true;
}();

}  // namespace
}  // namespace vcl
