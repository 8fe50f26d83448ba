// The published tables of the controls, each defined in a *Props.cpp file and named by its
// class's VCL_DEFINE_CLASS. TControl's table, which the units above build on, is in
// ControlsInternal.h. Not installed.
#pragma once

#include "vcl/Classes.h"

namespace vcl::detail {

const TPropList* ActionProps();
const TPropList* ActionListProps();
const TPropList* BevelProps();
const TPropList* ButtonProps();
const TPropList* CheckBoxProps();
const TPropList* ComboBoxProps();
const TPropList* EditProps();
const TPropList* GroupBoxProps();
const TPropList* ImageProps();
const TPropList* LabelProps();
const TPropList* ListBoxProps();
const TPropList* MemoProps();
const TPropList* PageControlProps();
const TPropList* PanelProps();
const TPropList* RadioButtonProps();
const TPropList* RadioGroupProps();
const TPropList* SpeedButtonProps();
const TPropList* SplitterProps();
const TPropList* StatusBarProps();
const TPropList* StatusPanelProps();
const TPropList* TabSheetProps();

}  // namespace vcl::detail
