// The palette pages of the platform's own controls, as the class library lays them out.
#include "vcl/ActnList.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/ImgList.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

namespace vcl {

void RegisterStandardPalette() {
  // Pages and buttons in the order the ecosystem's palette has them.
  RegisterComponents(
      "Standard",
      {TMainMenu::StaticClass(), TPopupMenu::StaticClass(), TLabel::StaticClass(), TEdit::StaticClass(),
       TMemo::StaticClass(), TButton::StaticClass(), TCheckBox::StaticClass(), TRadioButton::StaticClass(),
       TListBox::StaticClass(), TComboBox::StaticClass(), TGroupBox::StaticClass(),
       TRadioGroup::StaticClass(), TPanel::StaticClass(), TActionList::StaticClass()});
  RegisterComponents("Additional", {TBitBtn::StaticClass(), TSpeedButton::StaticClass(),
                                    TImage::StaticClass(), TBevel::StaticClass(), TSplitter::StaticClass()});
  RegisterComponents("Win32",
                     {TPageControl::StaticClass(), TImageList::StaticClass(), TStatusBar::StaticClass()});
  RegisterComponents("System", {TTimer::StaticClass()});
}

}  // namespace vcl
