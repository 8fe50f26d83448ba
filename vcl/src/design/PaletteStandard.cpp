// The palette pages of the platform's own controls, as the class library lays them out.
#include "vcl/ActnList.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

namespace vcl {

void RegisterStandardPalette() {
  RegisterComponents(
      "Standard", {TLabel::StaticClass(), TEdit::StaticClass(), TMemo::StaticClass(), TButton::StaticClass(),
                   TCheckBox::StaticClass(), TRadioButton::StaticClass(), TListBox::StaticClass(),
                   TComboBox::StaticClass(), TGroupBox::StaticClass(), TRadioGroup::StaticClass(),
                   TPanel::StaticClass()});
  RegisterComponents("Additional", {TBitBtn::StaticClass(), TBevel::StaticClass()});
  RegisterComponents("Standard",
                     {TMainMenu::StaticClass(), TPopupMenu::StaticClass(), TActionList::StaticClass()});
  RegisterComponents("System", {TTimer::StaticClass()});
}

}  // namespace vcl
