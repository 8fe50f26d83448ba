// The palette pages of the platform's own controls, as the class library lays them out.
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/ImgList.h"
#include "vcl/StdCtrls.h"

namespace vcl {

void RegisterStandardPalette() {
  RegisterComponents(
      "Standard", {TLabel::StaticClass(), TEdit::StaticClass(), TMemo::StaticClass(), TButton::StaticClass(),
                   TCheckBox::StaticClass(), TRadioButton::StaticClass(), TListBox::StaticClass(),
                   TComboBox::StaticClass(), TGroupBox::StaticClass(), TRadioGroup::StaticClass(),
                   TPanel::StaticClass()});
  RegisterComponents("Additional", {TBitBtn::StaticClass(), TBevel::StaticClass()});
  RegisterComponents("Additional",
                     {TSpeedButton::StaticClass(), TImage::StaticClass(), TSplitter::StaticClass()});
  RegisterComponents("Win32",
                     {TPageControl::StaticClass(), TImageList::StaticClass(), TStatusBar::StaticClass()});
}

}  // namespace vcl
